#include "app/data_module.h"
#include "core/program_version.h"

#include "services/auto_terminate.h"
#include "app/configuration_load.h"
#include "services/data_module_services.h"
#include "app/one_second_tick.h"
#include "services/program_terminate.h"
#include "core/database_types.h"
#include "core/storage/settings_functions.h"
#include "core/unix_time.h"
#include "lists/import_export.h"
#include "lists/key_event.h"
#include "lists/object_list.h"
#include "windows/form_frame.h"
#include "windows/statusbar/main_status_bar.h"
#include "windows/window_globals.h"
#include "services/backup_service.h"
#include "services/messenger.h"
#include "services/program_catalog.h"
#include "services/sibling_programs.h"
#include "services/toast_popup.h"
#include "tests/app/data_module_fixture.h"
#include "tests/support/storage_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {

using vntest::F_Today_At;
using vntest::TData_Module_Test;

// Every settings row of the program database: key -> stored value.
QMap<QString, QString> F_Stored_Settings()
{
    const QString table = F_Database_n_Table_By_DB_Type(TEnum_DB_Type::dt_Configuration)._Table_Name;
    QMap<QString, QString> settings;
    for (const QString& row : vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Key, _Value FROM ") + table, 2)) {
        settings.insert(row.section(QLatin1Char('|'), 0, 0), row.section(QLatin1Char('|'), 1));
    }
    return settings;
}

TEST_F(TData_Module_Test, FirstStartStoresTheBuildStampAfterTheTablesAndTheNextStartClearsTheFlag)
{
    F_Create_DM();
    EXPECT_TRUE(gIs_Need_Table_Update);
    EXPECT_EQ(F_Read_Configuration_Integer(cLast_Modified_Version_Key, 0), cBuild_UnixTime_Version);

    F_Create_DM();
    EXPECT_FALSE(gIs_Need_Table_Update);

    P_Write_Configuration_Integer(cLast_Modified_Version_Key, cBuild_UnixTime_Version - 86400);
    F_Create_DM();
    EXPECT_TRUE(gIs_Need_Table_Update);
    EXPECT_EQ(F_Read_Configuration_Integer(cLast_Modified_Version_Key, 0), cBuild_UnixTime_Version);
}

TEST_F(TData_Module_Test, CreationSetsTheFlagsAndAnUnknownSkinNameGivesTheWhiteSkin)
{
    F_Create_DM();
    P_Write_Common_Configuration_String(QStringLiteral("_Program_Skin"), QStringLiteral("ps_Dark_Night"));
    F_Create_DM();
    EXPECT_EQ(gCommon_Configuration._Program_Skin, TEnum_Program_Skin::ps_Dark_Night);
    EXPECT_TRUE(gIs_Close_Allowed);
    EXPECT_FALSE(gIs_Terminating);
    EXPECT_EQ(gvnDM->a60_After_Program_Start(), gNow_UnixTime + 60);
    ASSERT_NE(gvnProgram_Terminate, nullptr);

    P_Write_Common_Configuration_String(QStringLiteral("_Program_Skin"), QStringLiteral("ps_Pink"));
    F_Create_DM();
    EXPECT_EQ(gCommon_Configuration._Program_Skin, TEnum_Program_Skin::ps_White_Snow);
}

TEST_F(TData_Module_Test, InitAddsTheTitleTextsEnsuresTheFoldersAndCreatesTheScheduledClose)
{
    TvnDM& dm = F_Create_DM();
    dm.P_Init();
    EXPECT_EQ(gsList_For_Title, QStringList({QStringLiteral("Velnor Host Manager"), "v. " + F_Program_Version()}))
        << "the title shows the version --version prints";
    EXPECT_TRUE(QDir(gd_Documents_Program_Folder).exists());
    EXPECT_TRUE(QDir(gd_Buddy_Map).exists());
    EXPECT_TRUE(QDir(F_Default_Backup_Folder()).exists());
    EXPECT_NE(gvnAuto_Terminate, nullptr);
    EXPECT_NE(gvnVelnor_Programs, nullptr);
    EXPECT_NE(gvnKey_Event, nullptr);

    P_Free_DM();
    EXPECT_EQ(gvnAuto_Terminate, nullptr);
    EXPECT_EQ(gvnProgram_Terminate, nullptr);
    EXPECT_EQ(gvnKey_Event, nullptr);
    EXPECT_TRUE(gsList_For_Title.isEmpty());
}

