#include "controls/check_group_basic_button.h"

#include "controls/check_group_basic.h"

TvnCheckGroup_Basic_Button::TvnCheckGroup_Basic_Button(TvnCheckGroup_Basic* xcCheckGroup)
    : TvnCheckBox_Basic(xcCheckGroup)
    , fCheckGroup(xcCheckGroup)
{
}
