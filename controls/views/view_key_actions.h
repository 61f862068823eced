#pragma once
// The key-up gestures that the list and tree views share: each released key triggers the action set for it.

#include <QAction>
#include <QPointer>

class QKeyEvent;

// Triggers the action when one is set.
void P_Trigger(const QPointer<QAction>& xcAction);

// The actions a released key may trigger; each may be unset.
struct TRecord_Key_Up_Actions
{
    QPointer<QAction> _Return;
    QPointer<QAction> _Return_with_Ctrl;
    QPointer<QAction> _Insert;
    QPointer<QAction> _Delete;
    QPointer<QAction> _F2;
    QPointer<QAction> _F5;
};

// Enter (with Ctrl its Ctrl action), Delete and F2 act only while something is selected; Insert and F5 always.
// An automatic repeat of a key triggers nothing.
void P_Trigger_Key_Up_Action(const QKeyEvent& xcEvent, bool xcIs_Selected, const TRecord_Key_Up_Actions& xcActions);
