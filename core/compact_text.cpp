#include "core/compact_text.h"

#include "core/size_class_pools.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {
// A Latin-1 text as the UTF-16 a QStringView reads: in the room given when it fits there, else in the QString.
QStringView F_As_Utf16(QLatin1StringView xcText, std::array<char16_t, 256>& xvRoom, QString& xvLonger)
{
    if (static_cast<std::size_t>(xcText.size()) > xvRoom.size()) {
        xvLonger = QString(xcText);
        return xvLonger;
    }
    std::transform(xcText.begin(), xcText.end(), xvRoom.begin(),
                   [](char xcCharacter) { return static_cast<char16_t>(static_cast<unsigned char>(xcCharacter)); });
    return {xvRoom.data(), xcText.size()};
}

bool F_Is_All_Latin1(QStringView xcText)
{
    return std::all_of(xcText.begin(), xcText.end(), [](QChar xcUnit) { return xcUnit.unicode() <= 0xFF; });
}
}  // namespace

TvnCompact_Text::TvnCompact_Text(QStringView xcText)
{
    if (F_Is_All_Latin1(xcText)) {
        if (xcText.size() <= static_cast<qsizetype>(cInline_Room)) {
            for (qsizetype index = 0; index < xcText.size(); ++index) {
                fBytes[index] = static_cast<unsigned char>(xcText[index].unicode());
            }
            fBytes[cTag] = static_cast<unsigned char>(xcText.size());
            return;
        }
        const auto bytes = static_cast<std::size_t>(xcText.size());
        auto* block = static_cast<unsigned char*>(TvnSize_Class_Pools::F_Allocate(bytes));
        std::transform(xcText.begin(), xcText.end(), block,
                       [](QChar xcUnit) { return static_cast<unsigned char>(xcUnit.unicode()); });
        P_Set_Heap(block, xcText.size(), cHeap_Latin1);
        return;
    }
    P_Set_Utf16(xcText.utf16(), xcText.size());
}

TvnCompact_Text::TvnCompact_Text(QLatin1StringView xcText)
{
    P_Set_Latin1(xcText.data(), xcText.size());
}

TvnCompact_Text::TvnCompact_Text(const TvnCompact_Text& xcOther)
{
    if (xcOther.F_Is_Inline()) {
        std::memcpy(fBytes, xcOther.fBytes, sizeof(fBytes));
    } else if (xcOther.F_Is_Latin1()) {
        P_Set_Latin1(static_cast<const char*>(xcOther.F_Block()), xcOther.F_Heap_Size());
    } else {
        P_Set_Utf16(static_cast<const char16_t*>(xcOther.F_Block()), xcOther.F_Heap_Size());
    }
}

TvnCompact_Text::TvnCompact_Text(TvnCompact_Text&& xvOther) noexcept
{
    std::memcpy(fBytes, xvOther.fBytes, sizeof(fBytes));
    std::memset(xvOther.fBytes, 0, sizeof(xvOther.fBytes));
}

TvnCompact_Text& TvnCompact_Text::operator=(const TvnCompact_Text& xcOther)
{
    if (this != &xcOther) {
        *this = TvnCompact_Text(xcOther);
    }
    return *this;
}

TvnCompact_Text& TvnCompact_Text::operator=(TvnCompact_Text&& xvOther) noexcept
{
    if (this != &xvOther) {
        P_Free();
        std::memcpy(fBytes, xvOther.fBytes, sizeof(fBytes));
        std::memset(xvOther.fBytes, 0, sizeof(xvOther.fBytes));
    }
    return *this;
}

TvnCompact_Text TvnCompact_Text::F_From_Utf8(const char* xcBytes, qsizetype xcSize)
{
    // UTF-8 of Latin-1 characters: ASCII bytes, and two-byte sequences led by 0xC2 or 0xC3. Anything else (other
    // characters, bytes that are no UTF-8) is read by QString::fromUtf8, as everywhere else.
    std::array<char, 256> room{};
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
            const auto next = index + 1 < xcSize ? static_cast<unsigned char>(xcBytes[index + 1]) : 0;
            if ((lead != 0xC2 && lead != 0xC3) || (next & 0xC0) != 0x80) {
                break;
            }
            room[static_cast<std::size_t>(count++)] = static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
            index += 2;
        }
        if (index == xcSize) {
            TvnCompact_Text text;
            text.P_Set_Latin1(room.data(), count);
            return text;
        }
    }
    return TvnCompact_Text(QString::fromUtf8(xcBytes, xcSize));
}

QString TvnCompact_Text::F_Text() const
{
    return F_Is_Latin1() ? QString(F_Latin1()) : F_Utf16().toString();
}

