// Rows that keep no texts of their own: the view makes them from the records they stand for, for painting, search,
// sort and copies alike, and a changed record shows at once. Also the rows' places in the flat model as rows come,
// go and are sorted, and what a painted cell asks of the model.

#include "controls/views/list_view.h"
#include "controls/views/row_model.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "tests/support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QLocale>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks a list view whose rows get their texts from a function instead of storing them. The
// fixture points that function at a table of records by id and fills the view the gathered way.
// Each test then reads the model's cells and asks the row model which rows are made, because
// asking the view for a row object can itself make one. Tests that change a record edit the table
// first and tell the view afterwards, and a model tester attached before the columns exist follows
// the changes of the model throughout.
class List_View_Made_Texts : public ::testing::Test
{
protected:
    // The folder is set before the tables are created, and both come before the view. The tester
    // is attached to the bare view, so it also sees the columns arrive.
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        fView = std::make_unique<TvnListView>();
        fView->P_Set_Name(QStringLiteral("Made"));
        fView->resize(600, 400);
        // The model is checked at every change: the columns made, the rows entered, numbered and sorted.
        fModel_Tester = std::make_unique<QAbstractItemModelTester>(fView->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        fView->F_Add_Column_For_Number(40);
        fView->F_Add_Column(QStringLiteral("Domain"), 200, Qt::AlignLeft, true, false);
        fView->P_Create_Column();
        // Reads fDomains anew at each call, so a test changes what a row shows by editing the
        // table alone. An unknown id gives an empty text, and so does any column but 1; column 0
        // still shows the serial number because the view supplies it.
        fView->P_Set_Row_Texts([this](const QString& xcUnique_ID, int xcColumn) {
            return xcColumn == 1 ? fDomains.value(xcUnique_ID) : QString();
        });
    }

    // Rows for the ids, filled as the hosts list fills: gathered, each on top, numbered from the count down, none
    // made; "+" before an id checks its row.
    void P_Fill(const QStringList& xcIDs)
    {
        // The order matters: P_Init clears, P_Gather_New_Rows opens the gathering, the rows are
        // added, and P_Finish brings them in and numbers them. Each row goes to place 0, so the
        // last id ends on top: a, b, c is shown as c, b, a with the numbers 3, 2, 1. The "+" is
        // stripped before the id is stored, so "+a" becomes the checked row "a".
        fView->P_Set_Is_Checkboxes(true);
        fView->P_Init(TEnum_Clear_Type::ct_Clear);
        fView->P_Gather_New_Rows(static_cast<int>(xcIDs.size()));
        for (const QString& id : xcIDs) {
            fView->P_Add_Record_Row(QString(id).remove(QLatin1Char('+')), id.startsWith(QLatin1Char('+')), 0);
        }
        fView->P_Finish(true, TEnum_Serial_Type::st_Decending);
    }
    // Asks the row model and not F_Item, which hands out a row object and could thereby change the
    // very count being taken.
    int F_Made_Rows() const
    {
        int made = 0;
        for (int index = 0; index < fView->F_Count(); ++index) {
            made += fView->aRow_Model().F_Is_Made(index) ? 1 : 0;
        }
        return made;
    }

    // Reads the display text through the model as a painted cell does, top row first, so no row
    // object is needed for it.
    QStringList F_Shown(int xcColumn) const
    {
        QStringList texts;
        for (int index = 0; index < fView->F_Count(); ++index) {
            texts << fView->model()->index(index, xcColumn).data().toString();
        }
        return texts;
    }

