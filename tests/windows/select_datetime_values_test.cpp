#include "windows/select_datetime_values.h"

#include "controls/button.h"
#include "core/enum_names.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "core/words.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Type_of_Select_DateTime;
using enum TEnum_Picker_Save_Decision;

// The clock of the last tick: 2013-12-18 21:50:00 on the local clock.
constexpr qint64 cValues_Now = 1387403400;
constexpr qint64 cValues_Hour = 3600;

std::string F_Kind_Name(TEnum_Type_of_Select_DateTime xcKind)
{
    return F_Enum_Name(xcKind).toStdString();
}

class Select_DateTime_Values : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test environment sets the clock globals again before the next test.
        gNow_UnixTime = cValues_Now;
        gNow = F_DateTime_From_UnixTime(cValues_Now);
        QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
        P_Set_Word_Table({{"WD1131", "Year"}, {"WD1132", "Month"}, {"WD1133", "Day"}, {"WD1134", "Hour"},
                          {"WD0046", "Hours"}, {"WD0045", "Minute"}, {"WD1135", "Save anyway?"}});
    }
    void TearDown() override
    {
        QLocale::setDefault(fSaved_Locale);
    }

private:
    QLocale fSaved_Locale;
};

TEST_F(Select_DateTime_Values, Each_Kind_Has_Its_Spinner_Headers_Sign_And_Calendar_Chooser)
{
    struct TCase
    {
        TEnum_Type_of_Select_DateTime _Kind;
        TEnum_Spinner_Style _Style;
        QStringList _Headers;
        bool _Is_Sign_Panel;
        bool _Is_Lunar_Chooser;
    };
    using enum TEnum_Spinner_Style;
    const QStringList moment{"Year", "Month", "Day", "Hour", "Minute"};
    const TCase cases[] = {
        {tosd_DateTime, ss_Year_Month_Day_Hour_Minute, moment, true, false},
        {tosd_Date, ss_Year_Month_Day, {"Year", "Month", "Day"}, false, false},
        {tosd_Time, ss_Hour_Minute, {"Hour", "Minute"}, false, false},
        {tosd_Minute, ss_Minute, {"Minute"}, false, false},
        // The month kind shows the date's columns without headers.
        {tosd_Month, ss_Year_Month_Day, {}, false, false},
        {tosd_Day, ss_Day, {"Day"}, false, false},
        // Unchecked: the moment's columns without the sign.
        {tosd_DateTime_UnCheck, ss_Year_Month_Day_Hour_Minute, moment, false, false},
        {tosd_DateTime_With_Lunar, ss_Year_Month_Day_Hour_Minute, moment, false, true},
        {tosd_Date_With_Lunar, ss_Year_Month_Day, {}, false, true},
        // The span's hour column is headed by the plural word.
        {tosd_Day_Hour_Minute_With_UnSupport_Zero, ss_Day_Hour_Minute, {"Day", "Hours", "Minute"}, true, false},
    };
    for (const TCase& c : cases) {
        const std::optional<TRecord_Select_DateTime_Layout> layout = F_Select_DateTime_Layout(c._Kind);
        ASSERT_TRUE(layout.has_value()) << F_Kind_Name(c._Kind);
        EXPECT_EQ(layout->_Spinner_Style, c._Style) << F_Kind_Name(c._Kind);
        QStringList headers;
        for (const QString& word_ID : layout->_Header_Word_IDs) {
            headers.append(F_Word(word_ID));
        }
        EXPECT_EQ(headers, c._Headers) << F_Kind_Name(c._Kind);
        EXPECT_EQ(layout->_Is_Sign_Panel, c._Is_Sign_Panel) << F_Kind_Name(c._Kind);
        EXPECT_EQ(layout->_Is_Lunar_Chooser, c._Is_Lunar_Chooser) << F_Kind_Name(c._Kind);
    }
    // A value outside the enumeration has no layout.
    EXPECT_FALSE(F_Select_DateTime_Layout(static_cast<TEnum_Type_of_Select_DateTime>(10)).has_value());
}

