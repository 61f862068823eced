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

// A form with a modal result (the base form): a button with a modal result hands it to its form when clicked,
// and a modal form's loop ends when its result is set to anything but mrNone.
class IModal_Form
{
public:
    virtual ~IModal_Form() = default;
    virtual int aModalResult() const = 0;
    virtual void P_Set_ModalResult(int xcModal_Result) = 0;
};

// The form of the control; nullptr when the control has no parent.
QWidget* F_Form_Of(const QWidget* xcControl);

bool F_Form_Key_Preview(const QWidget* xcForm);
void P_Set_Form_Key_Preview(QWidget* xcForm, bool xcValue);
bool F_Form_Show_Hint(const QWidget* xcForm);
void P_Set_Form_Show_Hint(QWidget* xcForm, bool xcValue);
// Hands the modal result to the form when it is a modal form; other forms ignore it.
void P_Set_Form_Modal_Result(QWidget* xcForm, int xcModal_Result);
