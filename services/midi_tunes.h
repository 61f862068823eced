#pragma once
// The short built-in tunes that the MIDI player plays, and the timed MIDI messages each one becomes.

#include "core/enum_names.h"

#include <QList>
#include <QtGlobal>

VN_ENUM(TEnum_Song,
        s_Error, s_Work_Done, s_Copy, s_Paste, s_Ocarina_2, s_Ocarina_1, s_Bird_High, s_Bird_Normal, s_Bird_Low,
        s_Phone, s_Detect_New_Program)

// One note of a tune: the wait before it and its length in milliseconds, its note number and its instrument
// (program number); a bird call waits its length before the note as well.
struct TRecord_MIDI_Note
{
    qint32 _Delay = 0;
    quint16 _Duration = 0;
    quint8 _Note = 0;
    quint8 _Instrument = 0;
    quint8 _Velocity = 127;
    bool _Is_Bird_Call = false;
};

// One MIDI message of a tune, at its time from the tune's start.
struct TMIDI_Event
{
    enum class TKind { Program_Change, Note_On, Note_Off };
    qint64 _At = 0;
    TKind _Kind = TKind::Program_Change;
    // The program number of a program change, else the note number.
    quint8 _Value = 0;
    quint8 _Velocity = 0;

    bool operator==(const TMIDI_Event&) const = default;
};

// The notes of the tune; none for s_Phone and s_Detect_New_Program.
QList<TRecord_MIDI_Note> F_Tune_Notes(TEnum_Song xcSong);

// The tune's messages in order. A note: a program change to its instrument, the wait, the note on, its length
// (when not 0), the note off; the notes one after the other. A bird call: the program change, its length, the
// note on, its length again, the note off.
QList<TMIDI_Event> F_Tune_Events(TEnum_Song xcSong);
