#include "app/data_module.h"
#include "core/program_version.h"

#include "services/auto_terminate.h"
#include "services/data_module_services.h"
#include "app/one_second_tick.h"
#include "services/program_terminate.h"
#include "core/database_types.h"
#include "core/folder_globals.h"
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

using vntest::TData_Module_Test;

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
    main_Form.show();
    ASSERT_TRUE(gOn_First_Load);
    gOn_First_Load();
    EXPECT_FALSE(inner_Panel->isHidden());
    EXPECT_EQ(gvnToast_Popup, nullptr) << "the toast popup waits for the paint of what the first load shows";
    QTRY_VERIFY_WITH_TIMEOUT(gvnToast_Popup != nullptr, 3000);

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
