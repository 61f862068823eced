#include "windows/placement_geometry.h"

#include <algorithm>

namespace {

using enum TEnum_Form_Position_Style;

// The limit that wins over the stored side, or the side itself.
int F_Limited_Side(int xcSide, int xcMinimum, int xcMaximum)
{
    if (xcMaximum > 0 && xcSide > xcMaximum) {
        return xcMaximum;
    }
    if (xcMinimum > 0 && xcSide < xcMinimum) {
        return xcMinimum;
    }
    return xcSide;
}

int F_Side_Within_Screen(int xcSide, int xcScreen_Side)
{
    constexpr int cScreen_Room = 40;
    return xcScreen_Side > 0 && xcSide + cScreen_Room > xcScreen_Side ? xcScreen_Side - cScreen_Room : xcSide;
}

// The new start of a window that reaches past the monitor's far edge on a monitor with none beyond it: its far
// edge on the monitor's, yet never before the monitor's start.
int F_Pulled_Start(int xcStart, int xcLength, int xcMonitor_Start, int xcMonitor_Length, bool xcIs_Last_Monitor)
{
    const int monitor_end = xcMonitor_Start + xcMonitor_Length;
    if (!xcIs_Last_Monitor || xcStart + xcLength < monitor_end) {
        return xcStart;
    }
    return std::max(monitor_end - xcLength, xcMonitor_Start);
}

}  // namespace

std::optional<TRecord_Style_Position> F_Style_Position(TEnum_Form_Position_Style xcStyle,
                                                       const TRecord_Mother_Place& xcMother, QSize xcChild,
                                                       QPoint xcMargin, QSize xcWhole_Screen)
{
    const int mx = xcMother._Recorded.x();
    const int my = xcMother._Recorded.y();
    const int mw = xcMother._Size.width();
    const int mh = xcMother._Size.height();
    const int cw = xcChild.width();
    const int ch = xcChild.height();
    const int margin_x = xcMargin.x();
    const int margin_y = xcMargin.y();

    const int centre_x = mx + mw / 2 + margin_x - cw / 2;
    const int centre_y = my + mh / 2 + margin_y - ch / 2;
    const int left_outside = mx + margin_x - cw;
    const int left_inside = mx + margin_x;
    const int right_inside = mx + mw + margin_x - cw;
    const int right_outside = mx + mw + margin_x;
    const int top_inside = my + margin_y;
    const int bottom_inside = my + mh + margin_y - ch;
    const int below = my + mh + margin_y;

    TRecord_Style_Position position;
    switch (xcStyle) {
    case fps_Normal:
        return std::nullopt;
    case fps_Mother_Center_n_Child_Right: {
        const int mother_left = xcWhole_Screen.width() / 2 - mw / 2 - cw / 2;
        position._Mother_Left = mother_left;
        position._Child = QPoint(mother_left + mw + margin_x, top_inside);
        break;
    }
    case fps_Mother_Center_n_Child_Left: {
        const int mother_left = xcWhole_Screen.width() / 2 + cw / 2 - mw / 2;
        position._Mother_Left = mother_left;
        position._Child = QPoint(mother_left - cw + margin_x, top_inside);
        break;
    }
    case fps_Child_Inside_LB: position._Child = QPoint(left_inside, bottom_inside); break;
    case fps_Child_Inside_LC: position._Child = QPoint(left_inside, centre_y); break;
    case fps_Child_Inside_LT: position._Child = QPoint(left_inside, top_inside); break;
    case fps_Child_Inside_RT: position._Child = QPoint(right_inside, top_inside); break;
    case fps_Child_Inside_RC: position._Child = QPoint(right_inside, centre_y); break;
    case fps_Child_Inside_RB: position._Child = QPoint(right_inside, bottom_inside); break;
    case fps_Child_LT: position._Child = QPoint(left_outside, top_inside); break;
    case fps_Child_LC: position._Child = QPoint(left_outside, centre_y); break;
    case fps_Child_LB: position._Child = QPoint(left_outside, bottom_inside); break;
    case fps_Child_RT: position._Child = QPoint(right_outside, top_inside); break;
    case fps_Child_RC: position._Child = QPoint(right_outside, centre_y); break;
    case fps_Child_RB: position._Child = QPoint(right_outside, bottom_inside); break;
    case fps_Child_TC: position._Child = QPoint(centre_x, top_inside); break;
    case fps_Child_LBB: position._Child = QPoint(xcMother._Current_Left + margin_x, below); break;
    case fps_Child_RBR: position._Child = QPoint(right_inside, below); break;
    case fps_Child_T: position._Child = QPoint(centre_x, top_inside - ch); break;
    case fps_Child_B: position._Child = QPoint(centre_x, below); break;
    case fps_Child_Center_over_Mother: position._Child = QPoint(centre_x, centre_y); break;
    case fps_Main_Monitor_Center:
        position._Child = QPoint(xcWhole_Screen.width() / 2 + margin_x - cw / 2,
                                 xcWhole_Screen.height() / 2 + margin_y - ch / 2);
        break;
    }
    return position;
}

