#pragma once
// TvnMediaPlayer: the program-wide player of sound files (gvnMediaPlayer). It plays one file at a time through the
// media control (platform/media_control.h); a new file cuts off the one still playing. While a file plays from a
// sound-file editor, the editor's progress bar shows its progress and a caption that alternates between the
// remaining time and the file's name, and the editor's Play/Stop action shows Stop.
//
// Every play is watched by a 100 ms timer until the file ends, also without a progress bar: an event sound that has
// ended leaves the player stopped, so that the next Play click of an editor plays instead of only stopping.

#include "core/enum_names.h"
#include "core/records.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class TvnBasic_Action;
class TvnProgressBar;
class TvnTimer;

VN_ENUM(TEnum_Multimedia_Status, ms_Play, ms_Stop, ms_Pause, ms_Resume)

// The remaining time of a caption: the seconds in two digits, after the whole minutes and " : " when there is at
// least one minute ("1 : 07", "07"); no time left ("00") is shown empty.
QString F_Remaining_Caption(qint64 xcRemaining_Milliseconds);

class TvnMediaPlayer
{
public:
    // The image of the Play/Stop action while nothing plays, and while a file plays.
    static constexpr int cImageIndex_Play = 9;
    static constexpr int cImageIndex_Stop = 68;
    // How many timer ticks the caption shows the remaining time, then the file's name.
    static constexpr int cTicks_Per_Caption = 51;

    // Stopped, no file, no bar, no action; the 100 ms timer made stopped.
    TvnMediaPlayer();
    ~TvnMediaPlayer();
    TvnMediaPlayer(const TvnMediaPlayer&) = delete;
    TvnMediaPlayer& operator=(const TvnMediaPlayer&) = delete;

    // The bar that shows the playing file's progress (nullptr: none; a freed bar counts as none).
    TvnProgressBar* aProgressBar() const;
    void P_Set_ProgressBar(TvnProgressBar* xcProgressBar);
    TEnum_Multimedia_Status aStatus() const { return fStatus; }
    // ms_Play: the action shows Stop, the bar shows with the file's length as its maximum, and the timer runs.
    // ms_Stop: the action shows Play, the bar hides, and a running timer stops and aOn_Finished runs.
    // ms_Pause and ms_Resume are stored only.
    void P_Set_Status(TEnum_Multimedia_Status xcStatus);
    const QString& ad_File() const { return fd_File; }
    void P_Set_d_File(const QString& xcd_File) { fd_File = xcd_File; }
    // The Play/Stop action of the editor that started the file (nullptr: none).
    TvnBasic_Action* aAction_Play_n_Stop() const;
    void P_Set_Action_Play_n_Stop(TvnBasic_Action* xcAction);
    // Runs when a watched file stops.
    std::function<void()> aOn_Finished;

    // An event sound: played when the request names an existing file, does not ask to leave the former sound
    // alone, and either must play now or finds the family's switch, this program's switch and its own switch on.
    void P_Play(const TRecord_Sound& xcRecord_Sound);
    // Plays the file (empty: the current file again); a missing file plays nothing, a file that cannot be opened
    // or played leaves the player stopped.
    void P_Play(const QString& xcd_File);
    // Stops the media control; status ms_Stop.
    void P_Stop();
    // Stops a playing file, then forgets the action, the bar and the file.
    void P_Init();

    // One tick of the 100 ms timer: the bar's position and caption, and the stop at the file's end.
    void P_on_Timer();

private:
    void P_Show_Caption(qint64 xcPosition, qint64 xcLength);

    QPointer<TvnProgressBar> fvnProgressBar;
    int fSecond = 0;
    bool fIs_Toggle_For_Caption = false;
    std::unique_ptr<TvnTimer> fTimer;
    QString fd_File;
    QPointer<TvnBasic_Action> fAction_Play_n_Stop;
    TEnum_Multimedia_Status fStatus = TEnum_Multimedia_Status::ms_Stop;
};