    // Each row as the model shows it, without making it: "serial|id|check" ("1" for checked).
    QStringList F_Rows_Shown() const
    {
        QStringList rows;
        const QAbstractItemModel& model = *fView->model();
        for (int index = 0; index < fView->F_Count(); ++index) {
            // A cell without a check state converts to 0, which is Qt::Unchecked, and so is
            // reported as "0".
            const bool is_Checked = model.index(index, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            rows << model.index(index, 0).data().toString() + QLatin1Char('|') +
                        fView->aRow_Model().F_Unique_ID(index) + QLatin1Char('|') +
                        QLatin1Char(is_Checked ? '1' : '0');
        }
        return rows;
    }

    // Declared before fView and so destroyed after it, because the view's text function reads this
    // table. The domains run in the same order as the ids, so a sort by domain can be followed by
    // the ids alone.
    QHash<QString, QString> fDomains{{"a", "alpha.test"}, {"b", "bravo.test"}, {"c", "charlie.test"},
                                     {"d", "delta.test"},  {"e", "echo.test"},  {"f", "foxtrot.test"},
                                     {"g", "golf.test"},   {"h", "hotel.test"}};
    std::unique_ptr<TvnListView> fView;
    // Declared after fView so that it is destroyed first, while the model it watches still exists.
    std::unique_ptr<QAbstractItemModelTester> fModel_Tester;
};

TEST_F(List_View_Made_Texts, Painted_Cells_Show_The_Serial_Caption_And_The_Records_Text)
{
    P_Fill({"a", "b", "c"});
    EXPECT_EQ(F_Shown(0), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(F_Shown(1), (QStringList{"charlie.test", "bravo.test", "alpha.test"}));
    EXPECT_EQ(fView->F_Item(0)->columnCount(), 2) << "a row with made texts has every column of the view";
}

TEST_F(List_View_Made_Texts, Search_Sort_And_Copies_Use_The_Made_Texts)
{
    P_Fill({"a", "b", "c"});
    // The upper-case search shows that case is ignored. The next search gives -1 instead of a
    // column and only a part of the text, and still finds the row by its domain in column 1.
    EXPECT_EQ(fView->F_Search(QStringLiteral("BRAVO.test"), 1), fView->F_Item(1));
    EXPECT_EQ(fView->F_Search_Include(QStringLiteral("alpha"), -1), fView->F_Item(2));

    // Row 0 is "c". The first click sorts descending, which is the order the fill already left, so
    // only the second click moves the row, from place 0 to place 2, and the current row and its
    // selection must go with it.
    fView->P_Select(0);
    fView->P_on_Column_Click(fView.get(), 1);
    EXPECT_EQ(F_Shown(1), (QStringList{"charlie.test", "bravo.test", "alpha.test"})) << "first click: descending";
    fView->P_on_Column_Click(fView.get(), 1);
    EXPECT_EQ(F_Shown(1), (QStringList{"alpha.test", "bravo.test", "charlie.test"}));
    EXPECT_EQ(fView->currentItem()->aData()->_Unique_ID, QStringLiteral("c")) << "the current row moves with its row";
    EXPECT_TRUE(fView->currentItem()->isSelected());

    // After the ascending sort row 0 is "a". The clone belongs to no view, so the unique_ptr owns
    // it, and its text must have been taken over from the row.
    const std::unique_ptr<TvnListItem> copy(fView->F_Item(0)->clone());
    EXPECT_EQ(copy->text(1), QStringLiteral("alpha.test")) << "a copy outside the view keeps what the row showed";
}

TEST_F(List_View_Made_Texts, A_Mouse_Click_On_A_Column_Header_Sorts_The_Numbered_Rows)
{
    // This fill shows alpha, charlie, bravo, which is neither sort order, so each of the two
    // clicks has to move rows to pass.
    P_Fill({"b", "c", "a"});
    fView->show();
    QHeaderView* head = fView->header();
    // The point is in the header viewport's coordinates and in the middle of the section, since a
    // press near a section's edge would start a resize instead of a click.
    const QPoint domain_Header(head->sectionViewportPosition(1) + head->sectionSize(1) / 2, head->height() / 2);
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, domain_Header);
    EXPECT_EQ(F_Shown(1), (QStringList{"charlie.test", "bravo.test", "alpha.test"})) << "first click: descending";
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, domain_Header);
    EXPECT_EQ(F_Shown(1), (QStringList{"alpha.test", "bravo.test", "charlie.test"}));
}

TEST_F(List_View_Made_Texts, A_Changed_Record_Is_Painted_Anew_And_Takes_Its_Place_In_The_Header_Order)
{
    // Two clicks leave the rows ascending by domain. The spy is created only afterwards, so it
    // counts none of the signals of the fill or the sorts.
    P_Fill({"a", "b", "c"});
    fView->P_on_Column_Click(fView.get(), 1);
    fView->P_on_Column_Click(fView.get(), 1);
    ASSERT_EQ(F_Shown(1), (QStringList{"alpha.test", "bravo.test", "charlie.test"}));

    QSignalSpy changed(fView->model(), &QAbstractItemModel::dataChanged);
    fDomains[QStringLiteral("a")] = QStringLiteral("zulu.test");
    // Editing the table alone tells the view nothing; this call announces the change. The row then
    // leaves the first place for the last, because "zulu.test" sorts after "charlie.test".
    fView->F_Search_By_Unique_ID(QStringLiteral("a"), false)->P_Texts_Changed();
    EXPECT_FALSE(changed.isEmpty()) << "the view repaints the row";
    EXPECT_EQ(F_Shown(1), (QStringList{"bravo.test", "charlie.test", "zulu.test"}));
}

