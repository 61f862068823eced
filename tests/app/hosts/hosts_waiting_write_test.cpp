// A hosts file that the user may not write: while the privileged writer waits for the password the list stays
// usable, a change made meanwhile stays in the table and the list and reaches the file once the writer returns,
// the pending note and the status bar's notice stay until the file follows the list, and a list dropped while the
// writer waits loses nothing: the next start writes the file.

#include "tests/app/hosts/hosts_list_fixture.h"
#include "tests/app/hosts/hosts_test_texts.h"

#include "app/hosts/hosts_rewrite_pending.h"
#include "controls/views/list_view.h"
#include "core/words.h"
#include "tests/support/fake_platform.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"
#include "tests/support/without_root_rights.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Hosts_Write_Result;

const QFile::Permissions cRead_Only_File = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions cRead_Only_Etc = cRead_Only_File | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
const QFile::Permissions cOpen_Etc = cRead_Only_Etc | QFile::WriteOwner;

class Hosts_Waiting_Write : public Hosts_List_Fixture
{
protected:
    void SetUp() override
    {
        Hosts_List_Fixture::SetUp();
        P_Set_Word_Table({{QStringLiteral("WD2701"), QStringLiteral("cancelled")}});
        // A (101) and B (102) in use, written to the file, which is then the system's: its mode lets no one write.
        P_Load_Rows(QStringLiteral("(101, '10.0.0.1', 'a.example', 1), (102, '10.0.0.2', 'b.example', 1)"));
        ASSERT_EQ(F_Section(), (QStringList{F_Line_B(true), F_Line_A(true)}));
        ASSERT_TRUE(QFile::setPermissions(F_Hosts(), cRead_Only_File));
        ASSERT_TRUE(QFile::setPermissions(F_Etc(), cRead_Only_Etc));
        vntest::F_Fake_Platform().aIs_Hosts_Writer_There = true;
    }
    void TearDown() override
    {
        QFile::setPermissions(F_Etc(), cOpen_Etc);
        Hosts_List_Fixture::TearDown();
    }

    QString F_Etc() const { return fd_System + QStringLiteral("drivers/etc"); }
    QStringList F_Section() const { return vntest::F_Hosts_Section_Lines(F_Hosts_Text()); }
    static QString F_Line_A(bool xcIs_Use) { return vntest::F_Hosts_Line("10.0.0.1", "a.example", xcIs_Use); }
    static QString F_Line_B(bool xcIs_Use) { return vntest::F_Hosts_Line("10.0.0.2", "b.example", xcIs_Use); }
    static vntest::TFake_Platform& F_Writer() { return vntest::F_Fake_Platform(); }
    bool F_Is_Behind() const { return fList->aHosts_File_Writer().aIs_File_Behind(); }
    static bool F_Is_Noted() { return TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File()); }

    // The user switches the entry with Space on its row.
    void P_Switch(const QString& xcUnique_ID)
    {
        TvnListView& view = *fList->avnPV()->avnListView();
        view.setCurrentItem(view.F_Search_By_Unique_ID(xcUnique_ID, true));
        QTest::keyClick(&view, Qt::Key_Space);
    }
    QStringList F_Rows_Shown() const { return vntest::F_Hosts_Rows_Shown(*fList->avnPV()->avnListView()); }
};

