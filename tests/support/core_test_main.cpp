// Test program of the platform layer and the core: a GUI application without widgets, offscreen.

#include "tests/support/test_environment.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return vntest::F_Run_All_Tests(argc, argv);
}
