/*
 * Checks the texts the program makes from moments and spans: dates in their different layouts,
 * dates with a calendar word, remaining times, and the range check for a chosen time. The fixture
 * fixes the default locale, because AM/PM words and day names are taken from it. Spans and future
 * moments are measured from the global gNow, so expected texts can be written out in full for
 * 2013-12-19 14:30:00. Blanks in the expected texts count, including doubled and trailing ones,
 * since whole strings are compared.
 */
#include "core/date_time_texts.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

namespace {
// The AM/PM words and day names come from the user's locale; the tests fix it to Korean, as the program's users
// have it, and restore it afterwards. The clock stands at 2013-12-19 14:30:00, a Thursday.
class Date_Time_Texts : public ::testing::Test
{
protected:
    // The locale is set for the whole process, so each test sets it here and TearDown puts the
    // earlier one back, even when a test has switched to another locale itself.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea)); }
    void TearDown() override { QLocale::setDefault(fSaved); }

    // A Monday morning whose fields all have one digit.
    const QDateTime cMorning{QDate(2013, 3, 4), QTime(9, 5, 7)};

private:
    // A default-constructed QLocale takes on the current default. The member is built before SetUp
    // runs, so it holds the locale to restore.
    QLocale fSaved;
};

// 2013-12-19 14:30:00 (gNow) as a Unix second.
constexpr qint64 cNow_UnixTime = 1387463400;
}  // namespace

TEST_F(Date_Time_Texts, Time_Text_Builds_Each_Layout_With_Its_Options)
{
    using enum TEnum_DateTime_Type;
    using enum TEnum_Year_Type;
    using enum TEnum_Show_AMPM;
    using enum TEnum_Day_Type;
    struct TCase
    {
        QDateTime moment;
        bool is_leading_zero;
        TEnum_DateTime_Type type;
        TEnum_Year_Type year;
        TEnum_Show_AMPM ampm;
        TEnum_Day_Type day;
        QString expected;
    };
    // With the AM/PM word the hour is on the 12-hour clock, so 14 becomes 02; without it the hour
    // stays 14. The pieces are joined with fixed blanks even when one is missing: the date-only
    // layout ends in a blank, and the month-day layouts with a time have two blanks after the
    // date.
    const TCase cases[] = {
        {cMorning, true, dtt_YMD_HMS, yt_YYYY, sap_Yes_Local_Lang, sdt_Long, QStringLiteral("2013-03-04 오전 09:05:07 (월요일)")},
        {cMorning, false, dtt_YMD_HMS, yt_YY, sap_No, sdt_None, QStringLiteral("13-3-4 9:5:7")},
        {gNow, true, dtt_YMD_HMS, yt_YYYY, sap_Yes_Local_Lang, sdt_None, QStringLiteral("2013-12-19 오후 02:30:00")},
        {gNow, true, dtt_YMD_HMS, yt_YYYY, sap_No, sdt_None, QStringLiteral("2013-12-19 14:30:00")},
        {gNow, true, dtt_YMD_HM, yt_YYYY, sap_Yes_Local_Lang, sdt_Short, QStringLiteral("2013-12-19 오후 02:30 (목)")},
        {gNow, true, dtt_YMD_H, yt_YY, sap_No, sdt_None, QStringLiteral("13-12-19 14")},
        {gNow, true, dtt_YMD, yt_YYYY, sap_No, sdt_None, QStringLiteral("2013-12-19 ")},
        {gNow, true, dtt_YMD, yt_YYYY, sap_Yes_Local_Lang, sdt_Short, QStringLiteral("2013-12-19 오후  (목)")},
        {cMorning, true, dtt_MD_HMS, yt_YYYY, sap_Yes_Local_Lang, sdt_None, QStringLiteral("03-04  오전 09:05:07")},
        {cMorning, true, dtt_MD_HMS, yt_YYYY, sap_No, sdt_None, QStringLiteral("03-04  09:05:07")},
        {gNow, false, dtt_MD_HM, yt_YYYY, sap_Yes_Local_Lang, sdt_Long, QStringLiteral("12-19  오후 2:30 (목요일)")},
        {cMorning, false, dtt_MD_H, yt_YY, sap_No, sdt_None, QStringLiteral("3-4  9")},
        // Month and day only: the AM/PM choice has no place in this layout.
        {cMorning, true, dtt_MD, yt_YYYY, sap_Yes_Local_Lang, sdt_None, QStringLiteral("03-04")},
        {cMorning, true, dtt_MD, yt_YY, sap_No, sdt_Short, QStringLiteral("03-04 (월)")},
        // The default layout ignores leading zeros, the year type and the AM/PM choice.
        {cMorning, true, dtt_Default, yt_YY, sap_No, sdt_Long, QStringLiteral("2013-3-4 오전 9:5:7 (월요일)")},
        {gNow, false, dtt_Default, yt_YYYY, sap_Yes_Local_Lang, sdt_None, QStringLiteral("2013-12-19 오후 2:30:0")},
        // Midnight and noon on the 12-hour clock.
        {QDateTime(QDate(2013, 12, 19), QTime(0, 0)), true, dtt_YMD_HM, yt_YYYY, sap_Yes_Local_Lang, sdt_None,
         QStringLiteral("2013-12-19 오전 12:00")},
        {QDateTime(QDate(2013, 12, 19), QTime(12, 0)), true, dtt_YMD_HM, yt_YYYY, sap_Yes_Local_Lang, sdt_None,
         QStringLiteral("2013-12-19 오후 12:00")},
        {QDateTime(QDate(2013, 12, 19), QTime(0, 0)), true, dtt_YMD_HM, yt_YYYY, sap_No, sdt_None,
         QStringLiteral("2013-12-19 00:00")},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Time_Text(c.is_leading_zero, c.type, c.year, c.moment, c.ampm, c.day), c.expected)
            << F_Enum_Name(c.type).toStdString() << " " << c.moment.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(Date_Time_Texts, Time_Text_Takes_Words_And_Names_From_The_Locale)
{
    // Replaces the fixture's Korean locale for this test, showing that the words are looked up at
    // each call. TearDown undoes the change.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(F_Time_Text(true, TEnum_DateTime_Type::dtt_YMD_HM, TEnum_Year_Type::yt_YYYY, gNow,
                          TEnum_Show_AMPM::sap_Yes_Local_Lang, TEnum_Day_Type::sdt_Long),
              QStringLiteral("2013-12-19 PM 02:30 (Thursday)"));
    // The default layout shows the AM word although sap_No is passed, because it does not look at
    // that choice.
    EXPECT_EQ(F_Time_Text(true, TEnum_DateTime_Type::dtt_Default, TEnum_Year_Type::yt_YYYY, cMorning,
                          TEnum_Show_AMPM::sap_No, TEnum_Day_Type::sdt_Short),
              QStringLiteral("2013-3-4 AM 9:5:7 (Mon)"));
}

