#pragma once
// The screen snap of a window: when a move leaves the window's frame within the snap distance of an edge of its
// screen's work area, the window is pulled onto that edge. The main window's snap action switches it on and off.

#include <QPoint>
#include <QRect>

class QWidget;

// The place of the frame after the snap: each side within xcDistance pixels of the matching side of the area
// (inside or outside it) is put onto that side; the left and top sides win over the right and bottom ones. A
// distance of 0 or less snaps nothing.
QPoint F_Snapped_Position(const QRect& xcFrame, const QRect& xcArea, int xcDistance);

// Switches the snap of the window on (at the distance) or off. Switching on again changes the distance only.
void P_Set_Screen_Snap(QWidget* xcForm, bool xcIs_Snap, int xcDistance);
// Whether the window snaps, and at which distance (0 when it does not).
int F_Screen_Snap_Distance(const QWidget* xcForm);
