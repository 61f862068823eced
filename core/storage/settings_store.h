#pragma once
// The settings store: key/value rows in the settings tables (vnConfiguration: _Key, _Value; vnComponent:
// _Component, _Key, _Value). Text values are stored with every double quote as a backquote, integers as decimal
// text, Booleans as "1"/"0", times of day as the Unix seconds of that time on the date of gNow. An empty stored
// text counts as no value.
//
// The store object reads with defaults that fill in missing rows (a text read inserts the default, the typed reads
// insert the key with an empty value) and writes by updating existing rows only.

#include "core/enums.h"
#include "core/storage/sqlite_query.h"

#include <QString>
#include <QTime>
#include <optional>

class TvnSQLite_INI : public TvnSQLite
{
public:
    TEnum_DB_Type aDB_Type() const { return fDB_Type; }
    // Opens the database file of the type (created when missing) and makes its table current. A file that cannot be
    // opened raises ESQLite_Open_Error; one that opens but is busy or damaged does not raise here.
    void P_Set_DB_Type(TEnum_DB_Type xcDB_Type);
    bool aIs_Exist_Value() const { return fIs_Exist_Value; }
    void P_Set_Is_Exist_Value(bool xcIs_Exist_Value) { fIs_Exist_Value = xcIs_Exist_Value; }
    // The section of dt_Component rows; set before reading or writing them.
    const QString& aComponent_Name() const { return fComponent_Name; }
    void P_Set_Component_Name(const QString& xcComponent_Name) { fComponent_Name = xcComponent_Name; }
    const QString& aKey() const { return fKey; }
    void P_Set_Key(const QString& xcKey) { fKey = xcKey; }
    const QString& aValue() const { return fValue; }
    void P_Set_Value(const QString& xcValue) { fValue = xcValue; }

    // The stored text (decoded); a missing key is inserted with the default, which is returned. When no database
    // file is open, the select text is shown and an empty text returned; any other engine error (a busy or damaged
    // file) gives the default.
    QString F_Read(const QString& xcKey, const QString& xcDefault);
    QString F_Read(const QString& xcKey, const char* xcDefault) { return F_Read(xcKey, QString::fromUtf8(xcDefault)); }
    // Each reads the text with an empty default (so a missing key gets a row with an empty value); an empty text,
    // and a stored integer or time that is not decimal, gives the default.
    int F_Read(const QString& xcKey, int xcDefault);
    bool F_Read(const QString& xcKey, bool xcDefault);
    QTime F_Read_Time(const QString& xcKey, const QTime& xcDefault);

    // Updates the key's rows; a key without a row is not written. A file that cannot be opened is passed over.
    void P_Write(const QString& xcKey, const QString& xcValue);
    void P_Write(const QString& xcKey, const char* xcValue) { P_Write(xcKey, QString::fromUtf8(xcValue)); }
    void P_Write(const QString& xcKey, bool xcValue);
    void P_Write(const QString& xcKey, int xcValue);
    void P_Write_Time(const QString& xcKey, const QTime& xcTime);

    // The statements for the current key, component and value.
    QString F_Select_Query() const;
    QString F_Update_Query() const;
    QString F_Insert_Query() const;
    // The current key's value as stored (encoded); none when the key has no row.
    std::optional<QString> F_Stored_Value() { return F_Execute_Row(F_Select_Query()); }
    // The open file has no table of the type yet (a first start, before the tables are made): its keys read as
    // their defaults without a word, where a busy or damaged file is reported.
    bool F_Is_Table_Missing();

private:
    // The WHERE part that finds the current key (and component).
    QString F_Key_Condition() const;

    TEnum_DB_Type fDB_Type = TEnum_DB_Type::dt_Component;
    bool fIs_Exist_Value = false;
    QString fComponent_Name;
    QString fKey;
    QString fValue;
};

// The argument of the settings functions: where, which key, and the value to write.
struct TParameter_Read
{
    TEnum_DB_Type _DB_Type = TEnum_DB_Type::dt_Component;
    TEnum_Return_Type _Type = TEnum_Return_Type::rt_Integer;
    QString _Component;
    QString _Key;
    QString _Value;
    int _Integer = 0;
    bool _Boolean = false;
    QString _String;
};

struct TRecord_Result
{
    bool _Is_Exist = false;
    TEnum_Return_Type _Type = TEnum_Return_Type::rt_Integer;
    int _Integer = 0;
    bool _Boolean = false;
    QString _String;
};

// A stored decimal 32-bit integer; any other text raises EConvert_Error, or gives nothing for the second form.
int F_Stored_Integer(const QString& xcText);
std::optional<int> F_Stored_Integer_Or_None(const QString& xcText);
