#include "app/main_window_base.h"

#include "app/data_module.h"
#include "services/data_module_services.h"
#include "services/program_terminate.h"
#include "app/shell_actions.h"
#include "controls/basic_action.h"
#include "controls/control_align.h"
#include "controls/control_hooks.h"
#include "controls/html_label.h"
#include "controls/image_list.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/popup_menu.h"
#include "controls/speed_button_strip.h"
#include "controls/tool_bar.h"
#include "core/configuration_records.h"
#include "core/error_boundary.h"
#include "core/form_census.h"
#include "core/globals.h"
#include "core/words.h"
#include "lists/object_list.h"
#include "platform/window_listener.h"
#include "services/messenger.h"
#include "windows/form_frame.h"
#include "windows/logo_banner.h"
#include "windows/placement.h"
#include "windows/window_globals.h"

#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int cSpeed_Strip_Gap = 5;
constexpr int cOut_Of_Sight = 1000000;

// Shows the hint of the entry under the pointer in the hint menu (gvnPopUpMenu_For_Hint) through the balloon hint.
// The hint menu can be any menu of the program, so the relay watches every menu that opens.
class TMenu_Hint_Relay : public QObject
{
public:
    explicit TMenu_Hint_Relay(QObject* xcOwner)
        : QObject(xcOwner)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override
    {
        TvnPopUpMenu* menu = gvnPopUpMenu_For_Hint;
        if (xcEvent->type() == QEvent::Show && menu != nullptr && xcWatched == static_cast<QObject*>(menu) &&
            !fHooked_Menus.contains(menu)) {
            fHooked_Menus.append(menu);
            connect(menu, &QMenu::hovered, this, [menu](QAction* xcMenuItem) {
                if (gBalloonHint != nullptr && menu == gvnPopUpMenu_For_Hint) {
                    gBalloonHint->P_Show_MenuItem_Hint(xcMenuItem);
                }
            });
        }
        return false;
    }

private:
    QList<QPointer<QMenu>> fHooked_Menus;
};

}  // namespace