TEST_F(Select_DateTime_Values, The_Picker_Starts_From_The_Buttons_Value_Of_Its_Kind)
{
    struct TCase
    {
        TEnum_Type_of_Select_DateTime _Kind;
        TRecord_Picked_DateTime _Button;
        TRecord_Picked_DateTime _Start;
    };
    const TRecord_Picked_DateTime full{cValues_Now + cValues_Hour, 3, 4, 5};
    const TRecord_Picked_DateTime lunar{cValues_Now + cValues_Hour, 3, 4, 5, true};
    const TRecord_Picked_DateTime no_Lunar_Date{0, 0, 0, 0, true};
    const TCase cases[] = {
        // A moment picker for a button without a moment starts at the current second.
        {tosd_DateTime, {0, 3, 4, 5}, {cValues_Now, 0, 0, 0}},
        {tosd_DateTime, full, {cValues_Now + cValues_Hour, 0, 0, 0}},
        // A time of day is taken as it is, even none.
        {tosd_Time, {0, 3, 4, 5}, {0, 0, 0, 0}},
        {tosd_Time, full, {cValues_Now + cValues_Hour, 0, 0, 0}},
        {tosd_Minute, full, {0, 0, 0, 5}},
        {tosd_Day, full, {0, 3, 0, 0}},
        {tosd_Day_Hour_Minute_With_UnSupport_Zero, full, {0, 3, 4, 5}},
        // The date kinds start from the moment too, or from now.
        {tosd_Date, full, {cValues_Now + cValues_Hour}},
        {tosd_Date, {}, {cValues_Now}},
        {tosd_Month, {}, {cValues_Now}},
        {tosd_DateTime_UnCheck, {}, {cValues_Now}},
        {tosd_DateTime_UnCheck, full, {cValues_Now + cValues_Hour}},
        // The lunar kinds keep the button's calendar; the others never carry one.
        {tosd_Date_With_Lunar, full, {cValues_Now + cValues_Hour}},
        {tosd_Date_With_Lunar, lunar, {cValues_Now + cValues_Hour, 0, 0, 0, true}},
        {tosd_DateTime_With_Lunar, no_Lunar_Date, {cValues_Now, 0, 0, 0, true}},
        {tosd_Month, lunar, {cValues_Now + cValues_Hour}},
        {tosd_Date, lunar, {cValues_Now + cValues_Hour}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Start_Value(c._Kind, c._Button, cValues_Now), c._Start) << F_Kind_Name(c._Kind);
    }
}

TEST_F(Select_DateTime_Values, Save_Asks_For_A_Moment_Not_After_Now_Or_The_Start_And_Refuses_A_Zero_Span)
{
    struct TCase
    {
        const char* _Sentence;
        TEnum_Type_of_Select_DateTime _Kind;
        TRecord_Picked_DateTime _Value;
        qint64 _Limit;
        TEnum_Picker_Save_Decision _Decision;
        int _Sign;
    };
    const TCase cases[] = {
        {"a moment after now saves", tosd_DateTime, {cValues_Now + 60}, 0, psd_Save, 97},
        {"the current minute itself is not after now", tosd_DateTime, {cValues_Now}, 0, psd_Ask_Past, 24},
        {"a past moment asks", tosd_DateTime, {cValues_Now - cValues_Hour}, 0, psd_Ask_Past, 24},
        {"a moment after its start saves", tosd_DateTime, {cValues_Now + 2 * cValues_Hour}, cValues_Now + cValues_Hour, psd_Save, 97},
        {"an end before its start asks, even in the future", tosd_DateTime, {cValues_Now + cValues_Hour}, cValues_Now + 2 * cValues_Hour,
         psd_Ask_End_Before_Start, 24},
        {"an end before its start wins over the past", tosd_DateTime, {cValues_Now - cValues_Hour}, cValues_Now, psd_Ask_End_Before_Start,
         24},
        {"a span of one minute saves", tosd_Day_Hour_Minute_With_UnSupport_Zero, {0, 0, 0, 1}, 0, psd_Save, 97},
        {"a span of one hour saves", tosd_Day_Hour_Minute_With_UnSupport_Zero, {0, 0, 1, 0}, 0, psd_Save, 97},
        {"a span of one day saves", tosd_Day_Hour_Minute_With_UnSupport_Zero, {0, 1, 0, 0}, 0, psd_Save, 97},
        {"a span of zero is refused", tosd_Day_Hour_Minute_With_UnSupport_Zero, {cValues_Now, 0, 0, 0}, 0,
         psd_Refuse_Zero_Span, 24},
        {"a past time of day saves: it names a time, not a moment", tosd_Time, {cValues_Now - cValues_Hour}, 0, psd_Save, -1},
        {"minute 0 saves", tosd_Minute, {0, 0, 0, 0}, 0, psd_Save, -1},
        {"a day saves", tosd_Day, {0, 31, 0, 0}, 0, psd_Save, -1},
        {"an unchecked past moment saves", tosd_DateTime_UnCheck, {cValues_Now - cValues_Hour}, cValues_Now, psd_Save, -1},
        {"a past date saves", tosd_Date, {cValues_Now - 400 * 24 * cValues_Hour}, 0, psd_Save, -1},
        {"a past lunar date saves", tosd_Date_With_Lunar, {cValues_Now - 400 * 24 * cValues_Hour}, 0, psd_Save, -1},
        {"the last second a signed date holds saves", tosd_DateTime_With_Lunar, {2147483647}, 0, psd_Save, -1},
        {"a signed date after 2038-01-19 is refused", tosd_DateTime_With_Lunar, {2147483648LL}, 0,
         psd_Refuse_Out_Of_Range, -1},
        {"a signed date before 1901-12-13 is refused", tosd_Date_With_Lunar, {-2147483649LL}, 0,
         psd_Refuse_Out_Of_Range, -1},
        {"a month is a signed date too", tosd_Month, {4102444800LL}, 0, psd_Refuse_Out_Of_Range, -1},
        {"a plain date after 2038 saves", tosd_Date, {4102444800LL}, 0, psd_Save, -1},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Save_Decision(c._Kind, c._Value, c._Limit), c._Decision) << c._Sentence;
        EXPECT_EQ(F_Sign_ImageIndex(c._Kind, c._Value, c._Limit), c._Sign) << c._Sentence;
    }
}

