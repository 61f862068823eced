#include "controls/vcl_colors.h"

namespace {

// The desktop colours of the original platform, by system colour index.
QColor F_System_Color(quint32 xcIndex)
{
    switch (xcIndex) {
    case 0x03: return QColor(191, 205, 219);  // inactive caption
    case 0x05: return QColor(255, 255, 255);  // window
    case 0x08: return QColor(0, 0, 0);        // window text
    case 0x0D: return QColor(51, 153, 255);   // highlight
    case 0x0E: return QColor(255, 255, 255);  // highlight text
    case 0x0F: return QColor(240, 240, 240);  // button face
    case 0x10: return QColor(160, 160, 160);  // button shadow
    case 0x11: return QColor(109, 109, 109);  // grey text
    default: return QColor();
    }
}

}  // namespace

QString F_Color_Name(TColor xcColor)
{
    return F_Color_From_BGR(xcColor).name();
}

QColor F_Color_From_BGR(TColor xcColor)
{
    if ((xcColor & 0xFF000000) == 0xFF000000) {
        return F_System_Color(xcColor & 0xFF);
    }
    if ((xcColor & 0xFF000000) != 0) {
        return QColor();
    }
    return QColor(int(xcColor & 0xFF), int((xcColor >> 8) & 0xFF), int((xcColor >> 16) & 0xFF));
}
