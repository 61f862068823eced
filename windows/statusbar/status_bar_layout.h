#pragma once
// The width layout of a status bar, as pure functions on numbers and rectangles (no widget involved).
//
// The auto-width rule: fixed items keep their requested width and leave the pool; the free width (the available
// width less the fixed widths) is then shared among the items left in proportion to their requested widths, in
// passes; an item whose share is at or below its minimum width gets its minimum and leaves the pool, and another
// pass follows; the first pass that takes nothing out gives every remaining item its share. The shares of one
// pass add up to that pass's free width exactly.

#include <QPoint>
#include <QRect>
#include <QVector>

// One item of the auto-width rule: a panel or the separator after it.
struct TRecord_AutoWidth_Item
{
    int _Min_Width = 0;
    int _Width = 0;
    bool _Is_Fixed = false;
};

// The computed width of every item, in order.
QVector<int> F_Calculate_Auto_Widths(const QVector<TRecord_AutoWidth_Item>& xcItems, int xcAvailable_Width);

// One visible panel as the bar lays it out.
struct TRecord_StatusBar_Layout_Panel
{
    // The layout minimum width and width (the panel's effective values with the style's allowances added).
    int _Min_Width = 0;
    int _Width = 0;
    // The panel's effective Fixed flag.
    bool _Is_Fixed = true;
};

struct TRecord_StatusBar_Layout
{
    // One rectangle per visible panel, in order, each the full height of the content rectangle.
    QVector<QRect> _Panel_Bounds;
    // The separator after each panel; an empty rectangle after the last one.
    QVector<QRect> _Separator_Bounds;
    // The requested widths together reach the available width (the last panel then runs under the size grip).
    bool _Is_Size_Grip_Overlapped = false;
};

// Lays the visible panels out side by side from the content rectangle's left edge, with a fixed separator of
// xcSeparator_Size between two panels. A fixed last panel stretches unless a non-fixed panel comes before it.
// xcAvailable_Width is the bar's full client width (the content rectangle with its extents). No panel: empty lists.
TRecord_StatusBar_Layout F_Calculate_StatusBar_Layout(const QVector<TRecord_StatusBar_Layout_Panel>& xcPanels,
                                                      const QRect& xcContent_Rect, int xcAvailable_Width,
                                                      int xcSeparator_Size);

// The index of the first rectangle that holds the point, or -1 (a separator or the outer border hits nothing).
int F_Panel_Index_At(const QVector<QRect>& xcPanel_Bounds, const QPoint& xcPoint);

// The square from which the user sizes the window through the grip: 18 pixels up and left from the client
// rectangle's bottom-right corner.
bool F_Is_In_Size_Grip_Hit_Area(const QRect& xcClient_Rect, const QPoint& xcPoint);

// The grip is shown only when asked for, on a sizeable form that is neither maximised nor minimised, with the bar's
// bottom-right corner (the point just outside it: left + width, top + height, in the form's client coordinates) at
// the form's right edge and at or below its bottom edge.
bool F_Is_Size_Grip_Visible(bool xcSize_Grip, bool xcIs_Form_Sizeable, bool xcIs_Form_Maximized_o_Minimized,
                            const QPoint& xcBar_Bottom_Right_In_Form, const QSize& xcForm_Client_Size);
