/*
 * Keeps a text in one 64-bit value. Short Latin-1 texts lie in the value itself, at four bits a
 * character or as bytes; others lie in a pool block, as Latin-1 or UTF-16, whose address, form and
 * length share the value. Zero is the empty text. The setters choose the form from the characters
 * alone, and equality depends on that, so a new way of setting a text must choose alike. Readers
 * ask for the form first and then use F_Latin1 or F_Utf16.
 */
#include "core/compact_text.h"

#include "core/size_class_pools.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// A Latin-1 text as the UTF-16 a QStringView reads: in the room given when it fits there, else in the QString.
QStringView F_As_Utf16(QLatin1StringView xcText, std::array<char16_t, 256>& xvRoom, QString& xvLonger)
{
    // The view returned points into one of the two buffers of the caller, so both must outlive it.
    if (static_cast<std::size_t>(xcText.size()) > xvRoom.size()) {
        xvLonger = QString(xcText);
        return xvLonger;
    }
    // The step through unsigned char matters where char is signed: é, 0xE9, would otherwise become
    // 0xFFE9.
    std::transform(xcText.begin(), xcText.end(), xvRoom.begin(),
                   [](char xcCharacter) { return static_cast<char16_t>(static_cast<unsigned char>(xcCharacter)); });
    return {xvRoom.data(), xcText.size()};
}

// True for an empty text as well, which therefore takes the Latin-1 way and ends as zero instead
// of getting a UTF-16 block.
bool F_Is_All_Latin1(QStringView xcText)
{
    return std::all_of(xcText.begin(), xcText.end(), [](QChar xcUnit) { return xcUnit.unicode() <= 0xFF; });
}

// The characters a text kept in the field at half a byte each may hold, each kept as its place here.
constexpr std::array<char, 15> cPacked_Characters{'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', '.', ':', '-', '_', '/'};
// Places run from 0 to 14, so this value cannot be one. The digits must keep places 0 to 9,
// because F_Field_Digits_Number reads a place as the digit's value, and 15 must stay free as the
// end mark.
constexpr unsigned char cNot_Packed = 0xFF;

// The place of each Latin-1 character among the packed characters; cNot_Packed for the others.
constexpr std::array<unsigned char, 256> cPacked_Places = [] {
    std::array<unsigned char, 256> places{};
    for (unsigned char& place : places) {
        place = cNot_Packed;
    }
    for (std::size_t index = 0; index < cPacked_Characters.size(); ++index) {
        places[static_cast<unsigned char>(cPacked_Characters[index])] = static_cast<unsigned char>(index);
    }
    return places;
}();
}  // namespace

TvnCompact_Text::TvnCompact_Text(QStringView xcText)
{
    if (!F_Is_All_Latin1(xcText)) {
        P_Set_Utf16(xcText.utf16(), xcText.size());
        return;
    }
    // A text that may fit the field is narrowed on the stack first, and P_Set_Latin1 then decides
    // between field and block.
    if (xcText.size() <= static_cast<qsizetype>(TRoom().size())) {
        TRoom room{};
        std::transform(xcText.begin(), xcText.end(), room.begin(),
                       [](QChar xcUnit) { return static_cast<char>(xcUnit.unicode()); });
        P_Set_Latin1(room.data(), xcText.size());
        return;
    }
    // Longer than any text in the field, so the characters are narrowed straight into the block.
    // F_New_Block has already set the value; only the characters are still to be filled in.
    auto* block = static_cast<char*>(F_New_Block(xcText.size(), static_cast<std::size_t>(xcText.size()), cHeap_Latin1));
    std::transform(xcText.begin(), xcText.end(), block,
                   [](QChar xcUnit) { return static_cast<char>(xcUnit.unicode()); });
}

TvnCompact_Text::TvnCompact_Text(QLatin1StringView xcText)
{
    P_Set_Latin1(xcText.data(), xcText.size());
}

