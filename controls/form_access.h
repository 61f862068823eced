#pragma once
// What the controls read and change on the form they sit on.
//
// A control's form is the window it sits in: the top-level widget above it, through any panels and frames
// between. A control that has no parent yet belongs to no form.
//
// Two switches of the form are kept as Qt properties of the form widget, so that the controls need not know the
// form classes: "KeyPreview" (the form sees key presses before its controls; the base form declares it and acts
// on it) and "ShowHint" (the form's controls show their hints).

class QWidget;

// The form of the control; nullptr when the control has no parent.
QWidget* F_Form_Of(const QWidget* xcControl);

bool F_Form_Key_Preview(const QWidget* xcForm);
void P_Set_Form_Key_Preview(QWidget* xcForm, bool xcValue);
bool F_Form_Show_Hint(const QWidget* xcForm);
void P_Set_Form_Show_Hint(QWidget* xcForm, bool xcValue);
