#pragma once
// The picture of the message symbols, 168 x 42: four 42 x 42 symbols side by side, counted from 1 as the message
// type values count them: warning, stop, information, help.

#include <QImage>

QImage F_Draw_Message_Symbols();
