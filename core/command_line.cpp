/*
 * Swaps blanks and double quotes for marks and back, and collects main's arguments. A text should
 * not contain the marks itself, since decoding would turn them into blanks and quotes.
 */
#include "core/command_line.h"

namespace {
const QString cBlank_Mark = QStringLiteral("`^`");
const QString cQuote_Mark = QStringLiteral("[::]");
}  // namespace

QString F_Encode_Command_Line(const QString& xcText)
{
    QString text = xcText;
    // For example, a "b" travels as a`^`[::]b[::].
    text.replace(QLatin1Char(' '), cBlank_Mark);
    text.replace(QLatin1Char('"'), cQuote_Mark);
    return text;
}

QString F_Decode_Command_Line(const QString& xcText)
{
    QString text = xcText;
    text.replace(cBlank_Mark, QStringLiteral(" "));
    text.replace(cQuote_Mark, QStringLiteral("\""));
    return text;
}

QStringList F_Arguments_Of_Main(int xcArgc, char** xcArgv)
{
    QStringList arguments;
    for (int i = 0; i < xcArgc; ++i) {
        arguments.append(QString::fromLocal8Bit(xcArgv[i]));
    }
    return arguments;
}
