#pragma once
// The name index of a JSON object: an AA tree (Andersson's balanced binary tree) from a member's name to its
// position, ordered by the names' UTF-16 code units (ordinal, case-sensitive). One sentinel node stands for "no
// node": its children are itself and its level is 0; an empty tree's root is the sentinel.

#include <QString>

struct TRecord_Balanced_Node
{
    TRecord_Balanced_Node* _Left = nullptr;
    TRecord_Balanced_Node* _Right = nullptr;
    quint8 _Level = 0;
    qint32 _Key = 0;   // the member's position
    QString _Text;     // the member's name
};

class TBalanced_Tree
{
public:
    TBalanced_Tree();
    ~TBalanced_Tree();
    TBalanced_Tree(const TBalanced_Tree&) = delete;
    TBalanced_Tree& operator=(const TBalanced_Tree&) = delete;

    // Inserts the name with its position; a name already present is not inserted again (False) and keeps its
    // first position.
    bool F_Insert(const QString& xcText, qint32 xcKey);
    // The stored position of the name; -1 when absent.
    qint32 F_Index_Of(const QString& xcText) const;
    // Removes the name; every stored position above the removed one is lowered by one, as the members above a
    // removed member move down. False when the name is absent.
    bool F_Delete(const QString& xcText);
    // Frees every node; the root becomes the sentinel.
    void Clear();
    // "Balanced tree root node level is %d" with the root's level.
    QString F_Counters() const;

private:
    void P_Skew(TRecord_Balanced_Node*& xvNode);
    void P_Split(TRecord_Balanced_Node*& xvNode);
    bool F_Insert_Into(TRecord_Balanced_Node*& xvNode, const QString& xcText, qint32 xcKey);
    bool F_Delete_From(TRecord_Balanced_Node*& xvNode, const QString& xcText);
    void P_Lower_Keys_Above(TRecord_Balanced_Node* xcNode, qint32 xcKey);
    void P_Free(TRecord_Balanced_Node* xcNode);

    TRecord_Balanced_Node* fDeleted = nullptr;
    TRecord_Balanced_Node* fLast = nullptr;
    TRecord_Balanced_Node* fBottom = nullptr;
    TRecord_Balanced_Node* fRoot = nullptr;
};