TvnCompact_Text::TvnCompact_Text(const TvnCompact_Text& xcOther)
{
    // A text in the field, or an empty one, is copied with its bits. A block has a single owner,
    // so the other branches make a new one.
    if (xcOther.F_Is_In_Field() || xcOther.fValue == 0) {
        fValue = xcOther.fValue;
    } else if (xcOther.F_Is_Latin1()) {
        P_Set_Latin1(static_cast<const char*>(xcOther.F_Block()), xcOther.F_Heap_Size());
    } else {
        P_Set_Utf16(static_cast<const char16_t*>(xcOther.F_Block()), xcOther.F_Heap_Size());
    }
}

TvnCompact_Text::TvnCompact_Text(TvnCompact_Text&& xvOther) noexcept : fValue(xvOther.fValue)
{
    // The source becomes empty, which leaves the block with one owner.
    xvOther.fValue = 0;
}

TvnCompact_Text& TvnCompact_Text::operator=(const TvnCompact_Text& xcOther)
{
    // The copy is made before the old text is given up, so if no memory can be had this text stays
    // unchanged.
    if (this != &xcOther) {
        *this = TvnCompact_Text(xcOther);
    }
    return *this;
}

TvnCompact_Text& TvnCompact_Text::operator=(TvnCompact_Text&& xvOther) noexcept
{
    // Without this check a text moved to itself would free the very block it is about to take.
    if (this != &xvOther) {
        P_Free();
        fValue = xvOther.fValue;
        xvOther.fValue = 0;
    }
    return *this;
}

TvnCompact_Text TvnCompact_Text::F_From_Utf8(const char* xcBytes, qsizetype xcSize)
{
    // UTF-8 of Latin-1 characters: ASCII bytes, and two-byte sequences led by 0xC2 or 0xC3. Anything else (other
    // characters, bytes that are no UTF-8) is read by QString::fromUtf8, as everywhere else.
    std::array<char, 256> room{};
    // Each character takes at least one byte, so 256 bytes never yield more characters than the
    // room holds.
    if (xcSize <= static_cast<qsizetype>(room.size())) {
        qsizetype count = 0;
        qsizetype index = 0;
        while (index < xcSize) {
            const auto lead = static_cast<unsigned char>(xcBytes[index]);
            if (lead < 0x80) {
                room[static_cast<std::size_t>(count++)] = static_cast<char>(lead);
                ++index;
                continue;
            }
            // A missing second byte is read as 0, which is no continuation byte, so a sequence cut
            // off at the end leaves the loop too.
            const auto next = index + 1 < xcSize ? static_cast<unsigned char>(xcBytes[index + 1]) : 0;
            if ((lead != 0xC2 && lead != 0xC3) || (next & 0xC0) != 0x80) {
                break;
            }
            // The two low bits of the lead byte become the top bits: é is 0xC3 0xA9, giving 0xC0 |
            // 0x29 = 0xE9.
            room[static_cast<std::size_t>(count++)] = static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
            index += 2;
        }
        // An early break leaves the index short of the size; what was gathered is then dropped and
        // the whole text is read again below.
        if (index == xcSize) {
            TvnCompact_Text text;
            text.P_Set_Latin1(room.data(), count);
            return text;
        }
    }
    // A size of -1 also ends here, since the index never equals it, and Qt then reads up to the
    // terminating zero.
    return TvnCompact_Text(QString::fromUtf8(xcBytes, xcSize));
}

QString TvnCompact_Text::F_Text() const
{
    if (!F_Is_Latin1()) {
        return F_Utf16().toString();
    }
    TRoom room;
    return QString(F_Latin1(room));
}

qsizetype TvnCompact_Text::size() const
{
    // The packed form stores no length, so the field is read out to count its characters.
    if (F_Is_In_Field()) {
        TRoom room;
        return F_Read_Field(room.data());
    }
    return fValue == 0 ? 0 : F_Heap_Size();
}

