/*
 * Checks the MIDI output from the bytes of a message up to the loading of the module that plays
 * it. Messages are built as byte arrays, which F_Sequencer_Event_Of turns into sequencer events.
 * TSystem_MIDI_Output stands in front of the sequencer's output and falls silent when no port
 * opens, while TAlsa_MIDI_Output reports the failure itself. The tests hold with and without a
 * sequencer device, as the checks that depend on one ask for it first.
 */
#include "platform/alsa_midi_output.h"
#include "platform/midi_messages.h"
#include "platform/midi_output.h"
#include "platform/program_module.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

TEST(MIDI_Output, TheChannelMessagesHaveTheirStatusAndDataBytes)
{
    // The status byte is the kind of message plus the channel less one: note on for channel 16 is
    // 0x90 + 15 = 0x9F. Channels are clamped to 1 to 16, whereas data bytes are masked: 200 & 0x7F
    // is 72, or 0x48. The lengths are given because a note off ends in a zero byte, at which a
    // plain literal would stop.
    const struct
    {
        const char* _Said;
        QByteArray _Message;
        QByteArray _Bytes;
    } cases[] = {
        {"program change 14 on channel 1", F_MIDI_Program_Change(1, 14), QByteArray("\xC0\x0E", 2)},
        {"note on 67 at 127 on channel 1", F_MIDI_Note_On(1, 67, 127), QByteArray("\x90\x43\x7F", 3)},
        {"note off 67 on channel 1", F_MIDI_Note_Off(1, 67), QByteArray("\x80\x43\x00", 3)},
        {"channel 16 is the last", F_MIDI_Note_On(16, 48, 100), QByteArray("\x9F\x30\x64", 3)},
        {"a channel above 16 is 16", F_MIDI_Program_Change(17, 121), QByteArray("\xCF\x79", 2)},
        {"a channel below 1 is 1", F_MIDI_Note_Off(0, 83), QByteArray("\x80\x53\x00", 3)},
        {"data bytes keep seven bits", F_MIDI_Note_On(2, 200, 255), QByteArray("\x91\x48\x7F", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c._Message.toHex(' '), c._Bytes.toHex(' ')) << c._Said;
    }
}

TEST(MIDI_Output, TheSequencerReadsEachMessageAsTheEventItNames)
{
    using TEvent = TRecord_Sequencer_Event;
    // The sequencer counts channels from 0, so channel 10 becomes 9. A program change has no note
    // or velocity, and these stand at -1.
    EXPECT_EQ(F_Sequencer_Event_Of(F_MIDI_Program_Change(1, 14)), (TEvent{QStringLiteral("program change"), 0, -1, -1, 14}));
    EXPECT_EQ(F_Sequencer_Event_Of(F_MIDI_Note_On(1, 67, 127)), (TEvent{QStringLiteral("note on"), 0, 67, 127}));
    EXPECT_EQ(F_Sequencer_Event_Of(F_MIDI_Note_Off(10, 48)), (TEvent{QStringLiteral("note off"), 9, 48, 0}));
    EXPECT_EQ(F_Sequencer_Event_Of(QByteArray("\x90\x43", 2))._Kind, QStringLiteral("none")) << "a message cut short is sent as nothing";
}

// Runs the step with standard error going to a file; what was written there.
template <typename TStep>
QByteArray F_Standard_Error_Of(TStep xcStep)
{
    // The redirection is made on the descriptor, so it also catches what a C library prints. If
    // the file can't be opened, the step is not run and the text returned makes a comparison with
    // empty output fail.
    QTemporaryFile capture;
    if (!capture.open()) {
        return "cannot capture";
    }
    // Text still buffered from before must go to the real standard error, and the step's own text
    // must be flushed into the file before the descriptor is put back.
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    xcStep();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The duplicated descriptor shares the file's position, which the writes have moved to their
    // end.
    capture.seek(0);
    return capture.readAll();
}

TEST(MIDI_Output, WithoutASequencerOrAPortTheSilentOutputTakesOverWithoutAWord)
{
    TSystem_MIDI_Output output;
    EXPECT_TRUE(output.F_Is_Silent()) << "nothing is opened before F_Open";
    // No machine has this many ports; without a sequencer device 0 does not open either.
    const QByteArray errors = F_Standard_Error_Of([&output] {
        // F_Open answers true although no port opened, because the silent output counts as opened.
        // The calls after it must then be accepted without effect or message.
        EXPECT_TRUE(output.F_Open(1000));
        output.P_Program_Change(1, 14);
        output.P_Note_On(1, 67, 127);
        output.P_Note_Off(1, 67);
        output.P_Close();
    });
    EXPECT_TRUE(output.F_Is_Silent());
    EXPECT_TRUE(output.F_Port_Name().isEmpty());
    EXPECT_EQ(errors, QByteArray());

    TAlsa_MIDI_Output alsa;
    EXPECT_FALSE(alsa.F_Open(1000));
    EXPECT_FALSE(alsa.F_Is_Open());
    // Only without the device file is it certain that device 0 can't open; elsewhere the result
    // depends on the machine.
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq"))) {
        const QByteArray alsa_Errors = F_Standard_Error_Of([&alsa] { EXPECT_FALSE(alsa.F_Open(0)); });
        EXPECT_EQ(alsa_Errors, QByteArray()) << "ALSA's complaint about the missing sequencer is not shown";
        TSystem_MIDI_Output first_Device;
        EXPECT_TRUE(first_Device.F_Open(0));
        EXPECT_TRUE(first_Device.F_Is_Silent());
    }
}

// The sequencer's output lives in the MIDI module, the one part that links ALSA: it is loaded at the first opening
// on a machine with a sequencer device, and on no other.
TEST(MIDI_Output, TheModuleIsLoadedAtTheFirstOpeningOnlyWhereThereIsASequencer)
{
    QStringList loaded;
    P_Set_Program_Module_Load_Observer([&loaded](const QString& xcd_File) { loaded << xcd_File; });
    {
        TSystem_MIDI_Output output;
        output.P_Program_Change(1, 14);
        EXPECT_TRUE(loaded.isEmpty()) << "nothing is loaded before the first opening";
        // Opening twice must add no second entry: the list expected below has one file where there
        // is a sequencer and none elsewhere.
        EXPECT_TRUE(output.F_Open(0));
        EXPECT_TRUE(output.F_Open(0));
        const QStringList expected = F_Is_Sequencer_Device_Present()
                                         ? QStringList{QStringLiteral(VELNOR_MODULE_FOLDER "/libvelnor_midi.so")}
                                         : QStringList{};
        EXPECT_EQ(loaded, expected);
        output.P_Close();
        EXPECT_TRUE(output.F_Is_Silent());
    }
    // The module makes the sequencer's output, which opens no port of a number that no machine has.
    const auto new_Output = reinterpret_cast<TNew_MIDI_Output>(
        F_Program_Module_Function(QStringLiteral("velnor_midi"), cNew_MIDI_Output_Function));
    ASSERT_NE(new_Output, nullptr);
    // The module's function hands over a new object, which the caller has to delete.
    const std::unique_ptr<ISequencer_MIDI_Output> sequencer(new_Output());
    EXPECT_FALSE(sequencer->F_Open(1000));
    EXPECT_FALSE(sequencer->F_Is_Open());
    EXPECT_TRUE(sequencer->F_Port_Name().isEmpty());
    // The observer refers to the local list, so it is taken away before the list goes.
    P_Set_Program_Module_Load_Observer(nullptr);
}

}  // namespace
