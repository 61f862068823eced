#pragma once
// TFrame_System_Key_For_Conf: the configuration page of what the Escape key does on the main window: nothing, or
// hide the window. (The tray-icon choice is kept for a stored value but not offered.)

#include "services/configuration_page.h"

class TvnButton;

class TFrame_System_Key_For_Conf : public TFrame_Mother_For_Conf
{
    Q_OBJECT

public:
    // The choice button in the group box, 21 high, anchored left, top and right.
    explicit TFrame_System_Key_For_Conf(QWidget* xcParent = nullptr);

    TvnButton* vnButton_Escape_Key_Do_Type = nullptr;

    // The button's title WD1151; title WD0169, image 147.
    void P_Prepare(bool xcIs_For_Configuration) override;
    // _Escape_Key_Do_Type := the choice.
    void P_on_ShowModal_for_Configuration_OK() override;

protected:
    // The chooser (ekdt_No_Use WD0012, ekdt_Hide WD0109) on _Escape_Key_Do_Type.
    void PP_Prepare_Controls() override;
};
