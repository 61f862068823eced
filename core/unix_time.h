#pragma once
// Unix time in this program is the local wall clock counted as if it were UTC: the whole seconds between a local
// date and time and 1970-01-01 00:00 of the same clock, negative before it, without any time-zone conversion.

#include <QDateTime>

constexpr qint64 cSeconds_Per_Minute = 60;
constexpr qint64 cSeconds_Per_Hour = 60 * cSeconds_Per_Minute;
constexpr qint64 cSeconds_Per_Day = 24 * cSeconds_Per_Hour;

qint64 F_UnixTime_From_DateTime(const QDateTime& xcLocal);
// The local date and time of a Unix second (the inverse of the above).
QDateTime F_DateTime_From_UnixTime(qint64 xcUnixTime);

class QTime;

// The Unix second of the next moment at that hour and minute: today's when it is not earlier than gNow_UnixTime,
// else tomorrow's. Seconds of the given time are ignored.
qint64 F_Next_UnixTime_Of_Time(const QTime& xcTime);