TEST_F(List_View_Made_Texts, A_Given_Caption_Replaces_The_Serial_Number_Until_The_Next_Numbering)
{
    P_Fill({"a", "b"});
    TvnListItem* top = fView->F_Item(0);
    // The top row is "b" with the number 2. An empty caption counts as one that was given, so the
    // row must not fall back to showing 2; only the numbering below replaces it, with 1 as it now
    // counts up.
    top->setText(0, QString());
    EXPECT_EQ(top->text(0), QString()) << "an empty caption given is shown as given";
    EXPECT_FALSE(top->F_Is_Showing_Serial(2));
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Ascending);
    EXPECT_EQ(F_Shown(0), (QStringList{"1", "2"}));
}

// Every kind of change, each followed by the numbering the panel runs after a change (none after a sort): the rows
// read through the model, the made rows' own captions and places, and the checked count all agree with the table.
TEST_F(List_View_Made_Texts, Order_Serial_Numbers_And_Counts_Stay_Right_Through_Every_Kind_Of_Change)
{
    P_Fill({"+a", "b", "+c"});
    using enum TEnum_Serial_Type;
    // One change, the numbering to run after it, and the rows expected then, top first, as
    // F_Rows_Shown writes them. With st_None no numbering runs, so the numbers the rows already
    // carry are what is compared.
    struct TStep
    {
        const char* _What;
        std::function<void(TvnListView&)> _Change;
        TEnum_Serial_Type _Numbering;
        QStringList _Rows;
    };
    // The steps share one view and each starts from the rows the step before left, so adding,
    // dropping or moving a step changes what the later ones must expect. A click on another column
    // than the last starts descending again, which is why the second sort by domain gives e, c, a
    // once more.
    const TStep steps[] = {
        {"filled", [](TvnListView&) {}, st_None, {"3|c|1", "2|b|0", "1|a|1"}},
        {"added on top", [](TvnListView& xvView) { xvView.P_Add_Record_Row(QStringLiteral("d"), false, 0); }, st_Decending,
         {"4|d|0", "3|c|1", "2|b|0", "1|a|1"}},
        {"added in the middle", [](TvnListView& xvView) { xvView.P_Add_Record_Row(QStringLiteral("e"), true, 2); }, st_Decending,
         {"5|d|0", "4|c|1", "3|e|1", "2|b|0", "1|a|1"}},
        {"added at the bottom", [](TvnListView& xvView) { xvView.P_Add_Record_Row(QStringLiteral("f"), false, -1); }, st_Decending,
         {"6|d|0", "5|c|1", "4|e|1", "3|b|0", "2|a|1", "1|f|0"}},
        {"top deleted", [](TvnListView& xvView) { delete xvView.F_Item(0); }, st_Decending,
         {"5|c|1", "4|e|1", "3|b|0", "2|a|1", "1|f|0"}},
        {"middle deleted", [](TvnListView& xvView) { delete xvView.F_Item(2); }, st_Decending,
         {"4|c|1", "3|e|1", "2|a|1", "1|f|0"}},
        {"bottom taken out", [](TvnListView& xvView) { delete xvView.takeTopLevelItem(3); }, st_Decending,
         {"3|c|1", "2|e|1", "1|a|1"}},
        {"bottom moved on top",
         [](TvnListView& xvView) { xvView.insertTopLevelItem(0, xvView.takeTopLevelItem(2)); }, st_Decending,
         {"3|a|1", "2|c|1", "1|e|1"}},
        {"switched off", [](TvnListView& xvView) { xvView.P_Set_Checked(xvView.F_Item(1), false); }, st_Decending,
         {"3|a|1", "2|c|0", "1|e|1"}},
        // A sort keeps each row's number with the row.
        {"sorted by domain", [](TvnListView& xvView) { xvView.P_on_Column_Click(&xvView, 1); }, st_None,
         {"1|e|1", "2|c|0", "3|a|1"}},
        {"sorted by number", [](TvnListView& xvView) { xvView.P_on_Column_Click(&xvView, 0); }, st_None,
         {"3|a|1", "2|c|0", "1|e|1"}},
        {"sorted by domain again", [](TvnListView& xvView) { xvView.P_on_Column_Click(&xvView, 1); }, st_None,
         {"1|e|1", "2|c|0", "3|a|1"}},
        // A row added while sorted takes its place in the order (golf before echo, descending).
        {"added at the bottom while sorted", [](TvnListView& xvView) { xvView.P_Add_Record_Row(QStringLiteral("g"), false, -1); },
         st_Decending, {"4|g|0", "3|e|1", "2|c|0", "1|a|1"}},
        {"counted up", [](TvnListView&) {}, st_Ascending, {"1|g|0", "2|e|1", "3|c|0", "4|a|1"}},
        {"added on top counting up", [](TvnListView& xvView) { xvView.P_Add_Record_Row(QStringLiteral("h"), true, 0); },
         st_Ascending, {"1|h|1", "2|g|0", "3|e|1", "4|c|0", "5|a|1"}},
        {"bottom deleted counting up", [](TvnListView& xvView) { delete xvView.F_Item(4); }, st_Ascending,
         {"1|h|1", "2|g|0", "3|e|1", "4|c|0"}},
        {"counted down", [](TvnListView&) {}, st_Decending, {"4|h|1", "3|g|0", "2|e|1", "1|c|0"}},
        {"cleared", [](TvnListView& xvView) { xvView.P_Free_Data_with_No_Warning(); }, st_Decending, {}},
        {"added after the clear", [](TvnListView& xvView) { xvView.P_Add_Record_Row(QStringLiteral("b"), true, -1); },
         st_Decending, {"1|b|1"}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step._What);
        step._Change(*fView);
        // Numbering after a sort would hide whether the numbers travelled with their rows: sorted
        // by domain, the rows must read 1, 2, 3 downwards although they were numbered from the
        // count down.
        if (step._Numbering != st_None) {
            fView->P_Show_Serial_on_Caption(step._Numbering);
        }
        EXPECT_EQ(F_Rows_Shown(), step._Rows);
        // Counts the expected rows whose check field is 1. The filter looks for "|1" anywhere in
        // the text, which works because no id here begins with 1 and the serial number has no bar
        // before it.
        EXPECT_EQ(fView->aTotal_of_Checked(), step._Rows.filter(QStringLiteral("|1")).size());
        // The second bound keeps at() inside the list when the view holds more rows than expected;
        // the comparison above has then already reported the difference.
        for (int index = 0; index < fView->F_Count() && index < step._Rows.size(); ++index) {
            // Only rows already made are fetched, so the check makes none itself and the filled
            // rows can go through the later steps unmade.
            if (fView->aRow_Model().F_Is_Made(index)) {
                TvnListItem* row = fView->F_Item(index);
                EXPECT_EQ(fView->indexOfTopLevelItem(row), index);
                EXPECT_EQ(row->text(0), step._Rows.at(index).section(QLatin1Char('|'), 0, 0));
            }
        }
    }
}

