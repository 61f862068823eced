#include "controls/tab_sheets.h"

#include <QStackedWidget>
#include <QTabWidget>

QTabWidget* F_Tab_Widget_Of_Sheet(const QWidget* xcWidget)
{
    // A tab widget keeps its pages in a stacked widget of its own.
    const QWidget* stack = xcWidget ? xcWidget->parentWidget() : nullptr;
    if (!qobject_cast<const QStackedWidget*>(stack)) {
        return nullptr;
    }
    auto* tab_Widget = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tab_Widget && tab_Widget->indexOf(const_cast<QWidget*>(xcWidget)) >= 0 ? tab_Widget : nullptr;
}
