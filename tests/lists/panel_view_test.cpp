/*
 * Drives a panel view through its actions and checks that rows, records, table and raised events
 * still agree afterwards. The base fixture builds the table, the words and a list-view panel, and
 * answers the panel's two deletion callbacks itself; tree tests replace the panel with a second
 * one wired the same way. Questions go to a test message store, so an answer must be queued before
 * the action runs. The derived fixtures cover context menus and the status bar, where an action
 * needs a handler to be offered, so handlers are set before the menu or bar is built.
 */
#include "lists/panel_view.h"

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/html_label.h"
#include "controls/image_list.h"
#include "controls/menu_item.h"
#include "controls/popup_menu.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/storage/sqlite_query.h"
#include "core/words.h"
#include "lists/panel_add_n_delete_up_down.h"
#include "lists/standard_actions.h"
#include "tests/lists/test_table.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"
#include "windows/statusbar/framework_status_bar.h"
#include "windows/statusbar/status_bar_panels.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString cPanel_Table = QStringLiteral("vnTest_Items");

// A panel view over a list view whose rows stand for the rows of a small table; the object list's part (its
// records, its table and its deletions) is played by the fixture, which can also refuse a deletion as a list does
// whose table refuses.
class Panel_View : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Create_Name_Table(cPanel_Table);
        // Expected captions are looked up with F_Word as well, so the tests compare against this
        // table and not against fixed English text.
        P_Set_Word_Table({{"WD0024", "Edit"}, {"WD0025", "Add"}, {"WD0027", "Click"}, {"WD0052", "Insert key"},
                          {"WD0069", "Delete"}, {"WD0075", "Hot key"}, {"WD0096", "List"},
                          {"WD0159", "Delete key"}, {"WD0251", "Delete all"}, {"WD0432", "Double-click"},
                          {"WD0529", "Save as"}, {"WD0600", "Copy"}, {"WD0610", "Save"}, {"WD0712", "Go to web"},
                          {"WD0719", "Nothing here yet"}, {"WD0738", "Cannot be deleted"},
                          {"WD0851", "Delete checked"}});

        fForm.setObjectName(QStringLiteral("Form_Test"));
        fPanel = F_New_Panel(TEnum_TreeView_o_ListView_Type::tlt_ListView);
    }
    // The word table is shared beyond this fixture, so it is emptied after each test.
    void TearDown() override { P_Set_Word_Table({}); }

    // A prepared panel view on the test table whose records are fRecords.
    TvnPanel_View* F_New_Panel(TEnum_TreeView_o_ListView_Type xcView_Type)
    {
        // Nothing here deletes the panel. A tree test that calls this a second time leaves the
        // first panel standing beside the new one and merely points fPanel at the new one.
        auto* panel = new TvnPanel_View(&fForm);
        panel->P_Set_Form(&fForm);
        panel->P_Set_View_Type(xcView_Type);
        panel->P_Set_d_Database(gd_Program_Database);
        panel->P_Set_Table_Name(cPanel_Table);
        // The callback captures its own panel and not fPanel, so it still removes the row from the
        // right view after a test has switched fPanel to another panel. The records are shared by
        // both panels.
        panel->aOn_Delete_Data_By_Unique_ID = [this, panel](const QString& xcUnique_ID) {
            // The refusal comes before anything is touched, so table row, record and view row all
            // have to be intact afterwards.
            if (fIs_Refusing) {
                return false;
            }
            // A list whose records are kept as files has no table rows.
            if (panel->aData_Name().isEmpty()) {
                TvnSQLite query;
                query.P_Set_d_Database(gd_Program_Database);
                // The id goes into the statement without quotes, so the ids used in these tests
                // must be numbers.
                query.P_Execute(QStringLiteral("DELETE FROM ") + cPanel_Table + QStringLiteral(" WHERE _Unique_ID = ")
                                + xcUnique_ID + QLatin1Char(';'));
            }
            fRecords.removeAll(xcUnique_ID);
            panel->P_Remove_Row(xcUnique_ID);
            return true;
        };
        // The outcome is reported through the parameter. With no records it becomes false and
        // neither the table nor the view is touched; otherwise table, records and rows are emptied
        // in that order.
        panel->aOn_Delete_OJ_Datas = [this, panel](bool& xvResult) {
            xvResult = !fRecords.isEmpty();
            if (xvResult) {
                TvnSQLite query;
                query.P_Set_d_Database(gd_Program_Database);
                query.P_Execute(QStringLiteral("DELETE FROM ") + cPanel_Table + QLatin1Char(';'));
                fRecords.clear();
                panel->P_Free_Data();
            }
        };
        panel->P_Set_On_ObjectList_Event([this](const TRecord_Event& xcRecord_Event, TData_Work_Mother*) {
            // The two lists grow together, so the same index in both describes one event: deleting
            // 102 leaves before and after in fEvents and "102" twice in fEvent_IDs.
            fEvents << xcRecord_Event._Event;
            fEvent_IDs << xcRecord_Event._Unique_ID;
        });
        panel->P_Prepare();
        return panel;
    }

    TvnListView& F_View() const { return *fPanel->avnListView(); }

    // Rows, records and table rows for the ids, top to bottom.
    void P_Add_Rows(const QStringList& xcUnique_IDs)
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        for (const QString& unique_ID : xcUnique_IDs) {
            query.P_Execute(QStringLiteral("INSERT INTO ") + cPanel_Table + QStringLiteral(" VALUES (") + unique_ID
                            + QStringLiteral(", 'Item ") + unique_ID + QStringLiteral("');"));
            // Index -1 puts the row at the end, which keeps the view in the order of the ids
            // passed in.
            F_View().F_Add(unique_ID, -1)->setText(0, QStringLiteral("Item ") + unique_ID);
            fRecords << unique_ID;
        }
        // The rows went straight into the view, so the panel is told to recount and to swap the
        // empty-state text for the list.
        fPanel->P_Show_Total_n_Control();
    }

    QStringList F_Stored_IDs() const
    {
        return vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Unique_ID FROM ") + cPanel_Table
                                                       + QStringLiteral(" ORDER BY _Unique_ID"));
    }
    QStringList F_Row_IDs() const { return F_View().F_sList_of_Unique_ID(); }
    QString F_Selected_ID() const
    {
        const QList<TvnListItem*> selected = F_View().F_List_Of_Selected_ListItem();
        // With nothing selected the result is an empty string; with several rows selected it is
        // the id of the first one reported.
        return selected.isEmpty() ? QString() : selected.first()->aData()->_Unique_ID;
    }
    void P_Select(const QString& xcUnique_ID) { F_View().P_Select_n_Scroll(fPanel->F_ListItem_By_Unique_ID(xcUnique_ID)); }
    // isHidden() is used because the form is not shown in most tests: isVisible() would be false
    // for every child of a form that is not shown, whatever the panel decided.
    bool F_Is_Empty_State_Shown() const { return !fPanel->avnHTMLabel()->isHidden() && F_View().isHidden(); }

    QWidget fForm;
    TvnPanel_View* fPanel = nullptr;
    QStringList fRecords;
    bool fIs_Refusing = false;
    QList<TEnum_ObjectList_Event> fEvents;
    QStringList fEvent_IDs;
};

