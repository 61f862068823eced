#include "controls/views/tree_node.h"

TvnTreeNode::~TvnTreeNode()
{
    P_Free_Data();
}

void TvnTreeNode::P_Free_Data()
{
    if (fData) {
        fData->_Extra_Data = nullptr;
        fData.reset();
    }
}

int TvnTreeNode::F_Level() const
{
    int level = 0;
    for (const QTreeWidgetItem* node = parent(); node; node = node->parent()) {
        ++level;
    }
    return level;
}

TEnum_Node_Type F_Node_Type(const QTreeWidgetItem* xcTreeNode)
{
    const auto* node = dynamic_cast<const TvnTreeNode*>(xcTreeNode);
    return node && node->aData() ? node->aData()->_Node_Type : TEnum_Node_Type::nt_None;
}

TData_File_n_Folder* F_File_Data(const QTreeWidgetItem* xcTreeNode)
{
    const auto* node = dynamic_cast<const TvnTreeNode*>(xcTreeNode);
    return node && node->aData() ? dynamic_cast<TData_File_Node*>(node->aData()->_Extra_Data) : nullptr;
}

bool F_Is_Item_Node(const QTreeWidgetItem* xcTreeNode)
{
    return F_Node_Type(xcTreeNode) == TEnum_Node_Type::nt_Item;
}

QString F_Node_Name(const QTreeWidgetItem* xcTreeNode)
{
    const auto* node = dynamic_cast<const TvnTreeNode*>(xcTreeNode);
    return node && node->aData() ? node->aData()->_Name : QString();
}

bool F_Is_Node_Inside(const QTreeWidgetItem* xcNode, const QTreeWidgetItem* xcAncestor)
{
    for (const QTreeWidgetItem* node = xcNode; node; node = node->parent()) {
        if (node == xcAncestor) {
            return true;
        }
    }
    return false;
}