// Counting down from the top, the rows under a new top row keep their numbers: numbering again announces the new
// row alone. Counting up, every number moves.
TEST_F(List_View_Made_Texts, Numbering_After_An_Add_On_Top_Announces_Only_The_Captions_That_Changed)
{
    P_Fill({"a", "b", "c"});
    QSignalSpy changed(fView->model(), &QAbstractItemModel::dataChanged);
    // Gives the first and last row of each dataChanged signal in the order they came, then empties
    // the spy, so each call reports only what happened since the one before.
    const auto changed_Rows = [&changed] {
        QList<std::pair<int, int>> rows;
        for (const QList<QVariant>& signal : changed) {
            rows << std::pair{signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row()};
        }
        changed.clear();
        return rows;
    };
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Decending);
    EXPECT_TRUE(changed_Rows().isEmpty()) << "numbered as filled";

    fView->P_Add_Record_Row(QStringLiteral("d"), false, 0);
    // Drops whatever the add itself announced, so that only the signals of the numbering are
    // compared.
    changed.clear();
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Decending);
    // The new top row gets 4 while the rows below keep 3, 2 and 1, so a single signal for row 0 is
    // enough.
    EXPECT_EQ(changed_Rows(), (QList<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(F_Shown(0), (QStringList{"4", "3", "2", "1"}));

    // Turning 4, 3, 2, 1 into 1, 2, 3, 4 changes each of the four captions, and they are announced
    // as one range from 0 to 3.
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Ascending);
    EXPECT_EQ(changed_Rows(), (QList<std::pair<int, int>>{{0, 3}}));
    fView->P_Add_Record_Row(QStringLiteral("e"), false, 0);
    changed.clear();
    fView->P_Show_Serial_on_Caption(TEnum_Serial_Type::st_Ascending);
    const QList<std::pair<int, int>> counted_Up = changed_Rows();
    ASSERT_FALSE(counted_Up.isEmpty());
    // Only the last signal has to span all five rows; signals before it are allowed.
    EXPECT_EQ(counted_Up.back(), (std::pair{0, 4})) << "every row's number moved";
    EXPECT_EQ(F_Shown(0), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(List_View_Made_Texts, Rows_Know_Their_Places_As_Rows_Come_And_Go)
{
    // Takes away the text function set by the fixture, so that these rows show the titles they are
    // given.
    fView->P_Set_Row_Texts({});
    QList<TvnListItem*> rows;
    for (int index = 0; index < 6; ++index) {
        rows << fView->F_Add_Title(QString::number(index), -1, -1);
    }
    // From 0 to 5, taking place 2 leaves 0, 1, 3, 4, 5. Taking place 4 and putting it on top gives
    // 5, 0, 1, 3, 4, and deleting the row "0" leaves 5, 1, 3, 4. A taken row belongs to the
    // caller, hence the unique_ptr.
    std::unique_ptr<TvnListItem> taken(fView->takeTopLevelItem(2));
    fView->insertTopLevelItem(0, fView->takeTopLevelItem(4));
    // Deleting a row through its own pointer also takes it out of the view. The list still holds
    // that pointer, so this entry must not be used again.
    delete rows.at(0);
    // Now: 5, 1, 3, 4.
    const QStringList expected{"5", "1", "3", "4"};
    for (int index = 0; index < expected.size(); ++index) {
        TvnListItem* row = fView->F_Item(index);
        EXPECT_EQ(row->text(0), expected.at(index));
        EXPECT_EQ(fView->indexOfTopLevelItem(row), index);
    }
    EXPECT_EQ(fView->indexOfTopLevelItem(taken.get()), -1) << "a taken row is no longer the view's";
    EXPECT_EQ(taken->aView(), nullptr);
}

TEST_F(List_View_Made_Texts, A_Rows_Data_Object_Is_Made_When_First_Asked_For_And_Holds_Its_Id)
{
    P_Fill({"a", "b"});
    TvnListItem* row = fView->F_Search_By_Unique_ID(QStringLiteral("a"), false);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->aHas_Data());
    EXPECT_EQ(fView->F_sList_of_Unique_ID(), (QStringList{"b", "a"}));
    // Cloned before the data object is first asked for, so the copy has to carry the id itself.
    // Renaming the original to "z" below must then leave the copy at "a".
    const std::unique_ptr<TvnListItem> copy(row->clone());

    ASSERT_NE(row->aData(), nullptr);
    EXPECT_EQ(row->aData()->_Unique_ID, QStringLiteral("a"));
    row->aData()->_Name = QStringLiteral("kept");
    EXPECT_EQ(row->aData()->_Name, QStringLiteral("kept")) << "made once, then the same object";
    row->P_Set_Unique_ID(QStringLiteral("z"));
    EXPECT_EQ(row->aUnique_ID(), QStringLiteral("z"));

    EXPECT_EQ(copy->aUnique_ID(), QStringLiteral("a")) << "a copy made before keeps the id to come";
    ASSERT_NE(copy->aData(), nullptr);
    EXPECT_EQ(copy->aData()->_Unique_ID, QStringLiteral("a"));

    // Freeing the data takes the id with it: aData() stays null instead of making a new object,
    // and a search for "z" no longer finds the row.
    row->P_Free_Data();
    EXPECT_FALSE(row->aHas_Data());
    EXPECT_EQ(row->aData(), nullptr) << "a freed row makes no data again";
    EXPECT_EQ(fView->F_Search_By_Unique_ID(QStringLiteral("z"), false), nullptr);
}

TEST_F(List_View_Made_Texts, A_Fills_Rows_Are_Made_Only_When_Asked_For_And_Keep_What_They_Held)
{
    P_Fill({"+a", "b", "+c"});
    EXPECT_EQ(F_Made_Rows(), 0);
    EXPECT_EQ(F_Shown(0), (QStringList{"3", "2", "1"})) << "painted without making a row";
    EXPECT_EQ(fView->aTotal_of_Checked(), 2);
    EXPECT_TRUE(fView->F_Is_Checked(0));
    EXPECT_EQ(fView->F_sList_of_Checked_Unique_ID(), (QStringList{"c", "a"}));
    // The rows already stand in descending order, so this click moves none of them, and "b" still
    // shows the number 2 when it is found below.
    fView->P_on_Column_Click(fView.get(), 1);
    EXPECT_EQ(F_Shown(1), (QStringList{"charlie.test", "bravo.test", "alpha.test"}));
    EXPECT_EQ(F_Made_Rows(), 0) << "sorted by the made texts alone";

    TvnListItem* found = fView->F_Search_By_Unique_ID(QStringLiteral("b"), false);
    ASSERT_NE(found, nullptr);
    // The search compares ids without making the rows it passes; just the match becomes a row
    // object, with the check state, number and text it showed before.
    EXPECT_EQ(F_Made_Rows(), 1) << "only the row found is made";
    EXPECT_EQ(found->aUnique_ID(), QStringLiteral("b"));
    EXPECT_EQ(found->checkState(0), Qt::Unchecked);
    EXPECT_EQ(found->text(0), QStringLiteral("2")) << "the serial number it showed";
    EXPECT_EQ(found->text(1), QStringLiteral("bravo.test"));
    ASSERT_NE(found->aData(), nullptr);
    EXPECT_EQ(found->aData()->_Unique_ID, QStringLiteral("b"));
}

// A row's id stays with its row, made or not, whatever moves the rows: ids kept in the place's field and in blocks
// of their own (long, or not Latin-1), rows made at once, when found or never, deleted and added between others,
// taken out and put back elsewhere, sorted.
TEST_F(List_View_Made_Texts, Each_Rows_Id_Stays_With_It_Made_Or_Not_Through_Deletes_Adds_Moves_And_Sorts)
{
    const QStringList ids{"0", "9223372036854775807", "1387463400", "18446744073709551616000", "abcdefg",
                          QStringLiteral("호스트-%1").arg(1), "999999999999999", "-1"};
    fDomains.clear();
    for (int index = 0; index < ids.size(); ++index) {
        // Since 5 and 8 share no factor, the eight ids get the eight different domains d0 to d7
        // (0, 5, 2, 7, 4, 1, 6, 3), so the later sort has no ties and does not follow the order of
        // the ids.
        fDomains[ids.at(index)] = QStringLiteral("d%1.test").arg((index * 5) % 8);
    }
    P_Fill(ids);
    // Shown newest on top.
    QStringList expected(ids.crbegin(), ids.crend());
    // Compares the ids with the expected list in three ways: the id at a place, the place of an
    // id, and whether a place holds an id. The ids must be distinct for the second. A failed
    // ASSERT_EQ leaves only this lambda, not the test.
    const auto check = [&](const char* xcWhen) {
        SCOPED_TRACE(xcWhen);
        ASSERT_EQ(fView->F_Count(), expected.size());
        for (int index = 0; index < expected.size(); ++index) {
            EXPECT_EQ(fView->aRow_Model().F_Unique_ID(index), expected.at(index)) << index;
            EXPECT_EQ(fView->aRow_Model().F_Find_Unique_ID(expected.at(index)), index) << expected.at(index).toStdString();
            EXPECT_TRUE(fView->aRow_Model().F_Has_Unique_ID(index, expected.at(index))) << index;
        }
    };
    check("filled");
    // Every other row made, found by its id.
    for (int index = 0; index < expected.size(); index += 2) {
        TvnListItem* row = fView->F_Search_By_Unique_ID(expected.at(index), false);
        ASSERT_NE(row, nullptr) << expected.at(index).toStdString();
        EXPECT_EQ(row->aUnique_ID(), expected.at(index));
    }
    EXPECT_EQ(F_Made_Rows(), 4);
    check("made every other row");

    // Rows 0, 2, 4 and 6 are made by now. Place 3 is not, and once it is gone place 4 holds what
    // stood at 5, also not made, so both deletes hit rows lying between made ones.
    delete fView->F_Item(3);
    expected.removeAt(3);
    delete fView->F_Item(4);
    expected.removeAt(4);
    check("deleted between");
    const QString added = QStringLiteral("4294967296");
    fDomains[added] = QStringLiteral("d9.test");
    fView->P_Add_Record_Row(added, true, 2);
    expected.insert(2, added);
    check("added between");
    TvnListItem* moved = fView->takeTopLevelItem(1);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->aUnique_ID(), expected.at(1)) << "out of the view, the row keeps its id";
    // The place counts after the row was taken out, just as QList::move(1, 4) does, so the
    // expected list stays in step.
    fView->insertTopLevelItem(4, moved);
    expected.move(1, 4);
    check("moved");
    fView->P_on_Column_Click(fView.get(), 1);
    // Uses "greater than" because the first click on a column sorts descending. The added row's
    // "d9.test" therefore comes first.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const QString& xcA, const QString& xcB) { return fDomains.value(xcA) > fDomains.value(xcB); });
    check("sorted by domain");
    for (int index = 0; index < expected.size(); ++index) {
        TvnListItem* row = fView->F_Item(index);
        ASSERT_NE(row->aData(), nullptr);
        EXPECT_EQ(row->aData()->_Unique_ID, expected.at(index));
        EXPECT_EQ(row->text(1), fDomains.value(expected.at(index)));
    }
}