qsizetype TvnCompact_Text::size() const
{
    return F_Is_Inline() ? fBytes[cTag] : static_cast<qsizetype>(F_Heap_Size());
}

QLatin1StringView TvnCompact_Text::F_Latin1() const
{
    if (F_Is_Inline()) {
        return {reinterpret_cast<const char*>(fBytes), fBytes[cTag]};
    }
    return F_Is_Latin1() ? QLatin1StringView(static_cast<const char*>(F_Block()), F_Heap_Size())
                         : QLatin1StringView();
}

QStringView TvnCompact_Text::F_Utf16() const
{
    return F_Is_Latin1() ? QStringView() : QStringView(static_cast<const char16_t*>(F_Block()), F_Heap_Size());
}

int TvnCompact_Text::F_Compare(QStringView xcOther, Qt::CaseSensitivity xcCase) const
{
    return F_Is_Latin1() ? F_Latin1().compare(xcOther, xcCase) : F_Utf16().compare(xcOther, xcCase);
}

int TvnCompact_Text::F_Compare(const TvnCompact_Text& xcOther, Qt::CaseSensitivity xcCase) const
{
    if (xcOther.F_Is_Latin1()) {
        return F_Is_Latin1() ? F_Latin1().compare(xcOther.F_Latin1(), xcCase)
                             : F_Utf16().compare(xcOther.F_Latin1(), xcCase);
    }
    return F_Compare(xcOther.F_Utf16(), xcCase);
}

bool operator==(const TvnCompact_Text& xcLeft, const TvnCompact_Text& xcRight)
{
    // Each text is kept in the one way its characters allow: texts kept in different ways differ.
    if (xcLeft.F_Is_Latin1() != xcRight.F_Is_Latin1() || xcLeft.size() != xcRight.size()) {
        return false;
    }
    if (xcLeft.F_Is_Latin1()) {
        const QLatin1StringView left = xcLeft.F_Latin1();
        return std::memcmp(left.data(), xcRight.F_Latin1().data(), static_cast<std::size_t>(left.size())) == 0;
    }
    return xcLeft.F_Utf16() == xcRight.F_Utf16();
}

bool TvnCompact_Text::F_Is_Equal(QStringView xcOther) const
{
    if (size() != xcOther.size()) {
        return false;
    }
    return F_Is_Latin1() ? F_Latin1() == xcOther : F_Utf16() == xcOther;
}

size_t qHash(const TvnCompact_Text& xcText, size_t xcSeed)
{
    if (!xcText.F_Is_Latin1()) {
        return qHash(xcText.F_Utf16(), xcSeed);
    }
    std::array<char16_t, 256> room{};
    QString longer;
    return qHash(F_As_Utf16(xcText.F_Latin1(), room, longer), xcSeed);
}

void TvnCompact_Text::P_Set_Latin1(const char* xcCharacters, qsizetype xcCount)
{
    P_Free();
    if (xcCount <= static_cast<qsizetype>(cInline_Room)) {
        std::memcpy(fBytes, xcCharacters, static_cast<std::size_t>(xcCount));
        fBytes[cTag] = static_cast<unsigned char>(xcCount);
        return;
    }
    void* block = TvnSize_Class_Pools::F_Allocate(static_cast<std::size_t>(xcCount));
    std::memcpy(block, xcCharacters, static_cast<std::size_t>(xcCount));
    P_Set_Heap(block, xcCount, cHeap_Latin1);
}

void TvnCompact_Text::P_Set_Utf16(const char16_t* xcUnits, qsizetype xcCount)
{
    P_Free();
    const std::size_t bytes = static_cast<std::size_t>(xcCount) * sizeof(char16_t);
    void* block = TvnSize_Class_Pools::F_Allocate(bytes);
    std::memcpy(block, xcUnits, bytes);
    P_Set_Heap(block, xcCount, cHeap_Utf16);
}

void TvnCompact_Text::P_Set_Heap(void* xvBlock, qsizetype xcCount, unsigned char xcTag)
{
    std::memset(fBytes, 0, sizeof(fBytes));
    std::memcpy(fBytes, &xvBlock, sizeof(xvBlock));
    const auto size = static_cast<quint32>(xcCount);
    std::memcpy(fBytes + sizeof(void*), &size, sizeof(size));
    fBytes[cTag] = xcTag;
}

void TvnCompact_Text::P_Free()
{
    if (!F_Is_Inline()) {
        // The block's size follows from the text's length: nothing is kept beside it.
        const std::size_t units = F_Heap_Size();
        TvnSize_Class_Pools::P_Free(const_cast<void*>(F_Block()), F_Is_Latin1() ? units : units * sizeof(char16_t));
    }
    std::memset(fBytes, 0, sizeof(fBytes));
}
