#pragma once
// The word table of the user interface: a word id ("WD" and four digits) yields the text of the chosen language,
// or an empty text when the loaded language file lacks it.

#include <QHash>
#include <QString>

QString F_Word(const QString& xcWord_ID);

// Replaces the table of the loaded language (word id -> text).
void P_Set_Word_Table(const QHash<QString, QString>& xcTable);
