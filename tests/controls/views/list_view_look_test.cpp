// The list view's look: the list style that hides the headers, the flat header, and the row drawing for a view
// that draws its rows itself.

#include "controls/views/list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A view of three columns 50, 60 and 70 wide with one row "AB" | "CD" | "EF".
class List_View_Look : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(400, 200);
        fView = new TvnListView(&fForm);
        fView->setGeometry(0, 0, 400, 200);
        fView->setColumnCount(3);
        for (int column = 0; column < 3; ++column) {
            fView->setColumnWidth(column, cWidths[column]);
        }
        fRow = fView->F_Add(QStringLiteral("1"), -1);
        fRow->setText(0, QStringLiteral("AB"));
        fRow->setText(1, QStringLiteral("CD"));
        fRow->setText(2, QStringLiteral("EF"));
    }

    // The row drawn by P_On_DrawItem on white, at the top left.
    QImage F_Drawn_Row() const
    {
        QImage image(300, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        fView->P_On_DrawItem(painter, fRow, QRect(0, 0, 300, 18), QStyle::State_None);
        return image;
    }

    // Whether any pixel of the band x in [xcLeft, xcRight), y in [0, 18) has the colour (or, without one, is ink:
    // neither white nor yellow).
    static bool F_Has_Pixel(const QImage& xcImage, int xcLeft, int xcRight, const QColor& xcColour = QColor())
    {
        for (int y = 0; y < 18; ++y) {
            for (int x = xcLeft; x < xcRight; ++x) {
                const QColor pixel = xcImage.pixelColor(x, y);
                const bool is_Match = xcColour.isValid()
                                          ? pixel == xcColour
                                          : pixel != QColor(Qt::white) && pixel != QColor(Qt::yellow);
                if (is_Match) {
                    return true;
                }
            }
        }
        return false;
    }

    static constexpr int cWidths[3] = {50, 60, 70};
    QWidget fForm;
    TvnListView* fView = nullptr;
    TvnListItem* fRow = nullptr;
};

TEST_F(List_View_Look, The_List_Style_Hides_The_Headers_For_Good_And_Other_Styles_Change_Nothing)
{
    for (const TViewStyle style : {TViewStyle::vsIcon, TViewStyle::vsSmallIcon, TViewStyle::vsReport}) {
        fView->P_Set_ViewStyle(style);
        EXPECT_TRUE(fView->aIs_Show_Column_Headers()) << static_cast<int>(style);
    }
    fView->P_Set_ViewStyle(TViewStyle::vsList);
    EXPECT_FALSE(fView->aIs_Show_Column_Headers());
    fView->P_Set_ViewStyle(TViewStyle::vsReport);
    EXPECT_FALSE(fView->aIs_Show_Column_Headers()) << "the report style does not bring them back";
    EXPECT_EQ(fView->columnCount(), 3) << "the rows keep their columns";
    EXPECT_EQ(fView->F_Item(0)->text(2), QStringLiteral("EF"));
}

TEST_F(List_View_Look, A_Flat_Header_Paints_Plain_Faces_Parted_By_A_Line_And_Gives_The_Style_Back_When_Off)
{
    fForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));
    for (int column = 0; column < 3; ++column) {
        fRow->setText(column, QString());
    }
    fView->headerItem()->setText(0, QString());
    fView->headerItem()->setText(1, QString());
    fView->headerItem()->setText(2, QString());
    EXPECT_FALSE(fView->aIs_Header_Flat_Style());

    fView->P_Set_Is_Header_Flat_Style(true);
    EXPECT_TRUE(fView->aIs_Header_Flat_Style());
    const QImage flat = fView->header()->grab().toImage();
    const int height = flat.height();
    ASSERT_GT(height, 6);
    // Compared as 8-bit colours, as the picture holds them.
    const QRgb face = fView->header()->palette().color(QPalette::Button).rgb();
    const QRgb line = fView->header()->palette().color(QPalette::Mid).rgb();
    ASSERT_NE(face, line);
    // Inside the first section every pixel from the top to above the bottom line is the face: no bevel, no shading.
    for (int y = 0; y < height - 1; ++y) {
        EXPECT_EQ(flat.pixel(20, y), face) << "y " << y;
    }
    EXPECT_EQ(flat.pixel(20, height - 1), line);
    EXPECT_EQ(flat.pixel(cWidths[0] - 1, height / 2), line) << "the line between the first two sections";
    EXPECT_EQ(flat.pixel(cWidths[0] + 20, height / 2), face);

    fView->P_Set_Is_Header_Flat_Style(false);
    EXPECT_EQ(fView->header()->style(), QApplication::style());
    fView->P_Set_Is_Header_Flat_Style(true);
    EXPECT_EQ(fView->header()->grab().toImage(), flat) << "switched on again it looks the same";
}

TEST_F(List_View_Look, Draw_Item_Puts_Each_Text_At_Its_Columns_Left_And_Only_The_Second_Sub_Item_On_Yellow)
{
    const QImage drawn = F_Drawn_Row();
    const QColor yellow(Qt::yellow);
    // The texts: the caption from the left, the sub-items from the left of columns 1 and 2.
    EXPECT_TRUE(F_Has_Pixel(drawn, 0, cWidths[0]));
    EXPECT_TRUE(F_Has_Pixel(drawn, cWidths[0], cWidths[0] + cWidths[1]));
    EXPECT_TRUE(F_Has_Pixel(drawn, cWidths[0] + cWidths[1], 300));
    // Yellow behind the second sub-item only, starting at its column's left; the caption's background stays clear.
    const int second_Left = cWidths[0] + cWidths[1];
    EXPECT_EQ(drawn.pixelColor(second_Left, 0), yellow);
    EXPECT_FALSE(F_Has_Pixel(drawn, 0, second_Left, yellow));
    EXPECT_EQ(drawn.pixelColor(cWidths[0] - 2, 2), QColor(Qt::white));
    // Nothing is drawn left of the rectangle's left when it starts further right.
    QImage shifted(300, 20, QImage::Format_RGB32);
    shifted.fill(Qt::white);
    {
        QPainter painter(&shifted);
        fView->P_On_DrawItem(painter, fRow, QRect(10, 0, 290, 18), QStyle::State_None);
    }
    EXPECT_FALSE(F_Has_Pixel(shifted, 0, 10));
    EXPECT_EQ(shifted.pixelColor(second_Left + 10, 0), yellow);
    // No row: nothing.
    QImage untouched(300, 20, QImage::Format_RGB32);
    untouched.fill(Qt::white);
    const QImage white = untouched;
    {
        QPainter painter(&untouched);
        fView->P_On_DrawItem(painter, nullptr, QRect(0, 0, 300, 18), QStyle::State_None);
    }
    EXPECT_EQ(untouched, white);
}

}  // namespace