TEST_F(Select_DateTime_Values, The_Question_Names_Its_Reason_Then_Asks)
{
    EXPECT_EQ(F_Save_Question_Text(psd_Ask_Past), QStringLiteral("현재 보다 이전 시간을 설정하셨습니다.\r\nSave anyway?"));
    EXPECT_EQ(F_Save_Question_Text(psd_Ask_End_Before_Start),
              QStringLiteral("종료 시간이 더 빠르게 설정되어 있습니다.\r\nSave anyway?"));
    EXPECT_EQ(F_Save_Question_Text(psd_Save), QString());
    EXPECT_EQ(F_Save_Question_Text(psd_Refuse_Zero_Span), QString());
}

TEST_F(Select_DateTime_Values, The_Hint_Shows_The_Time_Or_The_Moment)
{
    const TRecord_Picked_DateTime value{cValues_Now + 5 * 60, 1, 2, 3};
    EXPECT_EQ(F_Hint_Text(tosd_Time, value), QStringLiteral("오후 09:55"));
    EXPECT_EQ(F_Hint_Text(tosd_DateTime, value), QStringLiteral("2013-12-18 21:55"));
    EXPECT_EQ(F_Hint_Text(tosd_DateTime_UnCheck, value), QStringLiteral("2013-12-18 21:55"));
    EXPECT_EQ(F_Hint_Text(tosd_DateTime_With_Lunar, value), QStringLiteral("2013-12-18 21:55"));
    EXPECT_EQ(F_Hint_Text(tosd_Date, value), QString());
    EXPECT_EQ(F_Hint_Text(tosd_Date_With_Lunar, value), QString());
    EXPECT_EQ(F_Hint_Text(tosd_Day_Hour_Minute_With_UnSupport_Zero, value), QString());
    EXPECT_EQ(F_Hint_Text(tosd_Minute, value), QString());
}

