/*
 * Drives a TvnListView through searching, renaming, sorting, selecting, checking, moving,
 * deleting, and mouse and key input, and checks what each step leaves behind. Each test starts
 * from a fresh fixture: SetUp builds the view with its columns, P_Fill appends rows, and the
 * assertions read rows back by index or by data name. Two recorders run alongside: fChanges
 * collects the rows passed to the change callback, and vntest::F_Messages() keeps the texts shown
 * and hands out queued answers. An answer therefore has to be queued before the call that asks,
 * and both recorders have to be emptied before the step being measured.
 */
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/storage/create_table.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QAbstractItemModelTester>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Texts of one row in column order. P_Fill decodes them as UTF-8 and uses the name twice, as the
// data name and as the text of column 1.
struct TRow
{
    const char* _Number;
    const char* _Name;
    const char* _IP;
};

// A form holding a list view with a number column, a name column and an IP column; each row's data name is its
// name text and its unique id "id" + its first index.
class List_View_Operations : public ::testing::Test
{
protected:
    // Prepares the folder and core tables first, then the view, and only then the columns. Their
    // order fixes the indexes used by the tests: 0 is the number (the caption), 1 the name and 2
    // the IP.
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        fForm.setObjectName(QStringLiteral("TForm_Hosts"));
        fForm.resize(600, 400);
        fView = new TvnListView(&fForm);
        fView->P_Set_Name(QStringLiteral("Hosts"));
        fView->setGeometry(0, 0, 600, 400);
        // The model is checked at every change: the columns made, rows added, moved and removed, the order changed.
        fModel_Tester = std::make_unique<QAbstractItemModelTester>(fView->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        fView->F_Add_Column_For_Number(40);
        fView->F_Add_Column(QStringLiteral("Name"), 100, Qt::AlignLeft, true, false);
        fView->F_Add_Column_For_IP(100);
        fView->P_Create_Column();
        // Registered before any row exists, so filling also reports here; P_Fill clears the list
        // afterwards.
        fView->P_Set_On_Change([this](QObject*, TvnListItem* xcRow) { fChanges << xcRow; });
        // Drops whatever setup reported, because tests compare the complete list of texts.
        vntest::F_Messages().P_Reset();
    }

    // Appends rows and does not clear the view, so a second call adds below the first. The ids
    // restart at "id0" on each call: two calls without emptying the view leave rows that share an
    // id, which matters to tests that search by id.
    void P_Fill(std::initializer_list<TRow> xcRows)
    {
        int index = 0;
        for (const TRow& row : xcRows) {
            TParameter_ListItem parameter;
            parameter._Name = QString::fromUtf8(row._Name);
            parameter._Unique_ID = QStringLiteral("id%1").arg(index++);
            // Index -1 puts the row at the end, so in an unsorted view F_Item(i) is the i-th row
            // filled.
            TvnListItem* item = fView->F_Add(parameter, -1);
            item->setText(0, QString::fromUtf8(row._Number));
            item->setText(1, QString::fromUtf8(row._Name));
            item->setText(2, QString::fromUtf8(row._IP));
        }
        // Forgets the changes caused by filling, so that a test sees just those of its own steps.
        fChanges.clear();
    }

    void P_Fill_Three() { P_Fill({{"1", "alpha", "10.0.0.1"}, {"2", "Beta", "10.0.0.2"}, {"3", "gamma", "10.0.0.3"}}); }

    // Reads the names held in the rows' data, not the texts of column 1. The two can differ, as
    // after F_Rename or setText.
    QStringList F_Names() const { return fView->F_sList_of_Item_Name(); }

    // The centre is in viewport coordinates, so clicks at this point must be sent to
    // fView->viewport(), not to the view itself.
    QPoint F_Row_Point(int xcIndex) const { return fView->visualItemRect(fView->F_Item(xcIndex)).center(); }

    // Declared first and so destroyed last: the model tester goes away before the form deletes its
    // child view.
    QWidget fForm;
    // Owned by fForm through the Qt parent link; the fixture must not delete it.
    TvnListView* fView = nullptr;
    std::unique_ptr<QAbstractItemModelTester> fModel_Tester;
    // Borrowed pointers, used for comparison. A row deleted later leaves its pointer here, so
    // don't dereference entries after a delete.
    QList<TvnListItem*> fChanges;
};

// An action owned by the test that counts its triggers.
struct TCounted_Action
{
    // The handler keeps this object's address, so a counter has to stay where it was built. The
    // connection ends when _Action is destroyed.
    TCounted_Action() { QObject::connect(&_Action, &QAction::triggered, [this] { ++_Count; }); }
    QAction _Action;
    int _Count = 0;
};

}  // namespace

