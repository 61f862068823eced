#pragma once
// Runs the program from its entry: the start-up gate, then the hand-over to the main window.

#include <QString>

inline const QString cProgram_Name = QStringLiteral("Velnor Host Manager");
// The build stamp, Unix seconds: the upgrade hand-over compares it with the registered version.
constexpr qint32 cUnixTime_Version = 1387403400;

// The program's exit code.
int F_Run_Program();
