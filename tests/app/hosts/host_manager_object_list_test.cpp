#include "tests/app/hosts/hosts_list_fixture.h"
#include "tests/app/hosts/hosts_test_texts.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/image_list.h"
#include "controls/memo.h"
#include "controls/speed_button_strip.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/storage/create_table.h"
#include "core/storage/sqlite_query.h"
#include "lists/panel_view.h"
#include "lists/standard_actions.h"
#include "services/messenger.h"
#include "services/program_start_guard.h"
#include "services/sibling_programs.h"
#include "tests/support/file_helpers.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

const QString cHost_Table = QStringLiteral("vnHost_Manager");

// The hosts list over the fixture's form, with a seeded table when asked.
class Host_Manager_ObjectList : public Hosts_List_Fixture
{
protected:
    // Seeds A (101, in use), B (102, off) and C (103, in use), then loads them.
    void P_Seed_n_Load()
    {
        // The values go in by position (id, IP, domain, in-use flag), so they have to follow the
        // table's column order. Loading comes last: a row that a test wants in the list beside
        // these three must be inserted before this call.
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (101, '10.0.0.1', 'a.example', 1), "
                                       "(102, '10.0.0.2', 'http://b.example/', 0), "
                                       "(103, '10.0.0.3', 'c.example', 1);"));
        fList->PP_First_Load();
    }

    // Looked up anew on each call and dereferenced unchecked, so the panel and its list view must
    // already exist.
    TvnListView& F_View() const { return *fList->avnPV()->avnListView(); }
    // The rows from the top: id, check state, IP and domain.
    QStringList F_Rows_Shown() const { return vntest::F_Hosts_Rows_Shown(F_View()); }

};

TEST_F(Host_Manager_ObjectList, Loads_The_Table_Newest_First_With_Check_Boxes_And_Writes_No_File)
{
    P_Seed_n_Load();
    EXPECT_TRUE(F_View().aIs_Checkboxes());
    EXPECT_EQ(F_Rows_Shown(), (QStringList{"1|10.0.0.3|c.example", "0|10.0.0.2|http://b.example/",
                                           "1|10.0.0.1|a.example"}));
    // The first column holds a running number and not the id: with three rows loaded, the top row,
    // id 103, reads 3.
    EXPECT_EQ(F_View().topLevelItem(0)->text(0), QStringLiteral("3"));
    // Loading alone leaves the disk untouched. The save test depends on this when it takes a
    // missing file as proof that nothing was written.
    EXPECT_FALSE(QFile::exists(F_Hosts()));
}