TEST_F(Date_Time_Texts, UnixTime_Text_Shows_The_Local_Moment_Of_The_Second)
{
    EXPECT_EQ(F_UnixTime_Text(cNow_UnixTime, true, TEnum_DateTime_Type::dtt_YMD_HMS, TEnum_Year_Type::yt_YYYY,
                              TEnum_Show_AMPM::sap_Yes_Local_Lang, TEnum_Day_Type::sdt_Short),
              QStringLiteral("2013-12-19 오후 02:30:00 (목)"));
    // Second 0 reads as midnight of 1970-01-01 and -60 as the minute before it, so negative
    // seconds are ordinary moments and not a sign for "no time".
    EXPECT_EQ(F_UnixTime_Text(0, false, TEnum_DateTime_Type::dtt_YMD_HM, TEnum_Year_Type::yt_YY,
                              TEnum_Show_AMPM::sap_No, TEnum_Day_Type::sdt_None),
              QStringLiteral("70-1-1 0:0"));
    EXPECT_EQ(F_UnixTime_Text(-60, true, TEnum_DateTime_Type::dtt_YMD_HM, TEnum_Year_Type::yt_YYYY,
                              TEnum_Show_AMPM::sap_No, TEnum_Day_Type::sdt_None),
              QStringLiteral("1969-12-31 23:59"));
}

