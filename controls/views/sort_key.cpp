#include "controls/views/sort_key.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <numeric>

namespace {

// Each Latin-1 unit folded in case, looked up rather than asked of QChar: the keys of a large column fold every
// unit of every text.
const std::array<char16_t, 0x100>& F_Folded_Latin1()
{
    static const std::array<char16_t, 0x100> folded = [] {
        std::array<char16_t, 0x100> units{};
        for (char32_t unit = 0; unit < 0x100; ++unit) {
            units[unit] = static_cast<char16_t>(QChar::toCaseFolded(unit));
        }
        return units;
    }();
    return folded;
}

char16_t F_Folded_Unit(char16_t xcUnit)
{
    if (xcUnit < 0x100) {
        return F_Folded_Latin1()[xcUnit];
    }
    return static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(xcUnit)));
}

}  // namespace

int TvnSort_Keys::F_Count() const
{
    if (fKind == TKind::Text) {
        return static_cast<int>(fOffsets.size() - 1);
    }
    return static_cast<int>(fIs_Number_64 ? fNumbers_64.size() : fNumbers_32.size());
}

void TvnSort_Keys::P_Reserve(int xcCount, int xcUnits_Each)
{
    const auto count = static_cast<size_t>(std::max(xcCount, 0));
    if (fKind == TKind::Number) {
        fNumbers_32.reserve(count);
        return;
    }
    fOffsets.reserve(count + 1);
    fBytes.reserve(count * static_cast<size_t>(std::max(xcUnits_Each, 0)));
}

void TvnSort_Keys::P_Add_Number(qint64 xcNumber)
{
    if (fKind == TKind::Number) {
        if (!fIs_Number_64 && (xcNumber < std::numeric_limits<qint32>::min() || xcNumber > std::numeric_limits<qint32>::max())) {
            P_Widen_Numbers();
        }
        if (fIs_Number_64) {
            fNumbers_64.push_back(xcNumber);
        } else {
            fNumbers_32.push_back(static_cast<qint32>(xcNumber));
        }
    } else {
        P_Add_Text(QString::number(xcNumber));
    }
}

void TvnSort_Keys::P_Add_Number_Text(const QString& xcText)
{
    if (fKind == TKind::Number) {
        P_Add_Number(QString(xcText).remove(QLatin1Char(',')).trimmed().toLongLong());
    } else {
        P_Add_Text(xcText);
    }
}

void TvnSort_Keys::P_Add_Text(QAnyStringView xcText)
{
    if (fKind == TKind::Number) {
        P_Add_Number_Text(xcText.toString());
        return;
    }
    xcText.visit([this](auto xcView) {
        if constexpr (std::is_same_v<decltype(xcView), QUtf8StringView>) {
            P_Append_Folded(QStringView(xcView.toString()));
        } else {
            P_Append_Folded(xcView);
        }
    });
    fOffsets.push_back(static_cast<quint32>(F_Unit_Count()));
}

void TvnSort_Keys::P_Widen_Numbers()
{
    fNumbers_64.reserve(fNumbers_32.capacity());
    fNumbers_64.assign(fNumbers_32.begin(), fNumbers_32.end());
    std::vector<qint32>().swap(fNumbers_32);
    fIs_Number_64 = true;
}

void TvnSort_Keys::P_Widen()
{
    fUnits.reserve(fBytes.capacity());
    for (const char byte : fBytes) {
        fUnits.push_back(static_cast<unsigned char>(byte));
    }
    std::vector<char>().swap(fBytes);
    fIs_Wide = true;
}

void TvnSort_Keys::P_Append_Folded(QLatin1StringView xcText)
{
    const std::array<char16_t, 0x100>& folded = F_Folded_Latin1();
    qsizetype index = 0;
    if (!fIs_Wide) {
        // While every folded unit is Latin-1 the bytes are written in place, with no check of room each.
        const size_t start = fBytes.size();
        fBytes.resize(start + static_cast<size_t>(xcText.size()));
        char* const bytes = fBytes.data() + start;
        for (; index < xcText.size(); ++index) {
            const char16_t unit = folded[static_cast<unsigned char>(xcText[index].toLatin1())];
            if (unit >= 0x100) {
                break;
            }
            bytes[index] = static_cast<char>(unit);
        }
        if (index == xcText.size()) {
            return;
        }
        // A unit folds beyond Latin-1 (µ): the rest goes unit by unit, widening the block.
        fBytes.resize(start + static_cast<size_t>(index));
    }
    for (; index < xcText.size(); ++index) {
        P_Append_Unit(folded[static_cast<unsigned char>(xcText[index].toLatin1())]);
    }
}

void TvnSort_Keys::P_Append_Folded(QStringView xcText)
{
    for (const QChar character : xcText) {
        const char16_t unit = character.unicode();
        if (QChar::isSurrogate(unit)) {
            fIs_Plain = false;
            P_Append_Unit(unit);
        } else {
            P_Append_Unit(F_Folded_Unit(unit));
        }
    }
}