// Runs both search methods over one table. F_Search wants the whole text and ignores case, while
// F_Search_Include accepts a part of the text but respects case.
TEST_F(List_View_Operations, Search_Compares_The_Named_Texts)
{
    P_Fill_Three();
    struct TCase
    {
        const char* _Key;
        // 0 is the caption, 1 and 2 are the columns after it, and -1 looks through all columns.
        int _Column;
        bool _Is_Include;
        int _Expected;  // row index, -1 for none
    };
    // "10.0.0" fails in column 2 because it is only the start of the addresses. "eta" is found
    // inside "Beta" by the contains search, yet "ETA" is not. Column 5 gives no match rather than
    // an error.
    const TCase cases[] = {
        {"BETA", 1, false, 1},       // sub-item 0, case ignored
        {"10.0.0.3", -1, false, 2},  // any sub-item
        {"beta", -1, false, 1},
        {"3", 0, false, 2},  // caption
        {"10.0.0", 2, false, -1},
        {"eta", 1, true, 1},  // contains, case-sensitive
        {"ETA", 1, true, -1},
        {"lph", -1, true, 0},
        {"x", 5, false, -1},  // no such column
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c._Key);
        const QString key = QString::fromLatin1(c._Key);
        TvnListItem* found = c._Is_Include ? fView->F_Search_Include(key, c._Column) : fView->F_Search(key, c._Column);
        EXPECT_EQ(found, c._Expected < 0 ? nullptr : fView->F_Item(c._Expected));
    }
}

TEST_F(List_View_Operations, Search_n_Select_Selects_Or_Tells_Why_Not)
{
    EXPECT_EQ(fView->F_Search("a", 1), nullptr);  // empty view
    P_Fill_Three();
    // The third argument decides whether a failure is told. Three failing calls leave two texts:
    // the call without a word asks for one, the first "delta" reports no result, and the second
    // "delta" stays silent.
    EXPECT_EQ(fView->F_Search_n_Select(QString(), 1, true), nullptr);
    EXPECT_EQ(fView->F_Search_n_Select(QStringLiteral("delta"), 1, true), nullptr);
    EXPECT_EQ(fView->F_Search_n_Select(QStringLiteral("delta"), 1, false), nullptr);
    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              (QStringList{QStringLiteral("조회 단어를 넣어주시겠습니까 ?"), QStringLiteral("조회 결과가 없습니다.")}));
    EXPECT_EQ(fView->F_Search_n_Select(QStringLiteral("GAMMA"), 1, true), fView->F_Item(2));
    EXPECT_TRUE(fView->F_Item(2)->isSelected());
    // Selecting the found row reports exactly one change, and the failed searches before it report
    // none.
    EXPECT_EQ(fChanges, QList<TvnListItem*>{fView->F_Item(2)});
}

// A row is found by its record's id wherever the search looks first: the row named as likely, the current row, or
// neither of them holding the id.
TEST_F(List_View_Operations, A_Row_Is_Found_By_Its_Id_Wherever_The_Search_Looks_First)
{
    P_Fill({{"1", "a", ""}, {"2", "b", ""}, {"3", "c", ""}, {"4", "d", ""}});
    // Makes row 1 the current row for the whole table. The searches below pass false and so do not
    // select what they find, which keeps this starting point the same for each case.
    fView->setCurrentItem(fView->F_Item(1));
    const struct
    {
        const char* _What;
        const char* _Unique_ID;
        // A hint only: a wrong, negative or too large index must still lead to the right row. For
        // "id2" with hint 0, row 0 and current row 1 both miss, and row 2 is found by looking
        // further.
        int _Likely_Index;
        int _Found;
    } cases[] = {
        {"the likely row holds it", "id3", 3, 3},
        {"the likely row is another, the current row holds it", "id1", 2, 1},
        {"neither holds it", "id2", 0, 2},
        {"the likely index lies beyond the rows", "id0", 9, 0},
        {"no likely row given", "id3", -1, 3},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(fView->F_Search_By_Unique_ID(QString::fromLatin1(each._Unique_ID), false, each._Likely_Index),
                  fView->F_Item(each._Found))
            << each._What;
    }
    EXPECT_EQ(fView->F_Search_By_Unique_ID(QStringLiteral("id9"), false, 1), nullptr) << "no row holds the id";
}

TEST_F(List_View_Operations, Data_Searches_And_Unique_Alias_Name)
{
    // "web0" and "web1" are present so that the first two numbered forms of "web" are taken.
    P_Fill({{"1", "web", ""}, {"2", "web0", ""}, {"3", "web1", ""}});
    fView->F_Item(1)->aData()->_Other_Text = QStringLiteral("Other");
    // The search on data names respects case, unlike F_Search on the column texts; the search on
    // _Other_Text below ignores it.
    EXPECT_EQ(fView->F_Search_on_Data(QStringLiteral("web0"), false), fView->F_Item(1));
    EXPECT_EQ(fView->F_Search_on_Data(QStringLiteral("WEB0"), false), nullptr);
    // With true as second argument the row found is also selected.
    EXPECT_EQ(fView->F_Search_By_Unique_ID(QStringLiteral("id2"), true), fView->F_Item(2));
    EXPECT_TRUE(fView->F_Item(2)->isSelected());
    EXPECT_EQ(fView->F_Search_on_Other_Text(QStringLiteral("other")), fView->F_Item(1));
    // A number is appended, counting from 0 until the name is free: web0 and web1 exist, so web2
    // results. A number is added even when the plain name is unused, hence ftp0.
    EXPECT_EQ(fView->F_Unigue_Alias_Name(QStringLiteral("web")), QStringLiteral("web2"));
    EXPECT_EQ(fView->F_Unigue_Alias_Name(QStringLiteral("ftp")), QStringLiteral("ftp0"));
}

