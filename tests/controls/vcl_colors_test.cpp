#include "controls/vcl_colors.h"

#include <gtest/gtest.h>

TEST(Vcl_Colors, Values_Have_Blue_In_The_High_Byte_And_System_Colours_Are_Named)
{
    struct TCase
    {
        TColor _Value;
        QColor _Color;
    };
    const TCase cases[] = {
        {0xFFBFBF, QColor(0xBF, 0xBF, 0xFF)}, {0xA56E3A, QColor(0x3A, 0x6E, 0xA5)},
        {clRed, QColor(255, 0, 0)},           {clBlue, QColor(0, 0, 255)},
        {clWhite, QColor(255, 255, 255)},     {clBtnFace, QColor(240, 240, 240)},
        {clWindow, QColor(255, 255, 255)},    {clWindowText, QColor(0, 0, 0)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Color_From_BGR(c._Value), c._Color) << std::hex << c._Value;
    }
    EXPECT_FALSE(F_Color_From_BGR(clDefault).isValid());
    EXPECT_FALSE(F_Color_From_BGR(clNone).isValid());
    EXPECT_FALSE(F_Color_From_BGR(0xFF0000FE).isValid());
}
