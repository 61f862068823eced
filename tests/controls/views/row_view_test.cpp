#include "controls/views/list_item.h"
#include "controls/views/row_view.h"

#include <QAbstractItemModelTester>
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// A flat model of many numbered rows that writes down every row a view asks it about (index, data, flags).
class TCounting_Rows : public QAbstractTableModel
{
public:
    explicit TCounting_Rows(int xcCount) : fCount(xcCount) {}

    int rowCount(const QModelIndex& xcParent = {}) const override { return xcParent.isValid() ? 0 : fCount; }
    int columnCount(const QModelIndex& xcParent = {}) const override { return xcParent.isValid() ? 0 : 3; }
    QModelIndex index(int xcRow, int xcColumn, const QModelIndex& xcParent = {}) const override
    {
        P_Touch(xcRow);
        return QAbstractTableModel::index(xcRow, xcColumn, xcParent);
    }
    QVariant data(const QModelIndex& xcIndex, int xcRole) const override
    {
        P_Touch(xcIndex.row());
        if (xcRole == Qt::DisplayRole) {
            return QStringLiteral("row %1 column %2").arg(xcIndex.row()).arg(xcIndex.column());
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& xcIndex) const override
    {
        P_Touch(xcIndex.row());
        return QAbstractTableModel::flags(xcIndex) | Qt::ItemNeverHasChildren;
    }

    void P_Insert(int xcAt)
    {
        beginInsertRows({}, xcAt, xcAt);
        ++fCount;
        endInsertRows();
    }
    void P_Remove(int xcAt)
    {
        beginRemoveRows({}, xcAt, xcAt);
        --fCount;
        endRemoveRows();
    }
    void P_Move(int xcFrom, int xcTo)
    {
        beginMoveRows({}, xcFrom, xcFrom, {}, xcTo);
        endMoveRows();
    }

    // The rows asked about since the last call, and how many times any row was asked about.
    std::set<int> F_Take_Touched()
    {
        fTouches = 0;
        return std::exchange(fTouched, {});
    }
    int aTouches() const { return fTouches; }

private:
    void P_Touch(int xcRow) const
    {
        fTouched.insert(xcRow);
        ++fTouches;
    }

    int fCount;
    mutable std::set<int> fTouched;
    mutable int fTouches = 0;
};

constexpr int cMany = 200000;

struct TChange_Case
{
    const char* _Change;
    std::function<void(TCounting_Rows&)> _Make;
};

// The view of the rows, 18 pixels each, shown at the top and painted; the rows asked about so far forgotten.
void P_Show_Painted(TvnRow_View& xvView, TCounting_Rows& xvRows)
{
    xvView.resize(400, 300);
    xvView.setModel(&xvRows);
    xvView.P_Set_Row_Height(18);
    xvView.show();
    xvView.viewport()->repaint();
    QApplication::processEvents();
    xvRows.F_Take_Touched();
}

// A view of 200,000 rows, scrolled to the top and painted.
class Row_View_Cost : public ::testing::TestWithParam<TChange_Case>
{
protected:
    void SetUp() override { P_Show_Painted(fView, fRows); }

    TCounting_Rows fRows{cMany};
    TvnRow_View fView;
};

const TChange_Case cChanges[] = {
    {"an insert on top", [](TCounting_Rows& xvRows) { xvRows.P_Insert(0); }},
    {"an insert at the bottom", [](TCounting_Rows& xvRows) { xvRows.P_Insert(xvRows.rowCount()); }},
    {"a removal on top", [](TCounting_Rows& xvRows) { xvRows.P_Remove(0); }},
    {"a removal at the bottom", [](TCounting_Rows& xvRows) { xvRows.P_Remove(xvRows.rowCount() - 1); }},
    {"a move from the bottom to the top", [](TCounting_Rows& xvRows) { xvRows.P_Move(xvRows.rowCount() - 1, 0); }},
};

}  // namespace