TEST_F(List_View_Operations, Rename_Refuses_Without_Selection_And_On_Duplicates)
{
    P_Fill_Three();
    // Nothing is selected yet, so both calls are refused. Together with the duplicate below that
    // makes three refusals but two texts, so one of these two is refused silently.
    EXPECT_FALSE(fView->F_Rename(QString(), QString()));
    EXPECT_FALSE(fView->F_Rename(QStringLiteral("delta"), QString()));
    fView->P_Select(1);
    // "alpha" belongs to row 0 while row 1 is selected, so the new name would occur twice.
    EXPECT_FALSE(fView->F_Rename(QStringLiteral("alpha"), QString()));
    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              (QStringList{QStringLiteral("대상을 선택해 주시겠습니까 ?"), QStringLiteral("동일한 이름의 항목이 존재합니다 !")}));
    EXPECT_EQ(F_Names(), (QStringList{"alpha", "Beta", "gamma"}));

    // A successful rename writes the name and alias into the row's data only. A caller that wants
    // the new name displayed has to set the column text itself.
    EXPECT_TRUE(fView->F_Rename(QStringLiteral("delta"), QStringLiteral("D")));
    EXPECT_EQ(fView->F_Item(1)->aData()->_Name, QStringLiteral("delta"));
    EXPECT_EQ(fView->F_Item(1)->aData()->_Alias, QStringLiteral("D"));
    EXPECT_EQ(fView->F_Item(1)->text(1), QStringLiteral("Beta"));  // the caption stays
}

TEST_F(List_View_Operations, Change_Text_Replaces_In_The_Given_Column)
{
    P_Fill({{"1", "Host", "host.local"}, {"2", "HOST two", "x"}});
    // The word is matched without regard to case and replaced inside the text, so "HOST two"
    // becomes "web two". Column 2 keeps "host.local" because only column 1 was named.
    fView->P_Change_Text(QStringLiteral("host"), QStringLiteral("web"), 1);
    EXPECT_EQ(fView->F_Item(0)->text(1), QStringLiteral("web"));
    EXPECT_EQ(fView->F_Item(1)->text(1), QStringLiteral("web two"));
    EXPECT_EQ(fView->F_Item(0)->text(2), QStringLiteral("host.local"));
    // Column -1 applies the replacement to all columns, which now reaches "host.local".
    fView->P_Change_Text(QStringLiteral("HOST"), QStringLiteral("h"), -1);
    EXPECT_EQ(fView->F_Item(0)->text(2), QStringLiteral("h.local"));
}

TEST_F(List_View_Operations, Selection_Moves_And_Scrolls)
{
    P_Fill_Three();
    fView->P_Next();  // nothing selected: nothing
    EXPECT_TRUE(fView->selectedItems().isEmpty());
    fView->P_Select(5);  // neither 5 nor 4
    EXPECT_TRUE(fView->selectedItems().isEmpty());
    // An index without a row falls back to the one before it: 3 selects row 2, whereas 5 would
    // fall back to 4, which does not exist either.
    fView->P_Select(3);  // the row before
    EXPECT_TRUE(fView->F_Item(2)->isSelected());
    fView->P_Before();
    EXPECT_TRUE(fView->F_Item(1)->isSelected());
    fView->P_Next();
    fView->P_Next();  // past the end: stays
    EXPECT_EQ(fView->F_SelectedIndex_sList(), QStringList{"2"});
    fView->P_Select_First_Item();
    EXPECT_EQ(fView->F_SelectedIndex_sList(), QStringList{"0"});

    // The same move through the interface must act like the direct call: row 0 was selected, so
    // row 1 follows.
    IRow_Mover& mover = *fView;
    mover.P_Next();
    EXPECT_EQ(fView->F_SelectedIndex_sList(), QStringList{"1"});
    // Gives the neighbour below, or the one above when the row is the last: row 2 yields row 1,
    // row 0 yields row 1.
    EXPECT_EQ(fView->F_Next_ListItem(fView->F_Item(2)), fView->F_Item(1));
    EXPECT_EQ(fView->F_Next_ListItem(fView->F_Item(0)), fView->F_Item(1));

    fView->P_Set_Is_Multi_Select(true);
    // Rows 0 and 1 are now both selected; selecting the last item must replace them, not add to
    // them.
    fView->F_Item(0)->setSelected(true);
    fView->P_Select_Last_Item();
    EXPECT_EQ(fView->F_SelectedIndex_sList(), QStringList{"2"});
}

