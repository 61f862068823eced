#pragma once
// The MIDI output over the ALSA sequencer: device N is the Nth sequencer port that takes events from other
// clients (synthesizers and MIDI outputs first, the "Midi Through" port last). Each message is turned from its
// bytes into a sequencer event by ALSA's own MIDI parser and sent at once. ALSA's messages on standard error are
// silenced: a machine without a sequencer is an ordinary case here. Built as the MIDI module (velnor_midi), the one
// part of the program that links ALSA.

#include "platform/midi_output.h"

#include <QByteArray>
#include <QString>

typedef struct _snd_seq snd_seq_t;

class TAlsa_MIDI_Output : public ISequencer_MIDI_Output
{
public:
    TAlsa_MIDI_Output() = default;
    ~TAlsa_MIDI_Output() override;
    TAlsa_MIDI_Output(const TAlsa_MIDI_Output&) = delete;
    TAlsa_MIDI_Output& operator=(const TAlsa_MIDI_Output&) = delete;

    // Opens the sequencer, makes this program's port and connects it to the port of that number; False (and
    // nothing left open) when there is no sequencer or no such port.
    bool F_Open(int xcDevice) override;
    void P_Close() override;
    void P_Program_Change(int xcChannel, quint8 xcProgram) override;
    void P_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity) override;
    void P_Note_Off(int xcChannel, quint8 xcNote) override;

    bool F_Is_Open() const override { return fSequencer != nullptr; }
    QString F_Port_Name() const override { return fPort_Name; }

private:
    void P_Send(const QByteArray& xcMessage);

    snd_seq_t* fSequencer = nullptr;
    int fOwn_Port = -1;
    QString fPort_Name;
};

// What ALSA's MIDI parser makes of a message's bytes, in the sequencer's terms.
struct TRecord_Sequencer_Event
{
    // "note on", "note off", "program change", "other" or "none" (bytes it does not take as a whole message).
    QString _Kind;
    // 0 to 15, as the sequencer counts channels.
    int _Channel = -1;
    int _Note = -1;
    int _Velocity = -1;
    int _Value = -1;

    bool operator==(const TRecord_Sequencer_Event&) const = default;
};
TRecord_Sequencer_Event F_Sequencer_Event_Of(const QByteArray& xcMessage);
