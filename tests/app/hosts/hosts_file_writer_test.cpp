#include "app/hosts/hosts_file_path.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_file_writer.h"
#include "core/globals.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"
#include "tests/support/without_root_rights.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString cRights_Message = QStringLiteral(
    "관리자 권한이 있어야 저장이 가능합니다.\r\n본 프로그램을 관리자 권한으로 띄워 주세요.\r\n");

// Points "Comspec" at a command interpreter in the test's folder, so the hosts file lies there too.
class Hosts_File_Writer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fd_System = vntest::F_Temp_Folder() + QStringLiteral("Windows/system32/");
        ASSERT_TRUE(QDir().mkpath(fd_System + QStringLiteral("drivers/etc")));
        qputenv("COMSPEC", (fd_System + QStringLiteral("cmd.exe")).toUtf8());
        gNow_Text = QStringLiteral("2013-12-19 14:30:00");
        fEntry._IP = QStringLiteral("127.0.0.1");
        fEntry._Domain = QStringLiteral("http://site.example/");
        fEntry._Is_Use = true;
    }
    void TearDown() override { qunsetenv("COMSPEC"); }

    QString F_Hosts() const { return fd_System + QStringLiteral("drivers/etc/hosts"); }

    QString fd_System;
    TData_Host_Manager fEntry;
};

}  // namespace

TEST(Hosts_File_Path, From_An_Absolute_Comspec_Else_The_System_File)
{
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("/opt/win/system32/cmd.exe"), QStringLiteral("/opt/win/system32/drivers/etc/hosts")},
        {QStringLiteral("cmd.exe"), QStringLiteral("/etc/hosts")},
        {QStringLiteral("C:\\Windows\\system32\\cmd.exe"), QStringLiteral("/etc/hosts")},
        {QString(), QStringLiteral("/etc/hosts")},
    };
    for (const auto& [comspec, expected] : cases) {
        qputenv("ComSpec", comspec.toUtf8());
        EXPECT_EQ(F_Hosts_File_Path(), expected) << comspec.toStdString();
        qunsetenv("ComSpec");
    }
    EXPECT_EQ(F_Hosts_File_Path(), QStringLiteral("/etc/hosts"));
}

TEST_F(Hosts_File_Writer, Writes_The_Sample_Block_And_The_Entries_When_There_Is_No_File)
{
    const TvnHosts_File_Writer writer;
    EXPECT_EQ(writer.ad_Host_File(), F_Hosts());
    EXPECT_TRUE(writer.P_Save_Entries({&fEntry}));
    EXPECT_EQ(QString::fromUtf8(vntest::F_Read_File(F_Hosts())), F_Hosts_File_Text(std::nullopt, {&fEntry}, gNow_Text));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Hosts_File_Writer, Keeps_Foreign_Lines_And_The_File_Mode)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n::1 localhost\n"));
    ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const TvnHosts_File_Writer writer;
    ASSERT_TRUE(writer.P_Save_Entries({&fEntry}));
    fEntry._Is_Use = false;
    ASSERT_TRUE(writer.P_Save_Entries({&fEntry}));
    const QString text = QString::fromUtf8(vntest::F_Read_File(F_Hosts()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("127.0.0.1 localhost\n::1 localhost\n#---")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n# 127.0.0.1             site.example\n")));
    EXPECT_EQ(text.count(QStringLiteral("Added by")), 1);
    EXPECT_EQ(QFile::permissions(F_Hosts()) & ~QFile::Permissions(0x0F00), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(Hosts_File_Writer, A_Refused_Write_Shows_The_Rights_Message_And_Leaves_The_Old_File)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n"));
    const QString d_etc = fd_System + QStringLiteral("drivers/etc");
    ASSERT_TRUE(QFile::setPermissions(d_etc, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    bool is_written = true;
    vntest::P_Run_Without_Root_Rights([&] { is_written = TvnHosts_File_Writer().P_Save_Entries({&fEntry}); });
    QFile::setPermissions(d_etc, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(is_written);
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), QByteArray("127.0.0.1 localhost\n"));
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{cRights_Message + F_Hosts()});
    EXPECT_EQ(QDir(d_etc).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hosts")});
}

TEST_F(Hosts_File_Writer, An_Unreadable_Old_File_Is_Not_Overwritten)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "10.0.0.1 private\n"));
    ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::WriteOwner));
    bool is_written = true;
    vntest::P_Run_Without_Root_Rights([&] { is_written = TvnHosts_File_Writer().P_Save_Entries({&fEntry}); });
    QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(is_written);
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), QByteArray("10.0.0.1 private\n"));
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{cRights_Message + F_Hosts()});
}

TEST_F(Hosts_File_Writer, A_Missing_Folder_Shows_The_Message_With_The_Hosts_Path)
{
    const TvnHosts_File_Writer writer(vntest::F_Temp_Folder() + QStringLiteral("no/such/folder/hosts"));
    EXPECT_FALSE(writer.P_Save_Entries({}));
    // Another target file still names the hosts file in the message.
    EXPECT_FALSE(writer.P_Write_Hosts_Text(QStringLiteral("x"), vntest::F_Temp_Folder() + QStringLiteral("gone/x.txt")));
    const QString message = cRights_Message + writer.ad_Host_File();
    EXPECT_EQ(vntest::F_Messages().F_Texts(), (QStringList{message, message}));
}

TEST_F(Hosts_File_Writer, Memo_Text_Goes_Unchanged_To_The_Chosen_File)
{
    const TvnHosts_File_Writer writer;
    const QString d_other = vntest::F_Temp_Folder() + QStringLiteral("hosts copy.txt");
    EXPECT_TRUE(writer.P_Write_Hosts_Text(QStringLiteral("edited by hand\n"), d_other));
    EXPECT_EQ(vntest::F_Read_File(d_other), QByteArray("edited by hand\n"));
    EXPECT_FALSE(QFile::exists(F_Hosts()));
}
