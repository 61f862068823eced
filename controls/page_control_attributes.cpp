// The attributes of a page control's sheets, kept as "Key=Value" pairs joined by ";" in the sheet's HelpKeyword.

#include "controls/page_control.h"

#include "core/string_lists.h"

#include <QVariant>
#include <QWidget>

namespace {

const QString cKey_Is_Hide = QStringLiteral("Is_Hide");
const QString cKey_Root = QStringLiteral("Root");
const QString cKey_ImageIndex_for_Root = QStringLiteral("ImageIndex_for_Root");
const QString cKey_Group = QStringLiteral("Group");
const QString cKey_ImageIndex_for_Group = QStringLiteral("ImageIndex_for_Group");
const QString cPair_Delimiter = QStringLiteral(";");
const char* const cHelpKeyword = "HelpKeyword";

QStringList F_Pairs(const QWidget* xcTabSheet)
{
    return xcTabSheet ? F_Split_To_sList(xcTabSheet->property(cHelpKeyword).toString(), cPair_Delimiter)
                      : QStringList();
}

// The key of a pair: its text before the first "="; empty for a text without one.
QString F_Pair_Key(const QString& xcPair)
{
    const qsizetype at = xcPair.indexOf(QLatin1Char('='));
    return at < 0 ? QString() : xcPair.left(at);
}

QString F_Attribute(const QWidget* xcTabSheet, const QString& xcKey)
{
    for (const QString& pair : F_Pairs(xcTabSheet)) {
        if (F_Pair_Key(pair) == xcKey) {
            return pair.mid(xcKey.size() + 1);
        }
    }
    return QString();
}

int F_Integer_Attribute(const QWidget* xcTabSheet, const QString& xcKey)
{
    bool is_Number = false;
    const int value = F_Attribute(xcTabSheet, xcKey).toInt(&is_Number);
    return is_Number ? value : -1;
}

void P_Write_Attribute(QWidget* xcTabSheet, const QString& xcKey, const QString& xcValue)
{
    if (!xcTabSheet) {
        return;
    }
    QStringList pairs;
    bool is_Written = false;
    for (const QString& pair : F_Pairs(xcTabSheet)) {
        if (pair.isEmpty()) {
            continue;
        }
        if (is_Written || F_Pair_Key(pair) != xcKey) {
            pairs.append(pair);
            continue;
        }
        is_Written = true;
        if (!xcValue.isEmpty()) {
            pairs.append(xcKey + QLatin1Char('=') + xcValue);
        }
    }
    if (!is_Written && !xcValue.isEmpty()) {
        pairs.append(xcKey + QLatin1Char('=') + xcValue);
    }
    xcTabSheet->setProperty(cHelpKeyword, F_Join_sList(pairs, cPair_Delimiter));
}

}  // namespace

bool TvnPageControl::F_Is_Hide_From_TabSheet(const QWidget* xcTabSheet)
{
    return F_Attribute(xcTabSheet, cKey_Is_Hide) == QLatin1String("True");
}

QString TvnPageControl::F_Root_From_TabSheet(const QWidget* xcTabSheet)
{
    return F_Attribute(xcTabSheet, cKey_Root);
}

int TvnPageControl::F_ImageIndex_for_Root_From_TabSheet(const QWidget* xcTabSheet)
{
    return F_Integer_Attribute(xcTabSheet, cKey_ImageIndex_for_Root);
}

QString TvnPageControl::F_Group_From_TabSheet(const QWidget* xcTabSheet)
{
    return F_Attribute(xcTabSheet, cKey_Group);
}

int TvnPageControl::F_ImageIndex_for_Group_From_TabSheet(const QWidget* xcTabSheet)
{
    return F_Integer_Attribute(xcTabSheet, cKey_ImageIndex_for_Group);
}

void TvnPageControl::P_Is_Hide_From_TabSheet(QWidget* xcTabSheet, bool xcIs_Hide)
{
    P_Write_Attribute(xcTabSheet, cKey_Is_Hide, xcIs_Hide ? QStringLiteral("True") : QStringLiteral("False"));
}

void TvnPageControl::P_Root_From_TabSheet(QWidget* xcTabSheet, const QString& xcRoot)
{
    P_Write_Attribute(xcTabSheet, cKey_Root, xcRoot);
}

void TvnPageControl::P_ImageIndex_for_Root_From_TabSheet(QWidget* xcTabSheet, int xcImageIndex)
{
    P_Write_Attribute(xcTabSheet, cKey_ImageIndex_for_Root, QString::number(xcImageIndex));
}

void TvnPageControl::P_Group_From_TabSheet(QWidget* xcTabSheet, const QString& xcGroup)
{
    P_Write_Attribute(xcTabSheet, cKey_Group, xcGroup);
}

void TvnPageControl::P_ImageIndex_for_Group_From_TabSheet(QWidget* xcTabSheet, int xcImageIndex)
{
    P_Write_Attribute(xcTabSheet, cKey_ImageIndex_for_Group, QString::number(xcImageIndex));
}
