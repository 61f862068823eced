#pragma once
// TForm_Mother: the base form of every window of the program. It gives each window the skinned frame with its
// painted title bar, a body panel with an inner panel on which descendants put their controls, the bottom button
// row of dialogs, size limits and remembered placement, attached child windows, a one-shot delayed set-up 10 ms
// after the first activation, its own key handling (Escape, Enter, Ctrl+S and the program-wide key bindings), an
// optional auto-close count-down in the title bar and its own modal loop with the modal results of the forms.
//
// Life cycle: a descendant builds its controls and sets its m-flags, then calls FormCreate; PP_Set_Position
// places it; it is shown (F_ShowModal or show); the first activation starts the delayed set-up; closing asks
// FormCloseQuery and runs FormClose.

#include "controls/form_access.h"
#include "core/enums.h"
#include "core/timer.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QEventLoop;
class QKeyEvent;
class TvnAttach_Move;
class TvnForm;
class TvnForm_Button_n_StatusBar;
class TvnLimit_Window_Position;
class TvnPanel;
class TvnSize_Move_Watch;

class TForm_Mother : public QWidget, public IModal_Form
{
    Q_OBJECT

public:
    // The form's layout: the frame vnForm_Main, the body vnPanel_Main under its title bar and the inner panel
    // vnPanel_Main_Over (padding 5). Caption ".", minimum size 130 x 27, Tahoma 8, key preview on.
    explicit TForm_Mother(QWidget* xcParent = nullptr);
    ~TForm_Mother() override;

    TvnForm* vnForm_Main = nullptr;
    TvnPanel* vnPanel_Main = nullptr;
    TvnPanel* vnPanel_Main_Over = nullptr;

    // Set by descendants before FormCreate.
    bool mIs_Need_vnForm_Button_n_StatusBar = false;
    bool mIs_No_Need_vnForm_Button_n_StatusBar = false;
    std::unique_ptr<TvnForm_Button_n_StatusBar> mvnForm_Button_n_StatusBar;
    int mTarget_X = -1;
    int mTarget_Y = -1;
    int mMargin_X = 0;
    int mMargin_Y = 0;
    bool mIs_Stay_on_The_Top = false;
    bool mIs_Finished_Load = false;
    // Enter in this edit clicks the button row's Save button.
    QPointer<QWidget> mControl_for_Enter_Key_To_Save;
    bool mIs_on_Closing = false;
    bool mIs_No_Delay_Execute = false;
    bool mIs_Main_Form = false;

    // Builds the form's services in order: the limiter, the attach list, the button row (with a Save button on a
    // dialog), key preview and the move/resize watch. Descendants set their flags first, then call it.
    virtual void FormCreate();

    // Shows the form modally in its own loop and returns its modal result (mrCancel when it was closed without
    // one). The form is hidden, not freed, afterwards.
    int F_ShowModal();
    bool aIs_Modal() const { return fModal_Loop != nullptr; }
    // The form's modal result; setting one other than mrNone on a modal form closes it.
    int aModalResult() const override { return fModalResult; }
    void P_Set_ModalResult(int xcModal_Result) override;

    // ---- Placement and size ----
    int aTarget_X() const { return mTarget_X; }
    void P_Set_Target_X(int xcValue) { mTarget_X = xcValue; }
    int aTarget_Y() const { return mTarget_Y; }
    void P_Set_Target_Y(int xcValue) { mTarget_Y = xcValue; }
    TEnum_Form_Position_Style aForm_Position_Style() const { return fForm_Position_Style; }
    void P_Set_Form_Position_Style(TEnum_Form_Position_Style xcValue) { fForm_Position_Style = xcValue; }
    QWidget* aMother_Form() const { return fMother_Form; }
    void P_Set_Mother_Form(QWidget* xcMother_Form) { fMother_Form = xcMother_Form; }
    bool aIs_Attach_Mother_Form() const { return fIs_Attach_Mother_Form; }
    // A change adds the form to its mother's attach list with its position style, or removes it.
    void P_Set_Is_Attach_Mother_Form(bool xcValue);
    bool aIs_Use_Form_Position_Style() const { return fIs_Use_Form_Position_Style; }
    // Also sets the button row's flag when turned on.
    void P_Set_Is_Use_Form_Position_Style(bool xcValue);
    TvnLimit_Window_Position* auvnLimit_Window_Position() const { return fLimit_Window_Position.get(); }
    TvnAttach_Move* auvnAttach_Move() const { return fAttach_Move.get(); }

    // Places the form before it is shown: with fdpm_First and stored styles in use, the style and attachment come
    // from the settings; then the limiter places the form against its mother and keeps it on a monitor.
    void PP_Set_Position(TEnum_Form_Position_Style xcForm_Position_Style, TEnum_Form_Do_Position_Mode xcPosition_Mode);
    // Stores the four limits in the limiter.
    void PP_Set_Size(quint16 xcMin_Width, quint16 xcMin_Height, quint16 xcMax_Width, quint16 xcMax_Height);
    void PP_Set_Size(TEnum_Window_Size xcEnum_Window_Size);
    // The limiter prepares the form's size and frame from the limits.
    void P_Prepare_Size(quint16 xcMin_Width, quint16 xcMin_Height, quint16 xcMax_Width, quint16 xcMax_Height);
    void P_Prepare_Window_Size(TEnum_Window_Size xcEnum_Window_Size);
    // The body's bottom area: bt_Auto lets the button row compute it from what it shows.
    void P_Set_Bottom_Type(TEnum_Body_Type xcBody_Type);
    // The title bar shows the close button only.
    void P_Set_Close_Button_Only();
    void P_Set_Top();

