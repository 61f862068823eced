#include "app/shell_actions.h"

#include "app/data_module.h"
#include "app/data_module_services.h"
#include "app/date_time_display_actions.h"
#include "app/program_terminate.h"
#include "controls/basic_action.h"
#include "controls/main_menu.h"
#include "core/configuration_records.h"
#include "core/database_types.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/program_executable.h"
#include "core/shell_functions.h"
#include "core/storage/settings_functions.h"
#include "core/storage/sqlite_query.h"
#include "core/words.h"
#include "services/about_box.h"
#include "windows/window_globals.h"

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
    Action_Form_Configuration = F_New_Action(QStringLiteral("WD0094"), 18, [] {
        P_Open_Configuration_Dialog(gForm_Mother_Main);
        if (gForm_Mother_Main) {
            gForm_Mother_Main->update();
        }
    });
    Action_Initialize_Configuration_Data = F_New_Action(QStringLiteral("WD0446"), cImageIndex_Initialize, [] {
        if (F_Initialize_After_Confirmation(TEnum_DB_Type::dt_Configuration)) {
            P_Load_Configuration();
        }
    });
    Action_Initialize_Common_Configuration_Data =
        F_New_Action(QStringLiteral("WD0445"), cImageIndex_Initialize,
                     [] { F_Initialize_After_Confirmation(TEnum_DB_Type::dt_Common_Configuration); });
    Action_Form_About = F_New_Action(QStringLiteral("WD0106"), 6, [] { TForm_About::F_ShowModal(gForm_Mother_Main); });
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
