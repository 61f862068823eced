#include "services/midi_player.h"
#include "services/midi_tunes.h"

#include "platform/midi_output.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A MIDI output that writes down every message: "open 0", "program 1 14", "on 1 67 127", "off 1 67", "close".
class TRecording_MIDI_Output : public IMIDI_Output
{
public:
    bool F_Open(int xcDevice) override
    {
        aMessages << QStringLiteral("open %1").arg(xcDevice);
        return true;
    }
    void P_Close() override { aMessages << QStringLiteral("close"); }
    void P_Program_Change(int xcChannel, quint8 xcProgram) override
    {
        aMessages << QStringLiteral("program %1 %2").arg(xcChannel).arg(xcProgram);
    }
    void P_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity) override
    {
        aMessages << QStringLiteral("on %1 %2 %3").arg(xcChannel).arg(xcNote).arg(xcVelocity);
    }
    void P_Note_Off(int xcChannel, quint8 xcNote) override
    {
        aMessages << QStringLiteral("off %1 %2").arg(xcChannel).arg(xcNote);
    }

    QStringList aMessages;
};

// A tune's messages as "time kind value": "0 program 11", "0 on 48", "2000 off 48".
QStringList F_Timeline(TEnum_Song xcSong)
{
    QStringList timeline;
    for (const TMIDI_Event& event : F_Tune_Events(xcSong)) {
        const char* kind = event._Kind == TMIDI_Event::TKind::Program_Change ? "program"
                           : event._Kind == TMIDI_Event::TKind::Note_On      ? "on"
                                                                             : "off";
        timeline << QStringLiteral("%1 %2 %3").arg(event._At).arg(QLatin1String(kind)).arg(event._Value);
    }
    return timeline;
}

TEST(MIDI_Tunes, Each_Tune_Becomes_Its_Timed_Messages)
{
    const struct
    {
        TEnum_Song _Song;
        QStringList _Timeline;
    } cases[] = {
        {TEnum_Song::s_Error, {"0 program 11", "0 on 48", "2000 off 48"}},
        {TEnum_Song::s_Work_Done, {"0 program 11", "0 on 67", "2000 off 67"}},
        {TEnum_Song::s_Copy, {"0 program 118", "0 on 66", "2000 off 66"}},
        {TEnum_Song::s_Paste, {"0 program 118", "0 on 83", "2000 off 83"}},
        {TEnum_Song::s_Ocarina_1,
         {"0 program 121", "0 on 48", "600 off 48", "600 program 121", "800 on 52", "1000 off 52", "1000 program 121",
          "1150 on 53", "3150 off 53"}},
        {TEnum_Song::s_Ocarina_2,
         {"0 program 121", "0 on 72", "600 off 72", "600 program 121", "700 on 69", "900 off 69", "900 program 121",
          "1050 on 77", "1650 off 77", "1650 program 121", "1750 on 69", "2050 off 69", "2050 program 121",
          "2150 on 81", "4150 off 81"}},
        {TEnum_Song::s_Bird_High, {"0 program 123", "2000 on 72", "4000 off 72"}},
        {TEnum_Song::s_Bird_Normal, {"0 program 123", "2000 on 62", "4000 off 62"}},
        {TEnum_Song::s_Bird_Low, {"0 program 123", "2000 on 48", "4000 off 48"}},
        {TEnum_Song::s_Phone, {}},
        {TEnum_Song::s_Detect_New_Program, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F_Timeline(c._Song), c._Timeline) << F_Enum_Name(c._Song).toStdString();
    }
    for (const TMIDI_Event& event : F_Tune_Events(TEnum_Song::s_Ocarina_2)) {
        EXPECT_EQ(event._Velocity, event._Kind == TMIDI_Event::TKind::Note_On ? 127 : 0);
    }
}

TEST(MIDI_Player, Opens_The_First_Device_With_Its_Instrument_And_Closes_It_At_The_End)
{
    TRecording_MIDI_Output output;
    {
        TvnMIDI midi(output);
        EXPECT_EQ(midi.aChannel(), 1);
        EXPECT_EQ(output.aMessages, (QStringList{"open 0", "program 1 14"}));
    }
    EXPECT_EQ(output.aMessages.last(), QStringLiteral("close"));
}

TEST(MIDI_Player, A_Tune_Starts_At_Once_And_A_New_Tune_Cuts_Off_The_Sounding_Note)
{
    TRecording_MIDI_Output output;
    TvnMIDI midi(output);
    output.aMessages.clear();
    midi.P_Set_Song(TEnum_Song::s_Work_Done);
    EXPECT_EQ(midi.aSong(), TEnum_Song::s_Work_Done);
    EXPECT_EQ(output.aMessages, (QStringList{"program 1 11", "on 1 67 127"}));
    EXPECT_TRUE(midi.F_Is_Playing());
    midi.P_Set_Song(TEnum_Song::s_Bird_Low);
    EXPECT_EQ(output.aMessages, (QStringList{"program 1 11", "on 1 67 127", "off 1 67", "program 1 123"}));
    midi.P_Set_Song(TEnum_Song::s_Phone);
    EXPECT_FALSE(midi.F_Is_Playing());
    EXPECT_EQ(output.aMessages.size(), 4) << "no note was sounding, so none is cut off";
}

TEST(MIDI_Player, The_Rest_Of_A_Tune_Follows_On_Its_Timer_Without_Anything_Waiting)
{
    TRecording_MIDI_Output output;
    TvnMIDI midi(output);
    QElapsedTimer clock;
    clock.start();
    midi.P_Set_Song(TEnum_Song::s_Paste);
    EXPECT_LT(clock.elapsed(), 1000) << "setting the tune returns at once";
    EXPECT_NE(output.aMessages.last(), QStringLiteral("off 1 83"));
    QTRY_VERIFY_WITH_TIMEOUT(!midi.F_Is_Playing(), 5000);
    EXPECT_GE(clock.elapsed(), 2000);
    EXPECT_EQ(output.aMessages.last(), QStringLiteral("off 1 83"));
}

}  // namespace
