// Closing the program while a write of the hosts file waits for the administrator's password: the program says so
// in words, closes without waiting, and keeps the change for the next start.

#include "tests/app/hosts/end_to_end_fixture.h"

#include "app/hosts/hosts_rewrite_pending.h"
#include "core/message_functions.h"
#include "core/words.h"
#include "tests/support/fake_platform.h"
#include "tests/support/without_root_rights.h"

#include <QFile>
#include <QFileInfo>

namespace {

using End_To_End_Waiting_Write = End_To_End_Fixture;

TEST_F(End_To_End_Waiting_Write, Closing_While_The_Password_Is_Asked_Says_So_And_Keeps_The_Change)
{
    P_Seed({QStringLiteral("101|10.0.0.1|a.example|1")});
    const QByteArray system_Lines = "127.0.0.1 localhost\n";
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts_File(), system_Lines));
    P_Start();
    const QString d_etc = QFileInfo(F_Hosts_File()).absolutePath();
    ASSERT_TRUE(QFile::setPermissions(F_Hosts_File(), QFile::ReadOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(d_etc, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    vntest::F_Fake_Platform().aIs_Hosts_Writer_There = true;
    P_Set_Word_Table({{QStringLiteral("WD2723"), QStringLiteral("still waiting for the password")}});

    vntest::P_Run_Without_Permission_Overrides([this] {
        F_View().setFocus();
        F_View().setCurrentItem(F_View().topLevelItem(0));
        P_Press_Key(Qt::Key_Space);
    });
    ASSERT_EQ(vntest::F_Fake_Platform().F_Waiting_Hosts_Writes(), 1);
    EXPECT_EQ(F_Table_Rows(), QStringList{QStringLiteral("10.0.0.1|a.example|0")});

    fForm->close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !fForm->isVisible(); }, 2000)) << "the close does not wait";
    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              QStringList{QStringLiteral("still waiting for the password\r\n") + F_Hosts_File()});
    EXPECT_EQ(gvnHost_Manager_ObjectList, nullptr);
    EXPECT_EQ(vntest::F_Fake_Platform().F_Waiting_Hosts_Writes(), 0) << "the run ended with the program";
    EXPECT_TRUE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File())) << "the next start writes the change";
    EXPECT_EQ(vntest::F_Read_File(F_Hosts_File()), system_Lines);
    EXPECT_EQ(F_Table_Rows(), QStringList{QStringLiteral("10.0.0.1|a.example|0")});
    QFile::setPermissions(d_etc, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
