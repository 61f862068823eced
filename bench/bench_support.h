#pragma once
// What the benchmarks share: the median of timed runs, the entries they seed, and the floors they measure against
// (a plain write of bytes, a bare SQLite SELECT of the hosts table).

#include "core/host_types.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The median time of the runs of the work, in milliseconds.
double F_Median_ms(int xcRuns, const std::function<void()>& xcWork);

// The entry of that index: increasing ids, IPs 10.x.y.z, every fourth domain a web address, two in three in use.
TData_Host_Manager F_Bench_Entry(int xcIndex);

// Inserts the entries of the indexes 0 to count - 1 into the table of that database, as F_Bench_Entry makes them and
// as texts, the program's way of writing a row's values: one statement that makes the rows itself, without a
// rollback journal or syncs (the database stands only once it is whole); some rows are then read back and compared
// with F_Bench_Entry. A failure ends the bench.
void P_Insert_Bench_Entries(const QString& xcd_Database, const QString& xcTable, int xcCount);

// The bytes written to the file with one plain write over it; a failure ends the bench.
void P_Plain_Write(const QString& xcd_File, const QByteArray& xcBytes);

// A bare SELECT of the hosts table's rows in _Unique_ID order: every column read as text, nothing kept.
void P_Bare_Select(const QString& xcd_Database);