using Event = TEnum_ObjectList_Event;

TEST_F(Panel_View, shows_the_empty_state_text_while_there_are_no_rows)
{
    fPanel->P_Show_Total_n_Control();
    EXPECT_TRUE(F_Is_Empty_State_Shown());
    EXPECT_EQ(fPanel->avnHTMLabel()->aText(), F_Word(QStringLiteral("WD0719")));

    P_Add_Rows({QStringLiteral("101")});
    EXPECT_FALSE(F_Is_Empty_State_Shown());
    EXPECT_FALSE(F_View().isHidden());
    EXPECT_TRUE(fPanel->avnHTMLabel()->isHidden());
    EXPECT_TRUE(fPanel->avnButton_Refresh()->isHidden());
}

TEST_F(Panel_View, deleting_the_selected_row_asks_and_then_removes_row_record_and_table_row_together)
{
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
    P_Select(QStringLiteral("102"));

    // The first round answers no. One question is counted and nothing has changed, and the empty
    // event list also shows that the before event is raised after the question is answered, not
    // ahead of it.
    vntest::F_Messages().P_Queue_Answers({mrNo});
    fPanel->P_on_Action_Delete(nullptr);
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_EQ(F_Row_IDs(), QStringList({"101", "102", "103"}));
    EXPECT_EQ(F_Stored_IDs(), QStringList({"101", "102", "103"}));
    EXPECT_EQ(fRecords.size(), 3);
    EXPECT_TRUE(fEvents.isEmpty());

    vntest::F_Messages().P_Queue_Answers({mrOk});
    fPanel->P_on_Action_Delete(nullptr);
    EXPECT_EQ(F_Row_IDs(), QStringList({"101", "103"}));
    EXPECT_EQ(F_Stored_IDs(), QStringList({"101", "103"}));
    EXPECT_EQ(fRecords, QStringList({"101", "103"}));
    EXPECT_EQ(F_Selected_ID(), QStringLiteral("103")) << "the row below takes the deleted row's place";
    EXPECT_EQ(fEvents, QList<Event>({Event::oe_Before_Delete_PV_Item, Event::oe_After_Delete_PV_Item}));
    // Both events carry the id of the deleted row, so the after event still names 102 although its
    // row is gone.
    EXPECT_EQ(fEvent_IDs, QStringList({"102", "102"}));
}

TEST_F(Panel_View, deleting_the_bottom_row_selects_the_row_above_and_the_last_row_brings_back_the_empty_state)
{
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102")});
    // Two deletions follow and each asks, so a default answer replaces the queue.
    vntest::F_Messages().P_Set_Default_Answer(mrOk);

    P_Select(QStringLiteral("102"));
    fPanel->P_on_Action_Delete(nullptr);
    EXPECT_EQ(F_Selected_ID(), QStringLiteral("101"));

    fEvents.clear();
    // No new selection is made: the first deletion moved it from 102 to 101, and this call deletes
    // 101 because of that.
    fPanel->P_on_Action_Delete(nullptr);
    EXPECT_TRUE(F_Row_IDs().isEmpty());
    EXPECT_TRUE(F_Stored_IDs().isEmpty());
    EXPECT_TRUE(fRecords.isEmpty());
    EXPECT_TRUE(F_Is_Empty_State_Shown());
    // Removing the last row raises a third event behind the usual pair. The list was cleared
    // above, so these three belong to this deletion alone.
    EXPECT_EQ(fEvents, QList<Event>({Event::oe_Before_Delete_PV_Item, Event::oe_After_Delete_PV_Item,
                                     Event::oe_After_Free_OJ_Datas_o_Close}));
}

