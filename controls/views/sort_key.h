#pragma once
// TvnSort_Key: a row's key for a header sort, made once from the row's text, so that a sort of many rows compares
// keys instead of parsing or folding texts on every comparison. A key is a number, or a text compared without case
// exactly as QString::compare(..., Qt::CaseInsensitive) compares the texts it was made from.

#include <QString>
#include <QtGlobal>

class TvnSort_Key
{
public:
    static TvnSort_Key F_Number(qint64 xcNumber);
    static TvnSort_Key F_Text_Without_Case(const QString& xcText);

    // Below 0, 0 or above 0 as this key comes before, with or after the other; keys of one kind.
    int F_Compare(const TvnSort_Key& xcOther) const;

private:
    qint64 fNumber = 0;
    // Each UTF-16 unit folded in case on its own; surrogates stay as they are.
    QString fFolded;
    bool fIs_Text = false;
    // No surrogate among the units: the folded units compare as the texts do without case.
    bool fIs_Plain = true;
};
