#include "app/shell_actions.h"

#include "app/data_module.h"
#include "services/data_module_services.h"
#include "app/date_time_display_actions.h"
#include "services/program_info.h"
#include "services/program_terminate.h"
#include "controls/basic_action.h"
#include "controls/main_menu.h"
#include "controls/popup_menu.h"
#include "core/configuration_records.h"
#include "core/database_types.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/program_executable.h"
#include "core/shell_functions.h"
#include "core/storage/settings_functions.h"
#include "core/storage/sqlite_query.h"
#include "core/url_functions.h"
#include "core/words.h"
#include "services/about_box.h"
#include "windows/screen_snap.h"
#include "windows/window_globals.h"

#include <QCursor>
#include <QFileInfo>
#include <QWidget>
#include <utility>

namespace {

constexpr int cImageIndex_Initialize = 7;

// Empties the settings table of the kind (and compacts its file) once the delete confirmation is answered Yes.
// A cancelled confirmation, or one left unanswered because a message is already open, leaves the table and its
// file alone. Whether the table was emptied.
bool F_Initialize_After_Confirmation(TEnum_DB_Type xcDB_Type)
{
    if (!F_Show_Delete_Question(gForm_Mother_Main, 2)) {
        return false;
    }
    const TRecord_Database_n_Table target = F_Database_n_Table_By_DB_Type(xcDB_Type);
    F_SQLite_Clear_Table_Records(target._d_Database, target._Table_Name);
    return true;
}

}  // namespace

TvnShell_Actions::TvnShell_Actions(TvnDM& xvDM) : fDM(xvDM)
{
    fDateTime_Display_Actions = new TvnDateTime_Display_Actions(
        [this] {
            if (fDM.aOn_Show_DateTime) {
                fDM.aOn_Show_DateTime();
            }
        },
        this);
}

TvnShell_Actions::~TvnShell_Actions()
{
    P_Free_Main_Menu();
}

std::unique_ptr<TvnBasic_Action> TvnShell_Actions::F_New_Action(const QString& xcWord_ID, int xcImageIndex,
                                                                std::function<void()> xcExecute)
{
    auto action = std::make_unique<TvnBasic_Action>();
    action->P_Set_Caption(F_Word(xcWord_ID));
    action->P_Set_ImageIndex(xcImageIndex);
    action->P_Set_On_Execute([execute = std::move(xcExecute)](QObject*) { execute(); });
    return action;
}

void TvnShell_Actions::P_Create_Shell_Actions()
{
    Action_Toggle_Stay_on_The_Top =
        F_New_Action(QStringLiteral("WD0112"), -1, [this] { P_Toggle_Stay_on_The_Top(); });
    Action_Terminate_Program = F_New_Action(QStringLiteral("WD0520"), 152, [] {
        if (gvnProgram_Terminate) {
            gvnProgram_Terminate->P_Set_Is_Need_Terminate(true);
        }
    });
    Action_Open_This_Program_Installed_Folder =
        F_New_Action(QStringLiteral("WD0108"), 15, [this] { P_Open_Installed_Folder(); });
    Action_Initialize_Component_Data = F_New_Action(QStringLiteral("WD0449"), cImageIndex_Initialize, [] {
        F_Initialize_After_Confirmation(TEnum_DB_Type::dt_Component);
    });
    Action_Form_Configuration =
        F_New_Action(QStringLiteral("WD0094"), 18, [this] { P_Form_Configuration(QString()); });
    Action_Initialize_Configuration_Data = F_New_Action(QStringLiteral("WD0446"), cImageIndex_Initialize, [] {
        if (F_Initialize_After_Confirmation(TEnum_DB_Type::dt_Configuration)) {
            P_Load_Configuration();
        }
    });
    Action_Initialize_Common_Configuration_Data =
        F_New_Action(QStringLiteral("WD0445"), cImageIndex_Initialize,
                     [] { F_Initialize_After_Confirmation(TEnum_DB_Type::dt_Common_Configuration); });
    Action_Form_About = F_New_Action(QStringLiteral("WD0106"), 6, [] { TForm_About::F_ShowModal(gForm_Mother_Main); });
    Action_Move_Application = F_New_Action(QStringLiteral("WD0461"), -1, [this] { P_Move_Application(); });
    Action_Hide_o_TrayIcon = F_New_Action(QStringLiteral("WD0048"), 57, [this] { P_Hide_o_TrayIcon(); });
    const QString web_Site = gvnProgram_Info ? gvnProgram_Info->aVelnor_Site() : QString();
    Action_Go_To_The_Marvesh = F_New_Action(QStringLiteral("WD0199"), 10, [web_Site] {
        if (!web_Site.isEmpty()) {
            P_Shell_Open(web_Site);
        }
    });
    Action_Go_To_The_Marvesh->P_Set_Caption(F_Word(QStringLiteral("WD0199")) + QStringLiteral(" : ") + web_Site);
    Action_Snap_Effect = F_New_Action(QStringLiteral("WD0086"), -1, [] {
        P_Set_Screen_Snap(gForm_Mother_Main, gCommon_Configuration._Is_Snap_Effect,
                          gCommon_Configuration._Snap_Distance);
    });
}

