#pragma once
// TvnLimit_Window_Position: the size limits and the placement of one form. It restores and stores the form's size,
// position and (main window only) window state in the settings store under the form's Name, places the form
// against a mother window by a position style, gives the form its minimum and maximum size and pulls it back onto
// a monitor. It serves any top-level QWidget.
//
// Settings (the program database, component section = the form's objectName): "_X", "_Y" (Left and Top), "_W",
// "_H" (Width and Height), "_WindowState" ("wsNormal", "wsMinimized", "wsMaximized"). A stored value that is no
// number, or no window-state name, counts as missing. Left and Top are the form's frame position (QWidget::pos),
// Width and Height its size (QWidget::size); a maximised or minimised form stores its normal place and size, and
// keeps its state when the limiter moves it.
//
// The base form's use: P_Prepare_Form_Size once, P_Set_Position and then P_Check_Limit before the form is shown;
// P_Save_Form_Position / P_Save_Form_Size(-1, -1) when a user move or resize ends and when the main window closes.

#include "core/enums.h"
#include "windows/placement_geometry.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

class TvnLimit_Window_Position : public QObject
{
    Q_OBJECT

public:
    // Not resizable off, margins 0, not on top, no target; the size of the area covered by all monitors is taken
    // now. With a form, the limiter belongs to it (see P_Set_Form).
    explicit TvnLimit_Window_Position(QWidget* xcForm = nullptr);

    // The limiter that belongs to the form; nullptr when it has none.
    static TvnLimit_Window_Position* F_Of(const QWidget* xcForm);

    QWidget* aForm() const { return fForm; }
    // Serves the form from now on and belongs to it (goes when the form goes); its present size becomes the
    // design size until P_Prepare_Form_Size sets one.
    void P_Set_Form(QWidget* xcForm);
    // The form's frame; the base form shows the title-bar buttons and resize border that aOn_Frame_Change asks for.
    QWidget* avnForm() const { return fvnForm; }
    void P_Set_vnForm(QWidget* xcvnForm) { fvnForm = xcvnForm; }
    // The window this form was last placed against.
    QWidget* aMother_Form() const { return fMother_Form; }
    void P_Set_Mother_Form(QWidget* xcMother_Form) { fMother_Form = xcMother_Form; }

    int aSnap_Distance() const { return fSnap_Distance; }
    void P_Set_Snap_Distance(int xcSnap_Distance) { fSnap_Distance = xcSnap_Distance; }
    // Put the form into the stay-on-top band when it is placed.
    bool aIs_Stay_on_The_Top() const { return fIs_Stay_on_The_Top; }
    void P_Set_Is_Stay_on_The_Top(bool xcValue) { fIs_Stay_on_The_Top = xcValue; }
    // A fixed-size form: no size is restored or saved.
    bool aIs_No_Resize_Form() const { return fIs_No_Resize_Form; }
    void P_Set_Is_No_Resize_Form(bool xcValue) { fIs_No_Resize_Form = xcValue; }
    bool aIs_Main_Form() const { return fIs_Main_Form; }
    void P_Set_Is_Main_Form(bool xcValue) { fIs_Main_Form = xcValue; }

    // The design size: the default of the stored size.
    int aForm_Width() const { return fForm_Width; }
    void P_Set_Form_Width(int xcValue) { fForm_Width = xcValue; }
    int aForm_Height() const { return fForm_Height; }
    void P_Set_Form_Height(int xcValue) { fForm_Height = xcValue; }
    // The limits; 0 = no limit.
    int aMin_Width() const { return fMin_Width; }
    void P_Set_Min_Width(int xcValue) { fMin_Width = xcValue; }
    int aMin_Height() const { return fMin_Height; }
    void P_Set_Min_Height(int xcValue) { fMin_Height = xcValue; }
    int aMax_Width() const { return fMax_Width; }
    void P_Set_Max_Width(int xcValue) { fMax_Width = xcValue; }
    int aMax_Height() const { return fMax_Height; }
    void P_Set_Max_Height(int xcValue) { fMax_Height = xcValue; }
    // The area covered by all monitors when the limiter was made.
    quint16 aScreen_Width() const { return fScreen_Width; }
    quint16 aScreen_Height() const { return fScreen_Height; }

