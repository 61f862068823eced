// Dragging nodes inside TvnTreeView and dropping list-view rows on it; moving and cloning nodes.

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace {

// The format only labels the drag. The acceptance test looks at the source object or the target
// node, not at this data.
const QString cMime_Tree_Node = QStringLiteral("application/x-velnor-tree-node");

// The node taken out of its parent (or the top level) with everything below it.
void P_Take(TvnTreeView& xvTree, QTreeWidgetItem* xcNode)
{
    // Neither call deletes the node. Until P_Put inserts it again it belongs to no tree, so each
    // take has to be followed by a put.
    if (QTreeWidgetItem* parent = xcNode->parent()) {
        parent->removeChild(xcNode);
    } else {
        xvTree.takeTopLevelItem(xvTree.indexOfTopLevelItem(xcNode));
    }
}

// The node put in under the parent (nullptr: the top level) at the index, or last for -1.
void P_Put(TvnTreeView& xvTree, QTreeWidgetItem* xcParent, int xcIndex, QTreeWidgetItem* xcNode)
{
    // The invisible root holds the top-level items as its children, so one insertChild serves both
    // cases. Qt ignores the insertion of an item that still has a parent or a view, which is why a
    // moved node must pass through P_Take first.
    QTreeWidgetItem* parent = xcParent ? xcParent : xvTree.invisibleRootItem();
    parent->insertChild(xcIndex < 0 ? parent->childCount() : xcIndex, xcNode);
}

int F_Index_In_Parent(const TvnTreeView& xcTree, QTreeWidgetItem* xcNode)
{
    // parent() is null for a top-level item and never gives the invisible root, so the tree itself
    // is asked for that index.
    return xcNode->parent() ? xcNode->parent()->indexOfChild(xcNode) : xcTree.indexOfTopLevelItem(xcNode);
}

}  // namespace

void TvnTreeView::P_Set_Is_Use_Drag(bool xcValue)
{
    fIs_Use_Drag = xcValue;
    // Drops stay enabled while either flag is set, so clearing one does not switch off the other.
    // The viewport needs the same setting because it is the widget that receives the drag events
    // of a scroll area.
    setAcceptDrops(fIs_Use_Drag || fIs_Use_Drag_In);
    viewport()->setAcceptDrops(acceptDrops());
}

void TvnTreeView::P_Set_Is_Use_Drag_In(bool xcValue)
{
    unsetCursor();
    fIs_Use_Drag_In = xcValue;
    setAcceptDrops(fIs_Use_Drag || fIs_Use_Drag_In);
    viewport()->setAcceptDrops(acceptDrops());
}

// ---- Drag and drop ----

bool TvnTreeView::F_Is_Drag_Accepted(QObject* xcSource, const QPoint& xcPoint)
{
    // In this mode the target under the pointer is remembered even when the handler then refuses
    // it. Without a handler each position is accepted, because is_accept starts as true.
    if (fIs_Use_Drag_In) {
        fCurrent_Target_Node = F_TreeNode_Hit_on_TreeView(xcPoint.x(), xcPoint.y());
        bool is_accept = true;
        if (aOn_Verify_Drag_Accept) {
            aOn_Verify_Drag_Accept(fCurrent_Target_Node, is_accept);
        }
        return is_accept;
    }
    // In the other mode only listed controls may drop, and a tree view is refused. The null test
    // comes first because a drag from another application has no source object, and a list entry
    // whose control was destroyed is a null QPointer that would otherwise match it.
    return xcSource && !qobject_cast<TvnTreeView*>(xcSource) && aList_For_DragDrop.contains(QPointer<QObject>(xcSource));
}

void TvnTreeView::P_Drag_Drop(QObject* xcSource)
{
    // A source that is not a TvnListView turns into null here and ends the call. The handler is
    // not called for an empty selection either.
    auto* list_view = qobject_cast<TvnListView*>(xcSource);
    if (!fIs_Use_Drag_In || !aOn_Drag_In || !list_view) {
        return;
    }
    QList<TvnListItem*> rows = list_view->F_List_Of_Selected_ListItem();
    if (!rows.isEmpty()) {
        aOn_Drag_In(list_view, rows);
    }
}

void TvnTreeView::P_End_Drag(const QPoint& xcPoint, bool xcIs_Copy)
{
    unsetCursor();
    // The selection is copied before the first drop, because F_Drop_TreeNode makes each dropped
    // node current and thereby changes the selection.
    const QList<TvnTreeNode*> selected = F_List_Of_Selected_TreeNode();
    if (!viewport()->rect().contains(xcPoint)) {
        if (aOn_Drag_Outside) {
            aOn_Drag_Outside(this);
        }
        return;
    }
    // The target is found once and then serves the whole loop, since F_Drop_TreeNode reads it from
    // fCurrent_Target_Node.
    fCurrent_Target_Node = F_TreeNode_Hit_on_TreeView(xcPoint.x(), xcPoint.y());
    for (TvnTreeNode* node : selected) {
        // The first refusal ends the drop: nodes handled before it keep their new place, and
        // aOn_Drag_Inside is not called.
        if (!F_Drop_TreeNode(node, xcPoint, xcIs_Copy)) {
            return;
        }
    }
    if (aOn_Drag_Inside) {
        aOn_Drag_Inside(this);
    }
}