// A header click orders the rows by the column's texts as shown, without case, equal texts keeping their order:
// addresses whose parts differ in length, one address on many rows, domains that differ in case only or share a long
// start, ids that run on and then jump (entries imported at once and added long after); the first click descending,
// the next ascending. An entry added while sorted takes its place in that order and becomes the current row.
TEST_F(Host_Manager_ObjectList, A_Header_Sort_Orders_Rows_By_Their_Texts_And_An_Add_While_Sorted_Takes_Its_Place)
{
    const QStringList addresses{"10.0.0.2", "10.0.0.10", "127.0.0.1", "10.0.0.1", "9.255.255.255", "127.0.0.1", "100.0.0.1"};
    // The # is replaced by index % 12, which gives each of these two patterns two variants: index
    // 2 makes a-very-long-shared-start-2.example and index 8 makes
    // a-very-long-shared-start-8.example.
    const QStringList domains{"Host.example", "host.EXAMPLE", "a-very-long-shared-start-#.example", "http://h#.example/",
                              "b.example", "HOST.example"};
    QStringList values;
    for (int index = 0; index < 90; ++index) {
        // Indexes 0 to 84 give ids 1001 to 1085, then index 85 jumps to 2000000085.
        const qint64 id = index < 85 ? 1001 + index : 2000000000 + index;
        const QString domain = QString(domains[index % domains.size()]).replace(QLatin1Char('#'), QString::number(index % 12));
        // The two texts go into one arg call, which fills %2 and %3 in a single pass; the flag
        // then takes the remaining %4.
        values << QStringLiteral("(%1, '%2', '%3', %4)").arg(id).arg(addresses[index % addresses.size()], domain).arg(index % 2);
    }
    P_Load_Rows(values.join(QStringLiteral(", ")));
    const QAbstractItemModel& model = *F_View().model();
    // Each row's id and its text in the column, from the top.
    const auto shown = [&](int xcColumn) {
        // The id travels with the text because many texts repeat: without it, two equal rows that
        // swapped places would go unnoticed.
        std::vector<std::pair<QString, QString>> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            rows.emplace_back(F_View().aRow_Model().F_Unique_ID(row), model.index(row, xcColumn).data().toString());
        }
        return rows;
    };
    const auto is_Before = [](bool xcIs_Descending) {
        // Only the texts are compared, and strictly in both directions, so equal texts count as
        // neither before nor after. Descending therefore keeps equal rows in their present order
        // and does not reverse them.
        return [xcIs_Descending](const std::pair<QString, QString>& xcA, const std::pair<QString, QString>& xcB) {
            const int compared = xcA.second.compare(xcB.second, Qt::CaseInsensitive);
            return xcIs_Descending ? compared > 0 : compared < 0;
        };
    };
    for (const int column : {1, 2}) {
        for (const bool is_Descending : {true, false}) {
            // The expectation is built from the order before the click, since equal texts must
            // keep the places the previous sort gave them. Taking it after the click would compare
            // the list with itself.
            auto expected = shown(column);
            std::stable_sort(expected.begin(), expected.end(), is_Before(is_Descending));
            // The loop ends with the domain column ascending, and the add below relies on that
            // state.
            F_View().P_on_Column_Click(&F_View(), column);
            EXPECT_EQ(shown(column), expected) << "column " << column << (is_Descending ? " descending" : " ascending");
        }
    }

    ASSERT_TRUE(fList->F_Add_Entry({QStringLiteral("10.0.0.5"), QStringLiteral("HoSt.example")}));
    const auto sorted = shown(2);
    ASSERT_EQ(sorted.size(), 91U);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), is_Before(false))) << "the domains stay in ascending order";
    ASSERT_NE(F_View().currentItem(), nullptr);
    EXPECT_EQ(F_View().currentItem()->text(1), QStringLiteral("10.0.0.5"));
    const int current = F_View().indexOfTopLevelItem(F_View().currentItem());
    // Guards the look at the row above, which would otherwise index before the start of the list.
    ASSERT_GT(current, 0);
    // Before the add, 15 long a- names and 15 b.example rows come first, so the 45 spellings of
    // host.example fill positions 30 to 74. The new row must have one of them directly above it.
    EXPECT_EQ(sorted[static_cast<size_t>(current) - 1].second.compare(QStringLiteral("host.example"), Qt::CaseInsensitive), 0)
        << "the row goes below the rows of an equal text";
}

TEST_F(Host_Manager_ObjectList, Switching_A_Check_Box_Updates_The_Table_And_Rewrites_The_Hosts_File)
{
    P_Seed_n_Load();
    // B is switched on by the user (space on its row).
    auto* row_B = F_View().F_Search_By_Unique_ID(QStringLiteral("102"), true);
    ASSERT_NE(row_B, nullptr);
    // The key press acts on the current row, so B has to be made current first.
    F_View().setCurrentItem(row_B);
    QTest::keyClick(&F_View(), Qt::Key_Space);

    // B is at index 1 in both lists: the view runs 103, 102, 101 and the stored rows run 101, 102,
    // 103.
    EXPECT_TRUE(F_View().F_Is_Checked(1));
    EXPECT_EQ(F_Stored()[1], QStringLiteral("102|10.0.0.2|http://b.example/|1"));
    const QString text = F_Hosts_Text();
    EXPECT_TRUE(text.contains(QStringLiteral("\n10.0.0.3             c.example\n10.0.0.2             b.example\n"
                                             "10.0.0.1             a.example\n")))
        << text.toStdString();
    EXPECT_EQ(fMemo->toPlainText(), text);
}

