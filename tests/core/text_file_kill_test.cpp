// A process killed while it saves a file leaves neither a torn file nor a temporary file behind.

#include "core/text_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QIODevice>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Text_File_Kill, A_Save_Killed_Midway_Leaves_The_Old_File_And_Nothing_Else)
{
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("etc/");
    ASSERT_TRUE(QDir().mkpath(d_folder));
    const QString d_file = d_folder + QStringLiteral("hosts");
    ASSERT_TRUE(vntest::F_Write_File(d_file, "old bytes\n"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Half the new bytes are written when the process is killed.
        F_Save_To_File(d_file, [](QIODevice& xvFile) {
            P_Write_Bytes(xvFile, QByteArray(1 << 20, 'n'));
            ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(vntest::F_Read_File(d_file), "old bytes\n");
    EXPECT_EQ(QDir(d_folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("hosts")});
}

TEST(Text_File_Kill, The_Temporary_Files_Of_A_Killed_Writer_Are_Removed_Before_The_Next_Write)
{
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("etc/");
    ASSERT_TRUE(QDir().mkpath(d_folder));
    ASSERT_TRUE(vntest::F_Write_File(d_folder + QStringLiteral("hosts"), "old bytes\n"));
    // Only the writers' own names go: not another tool's ".hosts.backup" nor a name of six letters alone.
    for (const char* name : {".hosts.velnor-Ab12Cd", ".hosts.velnor-zz99ZZ", ".hosts.velnor-short", ".hosts.backup",
                             ".hosts.Ab12Cd", ".other.velnor-Ab12Cd", "hosts.velnor-Ab12Cd"}) {
        ASSERT_TRUE(vntest::F_Write_File(d_folder + QLatin1String(name), "left behind"));
    }
    P_Remove_Stale_Temporary_Files_Of(d_folder + QStringLiteral("hosts"));
    EXPECT_EQ(QDir(d_folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              (QStringList{".hosts.Ab12Cd", ".hosts.backup", ".hosts.velnor-short", ".other.velnor-Ab12Cd", "hosts",
                           "hosts.velnor-Ab12Cd"}));
}

}  // namespace
