/*
 * Checks the small building blocks that the rest of the core relies on: enumeration names as
 * stored text, phone number formatting, conversion between clock times and Unix seconds, the
 * mapping from a database type to its file and table, and the test for an open child form. Most
 * cases call a function directly and compare its result, without a fixture. Where a function
 * depends on global state, the test sets that state first: the default country code, the database
 * folder or the installed form census. The country code and the census are put back at the end,
 * because they would otherwise carry over into later tests.
 */
#include "core/configuration_records.h"
#include "core/core_routines.h"
#include "core/database_types.h"
#include "core/form_census.h"
#include "core/globals.h"
#include "core/phone_numbers.h"
#include "core/unix_time.h"
#include "tests/support/test_environment.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

TEST(Enum_Names, Stored_Names_Convert_Both_Ways_And_Keep_Their_Spelling)
{
    // The spelling is data, not a typo to tidy up: the conversion works on the enumerator's own
    // name, so after a rename a text stored under the old name would no longer match and
    // F_Enum_Value would return the fallback.
    EXPECT_EQ(F_Enum_Name(TEnum_Serial_Type::st_Decending), QStringLiteral("st_Decending"));
    EXPECT_EQ(F_Enum_Name(TEnum_Reg_Type::rt_Progrms), QStringLiteral("rt_Progrms"));
    EXPECT_EQ(F_Enum_Value(QStringLiteral("pet_Every_Week"), TEnum_Period_Event_Type::pet_After_Time),
              TEnum_Period_Event_Type::pet_Every_Week);
    // An unknown name, or another enumeration's name, gives the fallback.
    EXPECT_EQ(F_Enum_Value(QStringLiteral("st_Error"), TEnum_Serial_Type::st_None), TEnum_Serial_Type::st_None);
    // These totals change when an enumerator is added or removed, so they must be updated together
    // with the enumeration.
    EXPECT_EQ(F_Enum_Count<TEnum_StatusBar_Type>(), 26);
    EXPECT_EQ(F_Enum_Count<TEnum_Window_Size>(), 28);
    // The cast uses the number 9, not the enumerator fs_9. No enumerator has that number, and the
    // result is an empty name.
    EXPECT_EQ(F_Enum_Name(static_cast<TEnum_Font_Size>(9)), QString());
}

TEST(Core_Routines, Font_Size_Texts)
{
    EXPECT_EQ(F_Font_Size_Text(TEnum_Font_Size::fs_9), QStringLiteral("9"));
    EXPECT_EQ(F_Font_Size_Text(TEnum_Font_Size::fs_16), QStringLiteral("16"));
}

TEST(Core_Routines, Cut_If_Return_Swallows_Only_Carriage_Return)
{
    // The character is passed by reference: a carriage return is reported and replaced by
    // character 0, while any other character must come back untouched.
    QChar enter(13);
    EXPECT_TRUE(F_Cut_If_Return(enter));
    EXPECT_EQ(enter, QChar(0));
    QChar letter(QLatin1Char('a'));
    EXPECT_FALSE(F_Cut_If_Return(letter));
    EXPECT_EQ(letter, QLatin1Char('a'));
}

TEST(Phone_Numbers, Hyphens)
{
    // Eleven characters split 3-4-4; the other unhyphenated texts split after the third and sixth,
    // whatever the characters are. Short input keeps both hyphens, so "12345" gives "123-45-" and
    // an empty text gives "--". A number that already has its hyphens is returned unchanged.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("abcdefghij"), QStringLiteral("abc-def-ghij")},
        {QStringLiteral("abcdefghijk"), QStringLiteral("abc-defg-hijk")},
        {QStringLiteral("010-1234-5678"), QStringLiteral("010-1234-5678")},
        {QString(), QStringLiteral("--")},
        {QStringLiteral("12345"), QStringLiteral("123-45-")},
    };
    for (const auto& [phone, expected] : cases) {
        EXPECT_EQ(F_Phone_Number_With_Hyphen(phone), expected) << phone.toStdString();
    }
}

TEST(Phone_Numbers, Home_Country_Prefix_Is_Dropped)
{
    // The setting may hold a country name with the code, as here, or the bare code, as further
    // down. The prefix goes only when the number starts with '+' and that code, and the blank or
    // hyphen behind it goes too: "+82-2-555" becomes "2-555", while "82 10" has no plus and stays.
    gCommon_Configuration._Default_Country_Phone_Code = QStringLiteral("South Korea +82");
    EXPECT_EQ(F_Remove_Default_Country_Code(QStringLiteral("+82 10-1234-5678")), QStringLiteral("10-1234-5678"));
    EXPECT_EQ(F_Remove_Default_Country_Code(QStringLiteral("+81 3-1234-5678")), QStringLiteral("+81 3-1234-5678"));
    EXPECT_EQ(F_Remove_Default_Country_Code(QStringLiteral("82 10")), QStringLiteral("82 10"));
    gCommon_Configuration._Default_Country_Phone_Code = QStringLiteral("82");
    EXPECT_EQ(F_Remove_Default_Country_Code(QStringLiteral("+82-2-555")), QStringLiteral("2-555"));
    gCommon_Configuration = TRecord_Common_Configuration();
}

