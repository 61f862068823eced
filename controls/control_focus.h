#pragma once
// Moving the focus to a control, switching a page control to the page the control sits on first.

#include <QString>

class QWidget;

// Focuses the control and returns whether it sits on a tab sheet. A hidden control (isHidden()) is not focused
// and gives false. A control that names a stand-in through its Qt property "aControl_for_Insert" (a list view
// with its insert control) hands the focus to the stand-in. Every tab sheet the control sits on, at any depth
// and in any page control, is made the current page first, the outermost first, so the control is on the screen
// when it takes the focus.
bool F_Focus_Control_On_Page(QWidget* xcControl);

// Focuses, through F_Focus_Control_On_Page, the first widget inside the form whose objectName is the name
// (case-sensitive), looking into frames on the form (a frame itself is not compared). No match: nothing happens.
// An error raised while focusing is shown as a message and the caller goes on.
void P_Focus_Control_By_Name(QWidget* xcForm, const QString& xcName);
