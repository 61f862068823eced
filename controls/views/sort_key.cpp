#include "controls/views/sort_key.h"

#include <QChar>
#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace {

char16_t F_Folded_Unit(char16_t xcUnit)
{
    if (xcUnit < 0x80) {
        return xcUnit >= u'A' && xcUnit <= u'Z' ? static_cast<char16_t>(xcUnit + (u'a' - u'A')) : xcUnit;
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
    for (const char character : xcText) {
        P_Append_Unit(F_Folded_Unit(static_cast<unsigned char>(character)));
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
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Each kind of key has a comparison of its own, so that none asks on each comparison.
    const auto sort = [&order, count, xcIs_Descending](auto xcIs_Less) {
        const auto is_Before = [&xcIs_Less, xcIs_Descending](int xcA, int xcB) {
            return xcIs_Descending ? xcIs_Less(xcB, xcA) : xcIs_Less(xcA, xcB);
        };
        // Keys already in the order (as the rows stand for a list's first click on its number) keep it unsorted.
        int index = 1;
        while (index < count && !is_Before(index, index - 1)) {
            ++index;
        }
        if (index < count) {
            std::stable_sort(order.begin(), order.end(), is_Before);
        }
    };
    if (fKind == TKind::Number) {
        if (fIs_Number_64) {
            sort([this](int xcA, int xcB) { return fNumbers_64[static_cast<size_t>(xcA)] < fNumbers_64[static_cast<size_t>(xcB)]; });
        } else {
            sort([this](int xcA, int xcB) { return fNumbers_32[static_cast<size_t>(xcA)] < fNumbers_32[static_cast<size_t>(xcB)]; });
        }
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
    return order;
}
