/*
 * Builds the date and time texts by turning layout options into a Qt format pattern and letting
 * the default locale fill it in. Unix seconds are first made into a date-time and then take the
 * same path, and signed dates go through that path too, with a calendar word in front. The
 * remaining-time texts do their own arithmetic instead of using a pattern. Spans, offsets and the
 * range check measure from gNow or gNow_UnixTime, so their results are as fresh as the last update
 * of those globals.
 */
#include "core/date_time_texts.h"

#include "core/globals.h"
#include "core/number_functions.h"
#include "core/storage/settings_store.h"
#include "core/unix_time.h"
#include "core/words.h"

#include <QLocale>
#include <QStringList>
#include <cstdlib>

namespace {

// The product is computed as int before it is widened; 86,400,000 still fits in 32 bits.
constexpr qint64 cMSecs_Per_Day = 24 * 60 * 60 * 1000;

// The format pattern of a numeric layout. "Ap" is the locale's AM/PM word as it stands; with it "h" and "hh"
// count the hours on the 12-hour clock.
QString F_Layout_Pattern(bool xcIs_Leading_Zero, TEnum_DateTime_Type xcDateTime_Type, TEnum_Year_Type xcYear_Type,
                         TEnum_Show_AMPM xcAMPM_Type)
{
    // From here on the parts are Qt format letters, where case matters: "M" is the month and "m"
    // the minute, "d" the day and "s" the second.
    const QString year = xcYear_Type == TEnum_Year_Type::yt_YY ? QStringLiteral("yy") : QStringLiteral("yyyy");
    const QString month = xcIs_Leading_Zero ? QStringLiteral("MM") : QStringLiteral("M");
    const QString day = xcIs_Leading_Zero ? QStringLiteral("dd") : QStringLiteral("d");
    const QString hour = xcIs_Leading_Zero ? QStringLiteral("hh") : QStringLiteral("h");
    const QString minute = xcIs_Leading_Zero ? QStringLiteral("mm") : QStringLiteral("m");
    const QString second = xcIs_Leading_Zero ? QStringLiteral("ss") : QStringLiteral("s");
    // The marker brings its own leading blank, so that an empty marker leaves no gap after the
    // day. Without it the pattern has no AM/PM letters and Qt counts "h" and "hh" from 0 to 23.
    const QString marker = xcAMPM_Type == TEnum_Show_AMPM::sap_Yes_Local_Lang ? QStringLiteral(" Ap") : QString();

    // With leading zeros, a four-digit year and the AM/PM word this is "yyyy-MM-dd Ap ", and
    // dtt_YMD_HM then makes it "yyyy-MM-dd Ap hh:mm". The closing blank is what separates the date
    // from the hour.
    const QString year_month_day = year + u'-' + month + u'-' + day + marker + u' ';
    const QString month_day = month + u'-' + day;
    const QString month_day_marker = month_day + u' ' + marker + u' ';
    const QString hour_minute = hour + u':' + minute;
    const QString hour_minute_second = hour_minute + u':' + second;

    using enum TEnum_DateTime_Type;
    switch (xcDateTime_Type) {
    case dtt_YMD_HMS:
        return year_month_day + hour_minute_second;
    case dtt_YMD_HM:
        return year_month_day + hour_minute;
    case dtt_YMD_H:
        return year_month_day + hour;
    case dtt_YMD:
        return year_month_day;
    case dtt_MD_HMS:
        return month_day_marker + hour_minute_second;
    case dtt_MD_HM:
        return month_day_marker + hour_minute;
    case dtt_MD_H:
        return month_day_marker + hour;
    case dtt_MD:
        // Taken from the bare month and day, so the AM/PM option has no effect here.
        return month_day;
    case dtt_Default:
        break;
    }
    // A fixed pattern: the leading-zero, year and AM/PM options are not looked at. A value outside
    // the enumeration ends here too.
    return QStringLiteral("yyyy-M-d Ap h:m:s");
}

// The result is appended directly to a layout pattern, so it starts with its own blank.
// Parentheses are not format letters and come out as they are, while "dddd" and "ddd" become the
// locale's long and short weekday names.
QString F_Weekday_Pattern(TEnum_Day_Type xcDay_Type)
{
    switch (xcDay_Type) {
    case TEnum_Day_Type::sdt_Long:
        return QStringLiteral(" (dddd)");
    case TEnum_Day_Type::sdt_Short:
        return QStringLiteral(" (ddd)");
    case TEnum_Day_Type::sdt_None:
        break;
    }
    return QString();
}

// The signed date's calendar word, a blank and the date of its seconds: month-day in the short form, else by the
// long layout with the short weekday. Empty without a sign.
QString F_Signed_Date(const QString& xcSigned_Text, bool xcIs_Short, TEnum_DateTime_Type xcLong_Type,
                      TEnum_Show_AMPM xcLong_AMPM_Type)
{
    QString word;
    if (xcSigned_Text.startsWith(u'+')) {
        word = F_Word(QStringLiteral("WD0070"));
    } else if (xcSigned_Text.startsWith(u'-')) {
        word = F_Word(QStringLiteral("WD0090"));
    } else {
        // Leaving here keeps unsigned or empty text away from the number conversion, which raises
        // an error on text that is not an integer.
        return QString();
    }
    // The sign marks the calendar and is cut off before the conversion, so "-86400" is read as
    // 86400 seconds after the epoch, not before it. No calendar conversion follows: "+86400" and
    // "-86400" give the same date behind different words.
    const qint64 seconds = F_Stored_Integer(xcSigned_Text.mid(1));
    // The short form ignores both xcLong_Type and xcLong_AMPM_Type. The year type passed with
    // dtt_MD is just a filler, because that layout has no year.
    const QString date =
        xcIs_Short ? F_UnixTime_Text(seconds, true, TEnum_DateTime_Type::dtt_MD, TEnum_Year_Type::yt_YYYY,
                                     TEnum_Show_AMPM::sap_No, TEnum_Day_Type::sdt_None)
                   : F_UnixTime_Text(seconds, true, xcLong_Type, TEnum_Year_Type::yt_YYYY, xcLong_AMPM_Type,
                                     TEnum_Day_Type::sdt_Short);
    return word + u' ' + date;
}

}  // namespace