TEST_F(Panel_View, delete_without_a_selected_row_asks_nothing_and_deletes_nothing)
{
    P_Add_Rows({QStringLiteral("101")});
    // The selection is dropped explicitly, so the test does not depend on whether adding a row
    // selects it.
    F_View().P_Unselect_All();
    fPanel->P_on_Action_Delete(nullptr);
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    EXPECT_EQ(F_Stored_IDs(), QStringList{"101"});
    EXPECT_EQ(F_Row_IDs(), QStringList{"101"});
}

TEST_F(Panel_View, a_deletion_the_list_refuses_keeps_the_row_and_raises_no_after_event)
{
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102")});
    fIs_Refusing = true;
    P_Select(QStringLiteral("101"));
    vntest::F_Messages().P_Queue_Answers({mrOk});
    fPanel->P_on_Action_Delete(nullptr);

    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1) << "the question only";
    EXPECT_EQ(F_Row_IDs(), QStringList({"101", "102"}));
    EXPECT_EQ(F_Stored_IDs(), QStringList({"101", "102"}));
    EXPECT_EQ(fRecords, QStringList({"101", "102"}));
    EXPECT_EQ(F_Selected_ID(), QStringLiteral("101"));
    // The check covers the after event and leaves open whether the before event was raised, since
    // a refusal is known only once the callback has been asked.
    EXPECT_FALSE(fEvents.contains(Event::oe_After_Delete_PV_Item));
    // Deleting by id passes the refusal on as its return value, and the row stays.
    EXPECT_FALSE(fPanel->F_Delete_By_Unique_ID(QStringLiteral("102"), false));
    EXPECT_EQ(F_Row_IDs(), QStringList({"101", "102"}));
}

TEST_F(Panel_View, deleting_by_unique_id_removes_only_that_row_even_when_others_are_selected_with_it)
{
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
    // Multi-select has to be on before selectAll() so that all three rows are marked. A deletion
    // that went by the selection would then take 101 and 103 as well.
    F_View().P_Set_Is_Multi_Select(true);
    F_View().selectAll();

    EXPECT_TRUE(fPanel->F_Delete_By_Unique_ID(QStringLiteral("102"), false));
    EXPECT_EQ(F_Row_IDs(), QStringList({"101", "103"}));
    EXPECT_EQ(F_Stored_IDs(), QStringList({"101", "103"}));
    EXPECT_EQ(fRecords, QStringList({"101", "103"}));
    // An id that has no row gives false.
    EXPECT_FALSE(fPanel->F_Delete_By_Unique_ID(QStringLiteral("999"), false));
}

// One answer to the delete-all question, together with whether the rows are expected to be gone
// after it.
struct TDelete_All_Case
{
    const char* _Name;
    int _Answer;
    bool _Is_Deleted;
};

// A case prints as its name, in listings and in failure messages.
void PrintTo(const TDelete_All_Case& xcCase, std::ostream* xvStream)
{
    *xvStream << xcCase._Name;
}

// Adds nothing but the parameter; set-up, callbacks and helpers come from the base fixture.
class Panel_View_Delete_All : public Panel_View, public ::testing::WithParamInterface<TDelete_All_Case>
{
};

TEST_P(Panel_View_Delete_All, asks_once_and_leaves_table_records_and_view_consistent)
{
    const TDelete_All_Case& test_Case = GetParam();
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102")});
    vntest::F_Messages().P_Queue_Answers({test_Case._Answer});

    fPanel->P_on_Action_Delete_All(nullptr);

    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
    // One expected list serves rows, table and records. For "no" it is 101 and 102 and the empty
    // state stays away; for "yes" it is empty and the empty state must show.
    const QStringList expected = test_Case._Is_Deleted ? QStringList() : QStringList({"101", "102"});
    EXPECT_EQ(F_Row_IDs(), expected);
    EXPECT_EQ(F_Stored_IDs(), expected);
    EXPECT_EQ(fRecords, expected);
    EXPECT_EQ(F_Is_Empty_State_Shown(), test_Case._Is_Deleted);
    EXPECT_EQ(fEvents.contains(Event::oe_After_Delete_All_From_PV), test_Case._Is_Deleted);
}

// The case name becomes the last part of the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Answers, Panel_View_Delete_All,
                         ::testing::Values(TDelete_All_Case{"yes", mrOk, true}, TDelete_All_Case{"no", mrNo, false}),
                         [](const auto& xcInfo) { return std::string(xcInfo.param._Name); });

TEST_F(Panel_View, delete_all_on_an_empty_view_asks_nothing_and_without_records_raises_no_after_event)
{
    // With no rows the action ends before asking, so no answer is queued for this call.
    fPanel->P_on_Action_Delete_All(nullptr);
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());

    // This row bypasses P_Add_Rows, so fRecords stays empty. The question is asked, the callback
    // then reports false, and the panel must not raise the event for a completed delete-all.
    F_View().F_Add(QStringLiteral("7"), -1);  // a row without a record
    vntest::F_Messages().P_Queue_Answers({mrOk});
    fPanel->P_on_Action_Delete_All(nullptr);
    EXPECT_FALSE(fEvents.contains(Event::oe_After_Delete_All_From_PV));
}

