#include "controls/button.h"
#include "core/errors.h"
#include "core/words.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Type_of_Select_DateTime;

// 2013-12-18 21:50:00 on the local clock, a Wednesday.
constexpr qint64 cMoment = 1387403400;

class Button_Date_Values : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
        P_Set_Word_Table({{QStringLiteral("WD0070"), QStringLiteral("양력")},
                          {QStringLiteral("WD0090"), QStringLiteral("음력")},
                          {QStringLiteral("WD0217"), QStringLiteral("지정 안 함")}});
    }
    void TearDown() override { QLocale::setDefault(fSaved); }

private:
    QLocale fSaved;
};

}  // namespace

TEST_F(Button_Date_Values, A_Moment_Shows_By_The_Kind_Of_The_Button)
{
    struct TCase
    {
        TEnum_Type_of_Select_DateTime _Kind;
        qint64 _Seconds;
        QString _Caption;
    };
    const TCase cases[] = {
        {tosd_Time, 0, "지정 안 함"},
        {tosd_Time, 43200, "정오"},
        {tosd_Time, 43259, "정오"},
        {tosd_Time, 86400, "자정"},
        {tosd_Time, 86430, "자정"},
        {tosd_Time, 86400 + 60, "오전 12:01:00"},
        {tosd_Time, cMoment, "오후 9:50:00"},
        {tosd_Date, cMoment, "2013-12-18"},
        {tosd_Date_With_Lunar, cMoment, "2013-12-18"},
        {tosd_DateTime, cMoment, "2013-12-18 오후 9:50:00"},
        {tosd_Minute, cMoment, "2013-12-18 오후 9:50:00"},
        {tosd_DateTime, 0, "지정 안 함"},
        {tosd_DateTime, -3600, "1969-12-31 오후 11:00:00"},
    };
    for (const TCase& c : cases) {
        TvnButton button;
        button.P_Set_Type_of_Select_DateTime(c._Kind);
        button.P_Set_Unix_DateTime(c._Seconds);
        EXPECT_EQ(button.text(), c._Caption) << F_Enum_Name(c._Kind).toStdString() << " " << c._Seconds;
        EXPECT_EQ(button.aUnix_DateTime(), c._Seconds);
    }
}

TEST_F(Button_Date_Values, Date_And_Time_Writers_Ignore_The_Kind)
{
    TvnButton button;
    button.P_Set_Type_of_Select_DateTime(tosd_Time);
    button.P_Set_Unix_Date(cMoment);
    EXPECT_EQ(button.text(), QStringLiteral("2013-12-18"));
    EXPECT_EQ(button.aUnix_Date(), cMoment);
    button.P_Set_Type_of_Select_DateTime(tosd_Date);
    EXPECT_EQ(button.text(), QStringLiteral("2013-12-18"));
    button.P_Set_Unix_Time(cMoment);
    EXPECT_EQ(button.text(), QStringLiteral("오후 9:50:00"));
    EXPECT_EQ(button.aUnix_Time(), cMoment);
}

TEST_F(Button_Date_Values, A_Moment_Before_1970_Is_Negative)
{
    TvnButton button;
    button.P_Set_DateTime(QDateTime(QDate(1969, 12, 31), QTime(23, 0, 0)));
    EXPECT_EQ(button.aUnix_DateTime(), -3600);
    EXPECT_EQ(button.aDateTime(), QDateTime(QDate(1969, 12, 31), QTime(23, 0, 0)));
}

TEST_F(Button_Date_Values, A_Date_Takes_The_Time_Of_Day_Of_The_Clock_And_A_Time_Its_Date)
{
    // The clock stands at 2013-12-19 14:30:00.
    TvnButton button;
    button.P_Set_Date(QDate(2020, 2, 29));
    EXPECT_EQ(button.text(), QStringLiteral("2020-02-29"));
    EXPECT_EQ(button.aUnix_DateTime(), 1582986600);
    EXPECT_EQ(button.aDate(), QDate(2020, 2, 29));

    button.P_Set_Time(QTime(8, 5, 7, 123));
    EXPECT_EQ(button.text(), QStringLiteral("오전 8:05:07"));
    EXPECT_EQ(button.aUnix_DateTime(), 1387440307);
    EXPECT_EQ(button.aTime(), QTime(8, 5, 7));
}

