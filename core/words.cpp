/*
 * Keeps the words as flat "id=text" lines and finds one by scanning from the front; filling the
 * table replaces every line.
 */
#include "core/words.h"

QString F_Word(const QString& xcWord_ID)
{
    if (xcWord_ID.isEmpty()) {
        return QString();
    }
    for (const QString& line : gsList_For_Word) {
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        // In "WD0001=a=b" the first "=" is at 6, the id's length, so the text is "a=b".
        if (separator == xcWord_ID.size() && line.startsWith(xcWord_ID)) {
            return line.mid(separator + 1);
        }
    }
    return QString();
}

void P_Set_Word_Table(const QList<QPair<QString, QString>>& xcWords)
{
    gsList_For_Word.clear();
    for (const auto& [id, text] : xcWords) {
        gsList_For_Word.append(id + QLatin1Char('=') + text);
    }
}
