#include "services/backup_schedule.h"

#include "core/unix_time.h"
#include "tests/support/unix_time_at.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
using enum TEnum_Period_Event_Type;
using enum TEnum_Day_of_Week;

constexpr int F_Day(TEnum_Day_of_Week xcDay)
{
    return static_cast<int>(xcDay);
}

struct TSchedule
{
    TEnum_Period_Event_Type _Type;
    const char* _Time_Or_Target;  // "HH:mm" for the day's time, or a whole moment for the one-time types
    int _Minute_Day_Or_Weekday;   // the minute (every hour), the day (every month) or the weekday (every week)
};

TRecord_Basic_Configuration F_Configuration(const TSchedule& xcSchedule)
{
    TRecord_Basic_Configuration configuration;
    configuration._Auto_Backup_Time_Type = xcSchedule._Type;
    const QString time = QLatin1String(xcSchedule._Time_Or_Target);
    if (time.size() > 5) {
        configuration._Auto_Backup_UnixTime = F_UnixTime_At(xcSchedule._Time_Or_Target);
    } else {
        configuration._Auto_Backup_Time = QTime::fromString(time, QStringLiteral("HH:mm"));
    }
    configuration._Auto_Backup_Minute = static_cast<quint16>(xcSchedule._Minute_Day_Or_Weekday);
    configuration._Auto_Backup_31_Date = static_cast<quint16>(xcSchedule._Minute_Day_Or_Weekday);
    configuration._Auto_Backup_Day_of_Week = static_cast<TEnum_Day_of_Week>(xcSchedule._Minute_Day_Or_Weekday);
    return configuration;
}

