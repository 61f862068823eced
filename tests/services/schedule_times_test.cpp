// What the schedule pages compute without their widgets: the span of "after a time" and its second, the next run
// of the scheduled backup with its note, and the check of the scheduled close before the dialog closes.

#include "services/schedule_times.h"

#include "core/unix_time.h"
#include "tests/support/unix_time_at.h"
#include "services/backup_schedule.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using enum TEnum_Period_Event_Type;
using enum TEnum_Day_of_Week;
using enum TEnum_Close_Readiness;

// ---- The span of "after a time" ----

TEST(Schedule_Times, Confirming_A_Span_Stores_Now_Plus_The_Span_With_The_Seconds_Set_To_Zero)
{
    // The sum is cut down to the full minute: 10:17:42 plus 5 minutes is 10:22:42 and becomes
    // 10:22:00. Other rows carry over midnight and the end of the year. The last one lies before
    // 1970: 23:00:30 is -3570, plus 60 is -3510, and the cut must go down to -3540 (23:01:00);
    // subtracting the plain C++ remainder of -30 would lead to -3480, which is 23:02:00.
    const struct
    {
        const char* _Now;
        TRecord_Day_Hour_Minute _Span;
        const char* _Expected;
    } cases[] = {
        {"2013-12-19 10:17:42", {0, 0, 5}, "2013-12-19 10:22:00"},
        {"2013-12-19 14:30:00", {0, 1, 0}, "2013-12-19 15:30:00"},
        {"2013-12-19 23:59:59", {1, 0, 1}, "2013-12-21 00:00:00"},
        {"2013-12-31 22:10:30", {2, 3, 50}, "2014-01-03 02:00:00"},
        {"1969-12-31 23:00:30", {0, 0, 1}, "1969-12-31 23:01:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F_UnixTime_After_Span(F_UnixTime_At(c._Now), c._Span), F_UnixTime_At(c._Expected)) << c._Now;
    }
    EXPECT_EQ(F_UnixTime_At("1969-12-31 23:01:00"), -59 * 60) << "before 1970 the seconds count below zero";
}

TEST(Schedule_Times, A_Stored_Target_Shows_Its_Span_Again_And_A_Passed_One_The_Default)
{
    // A started minute counts as a whole one, so 4 minutes 18 seconds gives 5 and a single second
    // gives 1. Rounding down instead would give 0 for the latter, a span the close check refuses.
    // A target equal to now already counts as passed and yields the default.
    const struct
    {
        const char* _Now;
        const char* _Target;
        TRecord_Day_Hour_Minute _Expected;
    } cases[] = {
        {"2013-12-19 10:17:42", "2013-12-19 10:22:00", {0, 0, 5}},
        {"2013-12-19 10:17:00", "2013-12-19 10:22:00", {0, 0, 5}},
        {"2013-12-19 10:21:59", "2013-12-19 10:22:00", {0, 0, 1}},
        {"2013-12-19 14:30:00", "2013-12-21 17:34:00", {2, 3, 4}},
        {"2013-12-19 14:30:00", "2013-12-19 14:30:00", cDefault_Schedule_Span},
        {"2013-12-19 14:30:00", "2013-12-19 14:29:00", cDefault_Schedule_Span},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F_Span_Until(F_UnixTime_At(c._Now), F_UnixTime_At(c._Target)), c._Expected) << c._Now << " to " << c._Target;
    }
    EXPECT_EQ(cDefault_Schedule_Span, (TRecord_Day_Hour_Minute{0, 1, 0}));
}

TEST(Schedule_Times, Confirming_A_Shown_Span_Again_Keeps_The_Target)
{
    // The target is 14:35:00. Opened again at 14:30:59, 4 minutes and 1 second are left, shown as
    // 5; added to now that is 14:35:59, cut to 14:35:00. The two functions have to round in
    // opposite directions, or an OK without a change could shift the target by a minute.
    const qint64 target = F_UnixTime_After_Span(F_UnixTime_At("2013-12-19 14:30:00"), {0, 0, 5});
    for (const char* reopened : {"2013-12-19 14:30:00", "2013-12-19 14:30:20", "2013-12-19 14:30:59"}) {
        const qint64 now = F_UnixTime_At(reopened);
        EXPECT_EQ(F_UnixTime_After_Span(now, F_Span_Until(now, target)), target) << reopened;
    }
}

// ---- The next run of the scheduled backup ----

