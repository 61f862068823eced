#include "controls/check_box_accessible.h"

#include "controls/check_box_basic.h"
#include "core/text_functions.h"

#include <QKeySequence>

namespace {

QAccessibleInterface* F_Check_Box_Accessible(const QString&, QObject* xcObject)
{
    auto* box = qobject_cast<TvnCheckBox_Basic*>(xcObject);
    return box ? new TvnCheckBox_Accessible(box) : nullptr;
}

}  // namespace

TvnCheckBox_Accessible::TvnCheckBox_Accessible(TvnCheckBox_Basic* xcBox)
    : QAccessibleWidget(xcBox, xcBox->F_Is_Radio() ? QAccessible::RadioButton : QAccessible::CheckBox)
{
}

TvnCheckBox_Basic* TvnCheckBox_Accessible::F_Box() const
{
    return static_cast<TvnCheckBox_Basic*>(widget());
}

QString TvnCheckBox_Accessible::text(QAccessible::Text xcText) const
{
    if (xcText == QAccessible::Name && F_Box()->accessibleName().isEmpty()) {
        return F_Shown_Caption(F_Box()->Caption());
    }
    if (xcText == QAccessible::Accelerator) {
        return QKeySequence::mnemonic(F_Box()->Caption()).toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(xcText);
}

QAccessible::State TvnCheckBox_Accessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = F_Box()->Checked();
    return state;
}

QStringList TvnCheckBox_Accessible::actionNames() const
{
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void TvnCheckBox_Accessible::doAction(const QString& xcAction_Name)
{
    if (xcAction_Name == toggleAction() || xcAction_Name == pressAction()) {
        if (F_Box()->isEnabled()) {
            F_Box()->P_Click_By_User();
        }
        return;
    }
    QAccessibleWidget::doAction(xcAction_Name);
}

QStringList TvnCheckBox_Accessible::keyBindingsForAction(const QString& xcAction_Name) const
{
    if (xcAction_Name == toggleAction()) {
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    }
    return QAccessibleWidget::keyBindingsForAction(xcAction_Name);
}

void P_Install_Check_Box_Accessible()
{
    static const bool is_Installed = [] {
        QAccessible::installFactory(&F_Check_Box_Accessible);
        return true;
    }();
    (void)is_Installed;
}