TEST_F(List_View_Made_Texts, A_Record_Row_Outside_A_Fill_Is_Made_At_Once)
{
    P_Fill({"a"});
    // Called without P_Init and P_Gather_New_Rows before it, so the row goes straight into the
    // view and exists as an object at once, unlike the row from the fill.
    fView->P_Add_Record_Row(QStringLiteral("b"), true, 0);
    ASSERT_EQ(fView->F_Count(), 2);
    EXPECT_TRUE(fView->aRow_Model().F_Is_Made(0));
    EXPECT_EQ(fView->F_Item(0)->aUnique_ID(), QStringLiteral("b"));
    EXPECT_EQ(fView->F_Item(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(fView->aTotal_of_Checked(), 1);
}

TEST_F(List_View_Made_Texts, A_Click_On_The_Check_Box_Of_A_Row_Not_Made_Yet_Is_The_Users_Switch_And_Counts)
{
    P_Fill({"+a", "b", "c"});
    QStringList switched;
    // Set after the fill, so what it records can only come from the click. It gets the row object
    // itself, so the row must be made by the time it is called.
    fView->P_Set_On_Item_Checked([&](QObject*, TvnListItem* xcRow, bool xcIs_Checked) {
        switched << xcRow->aUnique_ID() + (xcIs_Checked ? QStringLiteral("+") : QStringLiteral("-"));
    });
    fView->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fView.get()));
    // The middle row ("b"): where its check box is painted.
    ASSERT_FALSE(fView->aRow_Model().F_Is_Made(1));
    QStyleOptionViewItem option;
    option.initFrom(fView->viewport());
    option.rect = fView->visualRect(fView->model()->index(1, 0));
    // Without this feature the style lays out no check box for the item, and the rectangle asked
    // for below would not be where the box is painted.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint check_Box =
        fView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, fView.get()).center();
    QTest::mouseClick(fView->viewport(), Qt::LeftButton, {}, check_Box);
    EXPECT_EQ(switched, QStringList{"b+"});
    EXPECT_EQ(fView->aTotal_of_Checked(), 2);
    EXPECT_EQ(fView->F_sList_of_Checked_Unique_ID(), (QStringList{"b", "a"}));
}

