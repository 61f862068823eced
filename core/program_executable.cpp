#include "core/program_executable.h"

#include "core/globals.h"

QString F_Executable_Name(const QString& xcProgram_Name)
{
    return xcProgram_Name;
}

QString F_d_Executable(const QString& xcProgram_Name)
{
    return gd_Core_Folder + F_Executable_Name(xcProgram_Name);
}