TEST_F(TData_Module_Test, PrepareBuildsTheHiddenMainStatusBarInstallsTheHooksAndStartsTheTick)
{
    QWidget main_Form;
    gForm_Mother_Main = &main_Form;
    gvnForm_Main = new TvnForm(&main_Form);
    auto* inner_Panel = new QWidget(&main_Form);
    inner_Panel->hide();
    gvnPanel_Main_Over = inner_Panel;
    TvnDM& dm = F_Create_DM();
    dm.P_Prepare();

    ASSERT_NE(gvnStatusBar_Main, nullptr);
    EXPECT_EQ(gvnStatusBar_Main->parentWidget(), &main_Form);
    EXPECT_EQ(gvnStatusBar_Main->aStatusBar_Type(), TEnum_StatusBar_Type::sbt_This_Program);
    EXPECT_TRUE(gvnStatusBar_Main->isHidden());
    EXPECT_NE(gBalloonHint, nullptr);
    EXPECT_TRUE(dm.aIs_Auto_Execute_In_Each_Second());
    QTRY_COMPARE_WITH_TIMEOUT(gvnForm_Main->aTitle(), QStringLiteral("Velnor Host Manager"), 3000);

    EXPECT_EQ(gvnToast_Popup, nullptr) << "the toast popup waits for the window's first paint";
    ASSERT_TRUE(gOn_First_Load);
    gOn_First_Load();
    EXPECT_FALSE(inner_Panel->isHidden());
    ASSERT_NE(gvnToast_Popup, nullptr) << "the first load made the toast popup";

    P_Free_DM();
    EXPECT_FALSE(gOn_First_Load);
    EXPECT_EQ(gBalloonHint, nullptr);
    EXPECT_EQ(gvnToast_Popup, nullptr);
    gvnPanel_Main_Over = nullptr;
    gvnForm_Main = nullptr;
    gForm_Mother_Main = nullptr;
}

TEST_F(TData_Module_Test, PrepareInstallsTheBackupServiceThatTheConfigurationLoadAndTheTickReach)
{
    QWidget main_Form;
    gForm_Mother_Main = &main_Form;
    TvnDM& dm = F_Create_DM();
    dm.P_Prepare();
    ASSERT_NE(gvnData_Backup, nullptr);
    ASSERT_NE(gvnImport_n_Export, nullptr);
    EXPECT_EQ(gvnImport_n_Export->F_Count(), 0);
    EXPECT_EQ(gsList_For_Data_Backup, QStringList{gd_Program_Database});

    // Every hour at minute 30: the tick that reaches 15:30:00 writes the archive into the backup folder.
    gBasic_Configuration._Is_Auto_Backup_Data = true;
    gBasic_Configuration._Auto_Backup_Time_Type = TEnum_Period_Event_Type::pet_Every_Hour;
    gBasic_Configuration._Auto_Backup_Minute = 30;
    gBasic_Configuration._Auto_Backup_Target = TEnum_Auto_Backup_Target::abt_This_Program;
    vntest::F_Clock().P_Advance_Seconds(3600);
    dm.P_on_Timer_Each_Second();
    // The backup runs beside the window: the window's messages take its end.
    const QDeadlineTimer deadline(30000);
    while (gvnData_Backup->aIs_Working() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const QString d_Zip = gBasic_Configuration._Backup_Folder + QStringLiteral("/Velnor Host Manager-Backup ")
                          + QString(gNow_Text).replace(QLatin1Char(':'), QLatin1Char('-')) + QStringLiteral(".zip");
    EXPECT_TRUE(QFileInfo(d_Zip).isFile()) << d_Zip.toStdString();

    P_Free_DM();
    EXPECT_EQ(gvnData_Backup, nullptr);
    EXPECT_EQ(gvnImport_n_Export, nullptr);
    gForm_Mother_Main = nullptr;
}

TEST_F(TData_Module_Test, AFreshDatabaseGetsEveryAlwaysReadKeyAndLoadsTheDefaults)
{
    F_Create_DM().P_Load_Basic_Configuration();
    gvnDM->P_Load_Common_Configuration();

    const QMap<QString, QString> stored = F_Stored_Settings();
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
        ASSERT_TRUE(stored.contains(key.key())) << key.key().toStdString();
        EXPECT_EQ(stored.value(key.key()), key.value()) << key.key().toStdString();
    }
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
    QList<QPair<QString, QString>> _Stored;
    bool _Is_Auto_Terminate;
    qint64 _Auto_Terminate_Offset;  // from gNow_UnixTime; -1: none (0)
    bool _Is_Auto_Backup_Data;
    qint64 _Auto_Backup_Offset;  // from gNow_UnixTime; -1: none (0)
};

