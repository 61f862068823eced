#include "core/storage/database_error_text.h"

#include "core/words.h"

#include <QtDebug>
#include <sqlite3.h>

namespace {
// The word for the cause; empty for a cause without words of its own.
QString F_Cause_Word_ID(int xcCode)
{
    switch (xcCode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("WD2715");
    case SQLITE_FULL:
        return QStringLiteral("WD2716");
    case SQLITE_READONLY:
        return QStringLiteral("WD2717");
    default:
        return QString();
    }
}
}  // namespace

QString F_Database_Error_Text(int xcCode, const QString& xcEngine_Text)
{
    const QString words = F_Word(F_Cause_Word_ID(xcCode));
    if (words.isEmpty()) {
        return xcEngine_Text;
    }
    qWarning().noquote() << "Database error" << xcCode << ":" << xcEngine_Text;
    return words;
}
