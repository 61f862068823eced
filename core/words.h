#pragma once
// The word table of the user interface: one "id=text" line per word of the loaded language file, in file order.
// A word id is "WD" followed by four digits; F_Word gives the text of its first line. The language object
// (core/language.h) fills the table; it is empty until a language is loaded.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

inline QStringList gsList_For_Word;

// The text of the first line whose name (the part before the first "=") is exactly the id, letter case included;
// an empty text when there is none. There is no fallback language and no default text.
QString F_Word(const QString& xcWord_ID);

// Replaces the table by these words, in order (for tests and for texts that do not come from a file).
void P_Set_Word_Table(const QList<QPair<QString, QString>>& xcWords);