void TvnShell_Actions::P_Hide_o_TrayIcon()
{
    if (gForm_Mother_Main) {
        gForm_Mother_Main->showMinimized();
    }
}

void TvnShell_Actions::P_Move_Application()
{
    QWidget* form = gForm_Mother_Main;
    if (!form) {
        return;
    }
    QCursor::setPos(form->mapToGlobal(QPoint(form->width() / 2, 0)));
    form->setCursor(Qt::SizeAllCursor);
}

void TvnShell_Actions::P_Form_Configuration(const QString& xcTabSheet_Name)
{
    P_Open_Configuration_Dialog(gForm_Mother_Main, xcTabSheet_Name);
    if (gForm_Mother_Main) {
        gForm_Mother_Main->update();
    }
}

void TvnShell_Actions::P_on_Popup_vnTaskBarMenu(QObject* xcSender)
{
    TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender);
    menu->F_Add_Action(Action_Move_Application.get());
    menu->P_Add_Separater();
    menu->F_Add_Action(Action_Hide_o_TrayIcon.get());
    menu->F_Add_Action(Action_Terminate_Program.get());
    menu->EndUpdate();
}

void TvnShell_Actions::P_Apply_Snap_Effect()
{
    if (Action_Snap_Effect) {
        Action_Snap_Effect->F_Execute();
    }
}

void TvnShell_Actions::P_Toggle_Stay_on_The_Top()
{
    const bool is_On_Top = !F_Is_Window_Stay_on_The_Top(nullptr);
    // Stored first: a setting that cannot be stored leaves the window as it was, and the error rises to the boundary.
    P_Write_Configuration_Boolean(QStringLiteral("_Is_Stay_on_The_Top"), is_On_Top);
    gBasic_Configuration._Is_Stay_on_The_Top = is_On_Top;
    fDM.P_Set_Stay_on_The_Top(is_On_Top);
}

void TvnShell_Actions::P_Open_Installed_Folder()
{
    // A program file that is not there, or a desktop without a file manager, is told to the user.
    P_Open_Explorer_n_Select(F_d_Executable(gProgram_Name));
}

void TvnShell_Actions::P_Show_DateTime_Choices()
{
    fDateTime_Display_Actions->P_Show_DateTime_Type(gBasic_Configuration._DateTime_Type, false);
    fDateTime_Display_Actions->P_Show_AMPM_Type(gBasic_Configuration._AMPM_Type, false);
    fDateTime_Display_Actions->P_Show_Year_Type(gBasic_Configuration._Year_Type, false);
    fDateTime_Display_Actions->P_Show_Day_Type(gBasic_Configuration._Day_Type, false);
}

void TvnShell_Actions::P_Show_Stay_on_The_Top(bool xcIs_On_Top)
{
    if (Action_Toggle_Stay_on_The_Top) {
        Action_Toggle_Stay_on_The_Top->P_Set_Checked(xcIs_On_Top);
    }
}