TEST_F(Panel_View, deleting_a_tree_group_deletes_every_member_with_its_record_and_table_row)
{
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
    // Only the rows of the first panel are cleared; the records and table rows stay for the tree
    // to stand on. This has to come before the switch below, because F_View() goes through fPanel.
    F_View().P_Free_Data_with_No_Warning();
    fPanel = F_New_Panel(TEnum_TreeView_o_ListView_Type::tlt_TreeView);
    TvnTreeView& tree = *fPanel->avnTreeView();
    tree.F_Add_on_Root(QStringLiteral("Group"), -1);
    for (const QString& unique_ID : {QStringLiteral("101"), QStringLiteral("102")}) {
        // The members get their ids by hand, while the group nodes are left without one. The ids
        // are what ties a member to its record and its table row.
        tree.F_Add_on_Item(QStringLiteral("Group"), QStringLiteral("Item ") + unique_ID, -1)->aData()->_Unique_ID =
            unique_ID;
    }
    tree.F_Add_on_Root(QStringLiteral("Other"), -1);
    tree.F_Add_on_Item(QStringLiteral("Other"), QStringLiteral("Item 103"), -1)->aData()->_Unique_ID =
        QStringLiteral("103");
    // The group itself is the current item, not a member, so the deletion has to find 101 and 102
    // by walking down from it.
    tree.setCurrentItem(tree.F_Search_on_Root(QStringLiteral("Group")));

    vntest::F_Messages().P_Set_Default_Answer(mrOk);
    fPanel->P_on_Action_Delete(nullptr);

    EXPECT_EQ(F_Stored_IDs(), QStringList{"103"});
    EXPECT_EQ(fRecords, QStringList{"103"});
    EXPECT_EQ(tree.F_Search_on_Root(QStringLiteral("Group")), nullptr);
    EXPECT_NE(fPanel->F_TreeNode_By_Unique_ID(QStringLiteral("103")), nullptr);
    // Two events for each member, a before and an after, as when a single row is deleted.
    EXPECT_EQ(fEvent_IDs.count(QStringLiteral("101")), 2);
    EXPECT_EQ(fEvent_IDs.count(QStringLiteral("102")), 2);
}

