/*
 * Reads and writes single settings, kept as text in key and value tables, as integers, strings or
 * booleans. The public functions pick the table and go through typed helpers, which fill a
 * TParameter_Read and pass it to F_Read_Setting or P_Write_Setting; each of those uses a store of
 * its own for the call. The two treat engine errors differently: a failed read ends in the
 * caller's default, whereas a write passes over only a file that cannot be opened and lets other
 * errors rise.
 */
#include "core/storage/settings_functions.h"

#include "core/database_types.h"
#include "core/errors.h"
#include "core/storage/sql_text.h"

#include <QDebug>

namespace {

using enum TEnum_DB_Type;
using enum TEnum_Return_Type;

// The store on the parameter's database and table, at its component and key.
void P_Open_Store(TvnSQLite_INI& xvStore, const TParameter_Read& xcParameter)
{
    xvStore.P_Set_DB_Type(xcParameter._DB_Type);
    xvStore.P_Set_Component_Name(xcParameter._Component);
    xvStore.P_Set_Key(xcParameter._Key);
}

// The counterpart of the conversion in F_Read_Setting: what is written for a type here must be
// what the reader accepts for it, such as "1" for true.
QString F_Value_Text(const TParameter_Read& xcParameter)
{
    switch (xcParameter._Type) {
    case rt_Integer:
        return QString::number(xcParameter._Integer);
    case rt_String:
        return xcParameter._String;
    case rt_Boolean:
        return F_Boolean_To_Text(xcParameter._Boolean);
    }
    return QString();
}

// The value members are left alone: a read needs none, and each write helper sets the one that
// belongs to its type.
TParameter_Read F_Parameter(TEnum_DB_Type xcDB_Type, TEnum_Return_Type xcType, const QString& xcComponent,
                            const QString& xcKey)
{
    TParameter_Read parameter;
    parameter._DB_Type = xcDB_Type;
    parameter._Type = xcType;
    parameter._Component = xcComponent;
    parameter._Key = xcKey;
    return parameter;
}

bool F_Read_Boolean(TEnum_DB_Type xcDB_Type, const QString& xcComponent, const QString& xcKey, bool xcDefault)
{
    const TRecord_Result result = F_Read_Setting(F_Parameter(xcDB_Type, rt_Boolean, xcComponent, xcKey));
    return result._Is_Exist ? result._Boolean : xcDefault;
}

int F_Read_Integer(TEnum_DB_Type xcDB_Type, const QString& xcComponent, const QString& xcKey, int xcDefault)
{
    const TRecord_Result result = F_Read_Setting(F_Parameter(xcDB_Type, rt_Integer, xcComponent, xcKey));
    // The default never reaches the store; it only stands in when no usable value was found. With
    // default 5, a missing key and a stored "abc" both give 5.
    return result._Is_Exist ? result._Integer : xcDefault;
}

QString F_Read_String(TEnum_DB_Type xcDB_Type, const QString& xcComponent, const QString& xcKey,
                      const QString& xcDefault)
{
    const TRecord_Result result = F_Read_Setting(F_Parameter(xcDB_Type, rt_String, xcComponent, xcKey));
    return result._Is_Exist ? result._String : xcDefault;
}

void P_Write_Boolean(TEnum_DB_Type xcDB_Type, const QString& xcComponent, const QString& xcKey, bool xcValue)
{
    TParameter_Read parameter = F_Parameter(xcDB_Type, rt_Boolean, xcComponent, xcKey);
    // F_Value_Text reads only the member that matches _Type, so the type passed above and the
    // member set here must agree.
    parameter._Boolean = xcValue;
    P_Write_Setting(parameter);
}

void P_Write_Integer(TEnum_DB_Type xcDB_Type, const QString& xcComponent, const QString& xcKey, int xcValue)
{
    TParameter_Read parameter = F_Parameter(xcDB_Type, rt_Integer, xcComponent, xcKey);
    parameter._Integer = xcValue;
    P_Write_Setting(parameter);
}

void P_Write_String(TEnum_DB_Type xcDB_Type, const QString& xcComponent, const QString& xcKey,
                    const QString& xcValue)
{
    TParameter_Read parameter = F_Parameter(xcDB_Type, rt_String, xcComponent, xcKey);
    parameter._String = xcValue;
    P_Write_Setting(parameter);
}

}  // namespace

