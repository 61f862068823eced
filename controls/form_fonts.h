#pragma once
// The family's fonts on a form: the caption font (group boxes, labels of the labelled controls, buttons, check
// boxes, panels, pages) and the text font (what the user types and reads in edits, combo boxes, spin edits, lists
// and trees). A font name that is empty leaves that font as it is; only the family of a font changes, its size and
// style stay.

#include <QString>

class QObject;
class QWidget;

// Applies the two fonts to one component by its kind (the first kind that matches decides):
//   TvnGroupBox (and descendants)        caption font on the group box
//   TvnEdit (and descendants)            caption font on its label, text font on the edit
//   another QGroupBox, TvnListView       text font on the control
//   TvnTreeView                          text font on the control
//   TvnComboBox                          caption font on its label (when it has one), text font on the box
//   TvnSpinEdit                          caption font on its label, text font on the spin edit
//   TvnPageControl, a tab sheet, TvnButton, TvnCheckBox, TvnStatusBar, TvnPanel   caption font on the control
//   anything else                        nothing
void P_Set_Font_Name_For_Control(QObject* xcComponent, const QString& xcCaption_Font_Name,
                                 const QString& xcText_Font_Name);

// P_Set_Font_Name_For_Control for every component on the form, those inside frames and other containers included.
void P_Set_Font_Name_For_All_Controls(QWidget* xcForm, const QString& xcCaption_Font_Name,
                                      const QString& xcText_Font_Name);

// The family's fonts of the settings (gCommon_Configuration: _Caption_Font and _Text_Font) on every control of the
// form, when the family setting _Is_Font is on; otherwise the form keeps its fonts.
void P_Set_Family_Fonts_For_All_Controls(QWidget* xcForm);