    // ---- Attached children ----
    static void P_Add_Form_To_Attach(QWidget* xcMother_Form, QWidget* xcAttach_Form,
                                     TEnum_Form_Position_Style xcForm_Position_Style);
    static void P_Delete_Form_To_Attach(QWidget* xcMother_Form, QWidget* xcAttach_Form);
    void P_Do_Attach_Move();

    // ---- Title and mode ----
    const QString& aForm_Title() const { return fForm_Title; }
    // The frame's title and the window caption.
    void P_Set_Form_Title(const QString& xcTitle);
    TEnum_Edit_Mode aEdit_Mode() const { return fEdit_Mode; }
    // em_Insert titles the form with "WD0025", em_Modify with "WD0024".
    void P_Set_Edit_Mode(TEnum_Edit_Mode xcEdit_Mode);

    // ---- Closing ----
    // Closes the form 100 ms later; a second call restarts the 100 ms.
    void PP_Delay_Form_Close();
    // A count-down of that many seconds in the title bar that closes the form at its end.
    void PP_Set_Auto_Terminate(quint16 xcSeconds);
    void PP_Pause_Auto_Terminate();
    void PP_Continue_Auto_Terminate();
    // The next Save keeps the form open.
    bool aIs_Save_n_New() const { return fIs_Save_n_New; }
    void P_Set_Is_Save_n_New(bool xcValue) { fIs_Save_n_New = xcValue; }

    // ---- Events ----
    std::function<void()> aOn_Form_Resize_Finished;
    std::function<void()> aOn_Key_Press_Control_n_S;
    std::function<void(bool xcIs_Active)> aOn_Form_Active;
    // Focuses the control when it is visible and can take the focus.
    void P_Set_WinControl_For_Focus(QWidget* xcControl);

    // The Save handler: disables Save; unless Save-and-new is set a modal form ends with OK and a modeless one
    // closes; Save-and-new is cleared in every case (and Save enabled again for the next entry).
    virtual void PP_on_Click_Save();
    // Closes the form.
    virtual void PP_on_Click_Cancel();
    // Drag-to-move from an empty surface of the form.
    void PP_on_MouseDown_For_Form_Move(QWidget* xcSender, Qt::MouseButton xcButton, const QPoint& xcGlobal_Pos);

    // Whether the delayed set-up has yet to run (Escape is ignored until then).
    bool aIs_Delay_Execute_Pending() const { return fvnTimer_for_Delay_Execute != nullptr; }

protected:
    // Escape on the main window; only the main window's base form does something.
    virtual void PP_Treat_Escape_Key() {}
    // The one-time set-up hook, 10 ms after the first activation.
    virtual void PP_Delay_Execute() {}
    virtual void PP_on_Timer_Delay_Execute();
    // One second of the auto-close count-down: the bar advances; at its maximum the form closes.
    void P_on_Timer_Auto_Terminate();

    // The form events; descendants that handle them call these.
    virtual void FormActivate();
    virtual bool FormCloseQuery();
    virtual void FormClose();
    // Returns whether the key was consumed.
    virtual bool FormKeyDown(QKeyEvent* xcEvent);
    virtual bool FormKeyPress(QKeyEvent* xcEvent);
    virtual void FormResize();
    // Runs before the form closes: leaves the mother's attach list, frees its own and stops reacting to moves.
    void P_Before_Close();

    bool event(QEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;
    void closeEvent(QCloseEvent* xcEvent) override;
    void resizeEvent(QResizeEvent* xcEvent) override;

private:
    void P_Prepare_Limit_Window_Position();
    void P_Prepare_Form_Move();
    // The first show runs the first activation's set-up when the desktop has not activated the window by then.
    void P_on_First_Show();
    void P_on_Exit_Size_Move();
    void P_Place_Body();

    std::unique_ptr<TvnLimit_Window_Position> fLimit_Window_Position;
    std::unique_ptr<TvnAttach_Move> fAttach_Move;
    std::unique_ptr<TvnSize_Move_Watch> fSize_Move_Watch;
    std::unique_ptr<TvnTimer> fvnTimer_for_Delay_Execute;
    std::unique_ptr<TvnTimer> fvnTimer_For_Auto_Terminate;
    std::unique_ptr<TvnTimer> fTimer_For_Delay_Close;
    QEventLoop* fModal_Loop = nullptr;
    int fModalResult = 0;
    bool fIs_Save_n_New = false;
    bool fIs_Form_Created = false;
    bool fIs_First_Show_Seen = false;
    // The height below the body that the body type keeps free.
    int fBody_Bottom_Reserve = 0;
    bool fIs_Size_Assigned = false;
    QString fForm_Title;
    TEnum_Form_Position_Style fForm_Position_Style = TEnum_Form_Position_Style::fps_Normal;
    bool fIs_Attach_Mother_Form = false;
    bool fIs_Use_Form_Position_Style = false;
    QPointer<QWidget> fMother_Form;
    TEnum_Edit_Mode fEdit_Mode{};
    QWidget* fShape_For_Under_Bar = nullptr;
};

// The base form with a page control as its body (the message window's base): one page "TabSheet_Default".
class TvnPageControl;
class TForm_Mother_PageControl : public TForm_Mother
{
    Q_OBJECT

public:
    explicit TForm_Mother_PageControl(QWidget* xcParent = nullptr);
    TvnPageControl* vnPageControl_Main = nullptr;
    QWidget* TabSheet_Default = nullptr;
    // The base set-up, then the default page becomes the active page.
    void FormCreate() override;
};

// The base form with a group box as its body (the add/modify dialog's base).
class TvnGroupBox;
class TForm_Mother_GroupBox : public TForm_Mother
{
    Q_OBJECT

public:
    explicit TForm_Mother_GroupBox(QWidget* xcParent = nullptr);
    TvnGroupBox* vnGroupBox_Main = nullptr;
};
