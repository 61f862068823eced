// The operations of TvnListView on rows already shown: gestures, selection, search, editing, checks, sorting,
// deleting, lists of rows and moving rows.

#include "controls/views/list_view.h"

#include "controls/form_access.h"
#include "controls/views/view_key_actions.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/words.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

// ---- Gestures ----

// Ctrl and Ctrl+Shift presses act on the clicked row: it becomes the only selected row (Qt would toggle it off),
// then the gesture's action runs. Answers whether the press was handled here.
bool TvnListView::F_Ctrl_Gesture(QMouseEvent* xcEvent)
{
    const Qt::KeyboardModifiers modifiers = xcEvent->modifiers();
    const Qt::MouseButton button = xcEvent->button();
    if (!(modifiers & Qt::ControlModifier) || (button != Qt::LeftButton && button != Qt::RightButton)) {
        return false;
    }
    auto* clicked = itemAt(xcEvent->position().toPoint());
    // A press on empty space leaves the selection as it is, so the actions below then run for the
    // rows selected before.
    if (clicked) {
        P_Select_n_Scroll(clicked);
    }
    // Without a selection no action runs. A press on a row still counts as handled, while one on
    // empty space is left to the caller.
    if (selectedItems().isEmpty()) {
        return clicked != nullptr;
    }
    const bool is_left = button == Qt::LeftButton;
    if (modifiers & Qt::ShiftModifier) {
        P_Trigger(is_left ? aAction_Left_with_Ctrl_n_Shift_on_MouseDown : aAction_Right_with_Ctrl_n_Shift_on_MouseDown);
    } else if (is_left) {
        // The time of the click is noted only when there is an action to run, and after that
        // action has returned.
        if (aAction_Left_with_Ctrl_on_MouseDown) {
            aAction_Left_with_Ctrl_on_MouseDown->trigger();
            fUnixTime_For_Left_Click = gNow_UnixTime;
        }
    } else {
        P_Trigger(aAction_Right_with_Ctrl_on_MouseDown);
    }
    return true;
}

// A left click on a row runs the click action unless the press selected the row; with no row selected
// afterwards the change event tells of it.
void TvnListView::P_Run_Click(QMouseEvent* xcEvent)
{
    if (xcEvent->button() != Qt::LeftButton) {
        return;
    }
    if (itemAt(xcEvent->position().toPoint()) && fIs_Ready_To_Execute_Click) {
        P_Trigger(aAction_Click);
    }
    if (selectedItems().isEmpty() && fOn_Change) {
        fOn_Change(this, nullptr);
    }
}

void TvnListView::leaveEvent(QEvent* xcEvent)
{
    TvnRow_View::leaveEvent(xcEvent);
    // Once the mouse has left the view, the next left click on a row may run the click action in
    // P_Run_Click again.
    fIs_Ready_To_Execute_Click = true;
}

void TvnListView::keyReleaseEvent(QKeyEvent* xcEvent)
{
    TvnRow_View::keyReleaseEvent(xcEvent);
    // A held key sends releases of its own while it repeats. They are passed over, so an action
    // runs once, when the key is really let go.
    if (xcEvent->isAutoRepeat()) {
        return;
    }
    const bool is_selected = !selectedItems().isEmpty();
    switch (xcEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (is_selected) {
            // Ctrl+Return falls back to the plain Return action when it has no action of its own.
            if ((xcEvent->modifiers() & Qt::ControlModifier) && aAction_Return_with_Ctrl_on_KeyUp) {
                aAction_Return_with_Ctrl_on_KeyUp->trigger();
            } else {
                P_Trigger(aAction_Return_on_KeyUp);
            }
        }
        break;
    // Insert and F5 work without a selected row; Return, Delete and F2 need one.
    case Qt::Key_Insert:
        P_Trigger(aAction_Insert_on_KeyUp);
        break;
    case Qt::Key_Delete:
        if (is_selected) {
            P_Trigger(aAction_Delete_on_KeyUp);
        }
        break;
    case Qt::Key_F2:
        if (is_selected) {
            P_Trigger(aAction_F2_on_KeyUp_For_Edit);
        }
        break;
    case Qt::Key_F5:
        P_Trigger(aAction_F5);
        break;
    default:
        break;
    }
}

// ---- Selection and scrolling ----

