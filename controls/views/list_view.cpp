#include "controls/views/list_view.h"

#include "controls/component_identity.h"
#include "controls/form_access.h"
#include "controls/popup_menu.h"
#include "controls/vcl_colors.h"
#include "controls/views/list_view_roles.h"
#include "core/globals.h"
#include "core/number_functions.h"
#include "core/storage/settings_functions.h"
#include "core/string_lists.h"

#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <utility>

namespace {

// Every row is 18 pixels high.
constexpr int cList_Row_Height = 18;
constexpr int cHeader_Height = 18;
const QString cChecked_Delimiter = QStringLiteral("[]");
const QString cKey_Last_SelectedIndex = QStringLiteral("_Last_SelectedIndex");
const QString cKey_Last_Selected_Item_Name = QStringLiteral("Last_Selected_Item_Name");
const QString cKey_sList_For_Checked = QStringLiteral("_sList_For_Checked");

}  // namespace

TvnListView::TvnListView(QWidget* xcParent)
    : TvnRow_View(xcParent)
{
    P_Set_Row_Height(cList_Row_Height);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    header()->setFixedHeight(cHeader_Height);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(cMinimum_Column_Width);
    setColumnCount(0);

    QPalette look = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        look.setColor(group, QPalette::Highlight, F_Color_From_BGR(0xFFDFDF));
        look.setColor(group, QPalette::HighlightedText, F_Color_From_BGR(0xFF0080));
    }
    setPalette(look);

    // The hand cursor and the row hints follow the mouse without a button held.
    viewport()->setMouseTracking(true);
    header()->viewport()->installEventFilter(this);
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (fIs_Header_Pressed) {
            fIs_Header_Resized_While_Pressed = true;
        }
    });
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int xcColumn) {
        if (fIs_Column_Sort) {
            P_on_Column_Click(this, xcColumn);
        }
    });
    connect(this, &TvnRow_View::itemSelectionChanged, this, [this] { P_On_Selection_Changed(); });
    connect(this, &TvnRow_View::itemChanged, this,
            [this](TvnListItem* xcItem, int xcColumn) { P_On_Item_Changed(xcItem, xcColumn); });
    P_Follow_Row_Changes();
}

