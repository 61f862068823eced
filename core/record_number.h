#pragma once
// The number that tells one record from every other record of the run: each record made takes the next one, and so
// does a copy (a changed copy is another record) and a record assigned another's fields. What is made from a record
// and kept beside it (its line of a file) is matched to the record by this number, never by the record's address:
// a record freed and another made in its memory are two numbers.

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

    quint64 aValue() const { return fValue; }

private:
    static quint64 F_Next();

    quint64 fValue;
};