TEST_F(Host_Manager_ObjectList, Deleting_One_Or_All_Takes_The_Lines_Out_Of_The_Hosts_File)
{
    P_Seed_n_Load();
    auto* panel_View = dynamic_cast<TvnPanel_View*>(fList->avnPV());
    ASSERT_NE(panel_View, nullptr);

    F_View().F_Search_By_Unique_ID(QStringLiteral("103"), true);
    // The answer must be queued before the action runs, because the confirmation is asked inside
    // F_Execute.
    vntest::F_Messages().P_Queue_Answers({mrOk});
    ASSERT_TRUE(panel_View->avnAction()->Action_Delete->F_Execute());
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_EQ(F_Rows_Shown(), (QStringList{"0|10.0.0.2|http://b.example/", "1|10.0.0.1|a.example"}));
    EXPECT_EQ(F_Stored(), (QStringList{"101|10.0.0.1|a.example|1", "102|10.0.0.2|http://b.example/|0"}));
    EXPECT_FALSE(F_Hosts_Text().contains(QStringLiteral("c.example")));
    // An entry that is switched off stays in the file as a line starting with #, so deleting C
    // leaves B there but inactive.
    EXPECT_TRUE(F_Hosts_Text().contains(QStringLiteral("# 10.0.0.2             b.example\n")));
    EXPECT_EQ(fMemo->toPlainText(), F_Hosts_Text());

    vntest::F_Messages().P_Queue_Answers({mrOk});
    ASSERT_TRUE(panel_View->avnAction()->Action_Delete_All->F_Execute());
    EXPECT_EQ(F_View().F_Count(), 0);
    EXPECT_TRUE(F_Stored().isEmpty());
    EXPECT_FALSE(F_Hosts_Text().contains(QStringLiteral("10.0.0.")));
    // With no entries left the file is still rewritten, and its closing line remains.
    EXPECT_TRUE(F_Hosts_Text().endsWith(QStringLiteral("-\n\n#\tEnd of the entries added by Velnor Host Manager\n")));
}

TEST_F(Host_Manager_ObjectList, Save_Writes_The_Memo_Text_Unchanged_And_An_Empty_Memo_Writes_Nothing)
{
    P_Seed_n_Load();
    auto* actions = fList->avnPV()->avnAction();
    EXPECT_FALSE(actions->Action_Save->isVisible());

    fMemo->P_Set_Text(QString());
    // The handler is called directly, as the action itself is not visible in this list.
    fList->P_on_Action_Save(nullptr);
    EXPECT_FALSE(QFile::exists(F_Hosts()));

    fMemo->P_Set_Text(QStringLiteral("127.0.0.1 localhost\n"));
    fList->P_on_Action_Save(nullptr);
    EXPECT_EQ(F_Hosts_Text(), QStringLiteral("127.0.0.1 localhost\n"));
    // Saving the memo by hand changes only the file; the three entries stay in the table although
    // the saved text names none of them.
    EXPECT_TRUE(F_Stored().size() == 3);
}

TEST_F(Host_Manager_ObjectList, A_Failed_Write_Is_Shown_And_The_Memo_Keeps_The_File)
{
    P_Seed_n_Load();
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "old\n"));
    fList->P_Save_To_d_Hosts();
    // Read back after a successful save, this is the text the memo must still hold once the next
    // save fails.
    const QString written = F_Hosts_Text();
    EXPECT_EQ(fMemo->toPlainText(), written);

    // Removing the folder leaves the write without a target. The path is joined without a
    // separator, so fd_System has to end in one.
    ASSERT_TRUE(QDir(fd_System + QStringLiteral("drivers/etc")).removeRecursively());
    fList->P_Save_To_d_Hosts();
    // One message in total also shows that the first, successful save raised none.
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_EQ(fMemo->toPlainText(), written);
}

