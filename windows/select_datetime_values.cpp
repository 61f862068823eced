#include "windows/select_datetime_values.h"

#include "controls/button.h"
#include "core/date_time_texts.h"
#include "core/unix_time.h"
#include "core/words.h"

#include <QLocale>
#include <limits>

namespace {

constexpr int cImageIndex_Ready = 97;
constexpr int cImageIndex_Not_Ready = 24;

// The header captions.
const QString cWord_Year = QStringLiteral("WD1131");
const QString cWord_Month = QStringLiteral("WD1132");
const QString cWord_Day = QStringLiteral("WD1133");
const QString cWord_Hour = QStringLiteral("WD1134");
const QString cWord_Hours = QStringLiteral("WD0046");
const QString cWord_Minute = QStringLiteral("WD0045");

bool F_Is_Zero_Span(const TRecord_Picked_DateTime& xcValue)
{
    return xcValue._Day == 0 && xcValue._Hour == 0 && xcValue._Minute == 0;
}

// The kinds whose value is a moment or a date of the spinner's date columns.
bool F_Is_Moment_Kind(TEnum_Type_of_Select_DateTime xcKind)
{
    using enum TEnum_Type_of_Select_DateTime;
    switch (xcKind) {
    case tosd_DateTime:
    case tosd_Date:
    case tosd_Month:
    case tosd_DateTime_UnCheck:
    case tosd_DateTime_With_Lunar:
    case tosd_Date_With_Lunar: return true;
    default: return false;
    }
}

// The kinds written back as a signed date.
bool F_Is_Signed_Date_Kind(TEnum_Type_of_Select_DateTime xcKind)
{
    using enum TEnum_Type_of_Select_DateTime;
    return xcKind == tosd_Month || xcKind == tosd_DateTime_With_Lunar || xcKind == tosd_Date_With_Lunar;
}

}  // namespace

std::optional<TRecord_Select_DateTime_Layout> F_Select_DateTime_Layout(TEnum_Type_of_Select_DateTime xcKind)
{
    using enum TEnum_Type_of_Select_DateTime;
    using enum TEnum_Spinner_Style;
    const QStringList date_Headers{cWord_Year, cWord_Month, cWord_Day};
    const QStringList moment_Headers{cWord_Year, cWord_Month, cWord_Day, cWord_Hour, cWord_Minute};
    switch (xcKind) {
    case tosd_DateTime: return TRecord_Select_DateTime_Layout{ss_Year_Month_Day_Hour_Minute, moment_Headers, true};
    case tosd_Date: return TRecord_Select_DateTime_Layout{ss_Year_Month_Day, date_Headers};
    case tosd_Time: return TRecord_Select_DateTime_Layout{ss_Hour_Minute, {cWord_Hour, cWord_Minute}};
    case tosd_Minute: return TRecord_Select_DateTime_Layout{ss_Minute, {cWord_Minute}};
    case tosd_Month: return TRecord_Select_DateTime_Layout{ss_Year_Month_Day, {}};
    case tosd_Day: return TRecord_Select_DateTime_Layout{ss_Day, {cWord_Day}};
    case tosd_DateTime_UnCheck: return TRecord_Select_DateTime_Layout{ss_Year_Month_Day_Hour_Minute, moment_Headers};
    case tosd_DateTime_With_Lunar:
        return TRecord_Select_DateTime_Layout{ss_Year_Month_Day_Hour_Minute, moment_Headers, false, true};
    // The lunar date keeps its columns unheaded, as it was designed.
    case tosd_Date_With_Lunar: return TRecord_Select_DateTime_Layout{ss_Year_Month_Day, {}, false, true};
    case tosd_Day_Hour_Minute_With_UnSupport_Zero:
        return TRecord_Select_DateTime_Layout{ss_Day_Hour_Minute, {cWord_Day, cWord_Hours, cWord_Minute}, true};
    }
    return std::nullopt;
}

TRecord_Picked_DateTime F_Button_Value(const TvnButton& xcvnButton)
{
    return {xcvnButton.aUnix_DateTime(), xcvnButton.aDay(), xcvnButton.aHour(), xcvnButton.aMinute(),
            xcvnButton.aIs_Lunar()};
}

TRecord_Picked_DateTime F_Start_Value(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcButton,
                                      qint64 xcNow_UnixTime)
{
    using enum TEnum_Type_of_Select_DateTime;
    TRecord_Picked_DateTime value;
    if (F_Is_Moment_Kind(xcKind)) {
        value._UnixTime = xcButton._UnixTime == 0 ? xcNow_UnixTime : xcButton._UnixTime;
        value._Is_Lunar = (xcKind == tosd_DateTime_With_Lunar || xcKind == tosd_Date_With_Lunar) && xcButton._Is_Lunar;
        return value;
    }
    switch (xcKind) {
    case tosd_Time: value._UnixTime = xcButton._UnixTime; break;
    case tosd_Minute: value._Minute = xcButton._Minute; break;
    case tosd_Day: value._Day = xcButton._Day; break;
    case tosd_Day_Hour_Minute_With_UnSupport_Zero:
        value._Day = xcButton._Day;
        value._Hour = xcButton._Hour;
        value._Minute = xcButton._Minute;
        break;
    default: break;
    }
    return value;
}

TRecord_Picked_DateTime F_Spinner_Value(const TvnSmoothSpinner& xcSpinner)
{
    return {xcSpinner.aUnixTime(), xcSpinner.aDay(), xcSpinner.aHour(), xcSpinner.aMinute()};
}

