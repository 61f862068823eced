#pragma once
// The program's bitmap resources, found by name as the skin table and the message window name them. The program
// draws each picture itself at its resource's size the first time it is asked for and keeps it.
//
//   "RS_WHITE_SNOW_FOR_CHECKBOX"       50 x 14   check-box glyphs, 4 parts: checked, unchecked, each enabled
//                                                 then disabled
//   "RS_WHITE_SNOW_FOR_RADIOBUTTON"    50 x 13   radio-button glyphs, the same 4 parts
//   "RS_WHITE_SNOW_FOR_TITLE_BUTTONS"  306 x 27  18 title-bar button slices of 17 x 27, in threes (normal, mouse
//                                                 over, pressed): two plain faces, maximise, restore, minimise,
//                                                 close
//   "RS_WHITE_SNOW_FOR_TITLE_LEFT", "..._CENTER", "..._RIGHT"   48 x 27 each: the title bar's pictures
//   "RS_MESSAGE_IMAGE"                 168 x 42  the message symbols, 4 parts of 42 x 42: warning, stop,
//                                                 information, help
//
// The dark skin has no pictures of its own: a name "RS_DARK_NIGHT_FOR_..." gives the white skin's picture of the
// same name.

#include <QImage>
#include <QString>

// The picture of the resource; raises EvnError for a name the program does not hold.
QImage F_Resource_Bitmap(const QString& xcResource_Name);
