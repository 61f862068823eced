/*
 * Works out sizes and positions from the current size of the form or parent and writes them
 * straight to the widgets. Only F_Set_Height_By_Owner sets anchors, so centring and rows need
 * another call after the parent is resized. P_Arrange_Buttons_Evenly just gathers its arguments
 * and leaves the arithmetic to P_Arrange_Controls_Evenly.
 */
#include "controls/control_layout.h"

#include "controls/control_align.h"
#include "controls/form_access.h"

#include <QWidget>

namespace {

int F_Bottom_Area_Height(TEnum_Body_Type xcBody_Type)
{
    switch (xcBody_Type) {
    case TEnum_Body_Type::bt_StatusBar: return 22;
    case TEnum_Body_Type::bt_StatusBar_n_Button: return 48;
    case TEnum_Body_Type::bt_StatusBar_2_n_Button: return 70;
    case TEnum_Body_Type::bt_Button: return 26;
    default: return 0;
    }
}

}  // namespace

int F_Set_Height_By_Owner(QWidget* xcControl, TEnum_Body_Type xcBody_Type)
{
    const QWidget* form = F_Form_Of(xcControl);
    if (!form) {
        return xcControl ? xcControl->height() : 0;
    }
    // In a form 500 high, bt_StatusBar_n_Button gives 500 - 34 - 48 = 418. The anchors are off
    // during the resize and come back once the new height is in place.
    P_Set_Anchors(xcControl, Qt::Edges());
    xcControl->resize(xcControl->width(), form->height() - 34 - F_Bottom_Area_Height(xcBody_Type));
    P_Set_Anchors(xcControl, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    return xcControl->height();
}

void P_Align_Center_Horizontally(QWidget* xcControl)
{
    if (xcControl && xcControl->parentWidget()) {
        xcControl->move(xcControl->parentWidget()->width() / 2 - xcControl->width() / 2, xcControl->y());
    }
}

void P_Arrange_Controls_Evenly(QList<QWidget*>& xvControls, quint16 xcMargin)
{
    // Runs from the end, so that removing an entry does not shift those still to be visited.
    for (qsizetype index = xvControls.size() - 1; index >= 0; --index) {
        if (!xvControls.at(index) || xvControls.at(index)->isHidden()) {
            xvControls.removeAt(index);
        }
    }
    const int count = int(xvControls.size());
    const QWidget* parent = count > 0 ? xvControls.first()->parentWidget() : nullptr;
    if (!parent) {
        return;
    }
    // Three controls in a parent 300 wide with margin 5 get (300 - 10 - 10) / 3 + 1 = 94 each, at
    // 5, 104 and 203. An empty list has returned above, so count is not 0 here.
    const int width = (parent->width() - 2 * xcMargin - 5 * (count - 1)) / count + 1;
    for (int index = 0; index < count; ++index) {
        QWidget* control = xvControls.at(index);
        control->setGeometry(xcMargin + index * (width + 5), control->y(), width, control->height());
    }
}

void P_Arrange_Buttons_Evenly(QWidget* xcControl_1, QWidget* xcControl_2, QWidget* xcControl_3,
                              QWidget* xcControl_4)
{
    QList<QWidget*> controls;
    for (QWidget* control : {xcControl_1, xcControl_2, xcControl_3, xcControl_4}) {
        if (control && !control->isHidden()) {
            controls.append(control);
        }
    }
    P_Arrange_Controls_Evenly(controls, 5);
}
