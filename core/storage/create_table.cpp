/*
 * Turns a list of declared columns into SQL and brings a table in a SQLite file to that
 * declaration. A caller sets the database and the table name, adds the columns and then calls
 * P_Create; the name has to come before the columns, because setting it empties the list. P_Create
 * reads the columns the engine reports, compares them with the declared ones and, when they
 * differ, copies the rows into a temporary table that then takes the old table's name. The real
 * and the temporary table are created from the same column text, so the renamed copy has exactly
 * the declared shape.
 */
#include "core/storage/create_table.h"

#include "core/database_types.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/storage/sql_text.h"
#include "core/storage/sqlite_query.h"

#include <QStringList>

namespace {

using enum TEnum_Table_Column_Type;

QString F_SQL_Type(TEnum_Table_Column_Type xcType)
{
    switch (xcType) {
    case tct_Unique_ID:
    case tct_Integer:
        return QStringLiteral("INTEGER");
    case tct_Enum:
    case tct_String_40:
        return QStringLiteral("Char (40)");
    case tct_Text:
        return QStringLiteral("Text");
    case tct_Boolean:
        return QStringLiteral("Boolean");
    case tct_Integer_2:
        return QStringLiteral("INTEGER (2)");
    case tct_Blob:
        return QStringLiteral("BLOB");
    case tct_String_20:
        return QStringLiteral("Char (20)");
    case tct_String_100:
        return QStringLiteral("Char (100)");
    }
    return QString();
}

// Decides whether a default is written bare or quoted, and whether a missing not-null value is
// filled with 0 or with an empty string. An enum does not belong here: its value is stored as
// text.
bool F_Is_Number_Kind(TEnum_Table_Column_Type xcType)
{
    return xcType == tct_Unique_ID || xcType == tct_Boolean || xcType == tct_Integer || xcType == tct_Integer_2;
}

// The default that the column text declares: a not-null column's non-empty default, never a blob's.
QString F_Declared_Default(const TData_Table_Column& xcColumn)
{
    // A nullable column loses its default here: an integer declared with default 5 and nullable
    // gets "NULL " and no DEFAULT. F_Is_Need_Rebuild compares with this same result, so the
    // dropped default is not taken for a difference.
    return xcColumn._Is_Not_Null && xcColumn._Type != tct_Blob ? xcColumn._Default : QString();
}

// The declared default as SQL: numbers as they stand, every other kind as a string literal.
QString F_Default_SQL(const TData_Table_Column& xcColumn)
{
    const QString value = F_Declared_Default(xcColumn);
    // Both callers first make sure that the declared default is not empty, since for a number kind
    // an empty text would come back, which is no SQL value.
    return F_Is_Number_Kind(xcColumn._Type) ? value : F_SQL_Literal(value);
}

// Name, type, "PRIMARY KEY ", "NOT NULL " or "NULL ", then the default when there is one.
QString F_Column_Text(const TData_Table_Column& xcColumn)
{
    // The unique ID column becomes "_Unique_ID INTEGER PRIMARY KEY NOT NULL DEFAULT 0". The name
    // is written without quotes, here and in the column lists of the copy, so it must be a valid
    // bare SQL identifier.
    QString text = xcColumn._Name + QLatin1Char(' ') + xcColumn._sType + QLatin1Char(' ');
    if (xcColumn._Is_Primary) {
        text += QStringLiteral("PRIMARY KEY ");
    }
    text += xcColumn._Is_Not_Null ? QStringLiteral("NOT NULL ") : QStringLiteral("NULL ");
    if (!F_Declared_Default(xcColumn).isEmpty()) {
        text += QStringLiteral("DEFAULT ") + F_Default_SQL(xcColumn);
    }
    return text;
}

// A default as the engine reports it, without the quotes around it: single quotes (this program), backquotes or
// double quotes (files of earlier versions); a doubled quote inside stands for one.
QString F_Unquoted(const QString& xcText)
{
    // With fewer than two characters a lone quote would count as both the opening and the closing
    // one.
    if (xcText.size() >= 2) {
        const QChar quote = xcText.front();
        const bool is_Quote = quote == QLatin1Char('\'') || quote == QLatin1Char('"') || quote == QLatin1Char('`');
        if (is_Quote && xcText.back() == quote) {
            // For 'it''s' the outer quotes are cut off, leaving it''s, and the doubled quote is
            // then halved to give it's.
            return xcText.mid(1, xcText.size() - 2).replace(QString(2, quote), QString(quote));
        }
    }
    return xcText;
}

// One row of "PRAGMA table_info": cid, name, type, notnull, dflt_value, pk.
TData_Table_Column F_Existing_Column(const TvnSQLite_Statement& xcRow)
{
    // The engine gives the type as text only, so _Type is not filled in. Code that handles such a
    // row has to go by _sType, as F_Is_Need_Rebuild does.
    TData_Table_Column column;
    column._Name = xcRow.F_Column_Text(1);
    column._sType = xcRow.F_Column_Text(2);
    column._Is_Not_Null = xcRow.F_Column_Text(3) == QLatin1String("1");
    column._Default = F_Unquoted(xcRow.F_Column_Text(4));
    // The pk field is the column's position within the primary key, counted from 1, and 0 for a
    // column outside it; "1" is thus the sole or the first key column.
    column._Is_Primary = xcRow.F_Column_Text(5) == QLatin1String("1");
    return column;
}

// The match is exact, upper and lower case included. The pointer leads into the given list and
// holds only while that list lives unchanged; a name that is not found gives nullptr.
const TData_Table_Column* F_Find(const QList<TData_Table_Column>& xcColumns, const QString& xcName)
{
    for (const TData_Table_Column& column : xcColumns) {
        if (column._Name == xcName) {
            return &column;
        }
    }
    return nullptr;
}

// What the copy puts into a declared column that the old table lacks: NULL for an INTEGER primary key (the
// engine numbers the rows), else the declared default, else a zero value of the column's type when it may not be
// null, else NULL.
QString F_Fill_Value(const TData_Table_Column& xcColumn)
{
    // This test must come before the one for a default: _Unique_ID declares the default 0, and
    // filling it in would give each copied row the same key, so the second row would break the
    // primary key.
    if (xcColumn._Is_Primary && xcColumn._sType == QLatin1String("INTEGER")) {
        return QStringLiteral("NULL");
    }
    if (!F_Declared_Default(xcColumn).isEmpty()) {
        return F_Default_SQL(xcColumn);
    }
    if (!xcColumn._Is_Not_Null) {
        return QStringLiteral("NULL");
    }
    // A not-null Char (20) column with an empty default is filled with ''. NULL would violate its
    // constraint and fail the whole copy.
    return F_Is_Number_Kind(xcColumn._Type) ? QStringLiteral("0") : QStringLiteral("''");
}

}  // namespace

