/*
 * Keeps names in a balanced search tree, so a lookup takes a number of steps that grows with the
 * logarithm of their count. Insertion and deletion descend recursively through references to the
 * parent's link, so a new, rotated or removed node is relinked in place. P_Skew and P_Split
 * rebalance on the way back up. Deletion also keeps two marks in fields, which F_Delete resets
 * before the descent.
 */
#include "core/formats/balanced_tree.h"

TBalanced_Tree::TBalanced_Tree()
{
    fBottom = new TRecord_Balanced_Node;
    // The self-links let the rebalancing read a child's child, as in _Right->_Right, without a
    // null check.
    fBottom->_Left = fBottom;
    fBottom->_Right = fBottom;
    fRoot = fBottom;
    fDeleted = fBottom;
    fLast = fBottom;
}

TBalanced_Tree::~TBalanced_Tree()
{
    Clear();
    // The sentinel goes last, since P_Free stops at links equal to fBottom.
    delete fBottom;
}

bool TBalanced_Tree::F_Insert(const QString& xcText, qint32 xcKey)
{
    return F_Insert_Into(fRoot, xcText, xcKey);
}

qint32 TBalanced_Tree::F_Index_Of(const QString& xcText) const
{
    const TRecord_Balanced_Node* node = fRoot;
    while (node != fBottom) {
        const int order = QString::compare(xcText, node->_Text, Qt::CaseSensitive);
        if (order == 0) {
            return node->_Key;
        }
        node = order < 0 ? node->_Left : node->_Right;
    }
    return -1;
}

bool TBalanced_Tree::F_Delete(const QString& xcText)
{
    fDeleted = fBottom;
    fLast = fBottom;
    return F_Delete_From(fRoot, xcText);
}

void TBalanced_Tree::Clear()
{
    P_Free(fRoot);
    fRoot = fBottom;
}

QString TBalanced_Tree::F_Counters() const
{
    return QStringLiteral("Balanced tree root node level is %1").arg(fRoot->_Level);
}

// A right rotation that lifts a left child standing on the node's own level. A missing left child
// does not match, as the sentinel's level 0 is below a real node's.
void TBalanced_Tree::P_Skew(TRecord_Balanced_Node*& xvNode)
{
    if (xvNode == fBottom || xvNode->_Left->_Level != xvNode->_Level) {
        return;
    }
    TRecord_Balanced_Node* const node = xvNode;
    xvNode = node->_Left;
    node->_Left = xvNode->_Right;
    xvNode->_Right = node;
}

// Breaks up three nodes chained to the right on one level: with a, b and c on level 1, b rises to
// level 2 with a on its left and c on its right.
void TBalanced_Tree::P_Split(TRecord_Balanced_Node*& xvNode)
{
    if (xvNode == fBottom || xvNode->_Right->_Right->_Level != xvNode->_Level) {
        return;
    }
    TRecord_Balanced_Node* const node = xvNode;
    xvNode = node->_Right;
    node->_Right = xvNode->_Left;
    xvNode->_Left = node;
    ++xvNode->_Level;
}

bool TBalanced_Tree::F_Insert_Into(TRecord_Balanced_Node*& xvNode, const QString& xcText, qint32 xcKey)
{
    if (xvNode == fBottom) {
        xvNode = new TRecord_Balanced_Node{fBottom, fBottom, 1, xcKey, xcText};
        return true;
    }
    const int order = QString::compare(xcText, xvNode->_Text, Qt::CaseSensitive);
    if (order == 0) {
        return false;
    }
    const bool is_inserted = F_Insert_Into(order < 0 ? xvNode->_Left : xvNode->_Right, xcText, xcKey);
    // Skew comes first, as its rotation can create the right-hand chain that split then breaks up.
    P_Skew(xvNode);
    P_Split(xvNode);
    return is_inserted;
}

// Andersson's deletion: walking down, fDeleted ends at the node holding the name and fLast at the leaf of its
// in-order successor, whose name and position replace the found ones before the leaf is removed; the levels are
// then lowered and the tree rebalanced on the way up.
bool TBalanced_Tree::F_Delete_From(TRecord_Balanced_Node*& xvNode, const QString& xcText)
{
    if (xvNode == fBottom) {
        return false;
    }
    fLast = xvNode;
    bool is_deleted = false;
    if (QString::compare(xcText, xvNode->_Text, Qt::CaseSensitive) < 0) {
        is_deleted = F_Delete_From(xvNode->_Left, xcText);
    } else {
        fDeleted = xvNode;
        is_deleted = F_Delete_From(xvNode->_Right, xcText);
    }
    if (xvNode == fLast && fDeleted != fBottom && xcText == fDeleted->_Text) {
        // Positions are lowered before the copy, so the successor's own is already adjusted:
        // removing position 2 with a successor at 5 lowers that to 4, and 4 is copied.
        P_Lower_Keys_Above(fRoot, fDeleted->_Key);
        fDeleted->_Text = xvNode->_Text;
        fDeleted->_Key = xvNode->_Key;
        fDeleted = fBottom;
        xvNode = xvNode->_Right;
        delete fLast;
        fLast = fBottom;
        return true;
    }
    if (xvNode->_Left->_Level < xvNode->_Level - 1 || xvNode->_Right->_Level < xvNode->_Level - 1) {
        --xvNode->_Level;
        if (xvNode->_Right->_Level > xvNode->_Level) {
            xvNode->_Right->_Level = xvNode->_Level;
        }
        P_Skew(xvNode);
        P_Skew(xvNode->_Right);
        P_Skew(xvNode->_Right->_Right);
        P_Split(xvNode);
        P_Split(xvNode->_Right);
    }
    return is_deleted;
}

// The tree is ordered by name, not by position, so the walk has to visit every node.
void TBalanced_Tree::P_Lower_Keys_Above(TRecord_Balanced_Node* xcNode, qint32 xcKey)
{
    if (xcNode == fBottom) {
        return;
    }
    if (xcNode->_Key > xcKey) {
        --xcNode->_Key;
    }
    P_Lower_Keys_Above(xcNode->_Left, xcKey);
    P_Lower_Keys_Above(xcNode->_Right, xcKey);
}

void TBalanced_Tree::P_Free(TRecord_Balanced_Node* xcNode)
{
    if (xcNode == fBottom) {
        return;
    }
    P_Free(xcNode->_Left);
    P_Free(xcNode->_Right);
    delete xcNode;
}
