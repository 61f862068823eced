// The file tree of TvnTreeView: each inserted path becomes a drive node, a group per folder and the node of the
// path itself, each named by the path up to it and carrying a file entry (TData_File_Node) as its extra data.
// Paths are compared exactly, as the file system does. Also the list view that mirrors the selected node.

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"

#include "core/file_functions.h"
#include "core/message_functions.h"
#include "core/shell_functions.h"

#include <QFileIconProvider>
#include <QFileInfo>

namespace {

// The running paths of a path's pieces: the drive ("/" for an absolute path), then each folder, then the path.
struct TPath_Piece
{
    // _Path becomes the node's name and is the key for finding it again; _Caption is the text
    // shown.
    QString _Path;
    QString _Caption;
};

// "/home/a//b.txt" gives "/", "/home", "/home/a" and "/home/a/b.txt", and "C:/x" gives "C:" and
// "C:/x". Empty parts after the first are skipped, so doubled or trailing slashes add no piece.
QList<TPath_Piece> F_Path_Pieces(const QString& xcd_File)
{
    QList<TPath_Piece> pieces;
    const QStringList parts = xcd_File.split(QLatin1Char('/'));
    QString running;
    for (int index = 0; index < parts.size(); ++index) {
        const QString& part = parts[index];
        if (index == 0) {
            running = part.isEmpty() ? QStringLiteral("/") : part;
            pieces << TPath_Piece{running, running};
        } else if (!part.isEmpty()) {
            // The first piece of an absolute path already ends in a slash; without this test the
            // next one would be "//home".
            running = running.endsWith(QLatin1Char('/')) ? running + part : running + QLatin1Char('/') + part;
            pieces << TPath_Piece{running, part};
        }
    }
    return pieces;
}

TvnTreeNode* F_Node_Named(const QList<TvnTreeNode*>& xcNodes, const QString& xcName)
{
    for (TvnTreeNode* node : xcNodes) {
        if (F_Node_Name(node) == xcName) {
            return node;
        }
    }
    return nullptr;
}

// The image index and picture of the path's type; the generic folder picture for folders passed through.
void P_Set_File_Icon(TvnTreeNode* xcNode, const QString& xcd_File, bool xcIs_Folder)
{
    // Normal and selected state share one index.
    const int index = F_System_ImageIndex(xcIs_Folder ? F_System_Folder() : xcd_File, !xcIs_Folder);
    xcNode->P_Set_ImageIndex(index);
    xcNode->P_Set_SelectedIndex(index);
    xcNode->setIcon(0, xcIs_Folder ? QFileIconProvider().icon(QFileIconProvider::Folder)
                                   : QIcon::fromTheme(F_System_Image_Icon_Name(index)));
}

int F_Count_Files(const QList<TvnTreeNode*>& xcNodes, bool xcIs_File, bool xcIs_Folder)
{
    int count = 0;
    for (const TvnTreeNode* node : xcNodes) {
        if (const TData_File_n_Folder* file = F_File_Data(node)) {
            // Each node adds 0 or 1. Drives and folders that were only passed through carry
            // fft_Link and add nothing.
            count += (xcIs_File && file->_File_Type == TEnum_File_o_Folder_Type::fft_File)
                     || (xcIs_Folder && file->_File_Type == TEnum_File_o_Folder_Type::fft_Folder);
        }
    }
    return count;
}

}  // namespace

// A node of one piece of a path, added under the selected node without messages, with a new file entry.
TvnTreeNode* TvnTreeView::F_File_Piece_Node(const QString& xcName, TEnum_Node_Type xcNode_Type,
                                            const QString& xcCaption, const TRecord_File_n_Folder& xcFile)
{
    auto* file = new TData_File_Node(this);
    // Only the record part is assigned, so the other members of the entry keep what the
    // constructor gave them.
    static_cast<TRecord_File_n_Folder&>(*file) = xcFile;
    TParameter_Node parameter;
    parameter._Node_Type = xcNode_Type;
    parameter._Name = xcName;
    parameter._Extra_Data = file;
    // The new node goes below the current selection, so the caller must have selected the parent
    // piece before.
    TvnTreeNode* node = F_Add(parameter, false, false);
    if (!node) {
        // No node took the entry over, so it is released here.
        delete file;
        return nullptr;
    }
    // The name holds the whole running path, so the text is replaced by the short caption after
    // the add.
    node->setText(0, xcCaption);
    return node;
}

