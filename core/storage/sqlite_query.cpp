/*
 * Builds SQL text from table names, conditions and pending column values, and runs it on one
 * connection. Queries that yield rows replace the single current statement, so a row's columns
 * must be read before the next such query, while P_Execute works beside that statement and leaves
 * it in place. A write has two stages: P_Set_Item collects values, then P_Do_Query turns them into
 * one statement. The two functions at the end do a single deletion on a connection of their own.
 */
#include "core/storage/sqlite_query.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/storage/sql_text.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <sqlite3.h>

TvnSQLite::~TvnSQLite() = default;

void TvnSQLite::P_Set_d_Database(const QString& xcd_Database)
{
    fd_Database = xcd_Database;
    // A statement belongs to the connection that prepared it, so it is released before P_Open or
    // P_Create closes that connection.
    fStatement.reset();
    if (QFileInfo::exists(xcd_Database)) {
        fDatabase.P_Open(xcd_Database);
    } else {
        fDatabase.P_Create(xcd_Database);
    }
    // SQLite keeps this setting with the connection, not in the file, so each opening sets it
    // anew. P_Share_d_Database leaves it out, since a shared connection carries what its opener
    // set.
    fDatabase.P_Execute(QStringLiteral("PRAGMA synchronous=FULL;"));
    fDatabase.P_Execute(QStringLiteral("PRAGMA count_changes=off;"));
    fDatabase.P_Execute(QStringLiteral("PRAGMA legacy_file_format=off;"));
}

void TvnSQLite::P_Share_d_Database(const QString& xcd_Database, const TvnSQLite_Database& xcConnection)
{
    fd_Database = xcd_Database;
    fStatement.reset();
    fDatabase.P_Share(xcConnection);
}

void TvnSQLite::P_Set_Table_Name(const QString& xcTable_Name)
{
    fTable_Name = xcTable_Name;
    // The pending values were meant for the previous table's columns. fWhere and fOrder_By stay,
    // so a caller that goes on to P_Execute_For_Next has to set them anew if they do not fit the
    // new table.
    fsList_For_Query.clear();
}

void TvnSQLite::P_Prepare(const QString& xcQuery)
{
    // Freed before the new text is compiled: an assignment alone would keep the old statement, and
    // a lock it may hold, alive until then. If the preparation raises, no current statement is
    // left, rather than the old one.
    fStatement.reset();
    fStatement = fDatabase.F_Prepare(xcQuery);
}

void TvnSQLite::P_Prepare_UTF16(const QString& xcQuery)
{
    fStatement.reset();
    fStatement = fDatabase.F_Prepare_UTF16(xcQuery);
}

TvnSQLite_Statement& TvnSQLite::F_Current_Statement()
{
    if (!fStatement) {
        throw ESQLite_Error(QStringLiteral("no statement is prepared"), SQLITE_MISUSE);
    }
    return *fStatement;
}

void TvnSQLite::P_Execute(const QString& xcQuery)
{
    fDatabase.P_Execute(xcQuery);
}

std::optional<QString> TvnSQLite::F_Execute_Row(const QString& xcQuery)
{
    P_Prepare_UTF16(xcQuery);
    if (!fStatement->F_Step()) {
        return std::nullopt;
    }
    // The text is taken before the reset, because afterwards the statement has no current row.
    // Without a row, F_Step has already done the reset.
    const QString text = fStatement->F_Column_Text(0);
    fStatement->P_Reset();
    return text;
}

QString TvnSQLite::F_Execute(const QString& xcQuery)
{
    // No row and a row with an empty first column look the same here; F_Is_Execute tells them
    // apart.
    return F_Execute_Row(xcQuery).value_or(QString());
}

bool TvnSQLite::F_Is_Execute(const QString& xcQuery)
{
    return F_Execute_Row(xcQuery).has_value();
}

int TvnSQLite::F_Execute_Integer(const QString& xcQuery)
{
    P_Prepare_UTF16(xcQuery);
    // A stored -1 cannot be told from a missing row, so this suits counts and other values that
    // are not negative.
    if (!fStatement->F_Step()) {
        return -1;
    }
    const int value = fStatement->F_Column_Integer(0);
    fStatement->P_Reset();
    return value;
}

bool TvnSQLite::F_Execute_Query(const QString& xcQuery)
{
    P_Prepare(xcQuery);
    // A command without rows runs whole in this one step and yields false, which is no sign of
    // failure: errors are raised.
    const bool is_Row = fStatement->F_Step();
    fStatement->P_Reset();
    return is_Row;
}

void TvnSQLite::P_Execute_Query(const QString& xcQuery)
{
    P_Prepare(xcQuery);
}

void TvnSQLite::P_Execute_For_Next()
{
    // With table t, fWhere "a=1" and fOrder_By "b" the text is SELECT * FROM t WHERE a=1 ORDER BY
    // b.
    QString query = QStringLiteral("SELECT * FROM ") + fTable_Name;
    if (!fWhere.isEmpty()) {
        query += QStringLiteral(" WHERE ") + fWhere;
    }
    if (!fOrder_By.isEmpty()) {
        query += QStringLiteral(" ORDER BY ") + fOrder_By;
    }
    P_Execute_Query(query);
}

