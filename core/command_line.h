#pragma once
// The family's command-line parameter travels as one argument: blanks and double quotes are written as
// "`^`" and "[::]" so that no shell or argument splitter cuts it.

#include <QString>

QString F_Encode_Command_Line(const QString& xcText);
QString F_Decode_Command_Line(const QString& xcText);