qsizetype TvnCompact_Text::F_Heap_Size() const
{
    // A long text has its length in the first eight bytes of the block; a shorter one has it in
    // the upper bits of the value.
    if (F_Is_Long()) {
        std::uint64_t size = 0;
        std::memcpy(&size, F_Address(), sizeof(size));
        return static_cast<qsizetype>(size);
    }
    return static_cast<qsizetype>(fValue >> cLength_Shift);
}

// Reads what F_Field_Value wrote, so the two must keep the same layout. No terminating zero is
// added; the count is the result.
qsizetype TvnCompact_Text::F_Read_Field(char* xvRoom) const
{
    if (F_Is_Packed()) {
        qsizetype count = 0;
        // The lowest four bits belong to the form and are skipped. A text that fills the field has
        // no end mark, so the count has to stop the loop.
        for (std::uint64_t rest = fValue >> 4; count < cPacked_Room && (rest & 0xF) != 0xF; rest >>= 4) {
            xvRoom[count++] = cPacked_Characters[static_cast<std::size_t>(rest & 0xF)];
        }
        return count;
    }
    // In the byte form bits 4 to 7 hold the length, and the character at index 0 lies in the
    // second lowest byte.
    const auto count = static_cast<qsizetype>((fValue >> 4) & 0xF);
    for (qsizetype index = 0; index < count; ++index) {
        xvRoom[index] = static_cast<char>((fValue >> (8 * (index + 1))) & 0xFF);
    }
    return count;
}

// Has three outcomes: nothing for a text that is not packed, -1 for a packed text that is not a
// number in its plain form, else the number. "120" gives 120 and "0" gives 0, while "007" and
// "1.5" give -1.
std::optional<qint64> TvnCompact_Text::F_Field_Digits_Number() const
{
    if (!F_Is_Packed()) {
        return std::nullopt;
    }
    qint64 number = 0;
    qsizetype count = 0;
    for (std::uint64_t rest = fValue >> 4; count < cPacked_Room && (rest & 0xF) != 0xF; rest >>= 4, ++count) {
        const auto digit = static_cast<qint64>(rest & 0xF);
        // A place past '9' is one of the other packed characters; a leading zero makes a second text of a number.
        if (digit > 9 || (count == 1 && number == 0)) {
            return -1;
        }
        // Cannot overflow: 64 bits less the form's four leave room for 15 digits at most.
        number = number * 10 + digit;
    }
    return count > 0 ? number : -1;
}

// For a text in the field the view points into the caller's room, otherwise into the block, so it
// holds only while the room lives and the text is unchanged. A UTF-16 text gives an empty view, so
// callers check the form first.
QLatin1StringView TvnCompact_Text::F_Latin1(TRoom& xvRoom) const
{
    if (F_Is_In_Field()) {
        return {xvRoom.data(), F_Read_Field(xvRoom.data())};
    }
    if (fValue == 0 || !F_Is_Latin1()) {
        return {};
    }
    return {static_cast<const char*>(F_Block()), F_Heap_Size()};
}

QStringView TvnCompact_Text::F_Utf16() const
{
    // The counterpart of F_Latin1: a Latin-1 text gives an empty view here, not a converted one.
    return F_Is_Latin1() ? QStringView() : QStringView(static_cast<const char16_t*>(F_Block()), F_Heap_Size());
}

int TvnCompact_Text::F_Compare(QStringView xcOther, Qt::CaseSensitivity xcCase) const
{
    if (!F_Is_Latin1()) {
        return F_Utf16().compare(xcOther, xcCase);
    }
    TRoom room;
    return F_Latin1(room).compare(xcOther, xcCase);
}

int TvnCompact_Text::F_Compare(const TvnCompact_Text& xcOther, Qt::CaseSensitivity xcCase) const
{
    // Both texts are compared as they are kept, so no QString is built. A UTF-16 text on the other
    // side is left to the overload above.
    if (xcOther.F_Is_Latin1()) {
        TRoom other_Room;
        const QLatin1StringView other = xcOther.F_Latin1(other_Room);
        if (!F_Is_Latin1()) {
            return F_Utf16().compare(other, xcCase);
        }
        TRoom room;
        return F_Latin1(room).compare(other, xcCase);
    }
    return F_Compare(xcOther.F_Utf16(), xcCase);
}

