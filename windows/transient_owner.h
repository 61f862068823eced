#pragma once
// A dialog belongs to the window it was opened over (transient for that window): the desktop keeps it above that
// window and minimises and restores it with it. Placed dialogs are also in the stay-on-top band (placement.h).

class QWidget;

// Makes the form transient for the window of the owner. Nothing happens without an owner or for the form itself.
void P_Set_Transient_For(QWidget* xcForm, QWidget* xcOwner);

// The window a form without a window of its own belongs to: its mother form, else the main window.
QWidget* F_Transient_Owner(QWidget* xcForm, QWidget* xcMother_Form);
