/*
 * Joins and splits lists of text; the split trims the remainder after each cut, so blanks survive
 * only before a delimiter.
 */
#include "core/string_lists.h"

namespace {
// Blanks and control characters at both ends go, as the original trim did.
QString F_Trim(const QString& xcText)
{
    qsizetype first = 0;
    qsizetype last = xcText.size();
    while (first < last && xcText.at(first).unicode() <= 0x20) {
        ++first;
    }
    while (last > first && xcText.at(last - 1).unicode() <= 0x20) {
        --last;
    }
    return xcText.mid(first, last - first);
}
}  // namespace

QString F_Join_sList(const QStringList& xcList, const QString& xcDelimiter)
{
    return xcList.join(xcDelimiter);
}

QStringList F_Split_To_sList(const QString& xcText, const QString& xcDelimiter)
{
    QStringList list;
    QString rest = F_Trim(xcText);
    // An empty delimiter would be found at 0 forever.
    if (!xcDelimiter.isEmpty()) {
        qsizetype at = rest.indexOf(xcDelimiter);
        while (at >= 0) {
            list.append(rest.left(at));
            rest = F_Trim(rest.mid(at + xcDelimiter.size()));
            at = rest.indexOf(xcDelimiter);
        }
    }
    // " a , b," cut at "," gives "a ", "b" and ""; a blank text gives an empty list.
    if (!list.isEmpty() || !rest.isEmpty()) {
        list.append(rest);
    }
    return list;
}
