#pragma once
// Alignment of a control inside its parent, as the forms of the original class library arrange themselves: a
// control aligned to the top takes the full width of what is left of its parent's client area at its top edge and
// keeps its own height; bottom, left and right likewise; a client-aligned control fills what is left. The parent's
// client area is its contentsRect (so a panel's padding is kept free).
//
// Controls are placed in the order top, bottom, left, right, client; among controls of one kind the one nearer to
// that edge comes first (by their current position, then by child order). Only controls that are not hidden
// (!isHidden()) take part. Alignment is kept up whenever the parent is resized, an aligned control is resized,
// shown, hidden or moved to another parent, or a child is removed. (Qt tells a widget that is not on the screen
// of its resizes when it is shown, so a form built before it is shown is arranged again then.)

#include <qnamespace.h>

class QWidget;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

TAlign F_Align(const QWidget* xcControl);

// Aligns the control inside its parent (now and from then on); alNone leaves it where it is.
void P_Set_Align(QWidget* xcControl, TAlign xcAlign);

// Places the aligned children of the parent again.
void P_Realign(QWidget* xcParent);

// Anchors: the edges of its parent to which a control keeps its distance when the parent is resized (left and top
// unless set). Anchored left and right, the control stretches with its parent's width; right only, it moves with
// the parent's right edge; likewise top and bottom. The distances are those of the control's place when the
// anchors are set or the control is moved or resized later. An aligned control follows its alignment instead.
Qt::Edges F_Anchors(const QWidget* xcControl);
void P_Set_Anchors(QWidget* xcControl, Qt::Edges xcAnchors);
