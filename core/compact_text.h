#pragma once
// A text field of 16 bytes for the texts every record of a large list holds (an address, a domain): a QString costs
// 24 bytes and a heap block of its own of 16 bytes more than twice its characters. Here a text of Latin-1 characters
// keeps one byte a character, up to 15 of them in the field itself (an IPv4 address always fits) and longer ones in
// one block of just their bytes (from the size-class pools, so that a short block costs no heap header); any other
// text keeps its UTF-16 in one such block. A text that can be kept as Latin-1 always is, so two texts kept in
// different ways are never equal.
//
// It reads as a QString (made on each read) and is set from one. Comparing, ordering and hashing make no QString.

#include <QHashFunctions>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <cstddef>
#include <cstring>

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

    // Whether the text is kept as Latin-1: F_Latin1 gives it then, F_Utf16 otherwise.
    bool F_Is_Latin1() const { return fBytes[cTag] != cHeap_Utf16; }
    QLatin1StringView F_Latin1() const;
    QStringView F_Utf16() const;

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
    // Bytes 0-14 hold an inline text, whose length is the tag (byte 15). A heap text keeps its block's address in
    // bytes 0-7 and its length in bytes 8-11.
    static constexpr std::size_t cTag = 15;
    static constexpr std::size_t cInline_Room = 15;
    static constexpr unsigned char cHeap_Latin1 = 0x40;
    static constexpr unsigned char cHeap_Utf16 = 0x80;

    bool F_Is_Inline() const { return fBytes[cTag] <= cInline_Room; }
    const void* F_Block() const
    {
        const void* block = nullptr;
        std::memcpy(&block, fBytes, sizeof(block));
        return block;
    }
    quint32 F_Heap_Size() const
    {
        quint32 size = 0;
        std::memcpy(&size, fBytes + sizeof(void*), sizeof(size));
        return size;
    }
    bool F_Is_Equal(QStringView xcOther) const;
    // Keeps the Latin-1 characters, or the UTF-16 code units (2 bytes each), of that count.
    void P_Set_Latin1(const char* xcCharacters, qsizetype xcCount);
    void P_Set_Utf16(const char16_t* xcUnits, qsizetype xcCount);
    void P_Set_Heap(void* xvBlock, qsizetype xcCount, unsigned char xcTag);
    void P_Free();

    alignas(8) unsigned char fBytes[16] = {};
};

static_assert(sizeof(TvnCompact_Text) == 16);
