#pragma once
// The small types shared by the status bar, its panels, their styles and the painter.

#include <QRect>
#include <QString>
#include <functional>

class QPainter;
class TvnStatusBar_Panel;
class TvnStatusBar_Text_Panel_Style;

// The frame of a panel. Raised and lowered look the same with the Office 11 painter.
enum class TvnStatusBar_PanelBevel { dxpbNone, dxpbLowered, dxpbRaised };

// How a text panel shortens a text that does not fit: not at all, with an end ellipsis, with a path ellipsis.
enum class TvnStatusBar_EllipsisType { dxetNone, dxetTruncate, dxetSmartPath };

// The lock keys that a keyboard-state panel shows, in their order.
enum class TvnStatusBar_KeyboardState { dxksCapsLock, dxksNumLock, dxksScrollLock, dxksInsert };

// The lamp colours of a state-indicator panel.
enum class TvnStatusBar_StateIndicatorType { sitOff, sitYellow, sitBlue, sitGreen, sitRed, sitTeal, sitPurple };

// The reading order of a panel, as the class library names it.
enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

// The horizontal alignment of a text panel's text.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Owner drawing of a panel: the panel, the canvas and the rectangle inside the frame; setting xvDone suppresses the
// style's drawing.
using TvnStatusBar_DrawPanelEvent =
    std::function<void(TvnStatusBar_Panel* xcSender, QPainter& xvCanvas, const QRect& xcRect, bool& xvDone)>;

// A text panel asks for the text it is about to draw (xvText holds the panel's Text and may be changed).
using TvnStatusBar_TextEvent =
    std::function<void(TvnStatusBar_Text_Panel_Style* xcSender, const QRect& xcRect, QString& xvText)>;