TEST_F(List_View_Operations, Selected_Rows_Come_In_Row_Order_Once_Each_And_Only_Whole_Rows)
{
    P_Fill_Three();
    // Appends a fourth row, which becomes index 3.
    P_Fill({{"4", "delta", "10.0.0.4"}});
    fView->P_Set_Is_Multi_Select(true);
    // Selected from the bottom up, so a result in order of selection would differ from the
    // expected row order.
    fView->F_Item(3)->setSelected(true);
    fView->F_Item(0)->setSelected(true);
    // Row 2 once more inside a range that also holds row 3.
    fView->selectionModel()->select(QItemSelection(fView->model()->index(2, 0), fView->model()->index(3, 0)),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(fView->F_List_Of_Selected_ListItem(),
              (QList<TvnListItem*>{fView->F_Item(0), fView->F_Item(2), fView->F_Item(3)}));
    // A cell beside the first column does not select its row.
    fView->clearSelection();
    // Without the Rows flag only this one cell in column 1 is selected. A row counts as selected
    // through its first column, so the list stays empty.
    fView->selectionModel()->select(fView->model()->index(1, 1), QItemSelectionModel::Select);
    EXPECT_TRUE(fView->F_List_Of_Selected_ListItem().isEmpty());
}

TEST_F(List_View_Operations, Scroll_Brings_The_Row_To_The_Top)
{
    // Sixty rows exceed the view's height of 400, which leaves room to scroll row 20 to the top.
    for (int index = 0; index < 60; ++index) {
        P_Fill({{"1", "row", ""}});
    }
    fForm.show();
    // Row positions are read from the screen layout below, so the window has to be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));
    fView->P_Scroll(fView->F_Item(20));
    EXPECT_TRUE(fView->F_Item(20)->isSelected());
    EXPECT_EQ(fView->itemAt(5, 5), fView->F_Item(20));
    fView->P_Scroll_Item_to_Top(25);  // the row 5 rows away from the top row
    EXPECT_EQ(fView->itemAt(5, 5), fView->F_Item(5));
}

TEST_F(List_View_Operations, Check_All_And_Check_By_List)
{
    P_Fill_Three();
    fView->P_Set_Is_Checkboxes(true);
    fView->P_Check_All();
    EXPECT_EQ(fView->F_Checked_Index_sList(), (QStringList{"0", "1", "2"}));
    // Sets check marks, not the selection, and replaces the previous marks: row 1 loses its mark.
    // "7" has no row and "x" is no number, so both are passed over. The result comes back in row
    // order although "2" was given before "0".
    fView->P_Select_By_sList({"2", "7", "x", "0"});
    EXPECT_EQ(fView->F_Checked_Index_sList(), (QStringList{"0", "2"}));
    EXPECT_EQ(fView->F_sList_of_Checked_Item_Name(), (QStringList{"alpha", "gamma"}));
    EXPECT_EQ(fView->F_sList_of_Checked_Unique_ID(), (QStringList{"id0", "id2"}));
    fView->P_UnCheck_All();
    EXPECT_TRUE(fView->F_Checked_Index_sList().isEmpty());
}

TEST_F(List_View_Operations, Header_Clicks_Sort_Number_And_Text_Columns)
{
    // "1,000" must count as 1000, above 200 and 30. Compared as text it would come before "200".
    P_Fill({{"200", "b", ""}, {"1,000", "C", ""}, {"30", "a", ""}, {"", "d", ""}});
    fForm.show();
    int after_clicks = 0;
    fView->On_Column_Click_After = [&after_clicks](QObject*, int) { ++after_clicks; };
    struct TCase
    {
        int _Column;
        QStringList _Names;
    };
    // The clicks build on each other: a repeated column reverses the direction, and a new column
    // starts descending again.
    const TCase clicks[] = {
        {0, {"C", "b", "a", "d"}},  // number column, first click descending
        {0, {"d", "a", "b", "C"}},  // empty counts 0
        {1, {"d", "C", "b", "a"}},  // another column: descending, case ignored
        {1, {"a", "b", "C", "d"}},
    };
    for (const TCase& click : clicks) {
        SCOPED_TRACE(click._Column);
        // The counter is tested too because the first click must go through the real header,
        // whatever column the view names as sorted at the start. After that, only a repeat on the
        // same column calls the handler directly.
        if (click._Column == fView->aSorted_Column() && after_clicks > 0) {
            fView->P_on_Column_Click(fView, click._Column);  // a quick second click would be a double click
        } else {
            QTest::mouseClick(fView->header()->viewport(), Qt::LeftButton, {},
                              QPoint(fView->header()->sectionViewportPosition(click._Column) + 5, 5));
        }
        EXPECT_EQ(F_Names(), click._Names);
    }
    EXPECT_EQ(after_clicks, 4);
    // The valid columns are 0 to 2, so this click neither sorts nor runs the callback.
    fView->P_on_Column_Click(fView, 3);  // beyond the columns
    EXPECT_EQ(after_clicks, 4);
    // Sorting by column directly keeps the ascending direction reached by the last click instead
    // of reversing it.
    fView->P_Column_Sort(2 - 1);
    EXPECT_EQ(F_Names(), (QStringList{"a", "b", "C", "d"}));
}

// While a header sort holds, a row whose sorted text is set takes its place in that order: below the rows it does
// not come before (equal texts in the order they came), in a long list as in a short one.
TEST_F(List_View_Operations, A_Row_Set_While_Sorted_Takes_Its_Place_In_The_Order)
{
    P_Fill({{"", "b", ""}, {"", "D", ""}, {"", "a", ""}, {"", "c", ""}});
    // The first click on a column sorts descending, so a second is needed to reach ascending
    // order. "D" then follows "c" because case is ignored.
    fView->P_on_Column_Click(fView, 1);  // descending
    fView->P_on_Column_Click(fView, 1);  // ascending
    ASSERT_EQ(F_Names(), (QStringList{"a", "b", "c", "D"}));
    struct TCase
    {
        const char* _Name;
        QStringList _Names;
    };
    // Each case adds one row to the result of the case before. The last "b" goes below both "b"
    // and "B" and lands at index 5.
    const TCase cases[] = {
        {"B", {"a", "b", "B", "c", "D"}},  // after the equal text without case
        {"", {"", "a", "b", "B", "c", "D"}},
        {"e", {"", "a", "b", "B", "c", "D", "e"}},
        {"A", {"", "a", "A", "b", "B", "c", "D", "e"}},
        {"b", {"", "a", "A", "b", "B", "b", "c", "D", "e"}},
    };
    // Starts above the ids "id0" to "id3" given by P_Fill, so the new ids are unique.
    int next = 10;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c._Name);
        TParameter_ListItem parameter;
        parameter._Name = QString::fromUtf8(c._Name);
        parameter._Unique_ID = QStringLiteral("id%1").arg(next++);
        // The row enters at index 0; setting its text in the sorted column is what moves it to its
        // place.
        fView->F_Add(parameter, 0)->setText(1, parameter._Name);
        EXPECT_EQ(F_Names(), c._Names);
    }
    // The same in descending order, after a row's text changed.
    fView->P_on_Column_Click(fView, 1);
    // Not a plain reversal of the ascending list: equal texts keep their order, so "b", "B", "b"
    // and "a", "A" stand as before.
    ASSERT_EQ(F_Names(), (QStringList{"e", "D", "c", "b", "B", "b", "a", "A", ""}));
    // The last row gets "C" and moves from index 8 to index 3, just under "c" at index 2. The
    // column text is checked because the data name does not change with setText.
    fView->F_Item(8)->setText(1, QStringLiteral("C"));
    EXPECT_EQ(fView->F_Item(3)->text(1), QStringLiteral("C")) << "below the equal \"c\"";
}

