#pragma once
// TFrame_Language_For_Conf: the configuration page of the user interface's language. Its radio group "기본 언어"
// lists Korean and every installed language; after OK a new choice is announced (WD0125) and its language file
// takes effect at once for every text made from then on.

#include "services/configuration_page.h"

class TvnRadioGroup;

class TFrame_Language_For_Conf : public TFrame_Mother_For_Conf
{
    Q_OBJECT

public:
    // The radio group fills the page, one column, nothing selected.
    explicit TFrame_Language_For_Conf(QWidget* xcParent = nullptr);

    TvnRadioGroup* vnRadioGroup_Language = nullptr;

    // Title WD0117, image 30.
    void P_Prepare(bool xcIs_For_Configuration) override;
    // With an item selected: WD0125 when it is another language than the current one, then the language is set.
    void P_on_ShowModal_for_Configuration_OK() override;

protected:
    // "Korean" first, then the installed languages; the current one selected.
    void PP_Prepare_Controls() override;
};
