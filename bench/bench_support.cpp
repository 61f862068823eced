#include "bench/bench_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

double F_Median_ms(int xcRuns, const std::function<void()>& xcWork)
{
    std::vector<double> times;
    for (int run = 0; run < std::max(1, xcRuns); ++run) {
        QElapsedTimer clock;
        clock.start();
        xcWork();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

TData_Host_Manager F_Bench_Entry(int xcIndex)
{
    TData_Host_Manager entry;
    entry._Unique_ID = QString::number(1387463400LL + xcIndex);
    entry._IP = QStringLiteral("10.%1.%2.%3").arg(xcIndex >> 16 & 255).arg(xcIndex >> 8 & 255).arg(xcIndex & 255);
    entry._Domain = xcIndex % 4 == 0 ? QStringLiteral("http://host%1.example.com/").arg(xcIndex)
                                     : QStringLiteral("host%1.example.com").arg(xcIndex);
    entry._Is_Use = xcIndex % 3 != 0;
    return entry;
}

namespace {

void P_Execute(sqlite3* xvHandle, const QByteArray& xcStatement)
{
    if (sqlite3_exec(xvHandle, xcStatement.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        qFatal("%s: %s", xcStatement.constData(), sqlite3_errmsg(xvHandle));
    }
}

QString F_Column_Text(sqlite3_stmt* xvStatement, int xcColumn)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(xvStatement, xcColumn)),
                             sqlite3_column_bytes(xvStatement, xcColumn));
}

// Ends the bench unless the table's row of that entry's id holds the entry's values.
void P_Check_Bench_Entry(sqlite3* xvHandle, const QByteArray& xcTable, int xcIndex)
{
    const TData_Host_Manager expected = F_Bench_Entry(xcIndex);
    const QByteArray select = "SELECT _IP, _Domain, _Is_Use FROM " + xcTable + " WHERE _Unique_ID = ?";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(xvHandle, select.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        qFatal("%s: %s", select.constData(), sqlite3_errmsg(xvHandle));
    }
    const QByteArray id = expected._Unique_ID.F_Text().toUtf8();
    sqlite3_bind_text(statement, 1, id.constData(), static_cast<int>(id.size()), SQLITE_STATIC);
    const bool is_Same = sqlite3_step(statement) == SQLITE_ROW && F_Column_Text(statement, 0) == expected._IP &&
                         F_Column_Text(statement, 1) == expected._Domain &&
                         F_Column_Text(statement, 2) == (expected._Is_Use ? QStringLiteral("1") : QStringLiteral("0"));
    sqlite3_finalize(statement);
    if (!is_Same) {
        qFatal("the seeded entry %d is not the bench's entry", xcIndex);
    }
}

}  // namespace

void P_Insert_Bench_Entries(const QString& xcd_Database, const QString& xcTable, int xcCount)
{
    if (xcCount <= 0) {
        return;
    }
    sqlite3* handle = nullptr;
    if (sqlite3_open(QFile::encodeName(xcd_Database).constData(), &handle) != SQLITE_OK) {
        qFatal("cannot open %s", qPrintable(xcd_Database));
    }
    const QByteArray table = xcTable.toUtf8();
    P_Execute(handle, "PRAGMA journal_mode=OFF");
    P_Execute(handle, "PRAGMA synchronous=OFF");
    // The rows in index order, each value the text F_Bench_Entry makes.
    P_Execute(handle, "WITH RECURSIVE indexes(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM indexes WHERE i + 1 < " +
                          QByteArray::number(xcCount) + ") INSERT INTO " + table +
                          " (_Unique_ID, _IP, _Domain, _Is_Use) SELECT CAST(1387463400 + i AS TEXT),"
                          " '10.' || ((i >> 16) & 255) || '.' || ((i >> 8) & 255) || '.' || (i & 255),"
                          " CASE WHEN i % 4 = 0 THEN 'http://host' || i || '.example.com/'"
                          " ELSE 'host' || i || '.example.com' END,"
                          " CASE WHEN i % 3 != 0 THEN '1' ELSE '0' END FROM indexes");
    for (const int index : {0, 1, 2, 3, 255, 256, 65535, 65536, xcCount / 2, xcCount - 1}) {
        if (index < xcCount) {
            P_Check_Bench_Entry(handle, table, index);
        }
    }
    sqlite3_close(handle);
}

void P_Plain_Write(const QString& xcd_File, const QByteArray& xcBytes)
{
    QFile file(xcd_File);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(xcBytes) != xcBytes.size()) {
        qFatal("plain write failed");
    }
}

void P_Bare_Select(const QString& xcd_Database)
{
    sqlite3* handle = nullptr;
    sqlite3_open(QFile::encodeName(xcd_Database).constData(), &handle);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT * FROM vnHost_Manager ORDER BY _Unique_ID", -1, &statement, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            sqlite3_column_text(statement, column);
            bytes += static_cast<size_t>(sqlite3_column_bytes(statement, column));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    if (bytes == 0) {
        qFatal("no rows");
    }
}
