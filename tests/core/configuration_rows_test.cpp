// The configuration records' rows: what a load reads (and inserts) from the settings tables, how it settles the
// schedules, and what a save writes back.

#include "core/configuration_rows.h"

#include "core/configuration_records.h"
#include "core/database_types.h"
#include "core/folder_globals.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"
#include "tests/support/unix_time_at.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using vntest::F_Today_At;

// Fixture for the tests in which the load and save routines run against real tables. Those
// routines work through globals such as gBasic_Configuration and gCommon_Configuration, which
// outlive a test, so a test that must prove where a value came from resets the record or field
// itself.
class Configuration_Rows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the temporary folder comes first so that the tables are created
        // there, and the update flag is raised before the create call. Both are repeated for each
        // test, because globals keep what the previous test left in them.
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
    }
};

// Every settings row of the program database: key -> stored value.
QMap<QString, QString> F_Stored_Settings()
{
    // The table name comes from the same lookup the program uses, so the helper follows a renamed
    // table. The dt_Configuration type belongs to gd_Program_Database, the database queried below;
    // the common settings live elsewhere and are not covered by this map.
    const QString table = F_Database_n_Table_By_DB_Type(TEnum_DB_Type::dt_Configuration)._Table_Name;
    QMap<QString, QString> settings;
    for (const QString& row : vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Key, _Value FROM ") + table, 2)) {
        // A row arrives as its columns joined by '|'. The key is the first section and the value
        // is everything after it, so a value that itself holds the separator stays whole: "k|a|b"
        // gives key "k" and value "a|b". If a key occurred twice, the later row would win.
        settings.insert(row.section(QLatin1Char('|'), 0, 0), row.section(QLatin1Char('|'), 1));
    }
    return settings;
}

