#include "app/main_window_run.h"

#include "app/data_module.h"
#include "app/hosts/dm_main.h"
#include "app/hosts/main_window.h"
#include "controls/file_dialogs.h"
#include "core/globals.h"
#include "lists/object_list_panel_view.h"
#include "lists/import_export_zip.h"
#include "lists/panel_view.h"
#include "services/zip_archiver.h"
#include "windows/file_list_insertion.h"
#include "windows/message_window.h"
#include "windows/select_datetime_dialog.h"

#include <QApplication>
#include <memory>
#include <utility>

void P_Run_Main_Window()
{
    P_Install_Message_Window();
    P_Install_Panel_View_Factory(&F_New_Panel_View);
    P_Install_File_List_Insertion();
    P_Install_Select_DateTime();
    TvnFile_Dialogs file_Dialogs;
    P_Install_File_Dialogs(&file_Dialogs);
    P_Install_Folder_Dialog(&file_Dialogs);
    TvnZip_Extractor_Maker zip_Extractor_Maker;
    P_Install_Zip_Extractor_Maker(&zip_Extractor_Maker);

    gvnDM = new TvnDM;
    auto dm_Main = std::make_unique<TDM_Main>();
    auto form_Main = std::make_unique<TForm_Main_Host_Manager>();
    form_Main->show();
    QApplication::exec();

    // The main window's close freed the hosts list and the data module; an end without that close frees them here.
    form_Main.reset();
    dm_Main.reset();
    delete std::exchange(gvnDM, nullptr);
    P_Install_Panel_View_Factory(nullptr);
    P_Install_File_Dialogs(nullptr);
    P_Install_Folder_Dialog(nullptr);
    P_Install_Zip_Extractor_Maker(nullptr);
}
