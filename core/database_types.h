#pragma once
// Which database file and table hold the settings of each kind, and the one Boolean encoding of settings and
// Boolean table columns.

#include "core/enums.h"

#include <QString>

struct TRecord_Database_n_Table
{
    QString _d_Database;
    QString _Table_Name;
};

// The family database shared by every family program.
QString F_Common_Database();

TRecord_Database_n_Table F_Database_n_Table_By_DB_Type(TEnum_DB_Type xcDB_Type);

// "1" for True, "0" for False.
QString F_Boolean_To_Text(bool xcValue);
