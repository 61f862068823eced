#include "services/media_player.h"

#include "controls/basic_action.h"
#include "controls/progress_bar.h"
#include "core/configuration_records.h"
#include "core/file_functions.h"
#include "core/timer.h"
#include "platform/media_control.h"

#include <QFileInfo>

namespace {
constexpr quint32 cProgress_Timer_Interval = 100;
}  // namespace

QString F_Remaining_Caption(qint64 xcRemaining_Milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, xcRemaining_Milliseconds) / 1000;
    const QString second_Text = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds >= 60) {
        return QString::number(seconds / 60) + QStringLiteral(" : ") + second_Text;
    }
    return second_Text == QStringLiteral("00") ? QString() : second_Text;
}

TvnMediaPlayer::TvnMediaPlayer()
    : fTimer(std::make_unique<TvnTimer>(cProgress_Timer_Interval, [this](TvnTimer*) { P_on_Timer(); }))
{
}

TvnMediaPlayer::~TvnMediaPlayer()
{
    fTimer->setEnabled(false);
    F_Media_Control().P_Close();
}

TvnProgressBar* TvnMediaPlayer::aProgressBar() const
{
    return fvnProgressBar;
}

void TvnMediaPlayer::P_Set_ProgressBar(TvnProgressBar* xcProgressBar)
{
    fvnProgressBar = xcProgressBar;
}

TvnBasic_Action* TvnMediaPlayer::aAction_Play_n_Stop() const
{
    return fAction_Play_n_Stop;
}

void TvnMediaPlayer::P_Set_Action_Play_n_Stop(TvnBasic_Action* xcAction)
{
    fAction_Play_n_Stop = xcAction;
}

void TvnMediaPlayer::P_Set_Status(TEnum_Multimedia_Status xcStatus)
{
    fStatus = xcStatus;
    switch (xcStatus) {
    case TEnum_Multimedia_Status::ms_Play:
        if (fAction_Play_n_Stop) {
            fAction_Play_n_Stop->P_Set_ImageIndex(cImageIndex_Stop);
        }
        if (fvnProgressBar) {
            fvnProgressBar->show();
            fvnProgressBar->P_Set_Maximum(static_cast<double>(F_Media_Control().F_Length()));
        }
        fTimer->setEnabled(true);
        break;
    case TEnum_Multimedia_Status::ms_Stop: {
        if (fAction_Play_n_Stop) {
            fAction_Play_n_Stop->P_Set_ImageIndex(cImageIndex_Play);
        }
        if (fvnProgressBar) {
            fvnProgressBar->hide();
        }
        fSecond = 0;
        if (fTimer->Enabled()) {
            fTimer->setEnabled(false);
            if (aOn_Finished) {
                aOn_Finished();
            }
        }
        break;
    }
    case TEnum_Multimedia_Status::ms_Pause:
    case TEnum_Multimedia_Status::ms_Resume: break;
    }
}

void TvnMediaPlayer::P_Play(const TRecord_Sound& xcRecord_Sound)
{
    if (!F_Is_Existing_File(xcRecord_Sound._d_File) || xcRecord_Sound._Is_No_Stop_Former_Sound) {
        return;
    }
    const bool is_Switched_On = gCommon_Configuration._Is_Use_Sound_for_Common && gBasic_Configuration._Is_Use_Sound &&
                                xcRecord_Sound._Is_Use;
    if (xcRecord_Sound._Is_Need_Now || is_Switched_On) {
        P_Play(xcRecord_Sound._d_File);
    }
}

void TvnMediaPlayer::P_Play(const QString& xcd_File)
{
    if (!xcd_File.isEmpty()) {
        fd_File = xcd_File;
    }
    if (!F_Is_Existing_File(fd_File)) {
        return;
    }
    IMedia_Control& control = F_Media_Control();
    if (control.F_Is_Open()) {
        control.P_Close();
    }
    fSecond = 0;
    if (fvnProgressBar) {
        fvnProgressBar->P_Set_Maximum(0);
    }
    fIs_Toggle_For_Caption = false;
    const bool is_Playing = control.F_Open(fd_File) && control.F_Play();
    P_Set_Status(is_Playing ? TEnum_Multimedia_Status::ms_Play : TEnum_Multimedia_Status::ms_Stop);
}

void TvnMediaPlayer::P_Stop()
{
    F_Media_Control().P_Stop();
    P_Set_Status(TEnum_Multimedia_Status::ms_Stop);
}

void TvnMediaPlayer::P_Init()
{
    if (fStatus == TEnum_Multimedia_Status::ms_Play) {
        P_Stop();
    }
    fAction_Play_n_Stop = nullptr;
    fvnProgressBar = nullptr;
    fd_File.clear();
}

void TvnMediaPlayer::P_on_Timer()
{
    const IMedia_Control& control = F_Media_Control();
    if (!fvnProgressBar) {
        if (control.F_Is_Ended()) {
            P_Set_Status(TEnum_Multimedia_Status::ms_Stop);
        }
        return;
    }
    // The length of a file that is still loading becomes known on a later tick.
    if (fvnProgressBar->aMaximum() <= 0) {
        fvnProgressBar->P_Set_Maximum(static_cast<double>(control.F_Length()));
    }
    const qint64 length = static_cast<qint64>(fvnProgressBar->aMaximum());
    if (length > 0) {
        const qint64 position = control.F_Position();
        fvnProgressBar->P_Set_Position(static_cast<int>(position));
        P_Show_Caption(position, length);
        if (position >= length) {
            P_Stop();
            return;
        }
    }
    if (control.F_Is_Ended()) {
        P_Stop();
    }
}

void TvnMediaPlayer::P_Show_Caption(qint64 xcPosition, qint64 xcLength)
{
    if (fSecond == cTicks_Per_Caption) {
        fSecond = 0;
        fIs_Toggle_For_Caption = !fIs_Toggle_For_Caption;
    }
    ++fSecond;
    fvnProgressBar->P_Set_Caption(fIs_Toggle_For_Caption ? QFileInfo(fd_File).completeBaseName()
                                                         : F_Remaining_Caption(xcLength - xcPosition));
    fvnProgressBar->update();
}