// The view keeps no geometry per row: a change at either end of 200,000 rows, scrolling to the top row and the
// next paint ask the model about the painted rows only, however many rows there are.
TEST_P(Row_View_Cost, A_Change_Touches_Only_The_Painted_Rows)
{
    const int page = fView.viewport()->height() / 18;
    GetParam()._Make(fRows);
    fView.scrollTo(fRows.index(0, 0));
    QApplication::processEvents();
    fView.viewport()->repaint();
    const int touches = fRows.aTouches();
    const std::set<int> touched = fRows.F_Take_Touched();
    ASSERT_FALSE(touched.empty()) << GetParam()._Change << ": nothing was painted";
    EXPECT_LE(*touched.rbegin(), page + 1) << GetParam()._Change;
    EXPECT_GE(*touched.begin(), 0) << GetParam()._Change;
    EXPECT_LT(touches, 100 * (page + 2)) << GetParam()._Change;
    EXPECT_EQ(fView.verticalScrollBar()->maximum(), fRows.rowCount() - page) << GetParam()._Change;
}

INSTANTIATE_TEST_SUITE_P(Changes, Row_View_Cost, ::testing::ValuesIn(cChanges));

namespace {

struct TInsert_Paint_Case
{
    const char* _Insert;
    int _Rows;
    // Where the row enters: -1 at the bottom.
    int _At;
    bool _Is_Painted;
};

const TInsert_Paint_Case cInsert_Paints[] = {
    {"below the painted rows", cMany, -1, false},
    {"on top", cMany, 0, true},
    {"among the painted rows", cMany, 3, true},
    {"at the bottom of a list shorter than the viewport", 3, -1, true},
};

}  // namespace

// A row that enters below the rows the viewport shows moves none of them: the viewport is not painted again (a
// fill's slices cost no paint of the list), while the scroll bar takes the row in. A row that enters where it
// shows, or moves the rows shown, is painted.
TEST(Row_View_Insert, Paints_The_Viewport_Only_When_The_Row_Enters_Where_It_Shows)
{
    for (const TInsert_Paint_Case& insert : cInsert_Paints) {
        TCounting_Rows rows(insert._Rows);
        TvnRow_View view;
        P_Show_Painted(view, rows);
        const int page = view.viewport()->height() / 18;
        rows.P_Insert(insert._At < 0 ? rows.rowCount() : insert._At);
        QApplication::processEvents();
        EXPECT_EQ(!rows.F_Take_Touched().empty(), insert._Is_Painted) << insert._Insert;
        EXPECT_EQ(view.verticalScrollBar()->maximum(), std::max(0, rows.rowCount() - page)) << insert._Insert;
    }
}

// ---- A small view: geometry, keys and the mouse ----

namespace {

constexpr int cRow_Height = 20;
constexpr int cRows = 20;
constexpr auto single = QAbstractItemView::SingleSelection;
constexpr auto extended = QAbstractItemView::ExtendedSelection;
constexpr Qt::KeyboardModifiers none = Qt::NoModifier;

// A view of 20 rows "row 0" ... "row 19" in two columns of 120 and 200 pixels, 5 rows high, each row with a
// check box; the model is checked at every change.
class Row_View_Small : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fTester = std::make_unique<QAbstractItemModelTester>(fView.model(),
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
        fView.setColumnCount(2);
        fView.P_Set_Row_Height(cRow_Height);
        P_Keep_Rows(cRows);
        fView.header()->setStretchLastSection(false);
        fView.setColumnWidth(0, 120);
        fView.setColumnWidth(1, 200);
        fView.show();
        // The viewport is five rows high.
        fView.resize(fView.width() - fView.viewport()->width() + 250,
                     fView.height() - fView.viewport()->height() + 5 * cRow_Height);
        QApplication::processEvents();
        fView.setFocus();
    }

    // Rows are taken off the bottom or added there until there are as many as asked.
    void P_Keep_Rows(int xcCount)
    {
        while (fView.topLevelItemCount() > xcCount) {
            delete fView.takeTopLevelItem(fView.topLevelItemCount() - 1);
        }
        while (fView.topLevelItemCount() < xcCount) {
            const int row = fView.topLevelItemCount();
            auto* item = new TvnListItem;
            item->setText(0, QStringLiteral("row %1").arg(row));
            item->setText(1, QStringLiteral("second %1").arg(row));
            item->setCheckState(0, Qt::Unchecked);
            fView.addTopLevelItem(item);
        }
    }
    // A click on the row (scrolled into sight) makes it the current row, the selection and the anchor of a Shift
    // selection.
    void P_Click(int xcRow, Qt::KeyboardModifiers xcModifiers = {})
    {
        fView.scrollToItem(fView.topLevelItem(xcRow));
        QTest::mouseClick(fView.viewport(), Qt::LeftButton, xcModifiers, F_Point(xcRow));
    }