bool TvnSQLite::F_Next()
{
    // The step that finds no more rows also resets the statement, so a further call would begin
    // again at the first row. A loop has to stop at the first false.
    return fStatement && fStatement->F_Step();
}

void TvnSQLite::P_Goto_First()
{
    TvnSQLite_Statement& statement = F_Current_Statement();
    statement.P_Reset();
    // The first row is now current, so F_Next goes on with the second. An empty result is not
    // reported, and no row is current then.
    statement.F_Step();
}

namespace {
// A text column's value as F_Text gives it, from the bytes SQLite keeps for it (null for NULL).
QString F_Stored_Text(QByteArrayView xcBytes)
{
    if (xcBytes.isNull()) {
        return QString();
    }
    QString text = QString::fromUtf8(xcBytes);
    // Nearly no stored text holds a backquote: the bytes tell without a second pass over the text.
    if (!xcBytes.contains('`')) {
        return text;
    }
    return F_Decode_Quote(text);
}
}  // namespace

QString TvnSQLite::F_Text(int xcColumn) const
{
    if (!fStatement) {
        return QString();
    }
    if (fStatement->F_Is_Column_Integer(xcColumn)) {
        // The view points into the temporary TDigits, which lives until the end of this
        // expression; QString copies the digits before that.
        return QString(QLatin1StringView(F_Integer_Digits(xcColumn)));
    }
    return F_Stored_Text(fStatement->F_Column_Utf8(xcColumn));
}

TvnSQLite::TDigits TvnSQLite::F_Integer_Digits(int xcColumn) const
{
    // The digits SQLite would give, without the locale's number formatting.
    TDigits digits;
    // The longest value, -9223372036854775808, takes 20 of the 24 characters, so the conversion
    // cannot run out of room and its error needs no test. No terminating zero is written, hence
    // the count: 42 gives 2.
    const auto [end, error] = std::to_chars(digits._Characters.data(),
                                            digits._Characters.data() + digits._Characters.size(),
                                            fStatement->F_Column_Int64(xcColumn));
    digits._Count = end - digits._Characters.data();
    return digits;
}

TvnCompact_Text TvnSQLite::F_Compact_Text(int xcColumn) const
{
    if (!fStatement) {
        return {};
    }
    if (fStatement->F_Is_Column_Integer(xcColumn)) {
        return TvnCompact_Text(QLatin1StringView(F_Integer_Digits(xcColumn)));
    }
    const QByteArrayView bytes = fStatement->F_Column_Utf8(xcColumn);
    // The byte search is exact, because in UTF-8 each byte of a multi-byte character is 0x80 or
    // above. Text with a backquote goes through the same decoding as in F_Text, so both give the
    // same characters.
    if (bytes.contains('`')) {
        return TvnCompact_Text(F_Stored_Text(bytes));
    }
    return TvnCompact_Text::F_From_Utf8(bytes.data(), bytes.size());
}

bool TvnSQLite::F_Boolean(int xcColumn) const
{
    if (!fStatement) {
        return false;
    }
    // An integer 1 and the text "1" are true; 2, "01" and "true" are false.
    return fStatement->F_Is_Column_Integer(xcColumn) ? fStatement->F_Column_Int64(xcColumn) == 1
                                                      : fStatement->F_Column_Utf8(xcColumn) == "1";
}

int TvnSQLite::F_Integer(int xcColumn) const
{
    return fStatement ? fStatement->F_Column_Integer(xcColumn) : 0;
}

QString TvnSQLite::F_Table_Or_Current(const QString& xcTable_Name) const
{
    return xcTable_Name.isEmpty() ? fTable_Name : xcTable_Name;
}

void TvnSQLite::P_Create_Table(const QString& xcColumns)
{
    P_Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + fTable_Name + QStringLiteral(" (") + xcColumns
              + QStringLiteral(");"));
}

void TvnSQLite::P_Drop_Table(const QString& xcTable_Name)
{
    P_Execute(QStringLiteral("DROP TABLE IF EXISTS `") + F_Table_Or_Current(xcTable_Name) + QLatin1Char('`'));
}

void TvnSQLite::P_Execute_Reported(const QString& xcQuery, const QString& xcOperation)
{
    try {
        P_Execute(xcQuery);
        // SQLite refuses VACUUM while a transaction is open or another statement of the connection
        // is part way through its rows. The deletion has run by then, so a message can appear
        // although the rows are gone.
        P_Execute(QStringLiteral("VACUUM;"));
    } catch (const std::exception& error) {
        F_Show_Message(QString::fromUtf8(error.what()) + QStringLiteral("\r\n") + xcOperation
                       + QStringLiteral("\r\n") + xcQuery);
    }
}

void TvnSQLite::P_Clear_Table_Records(const QString& xcTable_Name)
{
    P_Execute_Reported(QStringLiteral("DELETE FROM ") + F_Table_Or_Current(xcTable_Name) + QLatin1Char(';'),
                       QStringLiteral("TvnSQLite.P_Clear_Table_Records"));
}

