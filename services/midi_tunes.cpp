#include "services/midi_tunes.h"

namespace {

TRecord_MIDI_Note F_Note(qint32 xcDelay, quint16 xcDuration, quint8 xcNote, quint8 xcInstrument)
{
    TRecord_MIDI_Note note;
    note._Delay = xcDelay;
    note._Duration = xcDuration;
    note._Note = xcNote;
    note._Instrument = xcInstrument;
    return note;
}

// The bird's instrument and the length of its call.
TRecord_MIDI_Note F_Bird_Call(quint8 xcNote)
{
    TRecord_MIDI_Note call = F_Note(0, 2000, xcNote, 123);
    call._Is_Bird_Call = true;
    return call;
}

}  // namespace

QList<TRecord_MIDI_Note> F_Tune_Notes(TEnum_Song xcSong)
{
    using enum TEnum_Song;
    switch (xcSong) {
    case s_Error: return {F_Note(0, 2000, 48, 11)};
    case s_Work_Done: return {F_Note(0, 2000, 67, 11)};
    case s_Copy: return {F_Note(0, 2000, 66, 118)};
    case s_Paste: return {F_Note(0, 2000, 83, 118)};
    case s_Ocarina_2:
        return {F_Note(0, 600, 72, 121), F_Note(100, 200, 69, 121), F_Note(150, 600, 77, 121),
                F_Note(100, 300, 69, 121), F_Note(100, 2000, 81, 121)};
    case s_Ocarina_1: return {F_Note(0, 600, 48, 121), F_Note(200, 200, 52, 121), F_Note(150, 2000, 53, 121)};
    case s_Bird_High: return {F_Bird_Call(72)};
    case s_Bird_Normal: return {F_Bird_Call(62)};
    case s_Bird_Low: return {F_Bird_Call(48)};
    case s_Phone:
    case s_Detect_New_Program: return {};
    }
    return {};
}

QList<TMIDI_Event> F_Tune_Events(TEnum_Song xcSong)
{
    using TKind = TMIDI_Event::TKind;
    QList<TMIDI_Event> events;
    qint64 at = 0;
    for (const TRecord_MIDI_Note& note : F_Tune_Notes(xcSong)) {
        events.append({at, TKind::Program_Change, note._Instrument, 0});
        at += note._Is_Bird_Call ? note._Duration : qMax(0, note._Delay);
        events.append({at, TKind::Note_On, note._Note, note._Velocity});
        at += note._Duration;
        events.append({at, TKind::Note_Off, note._Note, 0});
    }
    return events;
}
