#pragma once
// The look of the framework's push buttons: in every state (normal, under the mouse, pressed, disabled, checked)
// a border colour and two diagonal gradients, the upper half and its "mirror", the lower half.

#include "controls/vcl_colors.h"

#include <QString>

struct TRecord_Gradient
{
    TColor _From = clWhite;
    TColor _To = clWhite;
};

struct TRecord_Button_State_Look
{
    TColor _Border = clWhite;
    TRecord_Gradient _Gradient;
    TRecord_Gradient _Mirror;
};

struct TRecord_Button_Look
{
    TRecord_Button_State_Look _Normal;
    TRecord_Button_State_Look _Hot;
    TRecord_Button_State_Look _Down;
    TRecord_Button_State_Look _Disabled;
    TRecord_Button_State_Look _Checked;
};

// The look every button starts with: grey borders and white-to-grey gradients, warm tints under the mouse and
// while pressed.
TRecord_Button_Look F_Normal_Button_Look();
// A flat white button: the end colours of the normal and hot gradients, both mirror colours of normal and hot,
// and the hot border become white.
void P_Make_Blank_Button_Look(TRecord_Button_Look& xvLook);

// The style sheet of a QToolButton with the look.
QString F_Button_Style_Sheet(const TRecord_Button_Look& xcLook);