// A header sort reads a record's text as the record holds it, when the view is given such texts, and orders the
// rows as a stable sort of those texts without case: the first click descending, the next ascending.
TEST_F(List_View_Made_Texts, Records_Texts_Given_For_Sorting_Order_The_Rows_As_Their_Texts_Without_Case)
{
    // Without case "a" equals "c" and "d" equals "e". The fill puts "e" above "d" and "c" above
    // "a", and a stable sort keeps both pairs that way in either direction; turning the descending
    // list round would swap them.
    fDomains = {{"a", "Beta.test"}, {"b", "alpha.TEST"}, {"c", "beta.test"}, {"d", "Ärger.test"},
                {"e", "ärger.test"}, {"f", "호스트.test"}, {"g", "\U00010400x.test"}, {"h", "µ.test"}};
    const QStringList ids{"a", "b", "c", "d", "e", "f", "g", "h"};
    for (const bool is_Giving_Sort_Texts : {false, true}) {
        SCOPED_TRACE(is_Giving_Sort_Texts ? "texts given for sorting" : "made texts");
        int asked = 0;
        fView->P_Set_Sort_Texts(is_Giving_Sort_Texts
                                    ? TvnRow_View::TSort_Texts([&](TvnSort_Keys& xvKeys, int xcColumn,
                                                                   std::span<const TvnCompact_Text* const> xcUnique_IDs) {
                                          for (const TvnCompact_Text* unique_ID : xcUnique_IDs) {
                                              ++asked;
                                              // A key is added for each id in the order given, an
                                              // empty one for a record not found, so the keys stay
                                              // lined up with the rows. The view refers to the
                                              // string inside fDomains, which must not change
                                              // while the keys are in use.
                                              const auto found = fDomains.constFind(unique_ID->F_Text());
                                              xvKeys.P_Add_Text(xcColumn == 1 && found != fDomains.constEnd()
                                                                    ? QAnyStringView(*found)
                                                                    : QAnyStringView());
                                          }
                                      })
                                    : TvnRow_View::TSort_Texts());
        P_Fill(ids);
        // Read from the model rather than written out, because ties keep the order the rows had
        // before the click. The same list is sorted again for the second click, as the view's rows
        // are.
        QStringList shown_IDs;
        for (int index = 0; index < fView->F_Count(); ++index) {
            shown_IDs << fView->aRow_Model().F_Unique_ID(index);
        }
        for (const bool is_Descending : {true, false}) {
            std::stable_sort(shown_IDs.begin(), shown_IDs.end(), [&](const QString& xcA, const QString& xcB) {
                const int compared = fDomains.value(xcA).compare(fDomains.value(xcB), Qt::CaseInsensitive);
                return is_Descending ? compared > 0 : compared < 0;
            });
            fView->P_on_Column_Click(fView.get(), 1);
            QStringList sorted_IDs;
            for (int index = 0; index < fView->F_Count(); ++index) {
                sorted_IDs << fView->aRow_Model().F_Unique_ID(index);
            }
            EXPECT_EQ(sorted_IDs, shown_IDs) << (is_Descending ? "descending" : "ascending");
        }
        // Shows which path was taken: the function must have been asked when it was given, and
        // cannot have been when an empty one was set.
        EXPECT_EQ(asked > 0, is_Giving_Sort_Texts);
        EXPECT_EQ(F_Made_Rows(), 0) << "a sort makes no row";
    }
}