    // The position to use; -1 = none. After every placement and limit check: the form's Left and Top.
    int aTarget_X() const { return fTarget_X; }
    void P_Set_Target_X(int xcValue) { fTarget_X = xcValue; }
    int aTarget_Y() const { return fTarget_Y; }
    void P_Set_Target_Y(int xcValue) { fTarget_Y = xcValue; }
    // Added to every style position.
    int aMargin_X() const { return fMargin_X; }
    void P_Set_Margin_X(int xcValue) { fMargin_X = xcValue; }
    int aMargin_Y() const { return fMargin_Y; }
    void P_Set_Margin_Y(int xcValue) { fMargin_Y = xcValue; }

    // What the frame shows for the limits: only the close button, and whether the user may resize the form
    // (a sizeable border, or a dialog border). aOn_Frame_Change is raised whenever they are set.
    bool aIs_Close_Button_Only() const { return fIs_Close_Button_Only; }
    bool aIs_Sizeable() const { return fIs_Sizeable; }
    std::function<void()> aOn_Frame_Change;

    // Stores the limits; the design size becomes the maximum where it is above 0, else the minimum. Both maxima
    // above 0: a fixed-size dialog with the close button only. Otherwise resizable, with the close button only when
    // the minimum and maximum are equal in width or in height. The limits go to the form at once.
    void P_Prepare_Form_Size(quint16 xcMinWidth, quint16 xcMinHeight, quint16 xcMaxWidth, quint16 xcMaxHeight);
    // Minimum and design size from the window size's name, no maxima, all title-bar buttons; the fixed-size mark
    // stays as it is.
    void P_Prepare_Form_Size(TEnum_Window_Size xcForm_Size);
    // The system's tracking query: each limit above 0 replaces the minimum or maximum tracking size.
    void P_WMGetMinMaxInfo(QSize& xvMin_Track_Size, QSize& xvMax_Track_Size) const;

    // Restores the size (not for a fixed-size form), and on the main window the window state.
    void P_Get_Form_Size();
    // Restores Left and Top; the default centres the form on the primary screen. The argument is not used.
    void P_Get_Form_Position(QWidget* xMotherForm = nullptr);
    // Writes "_X" and "_Y"; a negative xcX writes the form's normal Left and Top instead.
    void P_Save_Form_Position(int xcX, int xcY);
    // Nothing for a fixed-size form. Writes "_W" and "_H" (a negative xcHeight: the form's normal size), and on
    // the main window "_WindowState".
    void P_Save_Form_Size(int xcWidth, int xcHeight);

    // Places the form: remembers the mother, restores the size (not for "Form_Message"), puts the form on top when
    // asked, then the main window restores its position; any other form goes to its target when it has one
    // (X and Y at or above 0), else to its style position, else (fps_Normal) to its saved position. A style that
    // needs a mother while there is none centres the form on the primary screen. The target becomes Left, Top.
    void P_Set_Position(QWidget* xcMother_Form, TEnum_Form_Position_Style xcForm_Position_Style);
    // Takes the form out of the stay-on-top band, lets pending events run and puts it back.
    void P_Set_Top();
    // Pulls the form back onto a monitor (F_Pulled_Back_Position); the target becomes Left, Top.
    void P_Check_Limit();

private:
    // Gives the form the tracking sizes of the limits.
    void P_Apply_Limits();
    void P_Set_Frame(bool xcIs_Close_Button_Only, bool xcIs_Sizeable);
    void P_Take_Position_As_Target();
    QString F_Component() const;

    int fSnap_Distance = 0;
    QPointer<QWidget> fForm;
    bool fIs_Stay_on_The_Top = false;
    bool fIs_No_Resize_Form = false;
    bool fIs_Main_Form = false;
    int fForm_Width = 0;
    int fForm_Height = 0;
    int fMin_Width = 0;
    int fMin_Height = 0;
    int fMax_Width = 0;
    int fMax_Height = 0;
    quint16 fScreen_Height = 0;
    quint16 fScreen_Width = 0;
    QPointer<QWidget> fvnForm;
    QPointer<QWidget> fMother_Form;
    int fTarget_X = -1;
    int fTarget_Y = -1;
    int fMargin_X = 0;
    int fMargin_Y = 0;
    bool fIs_Close_Button_Only = false;
    bool fIs_Sizeable = true;
};

// The mother as the style table reads it: its recorded position is its limiter's target (its present position
// when it has no limiter or was never placed).
TRecord_Mother_Place F_Mother_Place(const QWidget* xcMother);

// The child's position by the style against the mother, with the margins; the two "mother centre" styles move the
// mother first. fps_Normal gives none. A style that needs a mother while there is none centres the child on the
// primary screen.
std::optional<QPoint> F_Place_Against_Mother(const QWidget* xcChild, QWidget* xcMother,
                                             TEnum_Form_Position_Style xcStyle, QPoint xcMargin);
