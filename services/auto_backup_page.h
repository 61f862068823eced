#pragma once
// TFrame_Auto_Execute: the configuration page of the scheduled backup: the switch, the period type, the date/time
// button with the span, moment, time of day, minute, weekday or day the type needs, for the weekly and monthly
// types a second button with the time of day, and the hint with the remaining time to the next run. What OK
// stores is what the tick's backup check reads (services/backup_schedule.h).

#include "services/schedule_page.h"

class TFrame_Auto_Execute : public TFrame_Schedule_For_Conf
{
    Q_OBJECT

public:
    // The kinds of schedule the page edits, each with its own words; this program's dialog uses ft_Auto_Backup.
    // (The page base's enumeration of the same name says which root a page is listed under.)
    enum class TEnum_Frame_Type { ft_Auto_Backup, ft_Auto_Execute, ft_Simple_Reservation };

    explicit TFrame_Auto_Execute(QWidget* xcParent = nullptr);

    TvnGroupBoxCheckBox* const& vnGroupBoxCheckBox_Auto_Execute = fSwitch;
    TvnButton* const& vnButton_Backup_Time_Type = fType_Button;
    TvnButton* const& vnButton_DateTime = fDateTime_Button;
    // The time of day of the weekly and monthly types (top 140).
    TvnButton* vnButton_Time = nullptr;
    TvnButton* const& vnButton_Hint_Time = fHint_Button;

    // The page for one kind: its title (ft_Auto_Backup WD0518, ft_Auto_Execute WD0031, ft_Simple_Reservation
    // WD0402) and the type button's title (WD0519, WD0032, WD0665) with all six types; vnButton_Time a hidden
    // time button at now plus one hour. For the configuration the title and image 32 are the page's; otherwise
    // the tab sheet the page sits on, if any, gets the title as its help keyword, no caption and image 32, and the
    // controls keep their defaults (nothing is read from the configuration).
    void P_Prepare(bool xcIs_For_Configuration, TEnum_Frame_Type xcFrame_Type);
    // The scheduled backup's page: P_Prepare with ft_Auto_Backup.
    void P_Prepare(bool xcIs_For_Configuration) override;
    // The switch, the type and the type's values into gBasic_Configuration; the "after a time" span becomes its
    // second from now, seconds 0.
    void P_on_ShowModal_for_Configuration_OK() override;
    // The hint (also while the switch is off): the target moment of a span, else the remaining time to the next
    // run, with the label its title and the run's note.
    void P_Show_Time_on_Each_Second() override;

    // The schedule as the page shows it: gBasic_Configuration with the page's values.
    TRecord_Basic_Configuration F_Schedule() const;

    // The date/time button's values for code that drives the page: the Unix second of a fixed time, the minute of
    // the hourly type and the day of the monthly type. Writing one shows it on the button, as a pick does.
    qint64 aUnixTime() const;
    void P_Set_UnixTime(qint64 xcUnixTime);
    int aMinute() const;
    void P_Set_Minute(int xcMinute);
    int aDay() const;
    void P_Set_Day(int xcDay);

protected:
    // The switch, the type and its values from gBasic_Configuration; a stored span target that has passed shows
    // the default span.
    void PP_Prepare_Controls() override;
    // The hint's title, the inputs of the type and their defaults.
    void PP_on_Type_Switch(TEnum_Period_Event_Type xcType, std::optional<TEnum_Period_Event_Type> xcFormer_Type) override;
};
