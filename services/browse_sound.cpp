#include "services/browse_sound.h"

#include "controls/action_link.h"
#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/component_identity.h"
#include "controls/image_list.h"
#include "controls/progress_bar.h"
#include "core/globals.h"
#include "core/words.h"
#include "services/media_player.h"

#include <QFileInfo>

namespace {
constexpr int cDefault_Width = 148;
// The automatic tab order leaves the button out.
constexpr int cButton_Tag = 99;
}  // namespace

TvnBrowseSound::TvnBrowseSound(QWidget* xcParent) : TvnBrowse(xcParent)
{
    resize(cDefault_Width, height());
    P_Set_Filter_Type(TEnum_Filter_Type::ft_Sound);
    P_Set_Browse_Type(TEnum_Browse_Type::bt_File_Open);
    P_Create_Button_Play();
    connect(this, &QLineEdit::textChanged, this, [this] { P_on_Text_Changed(); });
}

TvnBrowseSound::~TvnBrowseSound()
{
    delete fButton_Play.data();
    delete Action_Play_n_Stop;
    if (gvnMediaPlayer) {
        gvnMediaPlayer->P_Init();
    }
}

TvnButton* TvnBrowseSound::aButton_Play() const
{
    return fButton_Play;
}

TvnProgressBar* TvnBrowseSound::aProgressBar() const
{
    return fProgressBar;
}

void TvnBrowseSound::P_Create_Button_Play()
{
    Action_Play_n_Stop = new TvnBasic_Action(this);
    Action_Play_n_Stop->P_Set_ImageIndex(TvnMediaPlayer::cImageIndex_Play);
    // The button shows a picture alone: its hint names it.
    Action_Play_n_Stop->P_Set_Hint(F_Word(QStringLiteral("WD0854")));
    Action_Play_n_Stop->setEnabled(false);
    Action_Play_n_Stop->P_Set_On_Execute([this](QObject* xcSender) { P_on_Action_Play_n_Stop(xcSender); });

    fButton_Play = new TvnButton(parentWidget());
    F_Set_Component_Name(fButton_Play, QStringLiteral("Play"));
    P_Set_Tag(fButton_Play, cButton_Tag);
    fButton_Play->P_Set_Style_For_Image();
    fButton_Play->resize(cButton_Size, cButton_Size);
    fButton_Play->setFocusPolicy(Qt::TabFocus);
    fButton_Play->P_Set_Images(F_vnImageList_Mother());
    P_Bind_Button_To_Action(fButton_Play, Action_Play_n_Stop, false);
    // After the binding, so that the editor's own state has the last word.
    connect(Action_Play_n_Stop, &QAction::changed, this, [this] { P_Follow_Editor(); });
    P_Follow_Editor();
}

void TvnBrowseSound::P_Follow_Editor()
{
    TvnBrowse::P_Follow_Editor();
    if (fButton_Play) {
        P_Follow_Editor_With(fButton_Play,
                             !testAttribute(Qt::WA_ForceDisabled) && Action_Play_n_Stop->isEnabled());
    }
}

void TvnBrowseSound::P_Place_Button()
{
    TvnBrowse::P_Place_Button();
    if (fButton_Play) {
        fButton_Play->move(x() + width() + fButton_Play->width() + cButton_Gap, y());
    }
    if (fProgressBar) {
        fProgressBar->setGeometry(rect());
    }
}

void TvnBrowseSound::P_on_Text_Changed()
{
    const QString d_File = aText();
    Action_Play_n_Stop->setEnabled(!d_File.isEmpty() && QFileInfo(d_File).isFile());
}

void TvnBrowseSound::P_Create_ProgressBar()
{
    fProgressBar = new TvnProgressBar(this);
    fProgressBar->P_Set_Show_Type(TEnum_Progress_Show_Type::pst_Caption);
    fProgressBar->setGeometry(rect());
    fProgressBar->hide();
}

void TvnBrowseSound::P_on_Action_Play_n_Stop(QObject*)
{
    TvnMediaPlayer* player = gvnMediaPlayer;
    if (!player) {
        return;
    }
    // Another editor's button shows Play again once its file gives way.
    TvnBasic_Action* former_Action = player->aAction_Play_n_Stop();
    if (former_Action && former_Action != Action_Play_n_Stop) {
        former_Action->P_Set_ImageIndex(TvnMediaPlayer::cImageIndex_Play);
    }
    player->P_Set_Action_Play_n_Stop(Action_Play_n_Stop);
    if (!fProgressBar) {
        player->P_Set_Status(TEnum_Multimedia_Status::ms_Stop);
        P_Create_ProgressBar();
    }
    TvnProgressBar* former_Bar = player->aProgressBar();
    if (former_Bar && former_Bar != fProgressBar) {
        former_Bar->P_Set_Position(0);
        former_Bar->hide();
    }
    // Only this editor's own file stops on a click; what else plays (another editor's file, an event sound) gives
    // way to this editor's file.
    const bool is_Playing = player->aStatus() == TEnum_Multimedia_Status::ms_Play;
    const bool is_Own_File_Playing = is_Playing && former_Bar == fProgressBar && player->ad_File() == aText();
    player->P_Set_ProgressBar(fProgressBar);
    fProgressBar->P_Set_Position(0);
    player->P_Set_d_File(aText());
    if (is_Own_File_Playing) {
        player->P_Stop();
    } else {
        player->P_Play(QString());
    }
}
