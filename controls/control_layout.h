#pragma once
// Layout helpers of the window framework: the height of a form's main panel above its bottom area, centring a
// control, and a row of controls side by side in equal widths.

#include "core/enums.h"

#include <QList>

class QWidget;

// Fits the control (a form's main panel) to its form's height less 34 and less the bottom area of the body type
// (bt_StatusBar 22, bt_StatusBar_n_Button 48, bt_StatusBar_2_n_Button 70, bt_Button 26, any other 0), anchors it
// to all four sides and returns the new height.
int F_Set_Height_By_Owner(QWidget* xcControl, TEnum_Body_Type xcBody_Type);

// Centres the control horizontally in its parent (left = parent width / 2 - control width / 2).
void P_Align_Center_Horizontally(QWidget* xcControl);

// Takes the hidden controls out of the list, then lays the others out side by side in list order, in equal
// widths across their parent (the first control's) with the margin on both ends and 5 px between.
void P_Arrange_Controls_Evenly(QList<QWidget*>& xvControls, quint16 xcMargin);

// The same for up to four controls with margin 5; a missing (nullptr) or hidden control is left out.
void P_Arrange_Buttons_Evenly(QWidget* xcControl_1, QWidget* xcControl_2, QWidget* xcControl_3,
                              QWidget* xcControl_4);
