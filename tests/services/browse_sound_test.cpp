/*
 * Exercises the sound-file editor together with the program-wide player, reading a fake media
 * control to see what was played. Tests name a file with P_Set_Text, click the play button, then
 * check that the fake, the player, the progress bar and the action agree. The player is shared
 * through gvnMediaPlayer, which is set before the editors are created and cleared after they are
 * deleted. Playback progress is simulated: a test sets length, position or end state on the fake
 * and calls P_on_Timer itself.
 */
#include "services/browse_sound.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/progress_bar.h"
#include "core/configuration_records.h"
#include "core/globals.h"
#include "services/media_player.h"
#include "tests/support/test_environment.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vntest::F_Fake_Media_Control;

// Two sound-file editors on a form, the program-wide player, and two sound files.
class Browse_Sound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file name is appended directly, so the folder string must already end with a
        // separator.
        fd_First = vntest::F_Temp_Folder() + QStringLiteral("first.wav");
        fd_Second = vntest::F_Temp_Folder() + QStringLiteral("second.wav");
        for (const QString& file : {fd_First, fd_Second}) {
            QFile sound(file);
            ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
            // A few bytes are enough, since the tests need the file to exist, not to be decodable.
            // QFile closes it at the end of each pass.
            sound.write("RIFF");
        }
        // The global only borrows the player; fPlayer keeps ownership.
        gvnMediaPlayer = fPlayer.get();
        fForm.resize(600, 200);
        fFirst = new TvnBrowseSound(&fForm);
        fFirst->move(10, 30);
        fSecond = new TvnBrowseSound(&fForm);
        fSecond->move(10, 90);
        fForm.show();
    }
    void TearDown() override
    {
        // Deleting a child detaches it from fForm, so the form won't delete it again. A test that
        // has already freed an editor must leave its pointer null, which makes this a no-op.
        delete fFirst;
        delete fSecond;
        gvnMediaPlayer = nullptr;
        // The sound switches are global, so they are put back to defaults to keep one test's
        // settings out of the next.
        gCommon_Configuration = TRecord_Common_Configuration{};
        gBasic_Configuration = TRecord_Basic_Configuration{};
    }

    // The button is enabled only while the editor names an existing file, so set the text before
    // calling this.
    static void P_Click_Play(TvnBrowseSound* xcEditor) { xcEditor->aButton_Play()->click(); }

    std::unique_ptr<TvnMediaPlayer> fPlayer = std::make_unique<TvnMediaPlayer>();
    QWidget fForm;
    TvnBrowseSound* fFirst = nullptr;
    TvnBrowseSound* fSecond = nullptr;
    QString fd_First;
    QString fd_Second;
};

TEST_F(Browse_Sound, The_Play_Button_Stands_Right_Of_The_Browse_Button_And_Works_Only_For_An_Existing_File)
{
    TvnButton* play = fFirst->aButton_Play();
    EXPECT_EQ(fFirst->width(), 148);
    // The button is a sibling of the editor, not its child, so Qt does not pass on the editor's
    // position, enabled state or visibility; the checks below cover each of these.
    EXPECT_EQ(play->parentWidget(), &fForm);
    // The editor's left edge 10 plus its width 148, then 21 and 10 more, gives x = 189 in form
    // coordinates.
    EXPECT_EQ(play->geometry(), QRect(10 + 148 + 21 + 10, 30, 21, 21));
    EXPECT_FALSE(play->isEnabled()) << "no file named yet";
    fFirst->P_Set_Text(fd_First);
    EXPECT_TRUE(play->isEnabled());
    fFirst->P_Set_Text(fd_First + QStringLiteral(".gone"));
    EXPECT_FALSE(play->isEnabled());
    fFirst->P_Set_Text(fd_First);
    fFirst->setEnabled(false);
    EXPECT_FALSE(play->isEnabled()) << "a disabled editor disables its button";
    fFirst->setEnabled(true);
    fFirst->hide();
    EXPECT_TRUE(play->isHidden());
    fFirst->show();
    fFirst->resize(300, fFirst->height());
    EXPECT_EQ(play->x(), 10 + 300 + 21 + 10);
}