bool operator==(const TvnCompact_Text& xcLeft, const TvnCompact_Text& xcRight)
{
    // Each text is kept in the one way its characters allow: a text in the field is equal to another only in the
    // same bits, and texts kept in different ways differ.
    if (xcLeft.F_Is_In_Field() || xcRight.F_Is_In_Field() || xcLeft.fValue == 0 || xcRight.fValue == 0) {
        // Settles empty texts as well: zero equals only zero.
        return xcLeft.fValue == xcRight.fValue;
    }
    if (xcLeft.F_Is_Latin1() != xcRight.F_Is_Latin1() || xcLeft.F_Heap_Size() != xcRight.F_Heap_Size()) {
        return false;
    }
    const auto units = static_cast<std::size_t>(xcLeft.F_Heap_Size());
    // memcmp counts bytes, so the units of a UTF-16 text count double.
    return std::memcmp(xcLeft.F_Block(), xcRight.F_Block(), xcLeft.F_Is_Latin1() ? units : units * sizeof(char16_t))
           == 0;
}

bool TvnCompact_Text::F_Is_Equal(QStringView xcOther) const
{
    if (fValue == 0) {
        return xcOther.isEmpty();
    }
    if (F_Is_In_Field()) {
        // The other text is kept in the field in the same bits, or in a block.
        std::uint64_t value = 0;
        // The other text is put into field form and the bits are compared. If it is empty, too
        // long or beyond Latin-1, that fails and the texts differ.
        return F_Field_Value(xcOther.utf16(), xcOther.size(), value) && value == fValue;
    }
    if (!F_Is_Latin1()) {
        return F_Utf16() == xcOther;
    }
    TRoom room;
    const QLatin1StringView latin1 = F_Latin1(room);
    // The sizes come first, so texts of different length are told apart without reading the
    // characters.
    return latin1.size() == xcOther.size() && latin1 == xcOther;
}

// A Latin-1 text is hashed as its UTF-16, so the result is the same as for a QStringView of the
// same characters.
size_t qHash(const TvnCompact_Text& xcText, size_t xcSeed)
{
    if (!xcText.F_Is_Latin1()) {
        return qHash(xcText.F_Utf16(), xcSeed);
    }
    TvnCompact_Text::TRoom latin1_Room;
    std::array<char16_t, 256> room{};
    QString longer;
    return qHash(F_As_Utf16(xcText.F_Latin1(latin1_Room), room, longer), xcSeed);
}

// Tries the packed form first and the byte form second. The order must stay: "12" fits both, and
// equal texts need equal bits. On false xvValue is untouched; that is the case for an empty text,
// one that is too long, and one with a character beyond Latin-1.
template <typename TCharacter>
bool TvnCompact_Text::F_Field_Value(const TCharacter* xcCharacters, qsizetype xcCount, std::uint64_t& xvValue)
{
    if (xcCount == 0 || xcCount > cPacked_Room) {
        return false;
    }
    const auto code = [&](qsizetype xcIndex) { return static_cast<std::uint32_t>(xcCharacters[xcIndex]); };
    // Starting with all ones makes every unused place an end mark and leaves the lowest four bits
    // at 0xF. "1.5" has the places 1, 10 and 5 and becomes 0xFFFFFFFFFFFF5A1F.
    std::uint64_t packed = ~std::uint64_t(0);
    bool is_Packed = true;
    for (qsizetype index = 0; index < xcCount && is_Packed; ++index) {
        const unsigned char place = code(index) <= 0xFF ? cPacked_Places[code(index)] : cNot_Packed;
        is_Packed = place != cNot_Packed;
        const int shift = static_cast<int>(4 * (index + 1));
        packed = (packed & ~(std::uint64_t(0xF) << shift)) | (std::uint64_t(place & 0xF) << shift);
    }
    if (is_Packed) {
        xvValue = packed;
        return true;
    }
    // Too long for bytes and not packable, so the text needs a block.
    if (xcCount > cBytes_Room) {
        return false;
    }
    // For "ab" the length 2 goes to bits 4 to 7, 0x61 to the second lowest byte and 0x62 to the
    // one above.
    std::uint64_t value = cBytes | static_cast<std::uint64_t>(xcCount) << 4;
    for (qsizetype index = 0; index < xcCount; ++index) {
        if (code(index) > 0xFF) {
            return false;
        }
        value |= static_cast<std::uint64_t>(code(index)) << (8 * (index + 1));
    }
    xvValue = value;
    return true;
}

