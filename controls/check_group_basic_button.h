#pragma once
// TvnCheckGroup_Basic_Button: a check box of a check group; the group made it and owns it.

#include "controls/check_box_basic.h"

class TvnCheckGroup_Basic;

class TvnCheckGroup_Basic_Button : public TvnCheckBox_Basic
{
    Q_OBJECT

public:
    explicit TvnCheckGroup_Basic_Button(TvnCheckGroup_Basic* xcCheckGroup);

    TvnCheckGroup_Basic* CheckGroup() const { return fCheckGroup; }

private:
    TvnCheckGroup_Basic* fCheckGroup;
};