TEST_F(Date_Time_Texts, Signed_Date_Texts_Put_The_Calendar_Word_Before_The_Date)
{
    // The words must be in the table before the texts are built: the '+' sign leads to WD0070 and
    // the '-' sign to WD0090.
    P_Set_Word_Table({{QStringLiteral("WD0070"), QStringLiteral("양력")}, {QStringLiteral("WD0090"), QStringLiteral("음력")}});
    const QString solar = QStringLiteral("+") + QString::number(cNow_UnixTime);
    const QString lunar = QStringLiteral("-") + QString::number(cNow_UnixTime);

    // The sign only selects the word. Both texts carry the same second and show the same date, so
    // no calendar conversion takes place.
    EXPECT_EQ(F_Signed_Date_Text(solar, true), QStringLiteral("양력 12-19"));
    EXPECT_EQ(F_Signed_Date_Text(lunar, true), QStringLiteral("음력 12-19"));
    // In the long form the first function leaves out the time but keeps its blanks, hence the two
    // before the day name. The second function, checked below, fills in the time.
    EXPECT_EQ(F_Signed_Date_Text(solar, false), QStringLiteral("양력 2013-12-19  (목)"));
    EXPECT_EQ(F_Signed_Date_Text(lunar, false), QStringLiteral("음력 2013-12-19  (목)"));
    EXPECT_EQ(F_Signed_Date_Text_2(lunar, true), QStringLiteral("음력 12-19"));
    EXPECT_EQ(F_Signed_Date_Text_2(solar, false), QStringLiteral("양력 2013-12-19 오후 02:30 (목)"));
    EXPECT_EQ(F_Signed_Date_Text(QStringLiteral("+0"), false), QStringLiteral("양력 1970-01-01  (목)"));

    // Without a leading sign the text is taken as no date and gives an empty result, even when it
    // is a valid number.
    for (const QString& unsigned_text : {QString::number(cNow_UnixTime), QString(), QStringLiteral("...")}) {
        EXPECT_EQ(F_Signed_Date_Text(unsigned_text, false), QString()) << unsigned_text.toStdString();
        EXPECT_EQ(F_Signed_Date_Text_2(unsigned_text, true), QString()) << unsigned_text.toStdString();
    }
    // Once a sign is present, the rest must be a whole number. Trailing letters or a missing
    // number raise an error instead of giving an empty text, so callers have to expect both
    // outcomes.
    EXPECT_THROW(F_Signed_Date_Text(QStringLiteral("+12a"), false), EConvert_Error);
    EXPECT_THROW(F_Signed_Date_Text_2(QStringLiteral("-"), true), EConvert_Error);
}

TEST_F(Date_Time_Texts, Remaining_Time_Text_In_Korean_Units)
{
    // Units that are zero are left out: 26 hours and 5 seconds give one day, two hours and five
    // seconds, with no minutes. Only when nothing remains is "0" shown. A past moment gets "- " in
    // front and the same units, and the day count is grouped in thousands.
    const std::pair<qint64, QString> cases[] = {
        {(24 + 2) * 3600 + 5, QStringLiteral("1일 2시간 5초")},
        {2 * 24 * 3600, QStringLiteral("2일")},
        {(1234LL * 24 + 23) * 3600 + 59 * 60 + 59, QStringLiteral("1,234일 23시간 59분 59초")},
        {61, QStringLiteral("1분 1초")},
        {3600, QStringLiteral("1시간")},
        {0, QStringLiteral("0")},
        {-90, QStringLiteral("- 1분 30초")},
        {-24 * 3600, QStringLiteral("- 1일")},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(F_Remaining_Time_Text(gNow.addSecs(seconds)), expected) << seconds;
    }
}

