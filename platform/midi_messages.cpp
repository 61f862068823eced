#include "platform/midi_messages.h"

#include <initializer_list>

namespace {

constexpr quint8 cNote_Off = 0x80;
constexpr quint8 cNote_On = 0x90;
constexpr quint8 cProgram_Change = 0xC0;
constexpr int cChannel_Count = 16;
constexpr quint8 cData_Mask = 0x7F;

char F_Status(quint8 xcKind, int xcChannel)
{
    return static_cast<char>(xcKind | static_cast<quint8>(qBound(1, xcChannel, cChannel_Count) - 1));
}

char F_Data(quint8 xcValue)
{
    return static_cast<char>(xcValue & cData_Mask);
}

QByteArray F_Bytes(std::initializer_list<char> xcBytes)
{
    return QByteArray(xcBytes.begin(), static_cast<qsizetype>(xcBytes.size()));
}

}  // namespace

QByteArray F_MIDI_Program_Change(int xcChannel, quint8 xcProgram)
{
    return F_Bytes({F_Status(cProgram_Change, xcChannel), F_Data(xcProgram)});
}

QByteArray F_MIDI_Note_On(int xcChannel, quint8 xcNote, quint8 xcVelocity)
{
    return F_Bytes({F_Status(cNote_On, xcChannel), F_Data(xcNote), F_Data(xcVelocity)});
}

QByteArray F_MIDI_Note_Off(int xcChannel, quint8 xcNote)
{
    return F_Bytes({F_Status(cNote_Off, xcChannel), F_Data(xcNote), 0});
}
