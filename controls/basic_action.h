#pragma once
// One command of a form or a control: a caption, a hint, an image index of an image list, an enabled, visible and
// checked state, a shortcut, and the handler that runs it. Menus, buttons and tool bars show an action and run it;
// a context menu offers only actions that have a handler.
//
// The caption is the QAction text; the hint is both its tool tip and its status tip. The check mark is not
// toggled by a click: a handler sets it when it means to.

#include "controls/control_events.h"

#include <QAction>

class TvnBasic_Action : public QAction
{
    Q_OBJECT

public:
    explicit TvnBasic_Action(QObject* xcOwner = nullptr);

    QString aCaption() const { return text(); }
    virtual void P_Set_Caption(const QString& xcCaption);
    QString aHint() const { return statusTip(); }
    void P_Set_Hint(const QString& xcHint);
    // The index into the image list of whatever shows the action; -1 for none.
    int aImageIndex() const { return fImageIndex; }
    void P_Set_ImageIndex(int xcImageIndex);
    bool aIs_Checked() const { return isChecked(); }
    void P_Set_Checked(bool xcIs_Checked);

    // The handler, called with the action as its sender.
    const TNotifyEvent& aOn_Execute() const { return fOn_Execute; }
    void P_Set_On_Execute(TNotifyEvent xcOn_Execute);
    bool F_Has_Execute_Handler() const { return static_cast<bool>(fOn_Execute); }

    // Runs the handler when the action is enabled and has one; whether it ran. A hidden action keeps the enabled
    // state it had while it was shown, so a program can still run an operation it keeps out of sight. An error of
    // the handler rises to the caller. A click on the action (QAction::triggered) runs it inside the error boundary.
    virtual bool F_Execute();

private:
    void P_on_Triggered();

    int fImageIndex = -1;
    TNotifyEvent fOn_Execute;
    bool fIs_Enabled_When_Visible = true;
};

// Whether a context menu offers the action: it has a handler and its veto, when one is given, answers True. The
// veto's answer starts False.
bool F_Is_Action_Offered(const TvnBasic_Action* xcAction, const TEvent_for_Var_Boolean& xcVeto = nullptr);
