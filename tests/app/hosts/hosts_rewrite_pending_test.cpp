// A change that reached the table but not the hosts file (a kill between the two, or a file the user may not
// write) is not forgotten: the next start rewrites the file, and says again that it is behind when it still
// cannot be written.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_rewrite_pending.h"
#include "controls/views/list_view.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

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
    EXPECT_TRUE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File()));

    // The file can be written again when the program starts next.
    ASSERT_TRUE(QDir().mkpath(F_Etc()));
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), written));
    P_Restart();

    EXPECT_FALSE(F_Is_A_In_Force()) << F_Hosts_Text().toStdString();
    EXPECT_TRUE(F_Hosts_Text().contains(QStringLiteral("127.0.0.1 localhost")));
    EXPECT_FALSE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File()));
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
    EXPECT_TRUE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File()));
}

TEST_F(Hosts_Rewrite_Pending, AStartWithNothingPendingWritesNothingAndAWrittenChangeLeavesNoNote)
{
    P_Load_A();
    P_Switch_A_Off();
    EXPECT_FALSE(F_Is_A_In_Force());
    EXPECT_FALSE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File()));

    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "edited by hand\n"));
    P_Restart();
    EXPECT_EQ(F_Hosts_Text(), QStringLiteral("edited by hand\n"));
}

// The note by itself: whatever an earlier run left (no note, an earlier build's empty one, a note marked either way,
// one with other bytes) reads as it must, and a note made and cleared stays one file, marked pending again in place.
TEST(Hosts_Rewrite_Pending_Note, ItsMarksReadAsLeftAndItIsRewrittenInPlace)
{
    struct TLeft_Case
    {
        const char* _Name;
        std::optional<QByteArray> _Left;
        bool _Is_Noted;
    };
    const TLeft_Case cases[] = {
        {"no note", std::nullopt, false},
        {"an empty note", QByteArray(), true},
        {"a note marked pending", QByteArrayLiteral("pending\n"), true},
        {"a note marked written", QByteArrayLiteral("written\n"), false},
        {"a note marked written, with more after it", QByteArrayLiteral("written\nwritten\n"), true},
        {"a note cut short", QByteArrayLiteral("writ"), true},
    };
    for (const TLeft_Case& c : cases) {
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString d_note = folder.filePath(QStringLiteral("data/hosts.rewrite-pending"));
        if (c._Left) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(d_note).absolutePath()));
            ASSERT_TRUE(vntest::F_Write_File(d_note, *c._Left)) << c._Name;
        }
        TvnHosts_Rewrite_Pending note(d_note);
        EXPECT_EQ(note.aIs_Noted(), c._Is_Noted) << c._Name;
        EXPECT_EQ(TvnHosts_Rewrite_Pending::F_Is_Noted_In(d_note), c._Is_Noted) << c._Name;

        note.P_Clear();
        note.P_Note();
        EXPECT_TRUE(note.aIs_Noted()) << c._Name;
        EXPECT_TRUE(TvnHosts_Rewrite_Pending(d_note).aIs_Noted()) << c._Name << ": the next start sees it";
        note.P_Clear();
        EXPECT_FALSE(note.aIs_Noted()) << c._Name;
        EXPECT_FALSE(TvnHosts_Rewrite_Pending(d_note).aIs_Noted()) << c._Name;
        EXPECT_EQ(vntest::F_Read_File(d_note), QByteArrayLiteral("written\n")) << c._Name;

        // Marked pending again over the same file, and read so by the next start.
        const auto inode = [&] {
            struct stat status{};
            return ::stat(QFile::encodeName(d_note).constData(), &status) == 0 ? status.st_ino : 0;
        };
        const ino_t kept = inode();
        ASSERT_NE(kept, 0U) << c._Name;
        note.P_Note();
        EXPECT_EQ(inode(), kept) << c._Name;
        EXPECT_EQ(vntest::F_Read_File(d_note), QByteArrayLiteral("pending\n")) << c._Name;
        EXPECT_TRUE(TvnHosts_Rewrite_Pending(d_note).aIs_Noted()) << c._Name;
    }
}

// A run that ends between a table change and its rewrite, after an earlier change was written (its note kept and
// marked written), leaves the note marked pending again: the next start writes the change the file missed.
TEST_F(Hosts_Rewrite_Pending, AChangeMissedAfterAWrittenOneIsWrittenAtTheNextStart)
{
    P_Load_Rows(QStringLiteral("(101, '10.0.0.1', 'a.example', 1), (102, '10.0.0.2', 'b.example', 1)"));
    ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("102"), false));
    ASSERT_TRUE(QFileInfo::exists(F_Hosts_Rewrite_Pending_File())) << "the note is kept";
    EXPECT_FALSE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File()));
    ASSERT_TRUE(F_Is_A_In_Force());
    const QByteArray written = vntest::F_Read_File(F_Hosts());

    // The table's change is made; the run ends before the file follows it.
    fList->PP_Before_Table_Change();
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    query.P_Execute(QStringLiteral("UPDATE vnHost_Manager SET _Is_Use = 0 WHERE _Unique_ID = 101;"));
    EXPECT_TRUE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File()));
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), written);
    P_Restart();

    EXPECT_FALSE(F_Is_A_In_Force()) << F_Hosts_Text().toStdString();
    EXPECT_FALSE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File()));
    EXPECT_FALSE(fList->aHosts_File_Writer().aIs_File_Behind());
}