    int F_Current() const { return fView.currentItem() ? fView.indexOfTopLevelItem(fView.currentItem()) : -1; }
    QList<int> F_Selected() const
    {
        QList<int> rows;
        for (TvnListItem* item : fView.selectedItems()) {
            rows << fView.indexOfTopLevelItem(item);
        }
        return rows;
    }
    QPoint F_Point(int xcRow, int xcColumn = 1) const
    {
        return fView.visualRect(fView.indexFromItem(fView.topLevelItem(xcRow), xcColumn)).center();
    }

    TvnRow_View fView;
    std::unique_ptr<QAbstractItemModelTester> fTester;
};

}  // namespace

TEST_F(Row_View_Small, Rows_Lie_One_Height_Apart_And_Are_Found_Where_They_Are_Painted)
{
    const QHeaderView* head = fView.header();
    for (const int scrolled : {0, 7, 15}) {
        fView.verticalScrollBar()->setValue(scrolled);
        for (int row = 0; row < cRows; ++row) {
            const QRect rect = fView.visualItemRect(fView.topLevelItem(row));
            EXPECT_EQ(rect, QRect(0, (row - scrolled) * cRow_Height, 320, cRow_Height)) << row << " " << scrolled;
            EXPECT_EQ(fView.itemAt(rect.center()), fView.topLevelItem(row)) << row << " " << scrolled;
        }
    }
    EXPECT_EQ(fView.itemAt(330, 10), nullptr) << "right of the last column";
    EXPECT_EQ(fView.itemAt(10, (cRows - 15) * cRow_Height + 1), nullptr) << "below the last row";
    EXPECT_EQ(head->sectionViewportPosition(1), 120);
    EXPECT_EQ(head->geometry().bottom() + 1, fView.viewport()->geometry().top()) << "the header stands on the rows";
}

struct TScroll_Case
{
    const char* _Case;
    int _Rows;
    bool _Is_Header_Hidden;
    int _Vertical_Maximum;
};

// The scroll bars count rows down and pixels across: the last page of rows and the last column's edge can be
// reached and no further.
TEST_F(Row_View_Small, The_Scroll_Bars_Range_Over_The_Rows_And_The_Columns)
{
    const TScroll_Case cases[] = {
        {"20 rows, five shown", 20, false, 15},
        {"three rows fit", 3, false, 0},
        {"no rows", 0, false, 0},
        {"hiding the header gives its height to the rows", 20, true, -1},
    };
    for (const TScroll_Case& c : cases) {
        SCOPED_TRACE(c._Case);
        P_Keep_Rows(c._Rows);
        const int header_height = fView.header()->height();
        fView.setHeaderHidden(c._Is_Header_Hidden);
        QApplication::processEvents();
        const int page = fView.viewport()->height() / cRow_Height;
        EXPECT_EQ(page, c._Is_Header_Hidden ? 5 + header_height / cRow_Height : 5);
        EXPECT_EQ(fView.verticalScrollBar()->maximum(),
                  c._Vertical_Maximum >= 0 ? c._Vertical_Maximum : std::max(c._Rows - page, 0));
        EXPECT_EQ(fView.verticalScrollBar()->pageStep(), page);
        // Without a vertical scroll bar the rows get its width.
        EXPECT_EQ(fView.verticalScrollBar()->isVisible(), c._Rows > page);
        EXPECT_EQ(fView.horizontalScrollBar()->maximum(), 320 - fView.viewport()->width());
        EXPECT_EQ(fView.isHeaderHidden(), c._Is_Header_Hidden);
    }
}

TEST_F(Row_View_Small, Scrolling_To_A_Row_Brings_It_Into_The_Viewport_As_Asked)
{
    struct TCase
    {
        QAbstractItemView::ScrollHint _Hint;
        int _From;
        int _Row;
        int _Top;
    };
    const TCase cases[] = {
        {QAbstractItemView::EnsureVisible, 0, 3, 0},    {QAbstractItemView::EnsureVisible, 0, 12, 8},
        {QAbstractItemView::EnsureVisible, 10, 4, 4},   {QAbstractItemView::PositionAtTop, 0, 12, 12},
        {QAbstractItemView::PositionAtTop, 0, 19, 15},  {QAbstractItemView::PositionAtBottom, 0, 12, 8},
        {QAbstractItemView::PositionAtCenter, 0, 12, 10},
    };
    for (const TCase& c : cases) {
        fView.verticalScrollBar()->setValue(c._From);
        fView.scrollToItem(fView.topLevelItem(c._Row), c._Hint);
        EXPECT_EQ(fView.verticalScrollBar()->value(), c._Top) << c._Hint << " " << c._From << " " << c._Row;
    }
    // Across, a cell's column comes into sight.
    fView.scrollTo(fView.indexFromItem(fView.topLevelItem(0), 1));
    EXPECT_EQ(fView.header()->offset(), 320 - 250);
    fView.scrollTo(fView.indexFromItem(fView.topLevelItem(0), 0));
    EXPECT_EQ(fView.header()->offset(), 0);
}

