/*
 * Fills one record of tool-bar, dock, hot and button colours for the chosen skin and tells its
 * listeners. Setting a skin stores it, rebuilds the colours and emits changed, even when the skin
 * is the same as before. Until a skin is first set, aColors() gives the record defaults, with a
 * Color gradient from white to white.
 */
#include "controls/tool_bar_styler.h"

namespace {

constexpr int cGradient_Steps = 30;

// The values are 0x00BBGGRR: ColorHotTo 0xFED2C0 is red 0xC0, green 0xD2, blue 0xFE, a pale blue.
// The checked colours equal the normal ones.
TRecord_Glow_Button_Appearance F_Glow_Button_Appearance()
{
    TRecord_Glow_Button_Appearance vLook;
    vLook.BorderColor = 0xC3C3C3;
    vLook.BorderColorHot = 0xD7C8C6;
    vLook.BorderColorDown = 0xF1BAC4;
    vLook.BorderColorDisabled = 0xB9B9B9;
    vLook.BorderColorChecked = 0xC3C3C3;
    vLook.Gradient = TGlow_Gradient::ggDiagonalForward;
    vLook.Color = clWhite;
    vLook.ColorTo = 0xDDDDDD;
    vLook.ColorMirror = 0xFFFFFF;
    vLook.ColorMirrorTo = 0xDDDDDD;
    vLook.ColorHot = 0xFFFFFF;
    vLook.ColorHotTo = 0xFED2C0;
    vLook.ColorMirrorHot = 0xFCC1A9;
    vLook.ColorMirrorHotTo = 0xFFFFFF;
    vLook.ColorDown = 0xFFFFFF;
    vLook.ColorDownTo = 0xFDBB97;
    vLook.ColorMirrorDown = 0xFCAA87;
    vLook.ColorMirrorDownTo = 0xFFFFFF;
    vLook.ColorDisabled = 0xF2F2F2;
    vLook.ColorDisabledTo = 0xD0D0D0;
    vLook.ColorMirrorDisabled = 0xD0D0D0;
    vLook.ColorMirrorDisabledTo = 0xF2F2F2;
    vLook.ColorChecked = 0xFFFFFF;
    vLook.ColorCheckedTo = 0xDDDDDD;
    vLook.ColorMirrorChecked = 0xFFFFFF;
    vLook.ColorMirrorCheckedTo = 0xDDDDDD;
    return vLook;
}

} // namespace

TvnToolbarOfficeStyler::TvnToolbarOfficeStyler(QObject* xcOwner)
    : QObject(xcOwner)
{
}

void TvnToolbarOfficeStyler::P_Set_Program_Skin(TEnum_Program_Skin xcProgram_Skin)
{
    fProgram_Skin = xcProgram_Skin;
    P_Set_Style();
}

void TvnToolbarOfficeStyler::P_Set_Style()
{
    // Only the dock colour differs between the skins.
    const TColor vDock_Color = fProgram_Skin == TEnum_Program_Skin::ps_Dark_Night ? 0x333333 : 0xFFFFFF;
    // Direction and Steps are carried over, since the assignment replaces the whole record.
    fColors.Color = {clWhite, 0xE7E7E7, fColors.Color.Direction, fColors.Color.Steps};
    fColors.DockColor = {vDock_Color, vDock_Color, TGradient_Direction::gdVertical, cGradient_Steps};
    fColors.ColorHot = {clWhite, 0xE7E7E7, fColors.ColorHot.Direction, cGradient_Steps};
    fColors.GlowButtonAppearance = F_Glow_Button_Appearance();
    // Emitted last, so that listeners reading aColors() find the complete new set.
    emit changed();
}