TvnTreeNode* TvnTreeView::F_Insert_File(const TRecord_File_n_Folder& xcRecord_File_n_Folder, bool xcIs_StateIcon)
{
    const QString& path = xcRecord_File_n_Folder._d_File;
    if (path.isEmpty()) {
        return nullptr;
    }
    // A path inserted before is refused, but one that exists only as a folder on the way to
    // another path is not. F_Node_Named gives null for an unknown path, so F_File_Data has to cope
    // with null.
    if (const TData_File_n_Folder* file = F_File_Data(F_Node_Named(F_Nodes(), path)); file && file->_Is_Added) {
        return nullptr;
    }
    const QList<TPath_Piece> pieces = F_Path_Pieces(path);
    TvnTreeNode* node = nullptr;
    // Each piece is looked up first and created only if absent, then made current as the parent
    // for the next one. With "/home/b.txt" present, inserting "/home/a.txt" finds "/" and "/home"
    // and creates just the last node.
    for (int index = 0; index < pieces.size(); ++index) {
        const TPath_Piece& piece = pieces[index];
        const bool is_first = index == 0;
        const bool is_last = index == pieces.size() - 1;
        node = F_Node_Named(F_Nodes(), piece._Path);
        if (!node) {
            TRecord_File_n_Folder file;
            file._File_Type = TEnum_File_o_Folder_Type::fft_Link;
            file._d_File = piece._Path;
            TEnum_Node_Type type = is_first ? TEnum_Node_Type::nt_Root : TEnum_Node_Type::nt_Group;
            QString caption = piece._Caption;
            if (is_last) {
                // The last piece takes the caller's record, but _Is_Added is set only once the
                // node exists.
                file = xcRecord_File_n_Folder;
                file._Is_Added = false;
                // fft_Link from the caller means the type is still open, so the disk decides: an
                // existing file becomes fft_File, and everything else, a missing path included,
                // fft_Folder.
                if (file._File_Type == TEnum_File_o_Folder_Type::fft_Link) {
                    file._File_Type = QFileInfo(path).isFile() ? TEnum_File_o_Folder_Type::fft_File
                                                               : TEnum_File_o_Folder_Type::fft_Folder;
                }
                // A path of one piece stays a root, whatever its type, and a folder stays a group
                // so that it can hold later pieces.
                if (!is_first && file._File_Type != TEnum_File_o_Folder_Type::fft_Folder) {
                    type = TEnum_Node_Type::nt_Item;
                }
                if (fIs_Except_Extension && !is_first) {
                    // Only the last extension goes: "archive.tar.gz" is shown as "archive.tar".
                    // The name keeps the full path.
                    caption = QFileInfo(piece._Caption).completeBaseName();
                }
            }
            node = F_File_Piece_Node(piece._Path, type, caption, file);
            if (!node) {
                // Pieces created before the failure stay in the tree.
                return nullptr;
            }
            const bool is_passed_folder = !is_first && !is_last;
            P_Set_File_Icon(node, piece._Path, is_passed_folder);
            if (is_passed_folder && xcIs_StateIcon) {
                node->P_Set_StateIndex(2);
            }
            const QFileInfo info(path);
            // The missing mark needs a path that is neither folder nor file and the check switched
            // on; in other cases the last piece gets the check mark.
            if (is_last && xcIs_StateIcon && !info.isDir() && !info.isFile() && fIs_Check_Missing_File
                && !fIs_Just_Extension) {
                node->P_Set_StateIndex(aImageIndex_for_Missing);
            } else if (is_last && xcIs_StateIcon) {
                node->P_Set_StateIndex(aImageIndex_for_Check);
            }
        } else if (is_last) {
            node->P_Set_StateIndex(aImageIndex_for_Check);
        }
        if (is_last) {
            F_File_Data(node)->_Is_Added = true;
        }
        // This is what makes the next F_Add nest: without it the following piece would not land
        // below this one.
        setCurrentItem(node);
        node->setSelected(true);
    }
    if (node) {
        scrollToItem(node);
    }
    return node;
}

int TvnTreeView::F_File_Amount() const
{
    return F_Count_Files(F_Nodes(), true, false);
}

int TvnTreeView::F_Folder_Amount() const
{
    return F_Count_Files(F_Nodes(), false, true);
}

int TvnTreeView::F_File_o_Folder_Amount() const
{
    // Equals the sum of the two counts above, since a node has one type and links are left out.
    return F_Count_Files(F_Nodes(), true, true);
}

QStringList TvnTreeView::F_sList_Upper_Folder() const
{
    QStringList folders;
    for (const TvnTreeNode* node : F_Nodes()) {
        const TData_File_n_Folder* file = F_File_Data(node);
        // The disk is asked at each call, so an inserted folder that has since vanished is left
        // out. F_sList_File relies on the stored type instead and keeps missing files.
        if (file && file->_Is_Added && QFileInfo(F_Node_Name(node)).isDir()) {
            folders << F_Node_Name(node);
        }
    }
    return folders;
}

