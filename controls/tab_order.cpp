/*
 * Rewrites Qt's focus chain, either for a whole container by the height of its controls or for one
 * control added late. Both functions link neighbours pairwise with setTabOrder, each control
 * becoming the predecessor of the next.
 */
#include "controls/tab_order.h"

#include "controls/component_identity.h"

#include <QWidget>

namespace {

const char* const cTab_Order_Kinds[] = {"TvnCheckBox", "TvnListView", "TvnTreeView", "TvnMemo",     "TvnImage",
                                        "TvnRadioGroup", "TvnEdit",   "TvnSpinEdit", "TvnComboBox", "TvnButton"};

bool F_Is_Tab_Order_Kind(const QWidget* xcControl)
{
    for (const char* kind : cTab_Order_Kinds) {
        // inherits compares class names along the base classes, so derived controls count too and
        // no control header is needed.
        if (xcControl->inherits(kind)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QList<QWidget*> P_Arrange_Tab_Order(QWidget* xcContainer)
{
    QList<QWidget*> ordered;
    if (!xcContainer) {
        return ordered;
    }
    for (QObject* child : xcContainer->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isHidden() || F_Tag(control) == 99 || !F_Is_Tab_Order_Kind(control)) {
            continue;
        }
        qsizetype position = 0;
        // The strict comparison stops at an equal height: with controls at 10 and 30 placed,
        // another at 10 goes to position 0.
        while (position < ordered.size() && ordered.at(position)->y() < control->y()) {
            ++position;
        }
        ordered.insert(position, control);
    }
    QWidget* previous = nullptr;
    for (QWidget* control : ordered) {
        // A control without Tab focus stays in the returned list, but its neighbours are linked
        // past it.
        if (!(control->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        if (previous) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
    return ordered;
}

void P_Follow_In_Tab_Order(QWidget* xcContainer, QWidget* xvControl)
{
    QList<QWidget*> between;
    // The chain is a ring, so the check for the container ends the walk if the control is not met.
    // The widgets are collected first because setTabOrder changes the chain being walked.
    for (QWidget* widget = xcContainer->nextInFocusChain(); widget != xvControl && widget != xcContainer;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && !xvControl->isAncestorOf(widget)) {
            between.append(widget);
        }
    }
    QWidget* previous = xvControl;
    // From container, A, B, control the chain becomes container, control, A, B.
    for (QWidget* widget : between) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
