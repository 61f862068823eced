/*
 * Drives the spinner through its styles, setters, column turns and mouse events, then compares the
 * columns, the times read back and the events raised. A style has to be set first, because a new
 * spinner has no columns. F_Columns turns the columns into text so that one comparison covers
 * ranges and values together. TEvent_Log is attached after the starting values are written, so it
 * holds only the events of the steps under test. Where the style shows no date, the date comes
 * from the global gNow.
 */
#include "controls/smooth_spinner.h"
#include "controls/vcl_colors.h"
#include "core/globals.h"
#include "core/unix_time.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Spinner_Style;

// The columns as "minimum-maximum=value", left to right.
QStringList F_Columns(const TvnSmoothSpinner& xcSpinner)
{
    QStringList columns;
    for (const TRecord_Spinner_Column& column : xcSpinner.aColumns()) {
        columns.append(QStringLiteral("%1-%2=%3").arg(column._Minimum).arg(column._Maximum).arg(column._Value));
    }
    return columns;
}

// Records the three events in the order they come.
struct TEvent_Log
{
    // The handlers capture this log's address, so it must not be copied or moved, and the spinner
    // must raise no event once the log is gone.
    explicit TEvent_Log(TvnSmoothSpinner& xvSpinner)
    {
        xvSpinner.P_Set_On_Time_Change([this](const QTime& xcTime) {
            _Events.append(QStringLiteral("time ") + xcTime.toString(u"HH:mm:ss"));
        });
        xvSpinner.P_Set_On_DateTime_Change([this](const QDateTime& xcDateTime) {
            _Events.append(QStringLiteral("date ") + xcDateTime.toString(u"yyyy-MM-dd HH:mm"));
        });
        xvSpinner.P_Set_On_UnixTime_Change([this](qint64 xcUnixTime) {
            _Events.append(QStringLiteral("unix %1").arg(xcUnixTime));
        });
    }
    QStringList _Events;
};

}  // namespace

TEST(Smooth_Spinner, Each_Style_Shows_Its_Columns)
{
    struct TCase
    {
        TEnum_Spinner_Style _Style;
        QStringList _Columns;
    };
    const QString year = QStringLiteral("1900-2100=1900");
    const QString month = QStringLiteral("1-12=1");
    const QString day = QStringLiteral("1-31=1");
    const QString hour = QStringLiteral("0-23=0");
    const QString minute = QStringLiteral("0-59=0");
    // The day column depends on its neighbours: beside hour and minute without a month it counts 0
    // to 365 and starts at 0, elsewhere it runs from 1 to 31. The seconds reuse the minute text
    // because both are 0-59.
    const TCase cases[] = {
        {ss_Year_Month_Day_Hour_Minute, {year, month, day, hour, minute}},
        {ss_Year_Month_Day, {year, month, day}},
        {ss_Day_Hour_Minute, {QStringLiteral("0-365=0"), hour, minute}},
        {ss_Hour_Minute, {hour, minute}},
        {ss_Hour_Minute_Second, {hour, minute, minute}},
        {ss_Minute, {minute}},
        {ss_Month, {month}},
        {ss_Day, {day}},
    };
    for (const TCase& c : cases) {
        TvnSmoothSpinner spinner;
        EXPECT_TRUE(spinner.aColumns().isEmpty());
        spinner.P_Set_Style(c._Style);
        EXPECT_EQ(F_Columns(spinner), c._Columns) << F_Enum_Name(c._Style).toStdString();
        // Writing the style again puts its columns in place of the former ones.
        spinner.P_Set_Style(c._Style);
        EXPECT_EQ(spinner.aColumns().size(), c._Columns.size());
    }
}

TEST(Smooth_Spinner, Unix_Time_Sets_The_Date_And_Time_Columns)
{
    TvnSmoothSpinner spinner;
    spinner.P_Set_Style(ss_Year_Month_Day_Hour_Minute);
    TEvent_Log log(spinner);
    // A single write moves all five columns but raises each event just once, in the order time,
    // date, Unix time.
    spinner.P_Set_UnixTime(0);
    EXPECT_EQ(F_Columns(spinner), QStringList({QStringLiteral("1900-2100=1970"), QStringLiteral("1-12=1"),
                                               QStringLiteral("1-31=1"), QStringLiteral("0-23=0"),
                                               QStringLiteral("0-59=0")}));
    EXPECT_EQ(log._Events, QStringList({QStringLiteral("time 00:00:00"), QStringLiteral("date 1970-01-01 00:00"),
                                        QStringLiteral("unix 0")}));

    // Moments after 2038 and before 1970 keep their seconds.
    const qint64 late = F_UnixTime_From_DateTime(QDateTime(QDate(2100, 12, 31), QTime(23, 59)));
    spinner.P_Set_UnixTime(late);
    EXPECT_EQ(spinner.aUnixTime(), late);
    EXPECT_GT(late, qint64(0x7FFFFFFF));
    // One day is 86400 seconds, so this is midnight of the day before 1970-01-01.
    spinner.P_Set_UnixTime(-86400);
    EXPECT_EQ(spinner.aDateTime(), QDateTime(QDate(1969, 12, 31), QTime(0, 0)));
    EXPECT_EQ(spinner.aUnixTime(), -86400);
}

