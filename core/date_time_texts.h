#pragma once
// The texts in which the user sees dates and times: a moment by one of the date/time layouts with the year,
// AM/PM and weekday options, a signed date with its calendar word, the time left until a moment, a moment some
// span from now, and the check of a chosen end time against a limit and the clock. The AM/PM words and weekday
// names are those of the default locale (QLocale()). "Now" is the clock of the last tick, gNow and gNow_UnixTime.

#include "core/enums.h"

#include <QDateTime>
#include <QString>

// The moment by the layout. For the eight numeric layouts the parts are year "-" month "-" day and hour ":"
// minute ":" second, with two-digit fields when xcIs_Leading_Zero is set and a four- or two-digit year by
// xcYear_Type; with sap_Yes_Local_Lang the AM/PM word stands after the date (hours then run 1 to 12); the weekday
// follows in parentheses, long or short. dtt_MD shows month and day only, without AM/PM. dtt_Default is the fixed
// "2013-12-19 PM 2:30:0" form (no leading zeros, four-digit year, always AM/PM) followed by the weekday.
QString F_Time_Text(bool xcIs_Leading_Zero, TEnum_DateTime_Type xcDateTime_Type, TEnum_Year_Type xcYear_Type,
                    const QDateTime& xcDateTime, TEnum_Show_AMPM xcAMPM_Type, TEnum_Day_Type xcDay_Type);

// F_Time_Text of the local moment of the Unix second.
QString F_UnixTime_Text(qint64 xcUnixTime, bool xcIs_Leading_Zero, TEnum_DateTime_Type xcDateTime_Type,
                        TEnum_Year_Type xcYear_Type, TEnum_Show_AMPM xcAMPM_Type, TEnum_Day_Type xcDay_Type);

// A signed date ("+" for a solar, "-" for a lunar date, then the Unix seconds) as the calendar's word (WD0070 or
// WD0090), a blank and the date: month-day when xcIs_Short, else year-month-day and the short weekday. Any other
// text gives an empty text; seconds that are not a decimal integer raise EConvert_Error.
QString F_Signed_Date_Text(const QString& xcSigned_Text, bool xcIs_Short);
// The same, with the hour, minute and AM/PM after the date when not xcIs_Short.
QString F_Signed_Date_Text_2(const QString& xcSigned_Text, bool xcIs_Short);

// The time from gNow to the moment in Korean units, "1일 2시간 5초"; a past moment is led by "- ", and less than
// one second either way is "0".
QString F_Remaining_Time_Text(const QDateTime& xcMoment);

// The time from gNow to the moment. xvIs_Expired is set when the moment is not after gNow or the span is below one
// second. The long form is the days, hours, minutes and seconds that are not zero ("1,234일 2시간 5초"), the
// short form the hours, minutes and seconds that are not zero joined with ":"; a past moment is led by "-", and a
// span below one second is "0".
QString F_Time_Span_Text(const QDateTime& xcMoment, bool xcIs_Long_Form, bool& xvIs_Expired);

// The date and time in the user's default format: the date as year-month-day and the time as the AM/PM word and
// the hour on the 12-hour clock, with two-digit minutes and seconds ("2013-12-19 오후 2:30:00").
QString F_Default_DateTime_Text(const QDateTime& xcDateTime);

// F_Default_DateTime_Text of gNow plus that many days, hours and minutes of the wall clock.
QString F_DateTime_After(int xcDays, int xcHours, int xcMinutes);

// 2 when a limit is given (1 or more) and the chosen Unix second is not after it; otherwise 1 when the chosen
// second is not after gNow_UnixTime; otherwise 0.
int F_Check_UnixTime_Range(qint64 xcLimit_UnixTime, qint64 xcChosen_UnixTime);

// Month and weekday names in English and Spanish, kept for the family's other programs.
inline constexpr const char* cEnglish_Month_Names[12] = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
inline constexpr const char* cEnglish_Weekday_Names[7] = {"monday", "tuesday",  "wednesday", "thursday",
                                                          "friday", "saturday", "sunday"};
inline constexpr const char* cSpanish_Month_Names[12] = {"Enero", "Febrero", "Marzo",      "Abril",
                                                         "Mayo",  "Junio",   "Julio",      "Agosto",
                                                         "Septiembre", "Octubre", "Noviembre", "Diciembre"};
inline constexpr const char* cSpanish_Weekday_Names[7] = {"Lunes",  "Martes", "Miercoles", "Jueves",
                                                          "Viernes", "Sabado", "Domingo"};
