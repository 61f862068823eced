#include "app/hosts/hosts_table.h"

#include "core/database_types.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/sql_text.h"
#include "core/storage/sqlite_engine.h"
#include "core/storage/sqlite_query.h"

#include <algorithm>
#include <memory>

namespace {
// The columns after _Unique_ID, in their order: a loaded row is read by these positions.
const QString cColumn_IP = QStringLiteral("_IP");
const QString cColumn_Domain = QStringLiteral("_Domain");
const QString cColumn_Is_Use = QStringLiteral("_Is_Use");
constexpr int cPosition_Unique_ID = 0;
constexpr int cPosition_IP = 1;
constexpr int cPosition_Domain = 2;
constexpr int cPosition_Is_Use = 3;

void P_Set_Entry_Items(TvnSQLite& xvQuery, const TData_Host_Manager& xcEntry)
{
    xvQuery.P_Set_Item(cColumn_IP, xcEntry._IP);
    xvQuery.P_Set_Item(cColumn_Domain, xcEntry._Domain);
    xvQuery.P_Set_Item(cColumn_Is_Use, F_Boolean_To_Text(xcEntry._Is_Use));
}
}  // namespace

void P_Declare_Host_Manager_Table(TvnCreate_Table& xvTable)
{
    xvTable.P_Set_Table_Name(cHost_Manager_Table);
    xvTable.P_Add_Unique_ID();
    xvTable.P_Add_Char_40(cColumn_IP, QString(), false, false);
    xvTable.P_Add_Char_40(cColumn_Domain, QString(), false, false);
    xvTable.P_Add_Boolean(cColumn_Is_Use, false, true);
}

void P_Prepare_Host_Manager_Table(const QString& xcd_Database)
{
    if (!gIs_Need_Table_Update) {
        return;
    }
    TvnCreate_Table table;
    table.P_Set_d_Database(xcd_Database);
    P_Declare_Host_Manager_Table(table);
    table.P_Create();
}

namespace {
// Both counts of the table's rows that the condition (after WHERE, or none) keeps, in one pass over them.
THost_Entry_Counts F_Count_Host_Entries_Where(TvnSQLite_Database& xvDatabase, const QString& xcCondition)
{
    // In use as a loaded entry reads it (TvnSQLite::F_Boolean): the integer 1, or a value whose text is "1". The
    // column's numeric affinity stores every number or text that reads as 1 as the integer 1, so beside it only
    // the blob of the one byte "1" is in use: two plain comparisons, with no function called on each row.
    const auto statement = xvDatabase.F_Prepare(
        QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN ") + cColumn_Is_Use +
        QStringLiteral(" IN (1, x'31') THEN 1 END) FROM ") + cHost_Manager_Table +
        (xcCondition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + xcCondition));
    if (!statement->F_Step()) {
        return {};
    }
    return {statement->F_Column_Integer(0), statement->F_Column_Integer(1)};
}
}  // namespace

THost_Entry_Counts F_Count_Host_Entries(TvnSQLite_Database& xvDatabase)
{
    return F_Count_Host_Entries_Where(xvDatabase, QString());
}

std::optional<std::pair<qint64, qint64>> F_Host_Entry_Id_Range(TvnSQLite_Database& xvDatabase)
{
    // The id is the table's integer key: each end, asked for alone, is found without a scan (both in one SELECT
    // would read every row).
    const auto statement = xvDatabase.F_Prepare(QStringLiteral("SELECT (SELECT MIN(_Unique_ID) FROM %1), "
                                                               "(SELECT MAX(_Unique_ID) FROM %1)")
                                                    .arg(cHost_Manager_Table));
    if (!statement->F_Step() || !statement->F_Is_Column_Integer(0)) {
        return std::nullopt;
    }
    return std::pair{statement->F_Column_Int64(0), statement->F_Column_Int64(1)};
}

std::optional<THost_Ids_Between> F_Host_Ids_Between(TvnSQLite_Database& xvDatabase, qint64 xcFirst, qint64 xcLast,
                                                    int xcRows)
{
    const QString ids =
        QStringLiteral("SELECT _Unique_ID FROM %1 WHERE _Unique_ID BETWEEN %2 AND %3 ORDER BY _Unique_ID")
            .arg(cHost_Manager_Table)
            .arg(xcFirst)
            .arg(xcLast);
    const auto statement = xvDatabase.F_Prepare(
        QStringLiteral("SELECT (%1 LIMIT 1), (%1 DESC LIMIT 1), (%1 LIMIT 1 OFFSET %2), (%1 DESC LIMIT 1 OFFSET %2)")
            .arg(ids)
            .arg(xcRows));
    if (!statement->F_Step() || !statement->F_Is_Column_Integer(0)) {
        return std::nullopt;
    }
    THost_Ids_Between between{statement->F_Column_Int64(0), statement->F_Column_Int64(1), {}, {}};
    if (statement->F_Is_Column_Integer(2)) {
        between._Rows_After_First = statement->F_Column_Int64(2);
        between._Rows_Before_Last = statement->F_Column_Int64(3);
    }
    return between;
}

