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