void TvnListView::P_Selected(TvnListItem* xcListItem)
{
    // The selection changes inside the parked block, and fOn_Change is then called by hand below
    // it, once for the whole step. Its row is nullptr when the selection was cleared.
    P_With_Change_Parked(*this, [&] {
        if (xcListItem) {
            setCurrentItem(xcListItem);
            xcListItem->setSelected(true);
        } else {
            clearSelection();
        }
    });
    if (fOn_Change) {
        fOn_Change(this, xcListItem);
    }
}

void TvnListView::P_Select_n_Scroll(TvnListItem* xcListItem)
{
    // A null row changes nothing, neither the selection nor the scroll position. The searches and
    // the stepping methods count on this when they pass on a row that was not found.
    if (!xcListItem) {
        return;
    }
    scrollToItem(xcListItem);
    // In the modes that allow several rows the old selection has to be cleared first, or the new
    // row would only join it. P_Selected comes last, so the change is reported when the row is
    // already the only one selected.
    if (selectionMode() != QAbstractItemView::SingleSelection) {
        P_Unselect_All();
    }
    P_Selected(xcListItem);
}

void TvnListView::P_Select(int xIndex)
{
    TvnListItem* row = F_Item(xIndex);
    // Falls back to the row before when there is none at the index. In a view of five rows, index
    // 5 selects row 4, which suits a caller whose last row has just gone.
    P_Select_n_Scroll(row ? row : F_Item(xIndex - 1));
}

void TvnListView::P_Select_First_Item()
{
    P_Select_n_Scroll(F_Item(0));
}

void TvnListView::P_Select_Last_Item()
{
    // In an empty view the index is -1, F_Item finds no row and nothing is selected.
    P_Select_n_Scroll(F_Item(F_Count() - 1));
}

void TvnListView::P_Next()
{
    const QList<TvnListItem*> selected = selectedItems();
    if (!selected.isEmpty()) {
        // The step starts from the first selected row. On the last row there is no next one, so
        // the selection stays where it is.
        P_Select_n_Scroll(F_Item(indexOfTopLevelItem(selected.first()) + 1));
    }
}

void TvnListView::P_Before()
{
    const QList<TvnListItem*> selected = selectedItems();
    if (!selected.isEmpty()) {
        P_Select_n_Scroll(F_Item(indexOfTopLevelItem(selected.first()) - 1));
    }
}

// The neighbour of a row: the one below, or the one above for the last row. Of three rows, row 1
// gives row 2 and row 2 gives row 1. A sole row, or one that is not in the view, gives nullptr.
TvnListItem* TvnListView::F_Next_ListItem(const TvnListItem* xcListItem) const
{
    if (!xcListItem) {
        return nullptr;
    }
    const int index = indexOfTopLevelItem(const_cast<TvnListItem*>(xcListItem));
    if (index < 0) {
        return nullptr;
    }
    TvnListItem* next = F_Item(index + 1);
    return next ? next : F_Item(index - 1);
}

// Unlike P_Selected(nullptr), this clears the selection without calling fOn_Change afterwards.
void TvnListView::P_Unselect_All()
{
    P_With_Change_Parked(*this, [this] { clearSelection(); });
}

void TvnListView::P_Scroll_Item_to_Top(int xcIndex)
{
    const int top = indexOfTopLevelItem(itemAt(0, 0));
    P_With_Change_Parked(*this, [&] {
        if (TvnListItem* row = F_Item(std::abs(std::max(top, 0) - xcIndex))) {
            scrollToItem(row);
        }
    });
}

void TvnListView::P_Scroll(TvnListItem* Value)
{
    if (F_Count() == 0 || !Value) {
        return;
    }
    // Makes the row current outside P_With_Change_Parked, unlike P_Select_n_Scroll, and brings it
    // to the top edge instead of just into sight.
    setCurrentItem(Value);
    scrollToItem(Value, QAbstractItemView::PositionAtTop);
}

// ---- Search ----

