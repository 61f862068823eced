/*
 * Checks the helpers that cut one picture out of a horizontal strip, decide whether a point lies
 * in a rectangle, and shorten a text to a pixel width. The rectangle calculation and the pixel
 * copy are tested with the same strip sizes, so both have to agree on where a part starts. The
 * text tests share a fixture whose font metrics go into the function and also supply the expected
 * widths.
 */
#include "core/skin_drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

TEST(Skin_Drawing, Parts_Of_A_Strip_Skip_The_Pixels_Left_Over_Before_The_Last_Part)
{
    struct TCase
    {
        int width, parts, part;
        QRect expected;
    };
    // Parts count from 1, and each is width / parts pixels wide, rounded down. For 50 pixels in 4
    // parts that is 12. The 2 pixels left over lie between part 3, which covers 24 to 35, and part
    // 4, which starts at 50 - 12 = 38. 306 / 18 = 17 leaves nothing over, so part 18 starts at 17
    // * 17 = 289.
    const TCase cases[] = {
        {50, 4, 1, QRect(0, 0, 12, 14)},    {50, 4, 2, QRect(12, 0, 12, 14)}, {50, 4, 3, QRect(24, 0, 12, 14)},
        {50, 4, 4, QRect(38, 0, 12, 14)},   {306, 18, 1, QRect(0, 0, 17, 14)}, {306, 18, 17, QRect(272, 0, 17, 14)},
        {306, 18, 18, QRect(289, 0, 17, 14)}, {168, 4, 4, QRect(126, 0, 42, 14)}, {50, 1, 1, QRect(0, 0, 50, 14)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Bitmap_Part_Rect(QSize(c.width, 14), c.parts, c.part), c.expected)
            << c.width << " " << c.parts << " " << c.part;
    }
}

TEST(Skin_Drawing, Copying_A_Part_Takes_Exactly_Its_Pixels)
{
    // Every pixel carries its own x in red and y in green, so a copied pixel tells where it came
    // from.
    QImage source(50, 3, QImage::Format_RGB32);
    for (int x = 0; x < source.width(); ++x) {
        for (int y = 0; y < source.height(); ++y) {
            source.setPixel(x, y, qRgb(x, y, 0));
        }
    }
    QImage part;
    P_Copy_Bitmap_Part(source, part, 4, 4);
    ASSERT_EQ(part.size(), QSize(12, 3));
    EXPECT_EQ(part.pixel(0, 0), qRgb(38, 0, 0));
    // Column 11 of part 4 is strip column 38 + 11 = 49, the last one.
    EXPECT_EQ(part.pixel(11, 2), qRgb(49, 2, 0));
}

TEST(Skin_Drawing, No_Parts_Or_A_Part_Outside_The_Strip_Leaves_The_Target_Alone)
{
    const QImage source(50, 14, QImage::Format_RGB32);
    // The target has another size than a 12 x 14 part, so even a mere resize would show in the
    // comparison.
    QImage target(5, 5, QImage::Format_RGB32);
    target.fill(Qt::green);
    const QImage before = target;
    for (const auto& [parts, part] : {std::pair{0, 0}, {0, 1}, {4, 0}, {4, 5}, {-1, 1}}) {
        P_Copy_Bitmap_Part(source, target, parts, part);
        EXPECT_EQ(target, before) << parts << " " << part;
        EXPECT_FALSE(F_Bitmap_Part_Rect(source.size(), parts, part).isValid()) << parts << " " << part;
    }
}

TEST(Skin_Drawing, A_Point_On_Any_Edge_Is_Inside)
{
    const QRect rect(10, 20, 5, 4);  // left 10, top 20, right 14, bottom 23
    // The outside points lie one pixel beyond each side: x 9 and 15, y 19 and 24.
    const std::pair<QPoint, bool> cases[] = {
        {QPoint(10, 20), true},  {QPoint(14, 23), true},  {QPoint(14, 21), true},  {QPoint(12, 23), true},
        {QPoint(12, 22), true},  {QPoint(9, 21), false},  {QPoint(15, 21), false}, {QPoint(12, 19), false},
        {QPoint(12, 24), false},
    };
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(F_Is_Point_In_Rect(point, rect), expected) << point.x() << "," << point.y();
    }
}

class Text_With_Ellipsis : public testing::Test
{
protected:
    // QFontMetrics has no default constructor and does not follow later changes to a font, so it
    // starts with a stand-by font and is replaced once the pixel size is set.
    Text_With_Ellipsis() : fFont(QStringLiteral("DejaVu Sans")), fMetrics(QFont())
    {
        fFont.setPixelSize(12);
        fMetrics = QFontMetrics(fFont);
    }
    int F_Width(const QString& xcText) const { return fMetrics.horizontalAdvance(xcText); }

    QFont fFont;
    QFontMetrics fMetrics;
};

TEST_F(Text_With_Ellipsis, A_Text_That_Fits_Comes_Back_Unchanged)
{
    const QString text = QStringLiteral("Host Manager");
    // A width exactly equal to the text's own still counts as fitting.
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, text, F_Width(text)), text);
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, text, F_Width(text) + 50), text);
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, QString(), 0), QString());
}

// Every width gives the longest beginning whose "..." form still fits, never one character more.
TEST_F(Text_With_Ellipsis, The_Result_Is_The_Longest_Shortened_Text_That_Fits)
{
    const QString text = QStringLiteral("Velnor 호스트 Manager");
    // The steps below need a font in which one more letter makes the text wider.
    ASSERT_GT(F_Width(QStringLiteral("ab...")), F_Width(QStringLiteral("a...")));
    for (qsizetype length = 1; length < text.size(); ++length) {
        const QString shortened = text.left(length) + QStringLiteral("...");
        const int width = F_Width(shortened);
        // From this width on the whole text fits and comes back without dots.
        if (width >= F_Width(text)) {
            break;
        }
        EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, text, width), shortened) << length;
        // One pixel less has to cost exactly one character. This holds only if the next shorter
        // form is really narrower, and length 1 has no shorter form.
        if (length > 1 && F_Width(text.left(length - 1) + QStringLiteral("...")) < width) {
            EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, text, width - 1), text.left(length - 1) + QStringLiteral("..."))
                << length;
        }
    }
}

TEST_F(Text_With_Ellipsis, Too_Narrow_Gives_The_First_Character_And_One_Character_Stays_As_It_Is)
{
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, QStringLiteral("Manager"), 0), QStringLiteral("M..."));
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, QStringLiteral("Manager"), -1), QStringLiteral("M..."));
    // A single character is never replaced by the longer "W...", however narrow the space.
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, QStringLiteral("W"), 0), QStringLiteral("W"));
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, QStringLiteral("한"), 1), QStringLiteral("한"));
}

TEST_F(Text_With_Ellipsis, A_Surrogate_Pair_Is_Never_Cut)
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, two UTF-16 code units
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, face, -1), face);
    // The one character kept here is two code units long; keeping only one unit would leave half a
    // pair.
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, face + face + face, -1), face + QStringLiteral("..."));
    EXPECT_EQ(F_Text_With_Ellipsis(fMetrics, face + QStringLiteral("bc"), -1), face + QStringLiteral("..."));
}
