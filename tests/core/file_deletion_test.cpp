/*
 * Checks moving to the trash, deletion that may kill the running program, and deletion that first
 * asks what to do about it. The fixture copies the sleep program under a name of its own, and
 * TSleeper runs that copy whenever a test needs a file in use. Answers are queued before the call
 * that will ask for them, and the recorded messages are read afterwards. The return code, the
 * file's existence and the messages together show which path was taken.
 */
#include "core/file_deletion.h"
#include "core/message_functions.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

using vntest::F_Messages;

// POSIX leaves this declaration to the program. It lets the spawned copy inherit the environment
// of the test.
extern char** environ;

namespace {
const QString cKill_Question = QStringLiteral("현재 파일이 실행중입니다.\r\n강제로 실행을 중지하고 삭제 할까요 ?");
const QString cRetry_Question = QStringLiteral("강제 종료에 실패했습니다.\r\n다시 시도할까요 ?");

// A running copy of the sleep program, with a name no other process has. A thread of its own waits for it, so
// that a stopped copy leaves no zombie behind to be taken for a running one.
class TSleeper
{
public:
    // The path and arguments can be locals because posix_spawn no longer needs them once it has
    // returned.
    explicit TSleeper(const QString& xcd_File)
    {
        const QByteArray path = QFile::encodeName(xcd_File);
        // Sixty seconds outlast a test, yet a copy left behind by a crashed test still ends by
        // itself.
        char seconds[] = "60";
        char* arguments[] = {const_cast<char*>(path.constData()), seconds, nullptr};
        // posix_spawn returns an error number instead of -1, so anything but 0 is a failure. The
        // process id then stays 0 and no thread starts, which leaves the destructor nothing to
        // kill or join.
        if (::posix_spawn(&fPid, path.constData(), nullptr, nullptr, arguments, environ) != 0) {
            fPid = 0;
            return;
        }
        // Started only after fPid is set, because the thread reads it without a lock.
        fWaiter = std::thread([this] {
            ::waitpid(fPid, nullptr, 0);
            fIs_Ended = true;
        });
    }
    ~TSleeper()
    {
        // The kill comes before the join, which would otherwise last until the sleep runs out. An
        // id of 0 must not get here, since kill would then signal the whole process group of the
        // test.
        if (fPid > 0 && !fIs_Ended) {
            ::kill(fPid, SIGKILL);
        }
        if (fWaiter.joinable()) {
            fWaiter.join();
        }
    }
    bool aIs_Started() const { return fPid > 0; }
    bool aIs_Ended() const { return fIs_Ended; }
    // Once this returns for a started copy, aIs_Ended gives true. The thread is then no longer
    // joinable, so the destructor does not join it a second time.
    void P_Wait_For_End()
    {
        if (fWaiter.joinable()) {
            fWaiter.join();
        }
    }

private:
    pid_t fPid = 0;
    // Written by the waiting thread and read by the test, hence atomic.
    std::atomic<bool> fIs_Ended = false;
    std::thread fWaiter;
};

class File_Deletion : public ::testing::Test
{
protected:
    // Gives each test a fresh executable copy that is not running yet. A failed assertion here
    // keeps the test body from running.
    void SetUp() override
    {
        // Test programs run side by side: the process id keeps the name to this one.
        fd_File = vntest::F_Temp_Folder() +
                  QStringLiteral("vn_sleeper_for_delete_test_%1").arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), fd_File));
        // Execution is needed to spawn the copy, and writing because one test opens the file again
        // to recreate it.
        ASSERT_TRUE(QFile::setPermissions(fd_File, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QString fd_File;
};

// A platform whose process kills never take effect.
class TUnkillable_Platform : public vntest::TFake_Platform
{
public:
    // Reports failure without sending a signal, so the sleeper really goes on running. Everything
    // else behaves as in the fake platform.
    bool F_Kill_Process(qint64) override { return false; }
};

// A file that exists but that even the superuser cannot delete.
const QString cUndeletable_File = QStringLiteral("/proc/self/status");
}  // namespace