TEST_F(Date_Time_Texts, Time_Span_Text_Sets_The_Expired_Flag)
{
    struct TCase
    {
        qint64 msecs;
        bool is_long_form;
        QString expected;
        bool is_expired;
    };
    // Milliseconds are cut toward zero before anything else is decided: 999 and -999 both read "0"
    // without a minus and count as expired, while 1000 does not. The short form also leaves out
    // zero units, so 3 hours and 7 seconds read "3:7", which looks the same as 3 minutes and 7
    // seconds.
    const TCase cases[] = {
        {90'000, true, QStringLiteral("1분 30초"), false},
        {1'000, true, QStringLiteral("1초"), false},
        {0, true, QStringLiteral("0"), true},
        {999, true, QStringLiteral("0"), true},
        {-999, true, QStringLiteral("0"), true},
        {-90'000, true, QStringLiteral("- 1분 30초"), true},
        {(3 * 3600 + 7) * 1000LL, false, QStringLiteral("3:7"), false},
        {-90'000, false, QStringLiteral("-1:30"), true},
        {1'500, false, QStringLiteral("1"), false},
        {0, false, QStringLiteral("0"), true},
        // The short form shows no days: two days ahead reads "0", but the moment has not passed.
        {2 * 24 * 3600 * 1000LL, false, QStringLiteral("0"), false},
    };
    for (const TCase& c : cases) {
        // The flag starts as the opposite of the expected value, so a call that leaves it unset
        // fails the check.
        bool is_expired = !c.is_expired;
        EXPECT_EQ(F_Time_Span_Text(gNow.addMSecs(c.msecs), c.is_long_form, is_expired), c.expected) << c.msecs;
        EXPECT_EQ(is_expired, c.is_expired) << c.msecs;
    }
}

TEST_F(Date_Time_Texts, Time_Span_Text_Of_The_Farthest_Moments_Counts_Every_Day)
{
    // The first and the last millisecond a date-time holds; their distance from the test's start (2013-12-19
    // 14:30:00) in milliseconds does not fit in 64 bits on the past side, and the days do not fit in 32 bits.
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() + 1, QTimeZone::utc());
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::max(), QTimeZone::utc());
    ASSERT_TRUE(first.isValid() && last.isValid());
    bool is_Expired = false;
    // The 64-bit limit lies 106,751,991,167 days and 7:12:55 from 1970, and gNow is 16,058 days
    // and 14:30 after 1970. Going back adds the two, which gives 106,752,007,225 days and
    // 21:42:55; going forward subtracts them.
    EXPECT_EQ(F_Time_Span_Text(first, true, is_Expired), QStringLiteral("- 106,752,007,225일 21시간 42분 55초"));
    EXPECT_TRUE(is_Expired);
    EXPECT_EQ(F_Time_Span_Text(last, true, is_Expired), QStringLiteral("106,751,975,108일 16시간 42분 55초"));
    EXPECT_FALSE(is_Expired);
    // The short form drops the days, however many there are, and keeps only the sign and the time
    // within the day.
    EXPECT_EQ(F_Time_Span_Text(first, false, is_Expired), QStringLiteral("-21:42:55"));
}

TEST_F(Date_Time_Texts, Time_Span_Counts_From_The_Last_Tick_Not_From_The_Clock)
{
    // Only the clock moves on by an hour; gNow keeps its value until the next tick. Measured from
    // the clock, the moment would already be 59 minutes past instead of one minute ahead.
    vntest::F_Clock().P_Advance_Seconds(3600);
    EXPECT_EQ(F_Remaining_Time_Text(gNow.addSecs(60)), QStringLiteral("1분"));
}

TEST_F(Date_Time_Texts, DateTime_After_Adds_The_Span_To_Now)
{
    struct TCase
    {
        int days, hours, minutes;
        QString expected;
    };
    // The parts are simply added, so they may be negative or exceed their usual range: 24 * 60
    // minutes equal one day. Ten hours after 14:30 is 00:30 the next day, shown as 12:30 with the
    // AM word, and 13 days carry into the next year.
    const TCase cases[] = {
        {0, 0, 0, QStringLiteral("2013-12-19 오후 2:30:00")},
        {1, 2, 3, QStringLiteral("2013-12-20 오후 4:33:00")},
        {0, 10, 0, QStringLiteral("2013-12-20 오전 12:30:00")},
        {0, 0, -30, QStringLiteral("2013-12-19 오후 2:00:00")},
        {13, 0, 0, QStringLiteral("2014-01-01 오후 2:30:00")},
        {0, 0, 24 * 60, QStringLiteral("2013-12-20 오후 2:30:00")},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_DateTime_After(c.days, c.hours, c.minutes), c.expected)
            << c.days << " " << c.hours << " " << c.minutes;
    }
    // Ties the format to F_Default_DateTime_Text, so the two cannot drift apart unnoticed.
    EXPECT_EQ(F_DateTime_After(0, 0, 0), F_Default_DateTime_Text(gNow));
}

TEST_F(Date_Time_Texts, Check_UnixTime_Range_Against_The_Limit_And_Now)
{
    struct TCase
    {
        qint64 limit, chosen;
        int expected;
    };
    const qint64 now = gNow_UnixTime;
    // The limit is compared first: a chosen time at or before it gives 2. Otherwise a time at or
    // before now gives 1, and a later one gives 0. Both bounds are inclusive, as now and now + 100
    // show. The case {1, 1} is also in the past but gives 2, so swapping the two comparisons would
    // change the result.
    const TCase cases[] = {
        {0, now - 1, 1},         {0, now, 1},           {0, now + 1, 0},
        {now + 100, now + 50, 2}, {now + 100, now + 100, 2}, {now + 100, now + 101, 0},
        {now - 100, now - 50, 1}, {now - 100, now + 50, 0},  {1, 1, 2},
        {-5, now - 1, 1},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Check_UnixTime_Range(c.limit, c.chosen), c.expected) << c.limit << " " << c.chosen;
    }
}
