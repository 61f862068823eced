/*
 * Ties a radio button to its group, which is both its parent widget and the one asked about focus
 * and permission to change.
 */
#include "controls/radio_group_basic_button.h"

#include "controls/radio_group_basic.h"

TvnRadioGroup_Basic_Button::TvnRadioGroup_Basic_Button(TvnRadioGroup_Basic* xcRadioGroup)
    : TvnRadioButton_Basic(xcRadioGroup)
    , fRadioGroup(xcRadioGroup)
{
}

bool TvnRadioGroup_Basic_Button::F_Is_Focus_Mark() const
{
    return Checked() && (hasFocus() || fRadioGroup->hasFocus());
}

void TvnRadioGroup_Basic_Button::P_Toggle()
{
    // Asked at each toggle, so a group may change its answer at run time.
    if (fRadioGroup->FF_Can_Modify()) {
        TvnRadioButton_Basic::P_Toggle();
    }
}