// The old text is freed first, so the characters must not come from this text's own block.
void TvnCompact_Text::P_Set_Latin1(const char* xcCharacters, qsizetype xcCount)
{
    P_Free();
    if (xcCount == 0) {
        return;
    }
    // Read as unsigned char, because a signed é would widen to a huge code and count as beyond
    // Latin-1. On failure the value is still zero, as P_Free left it.
    if (F_Field_Value(reinterpret_cast<const unsigned char*>(xcCharacters), xcCount, fValue)) {
        return;
    }
    std::memcpy(F_New_Block(xcCount, static_cast<std::size_t>(xcCount), cHeap_Latin1), xcCharacters,
                static_cast<std::size_t>(xcCount));
}

// Uses a block even for a single character. Callers pass only texts with a character beyond
// Latin-1, and equality relies on no Latin-1 text being kept this way.
void TvnCompact_Text::P_Set_Utf16(const char16_t* xcUnits, qsizetype xcCount)
{
    P_Free();
    const std::size_t bytes = static_cast<std::size_t>(xcCount) * sizeof(char16_t);
    std::memcpy(F_New_Block(xcCount, bytes, cHeap_Utf16), xcUnits, bytes);
}

// Sets the value and returns the place for the characters, which the caller must then fill. For a
// long text that place lies behind the length.
void* TvnCompact_Text::F_New_Block(qsizetype xcCount, std::size_t xcBytes, std::uint64_t xcForm)
{
    P_Free();
    const auto count = static_cast<std::uint64_t>(xcCount);
    // From cLong_Length on, the upper bits cannot hold the length. They then hold cLong_Length
    // itself as the sign that the length stands in the block.
    const bool is_Long = count >= cLong_Length;
    const std::size_t header = is_Long ? sizeof(std::uint64_t) : 0;
    auto* block = static_cast<char*>(TvnSize_Class_Pools::F_Allocate(header + xcBytes));
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(block));
    // The address shares the value with the form and the length, so the bits of both must be clear
    // in it. On the throw the value is zero and the text stays empty.
    if ((address & ~cAddress_Mask) != 0 || (address & cForm_Mask) != 0) {
        // Room where no address of this platform's user space lies: the text cannot be kept.
        TvnSize_Class_Pools::P_Free(block, header + xcBytes);
        throw std::bad_alloc();
    }
    if (is_Long) {
        std::memcpy(block, &count, sizeof(count));
    }
    fValue = address | xcForm | (is_Long ? cLong_Length : count) << cLength_Shift;
    return block + header;
}

void TvnCompact_Text::P_Free()
{
    if (fValue != 0 && !F_Is_In_Field()) {
        // The block's size follows from the text's length: nothing is kept beside it.
        const auto units = static_cast<std::size_t>(F_Heap_Size());
        const std::size_t header = F_Is_Long() ? sizeof(std::uint64_t) : 0;
        // The size must be the one F_New_Block asked for, header included, so it has to be worked
        // out before the value is cleared.
        TvnSize_Class_Pools::P_Free(const_cast<char*>(F_Address()),
                                    header + (F_Is_Latin1() ? units : units * sizeof(char16_t)));
    }
    // Zero makes a second call do nothing, as happens when a setter frees the text and F_New_Block
    // then does so again.
    fValue = 0;
}
