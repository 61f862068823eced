/*
 * Drives the sound player against a recording media control and checks what was played, the
 * player's status and its finish reports. A test starts a play, changes the length, position or
 * end flag of the shared control, then calls P_on_Timer by hand to make the player look at them.
 * The base fixture supplies two existing files and turned-on switches; the derived one adds a bar
 * and an action. The sound switches are globals, so they are set before and put back after each
 * test.
 */
#include "services/media_player.h"

#include "controls/basic_action.h"
#include "controls/progress_bar.h"
#include "core/configuration_records.h"
#include "tests/support/test_environment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using vntest::F_Fake_Media_Control;

// Whole seconds are cut off, not rounded: 7999 ms is still "07" and 59999 ms is "59". 67000 ms is
// 67 s, thus 1 minute and 7 seconds. Below 1000 ms, negative values included, the caption is
// empty, never "00".
TEST(Remaining_Caption, Shows_Minutes_Only_From_One_Minute_And_No_Time_Left_Empty)
{
    const struct
    {
        qint64 _Remaining;
        const char* _Caption;
    } cases[] = {
        {67000, "1 : 07"},  {7000, "07"},     {7999, "07"}, {60000, "1 : 00"}, {605000, "10 : 05"},
        {59999, "59"},      {1000, "01"},     {999, ""},    {0, ""},           {-500, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F_Remaining_Caption(c._Remaining), QString::fromUtf8(c._Caption)) << c._Remaining;
    }
}

// A player over the recording media control, with one existing sound file and every sound switch on.
class Media_Player : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fd_Sound = vntest::F_Temp_Folder() + QStringLiteral("bell.wav");
        fd_Other = vntest::F_Temp_Folder() + QStringLiteral("chime.wav");
        for (const QString& file : {fd_Sound, fd_Other}) {
            QFile sound(file);
            // A failed assertion in SetUp keeps the test body from running, so no test works with
            // a file that could not be made.
            ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
            // Four bytes are no playable sound; the tests only need the file to exist.
            sound.write("RIFF");
        }
        gCommon_Configuration._Is_Use_Sound_for_Common = true;
        gBasic_Configuration._Is_Use_Sound = true;
        // Counts the finish reports, so a test can tell one report from none or from a repeated
        // one.
        fPlayer.aOn_Finished = [this] { ++fFinished; };
    }
    void TearDown() override
    {
        // Fresh records bring the globals back to their defaults, so a switch turned off by one
        // test does not silence the next.
        gCommon_Configuration = TRecord_Common_Configuration{};
        gBasic_Configuration = TRecord_Basic_Configuration{};
    }

    // Gives a sound that plays while both global switches are on. Tests change single fields of
    // the returned copy.
    TRecord_Sound F_Event_Sound() const
    {
        TRecord_Sound sound;
        sound._d_File = fd_Sound;
        sound._Is_Use = true;
        return sound;
    }

    QString fd_Sound;
    QString fd_Other;
    TvnMediaPlayer fPlayer;
    int fFinished = 0;
};

