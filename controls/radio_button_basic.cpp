/*
 * A click on an unchecked button, or focus arriving from a button of a radio group, checks it; the
 * change then passes through P_Changed, which clears the siblings before the base class reports
 * it.
 */
#include "controls/radio_button_basic.h"

#include "core/skin_tables.h"

#include <QApplication>

TvnRadioButton_Basic::TvnRadioButton_Basic(QWidget* xcParent)
    : TvnCheckBox_Basic(xcParent)
{
    connect(qApp, &QApplication::focusChanged, this, &TvnRadioButton_Basic::P_on_Focus_Changed);
}

int TvnRadioButton_Basic::F_Glyph_Kind() const
{
    return cSkin_Item_RadioButton;
}

void TvnRadioButton_Basic::P_Changed()
{
    // Unchecking a sibling stops here, so it neither clears the group in turn nor fires OnClick.
    if (!Checked()) {
        return;
    }
    P_Uncheck_Group_Siblings();
    TvnCheckBox_Basic::P_Changed();
}

void TvnRadioButton_Basic::P_Toggle()
{
    P_Before_Toggle();
    if (!Checked()) {
        setChecked(true);
    }
}

void TvnRadioButton_Basic::P_Uncheck_Group_Siblings()
{
    const QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    // Only direct children of the same parent count, so equal group indexes under different
    // parents do not affect each other.
    for (auto* sibling : parent->findChildren<TvnRadioButton_Basic*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this && sibling->GroupIndex() == fGroupIndex) {
            sibling->setChecked(false);
        }
    }
}

void TvnRadioButton_Basic::P_on_Focus_Changed(QWidget* xcOld, QWidget* xcNow)
{
    if (xcNow == this && xcOld != nullptr && xcOld != this && xcOld->inherits("TvnRadioGroup_Basic_Button")) {
        P_Click_By_User();
    }
}
