#include "core/globals.h"
#include "core/program_functions.h"
#include "platform/lock_file_mutex.h"
#include "tests/support/blocked_runtime_folders.h"
#include "tests/support/fake_window.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Program_Functions, Check_n_Create_Folder_Creates_Missing_Parents_Once)
{
    const QString folder = vntest::F_Temp_Folder() + QStringLiteral("a/b/c");
    EXPECT_FALSE(F_Check_n_Create_Folder(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(F_Check_n_Create_Folder(folder));
    EXPECT_TRUE(F_Check_n_Create_Folder(QString()));
    const QString link = vntest::F_Temp_Folder() + QStringLiteral("link");
    ASSERT_TRUE(QFile::link(folder, link));
    EXPECT_TRUE(F_Check_n_Create_Folder(link));
}

TEST(Program_Functions, Program_Files_Folder_Is_The_Data_Folder_Without_Trailing_Slash)
{
    qputenv("XDG_DATA_HOME", (vntest::F_Temp_Folder() + QStringLiteral("data/")).toUtf8());
    EXPECT_EQ(F_Program_Files_Folder(), vntest::F_Temp_Folder() + QStringLiteral("data"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(F_Program_Files_Folder(), QDir::homePath() + QStringLiteral("/.local/share"));
}

TEST(Program_Functions, Execute_Program_Passes_The_Encoded_Parameter_As_One_Argument)
{
    vntest::TFake_Platform& platform = vntest::F_Fake_Platform();
    EXPECT_TRUE(F_Execute_Program(QStringLiteral("/opt/Velnor/Velnor Host Manager"),
                                  QStringLiteral("DF[$]/opt/Velnor/Upgrade/Velnor \"Host\" Manager")));
    EXPECT_TRUE(F_Execute_Program(QStringLiteral("/opt/Velnor/Velnor Web Browser")));
    ASSERT_EQ(platform.aLaunches.size(), 2);
    EXPECT_EQ(platform.aLaunches[0]._d_File, QStringLiteral("/opt/Velnor/Velnor Host Manager"));
    EXPECT_EQ(platform.aLaunches[0]._Arguments,
              QStringList{QStringLiteral("DF[$]/opt/Velnor/Upgrade/Velnor`^`[::]Host[::]`^`Manager")});
    EXPECT_TRUE(platform.aLaunches[1]._Arguments.isEmpty());

    platform.aLaunch_Result = false;
    EXPECT_FALSE(F_Execute_Program(QStringLiteral("/opt/Velnor/Missing"), QStringLiteral("x")));
}

TEST(Program_Functions, Running_By_Mutex_First_Copy_Keeps_The_Lock_And_A_Second_Ends_Even_Without_A_Window)
{
    gProgram_Name = QStringLiteral("Velnor Host Manager");
    EXPECT_FALSE(F_Is_Running_By_Mutex(QStringLiteral("Velnor Host Manager"), true));
    EXPECT_FALSE(TLock_File_Mutex(QStringLiteral("Velnor Host Manager")).aIs_Created_New());
    // The first copy may still be building its window: the second asks for a few seconds, then ends anyway.
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(F_Is_Running_By_Mutex(QStringLiteral("Velnor Host Manager"), true));
    EXPECT_GE(waited.elapsed(), 4000);
}

TEST(Program_Functions, Running_By_Mutex_Without_A_Folder_For_The_Lock_Lets_The_Copy_Run)
{
    gProgram_Name = QStringLiteral("Velnor Host Manager");
    ASSERT_TRUE(vntest::F_Is_Runtime_Folder_Blocked());
    ASSERT_TRUE(vntest::F_Is_Fallback_Runtime_Folder_Blocked());
    // No lock can be taken and no window answers: the copy runs, at once.
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(F_Is_Running_By_Mutex(QStringLiteral("Velnor Host Manager"), true));
    EXPECT_FALSE(F_Is_Running_By_Mutex(QStringLiteral("Velnor Host Manager"), true));
    EXPECT_LT(waited.elapsed(), 2000);
}

TEST(Program_Functions, Running_By_Mutex_Leaves_A_Siblings_Lock_Free)
{
    gProgram_Name = QStringLiteral("Velnor Host Manager");
    EXPECT_FALSE(F_Is_Running_By_Mutex(QStringLiteral("Velnor Web Browser"), false));
    // The sibling, started afterwards, still finds its lock free and becomes the running copy.
    EXPECT_TRUE(TLock_File_Mutex(QStringLiteral("Velnor Web Browser")).aIs_Created_New());
}

TEST(Program_Functions, Running_By_Mutex_Finds_The_First_Copys_Window)
{
    gProgram_Name = QStringLiteral("Velnor Host Manager");
    ASSERT_FALSE(F_Is_Running_By_Mutex(QStringLiteral("Velnor Host Manager"), true));
    vntest::TFake_Window window(QStringLiteral("TForm_Main_Host_Manager"));
    ASSERT_TRUE(window.F_Is_Listening());

    EXPECT_TRUE(F_Is_Running_By_Mutex(QStringLiteral("Velnor Host Manager"), false));
    EXPECT_TRUE(window.F_Kinds().isEmpty());
    // A folder, an extension and "_" for blanks name the same program.
    EXPECT_TRUE(F_Is_Running_By_Mutex(QStringLiteral("/opt/Velnor/Velnor_Host_Manager.exe"), true));
    EXPECT_EQ(window.F_Kinds(), QList<quint32>{2});
    EXPECT_FALSE(F_Is_Running_By_Mutex(QStringLiteral("Velnor Web Browser"), true));
}

// The process functions see only this test program and the children it starts, so that other programs running
// at the same time (other test programs included) cannot change the outcome.
class TChildren_Only_Platform : public vntest::TFake_Platform
{
public:
    QList<TProcess_Info> F_Processes() override
    {
        QList<TProcess_Info> processes;
        for (const TProcess_Info& process : TSystem_Platform::F_Processes()) {
            if (aVisible_Pids.contains(process._Pid)) {
                processes.append(process);
            }
        }
        return processes;
    }

    QList<qint64> aVisible_Pids{QCoreApplication::applicationPid()};
};

class Process_Functions : public ::testing::Test
{
protected:
    void SetUp() override { P_Install_Platform(&fPlatform); }
    void TearDown() override
    {
        P_Install_Platform(&vntest::F_Fake_Platform());
        for (const auto& child : fChildren) {
            child->kill();
            child->waitForFinished();
        }
    }

    // Starts a copy of the sleep program under the file name, in the test's folder.
    QProcess& F_Start_Sleeper(const QString& xcd_File)
    {
        QDir().mkpath(QFileInfo(xcd_File).path());
        QFile::copy(QStringLiteral("/bin/sleep"), xcd_File);
        auto child = std::make_unique<QProcess>();
        child->start(xcd_File, {QStringLiteral("30")});
        EXPECT_TRUE(child->waitForStarted()) << xcd_File.toStdString();
        fPlatform.aVisible_Pids.append(child->processId());
        fChildren.push_back(std::move(child));
        return *fChildren.back();
    }

    static bool F_Has_Ended(QProcess& xvChild) { return xvChild.waitForFinished(5000); }

    QString F_Path(const QString& xcName) const { return vntest::F_Temp_Folder() + xcName; }

    TChildren_Only_Platform fPlatform;
    std::vector<std::unique_ptr<QProcess>> fChildren;
};

TEST_F(Process_Functions, Running_Program_Matches_Full_Path_Or_File_Name_Without_Case)
{
    const QString sleeper = F_Path(QStringLiteral("bin/Velnor Test Sleeper"));
    F_Start_Sleeper(sleeper);
    EXPECT_TRUE(F_Is_Running_Program(sleeper, false));
    EXPECT_TRUE(F_Is_Running_Program(sleeper.toLower(), true));
    EXPECT_TRUE(F_Is_Running_Program(QStringLiteral("Velnor Test Sleeper"), false));
    EXPECT_TRUE(F_Is_Running_Program(QStringLiteral("/elsewhere/VELNOR TEST SLEEPER"), false));
    EXPECT_FALSE(F_Is_Running_Program(QStringLiteral("Velnor Test Sleeper.exe"), false));
    EXPECT_FALSE(F_Is_Running_Program(QStringLiteral("Velnor Test"), false));
}

TEST_F(Process_Functions, Running_Program_Skips_The_Own_Copy_When_Asked)
{
    const QString own_path = QCoreApplication::applicationFilePath();
    const QString own_name = QFileInfo(own_path).fileName();
    EXPECT_FALSE(F_Is_Running_Program(own_path, false));
    EXPECT_TRUE(F_Is_Running_Program(own_name, false));
    EXPECT_FALSE(F_Is_Running_Program(own_name, true));

    // Another copy of the same file name elsewhere counts.
    F_Start_Sleeper(F_Path(QStringLiteral("other/")) + own_name);
    EXPECT_TRUE(F_Is_Running_Program(own_name, true));
}

TEST_F(Process_Functions, Process_Path_Is_The_Upper_Cased_Executable)
{
    const QString sleeper = F_Path(QStringLiteral("Velnor Test Sleeper"));
    const QProcess& child = F_Start_Sleeper(sleeper);
    EXPECT_EQ(F_Process_Path(child.processId()), sleeper.toUpper());
    EXPECT_EQ(F_Process_Path(-1), QString());
}

TEST_F(Process_Functions, Kill_Program_Ends_Every_Process_Of_The_File_Name)
{
    const QString sleeper = F_Path(QStringLiteral("Velnor Test Sleeper"));
    QProcess& first = F_Start_Sleeper(sleeper);
    QProcess& second = F_Start_Sleeper(F_Path(QStringLiteral("copy/Velnor Test Sleeper")));
    QProcess& other = F_Start_Sleeper(F_Path(QStringLiteral("Velnor Test Other")));

    EXPECT_TRUE(F_Kill_Program(QStringLiteral("/anywhere/velnor test sleeper")));
    EXPECT_TRUE(F_Has_Ended(first));
    EXPECT_TRUE(F_Has_Ended(second));
    EXPECT_EQ(other.state(), QProcess::Running);
    EXPECT_FALSE(F_Kill_Program(sleeper));
}

TEST_F(Process_Functions, Terminate_Program_Ends_The_First_Process_Reading_Underscores_As_Blanks)
{
    QProcess& first = F_Start_Sleeper(F_Path(QStringLiteral("Velnor Test Sleeper")));
    QProcess& second = F_Start_Sleeper(F_Path(QStringLiteral("copy/Velnor Test Sleeper")));

    EXPECT_TRUE(F_Terminate_Program(QStringLiteral("/opt/Velnor/Velnor_Test_Sleeper")));
    const QDeadlineTimer deadline(5000);
    while (first.state() == QProcess::Running && second.state() == QProcess::Running && !deadline.hasExpired()) {
        first.waitForFinished(20);
        second.waitForFinished(20);
    }
    EXPECT_NE(first.state(), second.state());
    EXPECT_TRUE(F_Is_Running_Program(QStringLiteral("Velnor Test Sleeper"), false));
    // No process of the name: nothing failed.
    EXPECT_TRUE(F_Terminate_Program(QStringLiteral("Velnor_Test_Missing")));
}

TEST_F(Process_Functions, Kill_n_Replace_Moves_The_New_File_Over_The_Target_And_Starts_It)
{
    const QString target = F_Path(QStringLiteral("Velnor Test Sleeper"));
    QProcess& running = F_Start_Sleeper(target);
    const QString new_file = F_Path(QStringLiteral("Upgrade/Velnor Test Sleeper"));
    QDir().mkpath(F_Path(QStringLiteral("Upgrade")));
    QFile file(new_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("new build");
    file.close();

    P_Kill_n_Replace_Program(target, new_file, target);
    EXPECT_TRUE(F_Has_Ended(running));
    EXPECT_FALSE(QFileInfo::exists(new_file));
    QFile replaced(target);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), QByteArray("new build"));
    ASSERT_EQ(fPlatform.aLaunches.size(), 1);
    EXPECT_EQ(fPlatform.aLaunches[0]._d_File, target);
    EXPECT_TRUE(fPlatform.aLaunches[0]._Arguments.isEmpty());
}

TEST_F(Process_Functions, Kill_n_Replace_Keeps_The_Files_When_Nothing_Can_Be_Moved)
{
    const QString target = F_Path(QStringLiteral("Velnor Test Sleeper"));
    QProcess& running = F_Start_Sleeper(target);

    // No new file: the installed program stays.
    P_Kill_n_Replace_Program(target, F_Path(QStringLiteral("Upgrade/Missing")), target);
    EXPECT_TRUE(F_Has_Ended(running));
    EXPECT_TRUE(QFileInfo::exists(target));

    // A target folder that does not exist: the new file stays, nothing is started.
    const QString new_file = F_Path(QStringLiteral("Velnor New"));
    ASSERT_TRUE(QFile::copy(target, new_file));
    P_Kill_n_Replace_Program(target, new_file, F_Path(QStringLiteral("missing/Velnor Test Sleeper")));
    EXPECT_TRUE(QFileInfo::exists(new_file));
    EXPECT_TRUE(fPlatform.aLaunches.isEmpty());

    // Only killing: no file is touched.
    P_Kill_n_Replace_Program(target);
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(fPlatform.aLaunches.isEmpty());
}

}  // namespace
