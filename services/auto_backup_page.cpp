/*
 * Edits the schedule of the automatic backup and shows when it will next run. P_Prepare sets up
 * titles and controls, PP_Prepare_Controls loads gBasic_Configuration into them, and
 * PP_on_Type_Switch reshapes the shared date/time button for each period type. F_Schedule goes the
 * other way and turns the controls into a configuration record; both the OK handler and the hint's
 * refresh use it, so the hint describes the values on the page even before they are stored.
 */
#include "services/auto_backup_page.h"

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/enumeration_chooser.h"
#include "controls/group_box_check_box.h"
#include "controls/image_list.h"
#include "controls/panel.h"
#include "controls/tab_sheets.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "core/words.h"

namespace {

using enum TEnum_Period_Event_Type;

constexpr qint32 cAuto_Backup_ImageIndex = 32;
constexpr int cTime_Top = 140;
const QString cTime_Title = QStringLiteral("시간");
const QString cTarget_Title = QStringLiteral("대상 시간");

// The word IDs of one kind of schedule: _Title names the page or its sheet, _Type_Title the button
// that picks the period type.
struct TRecord_Kind_Words
{
    const char* _Title;
    const char* _Type_Title;
};

TRecord_Kind_Words F_Kind_Words(TFrame_Auto_Execute::TEnum_Frame_Type xcFrame_Type)
{
    switch (xcFrame_Type) {
    case TFrame_Auto_Execute::TEnum_Frame_Type::ft_Auto_Backup: return {"WD0518", "WD0519"};
    case TFrame_Auto_Execute::TEnum_Frame_Type::ft_Auto_Execute: return {"WD0031", "WD0032"};
    case TFrame_Auto_Execute::TEnum_Frame_Type::ft_Simple_Reservation: return {"WD0402", "WD0665"};
    }
    // Reached only by a value outside the enumeration, which then gets the words of the backup
    // page.
    return {"WD0518", "WD0519"};
}

QString F_Weekday_Text(TEnum_Day_of_Week xcDay)
{
    // The day's numeric value is the index, so the order of these words is tied to the order of
    // TEnum_Day_of_Week, and a day's value must lie between 0 and 6.
    static const char* const cWords[] = {"WD0044", "WD0038", "WD0039", "WD0040", "WD0041", "WD0042", "WD0043"};
    return F_Word(QLatin1String(cWords[static_cast<int>(xcDay)]));
}

}  // namespace

TFrame_Auto_Execute::TFrame_Auto_Execute(QWidget* xcParent)
    : TFrame_Schedule_For_Conf("vnGroupBoxCheckBox_Auto_Execute", "vnButton_Backup_Time_Type", xcParent)
{
    setObjectName(QStringLiteral("Frame_Auto_Execute"));
    vnButton_Time = F_New_Button("vnButton_Time", cTime_Top);
}

void TFrame_Auto_Execute::P_Prepare(bool xcIs_For_Configuration)
{
    P_Prepare(xcIs_For_Configuration, TEnum_Frame_Type::ft_Auto_Backup);
}

void TFrame_Auto_Execute::P_Prepare(bool xcIs_For_Configuration, TEnum_Frame_Type xcFrame_Type)
{
    // The base class's P_Prepare runs at the end of this method, so the caption, title and image
    // fields are filled before it.
    fCaption_For_GroupBox.clear();
    const TRecord_Kind_Words words = F_Kind_Words(xcFrame_Type);
    const QString title = F_Word(QLatin1String(words._Title));
    fImageIndex = cAuto_Backup_ImageIndex;
    if (xcIs_For_Configuration) {
        fTitle = title;
    } else {
        // The base gives the sheet the (empty) title as its caption and the image.
        fTitle.clear();
        if (F_Tab_Widget_Of_Sheet(parentWidget())) {
            parentWidget()->setProperty("HelpKeyword", title);
        }
    }
    vnButton_Time->P_Set_Title(cTime_Title);
    vnButton_Time->P_Set_Button_Type(TEnum_Button_Type::bt_DateTime);
    // Only the time of day of the moment one hour ahead is kept: at 23:30 the button starts at
    // 00:30, with no trace of the date change.
    P_Set_Time_Of_Day(vnButton_Time, F_DateTime_From_UnixTime(gNow_UnixTime + cSeconds_Per_Hour).time());
    // The button starts hidden; PP_on_Type_Switch shows it for the weekly and monthly types, the
    // two that need a time besides their day.
    vnButton_Time->hide();
    P_Prepare_Schedule_Controls(F_Word(QLatin1String(words._Type_Title)), true);
    TFrame_Mother_For_Conf::P_Prepare(xcIs_For_Configuration);
}

