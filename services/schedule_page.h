#pragma once
// TFrame_Schedule_For_Conf: what the two schedule pages of the configuration dialog (the scheduled backup and
// the scheduled close) share: a switch box filling the page (its check box switches the schedule, its body holds
// the inputs), a chooser of the period type, a date/time button whose picker kind and value follow the type, and
// a hint button at the bottom that shows, once a second while the page is shown, when the schedule fires next.

#include "services/configuration_page.h"
#include "services/schedule_times.h"

#include <optional>

class TvnButton;
class TvnGroupBoxCheckBox;

class TFrame_Schedule_For_Conf : public TFrame_Mother_For_Conf
{
    Q_OBJECT

public:
    // The period type the chooser shows.
    TEnum_Period_Event_Type aPeriod_Type() const;

protected:
    // The switch box (named after the page's switch) with the type button (top 60), the date/time button
    // (top 100) and the hint button (at the bottom, full width), all 21 high.
    TFrame_Schedule_For_Conf(const char* xcSwitch_Name, const char* xcType_Button_Name, QWidget* xcParent);

    // A button in the switch box at that top, stretched with it.
    TvnButton* F_New_Button(const char* xcName, int xcTop);
    // The plain group box hidden; the type button's title, its chooser of the types up to pet_Every_Month with
    // the texts of F_Period_Type_Text (types the page does not offer hidden from its menu) and the type switch as
    // its select handler; the shared images, image 40; the date/time button of type bt_DateTime.
    void P_Prepare_Schedule_Controls(const QString& xcType_Title, bool xcIs_All_Types);
    // Sets the type on the chooser, which runs the type switch.
    void P_Set_Period_Type(TEnum_Period_Event_Type xcType);
    // Runs when the type is chosen or set, with the type shown before (none the first time).
    virtual void PP_on_Type_Switch(TEnum_Period_Event_Type xcType,
                                   std::optional<TEnum_Period_Event_Type> xcFormer_Type) = 0;

    // The date/time button's span and its value of a span, a moment or a time of day.
    TRecord_Day_Hour_Minute F_Span() const;
    void P_Set_Span(const TRecord_Day_Hour_Minute& xcSpan);
    // The span kind for the "after a time" type: the span kept unless it is empty, else the default span.
    void P_Prepare_Span_Input();
    // The moment kind: now plus one hour, seconds 0.
    void P_Prepare_Moment_Input();
    // The time-of-day kind with that time on today's date.
    static void P_Set_Time_Of_Day(TvnButton* xvButton, const QTime& xcTime);
    // The hint's caption: the moment the span ends, counted from now; the remaining time to the moment.
    void P_Show_Span_Target();
    void P_Show_Remaining_Time(qint64 xcUnixTime);

    TvnGroupBoxCheckBox* fSwitch = nullptr;
    TvnButton* fType_Button = nullptr;
    TvnButton* fDateTime_Button = nullptr;
    TvnButton* fHint_Button = nullptr;

private:
    std::optional<TEnum_Period_Event_Type> fShown_Type;
};

// The texts of the period types: pet_After_Time WD0214, pet_Fixed_Time WD0130, pet_Everyday WD0131,
// pet_Every_Hour WD0033, pet_Every_Week WD0035, pet_Every_Month WD0036.
QString F_Period_Type_Text(TEnum_Period_Event_Type xcType);
