#pragma once
// The family message record: the one fixed 5,543-byte record that the family's programs send each other as a
// copy-data message with dwData 0. Its bytes are written and read field by field in a zeroed buffer:
//
//   offset  size  field
//        0   201  _From_Application  sender's program name (a length byte, then at most 200 bytes)
//      201   201  _Event_ID          the sender's free event id (a length byte, then at most 200 bytes)
//      402     1  _Application_Event TEnum_Application_Event
//      403     4  _X, 407 _Y, 411 _W, 415 _H: 32-bit signed little-endian; 0 = none
//      419  20 × 256  _Text_1 to _Text_20: a length byte, then at most 255 bytes of the JSON payload
//     5539     4  _JSON_Root         always 0 on the wire; ignored
//
// Texts are stored in the system encoding (UTF-8) and cut only at a character boundary.

#include "core/enums.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

constexpr int cApplication_Protocol_Size = 5543;
constexpr int cApplication_Protocol_Text_Count = 20;
// The payload's characters beyond this many are not sent.
constexpr int cApplication_Protocol_Max_Payload = 2501;

struct TRecord_Application_Protocol
{
    QString _From_Application;
    QString _Event_ID;
    TEnum_Application_Event _Application_Event = TEnum_Application_Event::ae_None;
    qint32 _X = 0;
    qint32 _Y = 0;
    qint32 _W = 0;
    qint32 _H = 0;
    // _Text_1 to _Text_20: the payload's chunks as stored, in the system encoding.
    std::array<QByteArray, cApplication_Protocol_Text_Count> _Text;
    qint32 _JSON_Root = 0;
};

// The record's 5,543 bytes. Texts longer than their field are cut at a character boundary.
QByteArray F_Application_Protocol_Bytes(const TRecord_Application_Protocol& xcRecord);
// The record in the bytes; none unless there are exactly 5,543 of them. A length byte larger than its field
// reads as the whole field.
std::optional<TRecord_Application_Protocol> F_Application_Protocol_From_Bytes(const QByteArray& xcBytes);

// Cuts the JSON payload into the text chunks: characters 0 to 120 (counted from 0, a surrogate pair being one
// character) into _Text_1, then 120 characters into each of _Text_2 to _Text_12, 220 into _Text_13 and 120 into
// each of _Text_14 to _Text_20; characters from number 2,501 on are dropped. A chunk whose encoded form exceeds
// 255 bytes keeps the whole characters that fit.
void P_Set_Payload(TRecord_Application_Protocol& xvRecord, const QString& xcJson);
// _Text_1 to _Text_20 joined in order and decoded.
QString F_Payload(const TRecord_Application_Protocol& xcRecord);
