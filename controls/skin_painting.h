#pragma once
// The skin routines that work on widgets: handing a skin to child controls, painting a parent's background under
// a control, the work area of the main form's monitor and placing a form on a rectangle.

#include "core/enums.h"

#include <QRect>

class QPainter;
class QWidget;

// Sets the property "Program_Skin" of every direct child widget whose class declares one.
void P_Update_Program_Skin_Of_Children(QWidget* xcContainer, TEnum_Program_Skin xcSkin);

// Paints the parent's background and the parent's own drawing (not its other children) under the control onto
// the control's painter, the control's top-left corner at the painter's origin. A control without parent is left
// alone. The painter's state is kept.
void P_Draw_Parent_Background(QPainter& xvCanvas, const QWidget* xcControl);

// The work area (the screen without its panels) of the monitor of the main form (gForm_Mother_Main); the primary
// monitor's before there is a main form; an empty rectangle without any screen.
void P_Get_Work_Area(QRect& xvRect);

// Moves the form to the rectangle's top-left corner, then gives it the rectangle's width and height.
void P_Set_Bounds_By_Rect(QWidget* xcForm, const QRect& xcRect);
