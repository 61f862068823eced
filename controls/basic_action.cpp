#include "controls/basic_action.h"

#include "core/error_boundary.h"

TvnBasic_Action::TvnBasic_Action(QObject* xcOwner) : QAction(xcOwner)
{
    connect(this, &QAction::triggered, this, &TvnBasic_Action::P_on_Triggered);
    // Qt disables an action while it is hidden; the state it had when it was visible is the action's own.
    connect(this, &QAction::enabledChanged, this, [this](bool xcIs_Enabled) {
        if (isVisible()) {
            fIs_Enabled_When_Visible = xcIs_Enabled;
        }
    });
}

void TvnBasic_Action::P_Set_Caption(const QString& xcCaption)
{
    setText(xcCaption);
}

void TvnBasic_Action::P_Set_Hint(const QString& xcHint)
{
    setToolTip(xcHint);
    setStatusTip(xcHint);
}

void TvnBasic_Action::P_Set_ImageIndex(int xcImageIndex)
{
    if (fImageIndex != xcImageIndex) {
        fImageIndex = xcImageIndex;
        emit changed();
    }
}

void TvnBasic_Action::P_Set_Checked(bool xcIs_Checked)
{
    // Only a checked action is checkable, so an unchecked one shows no empty check box.
    setCheckable(xcIs_Checked);
    setChecked(xcIs_Checked);
}

void TvnBasic_Action::P_Set_On_Execute(TNotifyEvent xcOn_Execute)
{
    fOn_Execute = std::move(xcOn_Execute);
}

bool TvnBasic_Action::F_Execute()
{
    const bool is_Enabled = isVisible() ? isEnabled() : fIs_Enabled_When_Visible;
    if (!is_Enabled || !fOn_Execute) {
        return false;
    }
    fOn_Execute(this);
    return true;
}

void TvnBasic_Action::P_on_Triggered()
{
    // A click toggles a checkable QAction; the check mark here belongs to the handler.
    if (isCheckable() && !isChecked()) {
        setChecked(true);
    }
    P_Guard([this] { F_Execute(); }, text());
}

bool F_Is_Action_Offered(const TvnBasic_Action* xcAction, const TEvent_for_Var_Boolean& xcVeto)
{
    if (!xcAction || !xcAction->F_Has_Execute_Handler()) {
        return false;
    }
    if (!xcVeto) {
        return true;
    }
    bool is_Allowed = false;
    xcVeto(is_Allowed);
    return is_Allowed;
}
