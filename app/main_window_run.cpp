#include "app/main_window_run.h"

#include "core/globals.h"

#include <QTextStream>

void P_Run_Main_Window()
{
    QTextStream(stdout) << gProgram_Name << ": core folders ready in " << gd_Core_Folder << '\n';
}