TvnListView::~TvnListView()
{
    try {
        if (fIs_Use_Last_Select) {
            P_Save_Last_Select();
        }
        if (fIs_Resize && fIs_Auto_Save_Column_Info) {
            P_Save_Column_Info();
        }
    } catch (const std::exception& error) {
        // No error may leave a destructor, and no message window may open while the view is being taken apart: a
        // settings file that is busy or damaged keeps the old state, and the failure is logged.
        qWarning().noquote() << objectName() << "could not save its state:" << QString::fromUtf8(error.what());
    }
    fOn_Change = nullptr;
    fOn_Item_Checked = nullptr;
    delete std::exchange(fOther_PopUp, nullptr);
    delete std::exchange(fItem_PopUp, nullptr);
    P_Free_Column_with_No_Warning();
    P_Free_Data_with_No_Warning();
    P_Drop_Gathered_Rows();
    // The base classes free the rows after this: their signals must no longer reach this view's handlers.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

// ---- Naming ----

QString TvnListView::aName() const
{
    return F_Component_Name(this);
}

void TvnListView::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

QString TvnListView::aForm_Name()
{
    if (fForm_Name.isEmpty()) {
        if (const QWidget* form = F_Form_Of(this); form && form != this) {
            fForm_Name = form->objectName();
        }
    }
    return fForm_Name;
}

QString TvnListView::F_Settings_Section()
{
    return aForm_Name() + QLatin1Char('-') + objectName();
}

// ---- Rows ----

TData_ListItem* TvnListView::F_Data(const TvnListItem* xcListItem)
{
    return xcListItem ? xcListItem->aData() : nullptr;
}

TvnListItem* TvnListView::F_Item(int xcIndex) const
{
    return topLevelItem(xcIndex);
}

TvnListItem* TvnListView::F_New_Row(int xcIndex, const QString& xcUnique_ID)
{
    // The row is made complete before it enters the view: a change of a row in the view is announced to the view.
    // Its columns' alignments are the header's (TvnListItem::data). Its record's id comes with it, so that a header
    // sort places it by its record's texts at once.
    auto* row = new TvnListItem;
    row->P_Set_Data_To_Come(xcUnique_ID);
    if (fIs_Checkboxes) {
        row->setCheckState(0, Qt::Unchecked);
        row->P_Set_Known_Check_State(Qt::Unchecked);
    }
    if (fImageIndex_for_UnSelect >= 0) {
        row->P_Set_Image(fImageIndex_for_UnSelect, F_Small_Image(fImageIndex_for_UnSelect));
    }
    if (fIs_Gathering) {
        // The row keeps its place until the gathered rows enter the view.
        TvnRow_Place place;
        place.P_Set_Item(row);
        P_Gather(std::move(place), xcIndex);
        return row;
    }
    if (xcIndex < 0 || xcIndex > topLevelItemCount()) {
        addTopLevelItem(row);
    } else {
        insertTopLevelItem(xcIndex, row);
    }
    P_Place_By_Sort(row);
    return row;
}

QList<TvnListItem*> TvnListView::F_Rows() const
{
    QList<TvnListItem*> rows;
    for (int index = 0; index < F_Count(); ++index) {
        rows << F_Item(index);
    }
    return rows;
}

TvnListItem* TvnListView::F_Add(const QString& xcUnique_ID, int xcIndex)
{
    return F_New_Row(xcIndex, xcUnique_ID);
}

TvnListItem* TvnListView::F_Add(const TParameter_ListItem& xcParameter, int xcIndex)
{
    TvnListItem* row = F_New_Row(xcIndex);
    row->setText(0, xcParameter._Name);
    TData_ListItem& row_data = *row->aData();
    row_data._Name = xcParameter._Name;
    row_data._Unique_ID = xcParameter._Unique_ID;
    row_data._ID = xcParameter._ID;
    row_data._Extra_Data = xcParameter._Extra_Data;
    row_data._Alias = xcParameter._Alias;
    row_data._Other_Text = xcParameter._Other_Text;
    row_data._Hint = xcParameter._Hint;
    return row;
}

TvnListItem* TvnListView::F_Add_Title(const QString& xcTitle, int xcImageIndex, int xcIndex)
{
    TParameter_ListItem parameter;
    parameter._Name = xcTitle;
    TvnListItem* row = F_Add(parameter, xcIndex);
    row->P_Set_ImageIndex(xcImageIndex);
    return row;
}

TvnListItem* TvnListView::F_Add_Title_n_Value(const QString& xcTitle, const QString& xcValue, int xcImageIndex,
                                              int xcIndex)
{
    TvnListItem* row = F_Add_Title(xcTitle, xcImageIndex, xcIndex);
    row->setText(1, xcValue);
    return row;
}

TvnListItem* TvnListView::F_Add_No_n_Title_n_Value(const QString& xcTitle, const QString& xcValue,
                                                   int xcImageIndex, int xcIndex)
{
    TvnListItem* row = F_Add_Title(xcTitle, xcImageIndex, xcIndex);
    row->setText(0, QString());
    row->setText(1, xcTitle);
    if (columnCount() > 2) {
        row->setText(2, xcValue);
    }
    return row;
}

bool TvnListView::F_Fill_By_sList(const QStringList& xcsList, int xcImageIndex)
{
    for (const QString& line : xcsList) {
        F_Add_Title(line, xcImageIndex, -1);
    }
    return false;
}

void TvnListView::P_Init(TEnum_Clear_Type xcClear_Type)
{
    fIs_On_Init = true;
    // A view filled anew is painted once, whole, at P_Finish; rows added to those it holds are painted where they
    // show, as they enter (a fill's slices below the rows shown change only the scroll bar).
    fIs_Paint_Parked = xcClear_Type != TEnum_Clear_Type::ct_None;
    if (fIs_Paint_Parked) {
        setUpdatesEnabled(false);
        P_Free_Data_with_No_Warning();
    }
    P_Null_on_Change();
}

void TvnListView::P_Gather_New_Rows(int xcExpected)
{
    fIs_Gathering = true;
    // Room for the rows coming, and no more: the gathered rows may become the view's store.
    fGathered_Rows.reserve(fGathered_Rows.size() + static_cast<size_t>(std::max(xcExpected, 0)));
}

void TvnListView::P_Drop_Gathered_Rows()
{
    fIs_Gathering = false;
    for (TvnRow_Place& place : std::exchange(fGathered_Rows, {})) {
        delete place.aItem();
    }
}

void TvnListView::P_Gather(TvnRow_Place xvPlace, int xcIndex)
{
    // The rows are kept last first: the row at index i lies count - 1 - i from the front.
    const auto count = static_cast<int>(fGathered_Rows.size());
    const int from_Back = xcIndex < 0 || xcIndex > count ? count : xcIndex;
    fGathered_Rows.insert(fGathered_Rows.end() - from_Back, std::move(xvPlace));
}

void TvnListView::P_Add_Record_Row(const TvnCompact_Text& xcUnique_ID, bool xcIs_Checked, int xcIndex)
{
    if (!fIs_Gathering) {
        TvnListItem* row = F_Add(xcUnique_ID, xcIndex);
        if (fIs_Checkboxes) {
            P_Set_Checked(row, xcIs_Checked);
        }
        return;
    }
    TvnRow_Place place;
    place.P_Set_Unique_ID(xcUnique_ID);
    place.P_Set_Is_Data_To_Come(true);
    place._Check_State = static_cast<qint8>(!fIs_Checkboxes ? -1 : xcIs_Checked ? Qt::Checked : Qt::Unchecked);
    P_Gather(std::move(place), xcIndex);
}

void TvnListView::P_Insert_Gathered_Rows(TEnum_Serial_Type xcShow_Serial)
{
    fIs_Gathering = false;
    // Gathered last row first, as the model takes them.
    std::vector<TvnRow_Place> places = std::exchange(fGathered_Rows, {});
    if (places.empty()) {
        return;
    }
    TvnRow_Model::P_Settle(places);
    const int first = topLevelItemCount();
    const int gathered = static_cast<int>(places.size());
    // Rows announced to come below these count already, so the numbers stand as they will once all have come.
    const int count_To_Come = std::max(0, aRows_To_Come() - gathered);
    const int count = first + gathered + count_To_Come;
    const bool is_Numbered = xcShow_Serial != TEnum_Serial_Type::st_None && !fIs_Text_Sort;
    if (first == 0) {
        fTotal_of_Checked = 0;
        if (is_Numbered) {
            // The empty view takes the numbering the rows come in: numbering them again finds nothing to change.
            aRow_Model().P_Number_Rows(xcShow_Serial);
        }
    }
    // Each row is made ready here, where a change costs nothing, so that the insertion has nothing left to look at.
    int checked = 0;
    for (int from_Bottom = 0; from_Bottom < gathered; ++from_Bottom) {
        TvnRow_Place& place = places[static_cast<size_t>(from_Bottom)];
        const int state = place._Check_State;
        // What the program set while the row waited is its known check state, as for a row filled in the view.
        place._Known_Check_State = static_cast<qint8>(state);
        place.P_Set_Is_Counted_Checked(state == Qt::Checked);
        if (is_Numbered) {
            const int number = TvnRow_Model::F_Serial_Number(first + gathered - 1 - from_Bottom, count, xcShow_Serial);
            TvnListItem::P_Set_Serial_Caption(place, number);
        }
        checked += state == Qt::Checked ? 1 : 0;
    }
    fIs_Inserting_Ready_Rows = true;
    aRow_Model().P_Insert_Places(-1, std::move(places));
    fIs_Inserting_Ready_Rows = false;
    if (fTotal_of_Checked >= 0) {
        fTotal_of_Checked += checked;
    }
    fChecked_To_Come = count_To_Come == 0 ? 0 : std::max(0, fChecked_To_Come - checked);
}

void TvnListView::P_Set_Rows_To_Come(int xcCount, int xcChecked)
{
    aRow_Model().P_Set_Rows_To_Come(xcCount);
    fChecked_To_Come = xcCount <= 0 ? 0 : std::clamp(xcChecked, 0, xcCount);
}

void TvnListView::P_Need_Every_Row()
{
    if (aOn_Need_Every_Row) {
        aOn_Need_Every_Row();
    }
}

void TvnListView::P_Finish(bool xcIs_Show_Total, TEnum_Serial_Type xcShow_Serial)
{
    P_Insert_Gathered_Rows(xcShow_Serial);
    // The rows of the fill take their places in the order of the last header click.
    if (fIs_Text_Sort) {
        P_Sort_Rows_By_Header();
    }
    if (xcIs_Show_Total) {
        P_Show_Total(nullptr, QString(), -1, -1);
    }
    if (xcShow_Serial != TEnum_Serial_Type::st_None) {
        P_Show_Serial_on_Caption(xcShow_Serial);
    }
    fIs_On_Init = false;
    P_Assign_on_Change();
    if (std::exchange(fIs_Paint_Parked, false)) {
        setUpdatesEnabled(true);
    }
}

void TvnListView::P_Free_Data_with_No_Warning()
{
    if (topLevelItemCount() == 0) {
        return;
    }
    P_With_Change_Parked(*this, [this] {
        fLast_ListItem = nullptr;
        fLast_Selected_ListItem = nullptr;
        // Each row frees its data (and the extra data) when it is deleted.
        clear();
    });
}

void TvnListView::P_Show_Serial_on_Caption(TEnum_Serial_Type xcSerial_Type)
{
    fIs_Text_Sort = false;
    // Only the rows whose captions change are announced: an addition on top of a count-down numbering changes one
    // row only.
    P_With_Change_Parked(*this, [this, xcSerial_Type] { aRow_Model().P_Number_Rows(xcSerial_Type); });
    P_Fit_Caption_Column_To_Serials(xcSerial_Type);
}

void TvnListView::P_Fit_Caption_Column_To_Serials(TEnum_Serial_Type xcSerial_Type)
{
    const int count = topLevelItemCount();
    if (count == 0 || columnCount() == 0) {
        return;
    }
    // The widest number is the largest: the top row's when counting down, the bottom row's when counting up.
    const QModelIndex widest = model()->index(xcSerial_Type == TEnum_Serial_Type::st_Ascending ? count - 1 : 0, 0);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int needed = itemDelegateForIndex(widest)->sizeHint(option, widest).width();
    if (columnWidth(0) < needed) {
        setColumnWidth(0, needed);
    }
}

void TvnListView::P_Re_Serial(bool xcIs_Ascending)
{
    const QList<TvnListItem*> rows = F_Rows();
    const auto count = rows.size();
    for (qsizetype row = 0; row < count; ++row) {
        rows[row]->setText(0, QString::number(xcIs_Ascending ? row + 1 : count - row));
    }
}

void TvnListView::P_Sort_Number()
{
    const QList<TvnListItem*> rows = F_Rows();
    for (int row = 0; row < rows.size(); ++row) {
        rows[row]->setText(0, F_Number_With_Comma(row + 1, false));
    }
}

void TvnListView::P_Clone_From_ListView(const TvnListView& xcSource_ListView)
{
    setUpdatesEnabled(false);
    P_Free_Data_with_No_Warning();
    for (int row = 0; row < xcSource_ListView.topLevelItemCount(); ++row) {
        addTopLevelItem(xcSource_ListView.topLevelItem(row)->clone());
    }
    setUpdatesEnabled(true);
}

void TvnListView::P_Assign_All_ImageIndex(int xcImageIndex)
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        F_Item(row)->P_Set_ImageIndex(xcImageIndex);
    }
}

