#include "core/core_routines.h"

QString F_Font_Size_Text(TEnum_Font_Size xcSize)
{
    // The value name carries the size: "fs_12" -> "12".
    return F_Enum_Name(xcSize).mid(3);
}

bool F_Cut_If_Return(QChar& xvKey)
{
    if (xvKey.unicode() == 13) {
        xvKey = QChar(0);
        return true;
    }
    return false;
}
