#pragma once
// Tables are declared in code column by column; P_Create then creates the table, or migrates an existing one to
// its declaration by rebuilding it through a temporary copy inside one transaction, keeping the rows.

#include "core/data_classes.h"

#include <QList>
#include <QString>

class TvnSQLite;

class TvnCreate_Table
{
public:
    const QString& aTemp_Table_Name() const { return fTemp_Table_Name; }
    const QString& aTable_Name() const { return fTable_Name; }
    // Starts a new declaration: sets the temporary name (the table name followed by "Temp") and removes every
    // declared column.
    void P_Set_Table_Name(const QString& xcTable_Name);
    const QString& ad_Database() const { return fd_Database; }
    void P_Set_d_Database(const QString& xcd_Database) { fd_Database = xcd_Database; }
    // The declared columns, in declaration order.
    const QList<TData_Table_Column>& aItems() const { return fItems; }

    // "_Unique_ID" INTEGER, not null, primary key, default 0.
    void P_Add_Unique_ID();
    void P_Add_Boolean(const QString& xcName, bool xcDefault, bool xcIs_Not_Null);
    void P_Add_Enum(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null);
    void P_Add_Integer(const QString& xcName, int xcDefault, bool xcIs_Not_Null);
    void P_Add_Integer_2(const QString& xcName, int xcDefault, bool xcIs_Not_Null);
    void P_Add_Text(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null, bool xcIs_Primary);
    void P_Add_Char_20(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null, bool xcIs_Primary);
    void P_Add_Char_40(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null, bool xcIs_Primary);
    void P_Add_Char_100(const QString& xcName, const QString& xcDefault, bool xcIs_Not_Null, bool xcIs_Primary);
    // Nullable, never a default.
    void P_Add_BLOB(const QString& xcName);

    // Creates the declared table in ad_Database, or brings an existing one to the declaration. A table that
    // already matches runs no statement besides its two "PRAGMA table_info" queries. A failed rebuild is rolled
    // back, leaving the old table as it was, and its error rises.
    void P_Create();
    // Runs the CREATE statement of the declared table, or of its temporary name.
    void P_Do_Create_Table(bool xcIs_Temporary);
    // The settings tables of the program database and of the family database; only when gIs_Need_Table_Update.
    void P_Create_Core_Tables();
    void P_Drop_Table();

private:
    void P_Add(const QString& xcName, TEnum_Table_Column_Type xcType, bool xcIs_Not_Null, bool xcIs_Primary,
               const QString& xcDefault);
    void P_Do_Create_Table(TvnSQLite& xvQuery, bool xcIs_Temporary) const;
    QString F_Columns_Text() const;
    bool F_Is_Need_Rebuild(const QList<TData_Table_Column>& xcExisting) const;
    void P_Rebuild(const QList<TData_Table_Column>& xcExisting);

    QString fTemp_Table_Name;
    QString fTable_Name;
    QString fd_Database;
    QString fFields;
    QList<TData_Table_Column> fItems;
};
