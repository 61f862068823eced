#include "windows/title_bar_geometry.h"

#include <algorithm>

namespace {

const QString cEllipsis = QStringLiteral("...");

// The width of one side that a resize may set: within the limits, a maximum of 0 or less meaning none.
int F_Limited_Length(int xcLength, int xcMinimum, int xcMaximum)
{
    const int at_least = std::max(xcLength, std::max(xcMinimum, 1));
    return xcMaximum > 0 ? std::min(at_least, xcMaximum) : at_least;
}

}  // namespace

int F_Measured_Border_Width(int xcMeasured)
{
    return xcMeasured < 0 || xcMeasured > 12 ? 4 : xcMeasured;
}

int F_Title_Picture_Overhang(int xcBorder_Answer)
{
    return xcBorder_Answer == 0 ? 3 : xcBorder_Answer;
}

QVector<QRect> F_TitleBar_Button_Rects(const TRecord_TitleBar_Layout& xcLayout,
                                       const QVector<TRecord_TitleBar_Button_Slot>& xcButtons)
{
    QVector<QRect> rects;
    rects.reserve(xcButtons.size());
    int right = xcLayout._Bar_Width - xcLayout._Right_Button_XOffset + (xcLayout._Border_Answer - 1);
    for (const TRecord_TitleBar_Button_Slot& button : xcButtons) {
        if (!button._Is_Shown) {
            rects.append(QRect());
            continue;
        }
        const int width = button._Size.width();
        right -= button._Is_Close ? width : width + xcLayout._Button_Interval + 1;
        right = std::min(right, xcLayout._Bar_Width - width - 1);
        rects.append(QRect(QPoint(right, xcLayout._Button_Top), button._Size));
    }
    return rects;
}

int F_Caption_Room_Left(int xcLeft_Button_XOffset, int xcBorder_Answer)
{
    const int left = std::max(0, xcLeft_Button_XOffset - 4 - (xcBorder_Answer - 1));
    return left == 0 ? 6 : left;
}

int F_Caption_Room_Right(int xcBar_Width, const QVector<QRect>& xcButton_Rects)
{
    int right = xcBar_Width;
    for (const QRect& button : xcButton_Rects) {
        if (!button.isNull()) {
            right = std::min(right, button.left());
        }
    }
    return right;
}

QString F_TitleBar_Caption_Text(const QFontMetrics& xcMetrics, const QString& xcCaption, int xcRoom_Width)
{
    if (xcMetrics.horizontalAdvance(xcCaption) <= xcRoom_Width) {
        return xcCaption;
    }
    QString rest = xcCaption;
    while (!rest.isEmpty() && xcMetrics.horizontalAdvance(rest + cEllipsis) > xcRoom_Width) {
        rest.chop(rest.size() >= 2 && rest.at(rest.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    const QString shortened = rest + cEllipsis;
    return xcMetrics.horizontalAdvance(shortened) <= xcRoom_Width ? shortened : QString();
}

QPoint F_TitleBar_Caption_Point(int xcBar_Width, const QSize& xcText_Size, int xcButton_Top, int xcButton_Height)
{
    return {xcBar_Width / 2 - xcText_Size.width() / 2,
            xcButton_Top + (xcButton_Height - xcText_Size.height()) / 2};
}

TRecord_Frame_Hit F_Frame_Hit_Test(const QRect& xcWindow_Rect, const QPoint& xcPoint, int xcGrip,
                                   const QRect& xcCaption_Rect, const QVector<QRect>& xcButton_Rects)
{
    TRecord_Frame_Hit hit;
    if (!xcWindow_Rect.contains(xcPoint)) {
        return hit;
    }
    if (xcGrip > 0) {
        hit._Edges.setFlag(Qt::LeftEdge, xcPoint.x() < xcWindow_Rect.left() + xcGrip);
        hit._Edges.setFlag(Qt::RightEdge, xcPoint.x() > xcWindow_Rect.right() - xcGrip);
        hit._Edges.setFlag(Qt::TopEdge, xcPoint.y() < xcWindow_Rect.top() + xcGrip);
        hit._Edges.setFlag(Qt::BottomEdge, xcPoint.y() > xcWindow_Rect.bottom() - xcGrip);
        if (hit._Edges) {
            return hit;
        }
    }
    for (int index = 0; index < xcButton_Rects.size(); ++index) {
        if (xcButton_Rects.at(index).contains(xcPoint)) {
            hit._Button_Index = index;
            return hit;
        }
    }
    hit._Is_Caption = xcCaption_Rect.contains(xcPoint);
    return hit;
}

QRect F_Resized_Bounds(const QRect& xcStart_Bounds, Qt::Edges xcEdges, const QPoint& xcTravel,
                       const QSize& xcMinimum_Size, const QSize& xcMaximum_Size)
{
    QRect bounds = xcStart_Bounds;
    if (xcEdges & Qt::LeftEdge) {
        const int width = F_Limited_Length(xcStart_Bounds.width() - xcTravel.x(), xcMinimum_Size.width(),
                                           xcMaximum_Size.width());
        bounds.setLeft(xcStart_Bounds.right() + 1 - width);
    } else if (xcEdges & Qt::RightEdge) {
        bounds.setWidth(F_Limited_Length(xcStart_Bounds.width() + xcTravel.x(), xcMinimum_Size.width(),
                                         xcMaximum_Size.width()));
    }
    if (xcEdges & Qt::TopEdge) {
        const int height = F_Limited_Length(xcStart_Bounds.height() - xcTravel.y(), xcMinimum_Size.height(),
                                            xcMaximum_Size.height());
        bounds.setTop(xcStart_Bounds.bottom() + 1 - height);
    } else if (xcEdges & Qt::BottomEdge) {
        bounds.setHeight(F_Limited_Length(xcStart_Bounds.height() + xcTravel.y(), xcMinimum_Size.height(),
                                          xcMaximum_Size.height()));
    }
    return bounds;
}