TEST_F(List_View_Operations, Delete_Removes_The_Given_Row_After_The_Question)
{
    struct TCase
    {
        const char* _Name;
        int _Selected;  // -1 none
        int _Given;     // -1: nullptr
        int _Answer;
        bool _Expected;
        QStringList _Left;
        int _Selected_After;  // -1 none
    };
    // After a delete the row above the removed one becomes selected, even if another row was
    // selected before: with row 0 selected and row 2 deleted, row 1 ends up selected. Deleting row
    // 0 has no row above and leaves no selection. Refusing the question leaves both rows and
    // selection as they were.
    const TCase cases[] = {
        {"first selected row", 0, 0, mrOk, true, {"Beta", "gamma"}, -1},
        {"last selected row", 2, 2, mrOk, true, {"alpha", "Beta"}, 1},
        {"given row other than the selected", 0, 2, mrOk, true, {"alpha", "Beta"}, 1},
        {"nullptr means the selected row", 1, -1, mrOk, true, {"alpha", "gamma"}, 0},
        {"No keeps the rows", 1, 1, mrNo, false, {"alpha", "Beta", "gamma"}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c._Name);
        // Empties the view without a question, so each case starts from the same three rows.
        fView->P_Free_Data_with_No_Warning();
        P_Fill_Three();
        if (c._Selected >= 0) {
            fView->P_Select(c._Selected);
        }
        // P_Select may itself report a change, so the list is cleared after it and before the
        // delete.
        fChanges.clear();
        vntest::F_Messages().P_Reset();
        vntest::F_Messages().P_Queue_Answers({c._Answer});
        EXPECT_EQ(fView->F_Delete(c._Given < 0 ? nullptr : fView->F_Item(c._Given), true), c._Expected);
        EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{F_Word(QStringLiteral("WD0814"))});
        EXPECT_EQ(F_Names(), c._Left);
        EXPECT_EQ(fView->F_SelectedIndex_sList(),
                  c._Selected_After < 0 ? QStringList{} : QStringList{QString::number(c._Selected_After)});
        // Moving the selection reports exactly one change, for the newly selected row. The refused
        // delete and the delete without a new selection are left out of this check.
        if (c._Expected && c._Selected_After >= 0) {
            EXPECT_EQ(fChanges, QList<TvnListItem*>{fView->F_Item(c._Selected_After)});
        }
    }
}

