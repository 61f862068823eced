#include "services/language_page.h"

#include "controls/control_align.h"
#include "controls/group_box.h"
#include "controls/radio_group.h"
#include "core/language.h"
#include "core/language_info.h"
#include "core/message_functions.h"
#include "core/words.h"

namespace {

constexpr int cTop_Margin = 8;
constexpr qint32 cLanguage_ImageIndex = 30;
const QString cKorean = QStringLiteral("Korean");

}  // namespace

TFrame_Language_For_Conf::TFrame_Language_For_Conf(QWidget* xcParent) : TFrame_Mother_For_Conf(xcParent)
{
    setObjectName(QStringLiteral("Frame_Language_For_Conf"));
    vnRadioGroup_Language = new TvnRadioGroup(vnGroupBox_Main);
    // Named "vnRadioGroup_Language", with the border colour of a named group.
    vnRadioGroup_Language->P_Set_Name(QStringLiteral("Language"));
    vnRadioGroup_Language->P_Set_Columns(1);
    P_Set_Align(vnRadioGroup_Language, TAlign::alClient);
    QMargins margins = vnGroupBox_Main->contentsMargins();
    margins.setTop(margins.top() + cTop_Margin);
    vnGroupBox_Main->setContentsMargins(margins);
}

void TFrame_Language_For_Conf::P_Prepare(bool xcIs_For_Configuration)
{
    fTitle = F_Word(QStringLiteral("WD0117"));
    fImageIndex = cLanguage_ImageIndex;
    fCaption_For_GroupBox.clear();
    TFrame_Mother_For_Conf::P_Prepare(xcIs_For_Configuration);
}

void TFrame_Language_For_Conf::PP_Prepare_Controls()
{
    TFrame_Mother_For_Conf::PP_Prepare_Controls();
    vnRadioGroup_Language->P_Set_Title(QStringLiteral("기본 언어"));
    vnRadioGroup_Language->P_Clear();
    vnRadioGroup_Language->F_Add(cKorean);
    const TvnLanguage_Info installed;
    for (const QString& language : installed.asList_For_Worked_Language()) {
        vnRadioGroup_Language->F_Add(language);
    }
    if (gvnLanguage) {
        vnRadioGroup_Language->F_Search_n_Select(gvnLanguage->aLanguage());
    }
}

void TFrame_Language_For_Conf::P_on_ShowModal_for_Configuration_OK()
{
    const int index = vnRadioGroup_Language->ItemIndex();
    if (index < 0 || !gvnLanguage) {
        return;
    }
    const QString language = vnRadioGroup_Language->Items().at(index);
    if (language != gvnLanguage->aLanguage()) {
        F_Show_Message(F_Word(QStringLiteral("WD0125")));
    }
    gvnLanguage->P_Set_Language(language);
}
