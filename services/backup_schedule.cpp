#include "services/backup_schedule.h"

#include "core/unix_time.h"

#include <algorithm>

namespace {
constexpr qint64 cCheck_Step = 10;

qint64 F_At_Time(const QDate& xcDay, const QTime& xcTime)
{
    return F_UnixTime_From_DateTime(QDateTime(xcDay, QTime(xcTime.hour(), xcTime.minute(), 0)));
}

// Sunday is the first day of the week: dow_Sunday 0 ... dow_Saturday 6.
TEnum_Day_of_Week F_Day_of_Week(const QDate& xcDay)
{
    return static_cast<TEnum_Day_of_Week>(xcDay.dayOfWeek() % 7);
}

qint64 F_Next_Multiple_Of_Step(qint64 xcUnixTime)
{
    const qint64 remainder = ((xcUnixTime % cCheck_Step) + cCheck_Step) % cCheck_Step;
    return remainder == 0 ? xcUnixTime : xcUnixTime + cCheck_Step - remainder;
}
}  // namespace

std::optional<qint64> F_Backup_Target_UnixTime(const TRecord_Basic_Configuration& xcConfiguration,
                                               qint64 xcUnixTime)
{
    const QDateTime now = F_DateTime_From_UnixTime(xcUnixTime);
    const QDate today = now.date();
    const QTime time = xcConfiguration._Auto_Backup_Time;
    switch (xcConfiguration._Auto_Backup_Time_Type) {
    case TEnum_Period_Event_Type::pet_After_Time:
    case TEnum_Period_Event_Type::pet_Fixed_Time:
        return xcConfiguration._Auto_Backup_UnixTime;
    case TEnum_Period_Event_Type::pet_Everyday:
        return F_At_Time(today, time);
    case TEnum_Period_Event_Type::pet_Every_Hour:
        return F_At_Time(today, QTime(now.time().hour(), xcConfiguration._Auto_Backup_Minute % 60));
    case TEnum_Period_Event_Type::pet_Every_Week:
        if (F_Day_of_Week(today) != xcConfiguration._Auto_Backup_Day_of_Week) {
            return std::nullopt;
        }
        return F_At_Time(today, time);
    case TEnum_Period_Event_Type::pet_Every_Month: {
        const int wanted = xcConfiguration._Auto_Backup_31_Date;
        if (wanted < 1 || today.day() != std::min(wanted, today.daysInMonth())) {
            return std::nullopt;
        }
        return F_At_Time(today, time);
    }
    }
    return std::nullopt;
}

std::optional<qint64> F_Due_Backup_UnixTime(const TRecord_Basic_Configuration& xcConfiguration,
                                            qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime)
{
    if (xcLast_Tick_UnixTime == xcUnixTime) {
        return std::nullopt;
    }
    const qint64 first = xcLast_Tick_UnixTime < xcUnixTime
                             ? std::max(xcLast_Tick_UnixTime + 1, xcUnixTime - cSeconds_Per_Day + 1)
                             : xcUnixTime;
    for (qint64 second = F_Next_Multiple_Of_Step(first); second <= xcUnixTime; second += cCheck_Step) {
        if (F_Backup_Target_UnixTime(xcConfiguration, second) == second) {
            return second;
        }
    }
    return std::nullopt;
}