TEST_F(TData_Module_Test, ScheduledBackupAndCloseAreOnlyOnForAFutureTimeOrAnEverydayTimeOtherThanMidnight)
{
    const qint64 now = gNow_UnixTime;  // 14:30:00
    const QString past = QString::number(now - 100);
    const QString future = QString::number(now + 3600);
    const QString midnight = QString::number(F_Today_At(0, 0));
    const QString at_23 = QString::number(F_Today_At(23, 0));
    const QString at_9 = QString::number(F_Today_At(9, 0));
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
    F_Create_DM();
    for (const TSchedule_Case& test_Case : cases) {
        SCOPED_TRACE(test_Case._Name);
        for (const auto& [key, value] : test_Case._Stored) {
            P_Write_Configuration_String(key, value);
        }
        gBasic_Configuration = TRecord_Basic_Configuration{};
        gAuto_Terminate_UnixTime = 12345;
        gvnDM->P_Load_Basic_Configuration();
        const TRecord_Basic_Configuration& basic = gBasic_Configuration;
        EXPECT_EQ(basic._Is_Auto_Terminate, test_Case._Is_Auto_Terminate);
        EXPECT_EQ(gAuto_Terminate_UnixTime, test_Case._Auto_Terminate_Offset < 0 ? 0 : now + test_Case._Auto_Terminate_Offset);
        EXPECT_EQ(basic._Is_Auto_Backup_Data, test_Case._Is_Auto_Backup_Data);
        EXPECT_EQ(basic._Auto_Backup_UnixTime, test_Case._Auto_Backup_Offset < 0 ? 0 : now + test_Case._Auto_Backup_Offset);
        for (const auto& [key, value] : test_Case._Stored) {
            P_Write_Configuration_String(key, QString());
        }
        P_Write_Configuration_String(QStringLiteral("_Auto_Backup_Time_Type"), QStringLiteral("pet_Every_Week"));
        P_Write_Configuration_String(QStringLiteral("_Auto_Terminate_Time_Type"), QStringLiteral("pet_Fixed_Time"));
    }
}

TEST_F(TData_Module_Test, SavesKeepAValueChosenForTheFirstTimeAndANonNumberTakesTheDefault)
{
    TvnDM& dm = F_Create_DM();
    P_Write_Configuration_String(QStringLiteral("_Auto_Backup_31_Date"), QStringLiteral("x"));
    P_Write_Configuration_String(QStringLiteral("_Auto_Backup_Time_Type"), QStringLiteral("pet_Every_Month"));
    dm.P_Load_Basic_Configuration();
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_31_Date, 1);

    gBasic_Configuration._Auto_Backup_Time_Type = TEnum_Period_Event_Type::pet_Every_Hour;
    gBasic_Configuration._Auto_Backup_Minute = 25;
    gBasic_Configuration._Zip_Password = QStringLiteral("o'neil");
    dm.P_Save_Basic_Configuration();
    const QMap<QString, QString> stored = F_Stored_Settings();
    EXPECT_EQ(stored.value(QStringLiteral("_Auto_Backup_Time_Type")), QStringLiteral("pet_Every_Hour"));
    // The minute was never read (the load before knew a monthly backup only): its row is made, not skipped.
    EXPECT_EQ(stored.value(QStringLiteral("_Auto_Backup_Minute")), QStringLiteral("25"));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Zip_Password"), QString()), QStringLiteral("o'neil"));

    gBasic_Configuration._Auto_Backup_Minute = 0;
    dm.P_Load_Basic_Configuration();
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_Minute, 25);
}