TEST_F(List_View_Operations, Delete_Without_A_Row_Or_Name_Tells_Why)
{
    P_Fill_Three();
    // Four refusals leave two texts, one asking for a row and one asking for a name; the other
    // calls return false without a text.
    EXPECT_FALSE(fView->F_Delete(nullptr, true));
    EXPECT_FALSE(fView->F_Delete(QString(), true));
    EXPECT_FALSE(fView->F_Delete(7, true));
    EXPECT_FALSE(fView->F_Delete_Selected(true));
    EXPECT_EQ(vntest::F_Messages().F_Texts(), (QStringList{QStringLiteral("삭제할 대상을 선택해 주시겠습니까 ?"),
                                                           QStringLiteral("삭제할 대상 문자를 지정해 주시겠습니까 ?")}));
    EXPECT_EQ(fView->F_Count(), 3);
}

TEST_F(List_View_Operations, Delete_By_Name_And_Index_Remove_Only_That_Row)
{
    P_Fill_Three();
    // With false no question is asked, so no answer needs to be queued.
    EXPECT_TRUE(fView->F_Delete(QStringLiteral("Beta"), false));
    EXPECT_EQ(F_Names(), (QStringList{"alpha", "gamma"}));
    EXPECT_FALSE(fView->F_Delete(QStringLiteral("nobody"), false));
    // "Beta" is already gone, so index 1 now means "gamma".
    EXPECT_TRUE(fView->F_Delete(1, false));
    EXPECT_EQ(F_Names(), QStringList{"alpha"});
}

TEST_F(List_View_Operations, Delete_Of_A_Row_Without_Data_Reports_The_Failed_Step)
{
    P_Fill_Three();
    // Frees the row's data but leaves the row in the view. The delete then returns false and must
    // not take the row out.
    fView->F_Item(1)->P_Free_Data();
    EXPECT_FALSE(fView->F_Delete(1, false));
    EXPECT_EQ(fView->F_Count(), 3);
}

TEST_F(List_View_Operations, Delete_Of_Selected_Rows_Asks_For_All_Of_Them)
{
    P_Fill_Three();
    fView->P_Set_Is_Multi_Select(true);
    fView->F_Item(0)->setSelected(true);
    fView->F_Item(2)->setSelected(true);
    // One answer is enough for two rows: the question is asked once for the whole selection, with
    // a different text from the single-row delete.
    vntest::F_Messages().P_Queue_Answers({mrOk});
    EXPECT_TRUE(fView->F_Delete_Selected(true));
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{F_Word(QStringLiteral("WD0922"))});
    EXPECT_EQ(F_Names(), QStringList{"Beta"});
}

TEST_F(List_View_Operations, Delete_All_Answers_Whether_Rows_Were_Removed)
{
    P_Fill_Three();
    // Answers are used in the order queued: the first call is refused, the second agreed to. The
    // later call with false asks nothing.
    vntest::F_Messages().P_Queue_Answers({mrNo, mrOk});
    EXPECT_FALSE(fView->F_Delete_All(true));
    EXPECT_EQ(fView->F_Count(), 3);
    EXPECT_TRUE(fView->F_Delete_All(true));
    EXPECT_EQ(fView->F_Count(), 0);
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 2);
    P_Fill_Three();
    EXPECT_TRUE(fView->F_Delete_All(false));
    EXPECT_EQ(fView->F_Count(), 0);
}

