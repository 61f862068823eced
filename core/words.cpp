#include "core/words.h"

namespace {
QHash<QString, QString>& F_Table()
{
    static QHash<QString, QString> table;
    return table;
}
}  // namespace

QString F_Word(const QString& xcWord_ID)
{
    return F_Table().value(xcWord_ID);
}

void P_Set_Word_Table(const QHash<QString, QString>& xcTable)
{
    F_Table() = xcTable;
}