// The node goes beside the target: before the node that follows the target at its level, else last among the
// target's siblings; without a target (aIs_Create_Root_Item) last at the top level. A copy (allowed only where
// equal names are) leaves the node and puts a copy of it with everything below it there.
TvnTreeNode* TvnTreeView::F_Drop_TreeNode(TvnTreeNode* xcTreeNode, const QPoint& xcPoint, bool xcIs_Copy)
{
    if (!xcTreeNode || xcTreeNode->treeWidget() != this) {
        return nullptr;
    }
    if (F_Node_Type(xcTreeNode) == TEnum_Node_Type::nt_Root && !fIs_Can_Drag_Itself_Root) {
        return nullptr;
    }
    TvnTreeNode* target = fCurrent_Target_Node;
    // A node cannot be dropped on something inside itself: P_Take would carry the target out of
    // the tree along with the node.
    const bool is_refused = target ? F_Is_Node_Inside(target, xcTreeNode) || !F_TreeNode_Hit_on_TreeView(xcPoint.x(), xcPoint.y())
                                   : !fIs_Create_Root_Item;
    if (is_refused || (xcIs_Copy && !fIs_Item_Multi_Exist)) {
        fDrag_TreeNode = nullptr;
        return nullptr;
    }
    TvnTreeNode* node = xcIs_Copy ? F_Copy_Of(xcTreeNode) : xcTreeNode;
    // The earlier state is restored at the end instead of plain true, so a caller that has already
    // paused updates keeps them paused.
    const bool is_updating = updatesEnabled();
    setUpdatesEnabled(false);
    P_Null_on_Change();
    // The node leaves before the neighbour of the target is looked up. With the order T, D, N and
    // D dropped on T, the entry after T is then N and D goes before it; taken later, D would be
    // found as its own neighbour.
    if (!xcIs_Copy) {
        P_Take(*this, node);
    }
    TvnTreeNode* new_target = target;
    if (!target) {
        P_Put(*this, nullptr, -1, node);
    } else {
        const QList<TvnTreeNode*> nodes = F_Nodes();
        // value() gives nullptr past the end, so a target that is last in the list has no next. A
        // next entry at another depth, such as a child of the target, also leads to the last place
        // among the target's siblings.
        TvnTreeNode* next = nodes.value(nodes.indexOf(target) + 1);
        if (next && next->F_Level() == target->F_Level()) {
            new_target = next;
            P_Put(*this, next->parent(), F_Index_In_Parent(*this, next), node);
        } else {
            P_Put(*this, target->parent(), -1, node);
        }
    }
    node->setExpanded(true);
    if (!fIs_Use_Different_Icon) {
        P_Change_Icon(node);
    }
    setCurrentItem(node);
    P_Assign_on_Change();
    if (fIs_Auto_Sort) {
        P_Sort();
    }
    setUpdatesEnabled(is_updating);
    // The result is the node it was put before, else the target, and the dropped node itself only
    // when there was no target. P_End_Drag needs just the difference from null.
    return new_target ? new_target : node;
}

void TvnTreeView::P_Start_Drag()
{
    setCursor(fIs_Need_Copy ? Qt::DragCopyCursor : Qt::DragMoveCursor);
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(cMime_Tree_Node, QByteArray());
    drag->setMimeData(mime);
    // exec returns only when the drag is over, so the cursor position read below is the place of
    // the drop. The drag owns the mime data from setMimeData on.
    drag->exec(fIs_Need_Copy ? Qt::CopyAction : Qt::MoveAction);
    fDrag_TreeNode = nullptr;
    // P_End_Drag resets the cursor itself and expects viewport coordinates, hence the mapping from
    // the global position.
    if (fIs_Use_Drag_In) {
        P_End_Drag(viewport()->mapFromGlobal(QCursor::pos()), fIs_Need_Copy);
    } else {
        unsetCursor();
    }
}

void TvnTreeView::dragEnterEvent(QDragEnterEvent* xcEvent)
{
    // The enter event takes the same test as the moves, because Qt sends no move events to a
    // widget that refused the enter.
    dragMoveEvent(xcEvent);
}

void TvnTreeView::dragMoveEvent(QDragMoveEvent* xcEvent)
{
    if (fIs_Use_Drag && F_Is_Drag_Accepted(xcEvent->source(), xcEvent->position().toPoint())) {
        xcEvent->acceptProposedAction();
    } else {
        xcEvent->ignore();
    }
}

// A drag of the tree's own nodes ends in P_Start_Drag; a drop of another control's drag is handed on here.
void TvnTreeView::dropEvent(QDropEvent* xcEvent)
{
    if (xcEvent->source() != this) {
        P_Drag_Drop(xcEvent->source());
    }
    xcEvent->acceptProposedAction();
}

