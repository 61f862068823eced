/*
 * Keeps a page control in step with the tree: when the source control is one, each change of node
 * makes it search for the node's _Name and select what it finds.
 */
#include "controls/page_control.h"
#include "controls/views/tree_node.h"
#include "controls/views/tree_view.h"

void TvnTreeView::P_Set_Change_for_PageControl()
{
    if (!qobject_cast<TvnPageControl*>(fSource_Conrtrol.data())) {
        return;
    }
    P_Set_On_Change([this](QObject*, TvnTreeNode* xcTreeNode) { P_on_Change_For_PageControl(xcTreeNode); });
}

void TvnTreeView::P_on_Change_For_PageControl(TvnTreeNode* xcTreeNode)
{
    auto* page_control = qobject_cast<TvnPageControl*>(fSource_Conrtrol.data());
    if (page_control && xcTreeNode && xcTreeNode->aData()) {
        page_control->F_Search_n_Select(xcTreeNode->aData()->_Name);
    }
}
