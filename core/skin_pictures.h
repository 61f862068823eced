#pragma once
// The pictures of the white skin, drawn at their resources' sizes (see core/skin_bitmaps.h).

#include <QImage>

QImage F_Draw_CheckBox_Strip();
QImage F_Draw_RadioButton_Strip();
QImage F_Draw_Title_Buttons_Strip();
QImage F_Draw_Title_Left();
QImage F_Draw_Title_Center();
QImage F_Draw_Title_Right();
