#include "platform/midi_output.h"

#include "platform/program_module.h"

#include <QFileInfo>

bool F_Is_Sequencer_Device_Present()
{
    // ALSA's sequencer opens /dev/snd/seq; where that is missing, it opens /dev/aloadSEQ, which loads the sequencer's
    // driver, and tries again.
    return QFileInfo::exists(QStringLiteral("/dev/snd/seq")) || QFileInfo::exists(QStringLiteral("/dev/aloadSEQ"));
}

TSystem_MIDI_Output::TSystem_MIDI_Output() = default;

TSystem_MIDI_Output::~TSystem_MIDI_Output() = default;

bool TSystem_MIDI_Output::F_Open(int xcDevice)
{
    if (!fSequencer && F_Is_Sequencer_Device_Present()) {
        if (const auto new_Output = reinterpret_cast<TNew_MIDI_Output>(
                F_Program_Module_Function(QStringLiteral("velnor_midi"), cNew_MIDI_Output_Function))) {
            fSequencer.reset(new_Output());
        }
    }
    // A sequencer port that does not open leaves the output closed: its messages then go nowhere.
    if (fSequencer) {
        fSequencer->F_Open(xcDevice);
    }
    return true;
}

void TSystem_MIDI_Output::P_Close()
{
    if (fSequencer) {
        fSequencer->P_Close();
    }
}

void TSystem_MIDI_Output::P_Program_Change(int xcChannel, quint8 xcProgram)
{
    if (fSequencer) {
        fSequencer->P_Program_Change(xcChannel, xcProgram);
    }
}

void TSystem_MIDI_Output::P_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity)
{
    if (fSequencer) {
        fSequencer->P_Note_On(xcChannel, xcNote, xcVelocity);
    }
}

void TSystem_MIDI_Output::P_Note_Off(int xcChannel, quint8 xcNote)
{
    if (fSequencer) {
        fSequencer->P_Note_Off(xcChannel, xcNote);
    }
}

bool TSystem_MIDI_Output::F_Is_Silent() const
{
    return !fSequencer || !fSequencer->F_Is_Open();
}

QString TSystem_MIDI_Output::F_Port_Name() const
{
    return fSequencer ? fSequencer->F_Port_Name() : QString();
}

TSystem_MIDI_Output& F_System_MIDI_Output()
{
    static TSystem_MIDI_Output system_Output;
    return system_Output;
}
