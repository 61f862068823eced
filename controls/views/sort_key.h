#pragma once
// The keys of a header sort, made once a row, so that a sort of many rows compares keys instead of parsing or
// folding texts on every comparison. A key is a number, or a text compared without case exactly as
// QString::compare(..., Qt::CaseInsensitive) compares the texts it was made from.
//
// TvnSort_Keys holds a column of keys of one kind in flat memory: numbers in one vector, texts folded in case into
// one block of units with their offsets, so that a column of a million keys is a few blocks, not a million. While
// every folded unit is Latin-1 the block keeps one byte a unit (addresses and domains always do); the first wider
// unit widens it to UTF-16.

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <vector>

class TvnSort_Keys
{
public:
    enum class TKind { Number, Text };

    explicit TvnSort_Keys(TKind xcKind) : fKind(xcKind) {}

    TKind aKind() const { return fKind; }
    int F_Count() const;
    // Room for that many keys; for texts, of about that many units each.
    void P_Reserve(int xcCount, int xcUnits_Each);

    void P_Add_Number(qint64 xcNumber);
    // The number a number column's text shows: thousands separators removed; an empty or unreadable text counts 0.
    void P_Add_Number_Text(const QString& xcText);
    // The text folded in case; a number key's column takes the number the text shows instead.
    void P_Add_Text(QAnyStringView xcText);

    // Below 0, 0 or above 0 as the key at xcA comes before, with or after the key at xcB of the other column (of the
    // same kind).
    int F_Compare(int xcA, const TvnSort_Keys& xcOther, int xcB) const;
    int F_Compare(int xcA, int xcB) const { return F_Compare(xcA, *this, xcB); }

    // The indexes of the keys in their order, ascending or descending; equal keys keep the order of their indexes.
    std::vector<int> F_Order(bool xcIs_Descending) const;

private:
    // A key's index in a sort, with the key's first units as a number that orders as the keys do (F_Prefix).
    struct TPrefixed
    {
        quint64 _Prefix = 0;
        int _Index = 0;
    };
    // The key's first units, or its number, as one number: a greater number is a greater key; keys of the same
    // number compare by what follows. 0 for every key that compares otherwise than by its units.
    quint64 F_Prefix(int xcIndex) const;
    // Appends the text's units folded in case, each on its own; surrogates stay as they are.
    void P_Append_Folded(QLatin1StringView xcText);
    void P_Append_Folded(QStringView xcText);
    void P_Append_Unit(char16_t xcUnit)
    {
        if (fIs_Wide) {
            fUnits.push_back(xcUnit);
        } else if (xcUnit < 0x100) {
            fBytes.push_back(static_cast<char>(xcUnit));
        } else {
            P_Widen();
            fUnits.push_back(xcUnit);
        }
    }
    void P_Widen();
    void P_Widen_Numbers();
    qint64 F_Number(int xcIndex) const
    {
        return fIs_Number_64 ? fNumbers_64[static_cast<size_t>(xcIndex)] : fNumbers_32[static_cast<size_t>(xcIndex)];
    }
    qsizetype F_Unit_Count() const { return static_cast<qsizetype>(fIs_Wide ? fUnits.size() : fBytes.size()); }
    qsizetype F_From(int xcIndex) const { return fOffsets[static_cast<size_t>(xcIndex)]; }
    qsizetype F_Size(int xcIndex) const { return fOffsets[static_cast<size_t>(xcIndex) + 1] - F_From(xcIndex); }
    QLatin1StringView F_Folded_Bytes(int xcIndex) const
    {
        return QLatin1StringView(fBytes.data() + F_From(xcIndex), F_Size(xcIndex));
    }
    QStringView F_Folded_Units(int xcIndex) const { return QStringView(fUnits.data() + F_From(xcIndex), F_Size(xcIndex)); }
    QAnyStringView F_Folded(int xcIndex) const
    {
        return fIs_Wide ? QAnyStringView(F_Folded_Units(xcIndex)) : QAnyStringView(F_Folded_Bytes(xcIndex));
    }

    TKind fKind;
    // The numbers in 32 bits while every one fits (fNumbers_32), else in 64 (fNumbers_64).
    std::vector<qint32> fNumbers_32;
    std::vector<qint64> fNumbers_64;
    bool fIs_Number_64 = false;
    // The folded units, one byte each while every one is Latin-1 (fBytes), else UTF-16 (fUnits).
    bool fIs_Wide = false;
    std::vector<char> fBytes;
    std::vector<char16_t> fUnits;
    // Where each text key's units begin, and one more at their end: 32 bits, as a list's keys stay far below
    // 4 Gi units.
    std::vector<quint32> fOffsets{0};
    // No surrogate among the units of any key: the folded units compare as the texts do without case.
    bool fIs_Plain = true;
};
