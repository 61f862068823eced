#pragma once
// The look shared by the framework's editors (edit, memo, combo box, spin edit): white with a single border of
// $D7D5D5, $FFBFBF under the mouse and $EEB7D1 while focused; $F3F3F3 with the border $D2D2D2 when disabled. A
// read-only editor is $F3F3F3 in every state. The text colour is left to the widget's palette.

#include <QString>

// The style sheet for editors of the Qt class xcClass_Name ("QLineEdit", "QPlainTextEdit", ...).
QString F_Editor_Style_Sheet(const QString& xcClass_Name, bool xcIs_Read_Only);
