#pragma once
// A MIDI output device: opened by number, it takes program changes, note-ons and note-offs on a channel (1 to
// 16). This platform offers no MIDI device to the program: its device opens and plays nothing.

#include <QtGlobal>

class IMIDI_Output
{
public:
    virtual ~IMIDI_Output() = default;
    // Opens the device of that number; False when there is none.
    virtual bool F_Open(int xcDevice) = 0;
    virtual void P_Close() = 0;
    virtual void P_Program_Change(int xcChannel, quint8 xcProgram) = 0;
    virtual void P_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity) = 0;
    virtual void P_Note_Off(int xcChannel, quint8 xcNote) = 0;
};

// The MIDI output of this platform: a device that plays nothing.
IMIDI_Output& F_System_MIDI_Output();
