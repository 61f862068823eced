#include "platform/midi_output.h"

#include "platform/alsa_midi_output.h"

TSystem_MIDI_Output::TSystem_MIDI_Output() : fAlsa(std::make_unique<TAlsa_MIDI_Output>()) {}

TSystem_MIDI_Output::~TSystem_MIDI_Output() = default;

bool TSystem_MIDI_Output::F_Open(int xcDevice)
{
    // A sequencer port that does not open leaves the output closed: its messages then go nowhere.
    fAlsa->F_Open(xcDevice);
    return true;
}

void TSystem_MIDI_Output::P_Close()
{
    fAlsa->P_Close();
}

void TSystem_MIDI_Output::P_Program_Change(int xcChannel, quint8 xcProgram)
{
    fAlsa->P_Program_Change(xcChannel, xcProgram);
}

void TSystem_MIDI_Output::P_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity)
{
    fAlsa->P_Note_On(xcChannel, xcNote, xcVelocity);
}

void TSystem_MIDI_Output::P_Note_Off(int xcChannel, quint8 xcNote)
{
    fAlsa->P_Note_Off(xcChannel, xcNote);
}

bool TSystem_MIDI_Output::F_Is_Silent() const
{
    return !fAlsa->F_Is_Open();
}

QString TSystem_MIDI_Output::F_Port_Name() const
{
    return fAlsa->aPort_Name();
}

TSystem_MIDI_Output& F_System_MIDI_Output()
{
    static TSystem_MIDI_Output system_Output;
    return system_Output;
}