// Checks two sides of a first load: the rows it leaves in the program database and the values it
// puts in the records. The two can differ: _Is_Confirm_Delete is stored as an empty text, yet the
// record field is true.
TEST_F(Configuration_Rows, AFreshDatabaseGetsEveryAlwaysReadKeyAndLoadsTheDefaults)
{
    P_Load_Basic_Configuration_Record();
    P_Load_Common_Configuration();

    // The snapshot is taken after the loads because loading is what inserts the missing rows;
    // nothing in this test writes one itself.
    const QMap<QString, QString> stored = F_Stored_Settings();
    // Only the listed keys are compared, so a further row in the table does not fail the test. An
    // empty value means that the row exists without a chosen setting and the default is applied
    // when the record is filled.
    const QMap<QString, QString> expected = {
        {QStringLiteral("_Escape_Key_Do_Type"), QStringLiteral("ekdt_No_Use")},
        {QStringLiteral("_Data_Path"), F_Default_Data_Path()},
        {QStringLiteral("_Is_Confirm_Delete"), QString()},
        {QStringLiteral("_Auto_Backup_Target"), QStringLiteral("abt_This_Program")},
        {QStringLiteral("_Is_Auto_Backup_Data"), QString()},
        {QStringLiteral("_Auto_Backup_Time_Type"), QStringLiteral("pet_Every_Week")},
        {QStringLiteral("_Auto_Backup_Day_of_Week"), QStringLiteral("dow_Monday")},
        {QStringLiteral("_Auto_Backup_Time"), QString()},
        {QStringLiteral("_Backup_Folder"), F_Default_Backup_Folder()},
        {QStringLiteral("_Backup_File_Style"), QStringLiteral("bfs_One_Zip_File_Without_Password")},
        {QStringLiteral("_Zip_Password"), QString()},
        {QStringLiteral("_Is_Open_Folder_After_Backup"), QString()},
        {QStringLiteral("_Auto_Terminate_Time_Type"), QStringLiteral("pet_Fixed_Time")},
        {QStringLiteral("_Auto_Terminate_UnixTime"), QString()},
        {QStringLiteral("_Is_Show_Just_Icon_on_PageControl"), QString()},
        {QStringLiteral("_Is_Open_After_Work"), QString()},
        {QStringLiteral("_Is_Auto_Execute_on_Program_Start"), QString()},
        {QStringLiteral("_Is_Stay_on_The_Top"), QString()},
        {QStringLiteral("_Is_Use_Sound"), QString()},
        {QStringLiteral("_DateTime_Type"), QStringLiteral("dtt_YMD_HM")},
        {QStringLiteral("_Year_Type"), QStringLiteral("yt_YYYY")},
        {QStringLiteral("_AMPM_Type"), QStringLiteral("sap_Yes_Local_Lang")},
        {QStringLiteral("_Day_Type"), QStringLiteral("sdt_Short")},
        {QStringLiteral("_Is_Show_StatusBar"), QString()},
        {QStringLiteral("_Is_Remove_UnExist_Link"), QString()},
    };
    for (auto key = expected.cbegin(); key != expected.cend(); ++key) {
        // The presence check has to come first: QMap::value() gives an empty text for an absent
        // key, which would pass as a match for the many settings expected to be empty.
        ASSERT_TRUE(stored.contains(key.key())) << key.key().toStdString();
        EXPECT_EQ(stored.value(key.key()), key.value()) << key.key().toStdString();
    }
    // This flag is not among the keys every load reads. The default close type is pet_Fixed_Time
    // and its time is empty, so the load neither makes this row nor switches the close on, as the
    // record check further down confirms.
    EXPECT_FALSE(stored.contains(QStringLiteral("_Is_Auto_Terminate")));

    const TRecord_Basic_Configuration& basic = gBasic_Configuration;
    EXPECT_TRUE(basic._Is_Confirm_Delete);
    EXPECT_TRUE(basic._Is_Auto_Backup_Data);
    EXPECT_EQ(basic._Auto_Backup_Target, TEnum_Auto_Backup_Target::abt_This_Program);
    EXPECT_EQ(basic._Auto_Backup_Day_of_Week, TEnum_Day_of_Week::dow_Monday);
    EXPECT_TRUE(basic._Is_Open_After_Work);
    EXPECT_TRUE(basic._Is_Use_Sound);
    EXPECT_TRUE(basic._Is_Show_StatusBar);
    EXPECT_TRUE(basic._Is_Remove_UnExist_Link);
    EXPECT_EQ(basic._Day_Type, TEnum_Day_Type::sdt_Short);
    EXPECT_FALSE(basic._Is_Auto_Terminate);
    // The common settings are checked through the record only, since F_Stored_Settings reads a
    // different table.
    const TRecord_Common_Configuration& common = gCommon_Configuration;
    EXPECT_EQ(common._Default_Country_Phone_Code, QStringLiteral("South Korea +82"));
    EXPECT_TRUE(common._Is_Use_Default_Nationality);
    EXPECT_EQ(common._Disappear_Alpha, 30);
    EXPECT_EQ(common._Caption_Font, QStringLiteral("Tahoma"));
    EXPECT_TRUE(common._Is_Use_Sound_for_Common);
}

// Stored schedule settings and what the load makes of them.
struct TSchedule_Case
{
    const char* _Name;
    // Key and text pairs written to the settings table before the load and blanked again after the
    // checks.
    QList<QPair<QString, QString>> _Stored;
    bool _Is_Auto_Terminate;
    qint64 _Auto_Terminate_Offset;  // from gNow_UnixTime; -1: none (0)
    bool _Is_Auto_Backup_Data;
    qint64 _Auto_Backup_Offset;  // from gNow_UnixTime; -1: none (0)
};