TEST_F(Media_Player, An_Event_Sound_Plays_Only_When_Every_Switch_Allows_It_Or_It_Must_Play_Now)
{
    // Each silent row differs from the first in one switch or flag, except the last: there
    // _Is_Need_Now is on as well, which shows that it overrides switches but not a missing file.
    const struct
    {
        const char* _Case;
        bool _Is_Family_On;
        bool _Is_Program_On;
        bool _Is_Row_On;
        bool _Is_Need_Now;
        bool _Is_No_Stop_Former_Sound;
        bool _Is_File_Missing;
        bool _Is_Played;
    } cases[] = {
        {"every switch on plays", true, true, true, false, false, false, true},
        {"the family's switch off is silent", false, true, true, false, false, false, false},
        {"this program's switch off is silent", true, false, true, false, false, false, false},
        {"the sound's own switch off is silent", true, true, false, false, false, false, false},
        {"a sound that must play now ignores the switches", false, false, false, true, false, false, true},
        {"a sound that leaves the former one alone is not played", true, true, true, false, true, false, false},
        {"a missing file plays nothing", true, true, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        // Empties the list of played files, so the size checked below counts this row alone.
        F_Fake_Media_Control().P_Reset();
        gCommon_Configuration._Is_Use_Sound_for_Common = c._Is_Family_On;
        gBasic_Configuration._Is_Use_Sound = c._Is_Program_On;
        TRecord_Sound sound = F_Event_Sound();
        sound._Is_Use = c._Is_Row_On;
        sound._Is_Need_Now = c._Is_Need_Now;
        sound._Is_No_Stop_Former_Sound = c._Is_No_Stop_Former_Sound;
        if (c._Is_File_Missing) {
            sound._d_File += QStringLiteral(".missing");
        }
        fPlayer.P_Play(sound);
        EXPECT_EQ(F_Fake_Media_Control().aPlayed.size(), c._Is_Played ? 1 : 0) << c._Case;
        EXPECT_EQ(fPlayer.aStatus() == TEnum_Multimedia_Status::ms_Play, c._Is_Played) << c._Case;
        // Without this stop a row that played would leave ms_Play behind, and the next silent row
        // would fail its status check.
        fPlayer.P_Stop();
    }
}

TEST_F(Media_Player, A_New_Sound_Cuts_Off_The_One_Still_Playing)
{
    fPlayer.P_Play(fd_Sound);
    ASSERT_TRUE(F_Fake_Media_Control().F_Is_Playing());
    fPlayer.P_Play(fd_Other);
    // Both files are listed in the order they were started; the second did not wait for the first
    // to end.
    EXPECT_EQ(F_Fake_Media_Control().aPlayed, (QStringList{fd_Sound, fd_Other}));
    EXPECT_TRUE(F_Fake_Media_Control().F_Is_Playing());
    EXPECT_EQ(fPlayer.ad_File(), fd_Other);
    fPlayer.P_Play(QString());
    EXPECT_EQ(F_Fake_Media_Control().aPlayed.last(), fd_Other) << "an empty argument plays the current file again";
}

// No bar is attached here, so the end comes from the control's aIs_Ended flag. The player notices
// it on a tick, not at the moment the flag changes.
TEST_F(Media_Player, An_Event_Sound_That_Has_Ended_Leaves_The_Player_Stopped)
{
    fPlayer.P_Play(F_Event_Sound());
    ASSERT_EQ(fPlayer.aStatus(), TEnum_Multimedia_Status::ms_Play);
    fPlayer.P_on_Timer();
    EXPECT_EQ(fPlayer.aStatus(), TEnum_Multimedia_Status::ms_Play) << "still playing";
    F_Fake_Media_Control().aIs_Ended = true;
    fPlayer.P_on_Timer();
    EXPECT_EQ(fPlayer.aStatus(), TEnum_Multimedia_Status::ms_Stop);
    EXPECT_EQ(fFinished, 1);
}

TEST_F(Media_Player, Without_An_Audio_Device_Nothing_Plays_Nothing_Is_Reported_And_The_Player_Stays_Stopped)
{
    F_Fake_Media_Control().aIs_Device_Present = false;
    fPlayer.P_Play(F_Event_Sound());
    fPlayer.P_Play(fd_Other);
    EXPECT_EQ(fPlayer.aStatus(), TEnum_Multimedia_Status::ms_Stop);
    EXPECT_TRUE(F_Fake_Media_Control().aPlayed.isEmpty());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    // The finish report belongs to a play that really began; here both attempts fail before that.
    EXPECT_EQ(fFinished, 0) << "no play was watched";
}

// The player showing its progress on a bar, with a Play/Stop action.
class Media_Player_With_Bar : public Media_Player
{
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so it has to be called here for the files and
        // switches to exist.
        Media_Player::SetUp();
        fBar.P_Set_Show_Type(TEnum_Progress_Show_Type::pst_Caption);
        fPlayer.P_Set_ProgressBar(&fBar);
        fPlayer.P_Set_Action_Play_n_Stop(&fAction);
    }

    TvnProgressBar fBar;
    TvnBasic_Action fAction;
};

