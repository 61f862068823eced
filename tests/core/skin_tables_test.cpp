/*
 * Checks the lookup that gives each skin item its kind and value, the typed reads of colors and
 * numbers, and the loading of skin pictures. A skin and an item number lead to a record, and
 * asking for the wrong kind gives a default: black for a color, -1 for a number. Picture loads
 * write into an image the caller owns and leave it alone when the item is no picture. Most tests
 * run through both skins, since these have to offer the same items.
 */
#include "core/skin_bitmaps.h"
#include "core/skin_tables.h"

#include <gtest/gtest.h>

namespace {

// A skin added here is also run through the typed reads and the picture sizes.
constexpr TEnum_Program_Skin cSkins[] = {TEnum_Program_Skin::ps_White_Snow, TEnum_Program_Skin::ps_Dark_Night};

}  // namespace

TEST(Skin_Tables, Every_Item_Has_Its_Kind_And_Value_In_Both_Skins)
{
    using enum TEnum_Skin_Item_Kind;
    struct TCase
    {
        int item;
        TEnum_Skin_Item_Kind kind;
        QVariant white_snow, dark_night;
    };
    // A picture item holds the name of its picture as text, so this table test compares names and
    // needs no picture loaded.
    const auto bitmap = [](const char* xcName) { return QVariant(QString::fromLatin1(xcName)); };
    // Item numbers are written out instead of using the constants, so a shifted table shows up
    // here. The skins differ only in the picture names of items 1, 2, 3, 7, 8 and 9; their numbers
    // and colors agree.
    const TCase cases[] = {
        {1, sik_Bitmap, bitmap("RS_WHITE_SNOW_FOR_CHECKBOX"), bitmap("RS_DARK_NIGHT_FOR_CHECKBOX")},
        {2, sik_Bitmap, bitmap("RS_WHITE_SNOW_FOR_RADIOBUTTON"), bitmap("RS_DARK_NIGHT_FOR_RADIOBUTTON")},
        {3, sik_Bitmap, bitmap("RS_WHITE_SNOW_FOR_TITLE_BUTTONS"), bitmap("RS_DARK_NIGHT_FOR_TITLE_BUTTONS")},
        {4, sik_Number, 3, 3},
        {5, sik_Number, -2, -2},
        {6, sik_Number, 4, 4},
        {7, sik_Bitmap, bitmap("RS_WHITE_SNOW_FOR_TITLE_LEFT"), bitmap("RS_DARK_NIGHT_FOR_TITLE_LEFT")},
        {8, sik_Bitmap, bitmap("RS_WHITE_SNOW_FOR_TITLE_CENTER"), bitmap("RS_DARK_NIGHT_FOR_TITLE_CENTER")},
        {9, sik_Bitmap, bitmap("RS_WHITE_SNOW_FOR_TITLE_RIGHT"), bitmap("RS_DARK_NIGHT_FOR_TITLE_RIGHT")},
        {10, sik_Color, QColor(231, 231, 231), QColor(231, 231, 231)},
        {11, sik_Color, QColor(127, 127, 127), QColor(127, 127, 127)},
        {12, sik_Number, 1, 1},
        {13, sik_Color, QColor(231, 231, 231), QColor(231, 231, 231)},
        {14, sik_Color, QColor(0, 0, 0), QColor(0, 0, 0)},
        {15, sik_Color, QColor(201, 201, 201), QColor(201, 201, 201)},
    };
    for (const TCase& c : cases) {
        const TRecord_Skin_Item white = F_Skin_Item(TEnum_Program_Skin::ps_White_Snow, c.item);
        const TRecord_Skin_Item dark = F_Skin_Item(TEnum_Program_Skin::ps_Dark_Night, c.item);
        EXPECT_EQ(white._Kind, c.kind) << c.item;
        EXPECT_EQ(dark._Kind, c.kind) << c.item;
        EXPECT_EQ(white._Value, c.white_snow) << c.item;
        EXPECT_EQ(dark._Value, c.dark_night) << c.item;
    }
}

TEST(Skin_Tables, Typed_Reads_Give_Their_Defaults_For_Items_Of_Another_Kind)
{
    for (const TEnum_Program_Skin skin : cSkins) {
        // Neither of these two items is a color, so both reads fall back to black instead of
        // failing.
        EXPECT_EQ(F_Skin_Color(skin, cSkin_Item_CheckBox), QColor(Qt::black));
        EXPECT_EQ(F_Skin_Color(skin, cSkin_Item_Button_Top), QColor(Qt::black));
        EXPECT_EQ(F_Skin_Color(skin, cSkin_Item_Border_Color), QColor(127, 127, 127));
        EXPECT_EQ(F_Skin_Color(skin, cSkin_Item_GroupBox_Color), QColor(201, 201, 201));
        EXPECT_EQ(F_Skin_Value(skin, cSkin_Item_Border_Color), -1);
        EXPECT_EQ(F_Skin_Value(skin, cSkin_Item_Title_Left), -1);
        // A stored number can be negative, so a caller that took everything below zero for "no
        // number" would lose this -2.
        EXPECT_EQ(F_Skin_Value(skin, cSkin_Item_Right_Button_XOffset), -2);
        EXPECT_EQ(F_Skin_Value(skin, cSkin_Item_Border_Width), 1);
    }
}

