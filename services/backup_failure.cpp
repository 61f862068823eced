#include "services/backup_failure.h"

#include "core/errors.h"
#include "core/message_functions.h"
#include "core/words.h"
#include "services/zip_archiver.h"

#include <QtDebug>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace {
const QString cNew_Line = QStringLiteral("\r\n");

// The system's error number behind the error; 0 when none is known.
int F_System_Error(const std::exception& xcError)
{
    if (const auto* zip_Error = dynamic_cast<const EZip_Error*>(&xcError)) {
        return zip_Error->aSystem_Error();
    }
    if (const auto* file_Error = dynamic_cast<const EFile_Error*>(&xcError)) {
        return file_Error->aCode();
    }
    if (const auto* sqlite_Error = dynamic_cast<const ESQLite_Error*>(&xcError)) {
        switch (sqlite_Error->aCode() & 0xFF) {
        case SQLITE_FULL:
            return ENOSPC;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return EACCES;
        default:
            return 0;
        }
    }
    return 0;
}

QString F_Cause_Words(int xcSystem_Error)
{
    switch (xcSystem_Error) {
    case ENOSPC:
    case EDQUOT:
        return F_Word(QStringLiteral("WD1256"));
    case EACCES:
    case EPERM:
    case EROFS:
        return F_Word(QStringLiteral("WD1257"));
    case ENOENT:
    case ENOTDIR:
        return F_Word(QStringLiteral("WD1258"));
    case 0:
        return F_Word(QStringLiteral("WD1259"));
    default:
        return F_Word(QStringLiteral("WD1259")) + QStringLiteral(" (")
               + QString::fromLocal8Bit(std::strerror(xcSystem_Error)) + QLatin1Char(')');
    }
}
}  // namespace

QString F_Backup_Failure_Text(bool xcIs_All_Velnor, const QString& xcd_Zip, const std::exception& xcError)
{
    const QString which = F_Word(xcIs_All_Velnor ? QStringLiteral("WD1253") : QStringLiteral("WD1252"));
    return F_Word(QStringLiteral("WD1250")) + cNew_Line + F_Word(QStringLiteral("WD1251")) + QLatin1Char(' ') + which
           + cNew_Line + F_Word(QStringLiteral("WD1254")) + QLatin1Char(' ') + xcd_Zip + cNew_Line
           + F_Word(QStringLiteral("WD1255")) + QLatin1Char(' ') + F_Cause_Words(F_System_Error(xcError));
}

void P_Report_Backup_Failure(bool xcIs_All_Velnor, const QString& xcd_Zip, const std::exception& xcError,
                             const QString& xcPlace)
{
    const auto* error = dynamic_cast<const EvnError*>(&xcError);
    qWarning().noquote() << xcPlace << xcd_Zip << (error ? error->aMessage() : QString::fromLocal8Bit(xcError.what()));
    TRecord_Message record;
    // A stop notice: a warning would be asked as Yes/No, and there is nothing to choose here.
    record._Message_Type = TEnum_Message_Type::mt_Stop;
    record._Button_Type = TEnum_Message_Button_Type::bt_OK;
    record._Text = F_Backup_Failure_Text(xcIs_All_Velnor, xcd_Zip, xcError);
    F_Show_Message_Record(record);
}
