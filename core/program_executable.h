#pragma once
// Where a family program's executable lies. On this platform the executable of the program "Velnor X" is the file
// "Velnor X" (no extension) in the family's core folder.

#include <QString>

// The executable's file name of the program.
QString F_Executable_Name(const QString& xcProgram_Name);
// The executable's full path: gd_Core_Folder + F_Executable_Name.
QString F_d_Executable(const QString& xcProgram_Name);
