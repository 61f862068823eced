#pragma once
// What a screen reader learns of the framework's own check box and radio button (TvnCheckBox_Basic and the
// controls built on it), which paint themselves: the role (check box or radio button), the caption as name
// (without its accelerator mark; an accessible name set on the control comes first), the checkable and checked
// states, and the toggle (press) action, which clicks the control as the user's click does.

#include <QAccessibleWidget>

class TvnCheckBox_Basic;

class TvnCheckBox_Accessible : public QAccessibleWidget
{
public:
    explicit TvnCheckBox_Accessible(TvnCheckBox_Basic* xcBox);

    QString text(QAccessible::Text xcText) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& xcAction_Name) override;
    QStringList keyBindingsForAction(const QString& xcAction_Name) const override;

private:
    TvnCheckBox_Basic* F_Box() const;
};

// Makes QAccessible answer every TvnCheckBox_Basic with a TvnCheckBox_Accessible; installed once.
void P_Install_Check_Box_Accessible();