TEST(Smooth_Spinner, The_Day_Stays_Within_The_Chosen_Month)
{
    TvnSmoothSpinner spinner;
    spinner.P_Set_Style(ss_Year_Month_Day);
    spinner.P_Set_DateTime(QDateTime(QDate(2012, 1, 31), QTime(0, 0)));
    TEvent_Log log(spinner);
    // Column 1 is the month. Going from January to February 2012 cuts day 31 to 29, a leap year,
    // and lowers the day column's maximum with it.
    spinner.P_Step_Column(1, 1);
    EXPECT_EQ(spinner.aDateTime(), QDateTime(QDate(2012, 2, 29), QTime(0, 0)));
    EXPECT_EQ(spinner.aColumns().at(2)._Maximum, 29);
    // P_Turn_Column takes the value to reach, where P_Step_Column takes a distance. February 2013
    // has 28 days, so day 29 is cut once more.
    spinner.P_Turn_Column(0, 2013);
    EXPECT_EQ(spinner.aDateTime().date(), QDate(2013, 2, 28));
    // Two turns with three events each make six, so cutting the day raises none of its own. Index
    // 4 is the date event of the second turn.
    EXPECT_EQ(log._Events.size(), 6);
    EXPECT_EQ(log._Events.at(4), QStringLiteral("date 2013-02-28 00:00"));

    // The day turns round within the month.
    spinner.P_Step_Column(2, 1);
    EXPECT_EQ(spinner.aDateTime().date(), QDate(2013, 2, 1));

    // A written date in a longer month is not cut to the former month's days.
    spinner.P_Set_DateTime(QDateTime(QDate(2012, 1, 31), QTime(9, 15)));
    // This style has no time columns, so the date reads back at midnight, while aTime() still
    // gives the written 9:15.
    EXPECT_EQ(spinner.aDateTime(), QDateTime(QDate(2012, 1, 31), QTime(0, 0)));
    EXPECT_EQ(spinner.aTime(), QTime(9, 15));
}

TEST(Smooth_Spinner, Turning_A_Time_Column_Stores_The_Time_And_Raises_All_Three_Events)
{
    TvnSmoothSpinner spinner;
    spinner.P_Set_Style(ss_Hour_Minute);
    spinner.P_Set_UnixTime(F_UnixTime_From_DateTime(QDateTime(QDate(2013, 12, 19), QTime(7, 0))));
    TEvent_Log log(spinner);
    spinner.P_Turn_Column(1, 30);
    EXPECT_EQ(spinner.aTime(), QTime(7, 30));
    ASSERT_EQ(log._Events.size(), 3);
    EXPECT_EQ(log._Events.at(0), QStringLiteral("time 07:30:00"));
    // Only the start of the text is compared, because the date in it depends on gNow under this
    // style.
    EXPECT_TRUE(log._Events.at(1).startsWith(QStringLiteral("date ")));
    EXPECT_TRUE(log._Events.at(2).startsWith(QStringLiteral("unix ")));

    // The date comes from the last clock tick.
    const QDateTime saved_Now = gNow;
    gNow = QDateTime(QDate(2014, 1, 2), QTime(12, 0));
    EXPECT_EQ(spinner.aDateTime(), QDateTime(QDate(2014, 1, 2), QTime(7, 30)));
    gNow = saved_Now;

    spinner.P_Set_Style(ss_Hour_Minute_Second);
    // The new style starts its columns at 0 again: the minutes were 30 before and are 0 in the
    // check below.
    spinner.P_Turn_Column(0, 23);
    // Second 0 stepped back by one turns round to 59 and takes nothing from the minutes.
    spinner.P_Step_Column(2, -1);
    EXPECT_EQ(spinner.aTime(), QTime(23, 0, 59));
    // 61 steps in a column of 60 values go once round and one further, from 0 to 1, and the hour
    // stays at 23.
    spinner.P_Step_Column(1, 61);
    EXPECT_EQ(spinner.aTime(), QTime(23, 1, 59));
}