TEST(Recycle_Bin, Moves_Files_And_Folders_To_The_Trash)
{
    const QString d_file = vntest::F_Temp_Folder() + QStringLiteral("old.txt");
    QFile file(d_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("old_folder");
    ASSERT_TRUE(QDir().mkpath(d_folder));

    EXPECT_TRUE(F_Delete_To_Recycle_Bin(d_file));
    // The trailing slash must not change the result: the folder still arrives in the trash as
    // "old_folder".
    EXPECT_TRUE(F_Delete_To_Recycle_Bin(d_folder + QLatin1Char('/')));
    EXPECT_FALSE(QFileInfo::exists(d_file));
    EXPECT_FALSE(QFileInfo::exists(d_folder));
    const QString d_trash = vntest::F_Temp_Folder() + QStringLiteral("data/Trash/files/");
    EXPECT_TRUE(QFileInfo::exists(d_trash + QStringLiteral("old.txt")));
    EXPECT_TRUE(QFileInfo::exists(d_trash + QStringLiteral("old_folder")));
    // The file has already been moved, so a second call has nothing to delete and reports failure.
    EXPECT_FALSE(F_Delete_To_Recycle_Bin(d_file));
}

TEST_F(File_Deletion, Kill_Process_Deletes_A_File_That_Does_Not_Run)
{
    // Each case gives the asking flag, the answers queued, the result and the number of messages
    // expected. With asking off, no question may appear.
    struct TCase
    {
        bool is_ask;
        std::initializer_list<int> answers;
        int expected;
        int questions;
    };
    const TCase cases[] = {
        {false, {}, cDelete_Done, 0},
        {true, {mrOk}, cDelete_Done, 1},
        {true, {mrNo}, cDelete_Cancelled, 1},
    };
    for (const TCase& c : cases) {
        F_Messages().P_Reset();
        // Recreates the file the previous case deleted, or empties the one still there. The
        // temporary closes it again at the end of the statement.
        QFile(fd_File).open(QIODevice::WriteOnly);
        F_Messages().P_Queue_Answers(c.answers);
        EXPECT_EQ(F_Delete_File_With_Kill_Process(fd_File, c.is_ask), c.expected) << c.is_ask;
        EXPECT_EQ(QFileInfo::exists(fd_File), c.expected != cDelete_Done);
        EXPECT_EQ(F_Messages().aShown().size(), c.questions);
    }
}

TEST_F(File_Deletion, Kill_Process_Missing_File_And_Failed_Deletion)
{
    // A missing file and a folder give the same result, and neither leads to a question, even with
    // asking on for the missing file.
    EXPECT_EQ(F_Delete_File_With_Kill_Process(fd_File + QStringLiteral(".missing"), true), cDelete_No_File);
    EXPECT_EQ(F_Delete_File_With_Kill_Process(vntest::F_Temp_Folder(), false), cDelete_No_File);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
    EXPECT_EQ(F_Delete_File_With_Kill_Process(cUndeletable_File, false), cDelete_Failed);
}

TEST_F(File_Deletion, Kill_Process_Stops_The_Running_Program_When_Allowed)
{
    TSleeper sleeper(fd_File);
    ASSERT_TRUE(sleeper.aIs_Started());
    // The first answer agrees to the deletion, the second to stopping the program.
    F_Messages().P_Queue_Answers({mrOk, mrOk});
    EXPECT_EQ(F_Delete_File_With_Kill_Process(fd_File, true), cDelete_Done);
    EXPECT_FALSE(QFileInfo::exists(fd_File));
    // The flag is set by the waiting thread once the process has been reaped, which can be later
    // than the deletion. Without this wait the next check could still read false.
    sleeper.P_Wait_For_End();
    EXPECT_TRUE(sleeper.aIs_Ended());
    ASSERT_EQ(F_Messages().aShown().size(), 2);
    // Index 0 holds the deletion question, so the question about the running program is at 1. Its
    // preselected button is No.
    const TRecord_Message& question = F_Messages().aShown().at(1);
    EXPECT_EQ(question._Text, cKill_Question);
    EXPECT_EQ(question._Default_vnButton, TEnum_Default_vnButton::db_No);
}

TEST_F(File_Deletion, Kill_Process_Leaves_A_Running_Program_Unless_Allowed)
{
    TSleeper sleeper(fd_File);
    ASSERT_TRUE(sleeper.aIs_Started());
    // With asking off, a running program blocks the deletion with a code of its own, and the
    // sleeper survives for the second half of the test.
    EXPECT_EQ(F_Delete_File_With_Kill_Process(fd_File, false), cDelete_Running_Not_Asked);
    F_Messages().P_Queue_Answers({mrOk, mrNo});
    EXPECT_EQ(F_Delete_File_With_Kill_Process(fd_File, true), cDelete_Cancelled);
    EXPECT_EQ(F_Messages().F_Texts().last(), cKill_Question);
    EXPECT_TRUE(QFileInfo::exists(fd_File));
    EXPECT_FALSE(sleeper.aIs_Ended());
}

TEST_F(File_Deletion, Kill_Process_Gives_Up_When_Stopping_Keeps_Failing)
{
    // Replaces the shared fake, so the kill request made during the deletion reaches the platform
    // that refuses it.
    TUnkillable_Platform platform;
    P_Install_Platform(&platform);
    TSleeper sleeper(fd_File);
    ASSERT_TRUE(sleeper.aIs_Started());
    // The answers are used in order: delete, stop, retry, give up. Both the stop and the retry
    // fail, so the retry question appears twice before No ends the loop.
    F_Messages().P_Queue_Answers({mrOk, mrOk, mrOk, mrNo});
    EXPECT_EQ(F_Delete_File_With_Kill_Process(fd_File, true), cDelete_Could_Not_Stop);
    // The shared fake goes back in here, since the platform installed above is a local of this
    // test.
    P_Install_Platform(&vntest::F_Fake_Platform());
    // mid(1) drops the deletion question and leaves the questions about stopping.
    EXPECT_EQ(F_Messages().F_Texts().mid(1), QStringList({cKill_Question, cRetry_Question, cRetry_Question}));
    EXPECT_TRUE(QFileInfo::exists(fd_File));
}

TEST_F(File_Deletion, Question_Offers_Check_Stop_Or_Cancel_While_The_Program_Runs)
{
    // Fixed words make the captions and the text predictable. WD0833 and WD0834 form one message,
    // joined by a line break.
    P_Set_Word_Table({{QStringLiteral("WD0300"), QStringLiteral("Check")},
                      {QStringLiteral("WD0311"), QStringLiteral("Stop")},
                      {QStringLiteral("WD0264"), QStringLiteral("Cancel")},
                      {QStringLiteral("WD0833"), QStringLiteral("It runs.")},
                      {QStringLiteral("WD0834"), QStringLiteral("Stop it?")}});
    TSleeper sleeper(fd_File);
    ASSERT_TRUE(sleeper.aIs_Started());
    // mrOk is the button labelled Check. The program still runs when it is pressed, so the
    // question comes again and mrCancel ends it, giving two messages.
    F_Messages().P_Queue_Answers({mrOk, mrCancel});
    EXPECT_EQ(F_Delete_File_With_Question(fd_File, true), cDelete_Cancelled);
    EXPECT_TRUE(QFileInfo::exists(fd_File));
    ASSERT_EQ(F_Messages().aShown().size(), 2);
    const TRecord_Message& shown = F_Messages().aShown().first();
    EXPECT_EQ(shown._Button_Type, TEnum_Message_Button_Type::bt_YesNoCancel);
    EXPECT_EQ(shown._Caption_For_Button_OK, QStringLiteral("Check"));
    EXPECT_EQ(shown._Caption_For_Button_No, QStringLiteral("Stop"));
    EXPECT_EQ(shown._Caption_For_Button_Cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(shown._Text, QStringLiteral("It runs.\r\nStop it?"));
    EXPECT_TRUE(shown._Is_Auto_Terminate);
    EXPECT_EQ(shown._Message_Type, TEnum_Message_Type::mt_None);
    EXPECT_EQ(shown._Default_vnButton, TEnum_Default_vnButton::db_None);

    // Clears the two messages above, so that the count at the end covers this second call alone.
    F_Messages().P_Reset();
    // mrNo is the button labelled Stop here, so this answer kills the program and deletes the file
    // without a further question.
    F_Messages().P_Queue_Answers({mrNo});
    EXPECT_EQ(F_Delete_File_With_Question(fd_File, true), cDelete_Done);
    EXPECT_FALSE(QFileInfo::exists(fd_File));
    sleeper.P_Wait_For_End();
    EXPECT_TRUE(sleeper.aIs_Ended());
    EXPECT_EQ(F_Messages().aShown().size(), 1);
}

TEST_F(File_Deletion, Question_Without_Asking_Deletes_At_Once)
{
    EXPECT_EQ(F_Delete_File_With_Question(fd_File + QStringLiteral(".missing"), true), cDelete_No_File);
    // Even with asking on, a file that is not running is deleted without a message.
    EXPECT_EQ(F_Delete_File_With_Question(fd_File, true), cDelete_Done);
    EXPECT_FALSE(QFileInfo::exists(fd_File));
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
}

TEST_F(File_Deletion, Question_Reports_A_Failed_Deletion_Only_When_Asking)
{
    P_Set_Word_Table({{QStringLiteral("WD0838"), QStringLiteral("Could not delete.")}});
    // Both calls return the same code. The flag only decides whether the user is told of the
    // failure.
    EXPECT_EQ(F_Delete_File_With_Question(cUndeletable_File, false), cDelete_Failed);
    EXPECT_TRUE(F_Messages().aShown().isEmpty());
    EXPECT_EQ(F_Delete_File_With_Question(cUndeletable_File, true), cDelete_Failed);
    ASSERT_EQ(F_Messages().aShown().size(), 1);
    EXPECT_EQ(F_Messages().aShown().first()._Text, QStringLiteral("Could not delete."));
    EXPECT_TRUE(F_Messages().aShown().first()._Is_Auto_Terminate);
}
