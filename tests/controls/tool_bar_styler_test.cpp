#include "controls/tool_bar_styler.h"

#include <gtest/gtest.h>

namespace {

TEST(Tool_Bar_Styler, The_Skins_Differ_Only_In_The_Dock_Colour)
{
    TvnToolbarOfficeStyler styler;
    styler.P_Set_Program_Skin(TEnum_Program_Skin::ps_White_Snow);
    const TRecord_Tool_Bar_Colors white = styler.aColors();
    EXPECT_EQ(white.DockColor.Color, 0xFFFFFFu);
    EXPECT_EQ(white.DockColor.ColorTo, 0xFFFFFFu);

    styler.P_Set_Program_Skin(TEnum_Program_Skin::ps_Dark_Night);
    const TRecord_Tool_Bar_Colors& dark = styler.aColors();
    EXPECT_EQ(styler.aProgram_Skin(), TEnum_Program_Skin::ps_Dark_Night);
    EXPECT_EQ(dark.DockColor.Color, 0x333333u);
    EXPECT_EQ(dark.DockColor.ColorTo, 0x333333u);
    EXPECT_EQ(dark.DockColor.Direction, TGradient_Direction::gdVertical);
    EXPECT_EQ(dark.DockColor.Steps, 30);
    EXPECT_EQ(dark.Color.Color, white.Color.Color);
    EXPECT_EQ(dark.Color.ColorTo, 0xE7E7E7u);
    EXPECT_EQ(dark.ColorHot.ColorTo, white.ColorHot.ColorTo);
    EXPECT_EQ(dark.ColorHot.Steps, 30);
    const TRecord_Glow_Button_Appearance& look = dark.GlowButtonAppearance;
    EXPECT_EQ(look.Gradient, TGlow_Gradient::ggDiagonalForward);
    EXPECT_EQ(look.BorderColorDown, 0xF1BAC4u);
    EXPECT_EQ(look.ColorMirrorDown, 0xFCAA87u);
    EXPECT_EQ(look.ColorDisabledTo, white.GlowButtonAppearance.ColorDisabledTo);
}

} // namespace
