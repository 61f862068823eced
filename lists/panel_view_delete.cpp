// The panel view's deletions: one row or node, the checked rows, everything. The stored row goes first, so that a
// table that cannot be changed leaves the row, its record and the table as they were (the error is shown).

#include "lists/panel_view.h"

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/message_functions.h"
#include "core/storage/sql_text.h"
#include "core/storage/sqlite_query.h"

#include <algorithm>

namespace {

// The kinds of the delete question: everything, a group with its members, one entry.
constexpr int cDelete_Question_All = 0;
constexpr int cDelete_Question_Group = 1;
constexpr int cDelete_Question_One = 2;

}  // namespace

bool TvnPanel_View::F_Delete_Stored_Copy(const QString& xcUnique_ID)
{
    if (xcUnique_ID.isEmpty()) {
        return true;
    }
    if (!fData_Name.isEmpty()) {
        F_Delete_File_By_Unique_ID(xcUnique_ID);
        return true;
    }
    if (fd_Database.isEmpty() || fTable_Name.isEmpty()) {
        return true;
    }
    const QString query = QStringLiteral("DELETE FROM ") + fTable_Name + QStringLiteral(" WHERE _Unique_ID=")
                          + F_SQL_Value(xcUnique_ID) + QLatin1Char(';');
    TvnSQLite sqlite;
    try {
        sqlite.P_Set_d_Database(fd_Database);
        sqlite.P_Execute(query);
    } catch (const std::exception& xcError) {
        F_Show_Message(QString::fromUtf8(xcError.what()) + QStringLiteral("\r\nTvnPanel_View.P_Delete\r\n") + query);
        return false;
    }
    // The row is gone; a compaction that fails changes nothing the program reads.
    try {
        sqlite.P_Execute(QStringLiteral("VACUUM;"));
    } catch (const std::exception&) {
    }
    return true;
}

void TvnPanel_View::P_Finish_Delete(const QString& xcUnique_ID)
{
    if (aOn_Delete_Data_By_Unique_ID) {
        aOn_Delete_Data_By_Unique_ID(xcUnique_ID);
    }
    P_Raise_Event(TEnum_ObjectList_Event::oe_After_Delete_PV_Item, xcUnique_ID);
    if (aCount() == 0) {
        P_Raise_Event(TEnum_ObjectList_Event::oe_After_Free_OJ_Datas_o_Close);
        P_Clear_StatusBar_Hint();
    }
}

void TvnPanel_View::P_After_Delete_By_Unique_ID(const QString& xcUnique_ID)
{
    // The row is gone already: the record follows it even when the table refused (that error is shown).
    F_Delete_Stored_Copy(xcUnique_ID);
    P_Finish_Delete(xcUnique_ID);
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
    TvnListItem* neighbour = fvnListView->F_Next_ListItem(xcListItem);
    P_Raise_Event(TEnum_ObjectList_Event::oe_Before_Delete_PV_Item, unique_ID, xcListItem);
    if (!F_Delete_Stored_Copy(unique_ID)) {
        return false;
    }
    // Only this row goes, also when other rows are selected with it (each row's own mark cleared, which the
    // view's deletion reads).
    P_With_Change_Parked(*fvnListView, [this] {
        for (int index = 0; index < fvnListView->F_Count(); ++index) {
            fvnListView->F_Item(index)->setSelected(false);
        }
    });
    if (!fvnListView->F_Delete(xcListItem, false)) {
        return false;
    }
    fvnListView->P_Select_n_Scroll(neighbour);
    P_Finish_Delete(unique_ID);
    return true;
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
    if (!F_Delete_Stored_Copy(unique_ID) || !fvnTreeView->F_Delete(xcTreeNode, false)) {
        return false;
    }
    P_Finish_Delete(unique_ID);
    return true;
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
