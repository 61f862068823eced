#pragma once
// A text field of 8 bytes for the texts every record of a large list holds (an id, an address, a domain): a QString
// costs 24 bytes and a heap block of its own of 16 bytes more than twice its characters. Here a text of up to 15
// characters among the digits and ".:-_/" (an id of digits, an IPv4 address) is kept in the field itself at half a
// byte a character, any other Latin-1 text of up to 7 characters in its bytes, a longer one in one block of just
// its bytes (from the size-class pools, so that a short block costs no heap header), and any other text its UTF-16
// in one such block. Each text is kept in the first of those ways that takes it, so two texts kept in different
// ways are never equal.
//
// It reads as a QString (made on each read) and is set from one. Comparing, ordering and hashing make no QString.

#include <QHashFunctions>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class TvnCompact_Text
{
public:
    TvnCompact_Text() noexcept = default;
    // Implicit, as a QString field is set.
    TvnCompact_Text(const QString& xcText) : TvnCompact_Text(QStringView(xcText)) {}
    explicit TvnCompact_Text(QStringView xcText);
    explicit TvnCompact_Text(QLatin1StringView xcText);
    TvnCompact_Text(const TvnCompact_Text& xcOther);
    TvnCompact_Text(TvnCompact_Text&& xvOther) noexcept;
    ~TvnCompact_Text() { P_Free(); }
    TvnCompact_Text& operator=(const TvnCompact_Text& xcOther);
    TvnCompact_Text& operator=(TvnCompact_Text&& xvOther) noexcept;
    TvnCompact_Text& operator=(const QString& xcText) { return *this = TvnCompact_Text(xcText); }

    // The text of UTF-8 bytes, as QString::fromUtf8 reads them; a text of Latin-1 characters without a QString.
    static TvnCompact_Text F_From_Utf8(const char* xcBytes, qsizetype xcSize);

    QString F_Text() const;
    operator QString() const { return F_Text(); }
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }

    // Room a text kept in the field is read into as Latin-1.
    using TRoom = std::array<char, 16>;
    // Whether the text is kept as Latin-1: F_Latin1 gives it then (in the room, for a text kept in the field, valid
    // while the room is), F_Utf16 otherwise.
    bool F_Is_Latin1() const { return (fValue & cForm_Mask) != cHeap_Utf16; }
    QLatin1StringView F_Latin1(TRoom& xvRoom) const;
    QStringView F_Utf16() const;
    // Asks the processor to fetch the block of a text kept in one, so that reading many texts in turn overlaps their
    // waits on memory; nothing for a text kept in the field.
    void P_Prefetch() const
    {
        if (!F_Is_In_Field() && fValue != 0) {
            __builtin_prefetch(F_Address());
        }
    }
    // The number a text of decimal digits kept in the field writes, read from the field itself: an id's number
    // without making its text. -1 for a text with a leading zero or another character; nothing for a text kept
    // in another way, which the caller reads as Latin-1.
    std::optional<qint64> F_Field_Digits_Number() const;

    // <0, 0 or >0 as QString::compare of the two texts.
    int F_Compare(QStringView xcOther, Qt::CaseSensitivity xcCase = Qt::CaseSensitive) const;
    int F_Compare(const TvnCompact_Text& xcOther, Qt::CaseSensitivity xcCase = Qt::CaseSensitive) const;

    friend bool operator==(const TvnCompact_Text& xcLeft, const TvnCompact_Text& xcRight);
    friend bool operator==(const TvnCompact_Text& xcLeft, QStringView xcRight) { return xcLeft.F_Is_Equal(xcRight); }
    friend bool operator==(const TvnCompact_Text& xcLeft, const QString& xcRight)
    {
        return xcLeft.F_Is_Equal(QStringView(xcRight));
    }
    friend bool operator<(const TvnCompact_Text& xcLeft, const TvnCompact_Text& xcRight)
    {
        return xcLeft.F_Compare(xcRight) < 0;
    }
    // The hash of the same text as a QStringView.
    friend size_t qHash(const TvnCompact_Text& xcText, size_t xcSeed);

private:
    // The low 3 bits tell how the text is kept. A block's address (8-aligned) keeps 000 for Latin-1 (the value 0: no
    // text) and is marked 001 for UTF-16; its length (in characters or units) lies in the top 16 bits, the address
    // in the 48 below. A text in the field ends in 111: with bit 3 set, its characters lie at half a byte each in the
    // 15 half-bytes above the low one, each a place in cPacked_Characters, 0xF past the last; else its length lies in
    // bits 4-7 and its characters in bytes 1-7.
    static constexpr std::uint64_t cForm_Mask = 7;
    static constexpr std::uint64_t cHeap_Latin1 = 0;
    static constexpr std::uint64_t cHeap_Utf16 = 1;
    static constexpr std::uint64_t cIn_Field = 7;
    static constexpr std::uint64_t cPacked = 0xF;
    static constexpr std::uint64_t cBytes = 0x7;
    static constexpr qsizetype cPacked_Room = 15;
    static constexpr qsizetype cBytes_Room = 7;
    static constexpr int cLength_Shift = 48;
    static constexpr std::uint64_t cAddress_Mask = (std::uint64_t(1) << cLength_Shift) - 1;

    // A text of cLong_Length characters or more keeps its length in the 8 bytes that open its block.
    static constexpr std::uint64_t cLong_Length = 0xFFFF;

    bool F_Is_In_Field() const { return (fValue & cForm_Mask) == cIn_Field; }
    bool F_Is_Packed() const { return (fValue & 0xF) == cPacked; }
    bool F_Is_Long() const { return (fValue >> cLength_Shift) == cLong_Length; }
    const char* F_Address() const
    {
        return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(fValue & cAddress_Mask & ~cForm_Mask));
    }
    // The characters or units of a text kept in a block, and their count.
    const void* F_Block() const { return F_Is_Long() ? F_Address() + sizeof(std::uint64_t) : F_Address(); }
    qsizetype F_Heap_Size() const;
    // The text kept in the field, read into the room.
    qsizetype F_Read_Field(char* xvRoom) const;
    // The field's value for a text of that many characters (char or char16_t) when the field keeps it; false for
    // one kept in a block, or no text.
    template <typename TCharacter>
    static bool F_Field_Value(const TCharacter* xcCharacters, qsizetype xcCount, std::uint64_t& xvValue);
    bool F_Is_Equal(QStringView xcOther) const;
    // Keeps the Latin-1 characters, or the UTF-16 code units (2 bytes each), of that count.
    void P_Set_Latin1(const char* xcCharacters, qsizetype xcCount);
    void P_Set_Utf16(const char16_t* xcUnits, qsizetype xcCount);
    // Room for a block of that many bytes of characters, its length set for the form.
    void* F_New_Block(qsizetype xcCount, std::size_t xcBytes, std::uint64_t xcForm);
    void P_Free();

    std::uint64_t fValue = 0;
};

static_assert(sizeof(TvnCompact_Text) == 8);