QStringList TvnTreeView::F_sList_File() const
{
    QStringList files;
    for (const TvnTreeNode* node : F_Nodes()) {
        const TData_File_n_Folder* file = F_File_Data(node);
        if (file && file->_Is_Added && file->_File_Type == TEnum_File_o_Folder_Type::fft_File) {
            files << F_Node_Name(node);
        }
    }
    return files;
}

TvnTreeNode* TvnTreeView::F_Search_Folder_o_File(const QString& xcd_File) const
{
    for (TvnTreeNode* node : F_Nodes()) {
        const TData_File_n_Folder* file = F_File_Data(node);
        // Compares the path in the file entry, not the node's name, and also finds folders that
        // were only passed through.
        if (file && file->_d_File == xcd_File) {
            return node;
        }
    }
    return nullptr;
}

bool TvnTreeView::F_Search_n_Change_on_Folder_o_File(const QString& xcd_Old_File, const QString& xcd_New_File)
{
    TvnTreeNode* node = F_Search_Folder_o_File(xcd_Old_File);
    if (!node) {
        return false;
    }
    // Path and name change together, because F_Search_Folder_o_File goes by the entry and
    // F_Insert_File by the name.
    F_File_Data(node)->_d_File = xcd_New_File;
    node->aData()->_Name = xcd_New_File;
    const QFileInfo info(xcd_New_File);
    node->setText(0, fIs_Except_Extension ? info.completeBaseName() : info.fileName());
    return true;
}

bool TvnTreeView::F_Delete_Sub_Folder(TvnTreeNode* xcTreeNode, bool xcIs_Message)
{
    if (!xcTreeNode) {
        return false;
    }
    // The deletion works on the selection, so the node is made the selected one first.
    P_Select_n_Scroll(xcTreeNode);
    return F_Delete_Selected_Sub_Folder(xcIs_Message);
}

bool TvnTreeView::F_Delete_Selected_Sub_Folder(bool xcIs_Message)
{
    const QList<TvnTreeNode*> selected = F_List_Of_Selected_TreeNode();
    if (selected.isEmpty() || (xcIs_Message && !F_Show_Delete_Question(aForm(), 2))) {
        return false;
    }
    for (auto position = selected.rbegin(); position != selected.rend(); ++position) {
        TvnTreeNode* node = *position;
        // An earlier round may have deleted this node along with an ancestor; the pointer is only
        // compared, not read.
        if (!F_Nodes().contains(node)) {
            continue;
        }
        // The highest folder that the deletion leaves empty, unless that is just the node's own parent.
        TvnTreeNode* emptied = nullptr;
        TvnTreeNode* parent = node->F_Parent();
        if (parent && parent->childCount() == 1) {
            TvnTreeNode* climb = parent;
            // Climbs while the folder and its parent each have a single child. For "/", "/home",
            // "/home/a" and "/home/a/f" deleting f climbs to "/" if each has one child, and to
            // "/home" if "/" has two. If "/home" has two, climb stays at the parent, and the empty
            // "/home/a" is kept.
            while (climb->F_Parent() && climb->childCount() == 1 && climb->F_Parent()->childCount() == 1) {
                climb = climb->F_Parent();
            }
            emptied = climb != parent ? climb : nullptr;
        }
        // The node goes before the emptied ancestor, because deleting the ancestor first would
        // destroy the node and leave this pointer dangling. The search had to come earlier still,
        // as the child counts of 1 include the node.
        F_Delete_Node_n_Children(node);
        if (emptied) {
            F_Delete_Node_n_Children(emptied);
        }
    }
    P_Show_Lines_By_Count();
    P_Update_vnListView();
    return true;
}

// ---- List-view mirror ----

// Each row's data holds the unique id of the node it stands for.
void TvnTreeView::P_Update_vnListView()
{
    if (!fvnListView) {
        return;
    }
    // The list is rebuilt from nothing each time, and without a selected node it stays empty.
    fvnListView->P_Init(TEnum_Clear_Type::ct_Free);
    const auto add_row = [this](const QString& xcCaption, int xcImageIndex, const TvnTreeNode* xcNode) {
        TvnListItem* row = fvnListView->F_Add_Title(xcCaption, xcImageIndex, -1);
        // A node without data gives its row an empty id.
        row->aData()->_Unique_ID = xcNode->aData() ? xcNode->aData()->_Unique_ID : QString();
    };
    if (const TvnTreeNode* selected = F_Selected()) {
        if (const TvnTreeNode* parent = selected->F_Parent()) {
            // The first row stands for the parent and leads back up; a top-level node has none.
            add_row(QStringLiteral("..."), fvnListView_Upper_Group_ImageIndex, parent);
        }
        for (int index = 0; index < selected->childCount(); ++index) {
            const TvnTreeNode* child = selected->F_Child(index);
            add_row(F_Node_Name(child), child->aImageIndex(), child);
        }
    }
    fvnListView->P_Finish(false, TEnum_Serial_Type::st_None);
}