TEST_F(Browse_Sound, Play_Plays_The_File_With_Its_Remaining_Time_Over_The_Editor_And_The_Next_Click_Stops_It)
{
    fFirst->P_Set_Text(fd_First);
    F_Fake_Media_Control().aLength = 67000;
    P_Click_Play(fFirst);
    EXPECT_EQ(F_Fake_Media_Control().aPlayed, QStringList{fd_First});
    TvnProgressBar* bar = fFirst->aProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), fFirst);
    EXPECT_EQ(bar->geometry(), fFirst->rect());
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(fFirst->Action_Play_n_Stop->aImageIndex(), TvnMediaPlayer::cImageIndex_Stop);
    EXPECT_EQ(fFirst->aButton_Play()->aImageIndex(), TvnMediaPlayer::cImageIndex_Stop) << "the button shows Stop";

    // With 67000 ms left, the caption is one minute and seven seconds.
    fPlayer->P_on_Timer();
    EXPECT_EQ(bar->aCaption(), QStringLiteral("1 : 07"));
    // 67000 - 60000 leaves 7000 ms; below a minute the minutes part is dropped, while the seconds
    // keep two digits.
    F_Fake_Media_Control().aPosition = 60000;
    fPlayer->P_on_Timer();
    EXPECT_EQ(bar->aCaption(), QStringLiteral("07"));

    P_Click_Play(fFirst);
    EXPECT_FALSE(F_Fake_Media_Control().F_Is_Playing());
    EXPECT_EQ(F_Fake_Media_Control().aPlayed.size(), 1) << "the second click only stops";
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(fFirst->Action_Play_n_Stop->aImageIndex(), TvnMediaPlayer::cImageIndex_Play);
    EXPECT_EQ(fFirst->aButton_Play()->aImageIndex(), TvnMediaPlayer::cImageIndex_Play);

    // The bar is hidden by now, yet must still follow the editor's size.
    fFirst->resize(250, fFirst->height());
    EXPECT_EQ(bar->width(), 250) << "the bar takes the editor's new width";
}

TEST_F(Browse_Sound, Play_On_A_Second_Editor_Stops_The_First_And_Moves_The_Progress_To_The_Second)
{
    fFirst->P_Set_Text(fd_First);
    fSecond->P_Set_Text(fd_Second);
    F_Fake_Media_Control().aLength = 5000;
    P_Click_Play(fFirst);
    P_Click_Play(fSecond);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(F_Fake_Media_Control().aPlayed, (QStringList{fd_First, fd_Second}));
    EXPECT_TRUE(F_Fake_Media_Control().F_Is_Playing());
    EXPECT_TRUE(fFirst->aProgressBar()->isHidden());
    EXPECT_EQ(fFirst->aProgressBar()->aPosition(), 0);
    EXPECT_FALSE(fSecond->aProgressBar()->isHidden());
    EXPECT_EQ(fPlayer->aProgressBar(), fSecond->aProgressBar());
    EXPECT_EQ(fFirst->Action_Play_n_Stop->aImageIndex(), TvnMediaPlayer::cImageIndex_Play);
    EXPECT_EQ(fSecond->Action_Play_n_Stop->aImageIndex(), TvnMediaPlayer::cImageIndex_Stop);
}

TEST_F(Browse_Sound, After_An_Event_Sound_The_Next_Play_Click_Plays_Instead_Of_Only_Stopping)
{
    gCommon_Configuration._Is_Use_Sound_for_Common = true;
    gBasic_Configuration._Is_Use_Sound = true;
    fFirst->P_Set_Text(fd_First);
    // Play then stop, so the editor has already used the player before the event sound takes it
    // over.
    P_Click_Play(fFirst);
    P_Click_Play(fFirst);
    ASSERT_EQ(F_Fake_Media_Control().aPlayed.size(), 1);

    TRecord_Sound event_Sound;
    event_Sound._d_File = fd_Second;
    event_Sound._Is_Use = true;
    // An event sound that has ended, and one that is still playing: in both cases Play plays the editor's file.
    for (const bool is_Still_Playing : {false, true}) {
        fPlayer->P_Play(event_Sound);
        // The first pass marks the sound as ended, the second as still running; the timer call
        // lets the player react to that state.
        F_Fake_Media_Control().aIs_Ended = !is_Still_Playing;
        fPlayer->P_on_Timer();
        P_Click_Play(fFirst);
        EXPECT_EQ(F_Fake_Media_Control().aPlayed.last(), fd_First) << is_Still_Playing;
        EXPECT_TRUE(F_Fake_Media_Control().F_Is_Playing()) << is_Still_Playing;
        // Stops the file so that the next pass starts with nothing playing.
        P_Click_Play(fFirst);
    }
}

TEST_F(Browse_Sound, The_Play_Button_Plays_Whatever_The_Sound_Switches_Say)
{
    gCommon_Configuration._Is_Use_Sound_for_Common = false;
    gBasic_Configuration._Is_Use_Sound = false;
    fFirst->P_Set_Text(fd_First);
    P_Click_Play(fFirst);
    EXPECT_EQ(F_Fake_Media_Control().aPlayed, QStringList{fd_First});
}

TEST_F(Browse_Sound, Freeing_The_Editor_Stops_Its_File_And_Resets_The_Player)
{
    fFirst->P_Set_Text(fd_First);
    P_Click_Play(fFirst);
    // Freed in the middle of playback, when the player still refers to this editor's bar and
    // action; the checks below show that both references are dropped.
    delete fFirst;
    fFirst = nullptr;
    EXPECT_FALSE(F_Fake_Media_Control().F_Is_Playing());
    EXPECT_EQ(fPlayer->aProgressBar(), nullptr);
    EXPECT_EQ(fPlayer->aAction_Play_n_Stop(), nullptr);
    EXPECT_TRUE(fPlayer->ad_File().isEmpty());
}

}  // namespace
