#pragma once
// Where the bottom button row of a dialog puts its buttons: an option button at the left, then the visible ones
// among Other, Save and Cancel side by side in equal widths, all above the status bars that are shown.

#include "core/enums.h"

#include <QList>
#include <QRect>

// The option button's width.
constexpr int cOption_Width = 24;

struct TRecord_Button_Row_Input
{
    int _Parent_Width = 0;
    int _Parent_Height = 0;
    bool _Is_Option_Visible = false;
    // How many of Other, Save and Cancel are visible.
    int _Visible_Button_Count = 0;
    bool _Is_StatusBar_1_Visible = false;
    bool _Is_StatusBar_2_Visible = false;
};

struct TRecord_Button_Row_Layout
{
    // The option button's rectangle (24 x 21); empty when it is hidden.
    QRect _Option;
    // One rectangle per visible button, in the order Other, Save, Cancel.
    QList<QRect> _Buttons;
};

// The row's top is the parent's height less 26 and less 24 for status bar 1 and 22 for status bar 2 (status bar 3
// takes no room here); the buttons share the width after the option button's 29-pixel lead with 5 pixels between
// and around them.
TRecord_Button_Row_Layout F_Button_Row_Layout(const TRecord_Button_Row_Input& xcInput);

// The body type the visible parts ask for: a Save button gives bt_Button; status bar 1 then turns it into
// bt_StatusBar_n_Button (bt_StatusBar without a Save button); status bar 2 turns bt_Button into
// bt_StatusBar_n_Button and either status-bar type into bt_StatusBar_2_n_Button. Nothing visible: bt_No_Use.
TEnum_Body_Type F_Button_Row_Body_Type(bool xcIs_Save_Visible, bool xcIs_StatusBar_1_Visible,
                                       bool xcIs_StatusBar_2_Visible);
