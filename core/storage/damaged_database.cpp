/*
 * Checks SQLite files for damage and acts on what it finds: at start a damaged file is renamed out
 * of the way, while the program runs the damage is only recorded in a note beside the file. The
 * note links the two: the running check writes it, and the next start check sees it, reads every
 * page instead of the schema alone, and removes it. Both rely on F_Check_Database, which turns
 * engine errors into a state instead of letting them rise. The start check has to run before the
 * program opens the file, since it may move it.
 */
#include "core/storage/damaged_database.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/message_functions.h"
#include "core/storage/database_error_text.h"
#include "core/storage/sqlite_engine.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace {

// SQLite finds a rollback journal by the database's file name with this suffix, so a journal left
// behind would be matched with the new file of the same name.
const QString cJournal_Suffix = QStringLiteral("-journal");

bool F_Is_Damage(int xcCode)
{
    // An extended result code keeps its primary code in the low eight bits: 267 & 0xff is 11,
    // which is SQLITE_CORRUPT.
    const int primary = xcCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The file and the reason on lines of their own below the first line.
QString F_Message(const QString& xcFirst_Line, const QString& xcd_Database, const QString& xcReason)
{
    return xcFirst_Line + cLine_Break + xcd_Database + cLine_Break + xcReason;
}

// Moves the file and its journal (which belongs to the damaged image, not to the fresh file) to the kept name.
QString F_Set_Aside(const QString& xcd_Database, const QString& xcd_Kept)
{
    QFile file(xcd_Database);
    // QFile::rename does not overwrite an existing file. On failure the journal is left untouched
    // too, so it stays with its database; an empty return means that the file was moved.
    if (!file.rename(xcd_Kept)) {
        return file.errorString();
    }
    if (QFileInfo::exists(xcd_Database + cJournal_Suffix)) {
        QFile::rename(xcd_Database + cJournal_Suffix, xcd_Kept + cJournal_Suffix);
    }
    return QString();
}

}  // namespace

TRecord_Database_Check F_Check_Database(const QString& xcd_Database, TEnum_Database_Check_Depth xcDepth)
{
    // A path that names no regular file returns the default record, ds_Sound with code 0, before
    // any connection is opened.
    if (!QFileInfo(xcd_Database).isFile()) {
        return {};
    }
    try {
        TvnSQLite_Database database;
        database.P_Open(xcd_Database);
        if (xcDepth == TEnum_Database_Check_Depth::cd_Header_n_Schema) {
            // The read begins by comparing the header's page count with the file's size, then reads the schema.
            const auto statement = database.F_Prepare(QStringLiteral("SELECT count(*) FROM sqlite_schema;"));
            // The count itself is of no interest: the step makes the engine read the file, and a
            // fault arrives as an ESQLite_Error.
            static_cast<void>(statement->F_Step());
            return {};
        }
        const auto statement = database.F_Prepare(QStringLiteral("PRAGMA quick_check;"));
        QStringList findings;
        while (statement->F_Step()) {
            findings.append(statement->F_Column_Text(0));
        }
        // A sound file gives exactly one row, "ok". Anything else counts as damage, with the rows
        // joined as the reason.
        if (findings == QStringList{QStringLiteral("ok")}) {
            return {};
        }
        return {TEnum_Database_State::ds_Damaged, findings.join(cLine_Break)};
    } catch (const ESQLite_Error& error) {
        // The distinction decides the file's fate at start: a damaged file is moved away, whereas
        // one that is merely busy must stay where it is.
        return {F_Is_Damage(error.aCode()) ? TEnum_Database_State::ds_Damaged : TEnum_Database_State::ds_Unusable,
                error.aMessage(), error.aCode()};
    }
}

QString F_Damaged_Database_Name(const QString& xcd_Database)
{
    const QString base = xcd_Database + QStringLiteral(".damaged-")
                         + F_Now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = base;
    // The journal's name is tested as well, because the journal moves along under the kept name.
    // If the base name is taken, the next tries end in "-2" and "-3".
    for (int number = 2; QFileInfo::exists(name) || QFileInfo::exists(name + cJournal_Suffix); ++number) {
        name = base + QLatin1Char('-') + QString::number(number);
    }
    return name;
}

QString F_Damage_Note_Name(const QString& xcd_Database)
{
    return xcd_Database + QStringLiteral(".damage-found");
}

TRecord_Database_Check F_Check_Database_While_Running(const QString& xcd_Database)
{
    const TRecord_Database_Check check = F_Check_Database(xcd_Database, TEnum_Database_Check_Depth::cd_Every_Page);
    if (check._State != TEnum_Database_State::ds_Damaged) {
        return check;
    }
    QFile note(F_Damage_Note_Name(xcd_Database));
    // The next start looks only for the note's presence; the reason written into it is not read
    // back there.
    if (note.open(QIODevice::WriteOnly)) {
        note.write(check._Reason.toUtf8());
    }
    F_Show_Message(F_Message(QStringLiteral("데이터베이스 파일이 손상되었습니다."), xcd_Database, check._Reason)
                   + cLine_Break + QStringLiteral("다음에 시작할 때 손상된 파일을 보관하고 새 파일로 시작합니다."));
    return check;
}

TRecord_Database_Check F_Check_Database_At_Start(const QString& xcd_Database)
{
    // Every page only when a check while running found damage: the note goes once the file is checked again.
    const bool is_Damage_Noted = QFileInfo::exists(F_Damage_Note_Name(xcd_Database));
    const TRecord_Database_Check check = F_Check_Database(
        xcd_Database, is_Damage_Noted ? TEnum_Database_Check_Depth::cd_Every_Page
                                      : TEnum_Database_Check_Depth::cd_Header_n_Schema);
    // An unusable file could not be judged, so its note stays and the next start reads every page
    // again.
    if (is_Damage_Noted && check._State != TEnum_Database_State::ds_Unusable) {
        QFile::remove(F_Damage_Note_Name(xcd_Database));
    }
    switch (check._State) {
    case TEnum_Database_State::ds_Sound:
        break;
    case TEnum_Database_State::ds_Damaged: {
        const QString kept = F_Damaged_Database_Name(xcd_Database);
        // The move comes before the message, which can then say either where the file went or why
        // it stayed.
        const QString failure = F_Set_Aside(xcd_Database, kept);
        if (failure.isEmpty()) {
            F_Show_Message(F_Message(QStringLiteral("데이터베이스 파일이 손상되어 새 파일로 시작합니다."), xcd_Database,
                                     check._Reason)
                           + cLine_Break + QStringLiteral("손상된 파일은 다음 이름으로 보관했습니다.") + cLine_Break + kept);
        } else {
            F_Show_Message(F_Message(QStringLiteral("데이터베이스 파일이 손상되었지만 옮길 수 없습니다."), xcd_Database,
                                     check._Reason)
                           + cLine_Break + failure);
        }
        break;
    }
    case TEnum_Database_State::ds_Unusable:
        F_Show_Message(F_Message(QStringLiteral("데이터베이스 파일을 지금 사용할 수 없습니다."), xcd_Database,
                                 F_Database_Error_Text(check._Code, check._Reason)));
        break;
    }
    // The result describes the file as it was checked: ds_Damaged comes back whether or not the
    // move succeeded.
    return check;
}
