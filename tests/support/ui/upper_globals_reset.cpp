#include "tests/support/ui/upper_globals_reset.h"

#include "tests/support/widgets/widget_globals_reset.h"

#include "app/data_module.h"
#include "app/drive_lists.h"
#include "app/hosts/add_modify_dialog.h"
#include "app/hosts/dm_main.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/main_window_base.h"
#include "app/one_second_tick.h"
#include "lists/import_export.h"
#include "lists/import_export_zip.h"
#include "lists/key_event.h"
#include "lists/object_list.h"
#include "lists/object_list_panel_view.h"
#include "services/about_box.h"
#include "services/auto_terminate.h"
#include "services/backup_service.h"
#include "services/configuration_dialog.h"
#include "services/data_module_services.h"
#include "services/messenger.h"
#include "services/midi_player.h"
#include "services/program_catalog.h"
#include "services/program_terminate.h"
#include "services/shell_service_seams.h"
#include "services/sound_browse_manage.h"
#include "services/toast_popup.h"

namespace vntest {

void P_Reset_Upper_Globals()
{
    P_Reset_Widget_Globals();

    // Objects: a test that made one frees it; here only the pointers are cleared.
    gvnPanel_Main_Over.clear();
    gvnKey_Event.clear();
    gvnProgram_Terminate.clear();
    gForm_Add_o_Modify.clear();
    gDM_Main.clear();
    gvnHost_Manager_ObjectList = nullptr;
    gvnCreate_Table = nullptr;
    gvnProgram_Info = nullptr;
    gvnAuto_Terminate = nullptr;
    gBalloonHint = nullptr;
    gvnCommunicate_Application = nullptr;
    gvnVelnor_Programs = nullptr;
    gForm_About.clear();
    gForm_Configuration.clear();
    gMenuItem_For_Export.clear();
    gMenuItem_For_Import.clear();
    gvnData_Backup = nullptr;
    gvnImport_n_Export = nullptr;
    gvnToast_Popup = nullptr;
    gvnMIDI = nullptr;
    gvnSound_Browse_Manage = nullptr;

    // Flags, lists and hooks.
    gsList_For_Title.clear();
    gTitle_Index = 0;
    gTitle_Tick = 0;
    gsList_For_Data_Backup.clear();
    goList_For_Board_Column.clear();
    gsList_For_Drive_Name.clear();
    gsList_For_Drive.clear();
    gOn_Destroy_DM_Main = nullptr;
    gOn_Delay_Execute_For_DM_Main = nullptr;
    gOn_Each_Second_For_DM_Main = nullptr;
    gOn_Show_o_Hide_Form_Main = nullptr;
    gOn_Hi_I_m_Started = nullptr;
    gOn_Need_Load_Data = nullptr;

    // Installed services.
    P_Install_Panel_View_Factory(nullptr);
    P_Install_Data_Backup_Service(nullptr);
    P_Install_Configuration_Dialog_Service(nullptr);
    P_Install_Sound_Table_Service(nullptr);
    P_Install_Shell_Actions_Service(nullptr);
    P_Install_Zip_Extractor_Maker(nullptr);
}

}  // namespace vntest
