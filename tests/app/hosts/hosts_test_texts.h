#pragma once
// The hosts list and the hosts file as the hosts tests read them: the list view's rows and the entry lines of the
// program's section.

#include "controls/views/list_view.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace vntest {

// The rows of the hosts list's view from the top: check state ("1"/"0"), IP and domain joined with "|".
inline QStringList F_Hosts_Rows_Shown(const TvnListView& xcView)
{
    QStringList rows;
    for (int index = 0; index < xcView.F_Count(); ++index) {
        const TvnListItem* row = xcView.topLevelItem(index);
        rows.append(QStringList{xcView.F_Is_Checked(index) ? "1" : "0", row->text(1), row->text(2)}.join('|'));
    }
    return rows;
}

// The lines between the program's section head (the dash line, "Added by", the dash line, a blank) and its closing
// line, without empty lines; "<no section>" when the text has none.
inline QStringList F_Hosts_Section_Lines(const QString& xcText)
{
    const QStringList lines = xcText.split(QLatin1Char('\n'));
    const qsizetype head = lines.indexOf(QRegularExpression(QStringLiteral("#\\tAdded by .*")));
    const qsizetype end = lines.indexOf(QStringLiteral("#\tEnd of the entries added by Velnor Host Manager"));
    if (head < 0 || end < head) {
        return {QStringLiteral("<no section>")};
    }
    QStringList section = lines.mid(head + 3, end - head - 3);
    section.removeAll(QString());
    return section;
}

// An entry's line: "# " when it is switched off, the IP, 13 blanks, the domain.
inline QString F_Hosts_Line(const QString& xcIP, const QString& xcDomain, bool xcIs_Use = true)
{
    return (xcIs_Use ? QString() : QStringLiteral("# ")) + xcIP + QString(13, QLatin1Char(' ')) + xcDomain;
}

// What a resolver reads from a hosts file: each line without what follows a "#", split on blanks and tabs, its
// first word the address and each further word a name it maps; "name=address" for each name, in file order.
inline QStringList F_Resolved_Names(const QString& xcText)
{
    QStringList names;
    for (const QString& line : xcText.split(QLatin1Char('\n'))) {
        const QStringList words =
            line.left(line.indexOf(QLatin1Char('#'))).split(QRegularExpression(QStringLiteral("[ \t\r]+")),
                                                             Qt::SkipEmptyParts);
        for (qsizetype index = 1; index < words.size(); ++index) {
            names.append(words.at(index) + QLatin1Char('=') + words.first());
        }
    }
    return names;
}

}  // namespace vntest
