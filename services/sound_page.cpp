#include "services/sound_page.h"

#include "controls/check_box.h"
#include "controls/control_align.h"
#include "controls/group_box.h"
#include "controls/group_box_check_box.h"
#include "controls/panel.h"
#include "controls/views/list_view.h"
#include "core/configuration_records.h"
#include "core/words.h"
#include "services/sound_browse_manage.h"

namespace {

constexpr qint32 cSound_ImageIndex = 16;

}  // namespace

TFrame_Sound_For_Conf::TFrame_Sound_For_Conf(QWidget* xcParent) : TFrame_Mother_For_Conf(xcParent)
{
    setObjectName(QStringLiteral("Frame_Sound_For_Conf"));
    vnGroupBoxCheckBox_Sound_for_Common = new TvnGroupBoxCheckBox(vnPanel_Main);
    vnGroupBoxCheckBox_Sound_for_Common->setObjectName(QStringLiteral("vnGroupBoxCheckBox_Sound_for_Common"));
    P_Set_Align(vnGroupBoxCheckBox_Sound_for_Common, TAlign::alClient);
}

void TFrame_Sound_For_Conf::P_Prepare(bool xcIs_For_Configuration)
{
    vnGroupBox_Main->hide();
    fTitle = F_Word(QStringLiteral("WD1038"));
    fImageIndex = cSound_ImageIndex;
    fCaption_For_GroupBox.clear();
    if (gvnSound_Browse_Manage) {
        gvnSound_Browse_Manage->P_Set_Form(fForm);
        gvnSound_Browse_Manage->P_Set_WinControl_For_Parent(vnGroupBoxCheckBox_Sound_for_Common);
        gvnSound_Browse_Manage->P_Create_Frame();
    }
    vnGroupBoxCheckBox_Sound_for_Common->P_Set_Title(QString());
    vnGroupBoxCheckBox_Sound_for_Common->avnCheckBox()->setCaption(F_Word(QStringLiteral("WD0099")));
    TFrame_Mother_For_Conf::P_Prepare(xcIs_For_Configuration);
}

void TFrame_Sound_For_Conf::PP_Prepare_Controls()
{
    TFrame_Mother_For_Conf::PP_Prepare_Controls();
    vnGroupBoxCheckBox_Sound_for_Common->P_Set_Is_Checked(gCommon_Configuration._Is_Use_Sound_for_Common);
}

void TFrame_Sound_For_Conf::P_on_ShowModal_for_Configuration_OK()
{
    gCommon_Configuration._Is_Use_Sound_for_Common = vnGroupBoxCheckBox_Sound_for_Common->aIs_Checked();
}

void TFrame_Sound_For_Conf::P_on_Pages_Built()
{
    if (gvnSound_Browse_Manage) {
        gvnSound_Browse_Manage->P_Resize();
    }
}

void TFrame_Sound_For_Conf::P_on_Configuration_Closed(bool xcIs_OK)
{
    if (gvnSound_Browse_Manage) {
        if (xcIs_OK) {
            gvnSound_Browse_Manage->P_Save_Datas();
        }
        gvnSound_Browse_Manage->P_Remove_Frame();
    }
}