TEST(Skin_Tables, Unknown_Skins_And_Items_Give_A_Number_Of_Minus_One)
{
    // Skins are tried on both sides of the known ones, and items just below the first, 0, and just
    // above the last. The answer is an ordinary number record, so a caller sees -1 and no separate
    // error.
    const std::pair<TEnum_Program_Skin, int> cases[] = {
        {static_cast<TEnum_Program_Skin>(2), cSkin_Item_CheckBox},
        {static_cast<TEnum_Program_Skin>(-1), cSkin_Item_Border_Color},
        {TEnum_Program_Skin::ps_White_Snow, 0},
        {TEnum_Program_Skin::ps_Dark_Night, cSkin_Item_Count + 1},
    };
    for (const auto& [skin, item] : cases) {
        const TRecord_Skin_Item found = F_Skin_Item(skin, item);
        EXPECT_EQ(found._Kind, TEnum_Skin_Item_Kind::sik_Number) << item;
        EXPECT_EQ(found._Value, QVariant(-1)) << item;
        EXPECT_EQ(F_Skin_Value(skin, item), -1) << item;
    }
}

TEST(Skin_Tables, Skin_Bitmaps_Load_Whole_Or_As_One_Part_In_Both_Skins)
{
    struct TCase
    {
        int item, part, parts;
        QSize size;
    };
    // Part 0 of 0 asks for the whole picture, unlike F_Bitmap_Part_Rect, where 0 parts give an
    // invalid rectangle. Otherwise one slice comes back: 50 / 4 gives 12 pixels, 306 / 18 gives
    // 17.
    const TCase cases[] = {
        {cSkin_Item_CheckBox, 0, 0, QSize(50, 14)},      {cSkin_Item_CheckBox, 4, 4, QSize(12, 14)},
        {cSkin_Item_RadioButton, 0, 0, QSize(50, 13)},   {cSkin_Item_RadioButton, 1, 4, QSize(12, 13)},
        {cSkin_Item_Title_Buttons, 0, 0, QSize(306, 27)}, {cSkin_Item_Title_Buttons, 18, 18, QSize(17, 27)},
        {cSkin_Item_Title_Left, 0, 0, QSize(48, 27)},    {cSkin_Item_Title_Center, 0, 0, QSize(48, 27)},
        {cSkin_Item_Title_Right, 0, 0, QSize(48, 27)},
    };
    for (const TEnum_Program_Skin skin : cSkins) {
        for (const TCase& c : cases) {
            // A new image for every case has size 0 x 0, so a load that did nothing cannot pass
            // with the size of the case before.
            QImage bitmap;
            P_Get_Skin_Bitmap(skin, c.item, &bitmap, c.part, c.parts);
            EXPECT_EQ(bitmap.size(), c.size) << F_Enum_Name(skin).toStdString() << " item " << c.item;
        }
    }
}

TEST(Skin_Tables, The_Last_Title_Button_Slice_Ends_At_The_Strips_Right_Edge)
{
    QImage strip;
    P_Load_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_Title_Buttons, &strip);
    QImage close_pressed;
    P_Get_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_Title_Buttons, &close_pressed, 18, 18);
    // The expected slice is cut by QImage itself, at 306 - 17 = 289, so it does not rely on the
    // part calculation under test.
    EXPECT_EQ(close_pressed, strip.copy(289, 0, 17, 27));
}

TEST(Skin_Tables, The_Dark_Skin_Borrows_The_White_Skins_Pictures)
{
    for (const int item : {cSkin_Item_CheckBox, cSkin_Item_RadioButton, cSkin_Item_Title_Buttons,
                           cSkin_Item_Title_Left, cSkin_Item_Title_Center, cSkin_Item_Title_Right}) {
        QImage white;
        QImage dark;
        P_Load_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, item, &white);
        P_Load_Skin_Bitmap(TEnum_Program_Skin::ps_Dark_Night, item, &dark);
        // Two null images compare equal, so without this check two failed loads would pass as the
        // same picture.
        EXPECT_FALSE(dark.isNull()) << item;
        EXPECT_EQ(dark, white) << item;
    }
}

TEST(Skin_Tables, Loading_Leaves_The_Bitmap_Alone_For_Other_Items_And_Does_Nothing_Without_One)
{
    QImage bitmap(3, 3, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    const QImage before = bitmap;
    // A color item, a number item and an unknown skin each have to leave the red image as it is,
    // with or without a part given.
    P_Load_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_Border_Color, &bitmap);
    P_Get_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_Button_Top, &bitmap, 1, 4);
    P_Load_Skin_Bitmap(static_cast<TEnum_Program_Skin>(7), cSkin_Item_CheckBox, &bitmap);
    EXPECT_EQ(bitmap, before);
    // A null target is allowed even for an item that does have a picture.
    EXPECT_NO_THROW(P_Load_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_CheckBox, nullptr));
    EXPECT_NO_THROW(P_Get_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_CheckBox, nullptr, 1, 4));
}
