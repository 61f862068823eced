#pragma once
// The geometry of window placement, free of windows: where a position style puts a child window against its
// mother, the size a form gets back from its stored size and limits, and pulling a window back onto a monitor.
// Halves are integer halves rounded toward zero.

#include "core/enums.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// What the style table reads of the mother window.
struct TRecord_Mother_Place
{
    // Its recorded position (where it was last placed or moved to by the user).
    QPoint _Recorded;
    // Its present Left (fps_Child_LBB places against this rather than the recorded position).
    int _Current_Left = 0;
    QSize _Size;
};

// Where a style puts the child; the two "mother centre" styles also move the mother to a new Left.
struct TRecord_Style_Position
{
    QPoint _Child;
    std::optional<int> _Mother_Left;
};

// The child's position by the style, with the margins added, against the mother; xcWhole_Screen is the size of
// the area covered by all monitors. fps_Normal has no style position (the saved position is used instead).
std::optional<TRecord_Style_Position> F_Style_Position(TEnum_Form_Position_Style xcStyle,
                                                       const TRecord_Mother_Place& xcMother, QSize xcChild,
                                                       QPoint xcMargin, QSize xcWhole_Screen);

// Whether the style places the child against a mother window (every style but fps_Normal and
// fps_Main_Monitor_Center).
bool F_Is_Style_Against_Mother(TEnum_Form_Position_Style xcStyle);

// The top-left corner that centres a window of the size in the area.
QPoint F_Centered_Position(const QRect& xcArea, QSize xcSize);

// The size a form gets back: a maximum above 0 that the stored size exceeds wins, otherwise a minimum above 0
// that it falls short of (width and height separately); then a side that together with 40 pixels is larger than
// the area covered by all monitors becomes that side less 40.
QSize F_Restored_Size(QSize xcStored, QSize xcMinimum, QSize xcMaximum, QSize xcWhole_Screen);

// Where a window must go to stay on a monitor. The monitor holding its top-left corner (the first in the list;
// left and top edges inclusive) keeps it: when the window reaches over that monitor's bottom and no monitor lies
// lower, it moves up until its bottom edge lies on the monitor's bottom edge; the same to the right. It never
// moves above the monitor's top or left of its left edge, so its title bar stays reachable. A corner on no monitor
// centres the window on the primary monitor. Without monitors the window stays where it is.
QPoint F_Pulled_Back_Position(const QRect& xcWindow, const QList<QRect>& xcMonitors, const QRect& xcPrimary);

// A window of the position and size made to fit in the area, which must not be empty: each side no longer than the
// area's, then moved the least that puts it wholly inside. Any numbers are taken, the largest ones included.
QRect F_Fitted_In_Area(QPoint xcPosition, QSize xcSize, const QRect& xcArea);
