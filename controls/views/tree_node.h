#pragma once
// The nodes of a TvnTreeView. Every node is a root, a group or an item and carries one TData_TreeNode that the node
// owns and frees with itself; the object behind the data's _Extra_Data belongs to the caller and is never freed
// here.

#include "core/data_classes.h"
#include "core/enum_names.h"

#include <QObject>
#include <QTreeWidgetItem>
#include <memory>

VN_ENUM(TEnum_Node_Type, nt_Root, nt_Group, nt_Item, nt_None)
// What a total counts.
VN_ENUM(TEnum_Show_Option, so_None, so_Item_Total, so_Group_Total, so_Root_Total, so_Total, so_File,
        so_File_o_Folder, so_Folder)

// The data of one tree node: the fields of a list row plus the node's type, its expanded state and the text shown
// in brackets behind its caption (a count or a serial number).
class TData_TreeNode : public TData_ListItem
{
public:
    TEnum_Node_Type _Node_Type = TEnum_Node_Type::nt_Root;
    bool _Is_Expand = false;
    QString _Node_Count_String;
};

// The argument of TvnTreeView::F_Add: the fields of a list row's parameter and the node's type.
struct TParameter_Node : TParameter_ListItem
{
    TEnum_Node_Type _Node_Type = TEnum_Node_Type::nt_Root;
};

// The file entry of a node of a file tree, kept as the node's _Extra_Data. The tree creates it as its own child
// object, so it lives as long as the tree.
class TData_File_Node : public QObject, public TData_File_n_Folder
{
    Q_OBJECT

public:
    using QObject::QObject;
};

class TvnTreeNode : public QTreeWidgetItem
{
public:
    TvnTreeNode() = default;
    ~TvnTreeNode() override;
    TvnTreeNode(const TvnTreeNode&) = delete;
    TvnTreeNode& operator=(const TvnTreeNode&) = delete;

    // The node's data; nullptr once it has been freed.
    TData_TreeNode* aData() const { return fData.get(); }
    void P_Set_Data(std::unique_ptr<TData_TreeNode> xcData) { fData = std::move(xcData); }
    // Drops the reference to the extra data (its object is not freed) and frees the data.
    void P_Free_Data();

    int aImageIndex() const { return fImageIndex; }
    void P_Set_ImageIndex(int xcImageIndex) { fImageIndex = xcImageIndex; }
    // -1: the same as the image.
    int aSelectedIndex() const { return fSelectedIndex; }
    void P_Set_SelectedIndex(int xcSelectedIndex) { fSelectedIndex = xcSelectedIndex; }
    int aStateIndex() const { return fStateIndex; }
    // Repaints the node in its tree.
    void P_Set_StateIndex(int xcStateIndex)
    {
        fStateIndex = xcStateIndex;
        emitDataChanged();
    }

    TvnTreeNode* F_Parent() const { return static_cast<TvnTreeNode*>(parent()); }
    TvnTreeNode* F_Child(int xcIndex) const { return static_cast<TvnTreeNode*>(child(xcIndex)); }
    // 0 for a top-level node.
    int F_Level() const;

private:
    std::unique_ptr<TData_TreeNode> fData;
    int fImageIndex = -1;
    int fSelectedIndex = -1;
    int fStateIndex = -1;
};

// The type of a node's data; nt_None for no node or a node without data.
TEnum_Node_Type F_Node_Type(const QTreeWidgetItem* xcTreeNode);
// The file entry of a node of a file tree; nullptr for no node or a node without one.
TData_File_n_Folder* F_File_Data(const QTreeWidgetItem* xcTreeNode);
bool F_Is_Item_Node(const QTreeWidgetItem* xcTreeNode);
// The _Name of a node's data; empty for no node or a node without data.
QString F_Node_Name(const QTreeWidgetItem* xcTreeNode);
// Whether the node is the ancestor itself or lies below it.
bool F_Is_Node_Inside(const QTreeWidgetItem* xcNode, const QTreeWidgetItem* xcAncestor);
