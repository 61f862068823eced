#pragma once
// Small routines of the core types: font-size texts and the Enter filter of the edits.

#include "core/enums.h"

#include <QChar>
#include <QString>

// "9", "10", "12", "14" or "16".
QString F_Font_Size_Text(TEnum_Font_Size xcSize);

// For key-press handlers: a carriage return becomes the null character and True is returned.
bool F_Cut_If_Return(QChar& xvKey);
