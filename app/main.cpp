// Velnor Host Manager: program entry.

#include "app/program_entry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return F_Run_Program();
}
