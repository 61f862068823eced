#pragma once
// The rectangles of the skinned frame and its title bar, worked out without any window: where the title-bar
// buttons stand, where the caption may go, what lies under a point of the window, where a maximised form goes and
// how a manual resize changes a form's bounds.

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QVector>

// The width of a system border as the frame measures it when it is created: a measurement outside 0 to 12 pixels
// counts as a 4-pixel border.
int F_Measured_Border_Width(int xcMeasured);

// How far the title pictures reach past the bar's left and right edges, from the frame's border answer (the
// frame's bottom system border - 1): the answer itself, or 3 when the answer is 0.
int F_Title_Picture_Overhang(int xcBorder_Answer);

// One title-bar button as the bar lays it out: whether it is drawn at all (visible, with its three pictures),
// whether it is the close button and the size of its picture.
struct TRecord_TitleBar_Button_Slot
{
    bool _Is_Shown = false;
    bool _Is_Close = false;
    QSize _Size;
};

// What the button layout needs of the bar.
struct TRecord_TitleBar_Layout
{
    int _Bar_Width = 0;
    int _Border_Answer = 0;
    int _Right_Button_XOffset = 0;
    int _Button_Interval = 0;
    int _Button_Top = 0;
};

// The buttons' rectangles in the bar, in collection order; an empty rectangle for a button that is not shown. The
// buttons are laid out from the right, starting at the bar's width - the right offset + (border answer - 1): each
// shown button stands left of the place reached so far, the close button right against it, any other the
// interval + 1 pixel further left. No button comes so far right that its right edge + 1 would leave the bar.
QVector<QRect> F_TitleBar_Button_Rects(const TRecord_TitleBar_Layout& xcLayout,
                                       const QVector<TRecord_TitleBar_Button_Slot>& xcButtons);

// The left end of the caption's room: the left button offset - 4 - (border answer - 1), at least 0; 0 itself
// becomes 6.
int F_Caption_Room_Left(int xcLeft_Button_XOffset, int xcBorder_Answer);

// The right end of the caption's room: the left edge of the leftmost shown button, or the bar's width when no
// button is shown.
int F_Caption_Room_Right(int xcBar_Width, const QVector<QRect>& xcButton_Rects);

// The caption as the bar draws it in a room of the width: the caption when it fits; otherwise characters are
// dropped from its end until the rest followed by "..." fits, and "..." alone when nothing of it fits. Nothing at
// all when even "..." is wider than the room, so the text never overflows the room.
QString F_TitleBar_Caption_Text(const QFontMetrics& xcMetrics, const QString& xcCaption, int xcRoom_Width);

// The top-left point of a caption of the size, centred across the bar and on the button strip vertically
// (integer halves).
QPoint F_TitleBar_Caption_Point(int xcBar_Width, const QSize& xcText_Size, int xcButton_Top, int xcButton_Height);

// What lies under a point of a frameless window: the edges of a resize grip, a title-bar button (by index in the
// given rectangles) or the caption strip; none of them is the client area.
struct TRecord_Frame_Hit
{
    Qt::Edges _Edges;
    int _Button_Index = -1;
    bool _Is_Caption = false;
};

// Tests the point (window coordinates) against the window rectangle: within xcGrip pixels of a side the sides
// hit (two of them at a corner); else the first button whose rectangle holds the point; else the caption
// rectangle. A point outside the window hits nothing. A grip of 0 (or a maximised window, which the caller gives
// a grip of 0) has no edges.
TRecord_Frame_Hit F_Frame_Hit_Test(const QRect& xcWindow_Rect, const QPoint& xcPoint, int xcGrip,
                                   const QRect& xcCaption_Rect, const QVector<QRect>& xcButton_Rects);


// The bounds of a form resized by dragging its edges by the mouse's travel from the bounds at the press. The
// dragged edges move; the opposite edges stay; the size is kept within the minimum and maximum.
QRect F_Resized_Bounds(const QRect& xcStart_Bounds, Qt::Edges xcEdges, const QPoint& xcTravel,
                       const QSize& xcMinimum_Size, const QSize& xcMaximum_Size);
