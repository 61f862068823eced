#pragma once
// TvnAttach_Move: a mother form's list of attached child windows. While the user moves or resizes the mother its
// children are hidden (P_Hide_Attache_Form); when the move ends each child is placed again against the mother by
// its own position style and shown (P_Set_Position). Every base form owns one; the base form's size-move watch
// (size_move_watch.h) tells it when a move starts and ends.

#include "core/enums.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// One attached child and the style that places it.
struct TData_Attach_Move
{
    QPointer<QWidget> _Attache_Form;
    TEnum_Form_Position_Style _Form_Position_Style = TEnum_Form_Position_Style::fps_Normal;
};

class TvnAttach_Move
{
public:
    QWidget* aMother_Form() const { return fMother_Form; }
    void P_Set_Mother_Form(QWidget* xcMother_Form) { fMother_Form = xcMother_Form; }
    // The number of attached children.
    int aCount() const { return static_cast<int>(foList.size()); }
    // The entries in list order.
    const QList<TData_Attach_Move>& aList() const { return foList; }

    // Appends the child with its style; nothing when it is listed already.
    void P_Add(QWidget* xcChild_Form, TEnum_Form_Position_Style xcStyle);
    // The child's entry gets the new style; nothing when it is not listed.
    void P_Change(QWidget* xcChild_Form, TEnum_Form_Position_Style xcStyle);
    // Removes the child's entry; nothing when it is not listed.
    void P_Delete(QWidget* xcChild_Form);
    void P_Hide_Attache_Form();
    // For each child in list order: its style position against the mother (no margins; the mother's recorded
    // position), pulled back onto a monitor when the family setting _Is_Restriction_of_Work_Area is on; then it is
    // shown and pending events run. A child of style fps_Normal has no style position and is shown where it is.
    // Nothing without a mother; children that no longer exist are passed over.
    void P_Set_Position();

private:
    // The last entry of the child; foList.size() when there is none.
    qsizetype F_Index_Of(const QWidget* xcChild_Form) const;

    QPointer<QWidget> fMother_Form;
    QList<TData_Attach_Move> foList;
};
