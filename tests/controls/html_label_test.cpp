/*
 * Drives TvnHTMLabel through its setters and simulated mouse events and checks the markup, plain
 * text, frame and object name that result. Layout is judged from rendering: F_Ink_Span measures a
 * grabbed picture for the centring, and heights of two labels are compared for the line spacing.
 * The labels are local to their tests, so no label state passes from one test to the next.
 */
#include "controls/html_label.h"

#include "controls/basic_action.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The left and right ends of the dark pixels of the label's picture; -1 when there are none.
QPair<int, int> F_Ink_Span(QWidget& xvWidget)
{
    // grab() paints the widget into a pixmap even when it was never shown, so the label needs no
    // window on screen.
    const QImage image = xvWidget.grab().toImage();
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                // Columns are scanned from the left, so the first hit fixes left and later hits
                // only move right: dark pixels in columns 40 and 90 give {40, 90}.
                left = left < 0 ? x : left;
                right = x;
            }
        }
    }
    return {left, right};
}

TEST(HTMLabel, A_Text_Is_Wrapped_In_One_Centred_Paragraph)
{
    TvnHTMLabel label;
    label.P_Set_HTML_Text(QStringLiteral("Hello <b>World</b>"));
    EXPECT_EQ(label.aHTML_Text(), QStringLiteral("<P align=\"center\">Hello <b>World</b></P>"));
    EXPECT_EQ(label.aText(), QStringLiteral("Hello World"));
    // The markup keeps the outer spaces, while the plain text comes back trimmed.
    label.P_Show_Text_on_Center(QStringLiteral("  Again  "));
    EXPECT_EQ(label.aHTML_Text(), QStringLiteral("<P align=\"center\">  Again  </P>"));
    EXPECT_EQ(label.aText(), QStringLiteral("Again"));
}

TEST(HTMLabel, An_Empty_Text_Leaves_An_Empty_Centred_Paragraph)
{
    TvnHTMLabel label;
    EXPECT_TRUE(label.aHTML_Text().isEmpty());
    // A fresh label has no markup, but setting even a null text writes the paragraph.
    label.P_Set_HTML_Text(QString());
    EXPECT_EQ(label.aHTML_Text(), QStringLiteral("<P align=\"center\"></P>"));
    EXPECT_EQ(label.aText(), QString());
}

TEST(HTMLabel, The_Text_Is_Centred_In_The_Label)
{
    TvnHTMLabel label;
    // Black on white keeps text and background on opposite sides of the grey limit of 128,
    // whatever the palette.
    label.setStyleSheet(QStringLiteral("background: white; color: black"));
    label.resize(300, 40);
    label.P_Set_HTML_Text(QStringLiteral("Centre"));
    const QPair<int, int> span = F_Ink_Span(label);
    ASSERT_GE(span.first, 0);
    const int left_Margin = span.first;
    // The last column is 299, so ink from 130 to 169 leaves 130 on both sides.
    const int right_Margin = label.width() - 1 - span.second;
    EXPECT_GT(left_Margin, 100);
    EXPECT_NEAR(left_Margin, right_Margin, 3);
}

TEST(HTMLabel, Lines_Get_Six_Pixels_More)
{
    TvnHTMLabel spaced;
    TvnHTMLabel tight;
    tight.P_Set_Line_Spacing(0);
    EXPECT_EQ(spaced.aLine_Spacing(), 6);
    for (TvnHTMLabel* label : {&spaced, &tight}) {
        // Both labels get the same size and text, so their heights can differ only by the spacing.
        label->resize(200, 120);
        label->P_Set_HTML_Text(QStringLiteral("One<br>Two<br>Three"));
    }
    // Each of the three lines is six pixels higher.
    EXPECT_EQ(spaced.heightForWidth(200) - tight.heightForWidth(200), 3 * 6);
}

TEST(HTMLabel, Shows_No_Border_At_Run_Time_And_A_Single_One_When_Normal)
{
    TvnHTMLabel label;
    EXPECT_EQ(label.aBorder_Type(), TvnHTMLabel::TEnum_Border_Type::lt_RunTime_Hide_Border);
    EXPECT_EQ(label.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(label.lineWidth(), 0);
    label.P_Set_Border_Type(TvnHTMLabel::TEnum_Border_Type::lt_Normal);
    EXPECT_EQ(label.frameShape(), QFrame::Box);
    EXPECT_EQ(label.lineWidth(), 1);
}

TEST(HTMLabel, A_Double_Click_Runs_The_Action_When_One_Is_Set)
{
    TvnHTMLabel label;
    QTest::mouseDClick(&label, Qt::LeftButton);
    int runs = 0;
    TvnBasic_Action action;
    action.P_Set_On_Execute([&](QObject*) { ++runs; });
    label.aAction_Double_Click = &action;
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
}

// Counts the presses that reach a widget.
class TPress_Counter : public QWidget
{
public:
    int aPresses = 0;

protected:
    // Qt hands a press that the child ignores to its parent, which is how a press on the label is
    // counted here.
    void mousePressEvent(QMouseEvent*) override { ++aPresses; }
};

TEST(HTMLabel, With_A_Double_Click_Action_Presses_Stay_With_The_Label)
{
    TPress_Counter surface;
    surface.resize(200, 100);
    auto* label = new TvnHTMLabel(&surface);
    label->resize(200, 100);
    surface.show();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(surface.aPresses, 1) << "without an action the press reaches the surface under the label";

    TvnBasic_Action action;
    label->aAction_Double_Click = &action;
    QTest::mouseClick(label, Qt::LeftButton);
    // Still 1 from the first click: the second press did not reach the surface.
    EXPECT_EQ(surface.aPresses, 1);
}

TEST(HTMLabel, Is_Named_By_The_Naming_Rule)
{
    TvnHTMLabel label;
    label.P_Set_Name(QStringLiteral("Hint Line"));
    EXPECT_EQ(label.objectName(), QStringLiteral("vnHTMLabel_Hint_Line"));
    EXPECT_EQ(label.aName(), QStringLiteral("Hint Line"));
}

}  // namespace