void TvnSQLite::P_Delete_Field(const QString& xcTable_Name, const QString& xcKey, const QString& xcValue)
{
    P_Execute_Reported(QStringLiteral("DELETE FROM ") + xcTable_Name + QStringLiteral(" WHERE ") + xcKey
                           + QLatin1Char('=') + F_SQL_Value(xcValue) + QLatin1Char(';'),
                       QStringLiteral("TvnSQLite.P_Delete"));
}

bool TvnSQLite::F_Is_Exist(const QString& xcTable_Name, const QString& xcKey, const QString& xcValue)
{
    return F_Is_Execute(QStringLiteral("SELECT * FROM ") + xcTable_Name + QStringLiteral(" WHERE ") + xcKey
                        + QStringLiteral(" = ") + F_SQL_Value(xcValue) + QLatin1Char(';'));
}

void TvnSQLite::P_Set_Item(const QString& xcColumn, const QString& xcValue)
{
    // An UPDATE built from the list therefore cannot blank a column. To replace a value already
    // pending, P_Clear has to empty the list first.
    if (xcValue.isEmpty()) {
        return;
    }
    for (const auto& item : std::as_const(fsList_For_Query)) {
        if (item.first == xcColumn) {
            return;
        }
    }
    fsList_For_Query.append({xcColumn, xcValue});
}

void TvnSQLite::P_Clear()
{
    fsList_For_Query.clear();
}

void TvnSQLite::P_Do_Query(TEnum_Query_Type xcQuery_Type, const QString& xcWhere)
{
    QStringList columns;
    QStringList values;
    QStringList assignments;
    for (const auto& [column, value] : std::as_const(fsList_For_Query)) {
        columns.append(column);
        values.append(F_SQL_Value(value));
        assignments.append(QLatin1Char('`') + column + QStringLiteral("` =  ") + F_SQL_Value(value));
    }
    // Emptied before the statement runs, so that values of a failed write do not slip into the
    // next one; a caller that tries again has to set them again.
    fsList_For_Query.clear();
    if (xcQuery_Type == TEnum_Query_Type::qt_Insert) {
        // At least one value must be pending, since SQLite rejects an INSERT with an empty column
        // list.
        P_Execute(QStringLiteral("INSERT INTO ") + fTable_Name + QStringLiteral(" (") + columns.join(QLatin1Char(','))
                  + QStringLiteral(") VALUES (") + values.join(QLatin1Char(',')) + QLatin1Char(')'));
    } else {
        P_Execute(QStringLiteral("UPDATE ") + fTable_Name + QStringLiteral(" SET ") + assignments.join(QLatin1Char(','))
                  + QStringLiteral("WHERE ") + xcWhere);
    }
}

void TvnSQLite::P_Assign_Graphic(QImage& xvImage, int xcColumn) const
{
    // Without a statement, or with bytes that are no readable image, the image becomes null and
    // its former content is lost.
    xvImage.loadFromData(fStatement ? fStatement->F_Column_Blob(xcColumn) : QByteArray());
}

qint64 TvnSQLite::F_Write_From_TImage(const QImage& xcImage)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    xcImage.save(&buffer, "PNG");
    // The caller prepares the INSERT first, for example with P_Execute_Query. F_Step resets it
    // once it has run, so the same statement can take the next image.
    TvnSQLite_Statement& statement = F_Current_Statement();
    statement.P_Bind_Blob(1, bytes);
    statement.F_Step();
    // The row id is the connection's latest, so it is read before anything else can insert through
    // that connection.
    return fDatabase.F_Last_Insert_RowID();
}

void TvnSQLite::P_Execute_Query_For_ZeroBlob(const QString& xcQuery)
{
    P_Prepare(xcQuery);
    fStatement->F_Step();
    // SQLite refuses to bind a parameter on a statement that was stepped and not reset.
    fStatement->P_Reset();
    fStatement->P_Bind_Zero_Blob(1, 0);
    fStatement->F_Step();
}

namespace {

// A query object opened on the file (the program database for an empty path).
std::unique_ptr<TvnSQLite> F_Open_Query(const QString& xcd_Database)
{
    auto query = std::make_unique<TvnSQLite>();
    query->P_Set_d_Database(xcd_Database.isEmpty() ? gd_Program_Database : xcd_Database);
    return query;
}

}  // namespace

// A failed deletion is shown to the user, but a failure to open the file is raised. The query
// object is a temporary, so its connection is closed before the function returns.
bool F_SQLite_Clear_Table_Records(const QString& xcd_Database, const QString& xcTable_Name)
{
    F_Open_Query(xcd_Database)->P_Clear_Table_Records(xcTable_Name);
    return false;
}

bool F_SQLite_Delete_Field(const QString& xcd_Database, const QString& xcTable_Name, const QString& xcKey,
                           const QString& xcValue)
{
    F_Open_Query(xcd_Database)->P_Delete_Field(xcTable_Name, xcKey, xcValue);
    return false;
}