// Runs every case through one database: write the case's rows, reset the globals, load, compare,
// then undo the rows. The close and the backup are treated differently: a close without a usable
// moment is switched off, while a backup with a past fixed time keeps its flag and only loses its
// moment.
TEST_F(Configuration_Rows, ScheduledBackupAndCloseAreOnlyOnForAFutureTimeOrAnEverydayTimeOtherThanMidnight)
{
    const qint64 now = gNow_UnixTime;  // 14:30:00
    const QString past = QString::number(now - 100);
    const QString future = QString::number(now + 3600);
    // An everyday time is stored as a full Unix second, but the load uses it as a time of day.
    // With the clock at 14:30, 23:00 is still ahead by 8 h 30 min (30600 s), while 9:00 has passed
    // and moves to tomorrow, 18 h 30 min (66600 s) away.
    const QString midnight = QString::number(F_Today_At(0, 0));
    const QString at_23 = QString::number(F_Today_At(23, 0));
    const QString at_9 = QString::number(F_Today_At(9, 0));
    // The close cases expect the backup flag to be true because they store nothing for it, so its
    // default applies. Likewise the backup cases expect no close.
    const QList<TSchedule_Case> cases = {
        {"fixed backup in the past", {{"_Auto_Backup_Time_Type", "pet_Fixed_Time"}, {"_Auto_Backup_UnixTime", past}, {"_Is_Auto_Backup_Data", "1"}}, false, -1, true, -1},
        {"fixed backup ahead, switched off", {{"_Auto_Backup_Time_Type", "pet_Fixed_Time"}, {"_Auto_Backup_UnixTime", future}, {"_Is_Auto_Backup_Data", "0"}}, false, -1, false, -1},
        {"fixed backup ahead", {{"_Auto_Backup_Time_Type", "pet_Fixed_Time"}, {"_Auto_Backup_UnixTime", future}, {"_Is_Auto_Backup_Data", "1"}}, false, -1, true, 3600},
        {"fixed close in the past", {{"_Auto_Terminate_Time_Type", "pet_Fixed_Time"}, {"_Auto_Terminate_UnixTime", past}, {"_Is_Auto_Terminate", "1"}}, false, -1, true, -1},
        {"fixed close ahead", {{"_Auto_Terminate_Time_Type", "pet_Fixed_Time"}, {"_Auto_Terminate_UnixTime", future}, {"_Is_Auto_Terminate", "1"}}, true, 3600, true, -1},
        {"everyday close at midnight", {{"_Auto_Terminate_Time_Type", "pet_Everyday"}, {"_Auto_Terminate_Time", midnight}, {"_Is_Auto_Terminate", "1"}}, false, -1, true, -1},
        {"everyday close later today", {{"_Auto_Terminate_Time_Type", "pet_Everyday"}, {"_Auto_Terminate_Time", at_23}, {"_Is_Auto_Terminate", "1"}}, true, 8 * 3600 + 1800, true, -1},
        {"everyday close earlier today", {{"_Auto_Terminate_Time_Type", "pet_Everyday"}, {"_Auto_Terminate_Time", at_9}, {"_Is_Auto_Terminate", "1"}}, true, 18 * 3600 + 1800, true, -1},
        {"close of another type", {{"_Auto_Terminate_Time_Type", "pet_After_Time"}, {"_Is_Auto_Terminate", "1"}}, false, -1, true, -1},
    };
    for (const TSchedule_Case& test_Case : cases) {
        SCOPED_TRACE(test_Case._Name);
        for (const auto& [key, value] : test_Case._Stored) {
            P_Write_Configuration_String(key, value);
        }
        // A fresh record and a nonzero marker in the global make sure that the values checked
        // below come from this load. Without the 12345, a load that never touched the global could
        // pass the cases that expect 0.
        gBasic_Configuration = TRecord_Basic_Configuration{};
        gAuto_Terminate_UnixTime = 12345;
        P_Load_Basic_Configuration_Record();
        const TRecord_Basic_Configuration& basic = gBasic_Configuration;
        EXPECT_EQ(basic._Is_Auto_Terminate, test_Case._Is_Auto_Terminate);
        EXPECT_EQ(gAuto_Terminate_UnixTime, test_Case._Auto_Terminate_Offset < 0 ? 0 : now + test_Case._Auto_Terminate_Offset);
        EXPECT_EQ(basic._Is_Auto_Backup_Data, test_Case._Is_Auto_Backup_Data);
        EXPECT_EQ(basic._Auto_Backup_UnixTime, test_Case._Auto_Backup_Offset < 0 ? 0 : now + test_Case._Auto_Backup_Offset);
        // The cases share one database, so a row left behind would reach the next one: the stored
        // "0" of the switched-off backup, for example, would break the close cases that expect the
        // default.
        for (const auto& [key, value] : test_Case._Stored) {
            P_Write_Configuration_String(key, QString());
        }
        // The two type rows decide which other settings a load looks at, so they return to the
        // values a fresh database holds instead of staying blank.
        P_Write_Configuration_String(QStringLiteral("_Auto_Backup_Time_Type"), QStringLiteral("pet_Every_Week"));
        P_Write_Configuration_String(QStringLiteral("_Auto_Terminate_Time_Type"), QStringLiteral("pet_Fixed_Time"));
    }
}

