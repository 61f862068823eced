#pragma once
// The folder globals of core/globals.h, all derived from the family's core folder and the program name.

#include <QString>

// Sets gd_Core_Folder (which must end with "/") and gProgram_Name, then, in this order, the data, download (no
// "/" at its end), program data, language, image, sound, database and upgrade folders and the program database.
void P_Set_Folder_Globals(const QString& xcd_Core_Folder, const QString& xcProgram_Name);

// The default of "_Data_Path": the program's folder in the core folder's "Data/", with "/" at the end.
QString F_Default_Data_Path();
// The default of "_Backup_Folder": the program's folder in the core folder's "Backup/", without "/" at the end.
QString F_Default_Backup_Folder();