TEST_F(Panel_View, a_list_kept_as_files_deletes_the_records_file_and_leaves_the_table_alone)
{
    ASSERT_FALSE(gd_Data_Folder.isEmpty());
    // Setting a data name is what turns this into a list kept as files. The fixture's callback
    // tests the same name and then skips its DELETE statement.
    fPanel->P_Set_Data_Name(QStringLiteral("My List"));
    EXPECT_EQ(fPanel->aData_Name_With_No_Space(), QStringLiteral("My_List"));
    // The folder and the file name keep the space of the data name; the form with the underscore
    // is a separate value.
    EXPECT_EQ(fPanel->F_d_XML_File(QStringLiteral("101")), gd_Data_Folder + QStringLiteral("My List/101-My List.xml"));
    // The folder must exist first, since opening a file for writing does not create missing
    // folders.
    ASSERT_TRUE(QDir().mkpath(fPanel->aData_Path()));
    QFile file(fPanel->F_d_XML_File(QStringLiteral("101")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<A/>");
    file.close();
    P_Add_Rows({QStringLiteral("101")});
    P_Select(QStringLiteral("101"));

    vntest::F_Messages().P_Queue_Answers({mrOk});
    fPanel->P_on_Action_Delete(nullptr);

    EXPECT_FALSE(QFileInfo::exists(file.fileName()));
    EXPECT_TRUE(fRecords.isEmpty());
    // The table row that P_Add_Rows inserted must survive, which shows that the panel does not
    // delete from the table on its own in this mode.
    EXPECT_EQ(F_Stored_IDs(), QStringList{"101"});
}

TEST_F(Panel_View, move_actions_follow_the_rows_position_and_moving_keeps_them_in_step)
{
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
    fPanel->P_Set_Is_Move_Button(true);
    const TvnAction& actions = *fPanel->avnAction();
    const struct
    {
        int _Row;
        bool _Is_Up;
        // The first row cannot go up and the last cannot go down. Row -1 stands for no row and is
        // passed as a null pointer: moving and editing disappear, while delete-all remains.
        bool _Is_Down;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}, {-1, false, false}};
    for (const auto& test_Case : cases) {
        fPanel->P_Check_n_Show_Action_Move(test_Case._Row < 0 ? nullptr : F_View().F_Item(test_Case._Row));
        EXPECT_EQ(actions.Action_Move_Up->isVisible(), test_Case._Is_Up) << test_Case._Row;
        EXPECT_EQ(actions.Action_Move_Down->isVisible(), test_Case._Is_Down) << test_Case._Row;
        EXPECT_EQ(actions.Action_Edit->isVisible(), test_Case._Row >= 0) << test_Case._Row;
        EXPECT_TRUE(actions.Action_Delete_All->isVisible());
    }

    P_Select(QStringLiteral("102"));
    fPanel->P_on_Action_Move_Up_in_vnAction(nullptr);
    EXPECT_EQ(F_Row_IDs(), QStringList({"102", "101", "103"}));
    // The moved row is now at the top, so moving up must vanish without another call to
    // P_Check_n_Show_Action_Move from the test.
    EXPECT_FALSE(actions.Action_Move_Up->isVisible());
    EXPECT_TRUE(actions.Action_Move_Down->isVisible());

    fPanel->P_Set_Is_On_Edit(true);
    // Index 1 is now 101, a middle row that would normally offer both directions, so the hidden
    // actions are due to the edit state and not to the position.
    fPanel->P_Check_n_Show_Action_Move(F_View().F_Item(1));
    EXPECT_FALSE(actions.Action_Delete->isVisible());
    EXPECT_FALSE(actions.Action_Move_Down->isVisible());
}

TEST_F(Panel_View, tree_records_go_under_the_root_of_their_group_and_follow_a_change_of_group)
{
    fPanel = F_New_Panel(TEnum_TreeView_o_ListView_Type::tlt_TreeView);
    TvnTreeView& tree = *fPanel->avnTreeView();

    // The tree is still empty here, so the call has to create the root "Work" before it can hang
    // the new node under it.
    TvnTreeNode* node = fPanel->F_Add_on_vnTreeView_By_Data(QStringLiteral("Work"), QStringLiteral("Mail"),
                                                            QStringLiteral("101"), true);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(F_Node_Name(node->F_Parent()), QStringLiteral("Work"));
    EXPECT_EQ(tree.F_Selected(), node);
    EXPECT_EQ(fEvents, QList<Event>{Event::oe_After_Add_From_OJ_Child});
    EXPECT_EQ(fEvent_IDs, QStringList{"101"});

    // The same node pointer must come back: the node is moved under the new root and renamed, not
    // replaced, so pointers held elsewhere stay usable. An id that is not in the tree gives null.
    EXPECT_EQ(fPanel->F_Check_n_Change_Root(QStringLiteral("Home"), QStringLiteral("Post"), QStringLiteral("101")),
              node);
    EXPECT_EQ(F_Node_Name(node->F_Parent()), QStringLiteral("Home"));
    EXPECT_EQ(node->text(0), QStringLiteral("Post"));
    EXPECT_EQ(fPanel->F_Check_n_Change_Root(QStringLiteral("Home"), QString(), QStringLiteral("999")), nullptr);
}

TEST_F(Panel_View, the_side_strip_runs_the_panels_actions_and_hides_up_and_down_without_move_buttons)
{
    int adds = 0;
    fPanel->avnAction()->Action_Add->P_Set_On_Execute([&](QObject*) { ++adds; });
    // The second pass creates another strip for the same panel, and the accessor must then return
    // the newer one. Each pass clicks Add once, hence the total of 2.
    for (const bool is_Move_Button : {false, true}) {
        TvnPanel_Add_n_Delete_Up_Down* strip =
            fPanel->F_Create_vnPanel_Add_n_Delete_Up_Down_in_vnAction(&fForm, is_Move_Button);
        EXPECT_EQ(fPanel->avnPanel_Add_n_Delete_Up_Down(), strip);
        EXPECT_EQ(strip->width(), 21);  // right-aligned: as high as its parent
        EXPECT_EQ(strip->avnButton_Down()->geometry(), QRect(0, 78, 21, 21));
        EXPECT_EQ(strip->avnButton_Up()->isHidden(), !is_Move_Button) << is_Move_Button;
        EXPECT_EQ(fPanel->aIs_Move_Button(), is_Move_Button);
        strip->avnButton_Add()->P_Click_From(strip->avnButton_Add());
    }
    EXPECT_EQ(adds, 2);
}

// ---- Context menus ----

// The entries of a menu: "-" for a separator, the caption otherwise, marked when hidden or disabled.
QStringList F_Entries(const TvnPopUpMenu& xcMenu)
{
    QStringList entries;
    for (const TvnMenuItem* item : xcMenu.F_Items()) {
        if (item->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        QString entry = item->aCaption();
        if (!item->isVisible()) {
            entry += QStringLiteral(" [hidden]");
        }
        // A hidden entry gets the hidden mark alone, even if it is disabled too; otherwise hiding
        // an action could change its text twice.
        if (item->isVisible() && !item->isEnabled()) {
            entry += QStringLiteral(" [disabled]");
        }
        entries << entry;
    }
    return entries;
}

QString F_With_Hint(const char* xcWord_ID, const QString& xcHint)
{
    // Example: WD0025 with the hint "Insert key" gives "Add (Insert key)".
    return F_Word(QString::fromLatin1(xcWord_ID)) + QStringLiteral(" (") + xcHint + QLatin1Char(')');
}

// The hosts list's set-up: handlers on Add, Edit, Delete, Delete_All, Save and Save_As (both hidden) and
// Go_To_Web; Insert adds, Ctrl+Shift+click edits, a double click goes to the web, the Delete key deletes.
class Panel_View_Menu : public Panel_View
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first because it creates the panel whose actions are used
        // below.
        Panel_View::SetUp();
        TvnAction& actions = *fPanel->avnAction();
        // The handler does nothing, but its presence counts: an action that has a handler gets an
        // entry in the menu.
        const TNotifyEvent nothing = [](QObject*) {};
        for (TvnBasic_Action* action : {actions.Action_Add, actions.Action_Edit, actions.Action_Save,
                                        actions.Action_Save_As, actions.Action_Go_To_Web}) {
            action->P_Set_On_Execute(nothing);
        }
        actions.Action_Delete->P_Set_On_Execute([this](QObject* xcSender) { fPanel->P_on_Action_Delete(xcSender); });
        actions.Action_Delete_All->P_Set_On_Execute(
            [this](QObject* xcSender) { fPanel->P_on_Action_Delete_All(xcSender); });
        actions.Action_Save->setVisible(false);
        actions.Action_Save_As->setVisible(false);
        // Tying an action to a gesture of the view is also what puts the hint in brackets behind
        // its caption.
        F_View().aAction_Insert_on_KeyUp = actions.Action_Add;
        F_View().aAction_Left_with_Ctrl_n_Shift_on_MouseDown = actions.Action_Edit;
        F_View().aAction_DoubleClick = actions.Action_Go_To_Web;
        F_View().aAction_Delete_on_KeyUp = actions.Action_Delete;
    }

    QStringList F_Open_Row_Menu()
    {
        // The popup handler is called directly, which fills the menu without opening it on screen.
        fPanel->P_on_Popup_For_vnListView(F_View().aItem_PopUp());
        return F_Entries(*F_View().aItem_PopUp());
    }

    QString F_Add_Entry() const { return F_With_Hint("WD0025", F_Word(QStringLiteral("WD0052"))); }
};

