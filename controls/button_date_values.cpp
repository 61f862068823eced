// The date, time and duration values of TvnButton (bt_DateTime and bt_sDate buttons).

#include "controls/button.h"

#include "core/date_time_texts.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/number_functions.h"
#include "core/storage/settings_store.h"
#include "core/unix_time.h"
#include "core/words.h"

#include <QLocale>
#include <QStringList>

namespace {

// Stands for a signed date without a value: it is accepted as input and shown as the caption, and
// asDateTime turns it into an empty text.
const QString cNo_Signed_Date = QStringLiteral("...");

// The parts of the user's default date and time format (F_Default_DateTime_Text).
QString F_Date_Text(const QDate& xcDate)
{
    return QLocale().toString(xcDate, QStringLiteral("yyyy-MM-dd"));
}

QString F_Time_Of_Day_Text(const QTime& xcTime)
{
    // Because the format has an AM/PM part, h counts in twelve hours: 13:05:09 gives hour 1,
    // minutes 05 and seconds 09.
    return QLocale().toString(xcTime, QStringLiteral("Ap h:mm:ss"));
}

// The time of day as the time buttons show it: "자정" at 00:00 and "정오" at 12:00 (seconds do not count).
QString F_Time_Button_Text(const QTime& xcTime)
{
    // Just the hour and minute are compared, so 00:00:45 still gives the midnight word, while
    // 00:01:00 falls through to the full time text.
    if (xcTime.minute() == 0 && xcTime.hour() == 0) {
        return QStringLiteral("자정");
    }
    if (xcTime.minute() == 0 && xcTime.hour() == 12) {
        return QStringLiteral("정오");
    }
    return F_Time_Of_Day_Text(xcTime);
}

QTime F_Whole_Seconds(const QTime& xcTime)
{
    // Drops the milliseconds, because fUnixTime holds whole seconds.
    return QTime(xcTime.hour(), xcTime.minute(), xcTime.second());
}

}  // namespace

// The kind is read at the moment of the call, and P_Set_Type_of_Select_DateTime does not redraw
// the caption, so the kind must be set first. 0 returns before any conversion.
void TvnButton::P_Set_Unix_DateTime(qint64 xcUnixTime)
{
    fUnixTime = xcUnixTime;
    if (xcUnixTime == 0) {
        setText(F_Word(QStringLiteral("WD0217")));
        return;
    }
    const QDateTime moment = F_DateTime_From_UnixTime(xcUnixTime);
    switch (fType_of_Select_DateTime) {
    case TEnum_Type_of_Select_DateTime::tosd_Time: setText(F_Time_Button_Text(moment.time())); break;
    case TEnum_Type_of_Select_DateTime::tosd_Date:
    case TEnum_Type_of_Select_DateTime::tosd_Date_With_Lunar: setText(F_Date_Text(moment.date())); break;
    default: setText(F_Default_DateTime_Text(moment)); break;
    }
}

// There is no empty value here: 0 is converted and shown as a date, unlike in P_Set_Unix_DateTime.
void TvnButton::P_Set_Unix_Date(qint64 xcUnixTime)
{
    fUnixTime = xcUnixTime;
    setText(F_Date_Text(F_DateTime_From_UnixTime(xcUnixTime).date()));
}

void TvnButton::P_Set_Unix_Time(qint64 xcUnixTime)
{
    fUnixTime = xcUnixTime;
    setText(F_Time_Of_Day_Text(F_DateTime_From_UnixTime(xcUnixTime).time()));
}

QDateTime TvnButton::aDateTime() const
{
    return F_DateTime_From_UnixTime(fUnixTime);
}

void TvnButton::P_Set_DateTime(const QDateTime& xcDateTime)
{
    P_Set_Unix_DateTime(F_UnixTime_From_DateTime(xcDateTime));
}

QDate TvnButton::aDate() const
{
    return aDateTime().date();
}

void TvnButton::P_Set_Date(const QDate& xcDate)
{
    setText(F_Date_Text(xcDate));
    // The time of day comes from gNow and not from the moment held before, so a time set earlier
    // is replaced.
    fUnixTime = F_UnixTime_From_DateTime(QDateTime(xcDate, F_Whole_Seconds(gNow.time())));
}