void TvnListView::P_Change_All_StateIndex(int xcStateIndex)
{
    const int state = xcStateIndex == -1 ? fDefault_StateIndex : xcStateIndex;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        F_Item(row)->P_Set_StateIndex(state);
    }
}

int TvnListView::F_Height(int xcLimit_Item)
{
    int rows = topLevelItemCount();
    if (rows > xcLimit_Item) {
        rows = xcLimit_Item;
    }
    if (rows == 0) {
        rows = 1;
    }
    const int height_for_rows = cList_Row_Height * rows + 30;
    resize(width(), height_for_rows);
    return height_for_rows;
}

void TvnListView::P_Height_Resize(QWidget* /*xcWinControl*/, bool /*xcIs_Always_View*/, int /*xcMax_Row*/)
{
}

// ---- Selection image and change event ----

void TvnListView::P_Null_on_Change()
{
    if (fOn_Change) {
        fOn_Change_Temp = fOn_Change;
    }
    fOn_Change = nullptr;
}

void TvnListView::P_Assign_on_Change()
{
    if (fOn_Change_Temp) {
        fOn_Change = fOn_Change_Temp;
    }
}

// A change event when a selection arises after none; the selected row carries the selection image.
void TvnListView::P_On_Selection_Changed()
{
    if (fIs_On_Init) {
        return;
    }
    const QList<TvnListItem*> selected = selectedItems();
    if (!selected.isEmpty()) {
        fIs_Ready_To_Execute_Click = false;
        TvnListItem* current = currentItem();
        TvnListItem* row = current && current->isSelected() ? current : selected.first();
        if (!fLast_ListItem) {
            if (fImageIndex_for_Select >= 0 && row) {
                row->P_Set_ImageIndex(fImageIndex_for_Select);
            }
            if (fOn_Change) {
                fOn_Change(this, row);
            }
        }
        fLast_ListItem = row;
        return;
    }
    if (fLast_ListItem && fImageIndex_for_UnSelect >= 0) {
        fLast_ListItem->P_Set_ImageIndex(fImageIndex_for_UnSelect);
    }
    fLast_ListItem = nullptr;
}

