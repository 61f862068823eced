#include "services/sound_browse_frame.h"

#include "controls/check_box.h"
#include "controls/control_align.h"
#include "services/browse_sound.h"

namespace {
constexpr int cCheckBox_Height = 21;
constexpr int cEditor_Top = 27;
// Room right of the editor for its "..." button (21 wide, 5 apart) and its Play button (21 wide, 10 further).
constexpr int cEditor_Right_Room = 5 + 21 + 10 + 21;
}  // namespace

TFrame_Sound_Browse::TFrame_Sound_Browse(QWidget* xcParent) : QWidget(xcParent)
{
    resize(cWidth, cHeight);
    vnCheckBox_Sound_of = new TvnCheckBox(this);
    vnCheckBox_Sound_of->setObjectName(QStringLiteral("vnCheckBox_Sound_of"));
    vnCheckBox_Sound_of->setGeometry(0, 0, cWidth, cCheckBox_Height);
    P_Set_Anchors(vnCheckBox_Sound_of, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    vnBrowseSound_Sound_of = new TvnBrowseSound(this);
    vnBrowseSound_Sound_of->setObjectName(QStringLiteral("vnBrowseSound_Sound_of"));
    // The editor fills the row below its top, so that the row does not cut its text at the bottom.
    vnBrowseSound_Sound_of->setGeometry(0, cEditor_Top, cWidth - cEditor_Right_Room, cHeight - cEditor_Top);
    P_Set_Anchors(vnBrowseSound_Sound_of, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
}

void TFrame_Sound_Browse::P_Set_Title(const QString& xcTitle)
{
    fTitle = xcTitle;
    vnCheckBox_Sound_of->setCaption(xcTitle);
    vnBrowseSound_Sound_of->P_Set_Title(QString());
    vnCheckBox_Sound_of->P_Set_WinControl_For(vnBrowseSound_Sound_of);
    // The field shows no label of its own: it is read out under its row's title.
    vnBrowseSound_Sound_of->setAccessibleName(xcTitle);
}

bool TFrame_Sound_Browse::aIs_Checked() const
{
    return vnCheckBox_Sound_of->Checked();
}

void TFrame_Sound_Browse::P_Set_Is_Checked(bool xcIs_Checked)
{
    vnCheckBox_Sound_of->setChecked(xcIs_Checked);
}

QString TFrame_Sound_Browse::ad_File() const
{
    return vnBrowseSound_Sound_of->aText();
}

void TFrame_Sound_Browse::P_Set_d_File(const QString& xcd_File)
{
    vnBrowseSound_Sound_of->P_Set_Text(xcd_File);
}
