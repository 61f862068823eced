#pragma once
// TvnForm_Basic: the skinned frame of a form. The form owns it (its parent); the frame makes the form's window
// frameless, fills the form, paints a thin border in the skin's border colour and puts the painted title bar
// across the top. The form's body belongs in F_Body_Rect (under the title bar, inside the border).
//
// The frame also moves and resizes the window: a press on the title bar's caption moves it, a press within
// TvnForm_Mover::cResize_Grip pixels of a side resizes it (see TvnForm_Mover), a double click on the title bar
// maximises or restores it. A maximised form fills the work area of the main form's monitor and a restored one
// returns to its normal bounds (TvnNormal_Bounds, which the frame gives its form).
//
// Only the first frame of a form works: a second one on the same form hides itself and does nothing.

#include "controls/control_events.h"
#include "core/enums.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

class TvnTitleBar;
class TvnTitleBar_Buttons;

class TvnForm_Basic : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TEnum_Program_Skin Program_Skin READ aProgram_Skin WRITE P_Set_Program_Skin)

public:
    // The frame of the form (its parent): frameless window, the title bar with the form's caption, the family's
    // skin. Without a form the frame is a plain panel.
    explicit TvnForm_Basic(QWidget* xcForm);
    ~TvnForm_Basic() override;

    TEnum_Program_Skin aProgram_Skin() const { return fProgram_Skin; }
    // The border colour and width from the skin, the frame colour white, the form's minimum height the title
    // bar's height + 3; repaints. The title bar keeps its own skin.
    void P_Set_Program_Skin(TEnum_Program_Skin xcSkin);

    // The title bar; nullptr for an inert frame.
    TvnTitleBar* aTitleBar() const { return fTitleBar; }
    // The title bar's height + 3 while the bar is visible, else 0.
    int TitleBar_Height() const;
    const QColor& Border_Color() const { return fBorder_Color; }
    void setBorder_Color(const QColor& xcColor);
    int Border_Width() const { return fWidth; }
    void setBorder_Width(int xcWidth);
    bool Is_TitleBar_Visible() const;
    void setIs_TitleBar_Visible(bool xcValue);
    // Always false: the frame has no small title bar.
    bool Is_Mini_TitleBar() const { return false; }
    void setIs_Mini_TitleBar(bool) {}
    // The title bar's caption; writing it also sets the form's caption.
    QString Caption() const;
    void setCaption(const QString& xcCaption);
    TvnTitleBar_Buttons* TitleBar_Buttons() const;
    QColor Inactive_Caption_Color() const;
    void setInactive_Caption_Color(const QColor& xcColor);
    // The frame's own colour, under the border.
    const QColor& Color() const { return fColor; }
    void setColor(const QColor& xcColor);

    // Forwarded to the title bar.
    TEvent_for_Var_Boolean On_TitleBar_Min_Button_Click() const;
    void setOn_TitleBar_Min_Button_Click(TEvent_for_Var_Boolean xcEvent);
    TEvent_for_Var_Boolean On_TitleBar_Max_Button_Click() const;
    void setOn_TitleBar_Max_Button_Click(TEvent_for_Var_Boolean xcEvent);
    TEnum_Show_Button_Type aButton_Type() const { return fShow_Button_Type; }
    void P_Set_Button_Type(TEnum_Show_Button_Type xcValue);

    // The mouse on the frame's own surface (not on its title bar or the form's controls).
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnClick;

    // Where the form's body goes: under the title bar, inside the side and bottom borders.
    QRect F_Body_Rect() const;
    // The size of a frame whose body is xcBody_Size: the body with the title bar and the border around it.
    QSize F_Frame_Size_For_Body(const QSize& xcBody_Size) const;
    // The system border widths measured when the frame was made (see F_Measured_Border_Width).
    int aOld_Bottom_Border_Width() const { return fOld_Bottom_Border_Width; }
    int aOld_Left_Border_Width() const { return fOld_Left_Border_Width; }
    // The frame's border answer to its title bar: the bottom system border - 1.
    int F_Border_Answer() const { return fOld_Bottom_Border_Width - 1; }

    // Repaints the border.
    void P_Paint_Form_Border();
    // Makes the form's window frameless again when something gave it a system frame.
    void P_ReAssign();

    // Paints the border as described for the frame (the frame's colour under it is painted by the frame).
    void P_Draw_Form_Border(QPainter& xvCanvas) const;

protected:
    QWidget* aOwner_Form() const { return fForm; }
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;
    void paintEvent(QPaintEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseMoveEvent(QMouseEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;

private:
    void P_Set_Up_Frame();
    void P_Lay_Out();
    void P_Window_State_Changed();
    void P_Draw_Title_Rows(QPainter& xvCanvas) const;

    TvnTitleBar* fTitleBar = nullptr;
    int fOld_Bottom_Border_Width = 0;
    int fOld_Left_Border_Width = 0;
    QPointer<QWidget> fForm;
    QColor fBorder_Color;
    QColor fColor = Qt::white;
    int fWidth = 1;
    bool fIs_Destroyed = false;
    TEnum_Program_Skin fProgram_Skin = TEnum_Program_Skin::ps_White_Snow;
    TEnum_Show_Button_Type fShow_Button_Type = TEnum_Show_Button_Type::sbt_All;
    bool fIs_Mouse_Pressed = false;
};
