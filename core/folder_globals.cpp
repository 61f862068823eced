#include "core/folder_globals.h"

#include "core/globals.h"

void P_Set_Folder_Globals(const QString& xcd_Core_Folder, const QString& xcProgram_Name)
{
    gd_Core_Folder = xcd_Core_Folder;
    gProgram_Name = xcProgram_Name;
    gd_Data_Folder = gd_Core_Folder + QStringLiteral("Data/");
    gd_Download_Folder = gd_Core_Folder + QStringLiteral("Download");
    gd_Program_Data_Folder = gd_Data_Folder + xcProgram_Name + QLatin1Char('/');
    gd_Language_Folder = gd_Core_Folder + QStringLiteral("Language/");
    gd_Image_Folder = gd_Core_Folder + QStringLiteral("Image/");
    gd_Sound_Folder = gd_Core_Folder + QStringLiteral("Sound/");
    gd_Database_Folder = gd_Core_Folder + QStringLiteral("Database/");
    gd_Upgrade_Folder = gd_Core_Folder + QStringLiteral("Upgrade/");
    gd_Program_Database = gd_Database_Folder + xcProgram_Name + QStringLiteral(".wdb");
}

QString F_Default_Data_Path()
{
    return gd_Core_Folder + QStringLiteral("Data/") + gProgram_Name + QLatin1Char('/');
}

QString F_Default_Backup_Folder()
{
    return gd_Core_Folder + QStringLiteral("Backup/") + gProgram_Name;
}
