#pragma once
// The number that tells one record from every other record of the run: each record made takes the next one, and so
// does a copy (a changed copy is another record) and a record assigned another's fields. What is made from a record
// and kept beside it (its line of a file) is matched to the record by this number, never by the record's address:
// a record freed and another made in its memory are two numbers.
//
// A number takes 4 bytes, since a record of a list of a million takes one: the numbers stay unique until the run has
// made 2^32 - 1 records. Past that they repeat, and whoever keeps things by number must keep nothing
// (F_Are_Unique).

#include <QtGlobal>

class TvnRecord_Number
{
public:
    TvnRecord_Number() : fValue(F_Next()) {}
    TvnRecord_Number(const TvnRecord_Number& /*xcOther*/) : fValue(F_Next()) {}
    TvnRecord_Number& operator=(const TvnRecord_Number& /*xcOther*/)
    {
        fValue = F_Next();
        return *this;
    }
    ~TvnRecord_Number() = default;

    quint32 aValue() const { return fValue; }

    // Whether no two numbers given so far are the same.
    static bool F_Are_Unique();
    // Lets as many numbers go by unused: a test reaches the end of the numbers with it.
    static void P_Skip(quint64 xcCount);

private:
    static quint32 F_Next();

    quint32 fValue;
};
