#pragma once
// The Unix second of a local date and time written "yyyy-MM-dd HH:mm:ss", for tables of schedule cases; and of today
// (the date of gNow) at an hour and minute.

#include "core/globals.h"
#include "core/unix_time.h"

#include <QDateTime>
#include <QTime>

inline qint64 F_UnixTime_At(const char* xcDateTime)
{
    return F_UnixTime_From_DateTime(
        QDateTime::fromString(QLatin1String(xcDateTime), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

namespace vntest {

inline qint64 F_Today_At(int xcHour, int xcMinute)
{
    return F_UnixTime_From_DateTime(QDateTime(gNow.date(), QTime(xcHour, xcMinute)));
}

}  // namespace vntest
