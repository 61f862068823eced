#pragma once
// The table of hosts entries, vnHost_Manager in the program database: its declaration, and the statements that
// load, insert and update entries, which the hosts list runs (its columns are named here and nowhere else). Every
// double quote inside a value is stored as a backquote; an empty value is left out of an insert or update, so it
// never overwrites a stored one.

#include "core/host_types.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TvnCreate_Table;
class TvnSQLite;
class TvnSQLite_Database;

inline const QString cHost_Manager_Table = QStringLiteral("vnHost_Manager");

// Declares the table: _Unique_ID (INTEGER primary key, not null, default 0), _IP and _Domain (Char (40)),
// _Is_Use (Boolean, not null, default 0).
void P_Declare_Host_Manager_Table(TvnCreate_Table& xvTable);

// Creates or migrates the table in the database, only on the first start of a new build (gIs_Need_Table_Update).
void P_Prepare_Host_Manager_Table(const QString& xcd_Database);

// How many entries the table holds, and how many of them are in use as a loaded entry reads it.
struct THost_Entry_Counts
{
    int _Total = 0;
    int _In_Use = 0;
};
// Both counts of the table, read in one pass.
THost_Entry_Counts F_Count_Host_Entries(TvnSQLite_Database& xvDatabase);
// The smallest and the largest _Unique_ID of the table; nothing when it is empty.
std::optional<std::pair<qint64, qint64>> F_Host_Entry_Id_Range(TvnSQLite_Database& xvDatabase);
// Where the entries whose _Unique_ID lies from xcFirst to xcLast stand: the smallest and the largest id there, and
// the ids xcRows entries above the smallest and below the largest (nothing when there are not that many more).
struct THost_Ids_Between
{
    qint64 _First = 0;
    qint64 _Last = 0;
    std::optional<qint64> _Rows_After_First;
    std::optional<qint64> _Rows_Before_Last;
};
// Nothing when no entry's id lies there. Read by a few lookups of the key, without reading the rows between.
std::optional<THost_Ids_Between> F_Host_Ids_Between(TvnSQLite_Database& xvDatabase, qint64 xcFirst, qint64 xcLast,
                                                    int xcRows);
// Both counts of the entries whose _Unique_ID lies from xcFirst to xcLast, read in one pass over them.
THost_Entry_Counts F_Count_Host_Entries_Between(TvnSQLite_Database& xvDatabase, qint64 xcFirst, qint64 xcLast);
// Every entry of the table in _Unique_ID order, each handed over as soon as it is read.
void P_Load_Host_Entries(TvnSQLite& xvQuery,
                         const std::function<void(std::unique_ptr<TData_Host_Manager> xvEntry)>& xcTake);
// Every entry of the table in _Unique_ID order.
std::vector<std::unique_ptr<TData_Host_Manager>> F_Load_Host_Entries(TvnSQLite& xvQuery);
// At most xcCount entries, newest (largest _Unique_ID) first, each below xcBelow_Unique_ID unless that is empty,
// each handed over as soon as it is read.
void P_Load_Host_Entries_Newest_First(TvnSQLite& xvQuery, const QString& xcBelow_Unique_ID, int xcCount,
                                      const std::function<void(std::unique_ptr<TData_Host_Manager> xvEntry)>& xcTake);

// Inserts the entry (_Unique_ID, _IP, _Domain, _Is_Use).
void P_Insert_Host_Entry(TvnSQLite& xvQuery, const TData_Host_Manager& xcEntry);

// Updates _IP, _Domain and _Is_Use of the entry's row, found by its _Unique_ID.
void P_Update_Host_Entry(TvnSQLite& xvQuery, const TData_Host_Manager& xcEntry);