QString F_Time_Text(bool xcIs_Leading_Zero, TEnum_DateTime_Type xcDateTime_Type, TEnum_Year_Type xcYear_Type,
                    const QDateTime& xcDateTime, TEnum_Show_AMPM xcAMPM_Type, TEnum_Day_Type xcDay_Type)
{
    const QString pattern = F_Layout_Pattern(xcIs_Leading_Zero, xcDateTime_Type, xcYear_Type, xcAMPM_Type) +
                            F_Weekday_Pattern(xcDay_Type);
    // QLocale() is the default locale of the program, so changing that default changes the AM/PM
    // words and weekday names of later texts.
    return QLocale().toString(xcDateTime, pattern);
}

QString F_UnixTime_Text(qint64 xcUnixTime, bool xcIs_Leading_Zero, TEnum_DateTime_Type xcDateTime_Type,
                        TEnum_Year_Type xcYear_Type, TEnum_Show_AMPM xcAMPM_Type, TEnum_Day_Type xcDay_Type)
{
    return F_Time_Text(xcIs_Leading_Zero, xcDateTime_Type, xcYear_Type, F_DateTime_From_UnixTime(xcUnixTime),
                       xcAMPM_Type, xcDay_Type);
}

QString F_Signed_Date_Text(const QString& xcSigned_Text, bool xcIs_Short)
{
    return F_Signed_Date(xcSigned_Text, xcIs_Short, TEnum_DateTime_Type::dtt_YMD, TEnum_Show_AMPM::sap_No);
}

QString F_Signed_Date_Text_2(const QString& xcSigned_Text, bool xcIs_Short)
{
    return F_Signed_Date(xcSigned_Text, xcIs_Short, TEnum_DateTime_Type::dtt_YMD_HM,
                         TEnum_Show_AMPM::sap_Yes_Local_Lang);
}

QString F_Remaining_Time_Text(const QDateTime& xcMoment)
{
    // F_Time_Span_Text needs a variable for its expiry flag; the value is dropped here, and the
    // sign in the text is what tells a past moment.
    bool is_Expired = false;
    return F_Time_Span_Text(xcMoment, true, is_Expired);
}

