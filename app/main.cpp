// Velnor Host Manager: program entry.

#include "app/information_options.h"
#include "app/platform_choice.h"
#include "app/program_entry.h"
#include "core/command_line.h"
#include "platform/display_wait.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    const QStringList arguments = F_Arguments_Of_Main(argc, argv);
    if (const std::optional<int> exit_Code = F_Answer_Information_Option(arguments)) {
        return *exit_Code;
    }
    P_Prefer_X11_In_Wayland_Session(arguments);
    // Without a display Qt's platform ends the program with an abort as the application is made: the display that
    // the platform asked for (or Qt's choice) needs is asked for first.
    if (!F_Wait_For_Display(arguments, QProcessEnvironment::systemEnvironment())) {
        std::fputs("Velnor Host Manager: no display answers; the program needs a desktop session "
                   "(DISPLAY or WAYLAND_DISPLAY).\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    return F_Run_Program();
}
