#pragma once
// The look of each skin: every skinned window and control asks this table which bitmap resource to draw for its
// check boxes, radio buttons and title bar, which colours to use for borders, and a few pixel offsets. Items are
// numbered from 1; each has one kind for all skins and one value per skin.

#include "core/enums.h"

#include <QColor>
#include <QVariant>

class QImage;

// The skin items by number.
constexpr int cSkin_Item_CheckBox = 1;             // bitmap: check-box glyphs, a strip of 4 states
constexpr int cSkin_Item_RadioButton = 2;          // bitmap: radio-button glyphs, a strip of 4 states
constexpr int cSkin_Item_Title_Buttons = 3;        // bitmap: title-bar buttons, a strip of 18 images
constexpr int cSkin_Item_Left_Button_XOffset = 4;  // number: horizontal offset of the title bar's left buttons
constexpr int cSkin_Item_Right_Button_XOffset = 5; // number: horizontal offset of the title bar's right buttons
constexpr int cSkin_Item_Button_Top = 6;           // number: top of the title-bar buttons
constexpr int cSkin_Item_Title_Left = 7;           // bitmap: left end of the title bar
constexpr int cSkin_Item_Title_Center = 8;         // bitmap: middle of the title bar
constexpr int cSkin_Item_Title_Right = 9;          // bitmap: right end of the title bar
constexpr int cSkin_Item_Light_Grey = 10;          // colour
constexpr int cSkin_Item_Border_Color = 11;        // colour: border of the title bar and the form frame
constexpr int cSkin_Item_Border_Width = 12;        // number: border width of the form frame
constexpr int cSkin_Item_Light_Grey_2 = 13;        // colour
constexpr int cSkin_Item_Black = 14;               // colour
constexpr int cSkin_Item_GroupBox_Color = 15;      // colour: the group box's colour
constexpr int cSkin_Item_Count = 15;

// One table entry: a number (int), a colour (QColor) or a bitmap resource's name (QString).
struct TRecord_Skin_Item
{
    TEnum_Skin_Item_Kind _Kind = TEnum_Skin_Item_Kind::sik_Number;
    QVariant _Value;
};

// The table lookup; a skin outside the two, or an item outside 1 to cSkin_Item_Count, gives a number of -1.
TRecord_Skin_Item F_Skin_Item(TEnum_Program_Skin xcSkin, int xcItem);
// The item's colour; black (the colour value 0) when the item is not a colour.
QColor F_Skin_Color(TEnum_Program_Skin xcSkin, int xcItem);
// The item's number; -1 when the item is not a number.
int F_Skin_Value(TEnum_Program_Skin xcSkin, int xcItem);

// When a bitmap is given and the item is a bitmap item, the item's picture goes into it (F_Resource_Bitmap);
// otherwise nothing happens.
void P_Load_Skin_Bitmap(TEnum_Program_Skin xcSkin, int xcItem, QImage* xvBitmap);
// With xcParts 0, P_Load_Skin_Bitmap; otherwise part number xcPart (from 1) of xcParts equal horizontal parts of
// the item's picture goes into the bitmap (P_Copy_Bitmap_Part).
void P_Get_Skin_Bitmap(TEnum_Program_Skin xcSkin, int xcItem, QImage* xvBitmap, int xcPart, int xcParts);
