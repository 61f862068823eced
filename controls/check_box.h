#pragma once
// TvnCheckBox: the check box of the forms. It can switch other controls on and off: aWinControl_For is enabled
// while the box is checked, aWinControl_For_Opposite while it is unchecked; they follow every change of the
// state, by the user or in code. Without targets the box can be held in one state by its check type.
//
// Enabling a target: a TvnEdit through its own setter (its label follows); any other control is set, and so is
// each control directly on it.

#include "controls/check_box_basic.h"
#include "core/enum_names.h"

#include <QPointer>

VN_ENUM(TEnum_Check_Type, ct_Always_Check, ct_Always_UnCheck, ct_Normal)

class TvnCheckBox : public TvnCheckBox_Basic
{
    Q_OBJECT

public:
    // 200 x 17, unchecked, a hand cursor, a font of its own (not following the parent's), ct_Normal; OnClick is
    // the check-type handler.
    explicit TvnCheckBox(QWidget* xcParent = nullptr);

    QString aName() const;
    // The naming rule of component_identity.h; a name that is set also becomes the trimmed caption.
    void P_Set_Name(const QString& xcValue);

    QWidget* aWinControl_For() const { return fWinControl_For; }
    // Makes OnClick the target handler and runs it at once; nullptr removes OnClick.
    void P_Set_WinControl_For(QWidget* xcControl);

    QWidget* aWinControl_For_Opposite() const { return fWinControl_For_Opposite; }
    // Makes OnClick the target handler without running it; nullptr removes OnClick.
    void P_Set_WinControl_For_Opposite(QWidget* xcControl);

    // Fired by the target handler, with the box as sender, after the targets are updated.
    const TNotifyEvent& aOn_Click() const { return fOn_Click; }
    void P_Set_On_Click(TNotifyEvent xcEvent) { fOn_Click = std::move(xcEvent); }

    // What the check-type handler does: ct_Always_Check checks the box again, ct_Always_UnCheck unchecks it,
    // ct_Normal lets it change. A target handler replaces the check-type handler.
    TEnum_Check_Type aCheck_Type() const { return fCheck_Type; }
    void P_Set_Check_Type(TEnum_Check_Type xcCheck_Type) { fCheck_Type = xcCheck_Type; }

    // Enables or disables the box and, when aWinControl_For is set, that control the same way.
    void P_Set_Enabled(bool xcValue);

private:
    void P_on_Click_For_Check_Type();
    void P_on_Click_For_Targets();
    void P_Install_Target_Handler();

    QPointer<QWidget> fWinControl_For_Opposite;
    QPointer<QWidget> fWinControl_For;
    TNotifyEvent fOn_Click;
    TEnum_Check_Type fCheck_Type = TEnum_Check_Type::ct_Normal;
    // Kept for the family's other programs; set when the box is made, read by nothing here.
    [[maybe_unused]] bool fIs_Always_Checked = true;
};
