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

// The bytes written to the file with one plain write over it; a failure ends the bench.
void P_Plain_Write(const QString& xcd_File, const QByteArray& xcBytes);

// A bare SELECT of the hosts table's rows in _Unique_ID order: every column read as text, nothing kept.
void P_Bare_Select(const QString& xcd_Database);
