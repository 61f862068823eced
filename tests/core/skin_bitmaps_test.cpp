#include "core/errors.h"
#include "core/skin_bitmaps.h"
#include "core/skin_drawing.h"

#include <gtest/gtest.h>

namespace {

QImage F_Part(const QString& xcName, int xcParts, int xcPart)
{
    QImage part;
    P_Copy_Bitmap_Part(F_Resource_Bitmap(xcName), part, xcParts, xcPart);
    return part;
}

bool F_Is_Blank(const QImage& xcImage)
{
    const QRgb first = xcImage.pixel(0, 0);
    for (int y = 0; y < xcImage.height(); ++y) {
        for (int x = 0; x < xcImage.width(); ++x) {
            if (xcImage.pixel(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST(Skin_Bitmaps, Every_Resource_Is_Drawn_At_Its_Size_In_Both_Skins)
{
    const std::pair<const char*, QSize> cases[] = {
        {"RS_WHITE_SNOW_FOR_CHECKBOX", QSize(50, 14)},       {"RS_DARK_NIGHT_FOR_CHECKBOX", QSize(50, 14)},
        {"RS_WHITE_SNOW_FOR_RADIOBUTTON", QSize(50, 13)},    {"RS_DARK_NIGHT_FOR_RADIOBUTTON", QSize(50, 13)},
        {"RS_WHITE_SNOW_FOR_TITLE_BUTTONS", QSize(306, 27)}, {"RS_DARK_NIGHT_FOR_TITLE_BUTTONS", QSize(306, 27)},
        {"RS_WHITE_SNOW_FOR_TITLE_LEFT", QSize(48, 27)},     {"RS_DARK_NIGHT_FOR_TITLE_LEFT", QSize(48, 27)},
        {"RS_WHITE_SNOW_FOR_TITLE_CENTER", QSize(48, 27)},   {"RS_DARK_NIGHT_FOR_TITLE_CENTER", QSize(48, 27)},
        {"RS_WHITE_SNOW_FOR_TITLE_RIGHT", QSize(48, 27)},    {"RS_DARK_NIGHT_FOR_TITLE_RIGHT", QSize(48, 27)},
        {"RS_MESSAGE_IMAGE", QSize(168, 42)},
    };
    for (const auto& [name, size] : cases) {
        const QImage image = F_Resource_Bitmap(QString::fromLatin1(name));
        EXPECT_EQ(image.size(), size) << name;
        EXPECT_FALSE(F_Is_Blank(image)) << name;
    }
}

TEST(Skin_Bitmaps, A_Name_The_Program_Does_Not_Hold_Raises)
{
    for (const char* name : {"RS_NOTHING", "", "rs_white_snow_for_checkbox", "RS_DARK_NIGHT_FOR_NOTHING"}) {
        EXPECT_THROW(F_Resource_Bitmap(QString::fromLatin1(name)), EvnError) << name;
    }
}

TEST(Skin_Bitmaps, A_Picture_Is_Drawn_Once_And_Shared_By_Both_Skins)
{
    const QImage first = F_Resource_Bitmap(QStringLiteral("RS_WHITE_SNOW_FOR_TITLE_BUTTONS"));
    EXPECT_EQ(F_Resource_Bitmap(QStringLiteral("RS_WHITE_SNOW_FOR_TITLE_BUTTONS")).cacheKey(), first.cacheKey());
    EXPECT_EQ(F_Resource_Bitmap(QStringLiteral("RS_DARK_NIGHT_FOR_TITLE_BUTTONS")).cacheKey(), first.cacheKey());
}

TEST(Skin_Bitmaps, The_Four_Message_Symbols_Are_42_Pixels_Square_And_All_Different)
{
    QList<QImage> symbols;
    for (int symbol = 1; symbol <= 4; ++symbol) {
        const QImage image = F_Part(QStringLiteral("RS_MESSAGE_IMAGE"), 4, symbol);
        EXPECT_EQ(image.size(), QSize(42, 42)) << symbol;
        EXPECT_FALSE(F_Is_Blank(image)) << symbol;
        EXPECT_FALSE(symbols.contains(image)) << symbol;
        symbols.append(image);
    }
}

// Each glyph lies inside its part as the strip is cut, so the pixels skipped between the last two parts are empty.
TEST(Skin_Bitmaps, Glyph_Strips_Hold_Four_Different_States_Inside_Their_Parts)
{
    for (const char* name : {"RS_WHITE_SNOW_FOR_CHECKBOX", "RS_WHITE_SNOW_FOR_RADIOBUTTON"}) {
        const QImage strip = F_Resource_Bitmap(QString::fromLatin1(name));
        EXPECT_TRUE(F_Is_Blank(strip.copy(36, 0, 2, strip.height()))) << name;
        QList<QImage> states;
        for (int part = 1; part <= 4; ++part) {
            const QImage state = F_Part(QString::fromLatin1(name), 4, part);
            EXPECT_FALSE(states.contains(state)) << name << " part " << part;
            states.append(state);
        }
    }
}

TEST(Skin_Bitmaps, Title_Button_Looks_Differ_Within_Each_Button)
{
    const QString strip = QStringLiteral("RS_WHITE_SNOW_FOR_TITLE_BUTTONS");
    for (const int first_slice : {7, 10, 13, 16}) {
        const QImage normal = F_Part(strip, 18, first_slice);
        const QImage mouse_on = F_Part(strip, 18, first_slice + 1);
        const QImage mouse_down = F_Part(strip, 18, first_slice + 2);
        EXPECT_NE(normal, mouse_on) << first_slice;
        EXPECT_NE(mouse_on, mouse_down) << first_slice;
        EXPECT_NE(normal, F_Part(strip, 18, first_slice == 16 ? 7 : first_slice + 3)) << first_slice;
    }
}
