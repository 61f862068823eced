#include "core/private_data.h"

#include "core/folder_globals.h"
#include "core/globals.h"
#include "core/private_modes.h"

void P_Keep_Data_Private()
{
    if (gd_Core_Folder.isEmpty()) {
        return;
    }
    P_Make_Private_Folder(gd_Core_Folder);
    P_Narrow_To_Owner(gd_Database_Folder);
    P_Narrow_Files_To_Owner(gd_Database_Folder);
    P_Narrow_To_Owner(gd_Data_Folder);
    P_Narrow_To_Owner(gd_Program_Data_Folder);
    P_Narrow_Files_To_Owner(gd_Program_Data_Folder, QStringLiteral(".bak"));
    P_Narrow_To_Owner(gd_Core_Folder + QStringLiteral("Backup"));
    P_Narrow_To_Owner(F_Default_Backup_Folder());
    P_Narrow_Files_To_Owner(F_Default_Backup_Folder(), QStringLiteral(".zip"));
}