void P_Set_Spinner_Value(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue,
                         TvnSmoothSpinner& xvSpinner)
{
    using enum TEnum_Type_of_Select_DateTime;
    if (F_Is_Moment_Kind(xcKind)) {
        xvSpinner.P_Set_UnixTime(xcValue._UnixTime);
        return;
    }
    switch (xcKind) {
    case tosd_Time: xvSpinner.P_Set_UnixTime(xcValue._UnixTime); break;
    case tosd_Minute: xvSpinner.P_Set_Minute(xcValue._Minute); break;
    case tosd_Day: xvSpinner.P_Set_Day(xcValue._Day); break;
    case tosd_Day_Hour_Minute_With_UnSupport_Zero:
        xvSpinner.P_Set_Day(xcValue._Day);
        xvSpinner.P_Set_Hour(xcValue._Hour);
        xvSpinner.P_Set_Minute(xcValue._Minute);
        break;
    default: break;
    }
}

void P_Write_Back(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue, TvnButton& xvvnButton)
{
    using enum TEnum_Type_of_Select_DateTime;
    const QString seconds = QString::number(xcValue._UnixTime);
    switch (xcKind) {
    case tosd_DateTime:
    case tosd_DateTime_UnCheck:
    case tosd_Time: xvvnButton.P_Set_Unix_DateTime(xcValue._UnixTime); break;
    case tosd_Date: xvvnButton.P_Set_Unix_Date(xcValue._UnixTime); break;
    case tosd_DateTime_With_Lunar:
    case tosd_Date_With_Lunar:
        xvvnButton.P_Set_sDateTime((xcValue._Is_Lunar ? QStringLiteral("-") : QStringLiteral("+")) + seconds);
        break;
    // tosd_Month has no calendar chooser: its date is written as a solar signed date.
    case tosd_Month: xvvnButton.P_Set_sDateTime(QStringLiteral("+") + seconds); break;
    case tosd_Minute: xvvnButton.P_Set_Minute(xcValue._Minute); break;
    case tosd_Day: xvvnButton.P_Set_Day(xcValue._Day); break;
    case tosd_Day_Hour_Minute_With_UnSupport_Zero:
        xvvnButton.P_Set_Day(xcValue._Day);
        xvvnButton.P_Set_Hour(xcValue._Hour);
        xvvnButton.P_Set_Minute(xcValue._Minute);
        break;
    }
}

TEnum_Picker_Save_Decision F_Save_Decision(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue,
                                           qint64 xcLimit_UnixTime)
{
    using enum TEnum_Picker_Save_Decision;
    if (xcKind == TEnum_Type_of_Select_DateTime::tosd_DateTime) {
        switch (F_Check_UnixTime_Range(xcLimit_UnixTime, xcValue._UnixTime)) {
        case 1: return psd_Ask_Past;
        case 2: return psd_Ask_End_Before_Start;
        default: return psd_Save;
        }
    }
    if (xcKind == TEnum_Type_of_Select_DateTime::tosd_Day_Hour_Minute_With_UnSupport_Zero && F_Is_Zero_Span(xcValue)) {
        return psd_Refuse_Zero_Span;
    }
    if (F_Is_Signed_Date_Kind(xcKind)
        && (xcValue._UnixTime < std::numeric_limits<qint32>::min()
            || xcValue._UnixTime > std::numeric_limits<qint32>::max())) {
        return psd_Refuse_Out_Of_Range;
    }
    return psd_Save;
}

QString F_Save_Question_Text(TEnum_Picker_Save_Decision xcDecision)
{
    QString reason;
    switch (xcDecision) {
    case TEnum_Picker_Save_Decision::psd_Ask_Past: reason = QStringLiteral("현재 보다 이전 시간을 설정하셨습니다."); break;
    case TEnum_Picker_Save_Decision::psd_Ask_End_Before_Start:
        reason = QStringLiteral("종료 시간이 더 빠르게 설정되어 있습니다.");
        break;
    default: return QString();
    }
    return reason + QStringLiteral("\r\n") + F_Word(QStringLiteral("WD1135"));
}

int F_Sign_ImageIndex(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue,
                      qint64 xcLimit_UnixTime)
{
    using enum TEnum_Type_of_Select_DateTime;
    if (xcKind != tosd_DateTime && xcKind != tosd_Day_Hour_Minute_With_UnSupport_Zero) {
        return -1;
    }
    return F_Save_Decision(xcKind, xcValue, xcLimit_UnixTime) == TEnum_Picker_Save_Decision::psd_Save
               ? cImageIndex_Ready
               : cImageIndex_Not_Ready;
}

QString F_Hint_Text(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcValue)
{
    switch (xcKind) {
    case TEnum_Type_of_Select_DateTime::tosd_Time:
        return QLocale().toString(F_DateTime_From_UnixTime(xcValue._UnixTime).time(), QStringLiteral("Ap hh:mm"));
    case TEnum_Type_of_Select_DateTime::tosd_DateTime:
    case TEnum_Type_of_Select_DateTime::tosd_DateTime_UnCheck:
    case TEnum_Type_of_Select_DateTime::tosd_DateTime_With_Lunar:
        return F_UnixTime_Text(xcValue._UnixTime, true, TEnum_DateTime_Type::dtt_YMD_HM, TEnum_Year_Type::yt_YYYY,
                               TEnum_Show_AMPM::sap_No, TEnum_Day_Type::sdt_None);
    default: return QString();
    }
}
