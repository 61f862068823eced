#pragma once
// Where a family program's executable lies. On this platform the executable of the program "Velnor X" is the file
// "Velnor X" (no extension). The family's programs are installed side by side in one program folder
// (<prefix>/libexec/velnor/, the folder of the running program); a program not found there is looked for in the
// family's core folder, where programs copied by hand and upgrades live.

#include <QString>

// The executable's file name of the program.
QString F_Executable_Name(const QString& xcProgram_Name);
// The folder of the running program's executable, ending with "/"; empty before the application object exists and
// for a copy running from the upgrade folder.
QString F_d_Program_Folder();
// The executable's full path: F_d_Program_Folder + F_Executable_Name when that file exists, otherwise
// gd_Core_Folder + F_Executable_Name.
QString F_d_Executable(const QString& xcProgram_Name);
