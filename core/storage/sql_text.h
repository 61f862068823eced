#pragma once
// How values go into SQL texts. A double quote inside a stored value is kept as a backquote (the stored form of
// every table), and every value is written as a standard single-quoted SQL literal, never in double quotes, which
// the engine would read as a column name when one matches.

#include <QString>

// Every double quote becomes a backquote; for values only, never for table, column, key or component names.
QString F_Encode_Quote(const QString& xcValue);
// Every backquote becomes a double quote.
QString F_Decode_Quote(const QString& xcValue);

// The text as an SQL string literal: in single quotes, every single quote doubled.
QString F_SQL_Literal(const QString& xcText);
// A value in its stored form (encoded) as an SQL string literal.
QString F_SQL_Value(const QString& xcValue);