namespace {

// The texts of a row that a search with the column compares: 0 the caption, n > 0 sub-item n - 1, -1 every
// sub-item the row has up to the view's column count.
QStringList F_Search_Texts(const TvnListView& xcView, int xcIndex, int xcColumn)
{
    const int column_Count = xcView.columnCount();
    if (xcColumn >= 0) {
        // A column beyond the view's gives no texts, so a search in it finds nothing.
        return xcColumn < column_Count ? QStringList{xcView.aRow_Model().F_Text(xcIndex, xcColumn)} : QStringList{};
    }
    QStringList texts;
    // The smaller of the two counts is the bound: in a view of four columns, a row that has three
    // gives the texts of columns 1 and 2.
    const int last = std::min(column_Count, xcView.aRow_Model().F_Column_Count_Of(xcIndex));
    for (int column = 1; column < last; ++column) {
        texts << xcView.aRow_Model().F_Text(xcIndex, column);
    }
    return texts;
}

}  // namespace

// Finds the first row from the top whose whole text equals the key, letter case aside. Texts are
// read through the row model, and F_Item is asked only for the row that matches.
TvnListItem* TvnListView::F_Search(const QString& xcKey, int xColumn) const
{
    for (int index = 0; index < F_Count(); ++index) {
        for (const QString& text : F_Search_Texts(*this, index, xColumn)) {
            if (text.compare(xcKey, Qt::CaseInsensitive) == 0) {
                return F_Item(index);
            }
        }
    }
    return nullptr;
}

// Here a part of the text is enough, but letter case counts, the other way round from F_Search. An
// empty key is contained in every text, so it finds the first row that has a text to compare.
TvnListItem* TvnListView::F_Search_Include(const QString& xcKey, int xColumn) const
{
    for (int index = 0; index < F_Count(); ++index) {
        for (const QString& text : F_Search_Texts(*this, index, xColumn)) {
            if (text.contains(xcKey, Qt::CaseSensitive)) {
                return F_Item(index);
            }
        }
    }
    return nullptr;
}

TvnListItem* TvnListView::F_Search_n_Select(const QString& xcKey, int xColumn, bool xcIs_Message)
{
    // An empty key is turned down before the search, as it would equal the first empty cell.
    // Whether the key is empty or not found, the selection stays as it was, and the user is told
    // only if xcIs_Message is set.
    if (xcKey.isEmpty()) {
        if (xcIs_Message) {
            F_Show_Message(QStringLiteral("조회 단어를 넣어주시겠습니까 ?"), F_Form_Of(this), false);
        }
        return nullptr;
    }
    TvnListItem* row = F_Search(xcKey, xColumn);
    if (row) {
        P_Select_n_Scroll(row);
    } else if (xcIs_Message) {
        F_Show_Message(QStringLiteral("조회 결과가 없습니다."), F_Form_Of(this), false);
    }
    return row;
}

