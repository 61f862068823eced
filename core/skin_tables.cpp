/*
 * Answers what a skin uses for a numbered item, from one fixed table with a column for each skin.
 * The colour, number and bitmap functions all go through F_Skin_Item and check the kind it
 * returns, so asking for the wrong kind gives a fallback or does nothing. Bitmap items hold only a
 * resource name, which becomes a picture through F_Resource_Bitmap.
 */
#include "core/skin_tables.h"

#include "core/skin_bitmaps.h"
#include "core/skin_drawing.h"

#include <QImage>
#include <array>

namespace {

// The kind is stored once for the row, so both skins' values must be of the type that kind calls
// for.
struct TSkin_Row
{
    TEnum_Skin_Item_Kind kind;
    QVariant white_snow;
    QVariant dark_night;
};

// Stored as a QString, because P_Load_Skin_Bitmap reads the name back with toString.
QVariant F_Bitmap(const char* xcName)
{
    return QString::fromLatin1(xcName);
}

QVariant F_Color(int xcRed, int xcGreen, int xcBlue)
{
    return QColor(xcRed, xcGreen, xcBlue);
}

const std::array<TSkin_Row, cSkin_Item_Count>& F_Skin_Rows()
{
    using enum TEnum_Skin_Item_Kind;
    // A row's place is its item number less one: item 4 is the fourth row, the number 3. The order
    // must follow the cSkin_Item constants, and a row put in the middle renumbers those after it.
    static const std::array<TSkin_Row, cSkin_Item_Count> rows = {{
        {sik_Bitmap, F_Bitmap("RS_WHITE_SNOW_FOR_CHECKBOX"), F_Bitmap("RS_DARK_NIGHT_FOR_CHECKBOX")},
        {sik_Bitmap, F_Bitmap("RS_WHITE_SNOW_FOR_RADIOBUTTON"), F_Bitmap("RS_DARK_NIGHT_FOR_RADIOBUTTON")},
        {sik_Bitmap, F_Bitmap("RS_WHITE_SNOW_FOR_TITLE_BUTTONS"), F_Bitmap("RS_DARK_NIGHT_FOR_TITLE_BUTTONS")},
        {sik_Number, 3, 3},
        {sik_Number, -2, -2},
        {sik_Number, 4, 4},
        {sik_Bitmap, F_Bitmap("RS_WHITE_SNOW_FOR_TITLE_LEFT"), F_Bitmap("RS_DARK_NIGHT_FOR_TITLE_LEFT")},
        {sik_Bitmap, F_Bitmap("RS_WHITE_SNOW_FOR_TITLE_CENTER"), F_Bitmap("RS_DARK_NIGHT_FOR_TITLE_CENTER")},
        {sik_Bitmap, F_Bitmap("RS_WHITE_SNOW_FOR_TITLE_RIGHT"), F_Bitmap("RS_DARK_NIGHT_FOR_TITLE_RIGHT")},
        {sik_Color, F_Color(231, 231, 231), F_Color(231, 231, 231)},
        {sik_Color, F_Color(127, 127, 127), F_Color(127, 127, 127)},
        {sik_Number, 1, 1},
        {sik_Color, F_Color(231, 231, 231), F_Color(231, 231, 231)},
        {sik_Color, F_Color(0, 0, 0), F_Color(0, 0, 0)},
        {sik_Color, F_Color(201, 201, 201), F_Color(201, 201, 201)},
    }};
    return rows;
}

}  // namespace

TRecord_Skin_Item F_Skin_Item(TEnum_Program_Skin xcSkin, int xcItem)
{
    if (xcItem < 1 || xcItem > cSkin_Item_Count) {
        // The number kind makes the fallbacks work: F_Skin_Value passes on -1, F_Skin_Color gives
        // black, and the bitmap functions leave their target alone.
        return {TEnum_Skin_Item_Kind::sik_Number, -1};
    }
    const TSkin_Row& row = F_Skin_Rows().at(xcItem - 1);
    switch (xcSkin) {
    case TEnum_Program_Skin::ps_White_Snow:
        return {row.kind, row.white_snow};
    case TEnum_Program_Skin::ps_Dark_Night:
        return {row.kind, row.dark_night};
    }
    // Reached only when the skin is a value outside the enumerators handled above.
    return {TEnum_Skin_Item_Kind::sik_Number, -1};
}

QColor F_Skin_Color(TEnum_Program_Skin xcSkin, int xcItem)
{
    const TRecord_Skin_Item item = F_Skin_Item(xcSkin, xcItem);
    return item._Kind == TEnum_Skin_Item_Kind::sik_Color ? item._Value.value<QColor>() : QColor(Qt::black);
}

int F_Skin_Value(TEnum_Program_Skin xcSkin, int xcItem)
{
    const TRecord_Skin_Item item = F_Skin_Item(xcSkin, xcItem);
    return item._Kind == TEnum_Skin_Item_Kind::sik_Number ? item._Value.toInt() : -1;
}

void P_Load_Skin_Bitmap(TEnum_Program_Skin xcSkin, int xcItem, QImage* xvBitmap)
{
    const TRecord_Skin_Item item = F_Skin_Item(xcSkin, xcItem);
    if (xvBitmap != nullptr && item._Kind == TEnum_Skin_Item_Kind::sik_Bitmap) {
        *xvBitmap = F_Resource_Bitmap(item._Value.toString());
    }
}

void P_Get_Skin_Bitmap(TEnum_Program_Skin xcSkin, int xcItem, QImage* xvBitmap, int xcPart, int xcParts)
{
    // Zero parts means the whole picture, and the part number is then ignored.
    if (xcParts == 0) {
        P_Load_Skin_Bitmap(xcSkin, xcItem, xvBitmap);
        return;
    }
    if (xvBitmap == nullptr) {
        return;
    }
    // The strip is loaded into a local image so that the caller's bitmap changes only once a part
    // is really cut. For item 3, part 5 of 18 copies the 17 x 27 pixels from x = 68.
    QImage strip;
    P_Load_Skin_Bitmap(xcSkin, xcItem, &strip);
    // Still null when the item is not a bitmap; there is nothing to cut then.
    if (!strip.isNull()) {
        P_Copy_Bitmap_Part(strip, *xvBitmap, xcParts, xcPart);
    }
}