struct TBackup_Case
{
    const char* _Said;
    TEnum_Period_Event_Type _Type;
    const char* _Time;  // "HH:mm", or a whole moment for pet_Fixed_Time ("" for none)
    int _Value;         // the minute, the weekday or the day of the month
    const char* _Now;
    std::optional<const char*> _Run;
    const char* _Note;
};

// Puts the row's one value into all three number fields, since the type decides which of them
// matters for the run.
TRecord_Basic_Configuration F_Schedule(const TBackup_Case& xcCase)
{
    TRecord_Basic_Configuration schedule;
    schedule._Auto_Backup_Time_Type = xcCase._Type;
    const QString time = QLatin1String(xcCase._Time);
    if (xcCase._Type == pet_Fixed_Time) {
        schedule._Auto_Backup_UnixTime = time.isEmpty() ? 0 : F_UnixTime_At(xcCase._Time);
    } else {
        // An empty text gives an invalid QTime, which the hourly and span rows can afford because
        // their result does not depend on a time of day.
        schedule._Auto_Backup_Time = QTime::fromString(time, QStringLiteral("HH:mm"));
    }
    schedule._Auto_Backup_Minute = static_cast<quint16>(xcCase._Value);
    // The remainder keeps the cast within 0 to 6 for rows whose value is a minute or a day of the
    // month; 45, for example, gives 3.
    schedule._Auto_Backup_Day_of_Week = static_cast<TEnum_Day_of_Week>(xcCase._Value % 7);
    schedule._Auto_Backup_31_Date = static_cast<quint16>(xcCase._Value);
    return schedule;
}

// A run at the current second still counts as ahead, so 14:30 at 14:30:00 is today. The week
// begins on Sunday: seen from Tuesday the 17th, Sunday the 22nd already carries the next-week
// note. A day past the end of the month falls back to its last day and gets a note, as 31 does on
// 2014-02-10 (the 28th). Once April 30 at 08:00 has passed, the run moves to May 31, where the day
// exists and no note is due.
TEST(Schedule_Times, The_Next_Backup_Run_And_Its_Note_For_Every_Type)
{
    // 2013-12-19 is a Thursday.
    const TBackup_Case cases[] = {
        {"a span has no run, its hint is the target moment", pet_After_Time, "", 0, "2013-12-19 14:30:00",
         std::nullopt, ""},
        {"a fixed time runs then", pet_Fixed_Time, "2013-12-20 09:00:00", 0, "2013-12-19 14:30:00",
         "2013-12-20 09:00:00", ""},
        {"a fixed time without a moment shows nothing", pet_Fixed_Time, "", 0, "2013-12-19 14:30:00", std::nullopt,
         ""},
        {"every day later today", pet_Everyday, "15:00", 0, "2013-12-19 14:30:00", "2013-12-19 15:00:00", ""},
        {"every day at this very minute", pet_Everyday, "14:30", 0, "2013-12-19 14:30:00", "2013-12-19 14:30:00",
         ""},
        {"every day, passed today", pet_Everyday, "14:00", 0, "2013-12-19 14:30:00", "2013-12-20 14:00:00", ""},
        {"every day at 00:00 runs at midnight", pet_Everyday, "00:00", 0, "2013-12-19 14:30:00", "2013-12-20 00:00:00",
         ""},
        {"every hour at minute 0 at 10:20", pet_Every_Hour, "", 0, "2013-12-19 10:20:00", "2013-12-19 11:00:00", ""},
        {"every hour, later in this hour", pet_Every_Hour, "", 45, "2013-12-19 14:30:00", "2013-12-19 14:45:00", ""},
        {"every week, today later", pet_Every_Week, "16:00", int(dow_Thursday), "2013-12-19 14:30:00",
         "2013-12-19 16:00:00", ""},
        {"every week, today passed: a week later", pet_Every_Week, "09:00", int(dow_Thursday),
         "2013-12-19 14:30:00", "2013-12-26 09:00:00", ""},
        {"every week, later in this week", pet_Every_Week, "08:00", int(dow_Saturday), "2013-12-19 14:30:00",
         "2013-12-21 08:00:00", ""},
        {"every week, Sunday is in the next week", pet_Every_Week, "08:00", int(dow_Sunday), "2013-12-19 14:30:00",
         "2013-12-22 08:00:00", " (다음주 : 2013-12-22)"},
        {"every week, Sunday chosen on a Tuesday", pet_Every_Week, "08:00", int(dow_Sunday), "2013-12-17 10:00:00",
         "2013-12-22 08:00:00", " (다음주 : 2013-12-22)"},
        {"every month, later this month", pet_Every_Month, "08:00", 20, "2013-12-19 14:30:00", "2013-12-20 08:00:00",
         ""},
        {"every month, passed: next month", pet_Every_Month, "08:00", 19, "2013-12-19 14:30:00",
         "2014-01-19 08:00:00", ""},
        {"every month, day 31 in February: its last day", pet_Every_Month, "08:00", 31, "2014-02-10 12:00:00",
         "2014-02-28 08:00:00", " (이달의 마지막날 : 28)"},
        {"every month, day 31 in April", pet_Every_Month, "23:00", 31, "2014-04-30 22:00:00", "2014-04-30 23:00:00",
         " (이달의 마지막날 : 30)"},
        {"every month, day 31 after April's last day passed", pet_Every_Month, "08:00", 31, "2014-04-30 09:00:00",
         "2014-05-31 08:00:00", ""},
        {"every month, a day out of range shows nothing", pet_Every_Month, "08:00", 0, "2013-12-19 14:30:00",
         std::nullopt, ""},
    };
    for (const TBackup_Case& c : cases) {
        const TRecord_Basic_Configuration schedule = F_Schedule(c);
        const std::optional<TRecord_Next_Run> run = F_Next_Backup_Run(schedule, F_UnixTime_At(c._Now));
        // The row expects no run; continuing here keeps the code below from reading an empty
        // optional.
        if (!c._Run) {
            EXPECT_EQ(run, std::nullopt) << c._Said;
            continue;
        }
        ASSERT_TRUE(run.has_value()) << c._Said;
        // Some notes contain Korean text, so they are read as UTF-8; QLatin1String, good enough
        // for the times, would garble them.
        EXPECT_EQ(*run, (TRecord_Next_Run{F_UnixTime_At(*c._Run), QString::fromUtf8(c._Note)})) << c._Said;
        // What the page announces is the second the tick's backup check fires on.
        EXPECT_EQ(F_Due_Backup_UnixTime(schedule, run->_UnixTime - 1, run->_UnixTime), run->_UnixTime) << c._Said;
    }
}

