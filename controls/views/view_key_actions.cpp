/*
 * Turns a released key into at most one action: the switch picks it and P_Trigger runs it.
 */
#include "controls/views/view_key_actions.h"

#include <QKeyEvent>

void P_Trigger(const QPointer<QAction>& xcAction)
{
    // The pointer also turns null when the action is deleted elsewhere, so a vanished action is
    // skipped.
    if (xcAction) {
        xcAction->trigger();
    }
}

void P_Trigger_Key_Up_Action(const QKeyEvent& xcEvent, bool xcIs_Selected, const TRecord_Key_Up_Actions& xcActions)
{
    // A held key can send repeated releases; without this check its action would run again and
    // again.
    if (xcEvent.isAutoRepeat()) {
        return;
    }
    switch (xcEvent.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (xcIs_Selected) {
            P_Trigger((xcEvent.modifiers() & Qt::ControlModifier) ? xcActions._Return_with_Ctrl : xcActions._Return);
        }
        break;
    case Qt::Key_Insert:
        P_Trigger(xcActions._Insert);
        break;
    case Qt::Key_Delete:
        if (xcIs_Selected) {
            P_Trigger(xcActions._Delete);
        }
        break;
    case Qt::Key_F2:
        if (xcIs_Selected) {
            P_Trigger(xcActions._F2);
        }
        break;
    case Qt::Key_F5:
        P_Trigger(xcActions._F5);
        break;
    default:
        break;
    }
}