void TvnListView::mousePressEvent(QMouseEvent* xcEvent)
{
    fUnixTime_For_Left_Click = 0;
    const QPoint point = xcEvent->position().toPoint();
    fIs_Drag_Armed = xcEvent->button() == Qt::LeftButton && (xcEvent->modifiers() & Qt::AltModifier) &&
                     itemAt(point) != nullptr;
    fDrag_Start_Point = point;
    ++fUser_Input_Depth;
    if (!F_Ctrl_Gesture(xcEvent)) {
        TvnRow_View::mousePressEvent(xcEvent);
        F_PopupMenu(xcEvent->button(), point.x(), point.y());
    }
    --fUser_Input_Depth;
    viewport()->update();
}

void TvnListView::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    fIs_Drag_Armed = false;
    ++fUser_Input_Depth;
    TvnRow_View::mouseReleaseEvent(xcEvent);
    --fUser_Input_Depth;
    P_Run_Click(xcEvent);
    fIs_Ready_To_Execute_Click = true;
}

void TvnListView::mouseDoubleClickEvent(QMouseEvent* xcEvent)
{
    // As the second press of a double click, after the double-click action: a double click right after a
    // Ctrl+left-click action (within the same second) runs nothing.
    if (aAction_DoubleClick && fUnixTime_For_Left_Click + 1 < gNow_UnixTime) {
        aAction_DoubleClick->trigger();
    }
    fUnixTime_For_Left_Click = 0;
    ++fUser_Input_Depth;
    if (!F_Ctrl_Gesture(xcEvent)) {
        TvnRow_View::mouseDoubleClickEvent(xcEvent);
    }
    --fUser_Input_Depth;
}

