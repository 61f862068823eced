#include "controls/page_control_tab_bar.h"

#include "controls/page_control.h"
#include "core/error_boundary.h"

#include <QMouseEvent>

namespace {

// How far the pointer moves with the button held before a tab drag begins.
constexpr int cTab_Drag_Threshold = 20;

}  // namespace

TvnPage_Tab_Bar::TvnPage_Tab_Bar(TvnPageControl* xcOwner)
    : QTabBar(xcOwner)
    , fOwner(xcOwner)
{
}

void TvnPage_Tab_Bar::P_Set_Tab_Height(int xcHeight)
{
    fTab_Height = xcHeight;
    setVisible(xcHeight > 0);
    updateGeometry();
}

QSize TvnPage_Tab_Bar::tabSizeHint(int xcIndex) const
{
    QSize size = QTabBar::tabSizeHint(xcIndex);
    if (fTab_Height > 0) {
        size.setHeight(fTab_Height);
    }
    return size;
}

bool TvnPage_Tab_Bar::F_Is_Drag_Area(const QPoint& xcPoint) const
{
    if (tabAt(xcPoint) >= 0) {
        return true;
    }
    int right = 0;
    for (int index = 0; index < count(); ++index) {
        right = qMax(right, tabRect(index).right());
    }
    return xcPoint.x() > right;
}

void TvnPage_Tab_Bar::mousePressEvent(QMouseEvent* xcEvent)
{
    fOwner->P_Run_As_User_Change([&] { QTabBar::mousePressEvent(xcEvent); });
    const Qt::KeyboardModifiers modifiers = xcEvent->modifiers();
    if ((modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier)) {
        return;
    }
    const QPoint point = xcEvent->position().toPoint();
    if (xcEvent->button() == Qt::RightButton) {
        const int index = tabAt(point);
        if (index >= 0) {
            fOwner->setCurrentIndex(index);
            fOwner->P_Popup_At(xcEvent->globalPosition().toPoint());
        }
    } else if (xcEvent->button() == Qt::LeftButton && fOwner->aIs_DragDrop() && (modifiers & Qt::AltModifier)
               && F_Is_Drag_Area(point)) {
        fIs_Drag_Pending = true;
        fDrag_Start = point;
    }
}

void TvnPage_Tab_Bar::mouseMoveEvent(QMouseEvent* xcEvent)
{
    if (fIs_Drag_Pending && (xcEvent->buttons() & Qt::LeftButton)
        && (xcEvent->position().toPoint() - fDrag_Start).manhattanLength() >= cTab_Drag_Threshold) {
        fIs_Dragging = true;
    }
    if (!fIs_Dragging) {
        QTabBar::mouseMoveEvent(xcEvent);
    }
}

void TvnPage_Tab_Bar::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    const bool is_Drop = fIs_Dragging && xcEvent->button() == Qt::LeftButton;
    if (xcEvent->button() == Qt::LeftButton) {
        fIs_Drag_Pending = false;
        fIs_Dragging = false;
    }
    if (is_Drop) {
        // The drop stores the new order of the pages.
        P_Guard([this, xcEvent] { fOwner->P_Drop_Tab_At(xcEvent->position().toPoint()); }, objectName());
        return;
    }
    fOwner->P_Run_As_User_Change([&] { QTabBar::mouseReleaseEvent(xcEvent); });
}

void TvnPage_Tab_Bar::keyPressEvent(QKeyEvent* xcEvent)
{
    fOwner->P_Run_As_User_Change([&] { QTabBar::keyPressEvent(xcEvent); });
}

void TvnPage_Tab_Bar::wheelEvent(QWheelEvent* xcEvent)
{
    fOwner->P_Run_As_User_Change([&] { QTabBar::wheelEvent(xcEvent); });
}