bool F_Is_Style_Against_Mother(TEnum_Form_Position_Style xcStyle)
{
    return xcStyle != fps_Normal && xcStyle != fps_Main_Monitor_Center;
}

QPoint F_Centered_Position(const QRect& xcArea, QSize xcSize)
{
    return QPoint(xcArea.x() + xcArea.width() / 2 - xcSize.width() / 2,
                  xcArea.y() + xcArea.height() / 2 - xcSize.height() / 2);
}

QSize F_Restored_Size(QSize xcStored, QSize xcMinimum, QSize xcMaximum, QSize xcWhole_Screen)
{
    const int width = F_Limited_Side(xcStored.width(), xcMinimum.width(), xcMaximum.width());
    const int height = F_Limited_Side(xcStored.height(), xcMinimum.height(), xcMaximum.height());
    return QSize(F_Side_Within_Screen(width, xcWhole_Screen.width()),
                 F_Side_Within_Screen(height, xcWhole_Screen.height()));
}

QPoint F_Pulled_Back_Position(const QRect& xcWindow, const QList<QRect>& xcMonitors, const QRect& xcPrimary)
{
    if (xcMonitors.isEmpty()) {
        return xcWindow.topLeft();
    }
    const auto holder = std::find_if(xcMonitors.cbegin(), xcMonitors.cend(),
                                     [&](const QRect& xcMonitor) { return xcMonitor.contains(xcWindow.topLeft()); });
    if (holder == xcMonitors.cend()) {
        return F_Centered_Position(xcPrimary, xcWindow.size());
    }
    const QRect monitor = *holder;
    const bool is_lowest = std::none_of(xcMonitors.cbegin(), xcMonitors.cend(),
                                        [&](const QRect& xcOther) { return xcOther.top() > monitor.top(); });
    const bool is_rightmost = std::none_of(xcMonitors.cbegin(), xcMonitors.cend(),
                                           [&](const QRect& xcOther) { return xcOther.left() > monitor.left(); });
    return QPoint(F_Pulled_Start(xcWindow.x(), xcWindow.width(), monitor.x(), monitor.width(), is_rightmost),
                  F_Pulled_Start(xcWindow.y(), xcWindow.height(), monitor.y(), monitor.height(), is_lowest));
}

QRect F_Fitted_In_Area(QPoint xcPosition, QSize xcSize, const QRect& xcArea)
{
    const QSize size = xcSize.boundedTo(xcArea.size());
    const int left = std::clamp(xcPosition.x(), xcArea.left(), xcArea.left() + xcArea.width() - size.width());
    const int top = std::clamp(xcPosition.y(), xcArea.top(), xcArea.top() + xcArea.height() - size.height());
    return QRect(QPoint(left, top), size);
}
