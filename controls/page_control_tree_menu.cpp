// The page control's tree menu: a TvnTreeView filled from the sheets, whose selection chooses the page.

#include "controls/page_control.h"

#include "controls/caption_totals.h"
#include "controls/views/tree_view.h"

#include <QVariant>

namespace {

// The sheet's image; -1 when none is set.
int F_Sheet_ImageIndex(const QWidget* xcTabSheet)
{
    bool is_Number = false;
    const int value = xcTabSheet->property("ImageIndex").toInt(&is_Number);
    return is_Number ? value : -1;
}

TvnTreeNode* F_Add_Node(TvnTreeView* xcTree, TEnum_Node_Type xcType, const QString& xcName, const QString& xcAlias,
                        int xcImageIndex)
{
    TParameter_Node parameter;
    parameter._Node_Type = xcType;
    parameter._Name = xcName;
    parameter._Alias = xcAlias;
    TvnTreeNode* node = xcTree->F_Add(parameter, false, false);
    if (node) {
        node->P_Set_ImageIndex(xcImageIndex);
        node->P_Set_SelectedIndex(xcImageIndex);
        xcTree->P_Apply_Images(node);
    }
    return node;
}

}  // namespace

void TvnPageControl::P_Fill_For_vnTreeView(QWidget* xcControl)
{
    TvnTreeView* tree = fTarget_vnTreeView;
    if (!tree) {
        return;
    }
    tree->P_Set_Is_Item_Multi_Exist(true);
    tree->P_Set_Is_Use_Last_Select(true);
    tree->P_Set_Is_Show_Alias(true);
    tree->P_Set_Source_Conrtrol(this);
    tree->setVisible(false);

    // The roots and groups the sheets name.
    for (int index = 0; index < count(); ++index) {
        const QWidget* sheet = widget(index);
        if (F_Is_Hide_From_TabSheet(sheet)) {
            continue;
        }
        const QString root = F_Root_From_TabSheet(sheet);
        if (!root.isEmpty() && !tree->F_Search_on_Root(root)) {
            F_Add_Node(tree, TEnum_Node_Type::nt_Root, root, root, F_ImageIndex_for_Root_From_TabSheet(sheet));
        }
        const QString group = F_Group_From_TabSheet(sheet);
        if (!group.isEmpty() && !tree->F_Search_on_Group(group)) {
            F_Add_Node(tree, TEnum_Node_Type::nt_Group, group, group, F_ImageIndex_for_Group_From_TabSheet(sheet));
        }
    }

    // The sheets: under their root when the tree has roots, else at the top level.
    const bool had_Nodes = tree->topLevelItemCount() > 0;
    int listed = 0;
    for (int index = 0; index < count(); ++index) {
        QWidget* sheet = widget(index);
        if (F_Is_Hide_From_TabSheet(sheet)) {
            continue;
        }
        ++listed;
        const QString root = F_Root_From_TabSheet(sheet);
        TEnum_Node_Type type = TEnum_Node_Type::nt_Root;
        if (had_Nodes && !root.isEmpty()) {
            TvnTreeNode* root_Node = tree->F_Search_on_Root(root);
            if (!root_Node) {
                continue;
            }
            tree->P_Select_n_Scroll(root_Node);
            type = TEnum_Node_Type::nt_Item;
        }
        F_Add_Node(tree, type, sheet->objectName(), tabText(index), F_Sheet_ImageIndex(sheet));
    }

    TRecord_For_Total total;
    total._Control = xcControl ? xcControl : fControl_For_Show_Total.data();
    total._Total = listed;
    total._Item_Total = -1;
    P_Show_Total_on_Control(total);

    tree->P_Set_Change_for_PageControl();
    P_Select_Tree_Node_At(had_Nodes ? 1 : 0);
    tree->setVisible(true);
}
