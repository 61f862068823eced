#include "core/text_functions.h"

QString F_Replace(const QString& xcText, const QString& xcOld, const QString& xcNew, bool xcIs_Case_Sensitive)
{
    if (xcOld.isEmpty()) {
        return xcText;
    }
    QString text = xcText;
    return text.replace(xcOld, xcNew, xcIs_Case_Sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

QString F_Add_Prefix(const QString& xcText, const QString& xcPrefix)
{
    if (xcText.left(xcPrefix.size()).toLower() == xcPrefix) {
        return xcText;
    }
    return xcPrefix + xcText;
}

QString F_Password_Mask(const QString& xcText)
{
    return QString(xcText.size(), QLatin1Char('*'));
}

void P_Add_Mask_Chars(quint16 xcCount, QString& xvText)
{
    xvText.append(QString(xcCount, QLatin1Char('*')));
}

QStringList F_sList_For_Characters(const QString& xcText)
{
    QStringList characters;
    for (qsizetype at = 0; at < xcText.size();) {
        const bool is_pair = xcText.at(at).isHighSurrogate() && at + 1 < xcText.size() &&
                             xcText.at(at + 1).isLowSurrogate();
        const qsizetype width = is_pair ? 2 : 1;
        characters.append(xcText.mid(at, width));
        at += width;
    }
    return characters;
}

int F_Text_Length(const QString& xcText, bool xcIs_In_Bytes)
{
    if (!xcIs_In_Bytes) {
        return static_cast<int>(xcText.size());
    }
    int bytes = 0;
    for (const QString& character : F_sList_For_Characters(xcText)) {
        bytes += character.at(0).unicode() < 0x80 ? 1 : 2;
    }
    return bytes;
}

QStringList F_Sort_By_Length(const QStringList& xcList)
{
    QStringList sorted;
    for (const QString& item : xcList) {
        // Before the first item at least as long: shorter items stay ahead, an equal one follows the new item.
        qsizetype position = 0;
        while (position < sorted.size() && sorted.at(position).size() < item.size()) {
            ++position;
        }
        sorted.insert(position, item);
    }
    return sorted;
}
