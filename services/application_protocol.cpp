/*
 * Converts the family message record to and from its fixed byte layout, and spreads a JSON payload
 * over the record's text chunks. A sender calls P_Set_Payload and then
 * F_Application_Protocol_Bytes; a receiver calls F_Application_Protocol_From_Bytes and then
 * F_Payload. Both directions use the same offset constants and short-string and integer helpers,
 * so a change to the layout reaches writer and reader together.
 */
#include "services/application_protocol.h"

#include "core/text_functions.h"

#include <QtEndian>

namespace {
// A field size includes its length byte, so 201 leaves 200 bytes of text and 256 leaves 255. The
// offsets follow from the sizes: the texts start at 419, and 419 + 20 × 256 = 5539 is where the
// last integer begins.
constexpr int cName_Field_Size = 201;
constexpr int cText_Field_Size = 256;
constexpr int cFrom_Offset = 0;
constexpr int cEvent_ID_Offset = 201;
constexpr int cEvent_Offset = 402;
constexpr int cX_Offset = 403;
constexpr int cY_Offset = 407;
constexpr int cW_Offset = 411;
constexpr int cH_Offset = 415;
constexpr int cText_Offset = 419;
constexpr int cJSON_Root_Offset = 5539;

// The longest head of the UTF-8 bytes that ends at a character boundary and holds at most xcMax bytes.
QByteArray F_Whole_Characters(const QByteArray& xcBytes, int xcMax)
{
    if (xcBytes.size() <= xcMax) {
        return xcBytes;
    }
    int size = xcMax;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until the first
    // byte left out starts one. With a limit of 200 and a three-byte character at positions 199 to
    // 201, the size goes from 200 to 199 and the whole character is dropped.
    while (size > 0 && (static_cast<unsigned char>(xcBytes.at(size)) & 0xC0) == 0x80) {
        --size;
    }
    return xcBytes.left(size);
}

// A length-prefixed text: one length byte, then the bytes; the rest of the field stays zero.
void P_Write_Short_String(QByteArray& xvBuffer, int xcOffset, int xcField_Size, const QByteArray& xcBytes)
{
    const QByteArray bytes = F_Whole_Characters(xcBytes, xcField_Size - 1);
    xvBuffer[xcOffset] = static_cast<char>(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), xvBuffer.begin() + xcOffset + 1);
}

QByteArray F_Read_Short_String(const QByteArray& xcBuffer, int xcOffset, int xcField_Size)
{
    // The length byte can say up to 255, but a name field holds 200 bytes; the minimum keeps the
    // read from running into the next field.
    const int size = std::min<int>(static_cast<unsigned char>(xcBuffer.at(xcOffset)), xcField_Size - 1);
    return xcBuffer.mid(xcOffset + 1, size);
}

void P_Write_Integer(QByteArray& xvBuffer, int xcOffset, qint32 xcValue)
{
    // The integers sit at odd offsets such as 403, so they are written through a byte pointer with
    // a Qt function that needs no alignment, not through a qint32 pointer.
    qToLittleEndian<qint32>(xcValue, xvBuffer.data() + xcOffset);
}

qint32 F_Read_Integer(const QByteArray& xcBuffer, int xcOffset)
{
    return qFromLittleEndian<qint32>(xcBuffer.constData() + xcOffset);
}

// The text chunk that takes the character number (from 0); -1 for characters that are not sent.
int F_Chunk_Of_Character(int xcIndex)
{
    // The first chunk takes 121 characters, hence the - 1 below: character 121 gives 120 / 120 = 1
    // and character 1440 gives 1439 / 120 = 11. Chunk 12 takes the 220 characters from 1441 to
    // 1660. Character 2500, the last one sent, gives 13 + 839 / 120 = 19.
    if (xcIndex <= 120) {
        return 0;
    }
    if (xcIndex <= 1440) {
        return (xcIndex - 1) / 120;
    }
    if (xcIndex <= 1660) {
        return 12;
    }
    if (xcIndex < cApplication_Protocol_Max_Payload) {
        return 13 + (xcIndex - 1661) / 120;
    }
    return -1;
}
}  // namespace