TEST_F(TData_Module_Test, CommonSaveWritesTheLanguageAndTheLoadedFields)
{
    TvnDM& dm = F_Create_DM();
    dm.P_Load_Common_Configuration();
    gCommon_Configuration._Text_Font = QStringLiteral("Noto Sans");
    gCommon_Configuration._Disappear_Alpha = 55;
    dm.P_Save_Common_Configuration();
    gCommon_Configuration = TRecord_Common_Configuration{};
    dm.P_Load_Common_Configuration();
    EXPECT_EQ(gCommon_Configuration._Text_Font, QStringLiteral("Noto Sans"));
    EXPECT_EQ(gCommon_Configuration._Disappear_Alpha, 55);
}

TEST(TData_Module_Services, TheSpeechRelayEscapesTheTextInItsPayload)
{
    vntest::P_Use_Temp_Core_Folder();
    EXPECT_FALSE(F_Send_Text_To_Speech_Program(QStringLiteral("nobody listens")));
    auto messenger = std::make_unique<TvnCommunicate_Application>();
    gvnCommunicate_Application = messenger.get();
    const QString text = QStringLiteral("He said \"stop\"\\ now\n다음 줄");
    F_Send_Text_To_Speech_Program(text);
    gvnCommunicate_Application = nullptr;

    EXPECT_EQ(messenger->aTo(), cVelnor_TTS);
    EXPECT_EQ(messenger->aApplication_Event(), TEnum_Application_Event::ae_TTS);
    EXPECT_EQ(messenger->aTarget_Type(), TEnum_Application_Target::at_Target_Application);
    const QJsonDocument payload = QJsonDocument::fromJson(messenger->aJson().toUtf8());
    ASSERT_TRUE(payload.isObject());
    EXPECT_EQ(payload.object().value(QStringLiteral("Text")).toString(), text);
}

TEST(TData_Module_Services, BalloonHintForAnEditShowsBesideItAndAnEmptyTextHidesItWithTheDefaultDelay)
{
    QWidget edit;
    edit.resize(120, 20);
    edit.show();
    TvnBalloon_Hint hint;
    hint.P_Show_Balloon_Hint_For_Edit(&edit, QStringLiteral("Too long"), 5000);
    EXPECT_TRUE(hint.aIs_Showing());
    EXPECT_EQ(hint.aHide_After(), 5000);
    EXPECT_EQ(hint.aStyle(), TEnum_Balloon_Hint_Style::bhs_Balloon);
    EXPECT_EQ(hint.aDescription(), QStringLiteral("Too long"));

    hint.P_Show_Balloon_Hint_For_Edit(&edit, QString(), 5000);
    EXPECT_FALSE(hint.aIs_Showing());
    EXPECT_TRUE(hint.aDescription().isEmpty());
    EXPECT_EQ(hint.aHide_After(), 1000);
}

TEST(TData_Module_Services, StayOnTopPutsTheWindowIntoTheBandAndOutAgainKeepingItVisible)
{
    QWidget form;
    form.show();
    TvnStay_On_Top band;
    band.P_Set_Stay_on_The_Top(&form, true);
    EXPECT_TRUE(band.F_Is_Stay_on_The_Top(&form));
    EXPECT_FALSE(form.isHidden());
    band.P_Set_Stay_on_The_Top(&form, false);
    EXPECT_FALSE(band.F_Is_Stay_on_The_Top(&form));
    EXPECT_FALSE(form.isHidden());
}

}  // namespace