TEST_F(Host_Manager_ObjectList, Go_To_Web_Sends_The_Selected_Domain_Escaped_To_The_Web_Browser)
{
    TvnCommunicate_Application messenger;
    // The global points at a local object, so it is cleared before the test ends. An ASSERT placed
    // in between could return early and leave it dangling.
    gvnCommunicate_Application = &messenger;
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    // Inserted ahead of the seeding call, which loads the list at its end. The domain reads
    // a.example/"q", and in the payload its slash is escaped as well as its quotes.
    query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (104, '10.0.0.4', 'a.example/\"q\"', 1);"));
    P_Seed_n_Load();

    F_View().F_Search_By_Unique_ID(QStringLiteral("104"), true);
    fList->P_on_Action_Go_To_Web(nullptr);
    gvnCommunicate_Application = nullptr;
    EXPECT_EQ(messenger.aTo(), cVelnor_Web_Browser);
    EXPECT_EQ(messenger.aEvent_ID(), cWeb_Browser_Event_ID);
    EXPECT_EQ(messenger.aApplication_Event(), TEnum_Application_Event::ae_Need_On_Received);
    // The quotes inside the domain are escaped, so the payload stays one JSON object.
    EXPECT_EQ(messenger.aJson(), QStringLiteral(R"({"URL":"a.example\/\"q\""})"));
}

TEST_F(Host_Manager_ObjectList, Two_Hundred_Asks_Of_A_Sibling_Start_The_Web_Browser_Once_While_It_Has_Not_Answered)
{
    TvnCommunicate_Application messenger;
    gvnCommunicate_Application = &messenger;
    // A fixed start time makes the waits below exact to the second.
    vntest::F_Clock().P_Set(QDateTime(QDate(2013, 12, 19), QTime(14, 30)));
    P_Seed_n_Load();
    F_View().F_Search_By_Unique_ID(QStringLiteral("101"), true);
    // Well-formed go-to-web records, as a sibling sends them in a row: each reaches the browser's receive handler.
    TRecord_Application_Protocol record;
    record._Application_Event = TEnum_Application_Event::ae_Need_On_Received;
    record._From_Application = cVelnor_Web_Browser;
    record._Event_ID = cWeb_Browser_Event_ID;
    const auto P_Ask = [&](int xcTimes) {
        for (int index = 0; index < xcTimes; ++index) {
            fList->P_on_Receive_From_Web_Browser(record);
        }
    };

    P_Ask(200);
    EXPECT_EQ(vntest::F_Fake_Platform().aLaunches.size(), 1);
    vntest::F_Clock().P_Advance_Seconds(cStart_Answer_Wait_Seconds - 1);
    // This ask comes one second before the wait is over. It starts nothing and does not prolong
    // the wait either, since the launch below succeeds just one second later.
    P_Ask(1);
    EXPECT_EQ(vntest::F_Fake_Platform().aLaunches.size(), 1) << "the start is still on its way";
    // A start that never answered is tried again once the wait is over.
    vntest::F_Clock().P_Advance_Seconds(1);
    // The wait counts as over at exactly cStart_Answer_Wait_Seconds. The first of these asks
    // launches again and begins a new wait, which holds back the other 199.
    P_Ask(200);
    EXPECT_EQ(vntest::F_Fake_Platform().aLaunches.size(), 2);
    gvnCommunicate_Application = nullptr;
}

TEST_F(Host_Manager_ObjectList, Open_n_Select_Shows_The_Hosts_File_In_The_File_Manager)
{
    P_Seed_n_Load();
    // Saving first puts a hosts file on the disk for the action to show.
    fList->P_Save_To_d_Hosts();
    ASSERT_TRUE(fList->Action_Open_n_Select_File->F_Execute());
    ASSERT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager.size(), 1);
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager[0], QStringList{F_Hosts()});
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());

    // The file tab's button for it shows the action's picture.
    const auto* strip = fForm.findChild<TvnPanel_SpeedButton*>("SpeedButton");
    ASSERT_NE(strip, nullptr);
    // Only direct children are taken, and the check below relies on the open-and-select button
    // being the first of them.
    const QList<TvnButton*> buttons = strip->findChildren<TvnButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_FALSE(buttons.first()->icon().isNull()) << "the open-and-select button has its icon";

    // No file manager on the desktop: the user is told, with the file.
    vntest::F_Fake_Platform().aOpen_Result = false;
    // The action still reports success when the file manager cannot be opened; the failure reaches
    // the user only through the message, which ends with the file's path.
    ASSERT_TRUE(fList->Action_Open_n_Select_File->F_Execute());
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().first().endsWith(F_Hosts()));
}

}  // namespace