namespace {

// A row not made yet is matched by the data it would have (its id alone) and made only when it matches.
template <typename TMatch>
TvnListItem* F_Search_Data(const TvnListView& xcView, TMatch xcIs_Match)
{
    for (int index = 0; index < xcView.F_Count(); ++index) {
        if (!xcView.aRow_Model().F_Is_Made(index)) {
            // Only the id is filled in. A match on another field therefore sees that field's
            // initial value, not a value of the row.
            TData_ListItem data;
            data._Unique_ID = xcView.aRow_Model().F_Unique_ID(index);
            if (xcIs_Match(data)) {
                return xcView.F_Item(index);
            }
            continue;
        }
        TvnListItem* row = xcView.F_Item(index);
        // A made row without a data object is passed over, whatever the match asks for.
        if (row->aData() && xcIs_Match(*row->aData())) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

// Compares the stored name exactly, with letter case, and gives the first such row. When none
// matches and xcIs_Select is set, the null row leaves the selection alone.
TvnListItem* TvnListView::F_Search_on_Data(const QString& xcKey, bool xcIs_Select)
{
    TvnListItem* row = F_Search_Data(*this, [&](const TData_ListItem& xcData) { return xcData._Name == xcKey; });
    if (xcIs_Select) {
        P_Select_n_Scroll(row);
    }
    return row;
}

TvnListItem* TvnListView::F_Search_By_Unique_ID(const QString& xcUnique_ID, bool xcIs_Select, int xcLikely_Index)
{
    // By the id alone, compared where each row holds it, which makes no row and no row's data object but the one
    // found. The rows where it most likely is are looked at first: the one the caller names, and the current row
    // (a change or a switch is mostly of the row the user works with).
    P_Need_Every_Row();
    int index = -1;
    // The index the caller names is tried first, and the current row only if that one does not
    // hold the id. currentIndex().row() is -1 without a current row, so F_Has_Unique_ID has to
    // cope with an index that is no row.
    for (const int likely : {xcLikely_Index, currentIndex().row()}) {
        if (index < 0 && aRow_Model().F_Has_Unique_ID(likely, xcUnique_ID)) {
            index = likely;
        }
    }
    if (index < 0) {
        // Only when both likely rows have failed are all the ids searched.
        index = aRow_Model().F_Find_Unique_ID(xcUnique_ID);
    }
    TvnListItem* row = F_Item(index);
    if (xcIs_Select) {
        P_Select_n_Scroll(row);
    }
    return row;
}

// Matches the _ID field, which is a different one from the _Unique_ID that F_Search_By_Unique_ID
// looks for.
TvnListItem* TvnListView::F_Search_By_ID(const QString& xcID, bool xcIs_Select)
{
    TvnListItem* row = F_Search_Data(*this, [&](const TData_ListItem& xcData) { return xcData._ID == xcID; });
    if (xcIs_Select) {
        P_Select_n_Scroll(row);
    }
    return row;
}

TvnListItem* TvnListView::F_Search_on_Other_Text(const QString& xcKey) const
{
    return F_Search_Data(*this, [&](const TData_ListItem& xcData) {
        return xcData._Other_Text.compare(xcKey, Qt::CaseInsensitive) == 0;
    });
}

void TvnListView::P_Search_on_vnListView(const QString& S, int Index)
{
    for (int index = 0; index < F_Count(); ++index) {
        // Index counts sub-items, while F_Search_Texts counts columns with the caption as 0, hence
        // the + 1: Index 0 searches column 1. A negative Index searches every sub-item, so the
        // caption is not compared in either case.
        const QStringList texts =
            F_Search_Texts(*this, index, Index < 0 ? -1 : Index + 1);
        if (texts.contains(S, Qt::CaseInsensitive)) {
            if (Index < 0) {
                setFocus();
                P_Select_n_Scroll(F_Item(index));
            } else {
                P_Select_n_Scroll(F_Item(index));
                setFocus();
            }
            return;
        }
    }
}

// Tries the numbers from 0 up and answers the first name that no row holds: with "Item0" and
// "Item1" present, "Item" gives "Item2". The loop ends because the view has a limited number of
// rows. Letter case counts, so "item0" does not take "Item0".
QString TvnListView::F_Unigue_Alias_Name(const QString& aName_)
{
    for (int number = 0;; ++number) {
        const QString candidate = aName_ + QString::number(number);
        if (!F_Search_on_Data(candidate)) {
            return candidate;
        }
    }
}

// ---- Editing ----

bool TvnListView::F_Rename(const QString& Target_Name, const QString& Alias_Name)
{
    // Nothing to set is refused without a message; the other refusals tell the user why.
    if (Target_Name.isEmpty() && Alias_Name.isEmpty()) {
        return false;
    }
    const QList<TvnListItem*> selected = selectedItems();
    auto* row = selected.isEmpty() ? nullptr : selected.first();
    if (!row || !row->aData()) {
        F_Show_Message(QStringLiteral("대상을 선택해 주시겠습니까 ?"), F_Form_Of(this), false);
        return false;
    }
    // Names must stay unique unless fIs_Item_Multi_Exist allows repeats. The check comes before
    // anything is written, so a refused rename leaves the row's data as it was.
    if (!fIs_Item_Multi_Exist && F_Search_on_Data(Target_Name)) {
        F_Show_Message(QStringLiteral("동일한 이름의 항목이 존재합니다 !"), F_Form_Of(this), false);
        return false;
    }
    // Only the data object is written here; the caption on the screen is not set. An empty
    // Alias_Name keeps the alias the row had.
    row->aData()->_Name = Target_Name;
    if (!Alias_Name.isEmpty()) {
        row->aData()->_Alias = Alias_Name;
    }
    return true;
}

void TvnListView::P_Change_Text(const QString& Before, const QString& After, int Column)
{
    // Over the rows as they stand: a changed row may move to its sorted place.
    for (TvnListItem* row : F_Rows()) {
        // A negative Column covers all sub-items and leaves out the caption; 0 is the caption
        // alone. In a view of three columns, Column 2 runs from 2 to below 3, while Column 3
        // starts at 3 with the bound held at 3, so nothing is changed.
        const int first = Column < 0 ? 1 : Column;
        const int last = Column < 0 ? std::min(columnCount(), row->columnCount()) : std::min(Column + 1, columnCount());
        for (int column = first; column < last; ++column) {
            // Every occurrence in the cell is replaced, letter case aside; the rest of the text
            // keeps its case.
            row->setText(column, row->text(column).replace(Before, After, Qt::CaseInsensitive));
        }
    }
}

// ---- Checks ----

void TvnListView::P_Check_All()
{
    for (int index = 0; index < F_Count(); ++index) {
        P_Set_Checked(F_Item(index), true);
    }
}

void TvnListView::P_UnCheck_All()
{
    for (int index = 0; index < F_Count(); ++index) {
        P_Set_Checked(F_Item(index), false);
    }
}

// The list replaces the checks instead of adding to them, since all rows are unchecked first. It
// holds row indexes as text, as F_Checked_Index_sList gives them, so it fits only while the rows
// keep their order. An entry that is no number is skipped: "3", "x", "5" checks rows 3 and 5.
void TvnListView::P_Select_By_sList(const QStringList& xcsList)
{
    P_UnCheck_All();
    for (const QString& number : xcsList) {
        bool is_number = false;
        const int index = number.toInt(&is_number);
        if (is_number) {
            P_Set_Checked(F_Item(index), true);
        }
    }
}

// ---- Sorting ----

void TvnListView::P_Sort_Rows(int xcColumn, const std::function<bool(const QString&, const QString&)>& xcIs_Less)
{
    // Sorts by the comparison given and leaves fSorted_Column and fIs_Descending alone: the
    // header's order, by which P_Place_By_Sort places rows, is set in P_on_Column_Click.
    P_With_Change_Parked(*this, [&] { P_Sort_Items_By_Text(xcColumn, xcIs_Less); });
}

void TvnListView::P_on_Column_Click(QObject* Sender, int Column)
{
    if (Column < 0 || Column > aLast_Column_Index()) {
        return;
    }
    P_Need_Every_Row();
    // The first click on a column sorts it descending, and each further click on the same one
    // turns the order round. Clicks on columns 2, 2, 5 give descending, ascending, descending.
    if (Column == fSorted_Column) {
        fIs_Descending = !fIs_Descending;
    } else {
        fSorted_Column = Column;
        fIs_Descending = true;
    }
    // Reads fSorted_Column and fIs_Descending, so both have to be set by now.
    P_Sort_Rows_By_Header();
    // Rows added or renamed from now on take their place in this order.
    fIs_Text_Sort = true;
    // Called last, so the handler finds the rows in their new order.
    if (On_Column_Click_After) {
        On_Column_Click_After(Sender, Column);
    }
}

// The number column compares the values, the others the texts without case.
TvnSort_Keys::TKind TvnListView::F_Header_Key_Kind() const
{
    // The full sort and the placing of a single row both take their kind from here. If they
    // differed, P_Place_By_Sort would search rows that are not in the order it compares by.
    return F_Column_Tag(fSorted_Column) == cNumber_Column_Tag ? TvnSort_Keys::TKind::Number
                                                               : TvnSort_Keys::TKind::Text;
}

void TvnListView::P_Sort_Rows_By_Header()
{
    P_With_Change_Parked(*this, [this] { P_Sort_Items_By_Key(fSorted_Column, F_Header_Key_Kind(), fIs_Descending); });
}

// Puts one row where the header's order wants it, without sorting the rest. It first compares the
// row with its two neighbours and leaves it if it fits between them; otherwise it takes it out,
// finds the place by halving and puts it back, still current and selected if it was before.
void TvnListView::P_Place_By_Sort(TvnListItem* xcListItem)
{
    // Nothing to do until a header click has set an order, or while the view is being set up.
    // fIs_Placing stops a call that comes while a row is already being moved, which would
    // otherwise start a second move within the first.
    if (!fIs_Text_Sort || fIs_Placing || fIs_On_Init || !xcListItem) {
        return;
    }
    const int from = indexOfTopLevelItem(xcListItem);
    if (from < 0) {
        return;
    }
    const TvnRow_Model& rows = aRow_Model();
    TvnSort_Keys placed(F_Header_Key_Kind());
    // The key is taken while the row still stands at this index. After the take-out below, the
    // index belongs to another row or to none.
    rows.P_Add_Sort_Key(placed, from, fSorted_Column);
    // Below 0, 0 or above 0 as the placed row comes before, with or after the row at the index in the header's
    // order.
    const auto compared_With = [&](int xcIndex) {
        TvnSort_Keys other(placed.aKind());
        rows.P_Add_Sort_Key(other, xcIndex, fSorted_Column);
        // A descending order just turns the sign. "b" against "a" compares above 0, which becomes
        // below 0, so "b" comes before "a".
        const int compared = placed.F_Compare(0, other, 0);
        return fIs_Descending ? -compared : compared;
    };
    // A missing neighbour at either end counts as in order, and so does an equal one, so a row
    // among equals is not moved for nothing.
    const bool is_Above_In_Order = from == 0 || compared_With(from - 1) >= 0;
    const bool is_Below_In_Order = from + 1 >= F_Count() || compared_With(from + 1) <= 0;
    if (is_Above_In_Order && is_Below_In_Order) {
        return;
    }
    fIs_Placing = true;
    // Taking the row out of the view can cost it both states, so they are noted beforehand and put
    // back after the insertion.
    const bool is_current = currentItem() == xcListItem;
    const bool is_selected = xcListItem->isSelected();
    P_With_Change_Parked(*this, [&] {
        takeTopLevelItem(from);
        // The other rows stand in the header's order: the row goes below every row it does not come before, found
        // by halving, each step making one row's key.
        int low = 0;
        // Counted after the take-out, so it covers the other rows only. Placing 30 among 10, 20,
        // 30, 40 in ascending order: middle 2 compares equal, so low becomes 3; middle 3 holds 40,
        // so high becomes 3. The row goes in at 3, below its equal.
        int high = F_Count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (compared_With(middle) < 0) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        insertTopLevelItem(low, xcListItem);
        if (is_current) {
            setCurrentItem(xcListItem);
        }
        // Comes after setCurrentItem, which may select the row too; this way a row that was
        // current but not selected ends up as it was.
        xcListItem->setSelected(is_selected);
    });
    fIs_Placing = false;
}

// This overload sorts ascending at each call, with no turning of the order, and compares texts
// without letter case even in a number column.
void TvnListView::P_Column_Sort(int Index)
{
    P_Sort_Rows(Index, [](const QString& xcA, const QString& xcB) {
        return xcA.compare(xcB, Qt::CaseInsensitive) < 0;
    });
}

void TvnListView::P_Column_Sort(TvnListColumn Column)
{
    const int index = Column._Index;
    // A column without an entry in fIs_Sort_Order is not sorted.
    if (index < 0 || index >= static_cast<int>(fIs_Sort_Order.size())) {
        return;
    }
    const bool is_ascending = fIs_Sort_Order[index];
    P_Sort_Rows(index, [is_ascending](const QString& xcA, const QString& xcB) {
        const int order = xcA.compare(xcB, Qt::CaseInsensitive);
        return is_ascending ? order < 0 : order > 0;
    });
    // The entry holds the direction of the next sort, not of the one just done. Starting from
    // true, the first call sorts ascending and leaves false, and the second sorts descending and
    // leaves true. F_Is_Sort_Order gives this same value.
    fIs_Sort_Order[index] = !is_ascending;
}

bool TvnListView::F_Is_Sort_Order(int xcColumn) const
{
    return xcColumn >= 0 && xcColumn < static_cast<int>(fIs_Sort_Order.size()) && fIs_Sort_Order[xcColumn];
}

// ---- Deleting ----

bool TvnListView::F_Delete_Common(TvnListItem* xcListItem, bool xcIs_Message)
{
    // A null row or one that does not belong to this view is refused, without a message. The
    // overloads below rely on this when their index or name finds no row.
    if (!xcListItem || indexOfTopLevelItem(xcListItem) < 0) {
        return false;
    }
    QList<TvnListItem*> rows = F_List_Of_Selected_ListItem();
    // A row that is part of the selection stands for all of it; a row outside the selection goes
    // alone. With rows 1, 2 and 3 selected, deleting row 2 removes all three, and deleting row 5
    // removes only row 5.
    if (!rows.contains(xcListItem)) {
        rows = {xcListItem};
    }
    if (xcIs_Message) {
        TRecord_Message record;
        record._Mother_Form = F_Form_Of(this);
        record._Message_Type = TEnum_Message_Type::mt_Warning;
        record._Text = F_Word(rows.size() > 1 ? QStringLiteral("WD0922") : QStringLiteral("WD0814"));
        // The question comes before any row is touched, so a refusal leaves the view as it was.
        if (!F_Show_Question_Record(record)) {
            return false;
        }
    }
    bool is_all_removed = true;
    setUpdatesEnabled(false);
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        // A row without a data object is kept, and the answer is then false, although the other
        // rows are still deleted.
        if (!(*row)->aData()) {
            is_all_removed = false;
            continue;
        }
        // Has to be read before the delete, as it tells below which row stood above this one.
        const int index = indexOfTopLevelItem(*row);
        P_With_Change_Parked(*this, [&] {
            // The remembered pointers are cleared before the delete; otherwise they would point to
            // a row that no longer exists.
            if (fLast_ListItem == *row) {
                fLast_ListItem = nullptr;
            }
            if (fLast_Selected_ListItem == *row) {
                fLast_Selected_ListItem = nullptr;
            }
            delete *row;
            clearSelection();
        });
        // The row above becomes the current one and is reported, once for each deleted row.
        // Deleting row 4 and then row 2 reports row 3 and then row 1. For the topmost row there is
        // none above, so no row is made current.
        if (!fIs_On_Init && index > 0 && F_Count() > 0) {
            TvnListItem* above = F_Item(index - 1);
            P_With_Change_Parked(*this, [&] { setCurrentItem(above); });
            // The handler runs in the middle of the loop, while rows of the list may still wait
            // for their turn, so it must not delete rows of this view itself.
            if (fOn_Change) {
                fOn_Change(this, above);
            }
        }
    }
    setUpdatesEnabled(true);
    return is_all_removed;
}

bool TvnListView::F_Delete(TvnListItem* xcListItem, bool xcIs_Message)
{
    if (!xcListItem && selectedItems().isEmpty()) {
        if (xcIs_Message) {
            F_Show_Message(QStringLiteral("삭제할 대상을 선택해 주시겠습니까 ?"), F_Form_Of(this), false);
        }
        return false;
    }
    // Without a row the first selected one is passed on, and as it belongs to the selection, the
    // whole selection goes.
    return F_Delete_Common(xcListItem ? xcListItem : selectedItems().first(),
                           xcIs_Message);
}

bool TvnListView::F_Delete(int xcListItem_Index, bool xcIs_Message)
{
    return F_Delete_Common(F_Item(xcListItem_Index), xcIs_Message);
}

bool TvnListView::F_Delete(const QString& xcListItem_Name, bool xcIs_Message)
{
    if (xcListItem_Name.isEmpty()) {
        if (xcIs_Message) {
            F_Show_Message(QStringLiteral("삭제할 대상 문자를 지정해 주시겠습니까 ?"), F_Form_Of(this), false);
        }
        return false;
    }
    // The name is matched exactly, and of several rows with the same name the topmost is taken. If
    // that row is selected, the rest of the selection goes with it.
    return F_Delete_Common(F_Search_on_Data(xcListItem_Name), xcIs_Message);
}

bool TvnListView::F_Delete_Selected(bool xcIs_Message)
{
    // An empty selection just gives false here, without the message that F_Delete shows.
    const QList<TvnListItem*> selected = selectedItems();
    return !selected.isEmpty() && F_Delete_Common(selected.first(), xcIs_Message);
}

bool TvnListView::F_Delete_All(bool xcIs_Message)
{
    // Only a refused question gives false; a view that was already empty still answers true.
    if (xcIs_Message && !F_Show_Delete_Question(nullptr, 0)) {
        return false;
    }
    P_Free_Data_with_No_Warning();
    return true;
}

// Empties the view without a question; no rows are filled in here.
void TvnListView::P_Update_ListView()
{
    P_Free_Data_with_No_Warning();
}

// ---- Lists of rows ----

QStringList TvnListView::F_Checked_Index_sList() const
{
    // The indexes go from the top down and are a snapshot: sorting, moving or deleting rows makes
    // them point elsewhere.
    QStringList indexes;
    for (int index = 0; index < F_Count(); ++index) {
        if (F_Is_Checked(index)) {
            indexes << QString::number(index);
        }
    }
    return indexes;
}

QStringList TvnListView::F_SelectedIndex_sList() const
{
    QStringList indexes;
    for (const TvnListItem* row : F_List_Of_Selected_ListItem()) {
        indexes << QString::number(indexOfTopLevelItem(const_cast<TvnListItem*>(row)));
    }
    return indexes;
}

QList<TvnListItem*> TvnListView::F_List_Of_Selected_ListItem() const
{
    return selectedItems();
}

namespace {

// Collects one text field of the data objects, chosen by the member pointer, for all rows or the
// checked ones.
QStringList F_Data_Texts(const TvnListView& xcView, bool xcIs_Checked_Only, QString TData_ListItem::*xcField)
{
    QStringList texts;
    for (int index = 0; index < xcView.F_Count(); ++index) {
        const TData_ListItem* data = xcView.F_Item(index)->aData();
        // Rows without data are left out, so the list can be shorter than the view, and a position
        // in it is not a row index.
        if (data && (!xcIs_Checked_Only || xcView.F_Is_Checked(index))) {
            texts << data->*xcField;
        }
    }
    return texts;
}

}  // namespace

QStringList TvnListView::F_sList_of_Checked_Item_Name() const
{
    return F_Data_Texts(*this, true, &TData_ListItem::_Name);
}

QStringList TvnListView::F_sList_of_Checked_Unique_ID() const
{
    // The ids come straight from the row model and not through F_Item, so no row has to be made
    // just to be listed. Rows without data are left out, as in the lists of names.
    QStringList ids;
    for (int index = 0; index < F_Count(); ++index) {
        if (F_Is_Checked(index) && aRow_Model().F_Has_Data(index)) {
            ids << aRow_Model().F_Unique_ID(index);
        }
    }
    return ids;
}

QStringList TvnListView::F_sList_of_Item_Name() const
{
    return F_Data_Texts(*this, false, &TData_ListItem::_Name);
}

QStringList TvnListView::F_sList_of_Unique_ID() const
{
    QStringList ids;
    for (int index = 0; index < F_Count(); ++index) {
        if (aRow_Model().F_Has_Data(index)) {
            ids << aRow_Model().F_Unique_ID(index);
        }
    }
    return ids;
}

// ---- Moving ----

// The row, with its texts, images, data and check state, taken out and put in at the index; nullptr when there
// is no row at the index.
TvnListItem* TvnListView::F_Move_To(TvnListItem* xcListItem, int xcIndex, bool xcIs_Select)
{
    // The target index must be that of an existing row, tested while the moved row is still in
    // place, so the end of the list is F_Count() - 1.
    const int from = xcListItem ? indexOfTopLevelItem(xcListItem) : -1;
    if (from < 0 || !F_Item(xcIndex)) {
        // A move that cannot be done still clears the selection when the caller asked for
        // selecting.
        if (xcIs_Select) {
            P_Unselect_All();
        }
        return nullptr;
    }
    P_With_Change_Parked(*this, [&] {
        takeTopLevelItem(from);
        // The index is the row's final place, in both directions. Moving B to 3 in A B C D E:
        // taken out, A C D E is left, and the insertion at 3 gives A C D B E.
        insertTopLevelItem(xcIndex, xcListItem);
    });
    if (xcIs_Select) {
        P_Select_n_Scroll(xcListItem);
    }
    return xcListItem;
}

TvnListItem* TvnListView::F_Move_Up(TvnListItem* xcListItem, bool xcIs_Select)
{
    // For the first row the target is -1, where there is no row, so F_Move_To answers nullptr and
    // the order stays.
    return F_Move_To(xcListItem, indexOfTopLevelItem(xcListItem) - 1, xcIs_Select);
}

TvnListItem* TvnListView::F_Move_Down(TvnListItem* xcListItem, bool xcIs_Select)
{
    // For the last row the target is F_Count(), which has no row either, so it stays last and the
    // answer is nullptr.
    return F_Move_To(xcListItem, indexOfTopLevelItem(xcListItem) + 1, xcIs_Select);
}

TvnListItem* TvnListView::F_Move_Upper(TvnListItem* xcListItem, bool xcIs_Select)
{
    // A row already at the top is handed back as it is, not as nullptr as in F_Move_Up, and its
    // selection is not touched even with xcIs_Select. A row that is not in the view takes the same
    // way out.
    if (indexOfTopLevelItem(xcListItem) <= 0) {
        return xcListItem;
    }
    return F_Move_To(xcListItem, 0, xcIs_Select);
}
