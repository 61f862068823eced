// A change that reached the table but not the hosts file (a kill between the two, or a file the user may not
// write) is not forgotten: the next start rewrites the file, and says again that it is behind when it still
// cannot be written.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "app/hosts/hosts_rewrite_pending.h"
#include "controls/views/list_view.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString cLine_A = QStringLiteral("10.0.0.1             a.example");

class Hosts_Rewrite_Pending : public Hosts_List_Fixture
{
protected:
    QString F_Etc() const { return fd_System + QStringLiteral("drivers/etc"); }
    // Whether the hosts file has A's line in force (not commented out).
    bool F_Is_A_In_Force() const { return F_Hosts_Text().split(QLatin1Char('\n')).contains(cLine_A); }

    // A (101) in use, loaded, and the hosts file written from it.
    void P_Load_A() { P_Load_Rows(QStringLiteral("(101, '10.0.0.1', 'a.example', 1)")); }

    // The user switches A off with Space.
    void P_Switch_A_Off()
    {
        TvnListView& view = *fList->avnPV()->avnListView();
        view.setCurrentItem(view.F_Search_By_Unique_ID(QStringLiteral("101"), true));
        QTest::keyClick(&view, Qt::Key_Space);
    }

    // The program ends and starts again over the same table and file: the rows painted, the first rewrite ready.
    void P_Restart()
    {
        TearDown();
        SetUp();
        fList->PP_First_Load();
        fList->P_Prepare_For_Changes();
    }
};

TEST_F(Hosts_Rewrite_Pending, AChangeTheFileMissedIsWrittenAtTheNextStart)
{
    P_Load_A();
    ASSERT_TRUE(F_Is_A_In_Force());
    const QByteArray written = vntest::F_Read_File(F_Hosts());
    // The hosts file cannot be written while A is switched off: the table has it off, the file has it on.
    ASSERT_TRUE(QDir(F_Etc()).removeRecursively());
    P_Switch_A_Off();
    EXPECT_EQ(F_Stored(QStringLiteral("_Is_Use"), 1), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(QFileInfo::exists(F_Hosts_Rewrite_Pending_File()));

    // The file can be written again when the program starts next.
    ASSERT_TRUE(QDir().mkpath(F_Etc()));
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), written));
    P_Restart();

    EXPECT_FALSE(F_Is_A_In_Force()) << F_Hosts_Text().toStdString();
    EXPECT_TRUE(F_Hosts_Text().contains(QStringLiteral("127.0.0.1 localhost")));
    EXPECT_FALSE(QFileInfo::exists(F_Hosts_Rewrite_Pending_File()));
    EXPECT_FALSE(fList->aHosts_File_Writer().aIs_File_Behind());
}

TEST_F(Hosts_Rewrite_Pending, AFileThatStillCannotBeWrittenIsShownBehindAgainAfterAStart)
{
    P_Load_A();
    // A folder stands where the hosts file should be: no rewrite can replace it, at this start or the next.
    ASSERT_TRUE(QFile::remove(F_Hosts()));
    ASSERT_TRUE(QDir().mkpath(F_Hosts()));
    P_Switch_A_Off();
    EXPECT_TRUE(fList->aHosts_File_Writer().aIs_File_Behind());

    P_Restart();

    EXPECT_TRUE(fList->aHosts_File_Writer().aIs_File_Behind());
    EXPECT_TRUE(QFileInfo::exists(F_Hosts_Rewrite_Pending_File()));
}

TEST_F(Hosts_Rewrite_Pending, AStartWithNothingPendingWritesNothingAndAWrittenChangeLeavesNoNote)
{
    P_Load_A();
    P_Switch_A_Off();
    EXPECT_FALSE(F_Is_A_In_Force());
    EXPECT_FALSE(QFileInfo::exists(F_Hosts_Rewrite_Pending_File()));

    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "edited by hand\n"));
    P_Restart();
    EXPECT_EQ(F_Hosts_Text(), QStringLiteral("edited by hand\n"));
}

}  // namespace
