#pragma once
// Lets GoogleTest print Qt texts and lists of texts readably in its failure messages.

#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& xcText, std::ostream* xvStream)
{
    *xvStream << '"' << xcText.toStdString() << '"';
}

inline void PrintTo(const QStringList& xcList, std::ostream* xvStream)
{
    *xvStream << '{';
    for (qsizetype index = 0; index < xcList.size(); ++index) {
        *xvStream << (index ? ", " : "") << '"' << xcList.at(index).toStdString() << '"';
    }
    *xvStream << '}';
}
QT_END_NAMESPACE