TEST_F(Configuration_Rows, SavesKeepAValueChosenForTheFirstTimeAndANonNumberTakesTheDefault)
{
    // The date of a monthly backup is read only under the monthly type, so both rows are needed to
    // reach the conversion. The text "x" is no number and the field takes its default, 1.
    P_Write_Configuration_String(QStringLiteral("_Auto_Backup_31_Date"), QStringLiteral("x"));
    P_Write_Configuration_String(QStringLiteral("_Auto_Backup_Time_Type"), QStringLiteral("pet_Every_Month"));
    P_Load_Basic_Configuration_Record();
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_31_Date, 1);

    // Switching from monthly to hourly after the load makes the minute matter for the first time,
    // which is the situation the save must handle.
    gBasic_Configuration._Auto_Backup_Time_Type = TEnum_Period_Event_Type::pet_Every_Hour;
    gBasic_Configuration._Auto_Backup_Minute = 25;
    // The apostrophe would end a quoted SQL text early if it were not escaped, so the value has to
    // survive both the write and the read back.
    gBasic_Configuration._Zip_Password = QStringLiteral("o'neil");
    P_Save_Basic_Configuration();
    const QMap<QString, QString> stored = F_Stored_Settings();
    EXPECT_EQ(stored.value(QStringLiteral("_Auto_Backup_Time_Type")), QStringLiteral("pet_Every_Hour"));
    // The minute was never read (the load before knew a monthly backup only): its row is made, not skipped.
    EXPECT_EQ(stored.value(QStringLiteral("_Auto_Backup_Minute")), QStringLiteral("25"));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Zip_Password"), QString()), QStringLiteral("o'neil"));

    // Zeroing the field first proves that 25 comes from the table. The saved type is now hourly,
    // so this load does read the minute.
    gBasic_Configuration._Auto_Backup_Minute = 0;
    P_Load_Basic_Configuration_Record();
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_Minute, 25);
}

// Follows two changed fields through a save, a reset of the record and a second load, and checks
// that the save also stores the current language.
TEST_F(Configuration_Rows, CommonSaveWritesTheLanguageAndTheLoadedFields)
{
    TvnLanguage language;
    // The save takes the language through this global pointer, so it is set, and the language
    // chosen, before saving. The name given here is the one expected in the _Default_Language row
    // at the end.
    gvnLanguage = &language;
    language.P_Set_Language(QStringLiteral("English"));
    P_Load_Common_Configuration();
    gCommon_Configuration._Text_Font = QStringLiteral("Noto Sans");
    gCommon_Configuration._Disappear_Alpha = 55;
    P_Save_Common_Configuration();
    // Drops the edited values, so the comparisons can succeed only if the second load brings them
    // back from the table.
    gCommon_Configuration = TRecord_Common_Configuration{};
    P_Load_Common_Configuration();
    EXPECT_EQ(gCommon_Configuration._Text_Font, QStringLiteral("Noto Sans"));
    EXPECT_EQ(gCommon_Configuration._Disappear_Alpha, 55);
    // A fresh table has no language row: the save makes it.
    EXPECT_EQ(F_Read_Common_Configuration_String(QStringLiteral("_Default_Language"), QString()),
              QStringLiteral("English"));
}

}  // namespace