TvnDockPanel::TvnDockPanel(QWidget* xcParent)
    : QWidget(xcParent)
{
    setObjectName("vnDockPanel_Main");
    setMinimumHeight(3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

bool TvnDockPanel::event(QEvent* xcEvent)
{
    const bool result = QWidget::event(xcEvent);
    if (xcEvent->type() == QEvent::LayoutRequest || xcEvent->type() == QEvent::Show) {
        P_Fit_Height();
    }
    return result;
}

void TvnDockPanel::P_Fit_Height()
{
    const int height = std::max(minimumHeight(), layout()->totalSizeHint().height());
    if (height != this->height()) {
        resize(width(), height);
    }
}

TForm_Mother_Main::TForm_Mother_Main(QWidget* xcParent)
    : TForm_Mother(xcParent)
{
    mIs_Main_Form = true;
    vnDockPanel_Main = new TvnDockPanel(vnPanel_Main);
    vnToolBar_Menu = new TvnToolBar(vnDockPanel_Main);
    vnToolBar_Menu->setObjectName("vnToolBar_Menu");
    vnToolBar_SpeedButton = new TvnToolBar(vnDockPanel_Main);
    vnToolBar_SpeedButton->setObjectName("vnToolBar_SpeedButton");
    vnToolBar_SpeedButton->setFloatable(false);
    vnDockPanel_Main->layout()->addWidget(vnToolBar_Menu);
    vnDockPanel_Main->layout()->addWidget(vnToolBar_SpeedButton);
    vnDockPanel_Main->adjustSize();
    P_Set_Align(vnDockPanel_Main, TAlign::alTop);
}

TForm_Mother_Main::~TForm_Mother_Main()
{
    if (gForm_Mother_Main == this) {
        gForm_Mother_Main = nullptr;
    }
    if (gvnToolBar_SpeedButton == vnToolBar_SpeedButton) {
        gvnToolBar_SpeedButton = nullptr;
    }
    if (gvnPanel_SpeedButton != nullptr && gvnPanel_SpeedButton->window() == this) {
        gvnPanel_SpeedButton = nullptr;
    }
    if (gPageControl_Main != nullptr && gPageControl_Main->window() == this) {
        gPageControl_Main = nullptr;
    }
}

void TForm_Mother_Main::FormCreate()
{
    vnForm_Main->P_Set_Program_Skin(gCommon_Configuration._Program_Skin);
    if (!mClient_Size.isEmpty()) {
        resize(vnForm_Main->F_Frame_Size_For_Body(mClient_Size));
    }
    gvnPanel_Main_Over = vnPanel_Main_Over;
    vnPanel_Main_Over->hide();
    mIs_Main_Form = true;
    vnToolBar_SpeedButton->P_Set_Images(F_vnImageList_Mother());
    gvnToolBar_SpeedButton = vnToolBar_SpeedButton;

    auto* speed_strip = new TvnPanel_SpeedButton(vnPanel_Main);
    speed_strip->setObjectName("vnPanel_SpeedButton");
    speed_strip->hide();
    gvnPanel_SpeedButton = speed_strip;

    fvnHTMLabel = new TvnHTMLabel(vnForm_Main);
    fvnHTMLabel->P_Set_Line_Spacing(100);
    fvnHTMLabel->setText(F_Word("WD1140"));
    fvnHTMLabel->lower();

    // The banner stands directly under the title bar, above the tool bars.
    auto* logo_banner = new TvnLogo_Banner(vnPanel_Main);
    logo_banner->move(0, 0);
    vnDockPanel_Main->move(0, logo_banner->height());
    P_Realign(vnPanel_Main);
    gvnLogo_Banner = logo_banner;

    TForm_Mother::FormCreate();

    gForm_Mother_Main = this;
    gvnForm_Main = vnForm_Main;
    if (gvnDM) {
        gvnDM->P_Prepare();
    }
    vnForm_Main->P_Set_Title(gProgram_Name);

    for (auto* page_control : findChildren<TvnPageControl*>()) {
        if (page_control->objectName() == "vnPageControl_Main") {
            gPageControl_Main = page_control;
            if (page_control->count() > 0) {
                page_control->setCurrentIndex(0);
            }
            break;
        }
    }

    if (TvnLimit_Window_Position* limiter = auvnLimit_Window_Position()) {
        limiter->P_Set_Is_Main_Form(true);
        limiter->P_Get_Form_Size();
        limiter->P_Get_Form_Position();
        limiter->P_Check_Limit();
    }

    // The family's messages reach the main window through its listener, named after its window class.
    fWindow_Listener = std::make_unique<TWindow_Listener>(F_Main_Window_Class_Of(gProgram_Name));
    fWindow_Listener->aOn_Copy_Data = [](TCopy_Data_Message& xvMessage) {
        if (gvnCommunicate_Application) {
            gvnCommunicate_Application->P_Application_Receive_Data(xvMessage);
        }
    };
    fWindow_Listener->aOn_Bring_To_Front = [this] {
        showNormal();
        raise();
        activateWindow();
    };
    fWindow_Listener->F_Listen();

    new TMenu_Hint_Relay(this);
}

void TForm_Mother_Main::FormActivate()
{
    if (!mIs_Finished_Load) {
        if (gBasic_Configuration._Is_Stay_on_The_Top) {
            P_Set_Stay_on_The_Top(this, true);
        } else {
            raise();
        }
        if (auto* speed_strip = findChild<TvnPanel_SpeedButton*>("vnPanel_SpeedButton")) {
            P_Set_Align(speed_strip, TAlign::alTop);
            speed_strip->move(speed_strip->x(), vnDockPanel_Main->geometry().bottom() + 1 + cSpeed_Strip_Gap);
        }
    }
    TForm_Mother::FormActivate();
}

bool TForm_Mother_Main::FormCloseQuery()
{
    if (!gIs_Close_Allowed) {
        return false;
    }
    if (gvnProgram_Terminate) {
        if (!gvnProgram_Terminate->aIs_Need_Terminate()) {
            gvnProgram_Terminate->P_Set_Is_Need_Terminate(true);
            // Other forms had to close: the poll closes the main window once they are gone, so that a dialog's own
            // loop has ended before the lists and the data module go.
            if (!gvnProgram_Terminate->aIs_Can_Terminate_Flag()) {
                return false;
            }
        }
        if (!gvnProgram_Terminate->aIs_Can_Terminate()) {
            return false;
        }
    }
    P_Before_Close();
    return true;
}

void TForm_Mother_Main::FormClose()
{
    if (TvnLimit_Window_Position* limiter = auvnLimit_Window_Position()) {
        // A settings file that is busy or damaged shows its error; the close goes on, so the data module is freed.
        P_Guard(
            [limiter] {
                limiter->P_Save_Form_Position(-1, -1);
                limiter->P_Save_Form_Size(-1, -1);
            },
            QStringLiteral("TForm_Mother_Main.FormClose"));
    }
    const QList<QObject*> forms = F_Screen_Forms();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it) {
        if (auto* form = qobject_cast<QWidget*>(*it)) {
            form->move(cOut_Of_Sight, cOut_Of_Sight);
        }
    }
    TForm_Mother::FormClose();
    fWindow_Listener.reset();
    if (gOn_Destroy_DM_Main) {
        gOn_Destroy_DM_Main();
    }
    TvnDM* data_module = gvnDM;
    gvnDM = nullptr;
    delete data_module;
}

void TForm_Mother_Main::PP_Treat_Escape_Key()
{
    if (F_Is_Child_Form_Shown() ||
        gBasic_Configuration._Escape_Key_Do_Type == TEnum_Escape_Key_Do_Type::ekdt_No_Use) {
        return;
    }
    if (TvnShell_Actions* actions = gvnDM ? gvnDM->avnShell_Actions() : nullptr; actions && actions->Action_Hide_o_TrayIcon) {
        actions->Action_Hide_o_TrayIcon->F_Execute();
    }
    fIs_Escape_Key = true;
}
