#include "core/text_functions.h"

QString F_Replace(const QString& xcText, const QString& xcOld, const QString& xcNew, bool xcIs_Case_Sensitive)
{
    if (xcOld.isEmpty()) {
        return xcText;
    }
    // Left to right, occurrences that do not overlap, without looking again at what was put in. A text without
    // the old part comes back as it is, without a copy.
    const Qt::CaseSensitivity sensitivity = xcIs_Case_Sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype at = xcText.indexOf(xcOld, 0, sensitivity);
    if (at < 0) {
        return xcText;
    }
    QString text;
    text.reserve(xcText.size() + qMax<qsizetype>(0, xcNew.size() - xcOld.size()) * 4);
    qsizetype from = 0;
    while (at >= 0) {
        text.append(QStringView(xcText).mid(from, at - from));
        text.append(xcNew);
        from = at + xcOld.size();
        at = xcText.indexOf(xcOld, from, sensitivity);
    }
    text.append(QStringView(xcText).mid(from));
    return text;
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

QString F_Shown_Caption(const QString& xcCaption)
{
    QString shown;
    shown.reserve(xcCaption.size());
    for (qsizetype index = 0; index < xcCaption.size(); ++index) {
        if (xcCaption.at(index) == QLatin1Char('&') && index + 1 < xcCaption.size()) {
            ++index;
        }
        shown.append(xcCaption.at(index));
    }
    return shown;
}
