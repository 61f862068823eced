// Velnor Host Manager: program entry.

#include "app/information_options.h"
#include "app/platform_choice.h"
#include "app/program_entry.h"
#include "platform/display_wait.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (const std::optional<int> exit_Code = F_Answer_Information_Option(argc, argv, QStringLiteral(VELNOR_VERSION))) {
        return *exit_Code;
    }
    P_Prefer_X11_In_Wayland_Session(argc, argv);
    if (!F_Wait_For_Display()) {
        std::fputs("Velnor Host Manager: the display does not answer.\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    return F_Run_Program();
}