void TvnCreate_Table::P_Set_Table_Name(const QString& xcTable_Name)
{
    fTable_Name = xcTable_Name;
    // No declared table may bear this derived name, because P_Rebuild drops whatever table it
    // finds under it.
    fTemp_Table_Name = xcTable_Name + QStringLiteral("Temp");
    // One object can declare several tables in turn, as P_Create_Core_Tables does; without this
    // the columns of the previous table would be carried into the next.
    fItems.clear();
}

void TvnCreate_Table::P_Add(const QString& xcName, TEnum_Table_Column_Type xcType, bool xcIs_Not_Null,
                            bool xcIs_Primary, const QString& xcDefault)
{
    // The SQL type is worked out once, here; the column text and the comparison both read it from
    // _sType.
    fItems.append({xcName, xcType, xcIs_Not_Null, xcIs_Primary, xcDefault, F_SQL_Type(xcType)});
}

void TvnCreate_Table::P_Add_Unique_ID()
{
    P_Add(QStringLiteral("_Unique_ID"), tct_Unique_ID, true, true, QStringLiteral("0"));
}

void TvnCreate_Table::P_Add_Boolean(const QString& xcName, bool xcDefault, bool xcIs_Not_Null)
{
    P_Add(xcName, tct_Boolean, xcIs_Not_Null, false, F_Boolean_To_Text(xcDefault));
}

void TvnCreate_Table::P_Add_Enum(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null)
{
    P_Add(xcName, tct_Enum, xcIs_Not_Null, false, xcDefault);
}

void TvnCreate_Table::P_Add_Integer(const QString& xcName, int xcDefault, bool xcIs_Not_Null)
{
    // The number's text is never empty, so a not-null integer column declares a default even when
    // it is 0. For a text column an empty default means that no DEFAULT is written.
    P_Add(xcName, tct_Integer, xcIs_Not_Null, false, QString::number(xcDefault));
}

