// The built privileged hosts writer, run without any real privilege: in a user and mount namespace of its own
// (unshare -rm) the test's temporary folders are mounted over /etc and /run, so the writer's compiled-in /etc/hosts
// and lock file are the test's files there, and the system's own are never reached.

#include "hosts_writer/hosts_folder_write.h"
#include "hosts_writer/hosts_section_text.h"
#include "hosts_writer/hosts_write_request.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray cBinary_Above = "127.0.0.1 localhost\n::1 localhost\n";
const QByteArray cBinary_Below = "10.9.9.9 other-tool.example\n";
const THosts_Write_Request cBinary_Request{"2013-12-19 14:30:00", {{true, "10.0.0.1", "new.example"}}};
const QByteArray cBinary_Old_File = cBinary_Above + F_Hosts_Request_Section({"then", {}}) + cBinary_Below;
const QByteArray cNew_File = cBinary_Above + F_Hosts_Request_Section(cBinary_Request) + cBinary_Below;

// What the namespace runs: $1 the folder that stands for /etc, $2 a file to mount over its hosts file (or ""), $3
// how the writer runs ("pkexec", "no caller", "not root", "argument"), $4 the writer, $5 the folder that stands for
// /run, $6 what /etc is besides ("full": a small file system with no room left; "read-only").
const QString cScript = QStringLiteral(R"(
set -e
mount --bind "$1" /etc
mount --bind "$5" /run
case "$6" in
  full)
    mount -t tmpfs -o size=64k,mode=0755 tmpfs /etc
    cp "$1/hosts" /etc/hosts
    head -c 1M /dev/zero >/etc/filler 2>/dev/null || true ;;
  read-only) mount -o remount,ro,bind /etc ;;
esac
if [ -n "$2" ]; then mount --bind "$2" /etc/hosts; fi
case "$3" in
  pkexec) exec env -i PKEXEC_UID=1000 "$4" ;;
  "no caller") exec env -i "$4" ;;
  "not root") exec env -i PKEXEC_UID=1000 unshare -U "$4" ;;
  argument) exec env -i PKEXEC_UID=1000 "$4" /tmp/other-hosts ;;
esac
)");

struct TRun
{
    int _Exit_Code = -1;
    QByteArray _Error_Output;
};

// How a run is made besides its start and its request.
struct TRun_Options
{
    QString _d_Mounted_File{};
    QString _Etc{};  // what /etc is besides (the script's $6)
    bool _Is_Input_Ended = true;
};

