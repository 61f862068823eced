#pragma once
// A MIDI output device: opened by number, it takes program changes, note-ons and note-offs on a channel (1 to
// 16). The system's output plays on the ALSA sequencer where there is one; without a sequencer or a port to play
// on, a device that plays nothing takes over, and nothing is reported.

#include <QString>
#include <QtGlobal>
#include <memory>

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

class TAlsa_MIDI_Output;

// The sequencer's port of that number, else the silent device.
class TSystem_MIDI_Output : public IMIDI_Output
{
public:
    TSystem_MIDI_Output();
    ~TSystem_MIDI_Output() override;
    TSystem_MIDI_Output(const TSystem_MIDI_Output&) = delete;
    TSystem_MIDI_Output& operator=(const TSystem_MIDI_Output&) = delete;

    // Always True: the silent device opens when the sequencer's port does not.
    bool F_Open(int xcDevice) override;
    void P_Close() override;
    void P_Program_Change(int xcChannel, quint8 xcProgram) override;
    void P_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity) override;
    void P_Note_Off(int xcChannel, quint8 xcNote) override;

    // Whether the messages go nowhere (nothing opened, or the silent device took over).
    bool F_Is_Silent() const;
    // The sequencer's port the messages go to; empty while silent.
    QString F_Port_Name() const;

private:
    std::unique_ptr<TAlsa_MIDI_Output> fAlsa;
};

// The MIDI output of this platform.
TSystem_MIDI_Output& F_System_MIDI_Output();