TEST_F(List_View_Operations, Moves_Carry_Contents_And_Check_State)
{
    struct TCase
    {
        const char* _Name;
        int _Row;
        int _Kind;  // 0 up, 1 down, 2 to the top
        // Index of the row returned by the move. Moving up from the first row or down from the
        // last returns nullptr, whereas moving the first row to the top returns that row.
        int _Returned;  // -1 nullptr
        QStringList _Names;
    };
    const TCase cases[] = {
        {"up from the first row", 0, 0, -1, {"alpha", "Beta", "gamma"}},
        {"up from the second row", 1, 0, 0, {"Beta", "alpha", "gamma"}},
        {"down from the last row", 2, 1, -1, {"alpha", "Beta", "gamma"}},
        {"down from the first row", 0, 1, 1, {"Beta", "alpha", "gamma"}},
        {"last row to the top", 2, 2, 0, {"gamma", "alpha", "Beta"}},
        {"first row to the top", 0, 2, 0, {"alpha", "Beta", "gamma"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c._Name);
        fView->P_Free_Data_with_No_Warning();
        P_Fill_Three();
        fView->P_Set_Is_Checkboxes(true);
        // Marks the row about to move, to show that its check state travels with its contents.
        fView->P_Set_Checked(fView->F_Item(c._Row), true);
        TvnListItem* row = fView->F_Item(c._Row);
        TvnListItem* moved = c._Kind == 0   ? fView->F_Move_Up(row, true)
                             : c._Kind == 1 ? fView->F_Move_Down(row, true)
                                            : fView->F_Move_Upper(row, true);
        EXPECT_EQ(F_Names(), c._Names);
        EXPECT_EQ(moved, c._Returned < 0 ? nullptr : fView->F_Item(c._Returned));
        // The mark is expected where the row went, or at its old place if it did not move: down
        // from row 0 returns row 1, so "1" is checked.
        const int checked = c._Returned < 0 ? c._Row : c._Returned;
        EXPECT_EQ(fView->F_Checked_Index_sList(), QStringList{QString::number(checked)});
        // A move up or down selects the row at its new place, and a move that fails selects
        // nothing. The selection after a move to the top is not checked.
        if (c._Kind != 2) {
            EXPECT_EQ(fView->F_SelectedIndex_sList(),
                      c._Returned < 0 ? QStringList{} : QStringList{QString::number(c._Returned)});
        }
    }
}

TEST_F(List_View_Operations, Ctrl_Gestures_Act_On_The_Clicked_Row)
{
    P_Fill_Three();
    fForm.show();
    struct TCase
    {
        const char* _Name;
        Qt::MouseButton _Button;
        Qt::KeyboardModifiers _Modifiers;
        // Expected runs per click. Each case clicks twice, so the counters are compared with twice
        // these values.
        int _Left_Ctrl, _Right_Ctrl, _Left_Both, _Right_Both;
    };
    const TCase cases[] = {
        {"Ctrl+left", Qt::LeftButton, Qt::ControlModifier, 1, 0, 0, 0},
        {"Ctrl+right", Qt::RightButton, Qt::ControlModifier, 0, 1, 0, 0},
        {"Ctrl+Shift+left", Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, 0, 0, 1, 0},
        {"Ctrl+Shift+right", Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, 0, 0, 0, 1},
        {"plain left", Qt::LeftButton, {}, 0, 0, 0, 0},
    };
    for (const bool is_multi : {false, true}) {
        fView->P_Set_Is_Multi_Select(is_multi);
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c._Name) + (is_multi ? " multi" : " single"));
            TCounted_Action left_ctrl, right_ctrl, left_both, right_both;
            // The slots are set anew in each round because the counters live for one round only.
            fView->aAction_Left_with_Ctrl_on_MouseDown = &left_ctrl._Action;
            fView->aAction_Right_with_Ctrl_on_MouseDown = &right_ctrl._Action;
            fView->aAction_Left_with_Ctrl_n_Shift_on_MouseDown = &left_both._Action;
            fView->aAction_Right_with_Ctrl_n_Shift_on_MouseDown = &right_both._Action;
            QStringList selected_when_run;
            // Records the selection at the moment the action runs, to show that the clicked row is
            // selected before the action, not after it.
            QObject::connect(&left_ctrl._Action, &QAction::triggered,
                             [&] { selected_when_run = fView->F_SelectedIndex_sList(); });
            fView->P_Select(0);
            // Clicking the selected row again with Ctrl must not toggle it off.
            QTest::mouseClick(fView->viewport(), c._Button, c._Modifiers, F_Row_Point(0));
            QTest::mouseClick(fView->viewport(), c._Button, c._Modifiers, F_Row_Point(2));
            EXPECT_EQ(left_ctrl._Count, 2 * c._Left_Ctrl);
            EXPECT_EQ(right_ctrl._Count, 2 * c._Right_Ctrl);
            EXPECT_EQ(left_both._Count, 2 * c._Left_Both);
            EXPECT_EQ(right_both._Count, 2 * c._Right_Both);
            if (c._Left_Ctrl) {
                EXPECT_EQ(selected_when_run, QStringList{"2"});
            }
            // Also holds with multi select: Ctrl does not add row 2 to row 0, and Shift does not
            // select the range from 0 to 2.
            if (c._Modifiers & Qt::ControlModifier) {
                EXPECT_EQ(fView->F_SelectedIndex_sList(), QStringList{"2"});
            }
        }
    }
}

TEST_F(List_View_Operations, Double_Click_Waits_A_Second_After_A_Ctrl_Left_Click_Action)
{
    P_Fill_Three();
    fForm.show();
    TCounted_Action left_ctrl, double_click;
    fView->aAction_DoubleClick = &double_click._Action;
    // The view takes its time from this global, so the test moves the clock by hand instead of
    // waiting.
    gNow_UnixTime = 1000;
    QTest::mouseDClick(fView->viewport(), Qt::LeftButton, {}, F_Row_Point(1));
    EXPECT_EQ(double_click._Count, 1);

    // A Ctrl+left-click action, then a double click within the same second: nothing.
    fView->aAction_Left_with_Ctrl_on_MouseDown = &left_ctrl._Action;
    QTest::mouseClick(fView->viewport(), Qt::LeftButton, Qt::ControlModifier, F_Row_Point(1));
    EXPECT_EQ(left_ctrl._Count, 1);
    // The Ctrl press inside this double click runs the left-click action again, still at time
    // 1000, and the double click itself is held back.
    QTest::mouseDClick(fView->viewport(), Qt::LeftButton, Qt::ControlModifier, F_Row_Point(1));
    EXPECT_EQ(double_click._Count, 1);
    EXPECT_EQ(left_ctrl._Count, 2);  // the second press is a Ctrl press too
    // One second after the action at 1000 is still too early; the difference has to exceed one
    // second, which 1002 meets.
    gNow_UnixTime = 1001;
    QTest::mouseDClick(fView->viewport(), Qt::LeftButton, {}, F_Row_Point(1));
    EXPECT_EQ(double_click._Count, 1);
    // Two seconds on: it runs.
    gNow_UnixTime = 1002;
    QTest::mouseDClick(fView->viewport(), Qt::LeftButton, {}, F_Row_Point(1));
    EXPECT_EQ(double_click._Count, 2);
}