QByteArray F_Application_Protocol_Bytes(const TRecord_Application_Protocol& xcRecord)
{
    QByteArray buffer(cApplication_Protocol_Size, '\0');
    P_Write_Short_String(buffer, cFrom_Offset, cName_Field_Size, xcRecord._From_Application.toUtf8());
    P_Write_Short_String(buffer, cEvent_ID_Offset, cName_Field_Size, xcRecord._Event_ID.toUtf8());
    buffer[cEvent_Offset] = static_cast<char>(xcRecord._Application_Event);
    P_Write_Integer(buffer, cX_Offset, xcRecord._X);
    P_Write_Integer(buffer, cY_Offset, xcRecord._Y);
    P_Write_Integer(buffer, cW_Offset, xcRecord._W);
    P_Write_Integer(buffer, cH_Offset, xcRecord._H);
    for (int k = 0; k < cApplication_Protocol_Text_Count; ++k) {
        P_Write_Short_String(buffer, cText_Offset + k * cText_Field_Size, cText_Field_Size, xcRecord._Text.at(k));
    }
    P_Write_Integer(buffer, cJSON_Root_Offset, xcRecord._JSON_Root);
    return buffer;
}

std::optional<TRecord_Application_Protocol> F_Application_Protocol_From_Bytes(const QByteArray& xcBytes)
{
    // The exact size is what allows the reads below to use fixed offsets without checking each one
    // against the buffer.
    if (xcBytes.size() != cApplication_Protocol_Size) {
        return std::nullopt;
    }
    TRecord_Application_Protocol record;
    record._From_Application = QString::fromUtf8(F_Read_Short_String(xcBytes, cFrom_Offset, cName_Field_Size));
    record._Event_ID = QString::fromUtf8(F_Read_Short_String(xcBytes, cEvent_ID_Offset, cName_Field_Size));
    record._Application_Event =
        static_cast<TEnum_Application_Event>(static_cast<unsigned char>(xcBytes.at(cEvent_Offset)));
    record._X = F_Read_Integer(xcBytes, cX_Offset);
    record._Y = F_Read_Integer(xcBytes, cY_Offset);
    record._W = F_Read_Integer(xcBytes, cW_Offset);
    record._H = F_Read_Integer(xcBytes, cH_Offset);
    for (int k = 0; k < cApplication_Protocol_Text_Count; ++k) {
        record._Text[k] = F_Read_Short_String(xcBytes, cText_Offset + k * cText_Field_Size, cText_Field_Size);
    }
    record._JSON_Root = F_Read_Integer(xcBytes, cJSON_Root_Offset);
    return record;
}

void P_Set_Payload(TRecord_Application_Protocol& xvRecord, const QString& xcJson)
{
    std::array<QString, cApplication_Protocol_Text_Count> chunks;
    const QStringList characters = F_sList_For_Characters(xcJson);
    for (int index = 0; index < characters.size(); ++index) {
        const int chunk = F_Chunk_Of_Character(index);
        // Chunk numbers never go back to a valid one after -1, so the first unsent character ends
        // the loop.
        if (chunk < 0) {
            break;
        }
        chunks[chunk] += characters.at(index);
    }
    // All twenty chunks are assigned, including empty ones, so nothing of an earlier payload stays
    // in the record. A chunk of 120 three-byte characters encodes to 360 bytes and keeps the first
    // 85 characters, which are exactly 255 bytes.
    for (int k = 0; k < cApplication_Protocol_Text_Count; ++k) {
        xvRecord._Text[k] = F_Whole_Characters(chunks.at(k).toUtf8(), cText_Field_Size - 1);
    }
}

QString F_Payload(const TRecord_Application_Protocol& xcRecord)
{
    QByteArray bytes;
    for (const QByteArray& chunk : xcRecord._Text) {
        // The bytes are joined first and decoded once, so the result does not depend on where the
        // chunks were divided.
        bytes += chunk;
    }
    return QString::fromUtf8(bytes);
}
