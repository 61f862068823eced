/*
 * Each read or write turns the current key, component and value into one SQL statement and runs it
 * on the connection that P_Set_DB_Type chose. That call therefore comes first, and for
 * dt_Component rows the component name must be set as well. The integer, Boolean and time forms
 * all go through the text forms, so quoting, error handling and the filling in of missing rows
 * happen in one place. fKey and fValue carry the arguments to the query builders and keep them
 * afterwards.
 */
#include "core/storage/settings_store.h"

#include "core/database_types.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/storage/settings_connections.h"
#include "core/storage/sql_text.h"
#include "core/unix_time.h"

#include <QDebug>
#include <limits>
#include <optional>

namespace {

// Never returning is what lets F_Stored_Integer dereference its optional right after the check.
[[noreturn]] void P_Raise_Not_Integer(const QString& xcText)
{
    throw EConvert_Error(QStringLiteral("'%1' is not a valid integer value").arg(xcText));
}

// A stored Unix second: a decimal 64-bit integer; nothing for any other text.
std::optional<qint64> F_Stored_Int64(const QString& xcText)
{
    bool is_Number = false;
    const qint64 value = xcText.toLongLong(&is_Number, 10);
    return is_Number ? std::optional<qint64>(value) : std::nullopt;
}

}  // namespace

