#pragma once
// TvnBrowseSound: the sound-file editor, a path editor for sound files with a Play/Stop button right of its "..."
// button. The button plays the named file through the program-wide media player (gvnMediaPlayer) and stops it on
// the next click; while the file plays, a progress bar over the editor shows its progress and a caption that
// alternates between the remaining time and the file's name. The button is enabled while the text names an
// existing file.

#include "controls/path_editor.h"

#include <QPointer>

class TvnBasic_Action;
class TvnButton;
class TvnProgressBar;

class TvnBrowseSound : public TvnBrowse
{
    Q_OBJECT

public:
    static constexpr int cButton_Size = 21;
    // The gap between the "..." button and the Play button.
    static constexpr int cButton_Gap = 10;

    // 148 wide, file-open browsing with the sound filter, the Play button and its action (disabled).
    explicit TvnBrowseSound(QWidget* xcParent = nullptr);
    // Frees the action and resets the media player.
    ~TvnBrowseSound() override;

    // The Play/Stop action, without caption, owned by the editor.
    TvnBasic_Action* Action_Play_n_Stop = nullptr;
    TvnButton* aButton_Play() const;
    // The editor's progress bar; nullptr until the first Play click.
    TvnProgressBar* aProgressBar() const;

    // The Play/Stop handler: moves the player's progress display to this editor and plays its file, or stops
    // the file this editor plays. A file still playing elsewhere (another editor, an event sound) is cut off and
    // this editor's file plays.
    void P_on_Action_Play_n_Stop(QObject* xcSender);

protected:
    // The Play button follows the editor like the "..." button, enabled only while its action is.
    void P_Follow_Editor() override;
    // The Play button's place, and the progress bar over the editor's whole width and height.
    void P_Place_Button() override;

private:
    void P_Create_Button_Play();
    void P_Create_ProgressBar();
    void P_on_Text_Changed();

    QPointer<TvnButton> fButton_Play;
    QPointer<TvnProgressBar> fProgressBar;
};