TEST_F(Panel_View_Menu, a_selected_row_offers_what_the_list_handles_with_the_gesture_hints)
{
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102")});
    P_Select(QStringLiteral("101"));
    // Separators stay even where the group between them has no entries, hence the two in a row.
    // Hidden actions still take up an entry, which brings the menu to 11 entries.
    const QStringList expected{
        F_Add_Entry(),
        F_With_Hint("WD0024", QStringLiteral("Ctrl + Shift + ") + F_Word(QStringLiteral("WD0027"))),
        QStringLiteral("-"),
        F_Word(QStringLiteral("WD0610")) + QStringLiteral(" [hidden]"),
        F_Word(QStringLiteral("WD0529")) + QStringLiteral(" [hidden]"),
        QStringLiteral("-"),
        F_With_Hint("WD0712", F_Word(QStringLiteral("WD0432"))),
        QStringLiteral("-"),
        QStringLiteral("-"),
        F_With_Hint("WD0069", F_Word(QStringLiteral("WD0159"))),
        F_Word(QStringLiteral("WD0251")),
    };
    EXPECT_EQ(F_Open_Row_Menu(), expected);
}

TEST_F(Panel_View_Menu, without_a_selection_or_without_rows_only_the_list_entries_remain)
{
    P_Add_Rows({QStringLiteral("101")});
    F_View().P_Unselect_All();
    // Editing, saving, going to the web and deleting one row need a selected row and drop out.
    // Delete-all needs rows and not a selection, so it goes only in the next step, when the view
    // is empty.
    EXPECT_EQ(F_Open_Row_Menu(), QStringList({F_Add_Entry(), "-", "-", F_Word(QStringLiteral("WD0251"))}));

    F_View().P_Free_Data_with_No_Warning();
    fPanel->P_on_Popup_For_vnListView(F_View().aOther_PopUp());
    EXPECT_EQ(F_Entries(*F_View().aOther_PopUp()), QStringList({F_Add_Entry(), "-"}));
}

TEST_F(Panel_View_Menu, is_built_anew_at_each_opening_and_asks_the_vetoes_each_time)
{
    P_Add_Rows({QStringLiteral("101")});
    P_Select(QStringLiteral("101"));
    bool is_Add_Allowed = false;
    // The hook reads the variable by reference, so changing it between two openings changes the
    // answer without installing a new hook.
    fPanel->aOn_Is_Action_Add = [&](bool& xvValue) { xvValue = is_Add_Allowed; };

    EXPECT_FALSE(F_Open_Row_Menu().contains(F_Add_Entry()));
    is_Add_Allowed = true;
    const QStringList entries = F_Open_Row_Menu();
    EXPECT_EQ(entries.count(F_Add_Entry()), 1);
    // Eleven is the size of the full menu for a selected row. Entries left over from the first
    // opening would make it larger.
    EXPECT_EQ(entries.size(), 11);
}

TEST_F(Panel_View_Menu, a_row_that_may_not_be_deleted_shows_a_disabled_entry_in_place_of_delete)
{
    P_Add_Rows({QStringLiteral("101")});
    P_Select(QStringLiteral("101"));
    // The list is matched against the row's text, not its id; P_Add_Rows names the row for id 101
    // "Item 101".
    fPanel->asList_For_None_Delete_Text() << QStringLiteral("Item 101");

    const QStringList entries = F_Open_Row_Menu();
    EXPECT_TRUE(entries.contains(F_Word(QStringLiteral("WD0738")) + QStringLiteral(" [disabled]")));
    EXPECT_FALSE(entries.contains(F_With_Hint("WD0069", F_Word(QStringLiteral("WD0159")))));

    // The action itself is disabled by the same rule, so a button or key tied to it agrees with
    // the menu.
    fPanel->P_Check_n_Show_Action_Move(F_View().F_Item(0));
    EXPECT_FALSE(fPanel->avnAction()->Action_Delete->isEnabled());
}

