// The selection of TvnTreeView: the memory of the last selected node, the selected nodes, neighbours of a node
// and the comparison of the items with a list.

#include "controls/views/tree_view.h"

#include "core/storage/settings_functions.h"

#include <algorithm>

namespace {

// The name is stored under this key in the tree's settings section; P_Save_Last_Select and
// F_Select_Last_Selected must use the same one.
const QString cKey_Last_Selected_Name = QStringLiteral("_Last_Selected_Name");

}  // namespace

// Clears each remembered pointer that lies inside the given node, or all four for null. These
// pointers do not own their nodes and would dangle after a delete, so this has to run while the
// node still exists.
void TvnTreeView::P_Forget(const TvnTreeNode* xcTreeNode)
{
    // The loop goes over the addresses of the members, so that the assignment reaches the members
    // and not copies.
    for (TvnTreeNode** remembered : {&fLast_Selected_TreeNode, &fLast_TreeNode, &fCurrent_Target_Node,
                                     &fDrag_TreeNode}) {
        if (!xcTreeNode || F_Is_Node_Inside(*remembered, xcTreeNode)) {
            *remembered = nullptr;
        }
    }
}

void TvnTreeView::P_Save_Last_Select()
{
    // With an empty tree or no selection the earlier name is kept and written once more, so
    // clearing the tree does not wipe the memory.
    if (topLevelItemCount() > 0 && fIs_Use_Last_Select) {
        if (TvnTreeNode* selected = F_Selected()) {
            fLast_Selected_TreeNode = selected;
            fLast_Selected_Name = F_Node_Name(selected);
        }
    }
    P_Write_Component_String(F_Settings_Section(), cKey_Last_Selected_Name, fLast_Selected_Name);
}

// True means that the remembered node was found. On false the last item may still have been
// selected in its place.
bool TvnTreeView::F_Select_Last_Selected()
{
    const QString name = F_Read_Component_String(F_Settings_Section(), cKey_Last_Selected_Name, QString());
    // An empty name is caught here because F_Search_on_Data would accept it and find a node
    // without a name. Of several nodes with the name, the first in tree order is taken.
    fLast_Selected_TreeNode = name.isEmpty() ? nullptr : F_Search_on_Data(name);
    if (fLast_Selected_TreeNode) {
        P_Select_n_Scroll(fLast_Selected_TreeNode);
        return true;
    }
    P_Select_Last_Item();
    return false;
}

void TvnTreeView::P_Select_Last_Item()
{
    const QList<TvnTreeNode*> nodes = F_Nodes();
    // Searches from the end, so the last item node in tree order wins and groups are passed over.
    // Without any item node the selection stays as it is.
    const auto last_item = std::find_if(nodes.rbegin(), nodes.rend(), F_Is_Item_Node);
    if (last_item != nodes.rend()) {
        P_Select_n_Scroll(*last_item);
    }
}

void TvnTreeView::P_Select_n_Scroll(TvnTreeNode* xcTreeNode)
{
    if (!xcTreeNode) {
        return;
    }
    // The current item and the selection are separate states in Qt, so both are set.
    setCurrentItem(xcTreeNode);
    xcTreeNode->setSelected(true);
    scrollToItem(xcTreeNode);
}

TvnTreeNode* TvnTreeView::F_Node_At(int xcNode_Index) const
{
    const QList<TvnTreeNode*> nodes = F_Nodes();
    // An index outside the list gives null. The neighbour searches below count on that when they
    // ask for a place before the first or after the last node.
    return xcNode_Index >= 0 && xcNode_Index < nodes.size() ? nodes[xcNode_Index] : nullptr;
}

int TvnTreeView::F_Absolute_Index(const TvnTreeNode* xcTreeNode) const
{
    // Gives -1 for a node that is not in the tree. The cast only suits the list's element type;
    // the node is not changed.
    return static_cast<int>(F_Nodes().indexOf(const_cast<TvnTreeNode*>(xcTreeNode)));
}

// ---- Selection lists and neighbours ----

TvnTreeNode* TvnTreeView::F_Next_TreeNode(const TvnTreeNode* xcTreeNode) const
{
    const int index = F_Absolute_Index(xcTreeNode);
    // Without this check -1 would go on as index 0 and return the first node as the neighbour of
    // an unknown one.
    if (index < 0) {
        return nullptr;
    }
    TvnTreeNode* next = F_Node_At(index + 1);
    // The last node has no next one, so the node before it is given; a lone node gets null.
    return next ? next : F_Node_At(index - 1);
}

TvnTreeNode* TvnTreeView::F_TreeNode_Next_o_Prev(const TvnTreeNode* xcTreeNode, bool xcIs_Next) const
{
    const int index = F_Absolute_Index(xcTreeNode);
    if (index < 0) {
        return nullptr;
    }
    TvnTreeNode* next = F_Node_At(index + 1);
    TvnTreeNode* previous = F_Node_At(index - 1);
    // Going backward from the very first node also ends here and takes the next node instead.
    if (xcIs_Next || !previous) {
        TvnTreeNode* node = next ? next : previous;
        if (!node || F_Is_Item_Node(node)) {
            return node;
        }
        if (node->childCount() == 0) {
            return nullptr;
        }
        // Forward the last child of the node; backward, with nothing before, its first child.
        return node->F_Child(xcIs_Next ? node->childCount() - 1 : 0);
    }
    if (F_Is_Item_Node(previous)) {
        return previous;
    }
    // Going backward, a node with children is stepped over: in the order A, group G, B with B
    // inside G, B leads to A. If G is the first node, the index is -1 and the result is null.
    return previous->childCount() > 0 ? F_Node_At(index - 2) : nullptr;
}

QList<TvnTreeNode*> TvnTreeView::F_List_Of_Selected_TreeNode() const
{
    QList<TvnTreeNode*> selected;
    for (TvnTreeNode* node : F_Nodes()) {
        if (node->isSelected()) {
            selected << node;
        }
    }
    return selected;
}

// The numbers are places in tree order, counted from 0 as F_Node_At takes them.
QStringList TvnTreeView::F_SelectedIndex_sList() const
{
    QStringList indexes;
    const QList<TvnTreeNode*> nodes = F_Nodes();
    for (int index = 0; index < nodes.size(); ++index) {
        if (nodes[index]->isSelected()) {
            indexes << QString::number(index);
        }
    }
    return indexes;
}

void TvnTreeView::P_Unselect_All()
{
    P_Null_on_Change();
    P_Assign_on_Change();
}

bool TvnTreeView::F_Is_Change_By_Compare_With_sList(QStringList& xvsList, bool xcIs_File) const
{
    QStringList names;
    for (const TvnTreeNode* node : F_Nodes()) {
        const TData_File_n_Folder* file = F_File_Data(node);
        // In file mode the nodes whose file data is marked as added count; otherwise all item
        // nodes do.
        if (xcIs_File ? file && file->_Is_Added : F_Is_Item_Node(node)) {
            names << F_Node_Name(node);
        }
    }
    if (!xcIs_File && xvsList.size() != names.size()) {
        return true;
    }
    // Sorting both sides keeps a mere change of order from counting as a change. The caller's list
    // stays sorted afterwards.
    xvsList.sort();
    names.sort();
    for (int index = 0; index < names.size(); ++index) {
        // The bound is needed in file mode, where the sizes were not compared and the list may be
        // the shorter one.
        if (index >= xvsList.size() || xvsList[index] != names[index]) {
            return true;
        }
    }
    return false;
}
