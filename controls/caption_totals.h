#pragma once
// Totals in captions: a title followed by a count in brackets, written into a caption label, a group box or the
// tab of a tab sheet.
//
// A tab sheet is a page of a QTabWidget; its title, when none is given, is the sheet's Qt property "HelpKeyword".

#include "core/records.h"

#include <QString>

class QWidget;

// Writes title + suffix into the caption of xcRecord._Control: a TvnLabel, a TvnGroupBox or a tab sheet; any
// other control is left alone. The suffix is empty for a _Total of 0 or less; " (total) " when _Item_Total is -1
// or less; else " (item total/total) ", the numbers with thousands commas. The title is _Title, or when that is
// empty the label's or group box's aTitle, or the sheet's HelpKeyword.
void P_Show_Total_on_Control(const TRecord_For_Total& xcRecord);

// The group box's aTitle into xvTitle when the control is a TvnGroupBox; otherwise xvTitle stays as it is.
void P_Get_GroupBox_Title(const QWidget* xcControl, QString& xvTitle);