QTime TvnButton::aTime() const
{
    return F_Whole_Seconds(aDateTime().time());
}

void TvnButton::P_Set_Time(const QTime& xcTime)
{
    setText(F_Time_Of_Day_Text(xcTime));
    // The mirror of P_Set_Date: calling P_Set_Date and then P_Set_Time leaves the date of gNow
    // stored.
    fUnixTime = F_UnixTime_From_DateTime(QDateTime(gNow.date(), F_Whole_Seconds(xcTime)));
}

QString TvnButton::asDateTime() const
{
    return fsDateTime == cNo_Signed_Date ? QString() : fsDateTime;
}

void TvnButton::P_Set_sDateTime(const QString& xcSigned_Text)
{
    if (xcSigned_Text.isEmpty() || xcSigned_Text == cNo_Signed_Date) {
        fsDateTime = xcSigned_Text;
        fUnixTime = 0;
        setText(cNo_Signed_Date);
        return;
    }
    // Everything is checked before anything changes, so that a bad text leaves the button as it was.
    if (!xcSigned_Text.startsWith(QLatin1Char('+')) && !xcSigned_Text.startsWith(QLatin1Char('-'))) {
        throw EConvert_Error(QStringLiteral("'%1' is not a valid signed date").arg(xcSigned_Text));
    }
    // The sign is cut off before the conversion: "-86400" gives 86400 seconds, and the minus
    // survives in fsDateTime, where aIs_Lunar looks for it. The number and the caption stay in
    // locals until both calls have returned.
    const int seconds = F_Stored_Integer(xcSigned_Text.mid(1));
    const QString caption = fButton_Type == TEnum_Button_Type::bt_sDate ? F_Signed_Date_Text(xcSigned_Text, false)
                                                                         : F_Signed_Date_Text_2(xcSigned_Text, false);
    fsDateTime = xcSigned_Text;
    fUnixTime = seconds;
    setText(caption);
}

bool TvnButton::aIs_Lunar() const
{
    // An empty text or "..." counts as not lunar.
    return fsDateTime.startsWith(QLatin1Char('-'));
}

void TvnButton::P_Set_Day(int xcDay)
{
    // Each write rebuilds the caption from all three parts, so setting day, hour and minute in
    // turn shows partial durations in between. fUnixTime is not touched.
    fDay = xcDay;
    P_Show_Duration();
}

void TvnButton::P_Set_Hour(int xcHour)
{
    fHour = xcHour;
    P_Show_Duration();
}

void TvnButton::P_Set_Minute(int xcMinute)
{
    fMinute = xcMinute;
    P_Show_Duration();
}

void TvnButton::P_Show_Duration()
{
    const bool is_Time_Only = fType_of_Select_DateTime == TEnum_Type_of_Select_DateTime::tosd_Time
                              || fType_of_Select_DateTime == TEnum_Type_of_Select_DateTime::tosd_Minute;
    QStringList parts;
    // Parts of 0 or less are skipped, not shown as 0: with tosd_DateTime, 0 days, 3 hours and 0
    // minutes give "3시간" alone.
    if (!is_Time_Only && fDay > 0) {
        parts.append(F_Number_With_Comma(fDay, false) + QStringLiteral("일"));
    }
    if (!is_Time_Only && fHour > 0) {
        parts.append(F_Number_With_Comma(fHour, false) + QStringLiteral("시간"));
    }
    if (fMinute > 0) {
        parts.append(QString::number(fMinute) + QStringLiteral("분"));
    }
    // With tosd_Minute, 2 hours and 0 minutes end here, since the hours are left out, and the
    // caption is "정각".
    if (parts.isEmpty()) {
        parts.append(fType_of_Select_DateTime == TEnum_Type_of_Select_DateTime::tosd_Time ? QStringLiteral("자정")
                                                                                          : QStringLiteral("정각"));
    }
    setText(parts.join(QLatin1Char(' ')));
}
