#pragma once
// TvnToolbarOfficeStyler: the colours of the tool bars and of the area they dock in, by program skin. Colours are
// Windows colour values (vcl_colors.h). A tool bar given the styler (TvnToolBar::P_Set_ToolBarStyler) fills its
// background with the Color gradient and follows every change of the colours.

#include "controls/vcl_colors.h"
#include "core/enums.h"

#include <QObject>

enum class TGradient_Direction { gdHorizontal, gdVertical };
enum class TGlow_Gradient { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };

struct TRecord_Gradient_Colors
{
    TColor Color = clWhite;
    TColor ColorTo = clWhite;
    TGradient_Direction Direction = TGradient_Direction::gdVertical;
    int Steps = 64;
};

// The look of the buttons on the tool bars: borders, and per state a colour pair with its mirror pair.
struct TRecord_Glow_Button_Appearance
{
    TColor BorderColor = 0;
    TColor BorderColorHot = 0;
    TColor BorderColorDown = 0;
    TColor BorderColorDisabled = 0;
    TColor BorderColorChecked = 0;
    // The gradient kind of all ten gradients (normal, mirror, down, mirror down, disabled, mirror disabled, hot,
    // mirror hot, checked, mirror checked).
    TGlow_Gradient Gradient = TGlow_Gradient::ggVertical;
    TColor Color = 0, ColorTo = 0, ColorMirror = 0, ColorMirrorTo = 0;
    TColor ColorHot = 0, ColorHotTo = 0, ColorMirrorHot = 0, ColorMirrorHotTo = 0;
    TColor ColorDown = 0, ColorDownTo = 0, ColorMirrorDown = 0, ColorMirrorDownTo = 0;
    TColor ColorDisabled = 0, ColorDisabledTo = 0, ColorMirrorDisabled = 0, ColorMirrorDisabledTo = 0;
    TColor ColorChecked = 0, ColorCheckedTo = 0, ColorMirrorChecked = 0, ColorMirrorCheckedTo = 0;
};

struct TRecord_Tool_Bar_Colors
{
    TRecord_Gradient_Colors Color;
    TRecord_Gradient_Colors DockColor;
    TRecord_Gradient_Colors ColorHot;
    TRecord_Glow_Button_Appearance GlowButtonAppearance;
};

class TvnToolbarOfficeStyler : public QObject
{
    Q_OBJECT

public:
    explicit TvnToolbarOfficeStyler(QObject* xcOwner = nullptr);

    const TRecord_Tool_Bar_Colors& aColors() const { return fColors; }

    TEnum_Program_Skin aProgram_Skin() const { return fProgram_Skin; }
    // Stores the skin and applies its colours (P_Set_Style).
    void P_Set_Program_Skin(TEnum_Program_Skin xcProgram_Skin);

signals:
    // The colours changed.
    void changed();

private:
    void P_Set_Style();

    TEnum_Program_Skin fProgram_Skin = TEnum_Program_Skin::ps_White_Snow;
    TRecord_Tool_Bar_Colors fColors;
};
