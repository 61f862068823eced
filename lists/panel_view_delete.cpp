// The panel view's deletions: one row or node, the checked rows, everything. The panel asks; the object list
// deletes (its table first, then the record) and has the row taken out here, so that a table that cannot be
// changed leaves the row, its record and the table as they were (the error is shown).

#include "lists/panel_view.h"

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/message_functions.h"

#include <algorithm>

namespace {

// The kinds of the delete question: everything, a group with its members, one entry.
constexpr int cDelete_Question_All = 0;
constexpr int cDelete_Question_Group = 1;
constexpr int cDelete_Question_One = 2;

}  // namespace

bool TvnPanel_View::F_Delete_Record(const QString& xcUnique_ID)
{
    if (!xcUnique_ID.isEmpty() && !fData_Name.isEmpty()) {
        F_Delete_File_By_Unique_ID(xcUnique_ID);
    }
    if (aOn_Delete_Data_By_Unique_ID) {
        return aOn_Delete_Data_By_Unique_ID(xcUnique_ID);
    }
    P_Remove_Row(xcUnique_ID);
    return true;
}

void TvnPanel_View::P_Remove_Row(const QString& xcUnique_ID)
{
    if (fvnTreeView) {
        if (TvnTreeNode* node = F_TreeNode_By_Unique_ID(xcUnique_ID)) {
            fvnTreeView->F_Delete(node, false);
        }
    } else if (TvnListItem* row = fvnListView ? F_ListItem_By_Unique_ID(xcUnique_ID) : nullptr) {
        TvnListItem* neighbour = fvnListView->F_Next_ListItem(row);
        // Only this row goes, also when other rows are selected with it (each row's own mark cleared, which the
        // view's deletion reads).
        P_With_Change_Parked(*fvnListView, [this] { fvnListView->clearSelection(); });
        if (fvnListView->F_Delete(row, false)) {
            fvnListView->P_Select_n_Scroll(neighbour);
        }
    }
    P_Raise_Event(TEnum_ObjectList_Event::oe_After_Delete_PV_Item, xcUnique_ID);
    if (aCount() == 0) {
        P_Raise_Event(TEnum_ObjectList_Event::oe_After_Free_OJ_Datas_o_Close);
        P_Clear_StatusBar_Hint();
    }
}

bool TvnPanel_View::F_Delete_By_ListItem(TvnListItem* xcListItem, bool xcIs_Message)
{
    if (!xcListItem || !fvnListView || fvnListView->indexOfTopLevelItem(xcListItem) < 0) {
        return false;
    }
    if (xcIs_Message && !F_Show_Delete_Question(fForm, cDelete_Question_One)) {
        return false;
    }
    const QString unique_ID = xcListItem->aData() ? xcListItem->aData()->_Unique_ID : QString();
    P_Raise_Event(TEnum_ObjectList_Event::oe_Before_Delete_PV_Item, unique_ID, xcListItem);
    return F_Delete_Record(unique_ID);
}

bool TvnPanel_View::F_Delete_Single_TreeNode(TvnTreeNode* xcTreeNode, bool xcIs_Message)
{
    const QString unique_ID = xcTreeNode->aData() ? xcTreeNode->aData()->_Unique_ID : QString();
    if (unique_ID.isEmpty()) {
        return false;
    }
    if (xcIs_Message && !F_Show_Delete_Question(fForm, cDelete_Question_One)) {
        return false;
    }
    P_Raise_Event(TEnum_ObjectList_Event::oe_Before_Delete_PV_Item, unique_ID, nullptr, xcTreeNode);
    return F_Delete_Record(unique_ID);
}

bool TvnPanel_View::F_Delete_By_TreeNode(TvnTreeNode* xcTreeNode, bool xcIs_Message)
{
    if (!xcTreeNode || !fvnTreeView) {
        return false;
    }
    if (F_Is_Item_Node(xcTreeNode)) {
        return F_Delete_Single_TreeNode(xcTreeNode, xcIs_Message);
    }
    // Every member goes with its record and stored row first (a group inside a group with its own members);
    // a member that cannot go keeps its group.
    for (int index = xcTreeNode->childCount() - 1; index >= 0; --index) {
        TvnTreeNode* child = xcTreeNode->F_Child(index);
        const bool is_Deleted =
            F_Is_Item_Node(child) ? F_Delete_Single_TreeNode(child, false) : F_Delete_By_TreeNode(child, false);
        if (!is_Deleted && child->aData() && !child->aData()->_Unique_ID.isEmpty()) {
            return false;
        }
    }
    return fvnTreeView->F_Delete(xcTreeNode, xcIs_Message);
}

bool TvnPanel_View::F_Delete_By_Unique_ID(const QString& xcUnique_ID, bool xcIs_Message)
{
    if (fvnTreeView) {
        return F_Delete_By_TreeNode(F_TreeNode_By_Unique_ID(xcUnique_ID), false);
    }
    return F_Delete_By_ListItem(F_ListItem_By_Unique_ID(xcUnique_ID), xcIs_Message);
}

void TvnPanel_View::P_on_Action_Delete(QObject* /*xcSender*/)
{
    if (fvnTreeView) {
        TvnTreeNode* node = fvnTreeView->F_Selected();
        if (node) {
            const int kind = F_Is_Item_Node(node) ? cDelete_Question_One : cDelete_Question_Group;
            if (F_Show_Delete_Question(fForm, kind)) {
                F_Delete_By_TreeNode(node, false);
            }
        }
        P_Show_Total_n_Control();
        return;
    }
    if (!fvnListView) {
        return;
    }
    TvnListItem* row = F_Selected_ListItem();
    if (!row) {
        P_Show_Total_n_Control();
        return;
    }
    if (!F_Show_Delete_Question(fForm, cDelete_Question_One) || !F_Delete_By_ListItem(row, false)) {
        return;
    }
    P_Show_Total_n_Control();
}

void TvnPanel_View::P_on_Action_Delete_Checked(QObject* /*xcSender*/)
{
    if (!fvnListView) {
        return;
    }
    QList<int> indexes;
    for (const QString& index : fvnListView->F_Checked_Index_sList()) {
        indexes.append(index.toInt());
    }
    if (!indexes.isEmpty() && F_Show_Delete_Question(fForm, cDelete_Question_One)) {
        std::sort(indexes.begin(), indexes.end(), std::greater<int>());
        for (const int index : indexes) {
            if (!F_Delete_By_ListItem(fvnListView->F_Item(index), false)) {
                break;
            }
        }
    }
    P_Show_Total_n_Control();
}

void TvnPanel_View::P_on_Action_Delete_All(QObject* /*xcSender*/)
{
    if (aCount() == 0 || !F_Show_Delete_Question(fForm, cDelete_Question_All)) {
        return;
    }
    P_Delete_All_Without_Message();
}

void TvnPanel_View::P_Delete_All_Without_Message()
{
    bool is_Deleted = false;
    if (aOn_Delete_OJ_Datas) {
        aOn_Delete_OJ_Datas(is_Deleted);
    }
    if (is_Deleted) {
        P_Raise_Event(TEnum_ObjectList_Event::oe_After_Delete_All_From_PV);
    }
    P_Show_Total_n_Control();
}