TRecord_Result F_Read_Setting(const TParameter_Read& xcParameter)
{
    // The early returns below hand this record back with _Is_Exist as it was initialised, and the
    // callers take that as a missing value.
    TRecord_Result result;
    result._Type = xcParameter._Type;
    QString text;
    // Declared outside the try block so that the handler can still ask it whether the table is
    // missing.
    TvnSQLite_INI store;
    try {
        P_Open_Store(store, xcParameter);
        text = store.F_Stored_Value().value_or(QString());
    } catch (const ESQLite_Open_Error&) {
        // A file that cannot be opened is passed over without a warning, unlike the read errors
        // below.
        return result;
    } catch (const ESQLite_Error& error) {
        // A file that is busy or damaged: the value counts as missing, so the caller takes its default. No table
        // yet is no fault: the value is simply missing.
        if (!store.F_Is_Table_Missing()) {
            qWarning().noquote() << "The setting" << xcParameter._Key << "could not be read:" << error.aMessage();
        }
        return result;
    }
    // A missing row and a stored empty text look the same from here on: both count as missing, so
    // the caller gets its default.
    result._Is_Exist = !text.isEmpty();
    if (!result._Is_Exist) {
        return result;
    }
    switch (xcParameter._Type) {
    case rt_Integer:
        if (const std::optional<int> value = F_Stored_Integer_Or_None(text)) {
            result._Integer = *value;
        } else {
            // A stored text that is no number counts as missing too.
            result._Is_Exist = false;
        }
        break;
    case rt_String:
        // Strings are stored with their quotes encoded, as the comparison in P_Write_Setting
        // shows, and have to be decoded before the caller sees them.
        result._String = F_Decode_Quote(text);
        break;
    case rt_Boolean:
        // Any text other than "1" reads as false and still counts as existing. Unlike an integer,
        // a stored "abc" therefore gives false and not the caller's default.
        result._Boolean = text == QLatin1String("1");
        break;
    }
    return result;
}

void P_Write_Setting(const TParameter_Read& xcParameter)
{
    try {
        TvnSQLite_INI store;
        P_Open_Store(store, xcParameter);
        const QString value = F_Value_Text(xcParameter);
        // Set before the UPDATE or INSERT text is asked for below, as those calls take no value of
        // their own.
        store.P_Set_Value(value);
        const std::optional<QString> stored = store.F_Stored_Value();
        // A value the key holds already is not written again: no synced write, and nothing that readers of the
        // file would take for a change.
        if (stored && *stored == F_Encode_Quote(value)) {
            return;
        }
        // The row's existence decides, not its content: a row holding an empty text is updated,
        // although F_Read_Setting reports it as missing. Going by emptiness would insert a second
        // row for the same key.
        store.P_Execute(stored ? store.F_Update_Query() : store.F_Insert_Query());
    } catch (const ESQLite_Open_Error&) {
        // A settings file that cannot be opened keeps its old values; the program goes on.
    }
}

// The component functions address a row by component and key, so the same key can hold a different
// value for each component.
bool F_Read_Component_Boolean(const QString& xcComponent, const QString& xcKey, bool xcDefault)
{
    return F_Read_Boolean(dt_Component, xcComponent, xcKey, xcDefault);
}

int F_Read_Component_Integer(const QString& xcComponent, const QString& xcKey, int xcDefault)
{
    return F_Read_Integer(dt_Component, xcComponent, xcKey, xcDefault);
}

QString F_Read_Component_String(const QString& xcComponent, const QString& xcKey, const QString& xcDefault)
{
    return F_Read_String(dt_Component, xcComponent, xcKey, xcDefault);
}

void P_Write_Component_Boolean(const QString& xcComponent, const QString& xcKey, bool xcValue)
{
    P_Write_Boolean(dt_Component, xcComponent, xcKey, xcValue);
}

void P_Write_Component_Integer(const QString& xcComponent, const QString& xcKey, int xcValue)
{
    P_Write_Integer(dt_Component, xcComponent, xcKey, xcValue);
}

void P_Write_Component_String(const QString& xcComponent, const QString& xcKey, const QString& xcValue)
{
    P_Write_String(dt_Component, xcComponent, xcKey, xcValue);
}

// The configuration functions pass an empty component, because their tables are declared without a
// _Component column and the key alone names the setting.
int F_Read_Configuration_Integer(const QString& xcKey, int xcDefault)
{
    return F_Read_Integer(dt_Configuration, QString(), xcKey, xcDefault);
}

QString F_Read_Configuration_String(const QString& xcKey, const QString& xcDefault)
{
    return F_Read_String(dt_Configuration, QString(), xcKey, xcDefault);
}

void P_Write_Configuration_Boolean(const QString& xcKey, bool xcValue)
{
    P_Write_Boolean(dt_Configuration, QString(), xcKey, xcValue);
}

void P_Write_Configuration_Integer(const QString& xcKey, int xcValue)
{
    P_Write_Integer(dt_Configuration, QString(), xcKey, xcValue);
}

void P_Write_Configuration_String(const QString& xcKey, const QString& xcValue)
{
    P_Write_String(dt_Configuration, QString(), xcKey, xcValue);
}

// The common configuration is a database type of its own: a key written here is not found by the
// F_Read_Configuration functions, even under the same name.
bool F_Read_Common_Configuration_Boolean(const QString& xcKey, bool xcDefault)
{
    return F_Read_Boolean(dt_Common_Configuration, QString(), xcKey, xcDefault);
}

QString F_Read_Common_Configuration_String(const QString& xcKey, const QString& xcDefault)
{
    return F_Read_String(dt_Common_Configuration, QString(), xcKey, xcDefault);
}

void P_Write_Common_Configuration_Boolean(const QString& xcKey, bool xcValue)
{
    P_Write_Boolean(dt_Common_Configuration, QString(), xcKey, xcValue);
}

// As with the other write functions, a value equal to the stored one causes no write, so calling
// this repeatedly with the same text leaves the file unchanged.
void P_Write_Common_Configuration_String(const QString& xcKey, const QString& xcValue)
{
    P_Write_String(dt_Common_Configuration, QString(), xcKey, xcValue);
}
