#pragma once
// Joining a list into one text and splitting a text into a list.

#include <QString>
#include <QStringList>

// The items with the delimiter between them; empty for an empty list.
QString F_Join_sList(const QStringList& xcList, const QString& xcDelimiter);

// The trimmed text cut at every occurrence of the delimiter (case-sensitive). Each part before a delimiter is kept
// as it stands, the rest after it is trimmed; the last part is kept even when empty once a delimiter was found.
QStringList F_Split_To_sList(const QString& xcText, const QString& xcDelimiter);
