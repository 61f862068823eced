#pragma once
// What the schedule pages of the configuration dialog compute without their widgets: the span of the "after a
// time" type and the second it stands for, when the scheduled backup runs next (with the note that tells the
// user it falls in the next week or on a shorter month's last day) and whether the scheduled close may be
// confirmed. The next run comes from the backup schedule itself (services/backup_schedule.h), so that what the
// page announces is what the tick does.

#include "core/configuration_records.h"

#include <QString>
#include <QTime>
#include <optional>

// A span of days, hours and minutes.
struct TRecord_Day_Hour_Minute
{
    int _Day = 0;
    int _Hour = 0;
    int _Minute = 0;

    bool operator==(const TRecord_Day_Hour_Minute&) const = default;
    bool F_Is_Zero() const { return _Day == 0 && _Hour == 0 && _Minute == 0; }
};

// The span both schedule pages offer when there is none: one hour.
inline constexpr TRecord_Day_Hour_Minute cDefault_Schedule_Span{0, 1, 0};

// The second the span ends, counted from now, with the seconds of that moment set to 0 (local clock; negative
// before 1970).
qint64 F_UnixTime_After_Span(qint64 xcNow_UnixTime, const TRecord_Day_Hour_Minute& xcSpan);
// The span a stored target shows again: from now to the target in whole days, hours and minutes, a part of a
// minute counted as a whole one (so that a target confirmed as "5 minutes" some seconds ago still reads 5 minutes,
// and confirming it again does not move it). A target not after now gives the default span.
TRecord_Day_Hour_Minute F_Span_Until(qint64 xcNow_UnixTime, qint64 xcTarget_UnixTime);

// The next run of the scheduled backup and the note shown after the hint's title.
struct TRecord_Next_Run
{
    qint64 _UnixTime = 0;
    QString _Note;

    bool operator==(const TRecord_Next_Run&) const = default;
};

// The first second, not before now, at which the backup schedule of the record fires: pet_Fixed_Time its Unix
// second; pet_Everyday, pet_Every_Hour, pet_Every_Week and pet_Every_Month the next target of the backup
// schedule. pet_Every_Week notes " (다음주 : " with the date and ")" when the weekday comes earlier in the week
// (Sunday first) than today; pet_Every_Month notes " (이달의 마지막날 : " with the day and ")" when the run falls
// on the last day of a month shorter than the chosen day. None for pet_After_Time (its hint is the target moment),
// for pet_Fixed_Time without a second and for a day of the month outside 1 to 31. pet_Everyday at 00:00 is the
// backup at midnight, which the schedule runs.
std::optional<TRecord_Next_Run> F_Next_Backup_Run(const TRecord_Basic_Configuration& xcSchedule,
                                                  qint64 xcNow_UnixTime);

// Whether the scheduled close page lets the dialog close.
enum class TEnum_Close_Readiness
{
    cr_Ready,
    // A fixed time that has passed.
    cr_Past,
    // No time chosen: a span of zero, an empty fixed or daily time (Unix time 0), or a type the page does not
    // offer. A daily time of 00:00 is a time: the close at midnight.
    cr_No_Time,
};

// The check of the scheduled close page's values (the span, and the date/time button's Unix time of the fixed or
// daily type); a switch that is off is always ready.
TEnum_Close_Readiness F_Close_Readiness(bool xcIs_On, TEnum_Period_Event_Type xcType,
                                        const TRecord_Day_Hour_Minute& xcSpan, qint64 xcUnixTime,
                                        qint64 xcNow_UnixTime);
