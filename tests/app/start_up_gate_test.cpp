#include "app/start_up_gate.h"

#include "app/program_entry.h"
#include "core/command_line.h"
#include "core/globals.h"
#include "core/program_functions.h"
#include "core/registry.h"
#include "platform/lock_file_mutex.h"
#include "platform/registry_file.h"
#include "platform/runtime_folder.h"
#include "platform/window_listener.h"
#include "platform/window_probe.h"
#include "services/messenger.h"
#include "tests/services/peer_process.h"
#include "tests/support/blocked_runtime_folders.h"
#include "tests/support/fake_window.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString cPrograms_Key = QStringLiteral("Software/Velnor/Programs");

class Start_Up_Gate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fd_Core = vntest::F_Temp_Folder() + QStringLiteral("core/");
        TvnRegistry(TEnum_Reg_Type::rt_Common).P_Write(QStringLiteral("Velnor_Folder"), fd_Core.chopped(1));
    }
    void TearDown() override { delete std::exchange(gvnCommunicate_Application, nullptr); }

    static void P_Register_Program(qint64 xcVersion, const QString& xcd_File)
    {
        TRegistry_File registry;
        registry.P_Write_Value(cPrograms_Key, QStringLiteral("Version"), QString::number(xcVersion));
        registry.P_Write_Value(cPrograms_Key, QStringLiteral("d_File"), xcd_File);
    }

    static void P_Write_File(const QString& xcd_File, const QByteArray& xcContent)
    {
        QDir().mkpath(QFileInfo(xcd_File).path());
        QFile file(xcd_File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xcContent);
    }

    static QByteArray F_Read_File(const QString& xcd_File)
    {
        QFile file(xcd_File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Whether a copy holds the program's single-instance lock (taking it for a moment when no one does).
    static bool F_Is_Lock_Held() { return !TLock_File_Mutex(cProgram_Name).aIs_Created_New(); }

    QString fd_Core;
};

TEST(Start_Up_Gate_Folders, Folder_Globals_Follow_The_Registered_Core_Folder)
{
    struct TCase
    {
        QString _Registered;
        QString _Core;
    };
    const TCase cases[] = {
        {QStringLiteral("/srv/Velnor"), QStringLiteral("/srv/Velnor/")},
        {QStringLiteral("/srv/Velnor/"), QStringLiteral("/srv/Velnor/")},
        {QString(), F_Program_Files_Folder() + QStringLiteral("/Velnor/")},
    };
    for (const TCase& test_case : cases) {
        TvnRegistry(TEnum_Reg_Type::rt_Common).P_Write(QStringLiteral("Velnor_Folder"), test_case._Registered);
        P_Set_Folder_Globals_From_Registry(QStringLiteral("Velnor Host Manager"));
        EXPECT_EQ(gd_Core_Folder, test_case._Core) << test_case._Registered.toStdString();
    }
    TvnRegistry(TEnum_Reg_Type::rt_Common).P_Write(QStringLiteral("Velnor_Folder"), QStringLiteral("/srv/Velnor"));
    P_Set_Folder_Globals_From_Registry(QStringLiteral("Velnor Host Manager"));
    EXPECT_EQ(gProgram_Name, QStringLiteral("Velnor Host Manager"));
    EXPECT_EQ(gd_Data_Folder, QStringLiteral("/srv/Velnor/Data/"));
    EXPECT_EQ(gd_Download_Folder, QStringLiteral("/srv/Velnor/Download"));
    EXPECT_EQ(gd_Program_Data_Folder, QStringLiteral("/srv/Velnor/Data/Velnor Host Manager/"));
    EXPECT_EQ(gd_Language_Folder, QStringLiteral("/srv/Velnor/Language/"));
    EXPECT_EQ(gd_Image_Folder, QStringLiteral("/srv/Velnor/Image/"));
    EXPECT_EQ(gd_Sound_Folder, QStringLiteral("/srv/Velnor/Sound/"));
    EXPECT_EQ(gd_Database_Folder, QStringLiteral("/srv/Velnor/Database/"));
    EXPECT_EQ(gd_Upgrade_Folder, QStringLiteral("/srv/Velnor/Upgrade/"));
    EXPECT_EQ(gd_Program_Database, QStringLiteral("/srv/Velnor/Database/Velnor Host Manager.wdb"));
}

TEST_F(Start_Up_Gate, A_First_Start_Makes_The_Core_Folders_Takes_The_Lock_And_Gets_The_Messenger)
{
    const TvnJustOneExecute gate(cProgram_Name, cUnixTime_Version, QStringLiteral("/usr/bin/velnor"));
    EXPECT_FALSE(gate.aIs_Need_Terminate());
    EXPECT_EQ(gd_Core_Folder, fd_Core);
    for (const char* sub_folder : {"Image", "Backup", "Data", "Download", "Database", "Language", "Help", "Icon",
                                   "Sound", "Capture", "Upgrade"}) {
        EXPECT_TRUE(QFileInfo(fd_Core + QLatin1String(sub_folder)).isDir()) << sub_folder;
    }
    EXPECT_TRUE(QFileInfo(fd_Core + QStringLiteral("Upgrade")).isWritable());
    EXPECT_EQ(gd_Core_Drive, QStringLiteral("/"));
    EXPECT_TRUE(F_Is_Lock_Held());
    EXPECT_NE(gvnCommunicate_Application, nullptr);

    const TvnProgram_Info& info = gate.avnProgram_Info();
    EXPECT_EQ(info.aProgram_Name(), cProgram_Name);
    EXPECT_EQ(info.aProgram_Exe_Name(), cProgram_Name);
    EXPECT_EQ(info.ad_Upgrade_Program(), fd_Core + QStringLiteral("Upgrade/Velnor Host Manager"));
    EXPECT_EQ(info.aProgram_Data_Path(), fd_Core + QStringLiteral("Database/Velnor Host Manager/"));
    EXPECT_EQ(info.aUnixTime_Version(), 0);
    EXPECT_TRUE(info.ad_File().isEmpty());
    EXPECT_FALSE(info.aIs_New_Install());
    EXPECT_FALSE(info.aVelnor_Email().isEmpty());
    EXPECT_FALSE(info.aVelnor_Site().isEmpty());
}

TEST_F(Start_Up_Gate, Program_Info_Reads_The_Registry_Record_Once_Per_Name)
{
    P_Set_Folder_Globals_From_Registry(cProgram_Name);
    P_Register_Program(1387000000, QStringLiteral("/srv/Velnor/Velnor Host Manager"));
    TvnProgram_Info info(QStringLiteral("/usr/bin/velnor"));
    info.P_Set_Program_Name(cProgram_Name);
    EXPECT_EQ(info.aUnixTime_Version(), 1387000000);
    EXPECT_EQ(info.ad_File(), QStringLiteral("/srv/Velnor/Velnor Host Manager"));

    P_Register_Program(5, QStringLiteral("/elsewhere"));
    info.P_Set_Program_Name(cProgram_Name);
    EXPECT_EQ(info.aUnixTime_Version(), 1387000000);
    info.P_Set_Program_Name(QStringLiteral("Velnor TTS"));
    EXPECT_EQ(info.aUnixTime_Version(), 5);
    EXPECT_EQ(info.ad_Upgrade_Program(), fd_Core + QStringLiteral("Upgrade/Velnor TTS"));

    const TRecord_Program record = TvnProgram_Info::F_Record_Program_From_Registry(QStringLiteral("Any"));
    EXPECT_EQ(record._Program_Name, QStringLiteral("Any"));
    EXPECT_EQ(record._Version, 5);
}

// One branch of the upgrade hand-over: what is registered and installed, which file runs, and what must follow.
struct TUpgrade_Case
{
    const char* _Name;
    qint64 _Registered_Version;
    QString _Registered_File;  // relative to the core folder
    QString _Running_File;     // relative to the core folder
    bool _Is_Running_File_There;
    bool _Is_Upgrade_File_There;
    // Expected:
    bool _Is_Terminate;
    QString _Launched_File;  // relative to the core folder; empty for no launch
    bool _Is_Launched_With_Hand_Over;
    QString _Copied_To;      // relative to the core folder; empty for no copy
};

void PrintTo(const TUpgrade_Case& xcCase, std::ostream* xvStream)
{
    *xvStream << xcCase._Name;
}

class Start_Up_Gate_Upgrade : public Start_Up_Gate, public ::testing::WithParamInterface<TUpgrade_Case>
{
};

const QString cInstalled = QStringLiteral("Velnor Host Manager");
const QString cUpgrade = QStringLiteral("Upgrade/Velnor Host Manager");
const QString cBrowser_File = QStringLiteral("Velnor Web Browser");

const TUpgrade_Case cUpgrade_Cases[] = {
    {"Newer_Build_From_The_Upgrade_Folder_Replaces_The_Installed_One", 1, cInstalled, cUpgrade, true, true, true,
     cInstalled, true, cInstalled},
    {"Another_Programs_Registered_File_Is_Never_Overwritten", 1, cBrowser_File, cUpgrade, true, true, true,
     cInstalled, true, cInstalled},
    {"A_Copy_That_Fails_Starts_Nothing_And_Still_Ends", 1, cInstalled, cUpgrade, false, false, true, QString(), false,
     QString()},
    {"The_Installed_Build_Hands_Over_To_A_Waiting_Upgrade_File", cUnixTime_Version, cInstalled, cInstalled, true,
     true, true, cUpgrade, false, QString()},
    {"The_Upgrade_File_Of_The_Installed_Build_Does_Not_Restart_Itself", cUnixTime_Version, cInstalled, cUpgrade, true,
     true, false, QString(), false, QString()},
    {"A_Newer_Build_Started_Elsewhere_Starts_Normally", 1, cInstalled, cInstalled, true, false, false, QString(),
     false, QString()},
    {"The_Installed_Build_Without_An_Upgrade_File_Starts_Normally", cUnixTime_Version, cInstalled, cInstalled, true,
     false, false, QString(), false, QString()},
};

TEST_P(Start_Up_Gate_Upgrade, Branch)
{
    const TUpgrade_Case& test_case = GetParam();
    P_Register_Program(test_case._Registered_Version, fd_Core + test_case._Registered_File);
    P_Write_File(fd_Core + cInstalled, "installed build");
    P_Write_File(fd_Core + cBrowser_File, "browser");
    if (test_case._Is_Upgrade_File_There) {
        P_Write_File(fd_Core + cUpgrade, "upgrade build");
    }
    const QString running = fd_Core + test_case._Running_File;
    if (!test_case._Is_Running_File_There) {
        QFile::remove(running);
    }

    const TvnJustOneExecute gate(cProgram_Name, cUnixTime_Version, running);

    EXPECT_EQ(gate.aIs_Need_Terminate(), test_case._Is_Terminate);
    // A copy that ends at the hand-over never takes the single-instance lock and has no messenger.
    EXPECT_EQ(F_Is_Lock_Held(), !test_case._Is_Terminate);
    EXPECT_EQ(gvnCommunicate_Application != nullptr, !test_case._Is_Terminate);
    const auto& launches = vntest::F_Fake_Platform().aLaunches;
    if (test_case._Launched_File.isEmpty()) {
        EXPECT_TRUE(launches.isEmpty());
    } else {
        ASSERT_EQ(launches.size(), 1);
        EXPECT_EQ(launches[0]._d_File, fd_Core + test_case._Launched_File);
        const QString hand_over = F_Encode_Command_Line(QStringLiteral("DF[$]") + running);
        const QStringList expected_arguments =
            test_case._Is_Launched_With_Hand_Over ? QStringList{hand_over} : QStringList();
        EXPECT_EQ(launches[0]._Arguments, expected_arguments);
    }
    EXPECT_EQ(F_Read_File(fd_Core + cBrowser_File), QByteArray("browser"));
    if (test_case._Copied_To.isEmpty()) {
        EXPECT_EQ(F_Read_File(fd_Core + cInstalled), QByteArray("installed build"));
    } else {
        EXPECT_EQ(F_Read_File(fd_Core + test_case._Copied_To), QByteArray("upgrade build"));
    }
    EXPECT_FALSE(QFileInfo::exists(fd_Core + cInstalled + QStringLiteral(".part")));
}

INSTANTIATE_TEST_SUITE_P(Hand_Over, Start_Up_Gate_Upgrade, ::testing::ValuesIn(cUpgrade_Cases),
                         [](const auto& xcInfo) { return std::string(xcInfo.param._Name); });

TEST_F(Start_Up_Gate, A_Second_Copy_Waits_For_The_Window_Of_A_First_Copy_Still_Starting_And_Ends)
{
    const TvnJustOneExecute first(cProgram_Name, cUnixTime_Version, QStringLiteral("/usr/bin/velnor"));
    ASSERT_FALSE(first.aIs_Need_Terminate());
    // The first copy's window starts listening only while the second copy is already asking.
    auto main_window = std::async(std::launch::async, [] {
        QThread::msleep(500);
        return std::make_unique<vntest::TFake_Window>(QStringLiteral("TForm_Main_Host_Manager"));
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(TvnJustOneExecute(cProgram_Name, cUnixTime_Version, QStringLiteral("/usr/bin/velnor"))
                    .aIs_Need_Terminate());
    EXPECT_LT(waited.elapsed(), 4000);
    const auto window = main_window.get();
    EXPECT_EQ(window->F_Kinds(), QList<quint32>{2});
}

TEST_F(Start_Up_Gate, With_An_Unusable_Runtime_Folder_The_Config_Folder_Holds_The_Lock_And_The_Window)
{
    ASSERT_TRUE(vntest::F_Is_Runtime_Folder_Blocked());
    const TvnJustOneExecute first(cProgram_Name, cUnixTime_Version, QStringLiteral("/usr/bin/velnor"));
    ASSERT_FALSE(first.aIs_Need_Terminate());
    vntest::TFake_Window main_window(QStringLiteral("TForm_Main_Host_Manager"));
    ASSERT_TRUE(main_window.F_Is_Listening());
    EXPECT_TRUE(
        QFileInfo::exists(vntest::F_Fallback_Runtime_Folder_Place() + QStringLiteral("/TForm_Main_Host_Manager")));

    EXPECT_TRUE(TvnJustOneExecute(cProgram_Name, cUnixTime_Version, QStringLiteral("/usr/bin/velnor"))
                    .aIs_Need_Terminate());
    EXPECT_EQ(main_window.F_Kinds(), QList<quint32>{2});
}

// The running program and a start of the real program beside it. The real program's hosts file lies in the test's
// folder ("Comspec" points there).
class Start_Up_Gate_Processes : public Start_Up_Gate
{
protected:
    void SetUp() override
    {
        Start_Up_Gate::SetUp();
        qputenv("COMSPEC", (vntest::F_Temp_Folder() + QStringLiteral("Windows/system32/cmd.exe")).toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("COMSPEC");
        Start_Up_Gate::TearDown();
    }
};

TEST_F(Start_Up_Gate_Processes, A_Second_Start_Brings_The_First_Forward_And_Ends)
{
    const TvnJustOneExecute gate(cProgram_Name, cUnixTime_Version);
    ASSERT_FALSE(gate.aIs_Need_Terminate());
    TWindow_Listener main_window(QStringLiteral("TForm_Main_Host_Manager"));
    int front_requests = 0;
    main_window.aOn_Bring_To_Front = [&front_requests] { ++front_requests; };
    ASSERT_TRUE(main_window.F_Listen());

    vntest::TPeer_Process second(QStringLiteral(VELNOR_PROGRAM_FILE), {});
    ASSERT_TRUE(second.F_Wait_For_End());
    EXPECT_EQ(second.F_Exit_Code(), 0);
    // Had it gone on past the gate, its main window would keep it running.
    EXPECT_EQ(front_requests, 1);
}

TEST_F(Start_Up_Gate_Processes, A_Copy_Started_While_The_First_Is_Still_Starting_Ends_Once_It_Answers)
{
    // The first copy holds the lock but takes a second and a half to build its window.
    vntest::TPeer_Process first({QStringLiteral("listen"), cProgram_Name, QStringLiteral("1500")});
    ASSERT_TRUE(first.F_Wait_For_Line(QStringLiteral("passed the gate"))) << first.F_Lines().join('\n').toStdString();
    vntest::TPeer_Process second({QStringLiteral("listen"), cProgram_Name});
    ASSERT_TRUE(second.F_Wait_For_End()) << second.F_Lines().join('\n').toStdString();
    EXPECT_EQ(second.F_Lines(), QStringList{QStringLiteral("second copy")});
    EXPECT_EQ(second.F_Exit_Code(), 3);
    EXPECT_TRUE(first.F_Wait_For_Line(QStringLiteral("front"))) << first.F_Lines().join('\n').toStdString();
}

TEST_F(Start_Up_Gate_Processes, Two_Copies_Of_The_Program_Started_Together_Leave_One_Running)
{
    vntest::TPeer_Process copies[] = {vntest::TPeer_Process(QStringLiteral(VELNOR_PROGRAM_FILE), {}),
                                      vntest::TPeer_Process(QStringLiteral(VELNOR_PROGRAM_FILE), {})};
    // The second gives up asking after a few seconds at the latest; the first runs on.
    const auto is_ended = [&copies](int xcIndex) { return copies[xcIndex].F_Wait_For_End(50); };
    ASSERT_TRUE(QTest::qWaitFor([&is_ended] { return is_ended(0) || is_ended(1); }, 20000));
    const int ended = is_ended(0) ? 0 : 1;
    EXPECT_EQ(copies[ended].F_Exit_Code(), 0);
    EXPECT_FALSE(copies[1 - ended].F_Wait_For_End(1000));
    EXPECT_TRUE(QTest::qWaitFor([] { return F_Find_Window(QStringLiteral("TForm_Main_Host_Manager")); }, 20000));
}

TEST_F(Start_Up_Gate_Processes, What_A_Killed_Copy_Leaves_Behind_Does_Not_Block_The_Next_Start)
{
    {
        vntest::TPeer_Process killed({QStringLiteral("listen"), cProgram_Name});
        ASSERT_TRUE(killed.F_Wait_For_Line(QStringLiteral("ready"))) << killed.F_Lines().join('\n').toStdString();
        ASSERT_TRUE(F_Is_Lock_Held());
        killed.P_Kill();
    }
    ASSERT_TRUE(QFileInfo::exists(F_Runtime_Folder() + QStringLiteral("TForm_Main_Host_Manager")));
    ASSERT_TRUE(QFileInfo::exists(F_Runtime_Folder() + cProgram_Name + QStringLiteral(".lock")));

    P_Set_Folder_Globals_From_Registry(cProgram_Name);
    vntest::TPeer_Process next({QStringLiteral("listen"), cProgram_Name});
    EXPECT_TRUE(next.F_Wait_For_Line(QStringLiteral("ready"))) << next.F_Lines().join('\n').toStdString();
    next.P_Kill();

    // The program itself starts too, up to its main window; killed, it leaves nothing that blocks this test
    // program's own gate and window afterwards.
    vntest::TPeer_Process program(QStringLiteral(VELNOR_PROGRAM_FILE), {});
    EXPECT_TRUE(QTest::qWaitFor([] { return F_Find_Window(QStringLiteral("TForm_Main_Host_Manager")); }, 20000))
        << program.F_Lines().join('\n').toStdString();
    program.P_Kill();
    const TvnJustOneExecute gate(cProgram_Name, cUnixTime_Version);
    EXPECT_FALSE(gate.aIs_Need_Terminate());
    EXPECT_TRUE(TWindow_Listener(QStringLiteral("TForm_Main_Host_Manager")).F_Listen());
}

}  // namespace
