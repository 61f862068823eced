#pragma once
// A dialog is kept above the window it belongs to by the desktop (transient for that window), not above every
// program's windows: it comes and goes with its owner, and other programs can still cover both.

class QWidget;

// Makes the form transient for the window of the owner. Nothing happens without an owner or for the form itself.
void P_Set_Transient_For(QWidget* xcForm, QWidget* xcOwner);

// The window a form without a window of its own belongs to: its mother form, else the main window.
QWidget* F_Transient_Owner(QWidget* xcForm, QWidget* xcMother_Form);
