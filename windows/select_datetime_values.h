#pragma once
// What the date/time picker (windows/select_datetime_dialog.h) decides without its widgets: the spinner and the
// header buttons of each kind it opens, the value it starts from, the sign and hint it shows, whether Save may
// close it, and what it writes back into the calling button.
//
// The picker opens every kind of TEnum_Type_of_Select_DateTime. tosd_Month has no solar/lunar chooser but writes
// back the way the lunar kinds do; with no chooser it writes a solar date ("+" and the seconds), so that the
// button's signed date and its seconds stay one value.

#include "controls/smooth_spinner.h"
#include "core/enums.h"

#include <QString>
#include <QStringList>
#include <optional>

class TvnButton;

// What the picker builds for one kind.
struct TRecord_Select_DateTime_Layout
{
    TEnum_Spinner_Style _Spinner_Style = TEnum_Spinner_Style::ss_Year_Month_Day_Hour_Minute;
    // The word ids of the header buttons over the spinner's columns, left to right.
    QStringList _Header_Word_IDs;
    // The status bar carries the sign panel that tells whether the value can be saved.
    bool _Is_Sign_Panel = false;
    // A solar/lunar chooser under the spinner (the dialog is then 270 high instead of 245).
    bool _Is_Lunar_Chooser = false;
};

// The layout of a kind; nothing for a value outside the enumeration.
std::optional<TRecord_Select_DateTime_Layout> F_Select_DateTime_Layout(TEnum_Type_of_Select_DateTime xcKind);

// A value of the picker: a moment (tosd_DateTime, tosd_Time) or the parts of a duration (the others).
struct TRecord_Picked_DateTime
{
    qint64 _UnixTime = 0;
    int _Day = 0;
    int _Hour = 0;
    int _Minute = 0;
    // The calendar of a signed date: lunar ("-") or solar ("+").
    bool _Is_Lunar = false;

    bool operator==(const TRecord_Picked_DateTime&) const = default;
};

// The button's values as the picker reads them.
TRecord_Picked_DateTime F_Button_Value(const TvnButton& xcvnButton);
// The value the picker starts from: the date and moment kinds take the button's moment, or now (xcNow_UnixTime)
// when it has none, and the lunar kinds its calendar too; tosd_Time its moment as it is; tosd_Minute its minute;
// tosd_Day its day; the span kind its day, hour and minute. Only the fields of the kind are set.
TRecord_Picked_DateTime F_Start_Value(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcButton,
                                      qint64 xcNow_UnixTime);
// The spinner's columns as a value, and the value into the spinner's columns by kind.
TRecord_Picked_DateTime F_Spinner_Value(const TvnSmoothSpinner& xcSpinner);
void P_Set_Spinner_Value(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue,
                         TvnSmoothSpinner& xvSpinner);
// Writes the fields of the kind into the button: tosd_DateTime, tosd_DateTime_UnCheck and tosd_Time the moment,
// tosd_Date the date, the lunar kinds and tosd_Month the signed date ("-" and the seconds for a lunar value, else
// "+"; tosd_Month always "+"), tosd_Minute the minute, tosd_Day the day, the span kind day, hour and minute.
void P_Write_Back(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue, TvnButton& xvvnButton);

// What Save does with the chosen value.
enum class TEnum_Picker_Save_Decision
{
    // Save closes the picker.
    psd_Save,
    // tosd_DateTime with a moment not after now: only after the user answers Yes.
    psd_Ask_Past,
    // tosd_DateTime with a moment not after the start limit: only after the user answers Yes.
    psd_Ask_End_Before_Start,
    // A span of 0 days, 0 hours and 0 minutes cannot be saved.
    psd_Refuse_Zero_Span,
    // A signed date holds its seconds in 32 bits: a date the spinner offers beyond them (after 2038-01-19 or
    // before 1901-12-13) cannot be saved.
    psd_Refuse_Out_Of_Range,
};

// The decision for the value of the kind against the start limit (a Unix second; 0 for none) and the clock of the
// last tick (core/date_time_texts.h, F_Check_UnixTime_Range).
TEnum_Picker_Save_Decision F_Save_Decision(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue,
                                           qint64 xcLimit_UnixTime);
// The question of an asking decision: its reason, CR LF and the word "WD1135"; empty for the others.
QString F_Save_Question_Text(TEnum_Picker_Save_Decision xcDecision);
// The message of a refused span or date.
inline const QString cInvalid_Value_Text = QStringLiteral("값이 유효하지 않습니다.");

// The sign panel's image for the value: 97 when Save would close the picker without a question, else 24 (-1 for
// a kind without a sign panel).
int F_Sign_ImageIndex(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue,
                      qint64 xcLimit_UnixTime);
// The status bar's hint for the value: tosd_Time the AM/PM word and "hh:mm", tosd_DateTime, tosd_DateTime_UnCheck
// and tosd_DateTime_With_Lunar the moment as "yyyy-MM-dd hh:mm"; empty for the others.
QString F_Hint_Text(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue);