void TvnCreate_Table::P_Add_Integer_2(const QString& xcName, int xcDefault, bool xcIs_Not_Null)
{
    P_Add(xcName, tct_Integer_2, xcIs_Not_Null, false, QString::number(xcDefault));
}

void TvnCreate_Table::P_Add_Text(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null,
                                 bool xcIs_Primary)
{
    P_Add(xcName, tct_Text, xcIs_Not_Null, xcIs_Primary, xcDefault);
}

void TvnCreate_Table::P_Add_Char_20(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null,
                                    bool xcIs_Primary)
{
    P_Add(xcName, tct_String_20, xcIs_Not_Null, xcIs_Primary, xcDefault);
}

void TvnCreate_Table::P_Add_Char_40(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null,
                                    bool xcIs_Primary)
{
    P_Add(xcName, tct_String_40, xcIs_Not_Null, xcIs_Primary, xcDefault);
}

void TvnCreate_Table::P_Add_Char_100(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null,
                                     bool xcIs_Primary)
{
    P_Add(xcName, tct_String_100, xcIs_Not_Null, xcIs_Primary, xcDefault);
}

void TvnCreate_Table::P_Add_BLOB(const QString& xcName)
{
    P_Add(xcName, tct_Blob, false, false, QString());
}

// The columns stand in the order in which they were added. That order matters only when a table is
// created: a table whose columns merely stand in another order is not rebuilt.
QString TvnCreate_Table::F_Columns_Text() const
{
    QStringList columns;
    for (const TData_Table_Column& column : fItems) {
        columns.append(F_Column_Text(column));
    }
    return columns.join(QLatin1Char(','));
}

// Works on the caller's query, so that the CREATE of a rebuild runs on the connection that holds
// the open transaction. The query's table name is changed on the way.
void TvnCreate_Table::P_Do_Create_Table(TvnSQLite& xvQuery, bool xcIs_Temporary) const
{
    xvQuery.P_Set_Table_Name(xcIs_Temporary ? fTemp_Table_Name : fTable_Name);
    xvQuery.P_Create_Table(F_Columns_Text());
}

// For a call outside a rebuild: it uses a query of its own, which would take no part in a
// transaction opened on another connection.
void TvnCreate_Table::P_Do_Create_Table(bool xcIs_Temporary)
{
    TvnSQLite query;
    query.P_Set_d_Database(fd_Database);
    P_Do_Create_Table(query, xcIs_Temporary);
}

void TvnCreate_Table::P_Drop_Table()
{
    TvnSQLite query;
    query.P_Set_d_Database(fd_Database);
    query.P_Drop_Table(fTable_Name);
}

bool TvnCreate_Table::F_Is_Need_Rebuild(const QList<TData_Table_Column>& xcExisting) const
{
    // The equal count is also what lets the loop check one direction only: when every declared
    // name is found and the counts agree, the old table has no column left over.
    if (xcExisting.size() != fItems.size()) {
        return true;
    }
    for (const TData_Table_Column& declared : fItems) {
        const TData_Table_Column* existing = F_Find(xcExisting, declared._Name);
        // Types are compared without regard to case, so "CHAR (40)" matches "Char (40)". Defaults
        // are compared without their SQL quotes on both sides, so a reported 'A' equals a declared
        // A.
        if (!existing || existing->_sType.toLower() != declared._sType.toLower()
            || existing->_Is_Not_Null != declared._Is_Not_Null || existing->_Is_Primary != declared._Is_Primary
            || existing->_Default != F_Declared_Default(declared)) {
            return true;
        }
    }
    return false;
}

void TvnCreate_Table::P_Create()
{
    const QString table_Info = QStringLiteral("PRAGMA table_info(") + fTable_Name + QLatin1Char(')');
    QList<TData_Table_Column> existing;
    {
        // The inner scope ends this query before P_Rebuild starts its own, so that no read is
        // still open on the file when the rebuild has to write to it and drop the table.
        TvnSQLite query;
        query.P_Set_d_Database(fd_Database);
        // table_info gives no rows for a table that does not exist. False is taken as that case:
        // the table is created straight from the declaration, and there is nothing to compare or
        // copy.
        if (!query.F_Execute_Query(table_Info)) {
            P_Do_Create_Table(query, false);
            return;
        }
        query.P_Execute_Query(table_Info);
        while (query.F_Next()) {
            existing.append(F_Existing_Column(*query.aStatement()));
        }
    }
    if (F_Is_Need_Rebuild(existing)) {
        P_Rebuild(existing);
    }
}