// With a length of 67500, tick 1 at position 500 leaves 67000 ms, "1 : 07". Later ticks at 60500
// leave 7000 ms, "07". Ticks 1 to 51 show the time, 52 to 102 the file name without folder and
// extension, and 103 the time again.
TEST_F(Media_Player_With_Bar, The_Bar_Follows_The_File_And_Its_Caption_Alternates_With_The_Name_Every_51_Ticks)
{
    F_Fake_Media_Control().aLength = 67500;
    fPlayer.P_Play(fd_Sound);
    EXPECT_FALSE(fBar.isHidden());
    EXPECT_EQ(fBar.aMaximum(), 67500);
    EXPECT_EQ(fAction.aImageIndex(), TvnMediaPlayer::cImageIndex_Stop);

    QStringList captions;
    for (int tick = 1; tick <= 103; ++tick) {
        F_Fake_Media_Control().aPosition = tick == 1 ? 500 : 60500;
        fPlayer.P_on_Timer();
        // These ticks lie on both sides of each change, so a switch one tick early or late is
        // caught.
        if (tick == 1 || tick == 51 || tick == 52 || tick == 102 || tick == 103) {
            captions << fBar.aCaption();
        }
    }
    EXPECT_EQ(captions, (QStringList{"1 : 07", "07", "bell", "bell", "07"}));
    EXPECT_EQ(fBar.aPosition(), 60500);
}

TEST_F(Media_Player_With_Bar, The_End_Of_The_File_Stops_Hides_The_Bar_And_Reports_Once)
{
    F_Fake_Media_Control().aLength = 2000;
    fPlayer.P_Play(fd_Sound);
    // A position equal to the length is an end by itself; aIs_Ended is not set here.
    F_Fake_Media_Control().aPosition = 2000;
    fPlayer.P_on_Timer();
    EXPECT_EQ(fPlayer.aStatus(), TEnum_Multimedia_Status::ms_Stop);
    EXPECT_TRUE(fBar.isHidden());
    EXPECT_EQ(fBar.aCaption(), QString()) << "no time left shows empty";
    EXPECT_EQ(fAction.aImageIndex(), TvnMediaPlayer::cImageIndex_Play);
    EXPECT_FALSE(F_Fake_Media_Control().F_Is_Playing());
    fPlayer.P_Stop();
    EXPECT_EQ(fFinished, 1) << "a stop without a running watch reports nothing";
}

TEST_F(Media_Player_With_Bar, A_Length_Known_Only_After_Loading_Reaches_The_Bar_On_A_Later_Tick)
{
    // No length has been set yet, so the bar starts with a maximum of 0. The tick must keep
    // playing and read the length again, not take position and length as equal.
    fPlayer.P_Play(fd_Sound);
    EXPECT_EQ(fBar.aMaximum(), 0);
    fPlayer.P_on_Timer();
    EXPECT_EQ(fPlayer.aStatus(), TEnum_Multimedia_Status::ms_Play) << "an unknown length is no end";
    F_Fake_Media_Control().aLength = 7000;
    fPlayer.P_on_Timer();
    EXPECT_EQ(fBar.aMaximum(), 7000);
    EXPECT_EQ(fBar.aCaption(), QStringLiteral("07"));
}

TEST_F(Media_Player_With_Bar, Init_Stops_The_Playing_File_And_Forgets_The_Bar_The_Action_And_The_File)
{
    fPlayer.P_Play(fd_Sound);
    fPlayer.P_Init();
    EXPECT_EQ(fPlayer.aStatus(), TEnum_Multimedia_Status::ms_Stop);
    EXPECT_FALSE(F_Fake_Media_Control().F_Is_Playing());
    // The player only drops its pointers; bar and action are members of the fixture and live on.
    EXPECT_EQ(fPlayer.aProgressBar(), nullptr);
    EXPECT_EQ(fPlayer.aAction_Play_n_Stop(), nullptr);
    EXPECT_TRUE(fPlayer.ad_File().isEmpty());
}

}  // namespace
