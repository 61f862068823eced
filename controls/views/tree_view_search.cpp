// The searches of TvnTreeView: by name, id, unique id, alias, among siblings and below a parent.

#include "controls/views/tree_view.h"

#include "core/message_functions.h"

namespace {

// The first node in tree order whose data field equals the key without regard to case.
TvnTreeNode* F_Search_Field(const QList<TvnTreeNode*>& xcNodes, QString TData_ListItem::*xcField,
                            const QString& xcKey)
{
    // The caller picks the field by a pointer to member, so one loop serves names, ids and unique
    // ids. An empty key is not refused: it finds the first node whose field is empty.
    for (TvnTreeNode* node : xcNodes) {
        if (node->aData() && (node->aData()->*xcField).compare(xcKey, Qt::CaseInsensitive) == 0) {
            return node;
        }
    }
    return nullptr;
}

// The first child of the parent whose _Name equals the key exactly.
TvnTreeNode* F_Child_Named(const QTreeWidgetItem* xcParent, const QString& xcKey)
{
    // Looks at direct children only. The cast relies on every item of the tree being a
    // TvnTreeNode.
    for (int index = 0; index < xcParent->childCount(); ++index) {
        auto* child = static_cast<TvnTreeNode*>(xcParent->child(index));
        if (F_Node_Name(child) == xcKey) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

TvnTreeNode* TvnTreeView::F_Search_on_Data(const QString& xcKey) const
{
    return F_Search_Field(F_Nodes(), &TData_ListItem::_Name, xcKey);
}

TvnTreeNode* TvnTreeView::F_Search_By_Unique_ID(const QString& xcUnique_ID) const
{
    return F_Search_Field(F_Nodes(), &TData_ListItem::_Unique_ID, xcUnique_ID);
}

TvnTreeNode* TvnTreeView::F_Search_By_ID(const QString& xcID) const
{
    return F_Search_Field(F_Nodes(), &TData_ListItem::_ID, xcID);
}

// Unlike F_Search_on_Data, which stops at the first match, this gathers all nodes of that name in
// tree order; the list is empty when there are none.
QList<TvnTreeNode*> TvnTreeView::F_Search_Multi(const QString& xcKey) const
{
    QList<TvnTreeNode*> found;
    for (TvnTreeNode* node : F_Nodes()) {
        if (node->aData() && node->aData()->_Name.compare(xcKey, Qt::CaseInsensitive) == 0) {
            found << node;
        }
    }
    return found;
}

// The place of the search follows the selection: a selected root or group is searched for
// children, a selected item for siblings, and without a selection the top level is searched. The
// name must match in case as well.
TvnTreeNode* TvnTreeView::F_Search_on_Group(const QString& xcKey) const
{
    if (xcKey.isEmpty()) {
        return nullptr;
    }
    const TvnTreeNode* selected = F_Selected();
    const QTreeWidgetItem* siblings = invisibleRootItem();
    if (selected) {
        const TEnum_Node_Type type = F_Node_Type(selected);
        const bool is_container = type == TEnum_Node_Type::nt_Root || type == TEnum_Node_Type::nt_Group;
        // Qt gives a top-level item no parent, so the invisible root stands in and its children
        // are the siblings.
        siblings = is_container ? selected : (selected->parent() ? selected->parent() : invisibleRootItem());
    }
    return F_Child_Named(siblings, xcKey);
}

// Searches below the given node whatever is selected, and takes an empty key as it comes.
TvnTreeNode* TvnTreeView::F_Search_on_Group(const TvnTreeNode* xcTreeNode, const QString& xcKey) const
{
    return xcTreeNode ? F_Child_Named(xcTreeNode, xcKey) : nullptr;
}

TvnTreeNode* TvnTreeView::F_Search_on_Root(const QString& xcKey) const
{
    if (xcKey.isEmpty()) {
        return nullptr;
    }
    for (TvnTreeNode* node : F_Nodes()) {
        // Nodes of type root are the only ones that count, so a group or item of the same name is
        // passed over.
        if (F_Node_Type(node) == TEnum_Node_Type::nt_Root && F_Node_Name(node) == xcKey) {
            return node;
        }
    }
    return nullptr;
}

TvnTreeNode* TvnTreeView::F_Search_on_Alias(const QString& xcKey) const
{
    if (xcKey.isEmpty()) {
        return nullptr;
    }
    for (TvnTreeNode* node : F_Nodes()) {
        // Case matters for aliases, unlike for names and ids: "Tab1" does not find "tab1".
        if (node->aData() && node->aData()->_Alias == xcKey) {
            return node;
        }
    }
    return nullptr;
}

// Several parents may bear the name. When the first has no such child, the loop goes on to the
// next, so null means that none of them has it. Deeper descendants are not searched.
TvnTreeNode* TvnTreeView::F_Search_Root_n_Child(const QString& xcParent, const QString& xcChild) const
{
    for (TvnTreeNode* node : F_Nodes()) {
        if (F_Is_Item_Node(node) || F_Node_Name(node).compare(xcParent, Qt::CaseInsensitive) != 0) {
            continue;
        }
        for (int index = 0; index < node->childCount(); ++index) {
            TvnTreeNode* child = node->F_Child(index);
            if (F_Node_Name(child).compare(xcChild, Qt::CaseInsensitive) == 0) {
                return child;
            }
        }
    }
    return nullptr;
}

// The selection changes only on success; both failures leave it as it was and return false, with
// xcIs_Message passed on to the message function.
bool TvnTreeView::F_Search_n_Select(const QString& xcKey, bool xcIs_Message)
{
    if (xcKey.isEmpty()) {
        P_Show_Message(QStringLiteral("조회 단어를 넣어주시겠습니까 ?"), xcIs_Message);
        return false;
    }
    TvnTreeNode* node = F_Search_on_Data(xcKey);
    if (!node) {
        P_Show_Message(QStringLiteral("조회 결과가 없습니다."), xcIs_Message);
        return false;
    }
    P_Select_n_Scroll(node);
    return true;
}

// Counts up from 0 until the alias is free: with "Tab0" and "Tab1" taken, "Tab" gives "Tab2". The
// loop ends because the tree has a finite number of nodes. The name is not reserved, so a second
// call before it is used gives the same one.
QString TvnTreeView::F_Unigue_Alias_Name(const QString& xName, const QString& /*Default*/) const
{
    for (int number = 0;; ++number) {
        const QString candidate = xName + QString::number(number);
        if (!F_Search_on_Alias(candidate)) {
            return candidate;
        }
    }
}

QStringList TvnTreeView::F_sList_Of_Root_Node_Name() const
{
    QStringList names;
    // The list starts at the top-level node that owns the row at the upper edge of the view.
    // Scrolled to a child of the third one, the names begin with the third. With no row there,
    // they begin with the first.
    const QTreeWidgetItem* top = itemAt(0, 0);
    while (top && top->parent()) {
        top = top->parent();
    }
    const int first = top ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(top)) : 0;
    for (int index = first; index < topLevelItemCount(); ++index) {
        names << F_Node_Name(topLevelItem(index));
    }
    return names;
}
