#pragma once
// TvnRadioButton_Basic: the framework's own radio button, a check box that draws the radio glyphs. Clicking an
// unchecked button checks it and unchecks every other radio button of the same group index among its parent's
// controls; clicking a checked one changes nothing. Only becoming checked fires OnClick. Space and Enter do not
// click it. When the focus moves to it from another button of a radio group (the arrow keys inside the group), it
// is clicked, so the focused choice is the selected one.

#include "controls/check_box_basic.h"

class TvnRadioButton_Basic : public TvnCheckBox_Basic
{
    Q_OBJECT

public:
    explicit TvnRadioButton_Basic(QWidget* xcParent = nullptr);

    int GroupIndex() const { return fGroupIndex; }
    void setGroupIndex(int xcGroupIndex) { fGroupIndex = xcGroupIndex; }

    bool F_Is_Radio() const override { return true; }
    int F_Glyph_Kind() const override;

protected:
    // Only when the button became checked: unchecks the other buttons of its group, then fires OnClick.
    void P_Changed() override;
    // Checks an unchecked button; a checked one stays checked.
    void P_Toggle() override;
    bool F_Is_Key_Click() const override { return false; }

private:
    void P_Uncheck_Group_Siblings();
    void P_on_Focus_Changed(QWidget* xcOld, QWidget* xcNow);

    int fGroupIndex = 0;
};
