#pragma once
// The Unix second of a local date and time written "yyyy-MM-dd HH:mm:ss", for tables of schedule cases.

#include "core/unix_time.h"

#include <QDateTime>

inline qint64 F_UnixTime_At(const char* xcDateTime)
{
    return F_UnixTime_From_DateTime(
        QDateTime::fromString(QLatin1String(xcDateTime), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}
