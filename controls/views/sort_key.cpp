#include "controls/views/sort_key.h"

#include <QChar>

TvnSort_Key TvnSort_Key::F_Number(qint64 xcNumber)
{
    TvnSort_Key key;
    key.fNumber = xcNumber;
    return key;
}

TvnSort_Key TvnSort_Key::F_Text_Without_Case(const QString& xcText)
{
    TvnSort_Key key;
    key.fIs_Text = true;
    key.fFolded = xcText;
    char16_t* unit = reinterpret_cast<char16_t*>(key.fFolded.data());
    for (char16_t* const end = unit + key.fFolded.size(); unit != end; ++unit) {
        if (QChar::isSurrogate(*unit)) {
            key.fIs_Plain = false;
        } else {
            *unit = static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(*unit)));
        }
    }
    return key;
}

int TvnSort_Key::F_Compare(const TvnSort_Key& xcOther) const
{
    if (!fIs_Text) {
        return fNumber < xcOther.fNumber ? -1 : (fNumber > xcOther.fNumber ? 1 : 0);
    }
    // Folding a folded unit again changes nothing, so the comparison without case of the folded texts is that of
    // the texts; with no surrogates in either, that is the order of their folded units.
    if (fIs_Plain && xcOther.fIs_Plain) {
        return QStringView(fFolded).compare(QStringView(xcOther.fFolded), Qt::CaseSensitive);
    }
    return QStringView(fFolded).compare(QStringView(xcOther.fFolded), Qt::CaseInsensitive);
}