void TvnCreate_Table::P_Rebuild(const QList<TData_Table_Column>& xcExisting)
{
    QStringList names;
    QStringList values;
    // Both lists run in step, the value at a position filling the name at that position. If the
    // old table has _Key and the declaration adds a nullable _Value, the copy reads (_Key,_Value)
    // SELECT _Key,NULL. A column that only the old table has appears in neither list, so its data
    // ends with the old table.
    for (const TData_Table_Column& declared : std::as_const(fItems)) {
        names.append(declared._Name);
        values.append(F_Find(xcExisting, declared._Name) ? declared._Name : F_Fill_Value(declared));
    }
    fFields = names.join(QLatin1Char(','));

    TvnSQLite query;
    query.P_Set_d_Database(fd_Database);
    try {
        // SQLite lets CREATE, DROP and ALTER take part in a transaction, so all the steps up to
        // COMMIT succeed or vanish together. They must therefore all run on this one query.
        query.F_Execute_Query(QStringLiteral("BEGIN TRANSACTION;"));
        // A temporary table left behind by an interrupted rebuild of an earlier version may differ in shape or
        // hold rows of its own: it goes first, so the copy starts from an empty table of the declared shape.
        query.P_Drop_Table(fTemp_Table_Name);
        P_Do_Create_Table(query, true);
        query.F_Execute_Query(QStringLiteral("INSERT INTO `") + fTemp_Table_Name + QStringLiteral("` (") + fFields
                              + QStringLiteral(") SELECT ") + values.join(QLatin1Char(',')) + QStringLiteral(" FROM `")
                              + fTable_Name + QStringLiteral("`;"));
        // The old table may go only after the copy has its rows, and it must go before the rename,
        // which needs the name to be free.
        query.P_Drop_Table(fTable_Name);
        query.F_Execute_Query(QStringLiteral("ALTER TABLE ") + fTemp_Table_Name + QStringLiteral(" RENAME TO ")
                              + fTable_Name);
        query.F_Execute_Query(QStringLiteral("COMMIT;"));
    } catch (...) {
        // The inner try keeps a failing ROLLBACK from replacing the error that stopped the
        // rebuild; the rethrow below passes on that first error.
        try {
            query.P_Execute(QStringLiteral("ROLLBACK;"));
        } catch (const EvnError&) {
            // No transaction is open: BEGIN itself failed, or the engine has already rolled it back.
        }
        // Leaving this scope closes the connection before the error reaches the caller.
        throw;
    }
}

void TvnCreate_Table::P_Create_Core_Tables()
{
    if (!gIs_Need_Table_Update) {
        return;
    }
    using enum TEnum_DB_Type;
    for (const TEnum_DB_Type type : {dt_Configuration, dt_Component, dt_Common_Configuration, dt_FTP_Common,
                                     dt_Video_Common, dt_Planner_Common, dt_SMS_Common, dt_Download_Common,
                                     dt_Proxy_Common}) {
        const TRecord_Database_n_Table place = F_Database_n_Table_By_DB_Type(type);
        P_Set_d_Database(place._d_Database);
        P_Set_Table_Name(place._Table_Name);
        // Only the component table has a _Component column, as its rows are found by component and
        // key together. In the other tables the key alone finds the row, and the value is of type
        // Text.
        if (type == dt_Component) {
            P_Add_Char_100(QStringLiteral("_Component"), QString(), false, false);
            P_Add_Char_100(QStringLiteral("_Key"), QString(), false, false);
            P_Add_Char_100(QStringLiteral("_Value"), QString(), false, false);
        } else {
            P_Add_Char_100(QStringLiteral("_Key"), QString(), false, false);
            P_Add_Text(QStringLiteral("_Value"), QString(), false, false);
        }
        // Each table is brought up to date on its own. An error ends the loop and rises, while the
        // tables already done stay as they are.
        P_Create();
    }
}