TEST_F(Panel_View_Menu, the_hot_key_entry_shows_the_key_and_the_check_glyph_only_when_marked)
{
    P_Add_Rows({QStringLiteral("101")});
    P_Select(QStringLiteral("101"));
    TvnBasic_Action* hotkey = fPanel->avnAction()->Action_Form_Hotkey;
    hotkey->P_Set_On_Execute([](QObject*) {});
    // Each call rebuilds the menu before searching it, so a returned entry should be examined
    // before the next call.
    const auto entry_Of = [&](const QString& xcCaption) -> const TvnMenuItem* {
        fPanel->P_on_Popup_For_vnListView(F_View().aItem_PopUp());
        for (const TvnMenuItem* item : F_View().aItem_PopUp()->F_Items()) {
            if (item->aCaption() == xcCaption) {
                return item;
            }
        }
        return nullptr;
    };

    fPanel->aOn_Is_Action_Form_Hotkey = [](bool& xvShow, bool& xvMark, QString& xvText) {
        xvShow = true;
        xvMark = true;
        xvText = QStringLiteral("Ctrl+Alt+H");
    };
    const TvnMenuItem* marked = entry_Of(hotkey->aCaption() + QStringLiteral(" (Ctrl+Alt+H)"));
    ASSERT_NE(marked, nullptr);
    EXPECT_GE(marked->aImageIndex(), 0);

    // Show without a mark or a text: the caption then carries no brackets and the image index is
    // -1.
    fPanel->aOn_Is_Action_Form_Hotkey = [](bool& xvShow, bool&, QString&) { xvShow = true; };
    const TvnMenuItem* plain = entry_Of(hotkey->aCaption());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->aImageIndex(), -1);

    // A hook that sets nothing yields no entry, so the show flag must start out as false.
    fPanel->aOn_Is_Action_Form_Hotkey = [](bool&, bool&, QString&) {};
    EXPECT_EQ(entry_Of(hotkey->aCaption()), nullptr);
}

TEST_F(Panel_View_Menu, delete_checked_is_offered_only_while_a_shown_check_box_is_checked)
{
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102")});
    P_Select(QStringLiteral("101"));
    fPanel->avnAction()->Action_Delete_Checked->P_Set_On_Execute(
        [this](QObject* xcSender) { fPanel->P_on_Action_Delete_Checked(xcSender); });
    const QString entry = F_Word(QStringLiteral("WD0851"));

    // The boxes are visible but none is checked yet, which is not enough for the entry to appear.
    fPanel->P_Do_Show_CheckBox(true, false);
    EXPECT_FALSE(F_Open_Row_Menu().contains(entry));
    F_View().P_Set_Checked(F_View().F_Item(1), true);
    EXPECT_TRUE(F_Open_Row_Menu().contains(entry));

    vntest::F_Messages().P_Queue_Answers({mrOk});
    // Row 102 is checked while 101 is selected. Only 102 goes, so the action follows the check
    // marks and not the selection.
    fPanel->avnAction()->Action_Delete_Checked->F_Execute();
    EXPECT_EQ(F_Row_IDs(), QStringList{"101"});
    EXPECT_EQ(F_Stored_IDs(), QStringList{"101"});
    EXPECT_EQ(fRecords, QStringList{"101"});
}

TEST_F(Panel_View_Menu, a_go_to_web_veto_of_no_drops_go_to_web_but_keeps_copy_in_the_list)
{
    P_Add_Rows({QStringLiteral("101")});
    P_Select(QStringLiteral("101"));
    TvnBasic_Action* copy = fPanel->avnAction()->Action_Copy_To_Clipboard;
    copy->P_Set_On_Execute([](QObject*) {});
    // The veto must remove the one entry; Copy has a handler of its own and is not affected by it.
    fPanel->aOn_Is_Action_Go_To_Web = [](bool& xvValue) { xvValue = false; };

    const QStringList entries = F_Open_Row_Menu();
    EXPECT_FALSE(entries.contains(F_With_Hint("WD0712", F_Word(QStringLiteral("WD0432")))));
    EXPECT_TRUE(entries.contains(copy->aCaption()));
}

// ---- The panel's own status bar ----

// The panel's status bar, built once the actions the test gives a handler have one.
class Panel_View_Status_Bar : public Panel_View
{
protected:
    TvnStatusBar& F_Bar(const TNotifyEvent& xcEvent = nullptr)
    {
        fPanel->P_Create_vnStatusBar(&fForm, xcEvent);
        return *fPanel->avnStatusBar();
    }
    // A handler that counts its runs under the action's name.
    void P_Count_Runs(TvnBasic_Action* xvAction, const QString& xcName)
    {
        // The name is captured by value because the handler runs long after this call has
        // returned.
        xvAction->P_Set_On_Execute([this, xcName](QObject*) { fRuns << xcName; });
    }
    static QStringList F_Open_Option_Menu(TvnStatusBar& xvBar)
    {
        TvnPopUpMenu* menu = xvBar.avnButton_Option()->avnPopUpMenu();
        // The menu is filled when it is about to show. Emitting the signal by hand builds it
        // without opening a popup.
        emit menu->aboutToShow();
        return F_Entries(*menu);
    }

    QStringList fRuns;
};

