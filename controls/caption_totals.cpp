/*
 * Puts a count behind the title of a label, a group box or a tab. The suffix is worked out first
 * from the two totals, then the control's type decides where the text goes and which stored title
 * stands in for a missing one.
 */
#include "controls/caption_totals.h"

#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/tab_sheets.h"
#include "core/number_functions.h"

#include <QTabWidget>
#include <QVariant>

namespace {

QString F_Total_Suffix(const TRecord_For_Total& xcRecord)
{
    // With a total of 1500, an item total of -1 gives " (1,500) " and one of 20 gives " (20/1,500)
    // ". An item total of 0 still takes the second form.
    if (xcRecord._Total <= 0) {
        return QString();
    }
    const QString total = F_Number_With_Comma(xcRecord._Total, true);
    if (xcRecord._Item_Total <= -1) {
        return QStringLiteral(" (") + total + QStringLiteral(") ");
    }
    return QStringLiteral(" (") + F_Number_With_Comma(xcRecord._Item_Total, true) + QLatin1Char('/') + total
           + QStringLiteral(") ");
}

}  // namespace

void P_Show_Total_on_Control(const TRecord_For_Total& xcRecord)
{
    QWidget* control = xcRecord._Control;
    if (!control) {
        return;
    }
    const QString suffix = F_Total_Suffix(xcRecord);
    const bool is_Own_Title = !xcRecord._Title.isEmpty();
    if (auto* label = qobject_cast<TvnLabel*>(control)) {
        label->P_Set_Caption((is_Own_Title ? xcRecord._Title : label->aTitle()) + suffix);
    } else if (auto* group_Box = qobject_cast<TvnGroupBox*>(control)) {
        group_Box->setTitle((is_Own_Title ? xcRecord._Title : group_Box->aTitle()) + suffix);
    } else if (QTabWidget* tab_Widget = F_Tab_Widget_Of_Sheet(control)) {
        // The title is read from the property and not from the tab's present text, so repeated
        // calls do not pile up suffixes.
        const QString title = is_Own_Title ? xcRecord._Title : control->property("HelpKeyword").toString();
        tab_Widget->setTabText(tab_Widget->indexOf(control), title + suffix);
    }
}

void P_Get_GroupBox_Title(const QWidget* xcControl, QString& xvTitle)
{
    if (auto* group_Box = qobject_cast<const TvnGroupBox*>(xcControl)) {
        xvTitle = group_Box->aTitle();
    }
}
