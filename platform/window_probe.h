#pragma once
// Reaching the main window of another of the family's programs. A main window listens on the local socket named
// exactly as its window class in the runtime folder; one request travels per connection: a 32-bit little-endian
// kind, its body, and a 32-bit little-endian result back.

#include <QByteArray>
#include <QString>

// The kinds of request.
constexpr quint32 cKind_Copy_Data = 1;
constexpr quint32 cKind_Bring_To_Front = 2;

// Whether a window of the class is there: its socket accepts a connection.
bool F_Find_Window(const QString& xcClass_Name);

// Asks the window of the class to come to the front (kind 2, no body); True when it answered with result 0.
bool F_Bring_Window_To_Front(const QString& xcClass_Name);

// Sends a copy-data message (kind 1: dwData, the byte count, the bytes) to the window of the class and waits for
// its answer; True when it answered, with its result in xvResult.
bool F_Send_Copy_Data(const QString& xcClass_Name, quint32 xcdwData, const QByteArray& xcData, quint32& xvResult);