TEST_F(Panel_View_Status_Bar, holds_the_option_button_and_a_button_for_each_action_the_list_handles_in_order)
{
    TvnAction& actions = *fPanel->avnAction();
    P_Count_Runs(actions.Action_Refresh, QStringLiteral("refresh"));
    P_Count_Runs(actions.Action_Add, QStringLiteral("add"));
    P_Count_Runs(actions.Action_Search_on_vnEdit, QStringLiteral("search"));
    fPanel->P_Set_Data_Name(QStringLiteral("My List"));
    TvnStatusBar& bar = F_Bar();

    EXPECT_EQ(bar.parentWidget(), &fForm);
    EXPECT_EQ(bar.aForm(), &fForm);
    EXPECT_EQ(bar.Images(), F_vnImageList_Mother());
    TvnStatusBar_Panels* panels = bar.Panels();
    // Three handled actions give five panels: the option button, refresh, add, and two for search,
    // which brings its edit along with its button.
    ASSERT_EQ(panels->Count(), 5);
    EXPECT_EQ(panels->Items(0), bar.avnStatusBar_Panel_For_Option());
    EXPECT_EQ(panels->Items(1), bar.avnStatusBar_Panel_For_Button_Refresh());
    EXPECT_EQ(panels->Items(2), bar.F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Add));
    EXPECT_EQ(panels->Items(3), bar.avnStatusBar_Panel_For_Edit_Search());
    EXPECT_EQ(panels->Items(4), bar.F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Search));
    EXPECT_EQ(bar.avnButton_Option()->aImageIndex(), 139);
    EXPECT_EQ(bar.avnButton_Option()->toolTip(), QStringLiteral("My List ") + F_Word(QStringLiteral("WD0014")));

    TvnEdit* edit = bar.avnEdit_Search();
    EXPECT_EQ(edit->text(), F_Word(QStringLiteral("WD0114"))) << "the grey comment while empty";
    // text() returns the grey comment shown on screen, while aText() returns what was really
    // entered, here nothing.
    EXPECT_EQ(edit->aText(), QString());
    EXPECT_EQ(edit->toolTip(), F_Word(QStringLiteral("WD1025")));
    EXPECT_EQ(edit->aForm(), &fForm);

    bar.avnButton_Refresh()->click();
    bar.avnButton_Add()->click();
    fForm.show();
    // Keyboard focus needs a window that is really on screen, so the test waits for it before
    // typing. The keys go to whichever widget then has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));
    edit->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("example"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fRuns, (QStringList{"refresh", "add", "search"})) << "Enter in the edit presses the search button";
    EXPECT_EQ(edit->aText(), QStringLiteral("example"));
}

TEST_F(Panel_View_Status_Bar, without_handlers_holds_the_option_button_alone_whose_menu_a_given_event_builds)
{
    int openings = 0;
    // No action has a handler, so the option panel is the only one. The event passed in runs when
    // the option menu is about to show, once per opening.
    TvnStatusBar& bar = F_Bar([&openings](QObject*) { ++openings; });
    ASSERT_EQ(bar.Panels()->Count(), 1);
    EXPECT_EQ(bar.avnButton_Refresh(), nullptr);
    EXPECT_EQ(bar.avnButton_Add(), nullptr);
    EXPECT_EQ(bar.avnEdit_Search(), nullptr);
    EXPECT_EQ(bar.avnButton_Option()->toolTip(), F_Word(QStringLiteral("WD0014"))) << "no data name";
    F_Open_Option_Menu(bar);
    EXPECT_EQ(openings, 1);
}

TEST_F(Panel_View_Status_Bar, the_option_menu_switches_the_check_boxes_and_offers_delete_all_only_with_rows)
{
    TvnAction& actions = *fPanel->avnAction();
    actions.Action_Show_CheckBox->P_Set_On_Execute(
        [this](QObject* xcSender) { fPanel->P_on_Action_Show_CheckBox(xcSender); });
    actions.Action_Delete_All->P_Set_On_Execute([this](QObject* xcSender) { fPanel->P_on_Action_Delete_All(xcSender); });
    TvnStatusBar& bar = F_Bar();
    const QString show_CheckBox = actions.Action_Show_CheckBox->aCaption();
    const QString delete_All = actions.Action_Delete_All->aCaption();

    // Without rows the separator is left out along with delete-all, so the menu does not end in a
    // bare line.
    EXPECT_EQ(F_Open_Option_Menu(bar), QStringList{show_CheckBox});
    P_Add_Rows({QStringLiteral("101"), QStringLiteral("102")});
    EXPECT_EQ(F_Open_Option_Menu(bar), (QStringList{show_CheckBox, "-", delete_All}));

    // The first entry runs the check-box switch.
    bar.avnButton_Option()->avnPopUpMenu()->F_Items().first()->trigger();
    EXPECT_TRUE(fPanel->aIs_Show_CheckBox());
    EXPECT_TRUE(F_View().aIs_Checkboxes());
    // The last one deletes every row and record after the question.
    F_Open_Option_Menu(bar);
    vntest::F_Messages().P_Queue_Answers({mrOk});
    // The menu was rebuilt just before this while rows existed, so its last entry is delete-all.
    bar.avnButton_Option()->avnPopUpMenu()->F_Items().last()->trigger();
    EXPECT_TRUE(F_Row_IDs().isEmpty());
    EXPECT_TRUE(F_Stored_IDs().isEmpty());
    EXPECT_EQ(F_Open_Option_Menu(bar), QStringList{show_CheckBox}) << "no rows: no delete-all entry";
}

}  // namespace