TEST_F(Select_DateTime_Values, Save_Writes_Back_Only_The_Fields_Of_The_Kind)
{
    struct TCase
    {
        TEnum_Type_of_Select_DateTime _Kind;
        bool _Is_Lunar_Picked;
        TRecord_Picked_DateTime _Written;
        QString _sDateTime;
        QString _Caption;
    };
    const TRecord_Picked_DateTime before{cValues_Now - cValues_Hour, 1, 2, 3};
    const QString seconds = QString::number(cValues_Now + cValues_Hour);
    const TCase cases[] = {
        {tosd_DateTime, false, {cValues_Now + cValues_Hour, 1, 2, 3}, "", ""},
        {tosd_DateTime_UnCheck, false, {cValues_Now + cValues_Hour, 1, 2, 3}, "", ""},
        {tosd_Date, false, {cValues_Now + cValues_Hour, 1, 2, 3}, "", "2013-12-18"},
        {tosd_Time, false, {cValues_Now + cValues_Hour, 1, 2, 3}, "", ""},
        {tosd_Minute, false, {cValues_Now - cValues_Hour, 1, 2, 6}, "", ""},
        {tosd_Day, false, {cValues_Now - cValues_Hour, 4, 2, 3}, "", ""},
        {tosd_Day_Hour_Minute_With_UnSupport_Zero, false, {cValues_Now - cValues_Hour, 4, 5, 6}, "", ""},
        // The calendar kinds write a signed date: "-" for lunar, "+" for solar.
        {tosd_DateTime_With_Lunar, true, {cValues_Now + cValues_Hour, 1, 2, 3, true}, "-" + seconds, ""},
        {tosd_DateTime_With_Lunar, false, {cValues_Now + cValues_Hour, 1, 2, 3}, "+" + seconds, ""},
        {tosd_Date_With_Lunar, true, {cValues_Now + cValues_Hour, 1, 2, 3, true}, "-" + seconds, ""},
        {tosd_Date_With_Lunar, false, {cValues_Now + cValues_Hour, 1, 2, 3}, "+" + seconds, ""},
        // The month kind has no chooser: always a solar date.
        {tosd_Month, true, {cValues_Now + cValues_Hour, 1, 2, 3}, "+" + seconds, ""},
    };
    for (const TCase& c : cases) {
        TvnButton button;
        button.P_Set_Type_of_Select_DateTime(c._Kind);
        button.P_Set_Unix_DateTime(before._UnixTime);
        button.P_Set_Day(before._Day);
        button.P_Set_Hour(before._Hour);
        button.P_Set_Minute(before._Minute);
        const TRecord_Picked_DateTime picked{cValues_Now + cValues_Hour, 4, 5, 6, c._Is_Lunar_Picked};
        P_Write_Back(c._Kind, picked, button);
        EXPECT_EQ(F_Button_Value(button), c._Written) << F_Kind_Name(c._Kind);
        EXPECT_EQ(button.asDateTime(), c._sDateTime) << F_Kind_Name(c._Kind);
        // The date shows only its date.
        if (!c._Caption.isEmpty()) {
            EXPECT_EQ(button.text(), c._Caption) << F_Kind_Name(c._Kind);
        }
    }
}

TEST_F(Select_DateTime_Values, The_Spinner_Takes_And_Gives_The_Value_Of_The_Kind)
{
    struct TCase
    {
        TEnum_Type_of_Select_DateTime _Kind;
        TEnum_Spinner_Style _Style;
        TRecord_Picked_DateTime _Value;
        TRecord_Picked_DateTime _Read;
    };
    using enum TEnum_Spinner_Style;
    const TCase cases[] = {
        {tosd_DateTime, ss_Year_Month_Day_Hour_Minute, {cValues_Now + cValues_Hour + 59}, {cValues_Now + cValues_Hour}},
        // A time of day is read on the date of the last tick.
        {tosd_Time, ss_Hour_Minute, {cValues_Hour * 8 + 60 * 5}, {cValues_Now - cValues_Now % 86400 + cValues_Hour * 8 + 60 * 5}},
        {tosd_Minute, ss_Minute, {0, 0, 0, 45}, {0, 0, 0, 45}},
        {tosd_Day, ss_Day, {0, 31, 0, 0}, {0, 31, 0, 0}},
        {tosd_Day_Hour_Minute_With_UnSupport_Zero, ss_Day_Hour_Minute, {0, 300, 23, 59}, {0, 300, 23, 59}},
        {tosd_DateTime_With_Lunar, ss_Year_Month_Day_Hour_Minute, {cValues_Now + 61}, {cValues_Now + 60}},
        // The date columns give the day's midnight.
        {tosd_Date, ss_Year_Month_Day, {cValues_Now}, {cValues_Now - cValues_Now % 86400}},
        {tosd_Date_With_Lunar, ss_Year_Month_Day, {cValues_Now}, {cValues_Now - cValues_Now % 86400}},
    };
    for (const TCase& c : cases) {
        TvnSmoothSpinner spinner;
        spinner.P_Set_Style(c._Style);
        P_Set_Spinner_Value(c._Kind, c._Value, spinner);
        const TRecord_Picked_DateTime read = F_Spinner_Value(spinner);
        switch (c._Kind) {
        case tosd_DateTime:
        case tosd_DateTime_With_Lunar:
        case tosd_Date:
        case tosd_Date_With_Lunar:
        case tosd_Time: EXPECT_EQ(read._UnixTime, c._Read._UnixTime) << F_Kind_Name(c._Kind); break;
        case tosd_Minute: EXPECT_EQ(read._Minute, c._Read._Minute) << F_Kind_Name(c._Kind); break;
        case tosd_Day: EXPECT_EQ(read._Day, c._Read._Day) << F_Kind_Name(c._Kind); break;
        default:
            EXPECT_EQ(std::tuple(read._Day, read._Hour, read._Minute),
                      std::tuple(c._Read._Day, c._Read._Hour, c._Read._Minute));
            break;
        }
    }
}

}  // namespace
