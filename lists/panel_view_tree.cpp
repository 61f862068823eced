// The panel view's tree operations: an object list that shows its records as a tree keeps each record under the
// root node of its group.

#include "lists/panel_view.h"

#include "controls/views/tree_view.h"

// The parameter carries no parent, so the current item is cleared before F_Add for a root, just as
// F_Add_on_vnTreeView_By_Data makes the group's root current before it adds a record.
TvnTreeNode* TvnPanel_View::F_Add_Root_on_vnTreeView(const QString& xcGroup)
{
    if (!fvnTreeView) {
        return nullptr;
    }
    TParameter_Node parameter;
    parameter._Node_Type = TEnum_Node_Type::nt_Root;
    parameter._Name = xcGroup;
    fvnTreeView->setCurrentItem(nullptr);
    return fvnTreeView->F_Add(parameter, false, false);
}

// Reuses the group's root and adds one only when the search finds none. It does not test
// fvnTreeView, so callers must know there is a tree.
TvnTreeNode* TvnPanel_View::F_Root_Of_Group(const QString& xcGroup)
{
    TvnTreeNode* root = fvnTreeView->F_Search_on_Root(xcGroup);
    return root ? root : F_Add_Root_on_vnTreeView(xcGroup);
}

TvnTreeNode* TvnPanel_View::F_Add_on_vnTreeView_By_Data(const QString& xcGroup, const QString& xcName,
                                                         const QString& xcUnique_ID, bool xcIs_Select)
{
    if (!fvnTreeView) {
        return nullptr;
    }
    fvnTreeView->setCurrentItem(F_Root_Of_Group(xcGroup));
    TParameter_Node parameter;
    parameter._Node_Type = TEnum_Node_Type::nt_Item;
    parameter._Alias = xcName;
    parameter._Name = xcName;
    parameter._Unique_ID = xcUnique_ID;
    TvnTreeNode* node = fvnTreeView->F_Add(parameter, false, false);
    if (node && xcIs_Select) {
        fvnTreeView->P_Select_n_Scroll(node);
    }
    // Raised after any selection, and also when F_Add gave no node, so a handler can receive
    // nullptr.
    P_Raise_Event(TEnum_ObjectList_Event::oe_After_Add_From_OJ_Child, xcUnique_ID, nullptr, node);
    return node;
}

TvnTreeNode* TvnPanel_View::F_Check_n_Change_Root(const QString& xcGroup, const QString& xcName,
                                                   const QString& xcUnique_ID)
{
    TvnTreeNode* node = F_TreeNode_By_Unique_ID(xcUnique_ID);
    if (!node) {
        return nullptr;
    }
    // A record already under its group is only renamed; selection and scroll position stay as they
    // are.
    if (F_Node_Name(node->F_Parent()) != xcGroup) {
        TvnTreeNode* root = F_Root_Of_Group(xcGroup);
        QTreeWidgetItem* parent = node->parent();
        // Qt does not add an item that still has a parent or a tree, so the node is detached
        // first. Detaching does not delete it or its children; addChild then hands it to the new
        // root.
        if (parent) {
            parent->removeChild(node);
        } else {
            fvnTreeView->takeTopLevelItem(fvnTreeView->indexOfTopLevelItem(node));
        }
        root->addChild(node);
        fvnTreeView->P_Select_n_Scroll(node);
    }
    node->setText(0, xcName);
    return node;
}
