// Renaming and deleting the nodes of TvnTreeView, with the questions the user answers first when asked.

#include "controls/views/tree_view.h"

#include "core/message_functions.h"

#include <algorithm>

namespace {

// Decides which question precedes a deletion: roots and groups get the group question, other nodes
// the plain one.
bool F_Is_Container(const TvnTreeNode* xcTreeNode)
{
    const TEnum_Node_Type type = F_Node_Type(xcTreeNode);
    return type == TEnum_Node_Type::nt_Root || type == TEnum_Node_Type::nt_Group;
}

const QString cGroup_Question = QStringLiteral("그룹에 속한 항목이 있습니다.\r\n삭제 하시겠습니까 ?");

}  // namespace

bool TvnTreeView::F_Rename(const QString& xcTarget_Name, const QString& xc_Alias_Name)
{
    if (xcTarget_Name.isEmpty() && xc_Alias_Name.isEmpty()) {
        return false;
    }
    TvnTreeNode* selected = F_Selected();
    if (!selected || !selected->aData()) {
        P_Show_Message(QStringLiteral("대상을 선택해 주시겠습니까 ?"), true);
        return false;
    }
    // The check comes before the first assignment, so a refused rename leaves name, alias and
    // caption as they were.
    if (!fIs_Item_Multi_Exist && F_Search_on_Data(xcTarget_Name)) {
        P_Show_Message(QStringLiteral("동일한 이름의 항목이 존재합니다 !"), true);
        return false;
    }
    selected->aData()->_Name = xcTarget_Name;
    // An empty alias means no change, so the old alias stays.
    if (!xc_Alias_Name.isEmpty()) {
        selected->aData()->_Alias = xc_Alias_Name;
    }
    P_Set_Node_Caption(selected);
    // The new name can change the node's place in the order.
    if (fIs_Auto_Sort) {
        P_Sort();
    }
    return true;
}

// ---- Deleting ----

// With aIs_Show_Root the root lines show exactly while more than one node is left.
void TvnTreeView::P_Show_Lines_By_Count()
{
    if (fIs_Show_Root) {
        // Has to run after a deletion, since it counts the nodes that are left: with 2 the
        // decoration shows, with 1 it goes. Without fIs_Show_Root the setting is not touched.
        setRootIsDecorated(F_Nodes().size() > 1);
    }
}

// The children from the last to the first, then the node itself with its data; a node without data stays.
bool TvnTreeView::F_Delete_Node_n_Children(TvnTreeNode* xcTreeNode)
{
    // Counting down keeps the remaining indexes valid while children disappear, and it also steps
    // past a child without data, which stays in place.
    for (int index = xcTreeNode->childCount() - 1; index >= 0; --index) {
        F_Delete_Node_n_Children(xcTreeNode->F_Child(index));
    }
    if (!xcTreeNode->aData()) {
        return false;
    }
    // The order matters: P_Forget still gets a whole node, then the data goes, then the item. The
    // delete also takes the item out of the tree and destroys children that stayed, so the
    // caller's pointer is dead after true.
    P_Forget(xcTreeNode);
    xcTreeNode->P_Free_Data();
    delete xcTreeNode;
    return true;
}

bool TvnTreeView::F_Delete_Common(TvnTreeNode* xcTreeNode, bool xcIs_Message)
{
    // A node of another tree is refused like a null one, before any question is asked.
    if (!xcTreeNode || xcTreeNode->treeWidget() != this) {
        return false;
    }
    if (xcIs_Message) {
        if (!F_Is_Container(xcTreeNode)) {
            if (!F_Show_Delete_Question(aForm(), 2)) {
                return false;
            }
        } else if (xcTreeNode->childCount() > 0 && !F_Show_Question(cGroup_Question, aForm())) {
            return false;
        }
    }
    const bool is_deleted = F_Delete_Node_n_Children(xcTreeNode);
    // Both refreshes follow the deletion because they read the nodes and the selection that
    // remain.
    P_Show_Lines_By_Count();
    P_Update_vnListView();
    return is_deleted;
}

bool TvnTreeView::F_Delete(TvnTreeNode* xcTreeNode, bool xcIs_Message)
{
    // A null node means the selected one, and the message appears only if neither exists.
    TvnTreeNode* node = xcTreeNode ? xcTreeNode : F_Selected();
    if (!node) {
        P_Show_Message(QStringLiteral("삭제할 대상을 선택해 주시겠습니까 ?"), xcIs_Message);
        return false;
    }
    return F_Delete_Common(node, xcIs_Message);
}

