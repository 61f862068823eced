#include "platform/proc_processes.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

namespace {
bool F_Is_Listed(qint64 xcPid)
{
    for (const TProcess_Info& process : F_Proc_Processes()) {
        if (process._Pid == xcPid) {
            return true;
        }
    }
    return false;
}
}  // namespace

TEST(Proc_Processes, Own_Process_Is_Listed_With_Its_Executable)
{
    const qint64 own = QCoreApplication::applicationPid();
    bool is_found = false;
    for (const TProcess_Info& process : F_Proc_Processes()) {
        if (process._Pid == own) {
            is_found = true;
            EXPECT_EQ(process._d_Exe, QCoreApplication::applicationFilePath());
            EXPECT_EQ(process._Name, QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1));
        }
    }
    EXPECT_TRUE(is_found);
}

TEST(Proc_Processes, An_Ended_Child_Not_Yet_Reaped_Is_Not_Running)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    EXPECT_TRUE(F_Is_Listed(child));
    ::kill(child, SIGKILL);
    // Until it is reaped the ended child stays in /proc as a zombie. Waiting without reaping returns once it is
    // one (its executable link goes earlier, while it is still ending).
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    EXPECT_TRUE(QFile::exists(QStringLiteral("/proc/%1").arg(child)));
    EXPECT_FALSE(F_Is_Listed(child));
    ::waitpid(child, nullptr, 0);
}
