// Keys, mouse gestures, clicks and hints of TvnTreeView: each gesture triggers the action set for it.

#include "controls/views/tree_view.h"

#include "controls/views/view_key_actions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

// Hints need move events while no button is held, and Qt sends those only with mouse tracking on.
// The viewport is the widget that gets the mouse events, so it needs the setting too.
void TvnTreeView::P_Set_Is_Use_Hint(bool xcValue)
{
    fIs_Use_Hint = xcValue;
    setMouseTracking(xcValue);
    viewport()->setMouseTracking(xcValue);
}

void TvnTreeView::keyPressEvent(QKeyEvent* xcEvent)
{
    const int key = xcEvent->key();
    // In a tree with nodes Enter stops here and never reaches the base class; its actions run on
    // the release, in keyReleaseEvent.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && topLevelItemCount() > 0) {
        xcEvent->accept();
        return;
    }
    // Ctrl+S goes on to the base class after its action. This test also accepts further modifiers
    // such as Shift, while the one for Ctrl+A wants Ctrl alone.
    if (key == Qt::Key_S && (xcEvent->modifiers() & Qt::ControlModifier)) {
        P_Trigger(aAction_Save);
    }
    if (key == Qt::Key_A && xcEvent->modifiers() == Qt::ControlModifier) {
        selectAll();
        return;
    }
    QTreeWidget::keyPressEvent(xcEvent);
}

void TvnTreeView::keyReleaseEvent(QKeyEvent* xcEvent)
{
    QTreeWidget::keyReleaseEvent(xcEvent);
    // The braces fill TRecord_Key_Up_Actions by position, so the order here must stay that of its
    // fields.
    P_Trigger_Key_Up_Action(*xcEvent, F_Selected() != nullptr,
                            {aAction_Return_on_KeyUp, aAction_Return_with_Ctrl_on_KeyUp, aAction_Insert_on_KeyUp,
                             aAction_Delete_on_KeyUp, aAction_F2_on_KeyUp_For_Edit, aAction_F5});
}

// Alt with the left button on a node prepares a drag (Shift: a copy); Ctrl+Shift runs the gesture actions;
// otherwise the context menus open, unless the tree has none.
void TvnTreeView::mousePressEvent(QMouseEvent* xcEvent)
{
    // The base class goes first, so the actions and menus below meet the selection as this press
    // has left it.
    QTreeWidget::mousePressEvent(xcEvent);
    const QPoint point = xcEvent->position().toPoint();
    const Qt::KeyboardModifiers modifiers = xcEvent->modifiers();
    const Qt::MouseButton button = xcEvent->button();
    // Each press drops the drag candidate of an earlier one. It stays null after Alt with the left
    // button too when no node is hit, and then no drag can start.
    fDrag_TreeNode = nullptr;
    if (button == Qt::LeftButton && (modifiers & Qt::AltModifier)) {
        fIs_Need_Copy = (modifiers & Qt::ShiftModifier) != 0;
        fDrag_TreeNode = F_TreeNode_Hit_on_TreeView(point.x(), point.y());
        fDrag_Start = point;
    }
    // Ctrl+Shift keeps the menus closed for every button, even one that has no gesture action.
    if ((modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier)) {
        if (button == Qt::LeftButton) {
            P_Trigger(aAction_Left_with_Ctrl_n_Shift_on_MouseDown);
        } else if (button == Qt::RightButton) {
            P_Trigger(aAction_Right_with_Ctrl_n_Shift_on_MouseDown);
        }
    } else if (!fIs_No_Popup) {
        F_PopupMenu(button, point.x(), point.y());
    }
    viewport()->update();
}

void TvnTreeView::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    QTreeWidget::mouseReleaseEvent(xcEvent);
    const QPoint point = xcEvent->position().toPoint();
    // A cleared flag holds back a single click: every release sets it again, and so does the mouse
    // leaving the tree.
    if (xcEvent->button() == Qt::LeftButton && F_TreeNode_Hit_on_TreeView(point.x(), point.y())
        && fIs_Ready_To_Execute_Click) {
        P_Trigger(aAction_Click);
    }
    fIs_Ready_To_Execute_Click = true;
    fDrag_TreeNode = nullptr;
}

void TvnTreeView::mouseDoubleClickEvent(QMouseEvent* xcEvent)
{
    QTreeWidget::mouseDoubleClickEvent(xcEvent);
    const QPoint point = xcEvent->position().toPoint();
    // A double click beside the nodes triggers nothing.
    if (F_TreeNode_Hit_on_TreeView(point.x(), point.y())) {
        P_Trigger(aAction_DoubleClick);
    }
}

void TvnTreeView::mouseMoveEvent(QMouseEvent* xcEvent)
{
    const QPoint point = xcEvent->position().toPoint();
    if (fIs_Use_Hint) {
        const TvnTreeNode* node = F_TreeNode_Hit_on_TreeView(point.x(), point.y());
        if (node && node->aData() && !node->aData()->_Hint.isEmpty()) {
            setToolTip(node->aData()->_Hint);
            QToolTip::showText(xcEvent->globalPosition().toPoint(), node->aData()->_Hint, this);
        }
    }
    // The distance is the sum of both directions: 12 pixels right and 8 down start the drag, 12
    // and 7 do not yet. The left button must still be held.
    if (fDrag_TreeNode && (xcEvent->buttons() & Qt::LeftButton)
        && (point - fDrag_Start).manhattanLength() >= 20) {
        P_Start_Drag();
        // Once the drag has run, the base class must not take the same move for a selection by
        // dragging.
        return;
    }
    QTreeWidget::mouseMoveEvent(xcEvent);
}

void TvnTreeView::leaveEvent(QEvent* xcEvent)
{
    QTreeWidget::leaveEvent(xcEvent);
    fIs_Ready_To_Execute_Click = true;
}
