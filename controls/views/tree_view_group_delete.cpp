/*
 * Deletes a node from the tree together with the list rows that mirror it. The tree method first
 * makes sure that the node belongs to this tree. It then lets the helpers clear the attached list
 * view while the node's file data can still be read, and only after that hands the node to
 * F_Delete_Common. Rows and nodes are matched by path alone.
 */
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_node.h"
#include "controls/views/tree_view.h"

#include <QFileInfo>

namespace {

// Removes the mirrored rows of the node: the row of a file, the rows of the files directly in a folder.
void P_Delete_Rows_Of(TvnListView& xvListView, const TvnTreeNode* xcTreeNode)
{
    const TData_File_n_Folder* file = F_File_Data(xcTreeNode);
    if (!file) {
        return;
    }
    const QString path = file->_d_File;
    const bool is_folder = file->_File_Type == TEnum_File_o_Folder_Type::fft_Folder;
    // Runs from the last row down: deleting a row moves the later ones up, so a forward loop would
    // skip the next row.
    for (int index = xvListView.F_Count() - 1; index >= 0; --index) {
        const TData_ListItem* row_data = TvnListView::F_Data(xvListView.F_Item(index));
        if (!row_data) {
            continue;
        }
        // The folder /a/b takes the row /a/b/x.txt but leaves /a/b/c/y.txt, whose own folder is
        // /a/b/c; that row goes only when a recursive delete reaches the node of c.
        const bool is_match = is_folder ? QFileInfo(row_data->_Name).absolutePath() == QFileInfo(path).absoluteFilePath()
                                        : row_data->_Name == path;
        if (is_match) {
            delete xvListView.F_Item(index);
        }
    }
}

void P_Delete_Rows_Below(TvnListView& xvListView, const TvnTreeNode* xcTreeNode, bool xcIs_Recursive)
{
    P_Delete_Rows_Of(xvListView, xcTreeNode);
    if (!xcIs_Recursive) {
        return;
    }
    for (int index = 0; index < xcTreeNode->childCount(); ++index) {
        P_Delete_Rows_Below(xvListView, xcTreeNode->F_Child(index), true);
    }
}

}  // namespace

void TvnTreeView::P_Delete_In_Group_With_vnListView(TvnTreeNode* xcGroup_TreeNode, bool xcIs_Recursive)
{
    if (!xcGroup_TreeNode || xcGroup_TreeNode->treeWidget() != this) {
        return;
    }
    if (fvnListView) {
        P_Delete_Rows_Below(*fvnListView, xcGroup_TreeNode, xcIs_Recursive);
    }
    F_Delete_Common(xcGroup_TreeNode, false);
}
