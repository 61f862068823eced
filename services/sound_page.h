#pragma once
// TFrame_Sound_For_Conf: the configuration page of the event sounds: a group box whose check box switches every
// event sound on or off, with one row per event sound (check box, sound-file editor, Play/Stop) made by the sound
// table. The rows' own values are saved by the sound table after the dialog's OK.

#include "services/configuration_page.h"

class TvnGroupBoxCheckBox;

class TFrame_Sound_For_Conf : public TFrame_Mother_For_Conf
{
    Q_OBJECT

public:
    // The switch box fills the page (top margin 40).
    explicit TFrame_Sound_For_Conf(QWidget* xcParent = nullptr);

    TvnGroupBoxCheckBox* vnGroupBoxCheckBox_Sound_for_Common = nullptr;

    // The plain group box hidden; title WD1038, image 16; the sound table's rows made in the switch box; the box
    // without title, its check box captioned WD0099.
    void P_Prepare(bool xcIs_For_Configuration) override;
    // _Is_Use_Sound_for_Common := the check box.
    void P_on_ShowModal_for_Configuration_OK() override;
    // The sound table lays its rows out.
    void P_on_Pages_Built() override;
    // After OK the sound table saves its rows; then its rows are removed.
    void P_on_Configuration_Closed(bool xcIs_OK) override;

protected:
    // The check box := _Is_Use_Sound_for_Common (unchecked disables the rows).
    void PP_Prepare_Controls() override;
};