TEST_F(Button_Date_Values, A_Signed_Date_Keeps_Its_Seconds_And_Calendar)
{
    struct TCase
    {
        TEnum_Button_Type _Type;
        QString _Signed;
        QString _Caption;
        bool _Is_Lunar;
    };
    const TCase cases[] = {
        {TEnum_Button_Type::bt_sDate, "+1387403400", "양력 2013-12-18  (수)", false},
        {TEnum_Button_Type::bt_sDate, "-1387403400", "음력 2013-12-18  (수)", true},
        {TEnum_Button_Type::bt_DateTime, "+1387403400", "양력 2013-12-18 오후 09:50 (수)", false},
    };
    for (const TCase& c : cases) {
        TvnButton button;
        button.P_Set_Button_Type(c._Type);
        button.P_Set_sDateTime(c._Signed);
        EXPECT_EQ(button.aUnix_DateTime(), cMoment) << c._Signed.toStdString();
        EXPECT_EQ(button.asDateTime(), c._Signed);
        EXPECT_EQ(button.text(), c._Caption);
        EXPECT_EQ(button.aIs_Lunar(), c._Is_Lunar);
        button.P_Set_Is_Lunar(!c._Is_Lunar);
        EXPECT_EQ(button.aIs_Lunar(), c._Is_Lunar);
    }
}

TEST_F(Button_Date_Values, No_Signed_Date_Shows_Three_Dots)
{
    for (const QString& none : {QString(), QStringLiteral("...")}) {
        TvnButton button;
        button.P_Set_sDateTime(QStringLiteral("+1387403400"));
        button.P_Set_sDateTime(none);
        EXPECT_EQ(button.text(), QStringLiteral("..."));
        EXPECT_EQ(button.aUnix_DateTime(), 0);
        EXPECT_TRUE(button.asDateTime().isEmpty());
        EXPECT_FALSE(button.aIs_Lunar());
    }
}

TEST_F(Button_Date_Values, A_Bad_Signed_Date_Raises_And_Leaves_The_Button_As_It_Was)
{
    for (const QString& bad : {QStringLiteral("+12x"), QStringLiteral("-"), QStringLiteral("1387403400"),
                               QStringLiteral("*1387403400"), QStringLiteral("+99999999999")}) {
        TvnButton button;
        button.P_Set_Button_Type(TEnum_Button_Type::bt_sDate);
        button.P_Set_sDateTime(QStringLiteral("-1387403400"));
        const QString caption = button.text();
        EXPECT_THROW(button.P_Set_sDateTime(bad), EConvert_Error) << bad.toStdString();
        EXPECT_EQ(button.asDateTime(), QStringLiteral("-1387403400")) << bad.toStdString();
        EXPECT_EQ(button.aUnix_DateTime(), cMoment) << bad.toStdString();
        EXPECT_EQ(button.text(), caption) << bad.toStdString();
        EXPECT_TRUE(button.aIs_Lunar()) << bad.toStdString();
    }
}

TEST_F(Button_Date_Values, A_Duration_Shows_Its_Parts_Above_Zero)
{
    struct TCase
    {
        TEnum_Type_of_Select_DateTime _Kind;
        int _Day;
        int _Hour;
        int _Minute;
        QString _Caption;
    };
    const TCase cases[] = {
        {tosd_DateTime, 2, 0, 30, "2일 30분"},
        {tosd_Minute, 2, 0, 30, "30분"},
        {tosd_Day, 0, 0, 0, "정각"},
        {tosd_Time, 0, 0, 0, "자정"},
        {tosd_Time, 1, 2, 0, "자정"},
        {tosd_DateTime, 1500, 0, 0, "1,500일"},
        {tosd_Day_Hour_Minute_With_UnSupport_Zero, 1, 2, 3, "1일 2시간 3분"},
        {tosd_DateTime, 0, 5, 0, "5시간"},
        {tosd_DateTime, 0, 0, 1500, "1500분"},
    };
    for (const TCase& c : cases) {
        TvnButton button;
        button.P_Set_Type_of_Select_DateTime(c._Kind);
        button.P_Set_Day(c._Day);
        button.P_Set_Hour(c._Hour);
        button.P_Set_Minute(c._Minute);
        EXPECT_EQ(button.text(), c._Caption) << c._Caption.toStdString();
        EXPECT_EQ(button.aDay(), c._Day);
        EXPECT_EQ(button.aHour(), c._Hour);
        EXPECT_EQ(button.aMinute(), c._Minute);
    }
}

TEST_F(Button_Date_Values, The_Kind_Alone_Changes_No_Caption)
{
    TvnButton button;
    button.P_Set_Minute(30);
    button.P_Set_Type_of_Select_DateTime(tosd_Time);
    EXPECT_EQ(button.text(), QStringLiteral("30분"));
    EXPECT_EQ(button.aType_of_Select_DateTime(), tosd_Time);
}
