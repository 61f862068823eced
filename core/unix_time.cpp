#include "core/unix_time.h"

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