int TvnSort_Keys::F_Compare(int xcA, const TvnSort_Keys& xcOther, int xcB) const
{
    if (fKind == TKind::Number) {
        const qint64 a = F_Number(xcA);
        const qint64 b = xcOther.F_Number(xcB);
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // Folding a folded unit again changes nothing, so the comparison without case of the folded texts is that of
    // the texts; with no surrogates in either, that is the order of their folded units.
    return QAnyStringView::compare(F_Folded(xcA), xcOther.F_Folded(xcB),
                                   fIs_Plain && xcOther.fIs_Plain ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

std::vector<int> TvnSort_Keys::F_Order(bool xcIs_Descending) const
{
    const int count = F_Count();
    // Each key's index goes with the key's first units as one number (big-endian, the rest filled with 0, which no
    // unit is below): numbers in that order are the keys in theirs, so most comparisons of the sort compare the
    // numbers beside the indexes, and only equal numbers read the keys.
    std::vector<TPrefixed> prefixed;
    const auto sort = [this, &prefixed, count, xcIs_Descending](auto xcIs_Less) {
        const auto is_Before = [&xcIs_Less, xcIs_Descending](const TPrefixed& xcA, const TPrefixed& xcB) {
            const TPrefixed& first = xcIs_Descending ? xcB : xcA;
            const TPrefixed& second = xcIs_Descending ? xcA : xcB;
            return first._Prefix != second._Prefix ? first._Prefix < second._Prefix
                                                   : xcIs_Less(first._Index, second._Index);
        };
        // Keys already in the order (as the rows stand for a list's first click on its number) keep it: that is
        // found before any room is taken for the sort.
        TPrefixed previous{count > 0 ? F_Prefix(0) : 0, 0};
        int index = 1;
        for (; index < count; ++index) {
            const TPrefixed current{F_Prefix(index), index};
            if (is_Before(current, previous)) {
                break;
            }
            previous = current;
        }
        if (index >= count) {
            return;
        }
        prefixed.resize(static_cast<size_t>(count));
        for (int at = 0; at < count; ++at) {
            prefixed[static_cast<size_t>(at)] = {F_Prefix(at), at};
        }
        std::stable_sort(prefixed.begin(), prefixed.end(), is_Before);
    };
    if (fKind == TKind::Number) {
        // The number is the whole key.
        sort([](int /*xcA*/, int /*xcB*/) { return false; });
    } else if (!fIs_Wide) {
        // Latin-1 units in order are their bytes in order, unsigned.
        sort([this](int xcA, int xcB) {
            const qsizetype size_A = F_Size(xcA);
            const qsizetype size_B = F_Size(xcB);
            const int compared = std::memcmp(fBytes.data() + F_From(xcA), fBytes.data() + F_From(xcB),
                                             static_cast<size_t>(std::min(size_A, size_B)));
            return compared != 0 ? compared < 0 : size_A < size_B;
        });
    } else if (fIs_Plain) {
        sort([this](int xcA, int xcB) {
            return F_Folded_Units(xcA).compare(F_Folded_Units(xcB), Qt::CaseSensitive) < 0;
        });
    } else {
        sort([this](int xcA, int xcB) {
            return F_Folded_Units(xcA).compare(F_Folded_Units(xcB), Qt::CaseInsensitive) < 0;
        });
    }
    std::vector<int> order(static_cast<size_t>(count));
    if (prefixed.empty()) {
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    for (int index = 0; index < count; ++index) {
        order[static_cast<size_t>(index)] = prefixed[static_cast<size_t>(index)]._Index;
    }
    return order;
}

quint64 TvnSort_Keys::F_Prefix(int xcIndex) const
{
    if (fKind == TKind::Number) {
        // The sign bit turned over: the numbers from the least to the greatest as unsigned numbers.
        return static_cast<quint64>(F_Number(xcIndex)) ^ (quint64(1) << 63);
    }
    quint64 prefix = 0;
    if (!fIs_Wide) {
        const qsizetype size = std::min<qsizetype>(F_Size(xcIndex), 8);
        const char* bytes = fBytes.data() + F_From(xcIndex);
        for (qsizetype at = 0; at < size; ++at) {
            prefix |= quint64(static_cast<unsigned char>(bytes[at])) << (56 - 8 * at);
        }
    } else if (fIs_Plain) {
        const qsizetype size = std::min<qsizetype>(F_Size(xcIndex), 4);
        const char16_t* units = fUnits.data() + F_From(xcIndex);
        for (qsizetype at = 0; at < size; ++at) {
            prefix |= quint64(units[at]) << (48 - 16 * at);
        }
    }
    // Texts with surrogates compare without case unit pair by unit pair: their keys are compared whole.
    return prefix;
}