TEST_F(Hosts_Waiting_Write, A_Change_Made_While_The_Password_Is_Asked_Reaches_The_File_After_The_Writer_Returns)
{
    vntest::P_Run_Without_Permission_Overrides([this] {
        P_Switch(QStringLiteral("101"));
        ASSERT_EQ(F_Writer().aHosts_Requests.size(), 1);
        EXPECT_EQ(F_Writer().F_Waiting_Hosts_Writes(), 1);
        EXPECT_TRUE(fList->aHosts_File_Writer().aIs_Waiting_For_Administrator());
        EXPECT_TRUE(F_Is_Behind());
        EXPECT_TRUE(F_Is_Noted()) << "a kill now would leave the change to the next start";

        // The list answers meanwhile: B is switched too, in the table and the list; nothing else is asked yet.
        P_Switch(QStringLiteral("102"));
        EXPECT_EQ(F_Stored(QStringLiteral("_Is_Use"), 1), (QStringList{"0", "0"}));
        EXPECT_EQ(F_Rows_Shown(), (QStringList{"0|10.0.0.2|b.example", "0|10.0.0.1|a.example"}));
        EXPECT_EQ(F_Writer().aHosts_Requests.size(), 1);
        EXPECT_EQ(F_Section(), (QStringList{F_Line_B(true), F_Line_A(true)}));

        // The writer returns with A's switch alone: the file is written once more, from the list as it stands.
        ASSERT_TRUE(F_Writer().F_End_Hosts_Write({hwr_Written, QString()}));
        EXPECT_EQ(F_Section(), (QStringList{F_Line_B(true), F_Line_A(false)}));
        ASSERT_EQ(F_Writer().aHosts_Requests.size(), 2);
        EXPECT_TRUE(F_Is_Behind());
        EXPECT_TRUE(F_Is_Noted());
        ASSERT_TRUE(F_Writer().F_End_Hosts_Write({hwr_Written, QString()}));
    });
    EXPECT_EQ(F_Section(), (QStringList{F_Line_B(false), F_Line_A(false)}));
    EXPECT_EQ(F_Writer().F_Waiting_Hosts_Writes(), 0);
    EXPECT_FALSE(F_Is_Behind());
    EXPECT_FALSE(F_Is_Noted());
    EXPECT_EQ(fMemo->toPlainText(), F_Hosts_Text()) << "the file tab shows the file as the writer left it";
    EXPECT_TRUE(vntest::F_Messages().F_Texts().isEmpty());
}

TEST_F(Hosts_Waiting_Write, A_Failed_Write_Is_Shown_Once_And_The_Next_Change_Writes_Every_Change)
{
    vntest::P_Run_Without_Permission_Overrides([this] {
        P_Switch(QStringLiteral("101"));
        P_Switch(QStringLiteral("102"));
        ASSERT_TRUE(F_Writer().F_End_Hosts_Write({hwr_Cancelled, QStringLiteral("Request dismissed")}));
    });
    // The user said no: the password is not asked again for the change made meanwhile.
    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              QStringList{QStringLiteral("관리자 권한이 있어야 저장이 가능합니다.\r\ncancelled\r\n") + F_Hosts()});
    EXPECT_EQ(F_Writer().aHosts_Requests.size(), 1);
    EXPECT_EQ(F_Writer().F_Waiting_Hosts_Writes(), 0);
    EXPECT_EQ(F_Section(), (QStringList{F_Line_B(true), F_Line_A(true)}));
    EXPECT_TRUE(F_Is_Behind());
    EXPECT_TRUE(F_Is_Noted());

    vntest::P_Run_Without_Permission_Overrides([this] {
        P_Switch(QStringLiteral("101"));
        ASSERT_EQ(F_Writer().aHosts_Requests.size(), 2);
        ASSERT_TRUE(F_Writer().F_End_Hosts_Write({hwr_Written, QString()}));
    });
    EXPECT_EQ(F_Section(), (QStringList{F_Line_B(false), F_Line_A(true)}));
    EXPECT_FALSE(F_Is_Behind());
    EXPECT_FALSE(F_Is_Noted());
}

TEST_F(Hosts_Waiting_Write, A_List_Ended_While_The_Writer_Waits_Leaves_The_Change_To_The_Next_Start)
{
    vntest::P_Run_Without_Permission_Overrides([this] { P_Switch(QStringLiteral("101")); });
    ASSERT_EQ(F_Writer().F_Waiting_Hosts_Writes(), 1);

    // The program ends (the run goes with it), and starts again where the file may be written.
    fList.reset();
    EXPECT_EQ(F_Writer().F_Waiting_Hosts_Writes(), 0);
    EXPECT_TRUE(F_Is_Noted());
    EXPECT_EQ(F_Section(), (QStringList{F_Line_B(true), F_Line_A(true)}));
    ASSERT_TRUE(QFile::setPermissions(F_Etc(), cOpen_Etc));
    P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
    fList->PP_First_Load();
    fList->P_Prepare_For_Changes();

    EXPECT_EQ(F_Section(), (QStringList{F_Line_B(true), F_Line_A(false)}));
    EXPECT_FALSE(F_Is_Noted());
    EXPECT_FALSE(F_Is_Behind());
}

}  // namespace
