/*
 * Checks a label built for a control: it joins the control's parent, turns bold in the focus
 * colour on demand, and resizes with its caption.
 */
#include "controls/label.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(Label, Needing_Focus_Turns_The_Caption_Bold_In_The_Focus_Colour)
{
    QWidget form;
    auto* control = new QWidget(&form);
    TvnLabel label(control);
    EXPECT_EQ(label.parentWidget(), &form);
    // The number holds blue, green and red from the high byte down: 0x8000FF is blue 0x80, green
    // 0x00 and red 0xFF, hence QColor(0xFF, 0x00, 0x80) below.
    EXPECT_EQ(label.aFocus_Font_Color(), 0x8000FFu);
    const QColor plain_Color = label.palette().color(QPalette::WindowText);

    label.P_Set_Is_Need_Focus(true);
    EXPECT_TRUE(label.font().bold());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x80));
    // Without this the colour check above would also pass if the label had worn that colour from
    // the start.
    EXPECT_NE(plain_Color, QColor(0xFF, 0x00, 0x80));

    // Plain again, the colour stays.
    label.P_Set_Is_Need_Focus(false);
    EXPECT_FALSE(label.font().bold());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x80));

    // A new focus colour shows at once, even though the label is not marked as needing focus.
    label.P_Set_Focus_Font_Color(0x00FF00);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0x00));
}

TEST(Label, The_Label_Takes_The_Size_Of_Its_Caption)
{
    QWidget form;
    auto* control = new QWidget(&form);
    TvnLabel label(control);
    label.P_Set_Caption(QStringLiteral("A"));
    const int short_Width = label.width();
    label.P_Set_Caption(QStringLiteral("A much longer caption"));
    EXPECT_GT(label.width(), short_Width);
    EXPECT_EQ(label.text(), QStringLiteral("A much longer caption"));
}
