#include "windows/select_datetime_values.h"

#include "controls/button.h"
#include "core/date_time_texts.h"
#include "core/unix_time.h"
#include "core/words.h"

#include <QLocale>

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

}  // namespace

std::optional<TRecord_Select_DateTime_Layout> F_Select_DateTime_Layout(TEnum_Type_of_Select_DateTime xcKind)
{
    using enum TEnum_Type_of_Select_DateTime;
    using enum TEnum_Spinner_Style;
    switch (xcKind) {
    case tosd_DateTime:
        return TRecord_Select_DateTime_Layout{
            ss_Year_Month_Day_Hour_Minute, {cWord_Year, cWord_Month, cWord_Day, cWord_Hour, cWord_Minute}, true};
    case tosd_Time: return TRecord_Select_DateTime_Layout{ss_Hour_Minute, {cWord_Hour, cWord_Minute}, false};
    case tosd_Minute: return TRecord_Select_DateTime_Layout{ss_Minute, {cWord_Minute}, false};
    case tosd_Day: return TRecord_Select_DateTime_Layout{ss_Day, {cWord_Day}, false};
    case tosd_Day_Hour_Minute_With_UnSupport_Zero:
        return TRecord_Select_DateTime_Layout{ss_Day_Hour_Minute, {cWord_Day, cWord_Hours, cWord_Minute}, true};
    default: return std::nullopt;
    }
}

TRecord_Picked_DateTime F_Button_Value(const TvnButton& xcvnButton)
{
    return {xcvnButton.aUnix_DateTime(), xcvnButton.aDay(), xcvnButton.aHour(), xcvnButton.aMinute()};
}

TRecord_Picked_DateTime F_Start_Value(TEnum_Type_of_Select_DateTime xcKind, const TRecord_Picked_DateTime& xcButton,
                                      qint64 xcNow_UnixTime)
{
    using enum TEnum_Type_of_Select_DateTime;
    TRecord_Picked_DateTime value;
    switch (xcKind) {
    case tosd_DateTime: value._UnixTime = xcButton._UnixTime == 0 ? xcNow_UnixTime : xcButton._UnixTime; break;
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
    switch (xcKind) {
    case tosd_DateTime:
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
    switch (xcKind) {
    case tosd_DateTime:
    case tosd_Time: xvvnButton.P_Set_Unix_DateTime(xcValue._UnixTime); break;
    case tosd_Minute: xvvnButton.P_Set_Minute(xcValue._Minute); break;
    case tosd_Day: xvvnButton.P_Set_Day(xcValue._Day); break;
    case tosd_Day_Hour_Minute_With_UnSupport_Zero:
        xvvnButton.P_Set_Day(xcValue._Day);
        xvvnButton.P_Set_Hour(xcValue._Hour);
        xvvnButton.P_Set_Minute(xcValue._Minute);
        break;
    default: break;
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
        return F_UnixTime_Text(xcValue._UnixTime, true, TEnum_DateTime_Type::dtt_YMD_HM, TEnum_Year_Type::yt_YYYY,
                               TEnum_Show_AMPM::sap_No, TEnum_Day_Type::sdt_None);
    default: return QString();
    }
}
