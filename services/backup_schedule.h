#pragma once
// The schedule of the automatic backup: the second at which it runs, from the settings of the basic configuration
// and the clock, and the check of a tick. Pure functions of their arguments.

#include "core/configuration_records.h"

#include <optional>

// The backup's target second on the day (for pet_Every_Hour: in the hour) of the given second, or none:
// pet_After_Time and pet_Fixed_Time _Auto_Backup_UnixTime; pet_Everyday that day at the hour and minute of
// _Auto_Backup_Time; pet_Every_Hour that hour at _Auto_Backup_Minute; pet_Every_Week that day, when it is the
// weekday _Auto_Backup_Day_of_Week, at _Auto_Backup_Time; pet_Every_Month that day, when it is day
// _Auto_Backup_31_Date of its month or the month's last day when the month is shorter, at _Auto_Backup_Time.
// Every target but a stored Unix second falls on second 0.
std::optional<qint64> F_Backup_Target_UnixTime(const TRecord_Basic_Configuration& xcConfiguration,
                                               qint64 xcUnixTime);

// The due second of a tick: the first second after the last tick's, up to this tick's, that is a multiple of ten
// and the target of its day. A tick that skipped seconds still finds a target among them (a tick more than a day
// late looks back one day); a clock set back checks this tick's second alone, a second tick within the same
// second nothing.
std::optional<qint64> F_Due_Backup_UnixTime(const TRecord_Basic_Configuration& xcConfiguration,
                                            qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime);
