#pragma once
// A MIDI output device: opened by number, it takes program changes, note-ons and note-offs on a channel (1 to
// 16). The system's output plays on the ALSA sequencer where there is one; without a sequencer or a port to play
// on, a device that plays nothing takes over, and nothing is reported. The sequencer's output is the MIDI module
// (velnor_midi, over ALSA), loaded at the first opening on a machine that has a sequencer device: a machine without
// one loads neither the module nor ALSA.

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

// A sequencer's output: besides the device's messages, whether a port is open and which.
class ISequencer_MIDI_Output : public IMIDI_Output
{
public:
    virtual bool F_Is_Open() const = 0;
    // "client:port name" of the connected port; empty while none is.
    virtual QString F_Port_Name() const = 0;
};

// The MIDI module's exported function: a new sequencer output, owned by the caller.
inline constexpr char cNew_MIDI_Output_Function[] = "velnor_new_midi_output";
using TNew_MIDI_Output = ISequencer_MIDI_Output* (*)();

// Whether the machine has a sequencer device (or the device that loads the sequencer on its first opening).
bool F_Is_Sequencer_Device_Present();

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
    // The module's output, made at the first opening on a machine with a sequencer; nullptr while there is none.
    std::unique_ptr<ISequencer_MIDI_Output> fSequencer;
};

// The MIDI output of this platform.
TSystem_MIDI_Output& F_System_MIDI_Output();
