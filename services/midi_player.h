#pragma once
// TvnMIDI: plays the built-in tunes on the MIDI output (gvnMIDI), as an alternative to sound files. Nothing in this
// program chooses a tune, so it only opens the output and sets its instrument. A tune plays on timers, so nothing
// waits for it; a new tune cuts off the one still playing.

#include "services/midi_tunes.h"

#include <QElapsedTimer>
#include <memory>

class IMIDI_Output;
class QTimer;

class TvnMIDI
{
public:
    // The instrument the output starts with.
    static constexpr quint8 cStart_Instrument = 14;

    // Opens device 0 of the output (shared, not owned) and sets instrument 14 on channel 1.
    explicit TvnMIDI(IMIDI_Output& xvMIDI_Out);
    TvnMIDI();
    // Ends a playing tune and closes the output.
    ~TvnMIDI();
    TvnMIDI(const TvnMIDI&) = delete;
    TvnMIDI& operator=(const TvnMIDI&) = delete;

    int aChannel() const { return fChannel; }
    TEnum_Song aSong() const { return fSong; }
    // Stores the tune and starts it: its messages at time 0 go out at once, the rest on their timer.
    void P_Set_Song(TEnum_Song xcSong);
    // Whether messages of a tune are still to come.
    bool F_Is_Playing() const;

private:
    // Sends every message that is due, then waits for the next one.
    void P_Send_Due_Events();
    void P_Send(const TMIDI_Event& xcEvent);
    // The note off of a note that is sounding, then no more messages.
    void P_Cut_Off();

    IMIDI_Output& fMIDI_Out;
    int fChannel = 1;
    TEnum_Song fSong = TEnum_Song::s_Error;
    QList<TMIDI_Event> fEvents;
    int fNext = 0;
    int fSounding_Note = -1;
    QElapsedTimer fStarted;
    std::unique_ptr<QTimer> fTimer;
};

// The program-wide MIDI player, created by the data module.
inline TvnMIDI* gvnMIDI = nullptr;