class Hosts_Writer_Binary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()) {
            GTEST_SKIP() << "unshare is not installed";
        }
        fd_Etc = fFolder.path() + QStringLiteral("/etc");
        fd_Run = fFolder.path() + QStringLiteral("/run");
        for (const QString& d_folder : {fd_Etc, fd_Run}) {
            ASSERT_TRUE(QDir().mkpath(d_folder));
            QFile::setPermissions(d_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        }
        P_Write(fd_Etc + QStringLiteral("/hosts"), cBinary_Old_File);
        fSystem_Hosts = F_Read(QStringLiteral("/etc/hosts"));
    }
    void TearDown() override
    {
        // The system's own file is never reached.
        EXPECT_EQ(F_Read(QStringLiteral("/etc/hosts")), fSystem_Hosts);
    }

    static void P_Write(const QString& xcd_File, const QByteArray& xcBytes)
    {
        QFile file(xcd_File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(xcBytes), xcBytes.size());
    }
    static QByteArray F_Read(const QString& xcd_File)
    {
        QFile file(xcd_File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    TRun F_Run(const QString& xcHow, const QByteArray& xcRequest, const TRun_Options& xcOptions = {})
    {
        QProcess process;
        process.start(QStringLiteral("unshare"),
                      {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), cScript, QStringLiteral("sh"),
                       fd_Etc, xcOptions._d_Mounted_File, xcHow, QStringLiteral(VELNOR_HOSTS_WRITER_FILE), fd_Run,
                       xcOptions._Etc});
        if (!process.waitForStarted()) {
            return {};
        }
        process.write(xcRequest);
        if (xcOptions._Is_Input_Ended) {
            process.closeWriteChannel();
        }
        process.waitForFinished(60000);
        return {process.exitCode(), process.readAllStandardError()};
    }
    QStringList F_Etc_Files() const
    {
        return QDir(fd_Etc).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir fFolder;
    QString fd_Etc;
    QString fd_Run;
    QByteArray fSystem_Hosts;
};

TEST_F(Hosts_Writer_Binary, Writes_Its_Compiled_In_File_As_Root_Through_Pkexec)
{
    const TRun run = F_Run(QStringLiteral("pkexec"), F_Hosts_Request_Text(cBinary_Request));
    EXPECT_EQ(run._Exit_Code, 0) << run._Error_Output.toStdString();
    EXPECT_EQ(F_Read(fd_Etc + QStringLiteral("/hosts")), cNew_File);
    EXPECT_EQ(F_Etc_Files(), QStringList{QStringLiteral("hosts")});
}

TEST_F(Hosts_Writer_Binary, Each_Wrong_Start_Or_Request_Ends_With_Its_Own_Code_And_Reason)
{
    struct TCase
    {
        const char* _Name;
        QString _How;
        QByteArray _Request;
        TEnum_Hosts_Writer_Exit _Exit;
    };
    const TCase cases[] = {
        {"started without pkexec's caller", QStringLiteral("no caller"), F_Hosts_Request_Text(cBinary_Request),
         TEnum_Hosts_Writer_Exit::hwe_Not_Allowed_Caller},
        {"started by a user who is not root", QStringLiteral("not root"), F_Hosts_Request_Text(cBinary_Request),
         TEnum_Hosts_Writer_Exit::hwe_Not_Allowed_Caller},
        {"given a path", QStringLiteral("argument"), F_Hosts_Request_Text(cBinary_Request),
         TEnum_Hosts_Writer_Exit::hwe_Not_Allowed_Caller},
        {"given a whole file", QStringLiteral("pkexec"), cNew_File, TEnum_Hosts_Writer_Exit::hwe_Refused_Request},
        {"given a host name with a line break", QStringLiteral("pkexec"),
         "velnor-hosts-request 1\ntime now\ncount 1\n1 10.0.0.1 a\n10.6.6.6 injected.example\n",
         TEnum_Hosts_Writer_Exit::hwe_Refused_Request},
    };
    for (const TCase& test_Case : cases) {
        const TRun run = F_Run(test_Case._How, test_Case._Request);
        EXPECT_EQ(run._Exit_Code, static_cast<int>(test_Case._Exit)) << test_Case._Name;
        EXPECT_FALSE(run._Error_Output.trimmed().isEmpty()) << test_Case._Name;
        EXPECT_EQ(F_Read(fd_Etc + QStringLiteral("/hosts")), cBinary_Old_File) << test_Case._Name;
    }
}

TEST_F(Hosts_Writer_Binary, A_Hosts_File_That_Is_A_Mount_Point_Is_Rewritten_In_Place)
{
    const QString d_mounted = fFolder.path() + QStringLiteral("/mounted-hosts");
    P_Write(d_mounted, cBinary_Old_File);
    const TRun run =
        F_Run(QStringLiteral("pkexec"), F_Hosts_Request_Text(cBinary_Request), {._d_Mounted_File = d_mounted});
    EXPECT_EQ(run._Exit_Code, 0) << run._Error_Output.toStdString();
    EXPECT_EQ(F_Read(d_mounted), cNew_File);
    EXPECT_EQ(F_Etc_Files(), QStringList{QStringLiteral("hosts")});
}

TEST_F(Hosts_Writer_Binary, A_Full_Or_Read_Only_File_System_Ends_With_Its_Own_Code)
{
    struct TCase
    {
        const char* _Etc;
        TEnum_Hosts_Writer_Exit _Exit;
    };
    for (const TCase& test_Case : {TCase{"full", TEnum_Hosts_Writer_Exit::hwe_Disk_Full},
                                   TCase{"read-only", TEnum_Hosts_Writer_Exit::hwe_Read_Only}}) {
        const TRun run = F_Run(QStringLiteral("pkexec"), F_Hosts_Request_Text(cBinary_Request),
                               {._Etc = QString::fromLatin1(test_Case._Etc)});
        EXPECT_EQ(run._Exit_Code, static_cast<int>(test_Case._Exit))
            << test_Case._Etc << ": " << run._Error_Output.toStdString();
        EXPECT_FALSE(run._Error_Output.trimmed().isEmpty()) << test_Case._Etc;
        EXPECT_EQ(F_Read(fd_Etc + QStringLiteral("/hosts")), cBinary_Old_File) << test_Case._Etc;
    }
}

// The writer against callers and other accounts that would keep it waiting (the "slow" label: these wait for the
// writer's bounds).
class Hosts_Writer_Stall : public Hosts_Writer_Binary
{
};

TEST_F(Hosts_Writer_Stall, A_Request_That_Never_Ends_Is_Refused_Within_Ten_Seconds)
{
    QElapsedTimer timer;
    timer.start();
    // The whole request, but its caller never closes its end.
    const TRun run = F_Run(QStringLiteral("pkexec"), F_Hosts_Request_Text(cBinary_Request), {._Is_Input_Ended = false});
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(run._Exit_Code, static_cast<int>(TEnum_Hosts_Writer_Exit::hwe_Refused_Request));
    EXPECT_TRUE(run._Error_Output.contains("did not arrive whole")) << run._Error_Output.toStdString();
    EXPECT_EQ(F_Read(fd_Etc + QStringLiteral("/hosts")), cBinary_Old_File);
}

TEST_F(Hosts_Writer_Stall, A_Second_Writer_Holding_The_Lock_Past_The_Wait_Makes_This_One_Busy)
{
    const QByteArray d_lock = QFile::encodeName(fd_Run + QLatin1Char('/') + QLatin1String(cHosts_Writer_Lock_Name));
    const int held = ::open(d_lock.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    QElapsedTimer timer;
    timer.start();
    const TRun run = F_Run(QStringLiteral("pkexec"), F_Hosts_Request_Text(cBinary_Request));
    const qint64 elapsed = timer.elapsed();
    ::close(held);
    EXPECT_EQ(run._Exit_Code, static_cast<int>(TEnum_Hosts_Writer_Exit::hwe_Busy)) << run._Error_Output.toStdString();
    EXPECT_FALSE(run._Error_Output.trimmed().isEmpty());
    EXPECT_GE(elapsed, cHosts_Writer_Lock_Wait.count());
    EXPECT_LT(elapsed, 10000);
    EXPECT_EQ(F_Read(fd_Etc + QStringLiteral("/hosts")), cBinary_Old_File);
}

TEST_F(Hosts_Writer_Stall, Another_Account_Holding_Every_Lock_It_Can_Take_Does_Not_Slow_The_Write)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another account takes root to become";
    }
    // Another account (nobody) holds, for ten seconds, a lock on the hosts folder, on the hosts file, and on files of
    // the writer's lock name in the folders where any account may make one; it tries the writers' own lock too.
    const QByteArray d_etc = QFile::encodeName(fd_Etc);
    const QByteArray d_hosts = d_etc + "/hosts";
    const QByteArray d_run = QFile::encodeName(fd_Run);
    const QByteArray suffix = "." + QByteArray::number(::getpid());
    const QByteArray d_open_locks[] = {"/tmp/" + QByteArray(cHosts_Writer_Lock_Name) + suffix,
                                       "/run/lock/" + QByteArray(cHosts_Writer_Lock_Name) + suffix};
    // The writer's lock file exists, as after an earlier write.
    ASSERT_EQ(F_Run(QStringLiteral("pkexec"), F_Hosts_Request_Text({"earlier", {}}))._Exit_Code, 0);
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The folders stand where another account can reach them (/etc and /run are open to all).
        const int etc = ::open(d_etc.constData(), O_RDONLY | O_DIRECTORY);
        const int hosts = ::open(d_hosts.constData(), O_RDONLY);
        const int run = ::open(d_run.constData(), O_RDONLY | O_DIRECTORY);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(2);
        }
        char held = 0;
        for (const int descriptor : {etc, hosts}) {
            held += static_cast<char>(descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0);
        }
        for (const QByteArray& d_open_lock : d_open_locks) {
            const int descriptor = ::open(d_open_lock.constData(), O_CREAT | O_RDWR, 0666);
            held += static_cast<char>(descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0);
        }
        const bool is_writers_lock_open = ::openat(run, cHosts_Writer_Lock_Name, O_RDONLY) >= 0
                                          || ::openat(run, "other.lock", O_CREAT | O_RDONLY, 0644) >= 0;
        const char answer[] = {held, static_cast<char>(is_writers_lock_open)};
        if (::write(report[1], answer, sizeof answer) != static_cast<ssize_t>(sizeof answer)) {
            ::_exit(3);
        }
        ::sleep(10);
        ::_exit(0);
    }
    ::close(report[1]);
    char answer[2] = {};
    const bool is_reported = ::read(report[0], answer, sizeof answer) == static_cast<ssize_t>(sizeof answer);
    ::close(report[0]);
    QElapsedTimer timer;
    timer.start();
    const TRun run = F_Run(QStringLiteral("pkexec"), F_Hosts_Request_Text(cBinary_Request));
    const qint64 elapsed = timer.elapsed();
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    for (const QByteArray& d_open_lock : d_open_locks) {
        ::unlink(d_open_lock.constData());
    }
    ASSERT_TRUE(is_reported);
    EXPECT_EQ(answer[0], 4) << "locks the other account took";
    EXPECT_EQ(answer[1], 0) << "the other account opened or made a file beside the writers' lock";
    EXPECT_EQ(run._Exit_Code, 0) << run._Error_Output.toStdString();
    EXPECT_LT(elapsed, 2000) << "the write waited for the other account";
    EXPECT_EQ(F_Read(fd_Etc + QStringLiteral("/hosts")), cNew_File);
}

}  // namespace