bool TvnTreeView::F_Delete(int xcNode_Index, bool xcIs_Message)
{
    // If F_Node_At gives null, F_Delete_Common returns false without a message.
    return F_Delete_Common(F_Node_At(xcNode_Index), xcIs_Message);
}

bool TvnTreeView::F_Delete(const QString& xc_Node_Name, bool xcIs_Message)
{
    if (xc_Node_Name.isEmpty()) {
        P_Show_Message(QStringLiteral("삭제할 대상 문자를 지정해 주시겠습니까 ?"), xcIs_Message);
        return false;
    }
    const QList<TvnTreeNode*> matches = F_Search_Multi(xc_Node_Name);
    if (matches.isEmpty()) {
        P_Show_Message(QStringLiteral("해당하는 항목이 없습니다 !"), xcIs_Message);
        return false;
    }
    // A single match goes the normal way with its own question. Several matches are confirmed
    // together and then deleted directly, so the user is not asked for each one.
    if (matches.size() == 1) {
        return F_Delete_Common(matches.first(), xcIs_Message);
    }
    if (xcIs_Message) {
        // The group question once, when one of the matches is a root or group with children.
        const bool is_group_with_children = std::any_of(matches.begin(), matches.end(), [](const TvnTreeNode* xcNode) {
            return F_Is_Container(xcNode) && xcNode->childCount() > 0;
        });
        if (is_group_with_children && !F_Show_Question(cGroup_Question, aForm())) {
            return false;
        }
        const QString question = QStringLiteral("삭제할 대상이 복수개 입니다. (") + QString::number(matches.size())
                                 + QStringLiteral(")\r\n그래도 삭제 하시겠습니까 ?");
        if (!F_Show_Question(question, aForm())) {
            return false;
        }
    }
    bool is_deleted = false;
    for (TvnTreeNode* node : matches) {
        // A match below an earlier match went with it.
        if (F_Nodes().contains(node) && node->aData()) {
            // The call stands left of the || so that it runs for each match; the other way round,
            // the first success would skip the remaining deletions.
            is_deleted = F_Delete_Node_n_Children(node) || is_deleted;
        }
    }
    P_Show_Lines_By_Count();
    P_Update_vnListView();
    return is_deleted;
}

bool TvnTreeView::F_Delete_All(bool xcIs_Message)
{
    if (xcIs_Message) {
        TRecord_Message record;
        record._Message_Type = TEnum_Message_Type::mt_Warning;
        record._Text = QStringLiteral("모두 삭제 하시겠습니까 ?");
        if (!F_Show_Question_Record(record)) {
            return false;
        }
    }
    // From here the result is true, even if the tree was already empty; false only means that the
    // user declined.
    P_Free_Data_with_No_Warning(false);
    return true;
}

bool TvnTreeView::F_Delete_Selected(bool xcIs_Message)
{
    const QList<TvnTreeNode*> selected = F_List_Of_Selected_TreeNode();
    if (selected.isEmpty()) {
        return false;
    }
    if (xcIs_Message) {
        const bool is_many = aIs_Multi_Select() && selected.size() >= 2;
        if (!F_Show_Question(is_many ? QStringLiteral("모두 삭제 하시겠습니까 ?") : QStringLiteral("삭제 하시겠습니까 ?"),
                             aForm())) {
            return false;
        }
    }
    const bool is_updating = updatesEnabled();
    setUpdatesEnabled(false);
    // From the last to the first: a selected node below another selected node goes before its ancestor.
    for (auto node = selected.rbegin(); node != selected.rend(); ++node) {
        // The one question above covers the whole selection, so no further ones are asked.
        // F_Delete_Common reads the node before anything else, so the node must still exist at its
        // turn.
        F_Delete_Common(*node, false);
    }
    setUpdatesEnabled(is_updating);
    return true;
}

bool TvnTreeView::F_Delete_SubItem(TvnTreeNode* xcTreeNode, bool xcIs_Message)
{
    if (!xcTreeNode) {
        return false;
    }
    // The first child is taken each time because the others move up. A child that stays has to end
    // the loop, or it would run forever. With messages each child can bring its own question, and
    // a refusal leaves the earlier ones deleted.
    while (xcTreeNode->childCount() > 0) {
        if (!F_Delete_Common(xcTreeNode->F_Child(0), xcIs_Message)) {
            return false;
        }
    }
    return true;
}
