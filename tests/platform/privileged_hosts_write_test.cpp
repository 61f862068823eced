// Handing a request to the privileged hosts writer, with stand-ins for pkexec that answer as pkexec does.

#include "platform/privileged_hosts_write.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Hosts_Write_Result;

class Privileged_Hosts_Write : public ::testing::Test
{
protected:
    // A script with the body, executable, in the test's folder.
    QString F_Script(const QString& xcName, const QByteArray& xcBody) const
    {
        const QString d_file = fFolder.path() + QLatin1Char('/') + xcName;
        QFile file(d_file);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + xcBody);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return d_file;
    }

    QTemporaryDir fFolder;
};

TEST_F(Privileged_Hosts_Write, Each_Answer_Of_Pkexec_And_The_Writer_Is_Told_Apart)
{
    struct TCase
    {
        const char* _Name;
        QByteArray _Pkexec;
        TEnum_Hosts_Write_Result _Result;
        QString _Reason;
    };
    const TCase cases[] = {
        {"written", "exec \"$1\"\n", hwr_Written, QString()},
        {"the dialog dismissed", "echo 'Error executing command as another user: Request dismissed' >&2; exit 126\n",
         hwr_Cancelled, QStringLiteral("Error executing command as another user: Request dismissed")},
        {"not authorised", "echo 'Error executing command as another user: Not authorized' >&2; exit 127\n",
         hwr_Not_Authorised, QStringLiteral("Error executing command as another user: Not authorized")},
        {"no agent", "echo 'Error executing command as another user: No authentication agent found.' >&2; exit 127\n",
         hwr_No_Agent, QStringLiteral("Error executing command as another user: No authentication agent found.")},
        {"the writer's refusal", "echo 'entry 1: not a dotted IPv4 address' >&2; exit 11\n", hwr_Refused,
         QStringLiteral("entry 1: not a dotted IPv4 address")},
    };
    const QString d_writer = F_Script(QStringLiteral("writer"), "cat > \"$(dirname \"$0\")/request\"\n");
    for (const TCase& test_Case : cases) {
        const QString d_pkexec = F_Script(QStringLiteral("pkexec"), test_Case._Pkexec);
        const TRecord_Hosts_Write write = F_Run_Privileged_Hosts_Writer(d_pkexec, d_writer, "the request\n");
        EXPECT_EQ(write._Result, test_Case._Result) << test_Case._Name;
        EXPECT_EQ(write._Reason, test_Case._Reason) << test_Case._Name;
    }
    QFile request(fFolder.path() + QStringLiteral("/request"));
    ASSERT_TRUE(request.open(QIODevice::ReadOnly));
    EXPECT_EQ(request.readAll(), "the request\n");
}

TEST_F(Privileged_Hosts_Write, A_Missing_Pkexec_Or_Writer_Is_Not_Available)
{
    const QString d_script = F_Script(QStringLiteral("present"), "exit 0\n");
    const QString d_missing = fFolder.path() + QStringLiteral("/missing");
    EXPECT_EQ(F_Run_Privileged_Hosts_Writer(d_missing, d_script, "r")._Result, hwr_Not_Available);
    EXPECT_EQ(F_Run_Privileged_Hosts_Writer(d_script, d_missing, "r")._Result, hwr_Not_Available);
}

}  // namespace