void TFrame_Auto_Execute::PP_on_Type_Switch(TEnum_Period_Event_Type xcType,
                                            std::optional<TEnum_Period_Event_Type> xcFormer_Type)
{
    vnButton_Hint_Time->P_Set_Title(xcType == pet_After_Time ? cTarget_Title : F_Word(QStringLiteral("WD1142")));
    // The text belonged to the former type; it stays empty until the hint is next refreshed.
    vnButton_Hint_Time->setText(QString());
    vnButton_Time->setVisible(xcType == pet_Every_Week || xcType == pet_Every_Month);
    TvnButton* button = vnButton_DateTime;
    // The one button serves all types: for the weekly type it offers a list of weekdays, for the
    // others a date, time or number.
    button->P_Set_Is_Use_vnEnum(xcType == pet_Every_Week);
    // The three remaining types set a title of their own in the switch below.
    if (xcType == pet_After_Time || xcType == pet_Fixed_Time || xcType == pet_Everyday) {
        button->P_Set_Title(cTime_Title);
    }
    switch (xcType) {
    case pet_After_Time:
        // The hourly and monthly types keep their minute and day in the span's fields: they are no span.
        if (xcFormer_Type == pet_Every_Hour || xcFormer_Type == pet_Every_Month) {
            P_Set_Span({});
        }
        P_Prepare_Span_Input();
        vnButton_Hint_Time->P_Set_Label(cTarget_Title + QStringLiteral(" (최소 설정시간은 1 분)"));
        break;
    case pet_Fixed_Time: P_Prepare_Moment_Input(); break;
    case pet_Everyday: P_Set_Time_Of_Day(button, gNow.time()); break;
    case pet_Every_Hour:
        button->P_Set_Title(QStringLiteral("분"));
        button->P_Set_Type_of_Select_DateTime(TEnum_Type_of_Select_DateTime::tosd_Minute);
        button->P_Set_Minute(0);
        break;
    case pet_Every_Week: {
        button->P_Set_Title(F_Word(QStringLiteral("WD0037")));
        button->P_Set_Is_Assign_DM_Mother_vnImageList(true);
        TvnEnum* chooser = button->avnEnum();
        chooser->P_Set_Count(static_cast<int>(TEnum_Day_of_Week::dow_Saturday));
        chooser->P_Set_On_Enum_Text([](int xcValue, QString& xvText) {
            xvText = F_Weekday_Text(static_cast<TEnum_Day_of_Week>(xcValue));
        });
        chooser->P_Set_Type(static_cast<int>(TEnum_Day_of_Week::dow_Sunday));
        break;
    }
    case pet_Every_Month:
        button->P_Set_Title(QStringLiteral("날짜"));
        button->P_Set_Type_of_Select_DateTime(TEnum_Type_of_Select_DateTime::tosd_Day);
        // For the monthly type the span's first field is the day of the month, so this makes the
        // 1st the default.
        P_Set_Span({1, 0, 0});
        break;
    }
    // PP_Prepare_Controls leaves vnButton_Time alone, so this is where the stored time of day
    // reaches it. F_Schedule reads the time back from that button for the same two types.
    if (xcType == pet_Every_Week || xcType == pet_Every_Month) {
        P_Set_Time_Of_Day(vnButton_Time, gBasic_Configuration._Auto_Backup_Time);
    }
}

void TFrame_Auto_Execute::PP_Prepare_Controls()
{
    TFrame_Schedule_For_Conf::PP_Prepare_Controls();
    const TRecord_Basic_Configuration& record = gBasic_Configuration;
    vnGroupBoxCheckBox_Auto_Execute->P_Set_Is_Checked(record._Is_Auto_Backup_Data);
    // The type comes before its value: PP_on_Type_Switch puts defaults into the inputs, and run
    // after the switch below it would replace the stored value with them.
    P_Set_Period_Type(record._Auto_Backup_Time_Type);
    TvnButton* button = vnButton_DateTime;
    switch (record._Auto_Backup_Time_Type) {
    // The configuration holds the target as an absolute second while the page shows the distance
    // to it, so the span is worked out from the present moment each time the page is loaded.
    case pet_After_Time: P_Set_Span(F_Span_Until(gNow_UnixTime, record._Auto_Backup_UnixTime)); break;
    case pet_Fixed_Time: button->P_Set_Unix_DateTime(record._Auto_Backup_UnixTime); break;
    case pet_Everyday: P_Set_Time_Of_Day(button, record._Auto_Backup_Time); break;
    case pet_Every_Hour: button->P_Set_Minute(record._Auto_Backup_Minute); break;
    case pet_Every_Week: button->avnEnum()->P_Set_Type(static_cast<int>(record._Auto_Backup_Day_of_Week)); break;
    case pet_Every_Month: button->P_Set_Day(record._Auto_Backup_31_Date); break;
    }
}

