/*
 * Builds the Qt style sheet for an editor class from fixed colours; the read-only flag changes
 * just the background of the base rule.
 */
#include "controls/editor_styles.h"

#include "controls/vcl_colors.h"

namespace {

constexpr TColor cRead_Only_Color = 0xF3F3F3;
constexpr TColor cNormal_Border = 0xD7D5D5;
constexpr TColor cHot_Border = 0xFFBFBF;
constexpr TColor cFocused_Border = 0xEEB7D1;
constexpr TColor cDisabled_Border = 0xD2D2D2;

}  // namespace

QString F_Editor_Style_Sheet(const QString& xcClass_Name, bool xcIs_Read_Only)
{
    const QString background = F_Color_Name(xcIs_Read_Only ? cRead_Only_Color : clWhite);
    // Among equally specific rules Qt lets the later one win, so the focus border overrides hover
    // and the disabled look overrides both.
    return QStringLiteral("%1 { background-color: %2; border: 1px solid %3; }"
                          " %1:hover { border-color: %4; }"
                          " %1:focus { border-color: %5; }"
                          " %1:disabled { background-color: %6; border-color: %7; }")
        .arg(xcClass_Name, background, F_Color_Name(cNormal_Border), F_Color_Name(cHot_Border),
             F_Color_Name(cFocused_Border), F_Color_Name(cRead_Only_Color), F_Color_Name(cDisabled_Border));
}