// A start with a pending rewrite over a file that lacks the entries' lines makes every line in parts, the window
// answering meanwhile, and writes the file from them once they are all made: byte for byte the rewrite from every
// entry. A change meanwhile, an entry the rule leaves out or a file changed meanwhile takes the rewrite from every
// entry instead, with the same bytes.
TEST_F(Hosts_Rewrite_Pending, APendingRewriteIsWrittenFromTheLinesMadeInParts)
{
    constexpr int cMany = 3000;
    const QString middle = QString::number(5000 + cMany / 2 + 1);
    struct TPending_Case
    {
        const char* _Name;
        // An entry the rule leaves out among them.
        bool _Is_Left_Out;
        // What happens after the first part, if anything.
        std::function<bool()> _Meanwhile;
    };
    const TPending_Case cases[] = {
        {"the lines made in parts", false, nullptr},
        {"an entry the rule leaves out", true, nullptr},
        {"a switch while the lines are made", false,
         [&] { return fList->F_Switch_Data(middle, false); }},
        {"a file changed while the lines are made", false,
         [&] {
             return vntest::F_Write_File(F_Hosts(), "# edited meanwhile\n" + vntest::F_Read_File(F_Hosts()));
         }},
    };
    for (const TPending_Case& c : cases) {
        // The table holds a run's entries that never reached the file.
        P_Seed_Entries_Behind_File(cMany);
        if (c._Is_Left_Out) {
            TvnSQLite query;
            query.P_Set_d_Database(gd_Program_Database);
            query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (4000, '10.0.0.4', 'http://c/https://d', 1);"));
        }
        TvnHosts_Rewrite_Pending().P_Note();
        const QByteArray before = vntest::F_Read_File(F_Hosts());
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Section_Check_Part(std::chrono::nanoseconds(0));
        fList->PP_First_Load();
        vntest::F_Messages().P_Reset();
        fList->P_Prepare_For_Changes_In_Parts();
        QCoreApplication::processEvents();
        ASSERT_FALSE(fList->aIs_Prepared_For_Changes()) << c._Name << ": the lines are made in parts";
        EXPECT_EQ(vntest::F_Read_File(F_Hosts()), before) << c._Name << ": nothing is written before the lines";
        EXPECT_TRUE(fList->aRewrite_Pending().aIs_Noted()) << c._Name;
        if (c._Meanwhile) {
            ASSERT_TRUE(c._Meanwhile()) << c._Name;
        }
        // The file the rewrite from every entry starts from: the one that stands now.
        const QByteArray start = vntest::F_Read_File(F_Hosts());
        for (int turn = 0; turn < 10000 && fList->aRewrite_Pending().aIs_Noted(); ++turn) {
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(fList->aIs_Prepared_For_Changes()) << c._Name;
        EXPECT_FALSE(fList->aRewrite_Pending().aIs_Noted()) << c._Name;
        EXPECT_FALSE(TvnHosts_Rewrite_Pending::F_Is_Noted_In(F_Hosts_Rewrite_Pending_File())) << c._Name;
        EXPECT_FALSE(fList->aHosts_File_Writer().aIs_File_Behind()) << c._Name;
        QList<const TData_Host_Manager*> entries;
        for (int index = 0; index < fList->F_Count(); ++index) {
            entries.append(static_cast<const TData_Host_Manager*>(fList->F_Item(index)));
        }
        ASSERT_EQ(entries.size(), cMany + (c._Is_Left_Out ? 1 : 0)) << c._Name;
        EXPECT_EQ(F_Hosts_Text(), F_Hosts_File_Text(start, entries, gNow_Text)) << c._Name;
        EXPECT_FALSE(F_Hosts_Text().contains(QStringLiteral("c/d"))) << c._Name;
        EXPECT_EQ(vntest::F_Messages().F_Texts().size(), c._Is_Left_Out ? 1 : 0) << c._Name << ": the left-out entry is told";
        // The next change is spliced into the file as written.
        ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("5002"), false)) << c._Name;
        entries.clear();
        for (int index = 0; index < fList->F_Count(); ++index) {
            entries.append(static_cast<const TData_Host_Manager*>(fList->F_Item(index)));
        }
        EXPECT_EQ(F_Hosts_Text(), F_Hosts_File_Text(start, entries, gNow_Text)) << c._Name;
        EXPECT_EQ(fList->aHosts_File_Writer().aHas_Line_Places(), !c._Is_Left_Out) << c._Name;
    }
}

}  // namespace
