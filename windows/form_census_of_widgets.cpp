/*
 * Gives the core a function that lists the application's current top-level widgets on request,
 * leaving out menus, which Qt also reports as top-level windows.
 */
#include "windows/form_census_of_widgets.h"

#include "core/form_census.h"

#include <QApplication>
#include <QWidget>

namespace {
QList<QObject*> F_Top_Level_Forms()
{
    QList<QObject*> forms;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (widget->isWindow() && !widget->inherits("QMenu")) {
            forms.append(widget);
        }
    }
    return forms;
}
}  // namespace

void P_Install_Widget_Form_Census()
{
    P_Install_Form_Census(&F_Top_Level_Forms);
}