TEST_F(List_View_Operations, Click_Runs_Only_On_A_Row_Already_Selected)
{
    P_Fill_Three();
    fForm.show();
    TCounted_Action click;
    fView->aAction_Click = &click._Action;
    // The first click only selects row 1. The second finds it selected already and runs the
    // action.
    QTest::mouseClick(fView->viewport(), Qt::LeftButton, {}, F_Row_Point(1));
    EXPECT_EQ(click._Count, 0);
    QTest::mouseClick(fView->viewport(), Qt::LeftButton, {}, F_Row_Point(1));
    EXPECT_EQ(click._Count, 1);
}

TEST_F(List_View_Operations, Keys_Run_Their_Slots)
{
    P_Fill_Three();
    fForm.show();
    struct TCase
    {
        const char* _Name;
        Qt::Key _Key;
        Qt::KeyboardModifiers _Modifiers;
        bool _Is_Selected;
        int _Return, _Return_Ctrl, _Insert, _Delete, _F2, _F5;
    };
    // Return and Delete need a selected row, while Insert and F5 run without one. With both Return
    // slots set, Ctrl+Return runs only its own.
    const TCase cases[] = {
        {"Return", Qt::Key_Return, {}, true, 1, 0, 0, 0, 0, 0},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, true, 0, 1, 0, 0, 0, 0},
        {"Return without a row", Qt::Key_Return, {}, false, 0, 0, 0, 0, 0, 0},
        {"Insert without a row", Qt::Key_Insert, {}, false, 0, 0, 1, 0, 0, 0},
        {"Delete", Qt::Key_Delete, {}, true, 0, 0, 0, 1, 0, 0},
        {"Delete without a row", Qt::Key_Delete, {}, false, 0, 0, 0, 0, 0, 0},
        {"F2", Qt::Key_F2, {}, true, 0, 0, 0, 0, 1, 0},
        {"F5 without a row", Qt::Key_F5, {}, false, 0, 0, 0, 0, 0, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c._Name);
        TCounted_Action on_return, on_return_ctrl, on_insert, on_delete, on_f2, on_f5;
        fView->aAction_Return_on_KeyUp = &on_return._Action;
        fView->aAction_Return_with_Ctrl_on_KeyUp = &on_return_ctrl._Action;
        fView->aAction_Insert_on_KeyUp = &on_insert._Action;
        fView->aAction_Delete_on_KeyUp = &on_delete._Action;
        fView->aAction_F2_on_KeyUp_For_Edit = &on_f2._Action;
        fView->aAction_F5 = &on_f5._Action;
        if (c._Is_Selected) {
            fView->P_Select(1);
        } else {
            fView->P_Unselect_All();
        }
        // Sends a press and a release, so slots acting on either of them are reached.
        QTest::keyClick(fView, c._Key, c._Modifiers);
        EXPECT_EQ(on_return._Count, c._Return);
        EXPECT_EQ(on_return_ctrl._Count, c._Return_Ctrl);
        EXPECT_EQ(on_insert._Count, c._Insert);
        EXPECT_EQ(on_delete._Count, c._Delete);
        EXPECT_EQ(on_f2._Count, c._F2);
        EXPECT_EQ(on_f5._Count, c._F5);
    }

    // Ctrl+Return with only the plain slot set runs that one.
    TCounted_Action on_return;
    fView->aAction_Return_on_KeyUp = &on_return._Action;
    // The Ctrl slot has to be empty here, since a filled one would take the key instead of the
    // plain slot.
    fView->aAction_Return_with_Ctrl_on_KeyUp = nullptr;
    fView->P_Select(0);
    QTest::keyClick(fView, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(on_return._Count, 1);
}

TEST_F(List_View_Operations, Ctrl_A_Selects_Every_Row_With_Multi_Select)
{
    P_Fill_Three();
    // Multi select has to be on before the key is sent for all three rows to be selected together.
    fView->P_Set_Is_Multi_Select(true);
    QTest::keyClick(fView, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fView->F_SelectedIndex_sList(), (QStringList{"0", "1", "2"}));
}
