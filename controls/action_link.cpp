/*
 * Copies an action's state onto a widget once at binding and again on each changed signal of the
 * action. The button version puts caption and picture on top of that shared state binding and
 * replaces the button's click handler with one that triggers the action. Both connections have the
 * widget as their context, so they end when either the widget or the action is destroyed.
 */
#include "controls/action_link.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "core/text_functions.h"

#include <QPointer>

namespace {

void P_Show_Action_State(QWidget* xcControl, const TvnBasic_Action* xcAction)
{
    xcControl->setToolTip(xcAction->aHint());
    xcControl->setEnabled(xcAction->isEnabled());
    xcControl->setHidden(!xcAction->isVisible());
}

void P_Show_Action_Look(TvnButton* xcButton, const TvnBasic_Action* xcAction, bool xcIs_Caption)
{
    xcButton->setText(xcIs_Caption ? xcAction->aCaption() : QString());
    // A button that shows the picture only is named by the action's caption for a screen reader, or by its hint
    // when the action has no caption.
    const QString caption = F_Shown_Caption(xcAction->aCaption());
    xcButton->setAccessibleName(xcIs_Caption ? QString() : caption.isEmpty() ? xcAction->aHint() : caption);
    xcButton->P_Set_ImageIndex(xcAction->aImageIndex());
}

} // namespace

void P_Bind_Control_To_Action(QWidget* xcControl, TvnBasic_Action* xcAction)
{
    P_Show_Action_State(xcControl, xcAction);
    QObject::connect(xcAction, &QAction::changed, xcControl,
                     [xcControl, xcAction] { P_Show_Action_State(xcControl, xcAction); });
}

void P_Bind_Button_To_Action(TvnButton* xcButton, TvnBasic_Action* xcAction, bool xcIs_Caption)
{
    P_Show_Action_Look(xcButton, xcAction, xcIs_Caption);
    P_Bind_Control_To_Action(xcButton, xcAction);
    QObject::connect(xcAction, &QAction::changed, xcButton,
                     [xcButton, xcAction, xcIs_Caption] { P_Show_Action_Look(xcButton, xcAction, xcIs_Caption); });
    // The click handler is stored in the button and, unlike the connections, does not end with the
    // action. The guarded pointer makes a click after the action's deletion do nothing.
    QPointer<TvnBasic_Action> vAction = xcAction;
    xcButton->setOnClick([vAction](QObject*) {
        if (vAction) {
            vAction->trigger();
        }
    });
}
