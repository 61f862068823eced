// The four context menus of TvnTreeView, one for each kind of node under the mouse and one for the place beside
// every node. Each is rebuilt by its handler every time it opens.

#include "controls/views/tree_view.h"

#include "controls/popup_menu.h"

TvnPopUpMenu* TvnTreeView::F_New_PopUp(const TNotifyEvent& xcEvent)
{
    return F_New_PopUp_For(this, xcEvent);
}

// Calling this again replaces the menu. The old one is deleted first, so a pointer to it taken
// earlier must not be used afterwards. The three methods below do the same for their menus.
void TvnTreeView::P_Init_Root_PopUp(const TNotifyEvent& xcEvent)
{
    delete fRoot_PopUp;
    fRoot_PopUp = F_New_PopUp(xcEvent);
}

void TvnTreeView::P_Init_Group_PopUp(const TNotifyEvent& xcEvent)
{
    delete fGroup_PopUp;
    fGroup_PopUp = F_New_PopUp(xcEvent);
}

void TvnTreeView::P_Init_Item_PopUp(const TNotifyEvent& xcEvent)
{
    delete fItem_PopUp;
    fItem_PopUp = F_New_PopUp(xcEvent);
}

void TvnTreeView::P_Init_Other_PopUp(const TNotifyEvent& xcEvent)
{
    delete fOther_PopUp;
    fOther_PopUp = F_New_PopUp(xcEvent);
}

// Takes a menu out of use without deleting it: its handler is parked in the tree, and the menu
// keeps neither items nor handler. P_ReAssign_PopUp is the counterpart, and the two belong in
// pairs.
void TvnTreeView::P_Null_PopUp(TvnPopUpMenu* xcPopUp, TNotifyEvent& xvParked)
{
    if (!xcPopUp) {
        return;
    }
    // The handler has to be read before the last line clears it, or there would be nothing to put
    // back.
    xvParked = xcPopUp->aOn_Popup();
    xcPopUp->P_Clear_Items();
    xcPopUp->P_Set_On_Popup(nullptr);
}

// Puts back the handler alone; the items return when it next fills the menu. With nothing parked,
// the menu keeps the handler it has.
void TvnTreeView::P_ReAssign_PopUp(TvnPopUpMenu* xcPopUp, TNotifyEvent& xvParked)
{
    if (xcPopUp && xvParked) {
        xcPopUp->P_Set_On_Popup(xvParked);
    }
}

void TvnTreeView::P_Null_Root_PopUp()
{
    P_Null_PopUp(fRoot_PopUp, fOnPopup_For_Root);
}

void TvnTreeView::P_Null_Group_PopUp()
{
    P_Null_PopUp(fGroup_PopUp, fOnPopup_For_Group);
}

void TvnTreeView::P_Null_Item_PopUp()
{
    P_Null_PopUp(fItem_PopUp, fOnPopup_For_Item);
}

void TvnTreeView::P_Null_Other_PopUp()
{
    P_Null_PopUp(fOther_PopUp, fOnPopup_For_Other);
}

void TvnTreeView::P_ReAssign_Root_PopUp()
{
    P_ReAssign_PopUp(fRoot_PopUp, fOnPopup_For_Root);
}

void TvnTreeView::P_ReAssign_Group_PopUp()
{
    P_ReAssign_PopUp(fGroup_PopUp, fOnPopup_For_Group);
}

void TvnTreeView::P_ReAssign_Item_PopUp()
{
    P_ReAssign_PopUp(fItem_PopUp, fOnPopup_For_Item);
}

void TvnTreeView::P_ReAssign_Other_PopUp()
{
    P_ReAssign_PopUp(fOther_PopUp, fOnPopup_For_Other);
}

// A null node stands for the place beside the nodes. Every type other than root and group shares
// the item menu.
TvnPopUpMenu* TvnTreeView::F_PopUp_For(const TvnTreeNode* xcTreeNode) const
{
    if (!xcTreeNode) {
        return fOther_PopUp;
    }
    switch (F_Node_Type(xcTreeNode)) {
    case TEnum_Node_Type::nt_Root: return fRoot_PopUp;
    case TEnum_Node_Type::nt_Group: return fGroup_PopUp;
    default: return fItem_PopUp;
    }
}

// Returns the node under the mouse whether or not a menu opened for it. Null means another button,
// or a right click beside the nodes.
TvnTreeNode* TvnTreeView::F_PopupMenu(Qt::MouseButton xcButton, int X, int Y)
{
    if (xcButton != Qt::RightButton) {
        return nullptr;
    }
    TvnTreeNode* node = F_TreeNode_Hit_on_TreeView(X, Y);
    if (node) {
        // The node becomes current and selected before the menu opens, so that a handler asking
        // for the selection finds the node that was clicked.
        setCurrentItem(node);
        node->setSelected(true);
    }
    if (TvnPopUpMenu* popup = F_PopUp_For(node)) {
        // X and Y count from the corner of the viewport, while the menu wants a place on the
        // screen. It opens 30 pixels to the right of the mouse.
        popup->popup(viewport()->mapToGlobal(QPoint(X + 30, Y)));
    }
    return node;
}
