#include "tests/support/test_environment.h"

#include "core/configuration_records.h"
#include "core/date_time_texts.h"
#include "core/event_sounds.h"
#include "core/folder_globals.h"
#include "core/form_census.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/storage/settings_connections.h"
#include "core/unique_id.h"
#include "core/unix_time.h"
#include "core/words.h"
#include "platform/media_control.h"
#include "platform/platform.h"
#include "platform/program_module.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vntest {

namespace {

TFake_Message_Service gMessages;
TFixed_Clock gClock;
TFake_Platform gPlatform;
TFake_Media_Control gMedia_Control;
std::unique_ptr<QTemporaryDir> gTemp;
// Resets the globals of the layers above the core (set by the test program's main).
void (*gReset_Upper_Globals)() = nullptr;

// The moment every test starts at: 2013-12-19 14:30:00 on the local clock.
QDateTime F_Test_Start_Moment()
{
    return QDateTime(QDate(2013, 12, 19), QTime(14, 30, 0));
}

void P_Make_Folder(const QString& xcd_Folder, bool xcIs_Private = false)
{
    QDir().mkpath(xcd_Folder);
    if (xcIs_Private) {
        QFile::setPermissions(xcd_Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void P_Reset_Globals()
{
    for (QString* folder : {&gProgram_Name, &gd_Core_Folder, &gd_Data_Folder, &gd_Program_Data_Folder,
                            &gd_Download_Folder, &gd_Language_Folder, &gd_Image_Folder, &gd_Sound_Folder,
                            &gd_Database_Folder, &gd_Upgrade_Folder, &gd_Program_Database, &gd_Core_Drive,
                            &gd_Documents_Program_Folder, &gd_Developer_Folder, &gd_Buddy_Folder,
                            &gd_Database_Database_Folder, &gd_Buddy_Map}) {
        folder->clear();
    }
    gNow = gClock.F_Now();
    gNow_UnixTime = F_UnixTime_From_DateTime(gNow);
    gNow_UnixTime_Text = QString::number(gNow_UnixTime);
    gNow_Text = F_Default_DateTime_Text(gNow);
    gAuto_Terminate_UnixTime = 0;
    gIs_Need_Table_Update = false;
    gIs_Terminating = false;
    gIs_Close_Allowed = false;
    gMax_Width = gMax_Height = gMin_Width = gMin_Height = 0;
    gvnDM.clear();
    gForm_Mother_Main.clear();
    gvnForm_Main.clear();
    gvnLogo_Banner.clear();
    gvnLanguage.clear();
    gBasic_Configuration = TRecord_Basic_Configuration{};
    gCommon_Configuration = TRecord_Common_Configuration{};
    P_Set_Word_Table({});
    P_Forget_Unique_IDs();
    P_Install_Event_Sound_Player(nullptr);
    P_Install_Form_Census(nullptr);
    if (gReset_Upper_Globals) {
        gReset_Upper_Globals();
    }
}

void P_Prepare_Folders()
{
    gTemp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velnor-test-XXXXXX"));
    const QString root = gTemp->path();
    P_Make_Folder(root + QStringLiteral("/config"));
    P_Make_Folder(root + QStringLiteral("/data"));
    P_Make_Folder(root + QStringLiteral("/cache"));
    P_Make_Folder(root + QStringLiteral("/runtime"), true);
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toUtf8());
}

class TEnvironment_Listener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        P_Prepare_Folders();
        gMessages.P_Reset();
        gClock.P_Set(F_Test_Start_Moment());
        gPlatform.P_Reset();
        gMedia_Control.P_Reset();
        P_Install_Message_Service(&gMessages);
        P_Install_Clock(&gClock);
        P_Install_Platform(&gPlatform);
        P_Install_Media_Control(&gMedia_Control);
        P_Set_Program_Module_Folders({QStringLiteral(VELNOR_MODULE_FOLDER)});
        P_Set_Program_Module_Load_Observer(nullptr);
        P_Reset_Globals();
    }

    // The globals are reset again at the end, so that no test leaves a pointer for the next one or for the end of
    // the program.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        P_Reset_Globals();
        // No connection outlives the test's folder.
        P_Close_Kept_Settings_Connections();
        gTemp.reset();
    }
};

}  // namespace

TFake_Message_Service& F_Messages()
{
    return gMessages;
}

TFixed_Clock& F_Clock()
{
    return gClock;
}

TFake_Platform& F_Fake_Platform()
{
    return gPlatform;
}

TFake_Media_Control& F_Fake_Media_Control()
{
    return gMedia_Control;
}

QString F_Temp_Folder()
{
    return gTemp ? gTemp->path() + QLatin1Char('/') : QString();
}

void P_Use_Temp_Core_Folder(const QString& xcProgram_Name)
{
    P_Set_Folder_Globals(F_Temp_Folder() + QStringLiteral("data/Velnor/"), xcProgram_Name);
    P_Make_Folder(gd_Database_Folder);
}

int F_Run_All_Tests(int argc, char** argv, void (*xcReset_Upper_Globals)())
{
    gReset_Upper_Globals = xcReset_Upper_Globals;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TEnvironment_Listener);
    return RUN_ALL_TESTS();
}

}  // namespace vntest