std::optional<int> F_Stored_Integer_Or_None(const QString& xcText)
{
    const std::optional<qint64> value = F_Stored_Int64(xcText);
    // The range is checked on the 64-bit value, before the cast could change it: "2147483647"
    // passes, "2147483648" gives nothing.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

int F_Stored_Integer(const QString& xcText)
{
    const std::optional<int> value = F_Stored_Integer_Or_None(xcText);
    if (!value) {
        P_Raise_Not_Integer(xcText);
    }
    return *value;
}

void TvnSQLite_INI::P_Set_DB_Type(TEnum_DB_Type xcDB_Type)
{
    fDB_Type = xcDB_Type;
    const TRecord_Database_n_Table place = F_Database_n_Table_By_DB_Type(xcDB_Type);
    // Set before any connection is tried, so the table name is right whether a kept connection is
    // used, a new one is opened or the opening fails.
    P_Set_Table_Name(place._Table_Name);
    if (F_Use_Kept_Settings_Connection(*this, place._d_Database)) {
        return;
    }
    try {
        P_Set_d_Database(place._d_Database);
        // Kept only once its pragmas are set: a file that is busy or damaged is opened again by the next read.
        P_Keep_Settings_Connection(*this);
    } catch (const ESQLite_Open_Error&) {
        // Handled ahead of the general error, so that a file that cannot be opened reaches the
        // caller instead of ending as a warning.
        throw;
    } catch (const ESQLite_Error& error) {
        // The file opened but could not be read (busy or damaged): its reads take their defaults, its writes raise.
        qWarning().noquote() << "The settings file" << place._d_Database << "could not be read:" << error.aMessage();
    }
}

QString TvnSQLite_INI::F_Key_Condition() const
{
    const QString key = QStringLiteral("`_Key` = ") + F_SQL_Literal(fKey);
    if (fDB_Type != TEnum_DB_Type::dt_Component) {
        return key;
    }
    // Two components may use the same key, so the key alone would not single out the row here.
    return QStringLiteral("`_Component` = ") + F_SQL_Literal(fComponent_Name) + QStringLiteral(" AND ") + key;
}

QString TvnSQLite_INI::F_Select_Query() const
{
    return QStringLiteral("SELECT _Value FROM ") + aTable_Name() + QStringLiteral(" WHERE ") + F_Key_Condition()
           + QLatin1Char(';');
}

QString TvnSQLite_INI::F_Update_Query() const
{
    // Only the value is encoded; the key goes in as it is, so it matches the unencoded key that
    // F_Insert_Query stores.
    return QStringLiteral("UPDATE ") + aTable_Name() + QStringLiteral(" SET `_Value` = ") + F_SQL_Value(fValue)
           + QStringLiteral(" WHERE ") + F_Key_Condition() + QLatin1Char(';');
}

QString TvnSQLite_INI::F_Insert_Query() const
{
    if (fDB_Type != TEnum_DB_Type::dt_Component) {
        return QStringLiteral("INSERT INTO ") + aTable_Name() + QStringLiteral(" (_Key, _Value) VALUES (")
               + F_SQL_Literal(fKey) + QStringLiteral(", ") + F_SQL_Value(fValue) + QStringLiteral(");");
    }
    return QStringLiteral("INSERT INTO ") + aTable_Name() + QStringLiteral(" (_Component, _Key, _Value) VALUES (")
           + F_SQL_Literal(fComponent_Name) + QStringLiteral(", ") + F_SQL_Literal(fKey) + QStringLiteral(", ")
           + F_SQL_Value(fValue) + QStringLiteral(");");
}

QString TvnSQLite_INI::F_Read(const QString& xcKey, const QString& xcDefault)
{
    fKey = xcKey;
    try {
        // A row with an empty value still counts as found: the empty text is returned and nothing
        // is inserted.
        if (const std::optional<QString> stored = F_Stored_Value()) {
            return F_Decode_Quote(*stored);
        }
        // F_Insert_Query takes its value from fValue, so the default must be there before the
        // statement is built.
        fValue = xcDefault;
        P_Execute(F_Insert_Query());
        return xcDefault;
    } catch (const ESQLite_Open_Error&) {
        F_Show_Message(F_Select_Query());
        return QString();
    } catch (const ESQLite_Error& error) {
        // A file that is busy or damaged cannot give the value: the read takes its default.
        if (!F_Is_Table_Missing()) {
            qWarning().noquote() << "The setting" << xcKey << "could not be read:" << error.aMessage();
        }
        return xcDefault;
    }
}

bool TvnSQLite_INI::F_Is_Table_Missing()
{
    try {
        return F_Execute_Integer(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ")
                                 + F_SQL_Literal(aTable_Name()) + QLatin1Char(';'))
               == 0;
    } catch (const ESQLite_Error&) {
        // A failed check counts as "not missing", so F_Read still logs its warning for a busy or
        // damaged file.
        return false;
    }
}

int TvnSQLite_INI::F_Read(const QString& xcKey, int xcDefault)
{
    // "12" gives 12; an empty text, "abc" and "3000000000" give the default.
    return F_Stored_Integer_Or_None(F_Read(xcKey, QString())).value_or(xcDefault);
}

bool TvnSQLite_INI::F_Read(const QString& xcKey, bool xcDefault)
{
    const QString text = F_Read(xcKey, QString());
    // Any text other than "1" is false, even where the default is true.
    return text.isEmpty() ? xcDefault : text == QLatin1String("1");
}

QTime TvnSQLite_INI::F_Read_Time(const QString& xcKey, const QTime& xcDefault)
{
    const std::optional<qint64> seconds = F_Stored_Int64(F_Read(xcKey, QString()));
    // Only the time of day is used; the date stored with it is dropped.
    return seconds ? F_DateTime_From_UnixTime(*seconds).time() : xcDefault;
}

void TvnSQLite_INI::P_Write(const QString& xcKey, const QString& xcValue)
{
    fKey = xcKey;
    fValue = xcValue;
    try {
        // An update that matches no row is no error, so a missing key passes without a sign; a
        // text read beforehand creates the row.
        P_Execute(F_Update_Query());
    } catch (const ESQLite_Open_Error&) {
        // A settings file that cannot be opened keeps its old values; the program goes on.
    }
}

void TvnSQLite_INI::P_Write(const QString& xcKey, bool xcValue)
{
    P_Write(xcKey, F_Boolean_To_Text(xcValue));
}

void TvnSQLite_INI::P_Write(const QString& xcKey, int xcValue)
{
    P_Write(xcKey, QString::number(xcValue));
}

void TvnSQLite_INI::P_Write_Time(const QString& xcKey, const QTime& xcTime)
{
    P_Write(xcKey, QString::number(F_UnixTime_From_DateTime(QDateTime(gNow.date(), xcTime))));
}
