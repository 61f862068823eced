#include "windows/form_mother.h"

#include "controls/button.h"
#include "controls/control_align.h"
#include "controls/control_hooks.h"
#include "controls/control_layout.h"
#include "controls/edit.h"
#include "controls/form_fonts.h"
#include "controls/group_box.h"
#include "controls/image_list.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"
#include "controls/vcl_colors.h"
#include "core/configuration_records.h"
#include "core/enum_names.h"
#include "core/error_boundary.h"
#include "core/globals.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/form_frame.h"
#include "windows/form_frame_mover.h"
#include "windows/mother_attachment.h"
#include "windows/placement.h"
#include "windows/size_move_watch.h"
#include "windows/transient_owner.h"
#include "windows/window_globals.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr quint32 cDelay_Execute_Milliseconds = 10;

// A control of the form itself (not its frame) aligned along its bottom: a status bar, which the body ends above.
bool F_Is_Bottom_Bar(const TForm_Mother* xcForm, const QObject* xcObject)
{
    const auto* widget = qobject_cast<const QWidget*>(xcObject);
    return widget != nullptr && widget != xcForm->vnForm_Main && widget->parentWidget() == xcForm &&
           F_Align(widget) == TAlign::alBottom;
}
// Marks the panels, group boxes, status bars and tab sheets from whose empty surface a press moves the window.
constexpr const char* cMove_Surface = "vnMove_Surface";
constexpr quint32 cDelay_Close_Milliseconds = 100;
constexpr TColor cUnder_Bar_Color = 0x00D7D5D5;
constexpr TColor cFrame_Color_Over_Top_Body = 0x00E9ECED;

TForm_Mother* F_Mother_Of(QWidget* xcForm)
{
    return qobject_cast<TForm_Mother*>(xcForm);
}

QWidget* F_Window_Of(QWidget* xcWidget)
{
    return xcWidget ? xcWidget->window() : nullptr;
}