void TvnListView::keyPressEvent(QKeyEvent* xcEvent)
{
    if (xcEvent->key() == Qt::Key_S && (xcEvent->modifiers() & Qt::ControlModifier) && aAction_Save) {
        aAction_Save->trigger();
    }
    ++fUser_Input_Depth;
    if (xcEvent->key() == Qt::Key_A && xcEvent->modifiers() == Qt::ControlModifier) {
        P_Need_Every_Row();
        selectAll();
    } else if (F_Is_Menu_Key(*xcEvent)) {
        P_Popup_Menu_At_Current_Row();
    } else if (xcEvent->key() == Qt::Key_Space && xcEvent->modifiers() == Qt::NoModifier && fIs_Checkboxes &&
               currentItem() && currentIndex().column() != 0) {
        // Space switches the current row's check box from any of its cells, not only from the check column (the
        // view itself switches it there).
        TvnListItem* row = currentItem();
        row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    } else {
        TvnRow_View::keyPressEvent(xcEvent);
    }
    --fUser_Input_Depth;
}

// ---- Saved state ----

void TvnListView::P_Save_Last_Select()
{
    auto* row = currentItem();
    if (topLevelItemCount() == 0 || !row || !row->isSelected()) {
        return;
    }
    fLast_Selected_Item_Name = row->aData() ? row->aData()->_Name : QString();
    fLast_SelectedIndex = indexOfTopLevelItem(row);
    fLast_Selected_ListItem = row;
    const QString section = F_Settings_Section();
    P_Write_Component_String(section, cKey_Last_Selected_Item_Name, fLast_Selected_Item_Name);
    P_Write_Component_Integer(section, cKey_Last_SelectedIndex, fLast_SelectedIndex);
}

TvnListItem* TvnListView::F_Last_Selected()
{
    const int index = F_Read_Component_Integer(F_Settings_Section(), cKey_Last_SelectedIndex, -1);
    if (index < 0) {
        return nullptr;
    }
    TvnListItem* row = F_Item(index);
    P_Select_n_Scroll(row);
    return row;
}

TvnListItem* TvnListView::F_Select_Last_Selected(bool xcIs_Last_Item)
{
    TvnListItem* row = F_Last_Selected();
    if (row) {
        fLast_Selected_ListItem = row;
        return row;
    }
    if (topLevelItemCount() > 0) {
        P_Select_n_Scroll(F_Item(xcIs_Last_Item ? topLevelItemCount() - 1 : 0));
    }
    return nullptr;
}

void TvnListView::P_Save_Checked()
{
    QStringList checked;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (F_Is_Checked(row)) {
            checked << QString::number(row);
        }
    }
    if (!checked.isEmpty()) {
        P_Write_Component_String(F_Settings_Section(), cKey_sList_For_Checked, checked.join(cChecked_Delimiter));
    }
}

void TvnListView::P_Load_Checked()
{
    const QString stored = F_Read_Component_String(F_Settings_Section(), cKey_sList_For_Checked, QString());
    if (stored.isEmpty()) {
        return;
    }
    for (const QString& number : F_Split_To_sList(stored, cChecked_Delimiter)) {
        bool is_number = false;
        const int index = number.toInt(&is_number);
        if (is_number) {
            P_Set_Checked(F_Item(index), true);
        }
    }
}