// The number column orders the rows by their serial numbers in every locale, also where the numbers are written
// with another group separator than a comma.
TEST_F(List_View_Made_Texts, The_Number_Column_Sorts_By_The_Serial_Numbers_In_A_Locale_Grouping_With_Dots)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList ids;
    // With 1200 rows the numbers pass 999 and get the German separator, "1.000" to "1.200".
    // Compared as text, "1.000" would come before "2".
    for (int index = 0; index < 1200; ++index) {
        ids << QStringLiteral("r%1").arg(index);
    }
    P_Fill(ids);
    ASSERT_EQ(F_Shown(0).first(), QStringLiteral("1.200"));
    // The first click sorts descending, the second ascending. The texts are read before the former
    // locale is put back, so they are the ones written with dots.
    fView->P_on_Column_Click(fView.get(), 0);
    fView->P_on_Column_Click(fView.get(), 0);
    const QStringList shown = F_Shown(0);
    QLocale::setDefault(before);
    EXPECT_EQ(shown.mid(0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(shown.mid(998, 3), (QStringList{"999", "1.000", "1.001"}));
    EXPECT_EQ(shown.last(), QStringLiteral("1.200"));
}

// A row added while the rows are sorted by a column takes its place in that order at once, from its record's text.
TEST_F(List_View_Made_Texts, A_Row_Added_While_Sorted_Takes_Its_Place_From_Its_Records_Text)
{
    P_Fill({"a", "c", "e"});
    fView->P_on_Column_Click(fView.get(), 1);
    fView->P_on_Column_Click(fView.get(), 1);
    ASSERT_EQ(F_Shown(1), (QStringList{"alpha.test", "charlie.test", "echo.test"}));
    // The record must be in the table before the row is added, because its place is worked out
    // from this text. "delta2.test" belongs at place 2 although the row is added at 0.
    fDomains[QStringLiteral("n")] = QStringLiteral("delta2.test");
    QSignalSpy removed(fView->model(), &QAbstractItemModel::rowsRemoved);
    fView->F_Add(QStringLiteral("n"), 0);
    EXPECT_EQ(F_Shown(1), (QStringList{"alpha.test", "charlie.test", "delta2.test", "echo.test"}));
    EXPECT_EQ(removed.count(), 1) << "the row moves once, from where it was added to its place";
}

// An order that does not name every row once changes nothing.
TEST_F(List_View_Made_Texts, An_Order_Naming_A_Row_Twice_Leaves_The_Rows_As_They_Stand)
{
    P_Fill({"a", "b", "c"});
    // The first order names place 0 twice and leaves out 2; the next names 3, which three rows do
    // not have. Both must be refused whole, with no row moved.
    fView->aRow_Model().P_Set_Order({0, 0, 1});
    fView->aRow_Model().P_Set_Order({2, 1, 3});
    EXPECT_EQ(F_Shown(1), (QStringList{"charlie.test", "bravo.test", "alpha.test"}));
    // Each entry is the present place of the row that goes there: from charlie, bravo, alpha, the
    // order 2, 0, 1 takes alpha first, then charlie, then bravo.
    fView->aRow_Model().P_Set_Order({2, 0, 1});
    EXPECT_EQ(F_Shown(1), (QStringList{"alpha.test", "charlie.test", "bravo.test"})) << "a whole order still moves them";
}

// Runs without the fixture, so no columns are declared. Both titles are appended, which puts "y"
// at place 1, and selecting it must work although columnCount() stays 0.
TEST(List_View_Row_Model, A_View_Without_Columns_Still_Selects_Its_Rows)
{
    vntest::P_Use_Temp_Core_Folder();
    TvnListView view;
    view.F_Add_Title(QStringLiteral("x"), -1, -1);
    view.F_Add_Title(QStringLiteral("y"), -1, -1);
    view.P_Select(1);
    ASSERT_EQ(view.F_List_Of_Selected_ListItem().size(), 1);
    EXPECT_EQ(view.F_List_Of_Selected_ListItem().first()->text(0), QStringLiteral("y"));
    EXPECT_EQ(view.columnCount(), 0) << "the column the rows are shown in is not a declared column";
}

}  // namespace
