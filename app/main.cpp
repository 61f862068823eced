// Velnor Host Manager: program entry.

#include "app/program_entry.h"
#include "platform/display_wait.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (!F_Wait_For_Display()) {
        std::fputs("Velnor Host Manager: the display does not answer.\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    return F_Run_Program();
}
