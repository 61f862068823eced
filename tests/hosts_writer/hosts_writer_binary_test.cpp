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
#include <gtest/gtest.h>

namespace {

const QByteArray cBinary_Above = "127.0.0.1 localhost\n::1 localhost\n";
const QByteArray cBinary_Below = "10.9.9.9 other-tool.example\n";
const THosts_Write_Request cBinary_Request{"2013-12-19 14:30:00", {{true, "10.0.0.1", "new.example"}}};
const QByteArray cBinary_Old_File = cBinary_Above + F_Hosts_Request_Section({"then", {}}) + cBinary_Below;
const QByteArray cNew_File = cBinary_Above + F_Hosts_Request_Section(cBinary_Request) + cBinary_Below;

// What the namespace runs: $1 the folder that stands for /etc, $2 a file to mount over its hosts file (or ""), $3
// how the writer runs ("pkexec", "no caller", "not root", "argument"), $4 the writer, $5 the folder that stands for
// /run.
const QString cScript = QStringLiteral(R"(
set -e
mount --bind "$1" /etc
mount --bind "$5" /run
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
    TRun F_Run(const QString& xcHow, const QByteArray& xcRequest, const QString& xcd_Mounted_File = QString())
    {
        QProcess process;
        process.start(QStringLiteral("unshare"),
                      {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), cScript, QStringLiteral("sh"),
                       fd_Etc, xcd_Mounted_File, xcHow, QStringLiteral(VELNOR_HOSTS_WRITER_FILE), fd_Run});
        if (!process.waitForStarted()) {
            return {};
        }
        process.write(xcRequest);
        process.closeWriteChannel();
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
    const TRun run = F_Run(QStringLiteral("pkexec"), F_Hosts_Request_Text(cBinary_Request), d_mounted);
    EXPECT_EQ(run._Exit_Code, 0) << run._Error_Output.toStdString();
    EXPECT_EQ(F_Read(d_mounted), cNew_File);
    EXPECT_EQ(F_Etc_Files(), QStringList{QStringLiteral("hosts")});
}

}  // namespace