// ---- The check of the scheduled close ----

TEST(Schedule_Times, The_Scheduled_Close_Needs_A_Time_That_Has_Not_Passed)
{
    const qint64 now = F_UnixTime_At("2013-12-19 14:30:00");
    // The switch outranks the rest: off is ready even with a passed time. A Unix time of exactly 0
    // means no time and -3600 a past one, so the empty check must not be widened to less than or
    // equal to 0. For the daily type today's 00:00 is ready although it has passed, and a span of
    // one minute is ready with a Unix time of 0. The hourly row has both a span and a later moment
    // and still gets cr_No_Time, because of its type.
    const struct
    {
        const char* _Said;
        bool _Is_On;
        TEnum_Period_Event_Type _Type;
        TRecord_Day_Hour_Minute _Span;
        qint64 _UnixTime;
        TEnum_Close_Readiness _Expected;
    } cases[] = {
        {"a switch that is off lets anything pass", false, pet_Fixed_Time, {}, now - 60, cr_Ready},
        {"a fixed time one minute ago", true, pet_Fixed_Time, {}, now - 60, cr_Past},
        {"a fixed time one second ago", true, pet_Fixed_Time, {}, now - 1, cr_Past},
        {"a fixed time now", true, pet_Fixed_Time, {}, now, cr_Ready},
        {"a fixed time later", true, pet_Fixed_Time, {}, now + 3600, cr_Ready},
        {"a fixed time before 1970", true, pet_Fixed_Time, {}, -3600, cr_Past},
        {"no fixed time", true, pet_Fixed_Time, {}, 0, cr_No_Time},
        {"a span of zero", true, pet_After_Time, {0, 0, 0}, 0, cr_No_Time},
        {"a span of one minute", true, pet_After_Time, {0, 0, 1}, 0, cr_Ready},
        {"a daily time of 00:00 is the close at midnight", true, pet_Everyday, {}, F_UnixTime_At("2013-12-19 00:00:00"),
         cr_Ready},
        {"a daily time", true, pet_Everyday, {}, F_UnixTime_At("2013-12-19 07:30:00"), cr_Ready},
        {"an empty daily time", true, pet_Everyday, {}, 0, cr_No_Time},
        {"a type the page does not offer", true, pet_Every_Hour, {0, 1, 0}, now + 60, cr_No_Time},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F_Close_Readiness(c._Is_On, c._Type, c._Span, c._UnixTime, now), c._Expected) << c._Said;
    }
}

}  // namespace
