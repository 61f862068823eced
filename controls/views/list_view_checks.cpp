// The list view's check boxes and totals: switching and reporting checks, the checked-row count and the serial
// numbers that the view keeps up to date as rows come, go and change.

#include "controls/views/list_view.h"

#include "controls/caption_totals.h"
#include "controls/views/list_view_roles.h"

void TvnListView::P_Set_Is_Checkboxes(bool xcValue)
{
    fIs_Checkboxes = xcValue;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        TvnListItem* item = topLevelItem(row);
        if (xcValue) {
            item->setCheckState(0, Qt::Unchecked);
        } else {
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

bool TvnListView::F_Is_Checked(int xcIndex) const
{
    return aRow_Model().F_Check_State(xcIndex) == Qt::Checked;
}

void TvnListView::P_Set_Checked(TvnListItem* xcListItem, bool xcIs_Checked)
{
    if (!xcListItem) {
        return;
    }
    // Not user input: the change is recorded but raises no check event.
    const int depth = fUser_Input_Depth;
    fUser_Input_Depth = 0;
    xcListItem->setCheckState(0, xcIs_Checked ? Qt::Checked : Qt::Unchecked);
    fUser_Input_Depth = depth;
}

void TvnListView::P_Set_On_Item_Checked(TEvent_For_Object_n_ListItem_n_Boolean xcEvent)
{
    fOn_Item_Checked = std::move(xcEvent);
    fIs_Assign_Checked_Amount_Event = true;
}

// itemChanged is raised for every change of a row (caption, sub-item, image, data); only a switch of the check
// box made by the user counts as a check.
void TvnListView::P_On_Item_Changed(TvnListItem* xcItem, int xcColumn)
{
    // The checked count first: the check event below shows it (correcting a row twice changes nothing).
    if (xcColumn == 0 && fTotal_of_Checked >= 0) {
        const int change = F_Count_Row(indexOfTopLevelItem(xcItem), 0);
        if (fTotal_of_Checked >= 0) {
            fTotal_of_Checked += change;
        }
    }
    if (xcColumn == fSorted_Column) {
        P_Place_By_Sort(xcItem);
    }
    if (xcColumn != 0) {
        return;
    }
    TvnListItem* row = xcItem;
    const int state = row->aCheck_State();
    const int known = row->aKnown_Check_State();
    if (state == known) {
        return;
    }
    row->P_Set_Known_Check_State(state);
    if (fUser_Input_Depth == 0 || fIs_On_Init || known < 0 || !fIs_Assign_Checked_Amount_Event) {
        return;
    }
    if (row->text(0).isEmpty()) {
        return;
    }
    if (fOn_Item_Checked) {
        fOn_Item_Checked(this, row, row->checkState(0) == Qt::Checked);
    }
    P_Show_Total(nullptr, QString(), -1, -1);
}

int TvnListView::aTotal_of_Checked() const
{
    if (fTotal_of_Checked < 0) {
        int total = 0;
        for (int row = 0; row < topLevelItemCount(); ++row) {
            total += F_Count_Row(row, +1);
        }
        fTotal_of_Checked = total;
    }
    return fTotal_of_Checked;
}

// ---- What the view keeps of its rows: the checked count and the serial numbers ----
// Counted once and then kept by the model's changes: each row remembers whether it is counted as checked, so an
// added, removed or switched row corrects the count by itself. A change that cannot be followed (a row of another
// kind, rows below a row) lets the count be made anew at its next use.

int TvnListView::F_Count_Row(int xcIndex, int xcSign) const
{
    if (xcIndex < 0 || xcIndex >= F_Count()) {
        return 0;
    }
    const bool is_Checked = F_Is_Checked(xcIndex);
    int change = 0;
    if (xcSign > 0) {
        change = is_Checked ? 1 : 0;
        aRow_Model().P_Set_Is_Counted_Checked(xcIndex, is_Checked);
    } else if (xcSign < 0) {
        change = aRow_Model().F_Is_Counted_Checked(xcIndex) ? -1 : 0;
    } else {
        change = (is_Checked ? 1 : 0) - (aRow_Model().F_Is_Counted_Checked(xcIndex) ? 1 : 0);
        aRow_Model().P_Set_Is_Counted_Checked(xcIndex, is_Checked);
    }
    return change;
}

void TvnListView::P_Recount_Rows(const QModelIndex& xcParent, int xcFirst, int xcLast, int xcSign)
{
    if (fTotal_of_Checked < 0) {
        return;
    }
    if (xcParent.isValid()) {
        fTotal_of_Checked = -1;
        return;
    }
    int change = 0;
    for (int row = xcFirst; row <= xcLast && fTotal_of_Checked >= 0; ++row) {
        change += F_Count_Row(row, xcSign);
    }
    if (fTotal_of_Checked >= 0) {
        fTotal_of_Checked += change;
    }
}

void TvnListView::P_Follow_Row_Changes()
{
    QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& xcParent, int xcFirst, int xcLast) {
                if (fIs_Inserting_Ready_Rows) {
                    return;
                }
                P_Recount_Rows(xcParent, xcFirst, xcLast, +1);
            });
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& xcParent, int xcFirst, int xcLast) {
                P_Recount_Rows(xcParent, xcFirst, xcLast, -1);
            });
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& xcTop_Left, const QModelIndex& xcBottom_Right, const QList<int>& xcRoles) {
                if (xcTop_Left.column() != 0) {
                    return;
                }
                if (xcRoles.isEmpty() || xcRoles.contains(Qt::CheckStateRole)) {
                    P_Recount_Rows(xcTop_Left.parent(), xcTop_Left.row(), xcBottom_Right.row(), 0);
                }
            });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { fTotal_of_Checked = -1; });
}

int TvnListView::aTotal_of_Selected() const
{
    return static_cast<int>(selectedItems().size());
}

void TvnListView::P_Show_Total(QWidget* xcControl, const QString& xcTitle, int xcTotal, int xcItem_Total)
{
    TRecord_For_Total record;
    record._Control = xcControl ? xcControl : fControl_For_Show_Total.data();
    // Rows announced to come are counted already.
    record._Total = xcTotal < 0 ? topLevelItemCount() + aRows_To_Come() : xcTotal;
    record._Item_Total = xcItem_Total;
    if (xcItem_Total < 0) {
        record._Item_Total = fIs_Checkboxes ? aTotal_of_Checked() + fChecked_To_Come : -1;
    }
    record._Title = xcTitle;
    P_Show_Total_on_Control(record);
}
