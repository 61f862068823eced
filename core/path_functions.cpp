#include "core/path_functions.h"

void P_Arrange_Last_Backslash(QString& xvPath, bool xcIs_Add)
{
    if (xvPath.endsWith(QLatin1Char('/'))) {
        xvPath.chop(1);
    }
    if (xcIs_Add) {
        xvPath.append(QLatin1Char('/'));
    }
}

QString F_Arrange_Last_Backslash(const QString& xcPath, bool xcIs_Add)
{
    QString path = xcPath;
    P_Arrange_Last_Backslash(path, xcIs_Add);
    return path;
}

QString F_Pure_File_Name(const QString& xcPath)
{
    QString name = xcPath.mid(xcPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        name.truncate(dot);
    }
    return name;
}

bool F_Has_Extension(const QString& xcPath)
{
    return xcPath.lastIndexOf(QLatin1Char('.')) > xcPath.lastIndexOf(QLatin1Char('/'));
}

QString F_File_Extension(const QString& xcPath)
{
    return F_Has_Extension(xcPath) ? xcPath.mid(xcPath.lastIndexOf(QLatin1Char('.'))) : QString();
}
