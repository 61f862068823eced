#pragma once
// The bytes of the MIDI channel messages the program sends: program change, note on and note off. Channels are
// numbered 1 to 16 (a number outside is brought inside); data bytes keep their low seven bits.

#include <QByteArray>
#include <QtGlobal>

QByteArray F_MIDI_Program_Change(int xcChannel, quint8 xcProgram);
QByteArray F_MIDI_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity);
// A note off with release velocity 0.
QByteArray F_MIDI_Note_Off(int xcChannel, quint8 xcNote);
