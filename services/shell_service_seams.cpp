/*
 * Forwards free function calls to whichever service object is installed, so that callers depend
 * only on the abstract classes. Each of the four services has one pointer, set by its P_Install_
 * function and tested on each forwarded call. The pointers do not own their objects: whoever
 * installs one must keep it alive while it is installed, or install nullptr before destroying it.
 */
#include "services/shell_service_seams.h"

#include <utility>

namespace {
// Null is a constant initializer, so these pointers are already set when the dynamic
// initialization of globals starts.
IData_Backup_Service* gInstalled_Data_Backup = nullptr;
IConfiguration_Dialog_Service* gInstalled_Configuration_Dialog = nullptr;
ISound_Table_Service* gInstalled_Sound_Table = nullptr;
IShell_Actions_Service* gInstalled_Shell_Actions = nullptr;
}  // namespace

void P_Install_Data_Backup_Service(IData_Backup_Service* xcService)
{
    // Replaces the former pointer without deleting its object; nullptr turns the forwarding off
    // again.
    gInstalled_Data_Backup = xcService;
}

void P_Data_Backup_In_Each_Second(qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime)
{
    if (gInstalled_Data_Backup) {
        gInstalled_Data_Backup->P_Data_Backup_In_Each_Second(xcLast_Tick_UnixTime, xcUnixTime);
    }
}

void P_Add_Data_File_o_Folder(const QString& xcd_File_o_Folder)
{
    if (gInstalled_Data_Backup) {
        gInstalled_Data_Backup->P_Add_Data_File_o_Folder(xcd_File_o_Folder);
    }
}

void P_Install_Configuration_Dialog_Service(IConfiguration_Dialog_Service* xcService)
{
    gInstalled_Configuration_Dialog = xcService;
}

void P_Load_Configuration()
{
    if (gInstalled_Configuration_Dialog) {
        gInstalled_Configuration_Dialog->P_Load_Configuration();
    }
}

bool F_Is_Configuration_Open()
{
    // The null test comes first, so without a service the answer is False and no call is made.
    return gInstalled_Configuration_Dialog && gInstalled_Configuration_Dialog->F_Is_Configuration_Open();
}

void P_Open_Configuration_Dialog(QWidget* xcMother_Form, const QString& xcTabSheet_Name)
{
    if (gInstalled_Configuration_Dialog) {
        gInstalled_Configuration_Dialog->P_Show_Configuration(xcMother_Form, xcTabSheet_Name);
    }
}

void P_Install_Sound_Table_Service(ISound_Table_Service* xcService)
{
    gInstalled_Sound_Table = xcService;
}

void P_Load_Sound_Datas()
{
    if (gInstalled_Sound_Table) {
        gInstalled_Sound_Table->P_Load_Datas();
    }
}

void P_Play_Sound_File(const QString& xcd_File)
{
    // The path is passed on as it is, even when empty; what happens with it is up to the service.
    if (gInstalled_Sound_Table) {
        gInstalled_Sound_Table->P_Play_Sound_File(xcd_File);
    }
}

void P_Install_Shell_Actions_Service(IShell_Actions_Service* xcService)
{
    gInstalled_Shell_Actions = xcService;
}

void P_Create_Shell_Actions()
{
    if (gInstalled_Shell_Actions) {
        gInstalled_Shell_Actions->P_Create_Shell_Actions();
    }
}

void P_Create_Main_Menu()
{
    if (gInstalled_Shell_Actions) {
        gInstalled_Shell_Actions->P_Create_Main_Menu();
    }
}

void P_Show_DateTime_Choices()
{
    if (gInstalled_Shell_Actions) {
        gInstalled_Shell_Actions->P_Show_DateTime_Choices();
    }
}

void P_Show_Stay_on_The_Top_Action(bool xcIs_On_Top)
{
    if (gInstalled_Shell_Actions) {
        gInstalled_Shell_Actions->P_Show_Stay_on_The_Top(xcIs_On_Top);
    }
}

void P_Apply_Snap_Effect()
{
    if (gInstalled_Shell_Actions) {
        gInstalled_Shell_Actions->P_Apply_Snap_Effect();
    }
}
