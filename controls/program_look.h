#pragma once
// The program's own look under any desktop: one base style and a palette of the skin's standard desktop colours
// (controls/vcl_colors.h) in every role and colour group, so that no desktop theme, light or dark, changes a
// colour the skin leaves to the palette (a field's text, a menu's caption).

#include <QPalette>

// Every role of every colour group set; the disabled group greys the texts.
QPalette F_Program_Palette();

// Sets the base style ("Fusion") and the palette on the application; run before the first window.
void P_Set_Program_Look();