TEST(Backup_Schedule, ATickRunsTheBackupOnlyWhenOneOfItsSecondsIsTheScheduleTarget)
{
    const struct
    {
        const char* _Case;
        TSchedule _Schedule;
        const char* _Last_Tick;
        const char* _Tick;
        const char* _Due;  // nullptr: none
    } cases[] = {
        {"every hour at minute 30, on the second", {pet_Every_Hour, "", 30}, "2013-12-19 15:29:59", "2013-12-19 15:30:00", "2013-12-19 15:30:00"},
        {"every hour at minute 30, in another hour too", {pet_Every_Hour, "", 30}, "2013-12-19 03:29:59", "2013-12-19 03:30:00", "2013-12-19 03:30:00"},
        {"every hour at minute 30, a minute later", {pet_Every_Hour, "", 30}, "2013-12-19 15:30:59", "2013-12-19 15:31:00", nullptr},
        {"every hour at minute 30, the tick skipped the second", {pet_Every_Hour, "", 30}, "2013-12-19 15:29:59", "2013-12-19 15:30:02", "2013-12-19 15:30:00"},
        {"every hour, two ticks within one second check once", {pet_Every_Hour, "", 30}, "2013-12-19 15:30:00", "2013-12-19 15:30:00", nullptr},
        {"every hour, a clock set back onto the target", {pet_Every_Hour, "", 30}, "2013-12-19 15:40:00", "2013-12-19 15:30:00", "2013-12-19 15:30:00"},
        {"every hour, a tick two days late looks back one day", {pet_Every_Hour, "", 30}, "2013-12-17 15:00:00", "2013-12-19 15:00:00", "2013-12-18 15:30:00"},
        {"every day at 09:15", {pet_Everyday, "09:15", 0}, "2013-12-19 09:14:59", "2013-12-19 09:15:00", "2013-12-19 09:15:00"},
        {"every day at 09:15, ten seconds later", {pet_Everyday, "09:15", 0}, "2013-12-19 09:15:09", "2013-12-19 09:15:10", nullptr},
        {"every Sunday at 08:00, on a Sunday", {pet_Every_Week, "08:00", F_Day(dow_Sunday)}, "2013-12-22 07:59:59", "2013-12-22 08:00:00", "2013-12-22 08:00:00"},
        {"every Sunday at 08:00, on a Monday", {pet_Every_Week, "08:00", F_Day(dow_Sunday)}, "2013-12-23 07:59:59", "2013-12-23 08:00:00", nullptr},
        {"every Sunday at 08:00, on a Saturday", {pet_Every_Week, "08:00", F_Day(dow_Sunday)}, "2013-12-21 07:59:59", "2013-12-21 08:00:00", nullptr},
        {"every Saturday, the last day of a week that starts on Sunday", {pet_Every_Week, "08:00", F_Day(dow_Saturday)}, "2013-12-21 07:59:59", "2013-12-21 08:00:00", "2013-12-21 08:00:00"},
        {"every Thursday at 14:30", {pet_Every_Week, "14:30", F_Day(dow_Thursday)}, "2013-12-19 14:29:59", "2013-12-19 14:30:00", "2013-12-19 14:30:00"},
        {"every month on the 31st, in December", {pet_Every_Month, "10:00", 31}, "2013-12-31 09:59:59", "2013-12-31 10:00:00", "2013-12-31 10:00:00"},
        {"every month on the 31st, April's last day", {pet_Every_Month, "10:00", 31}, "2014-04-30 09:59:59", "2014-04-30 10:00:00", "2014-04-30 10:00:00"},
        {"every month on the 31st, April 29th", {pet_Every_Month, "10:00", 31}, "2014-04-29 09:59:59", "2014-04-29 10:00:00", nullptr},
        {"every month on the 30th, February's last day", {pet_Every_Month, "10:00", 30}, "2014-02-28 09:59:59", "2014-02-28 10:00:00", "2014-02-28 10:00:00"},
        {"every month on the 29th, a leap February's 28th", {pet_Every_Month, "10:00", 29}, "2016-02-28 09:59:59", "2016-02-28 10:00:00", nullptr},
        {"every month on the 15th", {pet_Every_Month, "10:00", 15}, "2014-04-15 09:59:59", "2014-04-15 10:00:00", "2014-04-15 10:00:00"},
        {"every month without a day", {pet_Every_Month, "10:00", 0}, "2014-04-30 09:59:59", "2014-04-30 10:00:00", nullptr},
        {"a fixed time", {pet_Fixed_Time, "2013-12-19 12:00:00", 0}, "2013-12-19 11:59:59", "2013-12-19 12:00:00", "2013-12-19 12:00:00"},
        {"a fixed time already passed", {pet_Fixed_Time, "2013-12-19 12:00:00", 0}, "2013-12-19 12:00:09", "2013-12-19 12:00:10", nullptr},
        {"a fixed time off the seconds divisible by 10 never fires", {pet_Fixed_Time, "2013-12-19 12:00:05", 0}, "2013-12-19 11:59:59", "2013-12-19 12:00:10", nullptr},
        {"a time after a span", {pet_After_Time, "2013-12-19 16:00:00", 0}, "2013-12-19 15:59:58", "2013-12-19 16:00:01", "2013-12-19 16:00:00"},
    };
    for (const auto& test_Case : cases) {
        const std::optional<qint64> due = F_Due_Backup_UnixTime(F_Configuration(test_Case._Schedule),
                                                                F_UnixTime_At(test_Case._Last_Tick), F_UnixTime_At(test_Case._Tick));
        const std::optional<qint64> expected =
            test_Case._Due ? std::optional<qint64>(F_UnixTime_At(test_Case._Due)) : std::nullopt;
        EXPECT_EQ(due, expected) << test_Case._Case;
    }
}

TEST(Backup_Schedule, OtherDaysHaveNoTargetAndTheDailyTargetsFallOnSecondZero)
{
    const TRecord_Basic_Configuration weekly = F_Configuration({pet_Every_Week, "08:00", F_Day(dow_Monday)});
    EXPECT_EQ(F_Backup_Target_UnixTime(weekly, F_UnixTime_At("2013-12-19 08:00:00")), std::nullopt);
    EXPECT_EQ(F_Backup_Target_UnixTime(weekly, F_UnixTime_At("2013-12-23 23:59:59")), F_UnixTime_At("2013-12-23 08:00:00"));
    const TRecord_Basic_Configuration daily = F_Configuration({pet_Everyday, "23:59", 0});
    EXPECT_EQ(F_Backup_Target_UnixTime(daily, F_UnixTime_At("2013-12-19 00:00:01")), F_UnixTime_At("2013-12-19 23:59:00"));
}

}  // namespace
