#pragma once
// The family's command-line parameter travels as one argument: blanks and double quotes are written as
// "`^`" and "[::]" so that no shell or argument splitter cuts it.

#include <QString>
#include <QStringList>

QString F_Encode_Command_Line(const QString& xcText);
QString F_Decode_Command_Line(const QString& xcText);

// The program's arguments as main receives them (the program first), in the system's encoding; read before the
// application object exists.
QStringList F_Arguments_Of_Main(int xcArgc, char** xcArgv);