// The date and time fields are counted as if they were UTC, so midnight of 1970-01-01 on the local
// clock is 0 in whatever time zone the test runs.
TEST(Unix_Time, Local_Clock_Counted_As_Utc)
{
    EXPECT_EQ(F_UnixTime_From_DateTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0))), 0);
    EXPECT_EQ(F_UnixTime_From_DateTime(QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59))), -1);
    // Beyond the 32-bit range.
    const QDateTime far(QDate(2100, 1, 1), QTime(12, 0));
    // Midnight of 2100-01-01 is 4102444800, and twelve hours add 43200. The reverse conversion
    // must return the same local fields.
    EXPECT_EQ(F_UnixTime_From_DateTime(far), 4102488000LL);
    EXPECT_EQ(F_DateTime_From_UnixTime(4102488000LL), far);
    // Milliseconds are dropped.
    EXPECT_EQ(F_UnixTime_From_DateTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1, 999))), 1);
}

TEST(Unix_Time, Next_Moment_Of_A_Time_Of_Day)
{
    // gNow is 2013-12-19 14:30:00.
    const qint64 today_1430 = F_UnixTime_From_DateTime(QDateTime(QDate(2013, 12, 19), QTime(14, 30)));
    const qint64 tomorrow_1429 = F_UnixTime_From_DateTime(QDateTime(QDate(2013, 12, 20), QTime(14, 29)));
    // The seconds are cut off before comparing, so 14:30:45 counts as 14:30, and a time equal to
    // the current minute still belongs to today. One minute earlier has passed and moves to
    // tomorrow.
    EXPECT_EQ(F_Next_UnixTime_Of_Time(QTime(14, 30, 45)), today_1430);
    EXPECT_EQ(F_Next_UnixTime_Of_Time(QTime(14, 29)), tomorrow_1429);
    EXPECT_EQ(F_Next_UnixTime_Of_Time(QTime(23, 0)), today_1430 + 8 * 3600 + 30 * 60);
}

TEST(Database_Types, Files_And_Tables_By_Type)
{
    // Must run before the expected paths are built, since they are taken from the folder and
    // database globals.
    vntest::P_Use_Temp_Core_Folder();
    const QString common = gd_Database_Folder + QStringLiteral("Velnor Common.wdb");
    struct TCase
    {
        TEnum_DB_Type type;
        QString database;
        QString table;
    };
    // A table name alone does not identify a table: vnConfiguration exists in both the program and
    // the common database. A type can also have a database but no table name, as the last case
    // shows.
    const TCase cases[] = {
        {TEnum_DB_Type::dt_Component, gd_Program_Database, QStringLiteral("vnComponent")},
        {TEnum_DB_Type::dt_Configuration, gd_Program_Database, QStringLiteral("vnConfiguration")},
        {TEnum_DB_Type::dt_Common_Configuration, common, QStringLiteral("vnConfiguration")},
        {TEnum_DB_Type::dt_Proxy_Common, common, QStringLiteral("vnProxy_Common")},
        {TEnum_DB_Type::dt_Velnor_Programs, gd_Database_Folder + QStringLiteral("Velnor Programs.wdb"),
         QStringLiteral("vnVelnor_Programs")},
        {TEnum_DB_Type::dt_Favorite_File_n_Folder, gd_Program_Database, QString()},
    };
    for (const TCase& c : cases) {
        const TRecord_Database_n_Table result = F_Database_n_Table_By_DB_Type(c.type);
        EXPECT_EQ(result._d_Database, c.database) << F_Enum_Name(c.type).toStdString();
        EXPECT_EQ(result._Table_Name, c.table) << F_Enum_Name(c.type).toStdString();
    }
    EXPECT_EQ(F_Boolean_To_Text(true), QStringLiteral("1"));
    EXPECT_EQ(F_Boolean_To_Text(false), QStringLiteral("0"));
}

namespace {
// The list holds plain pointers and owns nothing. It is a global because the census is installed
// as a bare function, which cannot carry state of its own.
QList<QObject*> gCensus_Forms;
QList<QObject*> F_Test_Census()
{
    return gCensus_Forms;
}

// A form as the census sees it; a framed one carries the frame component "vnForm_Main".
std::unique_ptr<QObject> F_Form(bool xcIs_Framed)
{
    auto form = std::make_unique<QObject>();
    // The frame is a child object recognised by its name. Its parent owns it, so it is deleted
    // together with the form.
    if (xcIs_Framed) {
        (new QObject(form.get()))->setObjectName(QStringLiteral("vnForm_Main"));
    }
    return form;
}
}  // namespace

TEST(Form_Census, Child_Form_Shown_Needs_Two_Framed_Forms)
{
    P_Install_Form_Census(&F_Test_Census);
    auto main_form = F_Form(true);
    auto plain_form = F_Form(false);
    auto dialog = F_Form(true);

    gCensus_Forms = {main_form.get()};
    EXPECT_FALSE(F_Is_Child_Form_Shown());
    gCensus_Forms = {main_form.get(), plain_form.get()};
    EXPECT_FALSE(F_Is_Child_Form_Shown());
    // The plain form does not count, so the answer turns true only with the second framed form,
    // not with the second form.
    gCensus_Forms = {main_form.get(), plain_form.get(), dialog.get()};
    EXPECT_TRUE(F_Is_Child_Form_Shown());

    // The forms are destroyed when the test ends, so the list is emptied and the census removed
    // before its pointers go stale.
    gCensus_Forms.clear();
    P_Install_Form_Census(nullptr);
}