TEST(Smooth_Spinner, Parts_Read_And_Write_Their_Columns)
{
    TvnSmoothSpinner spinner;
    spinner.P_Set_Style(ss_Minute);
    TEvent_Log log(spinner);
    spinner.P_Set_Minute(45);
    EXPECT_EQ(spinner.aMinute(), 45);
    EXPECT_EQ(spinner.aDay(), 45);
    EXPECT_EQ(spinner.aHour(), 0);
    EXPECT_EQ(spinner.aMonth(), 0);
    // A written value beyond the range stops at the limit, 75 becoming 59, whereas a step would
    // turn round.
    spinner.P_Set_Minute(75);
    EXPECT_EQ(spinner.aMinute(), 59);
    // Two writes leave two entries here, while one turn of a column leaves three. The first entry
    // is a date event, so no time event came before it.
    EXPECT_EQ(log._Events.size(), 2);
    EXPECT_TRUE(log._Events.at(0).startsWith(QStringLiteral("date")));

    spinner.P_Set_Style(ss_Month);
    spinner.P_Set_Month(11);
    EXPECT_EQ(spinner.aMonth(), 11);

    spinner.P_Set_Style(ss_Day_Hour_Minute);
    spinner.P_Set_Day(300);
    spinner.P_Set_Hour(5);
    spinner.P_Set_Minute(6);
    EXPECT_EQ(F_Columns(spinner), QStringList({QStringLiteral("0-365=300"), QStringLiteral("0-23=5"),
                                               QStringLiteral("0-59=6")}));
    // This style has no month column, so the write finds nothing to change and the month reads as
    // 0.
    spinner.P_Set_Month(3);
    EXPECT_EQ(spinner.aMonth(), 0);
    // A written date gives the day column its day of the month.
    spinner.P_Set_DateTime(QDateTime(QDate(2013, 12, 19), QTime(14, 30)));
    EXPECT_EQ(F_Columns(spinner), QStringList({QStringLiteral("0-365=19"), QStringLiteral("0-23=14"),
                                               QStringLiteral("0-59=30")}));
}

TEST(Smooth_Spinner, Writing_The_Time_Changes_Nothing)
{
    TvnSmoothSpinner spinner;
    spinner.P_Set_Style(ss_Hour_Minute);
    // An hour other than the initial 0 shows that the written time neither replaces the value nor
    // resets it.
    spinner.P_Turn_Column(0, 8);
    TEvent_Log log(spinner);
    spinner.P_Set_Time(QTime(10, 10));
    EXPECT_EQ(spinner.aTime(), QTime(8, 0));
    EXPECT_EQ(spinner.aHour(), 0);
    EXPECT_EQ(spinner.aDay(), 8);
    EXPECT_TRUE(log._Events.isEmpty());
}

TEST(Smooth_Spinner, The_Mouse_Turns_The_Column_It_Points_At)
{
    TvnSmoothSpinner spinner;
    spinner.resize(200, 150);
    spinner.P_Set_Style(ss_Hour_Minute);
    // Two columns share the width of 200, so x = 150 is the middle of the minutes, and y = 75 is
    // half the height, on the selection.
    const QPoint minute_Middle(150, 75);
    // Qt counts 120 for one wheel notch, so -240 is two notches towards the user and moves the
    // minute from 0 to 2.
    QWheelEvent wheel(minute_Middle, spinner.mapToGlobal(minute_Middle), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&spinner, &wheel);
    EXPECT_EQ(spinner.aTime(), QTime(0, 2));

    // A click on the value just above the selection turns back to it.
    QTest::mouseClick(&spinner, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(spinner.aTime(), QTime(23, 2));
}

TEST(Smooth_Spinner, The_White_Snow_Skin_Colours_The_Columns)
{
    TvnSmoothSpinner spinner;
    EXPECT_EQ(spinner.aProgram_Skin(), TEnum_Program_Skin::ps_White_Snow);
    spinner.P_Set_Style(ss_Year_Month_Day);
    EXPECT_EQ(spinner.aAppearance()._Column._Color, F_Color_From_BGR(0xFFEFE3));
    EXPECT_EQ(spinner.aAppearance()._Column_Hover._Border, F_Color_From_BGR(0x99CEDB));
    EXPECT_EQ(spinner.aAppearance()._Selection._Opacity_To, 60);
    EXPECT_EQ(spinner.aAppearance()._Background._Color, F_Color_From_BGR(0xDDDDDD));
    // The dark skin sets no colours of its own.
    spinner.P_Set_Program_Skin(TEnum_Program_Skin::ps_Dark_Night);
    EXPECT_EQ(spinner.aAppearance()._Column._Color, F_Color_From_BGR(0xFFEFE3));
    EXPECT_EQ(spinner.aColumns().size(), 3);
}
