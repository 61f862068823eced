// Test program of the lists, services and the application: a widget application, offscreen.

#include "tests/support/test_environment.h"
#include "tests/support/ui/upper_globals_reset.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return vntest::F_Run_All_Tests(argc, argv, &vntest::P_Reset_Upper_Globals);
}
