#include "app/start_up_gate.h"

#include "core/folder_globals.h"
#include "core/path_functions.h"
#include "core/program_functions.h"
#include "core/registry_functions.h"
#include "services/messenger.h"
#include "windows/window_globals.h"

#include <QFileInfo>

void P_Set_Folder_Globals_From_Registry(const QString& xcProgram_Name)
{
    const QString folder = F_Read_Registry(TEnum_Reg_Type::rt_Common, QStringLiteral("Velnor_Folder"), QString());
    P_Set_Folder_Globals(folder.isEmpty() ? F_Program_Files_Folder() + QStringLiteral("/Velnor/")
                                          : F_Arrange_Last_Backslash(folder, true),
                         xcProgram_Name);
}

TvnJustOneExecute::TvnJustOneExecute(const QString& xcProgram_Name, qint32 xcUnixTime_Version,
                                     const QString& xcd_Running_File)
{
    P_Set_Folder_Globals_From_Registry(xcProgram_Name);
    fIs_Need_Terminate = false;
    fvnProgram_Info = std::make_unique<TvnProgram_Info>(xcd_Running_File);
    fvnProgram_Info->P_Set_Program_Name(xcProgram_Name);
    TvnProgram_Info::P_Check_n_Create_Core_Folder();
    if (F_Is_Upgrade_Handed_Over(xcUnixTime_Version)) {
        fIs_Need_Terminate = true;
        return;
    }
    fIs_Need_Terminate = fvnProgram_Info->F_Is_Being_Execute();
    if (!fIs_Need_Terminate && !gvnCommunicate_Application) {
        gvnCommunicate_Application = new TvnCommunicate_Application;
        gOn_Command_Line_For_Main_Form = [](const QString& xcParameter) {
            if (gvnCommunicate_Application) {
                gvnCommunicate_Application->P_Do_Commend(xcParameter);
            }
        };
    }
}

TvnJustOneExecute::~TvnJustOneExecute() = default;

bool TvnJustOneExecute::F_Is_Upgrade_Handed_Over(qint32 xcUnixTime_Version) const
{
    const TvnProgram_Info& info = *fvnProgram_Info;
    const bool is_running_upgrade = F_Is_Same_File(info.ad_Running_File(), info.ad_Upgrade_Program());
    if (xcUnixTime_Version != info.aUnixTime_Version()) {
        // A newer build started from the upgrade folder replaces the installed one and starts it.
        if (is_running_upgrade) {
            info.P_Copy_To_Velnor_n_Execute();
            return true;
        }
        return false;
    }
    // The installed build hands over to a waiting upgrade file, unless it is that file itself: that would start
    // itself again and again.
    if (!is_running_upgrade && QFileInfo::exists(info.ad_Upgrade_Program())) {
        F_Execute_Program(info.ad_Upgrade_Program());
        return true;
    }
    return false;
}
