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
