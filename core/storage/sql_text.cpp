/*
 * Replaces characters in a copy of the text, so the caller's string stays unchanged.
 */
#include "core/storage/sql_text.h"

QString F_Encode_Quote(const QString& xcValue)
{
    return QString(xcValue).replace(QLatin1Char('"'), QLatin1Char('`'));
}

QString F_Decode_Quote(const QString& xcValue)
{
    return QString(xcValue).replace(QLatin1Char('`'), QLatin1Char('"'));
}

QString F_SQL_Literal(const QString& xcText)
{
    return QLatin1Char('\'') + QString(xcText).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString F_SQL_Value(const QString& xcValue)
{
    // Encoded first, then quoted: say "it's" becomes 'say `it''s`'.
    return F_SQL_Literal(F_Encode_Quote(xcValue));
}
