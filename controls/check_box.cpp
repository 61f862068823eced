/*
 * Lets a check box drive the enabled state of two other controls, or hold itself in one state.
 * Both behaviours share the single OnClick slot: the constructor installs the check-type handler,
 * and setting a target replaces it with the target handler, which updates both targets and then
 * raises aOn_Click.
 */
#include "controls/check_box.h"

#include "controls/component_identity.h"
#include "controls/edit.h"

namespace {

// Enables or disables a target of a check box.
void P_Set_Target_Enabled(QWidget* xcTarget, bool xcValue)
{
    // The targets are held in QPointers, so one that has been destroyed arrives here as null.
    if (xcTarget == nullptr) {
        return;
    }
    if (auto* edit = qobject_cast<TvnEdit*>(xcTarget)) {
        edit->P_Set_Enabled(xcValue);
        return;
    }
    xcTarget->setEnabled(xcValue);
    // Qt leaves a child that was disabled explicitly as it is when its parent is enabled, so
    // direct children are set one by one.
    for (QWidget* child : xcTarget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setEnabled(xcValue);
    }
}

}  // namespace

TvnCheckBox::TvnCheckBox(QWidget* xcParent)
    : TvnCheckBox_Basic(xcParent)
{
    resize(200, height());
    setCursor(Qt::PointingHandCursor);
    QFont own_Font = font();
    // Marking all font properties as set keeps Qt from filling them in from the parent's font.
    own_Font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own_Font);
    setOnClick([this](QObject*) { P_on_Click_For_Check_Type(); });
}

QString TvnCheckBox::aName() const
{
    return F_Component_Name(this);
}

void TvnCheckBox::P_Set_Name(const QString& xcValue)
{
    if (F_Set_Component_Name(this, xcValue)) {
        setCaption(xcValue.trimmed());
    }
}

void TvnCheckBox::P_Set_WinControl_For(QWidget* xcControl)
{
    fWinControl_For = xcControl;
    if (xcControl == nullptr) {
        setOnClick(nullptr);
        return;
    }
    P_Install_Target_Handler();
    // Brings the targets in line with the present state without waiting for a click; this also
    // raises aOn_Click when it is set.
    P_on_Click_For_Targets();
}

void TvnCheckBox::P_Set_WinControl_For_Opposite(QWidget* xcControl)
{
    fWinControl_For_Opposite = xcControl;
    if (xcControl == nullptr) {
        setOnClick(nullptr);
        return;
    }
    P_Install_Target_Handler();
}

void TvnCheckBox::P_Set_Enabled(bool xcValue)
{
    setEnabled(xcValue);
    P_Set_Target_Enabled(fWinControl_For, xcValue);
}

void TvnCheckBox::P_on_Click_For_Check_Type()
{
    switch (fCheck_Type) {
    case TEnum_Check_Type::ct_Always_Check: setState(Qt::Checked); break;
    case TEnum_Check_Type::ct_Always_UnCheck: setState(Qt::Unchecked); break;
    case TEnum_Check_Type::ct_Normal: break;
    }
}

void TvnCheckBox::P_on_Click_For_Targets()
{
    P_Set_Target_Enabled(fWinControl_For, Checked());
    P_Set_Target_Enabled(fWinControl_For_Opposite, !Checked());
    if (fOn_Click) {
        fOn_Click(this);
    }
}

void TvnCheckBox::P_Install_Target_Handler()
{
    setOnClick([this](QObject*) { P_on_Click_For_Targets(); });
}