QString F_Time_Span_Text(const QDateTime& xcMoment, bool xcIs_Long_Form, bool& xvIs_Expired)
{
    // The span on the wall clock (daylight-saving shifts ignored) as whole days and the milliseconds of a day, both
    // with the span's sign: the milliseconds between the farthest moments a date-time holds do not fit in 64 bits.
    qint64 days = gNow.date().daysTo(xcMoment.date());
    qint64 msecs = gNow.time().msecsTo(xcMoment.time());
    // The date and time differences may point in opposite directions, so a day is moved between
    // them until the signs agree. From 22:00 on the 1st to 01:00 on the 3rd gives 2 days and
    // -75,600,000 ms, which becomes 1 day and 10,800,000 ms, that is 1 day 3 hours. The next
    // branch is the mirror image for past moments.
    if (days > 0 && msecs < 0) {
        --days;
        msecs += cMSecs_Per_Day;
    } else if (days < 0 && msecs > 0) {
        ++days;
        msecs -= cMSecs_Per_Day;
    }
    // The signs agree by now, so one negative part is enough to mark the whole span as past. This
    // has to be read before the absolute values are taken below.
    const bool is_Past = days < 0 || msecs < 0;
    days = std::abs(days);
    msecs = std::abs(msecs);
    // A future moment less than a second away already counts as expired, since its text would be
    // "0": 999 ms is expired, 1,000 ms is not.
    xvIs_Expired = is_Past || (days == 0 && msecs < 1000);

    // The rest of a second is cut off, not rounded. For 9,005,000 ms this gives 9,005 seconds, and
    // from them 2 hours, 150 % 60 = 30 minutes and 5 seconds.
    const qint64 seconds_of_day = msecs / 1000;
    const qint64 hours = seconds_of_day / 3600;
    const qint64 minutes = seconds_of_day / 60 % 60;
    const qint64 seconds = seconds_of_day % 60;

    QStringList parts;
    // Whole days appear in the long form alone; the short form starts at the hours.
    if (xcIs_Long_Form && days != 0) {
        // The day count has no upper bound and so gets thousands separators; the parts below it
        // stay under 24 or 60 and need none.
        parts.append(F_Number_With_Comma(days, true) + QStringLiteral("일"));
    }
    const std::pair<qint64, QString> time_parts[] = {
        {hours, QStringLiteral("시간")}, {minutes, QStringLiteral("분")}, {seconds, QStringLiteral("초")}};
    for (const auto& [value, unit] : time_parts) {
        // A zero part is dropped together with its unit, so 2 hours and 5 seconds read "2시간 5초" in
        // the long form.
        if (value != 0) {
            parts.append(xcIs_Long_Form ? QString::number(value) + unit : QString::number(value));
        }
    }
    // Returned before the sign is added, so a moment half a second ago reads "0" and not "-0".
    if (parts.isEmpty()) {
        return QStringLiteral("0");
    }
    const QString sign = is_Past ? QStringLiteral("-") : QString();
    if (!xcIs_Long_Form) {
        return sign + parts.join(u':');
    }
    // The long form sets a blank after the minus, as in "- 3시간 5초", while the short form above
    // puts it right before the first number.
    return sign.isEmpty() ? parts.join(u' ') : sign + u' ' + parts.join(u' ');
}

QString F_Default_DateTime_Text(const QDateTime& xcDateTime)
{
    // The pattern mixes widths on purpose of the format: month, day, minute and second have two
    // digits, the hour has no leading zero.
    return QLocale().toString(xcDateTime, QStringLiteral("yyyy-MM-dd Ap h:mm:ss"));
}

QString F_DateTime_After(int xcDays, int xcHours, int xcMinutes)
{
    // The casts make the arithmetic 64-bit before it multiplies, so large day counts do not
    // overflow an int. One day, 2 hours and 30 minutes give 26 * 3600 + 1800 = 95,400 seconds.
    // Negative arguments lead to a moment before gNow.
    const qint64 seconds = (static_cast<qint64>(xcDays) * 24 + xcHours) * 3600 + static_cast<qint64>(xcMinutes) * 60;
    return F_Default_DateTime_Text(F_DateTime_From_UnixTime(F_UnixTime_From_DateTime(gNow) + seconds));
}

int F_Check_UnixTime_Range(qint64 xcLimit_UnixTime, qint64 xcChosen_UnixTime)
{
    // A limit of 0 or less means that there is none. This test comes first, so a chosen second
    // that is before both the limit and the clock is reported as 2; a second equal to the limit is
    // refused as well.
    if (xcLimit_UnixTime >= 1 && xcChosen_UnixTime <= xcLimit_UnixTime) {
        return 2;
    }
    // The current second itself counts as passed, so 0 means that the chosen time is strictly
    // later than the clock.
    if (xcChosen_UnixTime <= gNow_UnixTime) {
        return 1;
    }
    return 0;
}