TRecord_Basic_Configuration TFrame_Auto_Execute::F_Schedule() const
{
    // Starting from a copy keeps every setting this page does not edit, as well as the stored
    // values of the period types not chosen. Only the fields of the current type are overwritten.
    TRecord_Basic_Configuration schedule = gBasic_Configuration;
    schedule._Is_Auto_Backup_Data = vnGroupBoxCheckBox_Auto_Execute->aIs_Checked();
    schedule._Auto_Backup_Time_Type = aPeriod_Type();
    const TvnButton* button = vnButton_DateTime;
    switch (schedule._Auto_Backup_Time_Type) {
    // The span counts from the moment of this call, so the same span gives a later target the
    // later it is read. The target is fixed when OK stores it.
    case pet_After_Time: schedule._Auto_Backup_UnixTime = F_UnixTime_After_Span(gNow_UnixTime, F_Span()); break;
    case pet_Fixed_Time: schedule._Auto_Backup_UnixTime = button->aUnix_DateTime(); break;
    case pet_Everyday: schedule._Auto_Backup_Time = button->aTime(); break;
    case pet_Every_Hour: schedule._Auto_Backup_Minute = static_cast<quint16>(button->aMinute()); break;
    case pet_Every_Week:
        schedule._Auto_Backup_Day_of_Week = static_cast<TEnum_Day_of_Week>(button->avnEnum()->aType());
        break;
    case pet_Every_Month: schedule._Auto_Backup_31_Date = static_cast<quint16>(button->aDay()); break;
    }
    // _Auto_Backup_Time is shared by three types. The daily type fills it from the main button
    // above; here that button holds a weekday or a day, so the time comes from the second one.
    if (schedule._Auto_Backup_Time_Type == pet_Every_Week || schedule._Auto_Backup_Time_Type == pet_Every_Month) {
        schedule._Auto_Backup_Time = vnButton_Time->aTime();
    }
    return schedule;
}

qint64 TFrame_Auto_Execute::aUnixTime() const
{
    return vnButton_DateTime->aUnix_DateTime();
}

void TFrame_Auto_Execute::P_Set_UnixTime(qint64 xcUnixTime)
{
    vnButton_DateTime->P_Set_Unix_DateTime(xcUnixTime);
}

int TFrame_Auto_Execute::aMinute() const
{
    return vnButton_DateTime->aMinute();
}

void TFrame_Auto_Execute::P_Set_Minute(int xcMinute)
{
    vnButton_DateTime->P_Set_Minute(xcMinute);
}

int TFrame_Auto_Execute::aDay() const
{
    return vnButton_DateTime->aDay();
}

void TFrame_Auto_Execute::P_Set_Day(int xcDay)
{
    vnButton_DateTime->P_Set_Day(xcDay);
}

void TFrame_Auto_Execute::P_on_ShowModal_for_Configuration_OK()
{
    // The whole record is replaced, which loses no other setting because F_Schedule began with a
    // copy of this same global.
    gBasic_Configuration = F_Schedule();
}

void TFrame_Auto_Execute::P_Show_Time_on_Each_Second()
{
    if (aPeriod_Type() == pet_After_Time) {
        // The label goes back to the bare title, so no note of a next run is left in it. This type
        // needs no search for a run: its target follows from the span alone.
        vnButton_Hint_Time->P_Set_Label(vnButton_Hint_Time->aTitle());
        P_Show_Span_Target();
        return;
    }
    // 00:00 is the backup at midnight; only an empty button has no time.
    if (aPeriod_Type() == pet_Everyday && vnButton_DateTime->aUnix_DateTime() == 0) {
        return;
    }
    // The run is computed from the page's present values, so a changed input shows in the hint at
    // the next refresh, before OK is pressed.
    const std::optional<TRecord_Next_Run> run = F_Next_Backup_Run(F_Schedule(), gNow_UnixTime);
    if (!run) {
        // Without a next run the hint keeps what it last showed.
        return;
    }
    // The label is rebuilt from the title each time; adding the note to the current label would
    // make it grow with every refresh.
    vnButton_Hint_Time->P_Set_Label(vnButton_Hint_Time->aTitle() + run->_Note);
    P_Show_Remaining_Time(run->_UnixTime);
}