struct TKey_Case
{
    const char* _Keys;
    QAbstractItemView::SelectionMode _Mode;
    int _Start;
    QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> _Presses;
    int _Current;
    QList<int> _Selected;
};

// The keys move the current row by one, by a page (the five rows shown) and to either end, and select by the
// selection mode: one row, or with Shift the rows from the anchor.
TEST_F(Row_View_Small, The_Keys_Move_And_Select_Rows)
{
    const TKey_Case cases[] = {
        {"Down", single, 3, {{Qt::Key_Down, none}}, 4, {4}},
        {"Up", single, 3, {{Qt::Key_Up, none}}, 2, {2}},
        {"Up on the top row stays", single, 0, {{Qt::Key_Up, none}}, 0, {0}},
        {"Down on the last row stays", single, 19, {{Qt::Key_Down, none}}, 19, {19}},
        {"PgDn moves a page", single, 3, {{Qt::Key_PageDown, none}}, 8, {8}},
        {"PgDn stops at the last row", single, 17, {{Qt::Key_PageDown, none}}, 19, {19}},
        {"PgUp moves a page", single, 12, {{Qt::Key_PageUp, none}}, 7, {7}},
        {"PgUp stops at the top", single, 2, {{Qt::Key_PageUp, none}}, 0, {0}},
        {"Home", single, 12, {{Qt::Key_Home, none}}, 0, {0}},
        {"End", single, 2, {{Qt::Key_End, none}}, 19, {19}},
        {"Down without a current row takes the top row", single, -1, {{Qt::Key_Down, none}}, 0, {0}},
        {"Shift+Down twice", extended, 3, {{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}}, 5,
         {3, 4, 5}},
        {"Shift+End", extended, 16, {{Qt::Key_End, Qt::ShiftModifier}}, 19, {16, 17, 18, 19}},
        {"Shift+PgUp", extended, 9, {{Qt::Key_PageUp, Qt::ShiftModifier}}, 4, {4, 5, 6, 7, 8, 9}},
        {"Ctrl+Down moves without selecting", extended, 3, {{Qt::Key_Down, Qt::ControlModifier}}, 4, {3}},
        {"Ctrl+A selects every row", extended, 3, {{Qt::Key_A, Qt::ControlModifier}}, 3,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const TKey_Case& c : cases) {
        SCOPED_TRACE(c._Keys);
        fView.setSelectionMode(c._Mode);
        fView.setCurrentItem(nullptr);
        fView.selectionModel()->clear();
        if (c._Start >= 0) {
            P_Click(c._Start);
        }
        for (const auto& [key, modifiers] : c._Presses) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        }
        EXPECT_EQ(F_Current(), c._Current);
        EXPECT_EQ(F_Selected(), c._Selected);
        // The current row is in sight.
        const int top = fView.verticalScrollBar()->value();
        EXPECT_TRUE(c._Current >= top && c._Current < top + 5) << top;
    }
}