// After a modal form: the window that was active is activated again (a desktop without a window manager would
// leave the keyboard nowhere) and its control that had the focus takes it back when it can still take it.
void P_Give_Back_Keyboard(QWidget* xcWindow, QWidget* xcFocus)
{
    if (!xcWindow || !xcWindow->isVisible()) {
        return;
    }
    xcWindow->activateWindow();
    if (xcFocus && xcFocus->window() == xcWindow && xcFocus->isVisible() && xcFocus->isEnabled()) {
        xcFocus->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace

TForm_Mother::TForm_Mother(QWidget* xcParent)
    : QWidget(xcParent, Qt::Window)
{
    setObjectName("Form_Mother");
    setWindowTitle(".");
    setMinimumSize(130, 27);
    QFont form_font("Tahoma");
    form_font.setPixelSize(11);
    setFont(form_font);

    vnForm_Main = new TvnForm(this);
    vnForm_Main->setObjectName("vnForm_Main");
    vnPanel_Main = new TvnPanel(vnForm_Main);
    vnPanel_Main->setObjectName("vnPanel_Main");
    vnPanel_Main->P_Set_Name("Main");
    vnPanel_Main_Over = new TvnPanel(vnPanel_Main);
    vnPanel_Main_Over->setObjectName("vnPanel_Main_Over");
    vnPanel_Main_Over->P_Set_Name("Main Over");
    vnPanel_Main_Over->P_Set_Panel_Type(TEnum_Panel_Type::pt_Border);
    P_Set_Align(vnPanel_Main_Over, TAlign::alClient);
    vnForm_Main->installEventFilter(this);
    P_Place_Body();
    qApp->installEventFilter(this);
}

TForm_Mother::~TForm_Mother()
{
    if (qApp) {
        qApp->removeEventFilter(this);
    }
    if (fModal_Loop) {
        fModal_Loop->quit();
    }
}

// ---- Creation ----

void TForm_Mother::FormCreate()
{
    fIs_Size_Assigned = false;
    fAttach_Move = std::make_unique<TvnAttach_Move>();
    fAttach_Move->P_Set_Mother_Form(this);
    P_Prepare_Limit_Window_Position();
    mIs_Finished_Load = false;
    mMargin_X = 0;
    mMargin_Y = 0;
    mTarget_X = -1;
    mTarget_Y = -1;
    mIs_on_Closing = false;
    P_Set_Form_Key_Preview(this, true);

    if (mIs_Need_vnForm_Button_n_StatusBar || (!mIs_No_Need_vnForm_Button_n_StatusBar && !mIs_Main_Form)) {
        mvnForm_Button_n_StatusBar = std::make_unique<TvnForm_Button_n_StatusBar>(this);
        mvnForm_Button_n_StatusBar->P_Set_vnForm(vnForm_Main);
        mvnForm_Button_n_StatusBar->P_Set_vnPanel_Main(vnPanel_Main);
        mvnForm_Button_n_StatusBar->P_Set_vnImageList(F_vnImageList_Mother());
        if (!mIs_Main_Form) {
            TvnButton* save = mvnForm_Button_n_StatusBar->F_Create_vnButton_Save(mrNone);
            save->P_Set_Button_Type(TEnum_Button_Type::bt_Check);
            save->setOnClick([this](QObject*) { PP_on_Click_Save(); });
        }
    }

    fSize_Move_Watch = std::make_unique<TvnSize_Move_Watch>(this);
    fSize_Move_Watch->aOn_Enter_Size_Move = [this] {
        if (!mIs_on_Closing && fAttach_Move && fAttach_Move->aCount() > 0) {
            fAttach_Move->P_Hide_Attache_Form();
        }
    };
    fSize_Move_Watch->aOn_Exit_Size_Move = [this] {
        if (!mIs_on_Closing) {
            P_on_Exit_Size_Move();
        }
    };
    fIs_Form_Created = true;
}

void TForm_Mother::P_Prepare_Limit_Window_Position()
{
    if (!fLimit_Window_Position) {
        fLimit_Window_Position = std::make_unique<TvnLimit_Window_Position>();
    }
    fLimit_Window_Position->P_Set_Form(this);
    fLimit_Window_Position->P_Set_vnForm(vnForm_Main);
    fLimit_Window_Position->P_Set_Is_Main_Form(mIs_Main_Form);
    // The limits decide which title-bar buttons show and whether the edges resize the window.
    fLimit_Window_Position->aOn_Frame_Change = [this] {
        vnForm_Main->P_Set_Button_Type(fLimit_Window_Position->aIs_Close_Button_Only()
                                           ? TEnum_Show_Button_Type::sbt_Close
                                           : TEnum_Show_Button_Type::sbt_All);
        F_Form_Mover(this)->P_Set_Is_Resize_Edges(fLimit_Window_Position->aIs_Sizeable());
    };
}

void TForm_Mother::P_Place_Body()
{
    // The body keeps the bottom area its body type reserved (the button row and status bars stand there), and
    // ends above the bars shown along the form's bottom (the main window's status bar).
    QRect body = vnForm_Main->F_Body_Rect();
    int bars_Height = 0;
    for (const QObject* child : children()) {
        if (F_Is_Bottom_Bar(this, child) && !static_cast<const QWidget*>(child)->isHidden()) {
            bars_Height += static_cast<const QWidget*>(child)->height();
        }
    }
    body.setBottom(std::min(body.bottom() - fBody_Bottom_Reserve, vnForm_Main->height() - 1 - bars_Height));
    vnPanel_Main->setGeometry(body);
    P_Realign(vnPanel_Main);
}

// ---- Modal loop ----

int TForm_Mother::F_ShowModal()
{
    fModalResult = mrNone;
    // The window that was active gets the keyboard back, on the control that had it, once the form has closed.
    const QPointer<QWidget> former_window = QApplication::activeWindow() ? QApplication::activeWindow()
                                                                          : F_Window_Of(fMother_Form);
    const QPointer<QWidget> former_focus = former_window ? former_window->focusWidget() : nullptr;
    setWindowModality(Qt::ApplicationModal);
    P_Set_Transient_For(this, F_Transient_Owner(this, former_window));
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    fModal_Loop = &loop;
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    fModal_Loop = nullptr;
    setWindowModality(Qt::NonModal);
    if (fModalResult == mrNone) {
        fModalResult = mrCancel;
    }
    P_Give_Back_Keyboard(former_window, former_focus);
    return fModalResult;
}

void TForm_Mother::P_Set_ModalResult(int xcModal_Result)
{
    fModalResult = xcModal_Result;
    if (xcModal_Result != mrNone && fModal_Loop) {
        // A refused close keeps the form open without a result.
        if (!close()) {
            fModalResult = mrNone;
        }
    }
}

// ---- Placement ----

void TForm_Mother::PP_Set_Position(TEnum_Form_Position_Style xcForm_Position_Style,
                                   TEnum_Form_Do_Position_Mode xcPosition_Mode)
{
    TEnum_Form_Position_Style style = xcForm_Position_Style;
    if (xcPosition_Mode == TEnum_Form_Do_Position_Mode::fdpm_First && fIs_Use_Form_Position_Style) {
        const QString stored =
            F_Read_Component_String(objectName(), "_Form_Position_Style", F_Enum_Name(xcForm_Position_Style));
        style = F_Enum_Value<TEnum_Form_Position_Style>(stored, TEnum_Form_Position_Style::fps_Child_RB);
        P_Set_Is_Attach_Mother_Form(F_Read_Component_Boolean(objectName(), "_Is_Attach_Mother_Form", true));
    }
    fForm_Position_Style = style;
    P_Prepare_Limit_Window_Position();
    fLimit_Window_Position->P_Set_Is_Stay_on_The_Top(!mIs_Main_Form);
    fLimit_Window_Position->P_Set_Margin_X(mMargin_X);
    fLimit_Window_Position->P_Set_Margin_Y(mMargin_Y);
    fLimit_Window_Position->P_Set_Target_X(mTarget_X);
    fLimit_Window_Position->P_Set_Target_Y(mTarget_Y);
    fLimit_Window_Position->P_Set_Position(fMother_Form, style);
    fLimit_Window_Position->P_Check_Limit();
    if (xcPosition_Mode == TEnum_Form_Do_Position_Mode::fdpm_Change) {
        if (auto* mother = F_Mother_Of(fMother_Form); mother && mother->fAttach_Move) {
            mother->fAttach_Move->P_Change(this, style);
        }
    }
}

void TForm_Mother::PP_Set_Size(quint16 xcMin_Width, quint16 xcMin_Height, quint16 xcMax_Width, quint16 xcMax_Height)
{
    P_Prepare_Limit_Window_Position();
    fLimit_Window_Position->P_Set_Min_Width(xcMin_Width);
    fLimit_Window_Position->P_Set_Min_Height(xcMin_Height);
    fLimit_Window_Position->P_Set_Max_Width(xcMax_Width);
    fLimit_Window_Position->P_Set_Max_Height(xcMax_Height);
}

void TForm_Mother::PP_Set_Size(TEnum_Window_Size xcEnum_Window_Size)
{
    P_Prepare_Limit_Window_Position();
    fLimit_Window_Position->P_Prepare_Form_Size(xcEnum_Window_Size);
}

void TForm_Mother::P_Prepare_Size(quint16 xcMin_Width, quint16 xcMin_Height, quint16 xcMax_Width,
                                  quint16 xcMax_Height)
{
    fIs_Size_Assigned = true;
    P_Prepare_Limit_Window_Position();
    fLimit_Window_Position->P_Prepare_Form_Size(xcMin_Width, xcMin_Height, xcMax_Width, xcMax_Height);
}

void TForm_Mother::P_Prepare_Window_Size(TEnum_Window_Size xcEnum_Window_Size)
{
    fIs_Size_Assigned = true;
    P_Prepare_Limit_Window_Position();
    fLimit_Window_Position->P_Prepare_Form_Size(xcEnum_Window_Size);
}

void TForm_Mother::P_Set_Bottom_Type(TEnum_Body_Type xcBody_Type)
{
    if (xcBody_Type != TEnum_Body_Type::bt_Auto) {
        F_Set_Height_By_Owner(vnPanel_Main, xcBody_Type);
    } else if (mvnForm_Button_n_StatusBar) {
        QCoreApplication::processEvents();
        mvnForm_Button_n_StatusBar->P_Set_Panel_Main_Height();
        QCoreApplication::processEvents();
    }
    // Kept through later resizes of the form (measured against the form's own height: the frame may not have
    // followed it yet).
    const QRect body = vnForm_Main->F_Body_Rect();
    const int border = (vnForm_Main->width() - body.width()) / 2;
    fBody_Bottom_Reserve = std::max(0, height() - body.top() - border - vnPanel_Main->height());
}

void TForm_Mother::P_Set_Close_Button_Only()
{
    vnForm_Main->P_Set_Button_Type(TEnum_Show_Button_Type::sbt_Close);
}

void TForm_Mother::P_Set_Top()
{
    P_Prepare_Limit_Window_Position();
    fLimit_Window_Position->P_Set_Top();
}

// ---- Attached children ----

void TForm_Mother::P_Set_Is_Attach_Mother_Form(bool xcValue)
{
    if (xcValue == fIs_Attach_Mother_Form) {
        return;
    }
    fIs_Attach_Mother_Form = xcValue;
    if (!fMother_Form) {
        return;
    }
    if (xcValue) {
        P_Add_Form_To_Attach(fMother_Form, this, fForm_Position_Style);
    } else {
        P_Delete_Form_To_Attach(fMother_Form, this);
    }
}

void TForm_Mother::P_Set_Is_Use_Form_Position_Style(bool xcValue)
{
    fIs_Use_Form_Position_Style = xcValue;
    if (xcValue && mvnForm_Button_n_StatusBar) {
        mvnForm_Button_n_StatusBar->P_Set_Is_Use_Form_Position_Style(true);
    }
}

void TForm_Mother::P_Add_Form_To_Attach(QWidget* xcMother_Form, QWidget* xcAttach_Form,
                                        TEnum_Form_Position_Style xcForm_Position_Style)
{
    if (auto* mother = F_Mother_Of(xcMother_Form); mother && mother->fAttach_Move) {
        mother->fAttach_Move->P_Add(xcAttach_Form, xcForm_Position_Style);
    }
}

void TForm_Mother::P_Delete_Form_To_Attach(QWidget* xcMother_Form, QWidget* xcAttach_Form)
{
    if (auto* mother = F_Mother_Of(xcMother_Form); mother && mother->fAttach_Move) {
        mother->fAttach_Move->P_Delete(xcAttach_Form);
    }
}

void TForm_Mother::P_Do_Attach_Move()
{
    if (fAttach_Move && fAttach_Move->aCount() > 0) {
        fAttach_Move->P_Set_Position();
    }
}

void TForm_Mother::P_on_Exit_Size_Move()
{
    if (fLimit_Window_Position) {
        fLimit_Window_Position->P_Set_Target_X(x());
        fLimit_Window_Position->P_Set_Target_Y(y());
    }
    P_Do_Attach_Move();
    if (fLimit_Window_Position) {
        if (mIs_Main_Form) {
            fLimit_Window_Position->P_Save_Form_Position(-1, -1);
        }
        if (objectName() != "Form_Message") {
            fLimit_Window_Position->P_Save_Form_Size(-1, -1);
        }
        if (gCommon_Configuration._Is_Restriction_of_Work_Area) {
            fLimit_Window_Position->P_Check_Limit();
        }
    }
    if (aOn_Form_Resize_Finished) {
        aOn_Form_Resize_Finished();
    }
}

// ---- Title and mode ----

void TForm_Mother::P_Set_Form_Title(const QString& xcTitle)
{
    vnForm_Main->P_Set_Title(xcTitle);
    setWindowTitle(xcTitle);
    fForm_Title = xcTitle;
}

void TForm_Mother::P_Set_Edit_Mode(TEnum_Edit_Mode xcEdit_Mode)
{
    fEdit_Mode = xcEdit_Mode;
    if (xcEdit_Mode == TEnum_Edit_Mode::em_Insert) {
        P_Set_Form_Title(F_Word("WD0025"));
    } else if (xcEdit_Mode == TEnum_Edit_Mode::em_Modify) {
        P_Set_Form_Title(F_Word("WD0024"));
    }
}

void TForm_Mother::P_Set_WinControl_For_Focus(QWidget* xcControl)
{
    if (xcControl && xcControl->isVisible() && xcControl->isEnabled() && xcControl->focusPolicy() != Qt::NoFocus) {
        xcControl->setFocus();
    }
}

// ---- Save, cancel and closing ----

void TForm_Mother::PP_on_Click_Save()
{
    TvnButton* save = mvnForm_Button_n_StatusBar ? mvnForm_Button_n_StatusBar->avnButton_Save() : nullptr;
    if (save) {
        save->setEnabled(false);
    }
    if (fIs_Save_n_New) {
        fIs_Save_n_New = false;
        // The form stays open for the next entry, so its Save button must work again.
        if (save) {
            save->setEnabled(true);
        }
        return;
    }
    if (fModal_Loop) {
        P_Set_ModalResult(mrOk);
    } else {
        close();
    }
}

void TForm_Mother::PP_on_Click_Cancel()
{
    close();
}

void TForm_Mother::PP_Delay_Form_Close()
{
    fTimer_For_Delay_Close = std::make_unique<TvnTimer>(cDelay_Close_Milliseconds, [this](TvnTimer* xcTimer) {
        xcTimer->setEnabled(false);
        close();
    });
    fTimer_For_Delay_Close->setEnabled(true);
}

void TForm_Mother::PP_Set_Auto_Terminate(quint16 xcSeconds)
{
    if (TvnProgressBar* bar = vnForm_Main->avnProgressBar()) {
        bar->P_Init(xcSeconds);
        return;
    }
    TvnProgressBar* bar =
        vnForm_Main->F_Create_vnProgressBar(300, 10, TEnum_Progress_Design_Style::pds_Purple);
    if (!bar) {
        return;
    }
    bar->P_Set(TEnum_Progress_Design_Style::pds_Red, xcSeconds, 1);
    bar->P_Set_Show_Type(TEnum_Progress_Show_Type::pst_Count_Down);
    if (!fvnTimer_For_Auto_Terminate) {
        fvnTimer_For_Auto_Terminate =
            std::make_unique<TvnTimer>(1000, [this](TvnTimer*) { P_on_Timer_Auto_Terminate(); });
    }
    fvnTimer_For_Auto_Terminate->setEnabled(false);
    fvnTimer_For_Auto_Terminate->setEnabled(true);
}

void TForm_Mother::P_on_Timer_Auto_Terminate()
{
    TvnProgressBar* bar = vnForm_Main->avnProgressBar();
    if (!bar) {
        return;
    }
    bar->P_Next();
    if (bar->aPosition() >= qRound(bar->aMaximum())) {
        fvnTimer_For_Auto_Terminate->setEnabled(false);
        close();
    }
}

void TForm_Mother::PP_Pause_Auto_Terminate()
{
    if (fvnTimer_For_Auto_Terminate) {
        fvnTimer_For_Auto_Terminate->setEnabled(false);
    }
}

void TForm_Mother::PP_Continue_Auto_Terminate()
{
    if (fvnTimer_For_Auto_Terminate) {
        fvnTimer_For_Auto_Terminate->setEnabled(true);
    }
}

void TForm_Mother::PP_on_MouseDown_For_Form_Move(QWidget*, Qt::MouseButton xcButton, const QPoint& xcGlobal_Pos)
{
    if (xcButton == Qt::LeftButton && !isMaximized()) {
        F_Form_Mover(this)->P_Start_Move(xcGlobal_Pos);
    }
}

bool TForm_Mother::FormCloseQuery()
{
    P_Before_Close();
    return true;
}

void TForm_Mother::P_Before_Close()
{
    if (fAttach_Move) {
        if (fIs_Attach_Mother_Form && !gIs_Terminating) {
            P_Delete_Form_To_Attach(fMother_Form, this);
        }
        fAttach_Move.reset();
    }
    mIs_on_Closing = true;
}

void TForm_Mother::FormClose()
{
    fLimit_Window_Position.reset();
    fTimer_For_Delay_Close.reset();
    fvnTimer_for_Delay_Execute.reset();
    fvnTimer_For_Auto_Terminate.reset();
    if (vnForm_Main->avnProgressBar()) {
        vnForm_Main->P_Hide_vnProgressBar();
    }
    mvnForm_Button_n_StatusBar.reset();
}

void TForm_Mother::closeEvent(QCloseEvent* xcEvent)
{
    if (!FormCloseQuery()) {
        xcEvent->ignore();
        return;
    }
    FormClose();
    xcEvent->accept();
    if (fModal_Loop) {
        fModal_Loop->quit();
    }
}

// ---- Activation and the delayed set-up ----

void TForm_Mother::FormActivate()
{
    if (mIs_Finished_Load) {
        return;
    }
    P_Set_Family_Fonts_For_All_Controls(this);
    if (!mIs_Main_Form) {
        if (gBasic_Configuration._Is_Stay_on_The_Top || mIs_Stay_on_The_Top) {
            P_Set_Stay_on_The_Top(this, true);
        }
        if (F_Align(vnPanel_Main) == TAlign::alTop) {
            auto* line = new QFrame(vnPanel_Main);
            line->setFixedHeight(1);
            line->setStyleSheet(QString("background: %1").arg(F_Color_From_BGR(cUnder_Bar_Color).name()));
            P_Set_Align(line, TAlign::alBottom);
            line->show();
            fShape_For_Under_Bar = line;
            vnForm_Main->setColor(F_Color_From_BGR(cFrame_Color_Over_Top_Body));
        } else {
            vnForm_Main->setColor(Qt::white);
        }
    }
    // Only the main window hands the focus to its page control; a dialog keeps its own focus.
    if (mIs_Main_Form && gPageControl_Main && gPageControl_Main->isVisible() && gPageControl_Main->isEnabled()) {
        gPageControl_Main->setFocus();
    }
    mIs_Finished_Load = true;
    if (!mIs_No_Delay_Execute) {
        fvnTimer_for_Delay_Execute = std::make_unique<TvnTimer>(
            cDelay_Execute_Milliseconds, [this](TvnTimer*) { PP_on_Timer_Delay_Execute(); });
        fvnTimer_for_Delay_Execute->setEnabled(true);
    }
    P_Prepare_Form_Move();
}

void TForm_Mother::P_on_First_Show()
{
    if (mIs_Finished_Load || fIs_First_Show_Seen) {
        return;
    }
    fIs_First_Show_Seen = true;
    // A new main window asks for the keyboard; a desktop without a window manager would give it to nobody.
    if (mIs_Main_Form) {
        activateWindow();
    }
    // The first activation's set-up does not wait for a desktop that may never activate the window.
    QTimer::singleShot(0, this, [this] {
        P_Guard([this] {
            if (!mIs_Finished_Load && isVisible()) {
                FormActivate();
            }
        });
    });
}

void TForm_Mother::P_Prepare_Form_Move()
{
    vnForm_Main->OnMouseDown = [this](QObject* xcSender, Qt::MouseButton xcButton, Qt::KeyboardModifiers, int xcX,
                                      int xcY) {
        PP_on_MouseDown_For_Form_Move(qobject_cast<QWidget*>(xcSender), xcButton,
                                      vnForm_Main->mapToGlobal(QPoint(xcX, xcY)));
    };
    // A press on the empty surface of a panel, group box, status bar or tab sheet moves the window as well.
    for (QWidget* child : findChildren<QWidget*>()) {
        const bool is_tab_sheet = child->parentWidget() && child->parentWidget()->parentWidget() &&
                                  qobject_cast<TvnPageControl*>(child->parentWidget()->parentWidget());
        if (qobject_cast<TvnPanel*>(child) || qobject_cast<TvnGroupBox*>(child) ||
            child->inherits("TvnCustom_StatusBar") || is_tab_sheet) {
            child->setProperty(cMove_Surface, true);
        }
    }
}

void TForm_Mother::PP_on_Timer_Delay_Execute()
{
    fvnTimer_for_Delay_Execute.reset();
    if (mIs_Main_Form) {
        gIs_Main_Form_Started = true;
    }
    PP_Delay_Execute();
    if (!mIs_Main_Form) {
        return;
    }
    QCoreApplication::processEvents();
    if (gOn_First_Load) {
        gOn_First_Load();
    } else {
        vnPanel_Main_Over->show();
    }
    if (gOn_Command_Line_For_Main_Form) {
        const QStringList arguments = QCoreApplication::arguments();
        gOn_Command_Line_For_Main_Form(arguments.size() > 1 ? arguments.at(1) : QString());
    }
}

// ---- Keys ----

bool TForm_Mother::FormKeyDown(QKeyEvent* xcEvent)
{
    if (!(xcEvent->modifiers() & Qt::ControlModifier)) {
        return gOn_Key_Down_For_Bindings && gOn_Key_Down_For_Bindings(this, xcEvent);
    }
    if (xcEvent->key() == Qt::Key_S && aOn_Key_Press_Control_n_S) {
        aOn_Key_Press_Control_n_S();
        return true;
    }
    return false;
}

bool TForm_Mother::FormKeyPress(QKeyEvent* xcEvent)
{
    if (xcEvent->key() == Qt::Key_Escape) {
        // A menu bar that holds the keyboard takes its Escape: it gives the keyboard back to the form's control.
        if (aIs_Delay_Execute_Pending() || qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
            return false;
        }
        if (mIs_Main_Form) {
            PP_Treat_Escape_Key();
        } else {
            PP_Delay_Form_Close();
        }
        return true;
    }
    if (xcEvent->key() == Qt::Key_Return || xcEvent->key() == Qt::Key_Enter) {
        auto* edit = qobject_cast<TvnEdit*>(mControl_for_Enter_Key_To_Save.data());
        if (!edit || !edit->hasFocus()) {
            return false;
        }
        if (mvnForm_Button_n_StatusBar && mvnForm_Button_n_StatusBar->avnButton_Save()) {
            mvnForm_Button_n_StatusBar->avnButton_Save()->click();
        }
        return true;
    }
    return false;
}

bool TForm_Mother::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched == vnForm_Main && xcEvent->type() == QEvent::Resize) {
        P_Place_Body();
        return false;
    }
    if ((xcEvent->type() == QEvent::Show || xcEvent->type() == QEvent::Hide || xcEvent->type() == QEvent::Resize) &&
        F_Is_Bottom_Bar(this, xcWatched)) {
        P_Place_Body();
        return false;
    }
    if (xcEvent->type() == QEvent::MouseButtonPress && xcWatched->property(cMove_Surface).toBool() &&
        static_cast<QWidget*>(xcWatched)->window() == this) {
        const auto* mouse = static_cast<QMouseEvent*>(xcEvent);
        PP_on_MouseDown_For_Form_Move(qobject_cast<QWidget*>(xcWatched), mouse->button(),
                                      mouse->globalPosition().toPoint());
        return false;
    }
    if (xcEvent->type() != QEvent::KeyPress || mIs_on_Closing || !F_Form_Key_Preview(this)) {
        return false;
    }
    // The form sees each key once, before the control that has the focus (or itself when none has).
    auto* receiver = qobject_cast<QWidget*>(xcWatched);
    if (!receiver || receiver->window() != this) {
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    if (receiver != (focus && focus->window() == this ? focus : this)) {
        return false;
    }
    auto* key_event = static_cast<QKeyEvent*>(xcEvent);
    return FormKeyDown(key_event) || FormKeyPress(key_event);
}

bool TForm_Mother::event(QEvent* xcEvent)
{
    switch (xcEvent->type()) {
    case QEvent::WindowActivate:
        FormActivate();
        if (aOn_Form_Active) {
            aOn_Form_Active(true);
        }
        if (gPageControl_Main) {
            gPageControl_Main->aIs_Hotkey_Horizontal_Move = true;
            gPageControl_Main->aIs_Hotkey_Vertical_Move = true;
        }
        break;
    case QEvent::WindowDeactivate:
        if (aOn_Form_Active) {
            aOn_Form_Active(false);
        }
        if (gPageControl_Main) {
            gPageControl_Main->aIs_Hotkey_Horizontal_Move = false;
            gPageControl_Main->aIs_Hotkey_Vertical_Move = false;
        }
        P_Hide_Balloon_Hint();
        break;
    case QEvent::Move:
        P_Hide_Balloon_Hint();
        break;
    case QEvent::Show:
        P_on_First_Show();
        break;
    default:
        break;
    }
    return QWidget::event(xcEvent);
}

void TForm_Mother::resizeEvent(QResizeEvent* xcEvent)
{
    QWidget::resizeEvent(xcEvent);
    FormResize();
}

void TForm_Mother::FormResize()
{
    if (mvnForm_Button_n_StatusBar) {
        mvnForm_Button_n_StatusBar->P_on_FormResize();
    }
}

// ---- Variants ----

TForm_Mother_PageControl::TForm_Mother_PageControl(QWidget* xcParent)
    : TForm_Mother(xcParent)
{
    vnPageControl_Main = new TvnPageControl(vnPanel_Main_Over);
    vnPageControl_Main->setObjectName("vnPageControl_Main");
    P_Set_Align(vnPageControl_Main, TAlign::alClient);
    TabSheet_Default = new QWidget();
    TabSheet_Default->setObjectName("TabSheet_Default");
    vnPageControl_Main->addTab(TabSheet_Default, "Default");
}

void TForm_Mother_PageControl::FormCreate()
{
    TForm_Mother::FormCreate();
    if (TabSheet_Default) {
        vnPageControl_Main->setCurrentWidget(TabSheet_Default);
    }
}

TForm_Mother_GroupBox::TForm_Mother_GroupBox(QWidget* xcParent)
    : TForm_Mother(xcParent)
{
    vnGroupBox_Main = new TvnGroupBox(vnPanel_Main_Over);
    vnGroupBox_Main->setObjectName("vnGroupBox_Main");
    vnGroupBox_Main->P_Set_Name("Main");
    vnGroupBox_Main->P_Set_Border_Type(TEnum_Border_Type::bt_RunTime_Show_Top_Border);
    vnGroupBox_Main->setAlignment(Qt::AlignHCenter);
    P_Set_Align(vnGroupBox_Main, TAlign::alClient);
}
