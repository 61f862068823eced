#include "core/unix_time.h"

#include "core/globals.h"

#include <QTimeZone>

qint64 F_UnixTime_From_DateTime(const QDateTime& xcLocal)
{
    const QTime time = xcLocal.time();
    const QDateTime asUtc(xcLocal.date(), QTime(time.hour(), time.minute(), time.second()), QTimeZone::utc());
    return asUtc.toSecsSinceEpoch();
}

QDateTime F_DateTime_From_UnixTime(qint64 xcUnixTime)
{
    const QDateTime asUtc = QDateTime::fromSecsSinceEpoch(xcUnixTime, QTimeZone::utc());
    return QDateTime(asUtc.date(), asUtc.time());
}

qint64 F_Next_UnixTime_Of_Time(const QTime& xcTime)
{
    const QTime hour_minute(xcTime.hour(), xcTime.minute(), 0);
    const qint64 today = F_UnixTime_From_DateTime(QDateTime(gNow.date(), hour_minute));
    if (today >= gNow_UnixTime) {
        return today;
    }
    return F_UnixTime_From_DateTime(QDateTime(gNow.date().addDays(1), hour_minute));
}
