#pragma once
// TFrame_Auto_Terminate_For_Conf: the configuration page of the scheduled close of the program: the switch, the
// period type (after a time, at a fixed time, every day) and the date/time button with its span, moment or time
// of day, and the hint with the target moment or the remaining time. The dialog may not close while the switch
// is on and the time is missing or past; after OK the page stores the schedule and rearms the close target that
// the tick counts down to (services/auto_terminate.h).

#include "services/schedule_page.h"

class TFrame_Auto_Terminate_For_Conf : public TFrame_Schedule_For_Conf
{
    Q_OBJECT

public:
    explicit TFrame_Auto_Terminate_For_Conf(QWidget* xcParent = nullptr);

    TvnGroupBoxCheckBox* const& vnGroupBoxCheckBox_Auto_Terminate = fSwitch;
    TvnButton* const& vnButton_Auto_Terminate_Time_Type = fType_Button;
    TvnButton* const& vnButton_DateTime = fDateTime_Button;
    TvnButton* const& vnButton_Hint_Time = fHint_Button;

    // Title WD0080, image 152; the switch box without caption; the type button's title WD0140 with three types;
    // the date/time button's title WD0046.
    void P_Prepare(bool xcIs_For_Configuration) override;
    // A running close countdown is stopped first; then the switch, att_Program, the type and its value into
    // gBasic_Configuration (a span becomes its second from now, seconds 0), and with the switch on the close
    // target: the next occurrence of the daily time, else the stored second.
    void P_on_ShowModal_for_Configuration_OK() override;
    // With the switch on, a past fixed time shows WD0234 and a missing time WD1212, and the dialog stays.
    bool F_Is_Ready_To_Form_Close() override;
    // With the switch on: the target moment of a span, else the remaining time to the fixed or daily time.
    void P_Show_Time_on_Each_Second() override;

protected:
    // The switch, the type and its value from gBasic_Configuration; a stored span target that has passed shows
    // the default span.
    void PP_Prepare_Controls() override;
    // The hint's title, the input of the type and its default.
    void PP_on_Type_Switch(TEnum_Period_Event_Type xcType, std::optional<TEnum_Period_Event_Type> xcFormer_Type) override;
};