THost_Entry_Counts F_Count_Host_Entries_Between(TvnSQLite_Database& xvDatabase, qint64 xcFirst, qint64 xcLast)
{
    return F_Count_Host_Entries_Where(
        xvDatabase, QStringLiteral("_Unique_ID BETWEEN %1 AND %2").arg(xcFirst).arg(xcLast));
}

namespace {
// Reads the rows of the statement run on the query, each into a new entry handed over at once.
void P_Read_Host_Entries(TvnSQLite& xvQuery,
                         const std::function<void(std::unique_ptr<TData_Host_Manager> xvEntry)>& xcTake)
{
    while (xvQuery.F_Next()) {
        // Every field has its initial value from the class itself: the entry's room is not zeroed first as well.
        auto entry = std::make_unique_for_overwrite<TData_Host_Manager>();
        entry->_Unique_ID = xvQuery.F_Compact_Text(cPosition_Unique_ID);
        entry->_IP = xvQuery.F_Compact_Text(cPosition_IP);
        entry->_Domain = xvQuery.F_Compact_Text(cPosition_Domain);
        entry->_Is_Use = xvQuery.F_Boolean(cPosition_Is_Use);
        xcTake(std::move(entry));
    }
}
}  // namespace

void P_Load_Host_Entries(TvnSQLite& xvQuery,
                         const std::function<void(std::unique_ptr<TData_Host_Manager> xvEntry)>& xcTake)
{
    xvQuery.P_Set_Table_Name(cHost_Manager_Table);
    xvQuery.P_Set_Where(QString());
    xvQuery.P_Set_Order_By(QStringLiteral("_Unique_ID"));
    xvQuery.P_Execute_For_Next();
    P_Read_Host_Entries(xvQuery, xcTake);
}

void P_Load_Host_Entries_Newest_First(TvnSQLite& xvQuery, const QString& xcBelow_Unique_ID, int xcCount,
                                      const std::function<void(std::unique_ptr<TData_Host_Manager> xvEntry)>& xcTake)
{
    xvQuery.P_Set_Table_Name(cHost_Manager_Table);
    // The id is the table's integer key: compared as a number, the rows below it are found without a scan.
    bool is_Number = false;
    const qlonglong below = xcBelow_Unique_ID.toLongLong(&is_Number);
    xvQuery.P_Set_Where(xcBelow_Unique_ID.isEmpty() ? QString()
                        : QStringLiteral("_Unique_ID < ") +
                              (is_Number ? QString::number(below) : F_SQL_Value(xcBelow_Unique_ID)));
    xvQuery.P_Set_Order_By(QStringLiteral("_Unique_ID DESC LIMIT ") + QString::number(std::max(0, xcCount)));
    xvQuery.P_Execute_For_Next();
    P_Read_Host_Entries(xvQuery, xcTake);
}

std::vector<std::unique_ptr<TData_Host_Manager>> F_Load_Host_Entries(TvnSQLite& xvQuery)
{
    std::vector<std::unique_ptr<TData_Host_Manager>> entries;
    P_Load_Host_Entries(xvQuery, [&](std::unique_ptr<TData_Host_Manager> xvEntry) {
        entries.push_back(std::move(xvEntry));
    });
    return entries;
}

void P_Insert_Host_Entry(TvnSQLite& xvQuery, const TData_Host_Manager& xcEntry)
{
    xvQuery.P_Set_Table_Name(cHost_Manager_Table);
    xvQuery.P_Set_Item(QStringLiteral("_Unique_ID"), xcEntry._Unique_ID);
    P_Set_Entry_Items(xvQuery, xcEntry);
    xvQuery.P_Do_Query(TEnum_Query_Type::qt_Insert);
}

void P_Update_Host_Entry(TvnSQLite& xvQuery, const TData_Host_Manager& xcEntry)
{
    xvQuery.P_Set_Table_Name(cHost_Manager_Table);
    P_Set_Entry_Items(xvQuery, xcEntry);
    xvQuery.P_Do_Query(TEnum_Query_Type::qt_Update, QStringLiteral("_Unique_ID = ") + F_SQL_Value(xcEntry._Unique_ID));
}