// ---- Moving and cloning ----

void TvnTreeView::P_Move_TreeNode_To(TvnTreeNode* xcFrom_TreeNode, TvnTreeNode* xcTo_TreeNode, bool xcIs_Add)
{
    // Moving a node onto itself or below itself is refused, since taking it out would take the
    // destination with it.
    if (!xcFrom_TreeNode || !xcTo_TreeNode || F_Is_Node_Inside(xcTo_TreeNode, xcFrom_TreeNode)) {
        return;
    }
    P_Null_on_Change();
    P_Take(*this, xcFrom_TreeNode);
    // The index is read only after the node is out, because its removal can shift the destination.
    // With A, B, C and A moved to C, C is then at 1 and the result is B, A, C; the old index 2
    // would give B, C, A.
    QTreeWidgetItem* parent = xcTo_TreeNode->parent();
    P_Put(*this, parent, xcIs_Add ? -1 : F_Index_In_Parent(*this, xcTo_TreeNode), xcFrom_TreeNode);
    P_Assign_on_Change();
}

void TvnTreeView::P_Move_TreeNode_To_First_o_Last(TvnTreeNode* xcFrom_TreeNode, bool xcIs_First)
{
    if (!xcFrom_TreeNode) {
        return;
    }
    QTreeWidgetItem* parent = xcFrom_TreeNode->parent() ? xcFrom_TreeNode->parent() : invisibleRootItem();
    const int last = parent->childCount() - 1;
    const int index = parent->indexOfChild(xcFrom_TreeNode);
    // Nothing to do for an only child or a node already at the wanted end.
    if (last < 1 || index == (xcIs_First ? 0 : last)) {
        return;
    }
    P_Null_on_Change();
    parent->takeChild(index);
    // After the take one child fewer is left, so the old last index means appending: of 4 children
    // last is 3, 3 remain, and inserting at 3 puts the node at the end.
    parent->insertChild(xcIs_First ? 0 : last, xcFrom_TreeNode);
    P_Assign_on_Change();
}

// A copy of the node with its data (the extra data stays the caller's and is shared), look and children.
TvnTreeNode* TvnTreeView::F_Copy_Of(const TvnTreeNode* xcTreeNode) const
{
    // The copy has no parent yet and belongs to the caller until it is inserted. Its expansion is
    // not copied, as setExpanded has no effect on an item outside a tree.
    auto* copy = new TvnTreeNode;
    if (xcTreeNode->aData()) {
        copy->P_Set_Data(std::make_unique<TData_TreeNode>(*xcTreeNode->aData()));
    }
    copy->setText(0, xcTreeNode->text(0));
    copy->setToolTip(0, xcTreeNode->toolTip(0));
    copy->setForeground(0, xcTreeNode->foreground(0));
    copy->setIcon(0, xcTreeNode->icon(0));
    copy->P_Set_ImageIndex(xcTreeNode->aImageIndex());
    copy->P_Set_SelectedIndex(xcTreeNode->aSelectedIndex());
    copy->P_Set_StateIndex(xcTreeNode->aStateIndex());
    for (int index = 0; index < xcTreeNode->childCount(); ++index) {
        copy->addChild(F_Copy_Of(xcTreeNode->F_Child(index)));
    }
    return copy;
}

void TvnTreeView::P_Clone_From_TreeView(const TvnTreeView& xSource_TreeView, TvnTreeNode* xTarget_TreeNode)
{
    const bool is_updating = updatesEnabled();
    setUpdatesEnabled(false);
    P_Null_on_Change();
    // Without a target the clone replaces the whole content; with one the copies are added as its
    // last children and the rest stays.
    if (!xTarget_TreeNode) {
        P_Free_Data_with_No_Warning(true);
    }
    for (int index = 0; index < xSource_TreeView.topLevelItemCount(); ++index) {
        TvnTreeNode* copy = F_Copy_Of(static_cast<TvnTreeNode*>(xSource_TreeView.topLevelItem(index)));
        P_Put(*this, xTarget_TreeNode, -1, copy);
    }
    const QList<TvnTreeNode*> nodes = F_Nodes();
    const QList<TvnTreeNode*> source_nodes = xSource_TreeView.F_Nodes();
    // Expansion is set once the copies are in the tree. The two lists are matched by position,
    // which holds only if this tree was emptied first; with a target, older nodes would shift the
    // positions, so then only the node's own _Is_Expand counts.
    for (auto position = nodes.size() - 1; position >= 0; --position) {
        TvnTreeNode* node = nodes[position];
        if (F_Is_Item_Node(node)) {
            continue;
        }
        const bool is_source_expanded =
            !xTarget_TreeNode && position < source_nodes.size() && source_nodes[position]->isExpanded();
        node->setExpanded((node->aData() && node->aData()->_Is_Expand) || is_source_expanded);
        if (!fIs_Use_Different_Icon) {
            P_Change_Icon(node);
        }
    }
    P_Assign_on_Change();
    setUpdatesEnabled(is_updating);
}
