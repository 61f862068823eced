/*
 * Keeps no selected index of its own: the selection is read from the checked states of the
 * buttons, and choosing an item checks its button.
 */
#include "controls/radio_group_basic.h"

#include "controls/radio_group_basic_button.h"

int TvnRadioGroup_Basic::ItemIndex() const
{
    const QList<TvnCheckBox_Basic*>& buttons = aButtons();
    for (int index = 0; index < buttons.size(); ++index) {
        if (buttons.at(index)->Checked()) {
            return index;
        }
    }
    return -1;
}

void TvnRadioGroup_Basic::setItemIndex(int xcIndex)
{
    if (xcIndex == -1) {
        for (TvnCheckBox_Basic* button : aButtons()) {
            button->setChecked(false);
        }
    } else if (TvnCheckBox_Basic* button = F_Button(xcIndex)) {
        // The other buttons need no loop here, as a radio button that becomes checked unchecks its
        // siblings itself.
        button->setChecked(true);
    }
}

TvnCheckBox_Basic* TvnRadioGroup_Basic::FF_Create_Button()
{
    return new TvnRadioGroup_Basic_Button(this);
}

void TvnRadioGroup_Basic::PP_Focus_Button()
{
    // With no selection the index is -1, which belongs to no button.
    TvnCheckBox_Basic* selected = F_Button(ItemIndex());
    if (F_Can_Focus(selected)) {
        selected->setFocus(Qt::OtherFocusReason);
    }
}
