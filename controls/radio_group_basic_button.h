#pragma once
// TvnRadioGroup_Basic_Button: a radio button of a radio group; the group made it and owns it. It toggles only
// while its group lets the buttons change, and it marks itself as the focused choice while it is checked and it
// or its group has the focus.

#include "controls/radio_button_basic.h"

class TvnRadioGroup_Basic;

class TvnRadioGroup_Basic_Button : public TvnRadioButton_Basic
{
    Q_OBJECT

public:
    explicit TvnRadioGroup_Basic_Button(TvnRadioGroup_Basic* xcRadioGroup);

    TvnRadioGroup_Basic* RadioGroup() const { return fRadioGroup; }

    bool F_Is_Focus_Mark() const override;

protected:
    void P_Toggle() override;

private:
    TvnRadioGroup_Basic* fRadioGroup;
};
