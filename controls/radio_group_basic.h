#pragma once
// TvnRadioGroup_Basic: a check group whose buttons are radio buttons, so exactly one item (or none) is selected.
// Focusing the group focuses its selected button; moving the focus to another button with the arrow keys
// selects that one.

#include "controls/check_group_basic.h"

class TvnRadioGroup_Basic : public TvnCheckGroup_Basic
{
    Q_OBJECT

public:
    using TvnCheckGroup_Basic::TvnCheckGroup_Basic;

    // The first checked item; -1 when none is.
    int ItemIndex() const;
    // -1 unchecks every item; a valid index checks that item (which unchecks the others); any other value is
    // ignored.
    void setItemIndex(int xcIndex);

    // Whether the buttons may change their state.
    virtual bool FF_Can_Modify() const { return true; }

protected:
    TvnCheckBox_Basic* FF_Create_Button() override;
    // Focuses the selected button.
    void PP_Focus_Button() override;
};
