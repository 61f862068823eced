/*
 * Turns spans, stored moments and the backup record into the values that schedule pages show and
 * check, taking the current time as a parameter. F_UnixTime_After_Span and F_Span_Until are
 * counterparts: one cuts the seconds off the target, the other rounds the remaining time up, so a
 * span shown again shortly after it was stored reads the same. F_Next_Backup_Run probes the backup
 * schedule through F_Next_Target and then has F_Note_Of word the result.
 */
#include "services/schedule_times.h"

#include "core/unix_time.h"
#include "services/backup_schedule.h"

namespace {

using enum TEnum_Period_Event_Type;

// Enough days to reach the chosen day of the month from any day.
constexpr int cDays_To_Search = 62;

// Sunday is the first day of the week: 0 ... Saturday 6.
int F_Day_Index(const QDate& xcDay)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder leaves Monday to Saturday as they are and
    // turns Sunday into 0.
    return xcDay.dayOfWeek() % 7;
}

// The first target of the backup schedule not before now, looking that many steps ahead.
std::optional<qint64> F_Next_Target(const TRecord_Basic_Configuration& xcSchedule, qint64 xcNow_UnixTime,
                                    qint64 xcStep, int xcSteps)
{
    for (int step = 0; step <= xcSteps; ++step) {
        const std::optional<qint64> target = F_Backup_Target_UnixTime(xcSchedule, xcNow_UnixTime + step * xcStep);
        // A probe can yield a moment already over: at 10:00 a target of 09:00 is rejected and the
        // next step asks again from one xcStep later. The loop includes xcSteps, so 1 means up to
        // two probes.
        if (target && *target >= xcNow_UnixTime) {
            return target;
        }
    }
    return std::nullopt;
}

QString F_Note_Of(const TRecord_Basic_Configuration& xcSchedule, qint64 xcNow_UnixTime, qint64 xcRun_UnixTime)
{
    const QDate today = F_DateTime_From_UnixTime(xcNow_UnixTime).date();
    const QDate day = F_DateTime_From_UnixTime(xcRun_UnixTime).date();
    // With Monday (1) chosen on a Wednesday (3), 1 < 3 puts the run in the next week.
    if (xcSchedule._Auto_Backup_Time_Type == pet_Every_Week
        && static_cast<int>(xcSchedule._Auto_Backup_Day_of_Week) < F_Day_Index(today)) {
        return QStringLiteral(" (다음주 : ") + day.toString(Qt::ISODate) + QStringLiteral(")");
    }
    // With day 31 chosen and a run on 30 April, 30 differs from 31 and the note names day 30.
    if (xcSchedule._Auto_Backup_Time_Type == pet_Every_Month && day.day() != xcSchedule._Auto_Backup_31_Date) {
        return QStringLiteral(" (이달의 마지막날 : ") + QString::number(day.day()) + QStringLiteral(")");
    }
    return QString();
}

}  // namespace

qint64 F_UnixTime_After_Span(qint64 xcNow_UnixTime, const TRecord_Day_Hour_Minute& xcSpan)
{
    const qint64 seconds =
        xcSpan._Day * cSeconds_Per_Day + xcSpan._Hour * cSeconds_Per_Hour + xcSpan._Minute * cSeconds_Per_Minute;
    const QDateTime moment = F_DateTime_From_UnixTime(xcNow_UnixTime + seconds);
    // At 10:20:45 a span of 1 hour 30 minutes reaches 11:50:45, which becomes 11:50:00.
    return F_UnixTime_From_DateTime(QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute())));
}

TRecord_Day_Hour_Minute F_Span_Until(qint64 xcNow_UnixTime, qint64 xcTarget_UnixTime)
{
    if (xcTarget_UnixTime <= xcNow_UnixTime) {
        return cDefault_Schedule_Span;
    }
    // Adding 59 before the division rounds up: 5355 seconds become 90 minutes, or 5400 seconds,
    // which split into 0 days, 1 hour and 30 minutes.
    const qint64 seconds = (xcTarget_UnixTime - xcNow_UnixTime + cSeconds_Per_Minute - 1) / cSeconds_Per_Minute
                           * cSeconds_Per_Minute;
    return {static_cast<int>(seconds / cSeconds_Per_Day), static_cast<int>(seconds % cSeconds_Per_Day / cSeconds_Per_Hour),
            static_cast<int>(seconds % cSeconds_Per_Hour / cSeconds_Per_Minute)};
}

std::optional<TRecord_Next_Run> F_Next_Backup_Run(const TRecord_Basic_Configuration& xcSchedule,
                                                  qint64 xcNow_UnixTime)
{
    std::optional<qint64> run;
    switch (xcSchedule._Auto_Backup_Time_Type) {
    case pet_After_Time: break;
    case pet_Fixed_Time:
        if (xcSchedule._Auto_Backup_UnixTime != 0) {
            run = xcSchedule._Auto_Backup_UnixTime;
        }
        break;
    case pet_Everyday: run = F_Next_Target(xcSchedule, xcNow_UnixTime, cSeconds_Per_Day, 1); break;
    case pet_Every_Hour: run = F_Next_Target(xcSchedule, xcNow_UnixTime, cSeconds_Per_Hour, 1); break;
    case pet_Every_Week:
    case pet_Every_Month: run = F_Next_Target(xcSchedule, xcNow_UnixTime, cSeconds_Per_Day, cDays_To_Search); break;
    }
    if (!run) {
        return std::nullopt;
    }
    return TRecord_Next_Run{*run, F_Note_Of(xcSchedule, xcNow_UnixTime, *run)};
}

TEnum_Close_Readiness F_Close_Readiness(bool xcIs_On, TEnum_Period_Event_Type xcType,
                                        const TRecord_Day_Hour_Minute& xcSpan, qint64 xcUnixTime,
                                        qint64 xcNow_UnixTime)
{
    using enum TEnum_Close_Readiness;
    if (!xcIs_On) {
        return cr_Ready;
    }
    switch (xcType) {
    case pet_After_Time: return xcSpan.F_Is_Zero() ? cr_No_Time : cr_Ready;
    case pet_Fixed_Time:
        if (xcUnixTime == 0) {
            return cr_No_Time;
        }
        // A fixed time equal to now is still ready; only an earlier one is past.
        return xcUnixTime < xcNow_UnixTime ? cr_Past : cr_Ready;
    // A daily time recurs, so it is not compared with now.
    case pet_Everyday: return xcUnixTime == 0 ? cr_No_Time : cr_Ready;
    default: return cr_No_Time;
    }
}
