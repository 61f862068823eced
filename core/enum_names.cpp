/*
 * Splits a comma-separated list into trimmed names, keeping their order and skipping empty parts.
 */
#include "core/enum_names.h"

QStringList vn::detail::F_Split_Enum_Names(const char* xcList)
{
    QStringList names;
    for (const QString& part : QString::fromLatin1(xcList).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        names.append(part.trimmed());
    }
    return names;
}