TEST_F(Row_View_Small, Left_And_Right_Move_The_Current_Cell_Across_The_Columns)
{
    fView.setCurrentItem(fView.topLevelItem(2));
    ASSERT_EQ(fView.currentIndex().column(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(fView.currentIndex(), fView.indexFromItem(fView.topLevelItem(2), 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(fView.currentIndex(), fView.indexFromItem(fView.topLevelItem(2), 0));
    EXPECT_EQ(F_Selected(), QList<int>{2});
}

TEST_F(Row_View_Small, Space_And_A_Click_On_The_Check_Box_Switch_It_Through_The_Delegate)
{
    fView.setCurrentItem(fView.topLevelItem(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(fView.topLevelItem(1)->checkState(0), Qt::Checked);

    // The check box lies where the style puts it in the row's first cell.
    QStyleOptionViewItem option;
    option.initFrom(fView.viewport());
    option.rect = fView.visualRect(fView.indexFromItem(fView.topLevelItem(3), 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = fView.topLevelItem(3)->text(0);
    const QPoint box =
        fView.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &fView).center();
    QTest::mouseClick(fView.viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(fView.topLevelItem(3)->checkState(0), Qt::Checked);
    EXPECT_EQ(fView.topLevelItem(1)->checkState(0), Qt::Checked);
    // A click on the row's text selects it and leaves its box alone.
    QTest::mouseClick(fView.viewport(), Qt::LeftButton, {}, F_Point(4));
    EXPECT_EQ(fView.topLevelItem(4)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(F_Selected(), QList<int>{4});
}

struct TClick_Case
{
    const char* _Clicks;
    QAbstractItemView::SelectionMode _Mode;
    QList<std::pair<int, Qt::KeyboardModifiers>> _Rows;  // -1: below the rows
    int _Current;
    QList<int> _Selected;
};

// Clicks select as the selection mode says; a click below the rows clears the selection in extended selection.
TEST_F(Row_View_Small, Clicks_Select_Rows)
{
    const TClick_Case cases[] = {
        {"one click", single, {{2, none}}, 2, {2}},
        {"a second click moves the selection", single, {{1, none}, {3, none}}, 3, {3}},
        {"Shift in single selection selects one row", single, {{1, none}, {3, Qt::ShiftModifier}}, 3, {3}},
        {"Shift selects the rows between", extended, {{1, none}, {3, Qt::ShiftModifier}}, 3, {1, 2, 3}},
        {"Ctrl adds a row", extended, {{1, none}, {3, Qt::ControlModifier}}, 3, {1, 3}},
        {"Ctrl takes a row off", extended, {{1, none}, {2, Qt::ShiftModifier}, {1, Qt::ControlModifier}}, 1, {2}},
        {"below the rows in extended selection", extended, {{2, none}, {-1, none}}, 2, {}},
    };
    for (const TClick_Case& c : cases) {
        SCOPED_TRACE(c._Clicks);
        // Four rows only, so there is room below them.
        P_Keep_Rows(4);
        fView.setSelectionMode(c._Mode);
        fView.setCurrentItem(nullptr);
        fView.selectionModel()->clear();
        for (const auto& [row, modifiers] : c._Rows) {
            if (row >= 0) {
                P_Click(row, modifiers);
            } else {
                QTest::mouseClick(fView.viewport(), Qt::LeftButton, modifiers, {50, fView.viewport()->height() - 3});
            }
        }
        EXPECT_EQ(F_Current(), c._Current);
        EXPECT_EQ(F_Selected(), c._Selected);
    }
}

TEST_F(Row_View_Small, A_Double_Click_On_A_Row_Is_Told_With_Its_Cell)
{
    QSignalSpy double_clicks(&fView, &QAbstractItemView::doubleClicked);
    // As the X server tells it: a click, then the second press as a double click.
    QTest::mouseClick(fView.viewport(), Qt::LeftButton, {}, F_Point(2));
    QTest::mouseDClick(fView.viewport(), Qt::LeftButton, {}, F_Point(2));
    ASSERT_EQ(double_clicks.size(), 1);
    EXPECT_EQ(double_clicks.first().first().toModelIndex(), fView.indexFromItem(fView.topLevelItem(2), 1));
}

TEST_F(Row_View_Small, A_Row_Taken_Or_Put_On_Top_Keeps_The_Selection_With_Its_Row)
{
    fView.setCurrentItem(fView.topLevelItem(5));
    TvnListItem* selected = fView.topLevelItem(5);
    auto* added = new TvnListItem;
    added->setText(0, QStringLiteral("new"));
    fView.insertTopLevelItem(0, added);
    EXPECT_EQ(fView.currentItem(), selected);
    EXPECT_EQ(F_Selected(), QList<int>{6});
    EXPECT_EQ(fView.verticalScrollBar()->maximum(), cRows + 1 - 5);
    delete fView.takeTopLevelItem(0);
    EXPECT_EQ(F_Selected(), QList<int>{5});
    EXPECT_EQ(fView.verticalScrollBar()->maximum(), cRows - 5);
}
