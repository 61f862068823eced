/*
 * Checks the pixel arithmetic that sizes, anchors, centres and spreads child widgets. Each test
 * builds a bare parent of a known size, calls one layout function and compares the geometry. The
 * tests of anchors show the form before they resize it, since Qt holds back the resize event of a
 * hidden widget until it is shown.
 */
#include "controls/control_align.h"
#include "controls/control_layout.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Control_Layout, The_Main_Panel_Fits_Above_The_Bottom_Area_Of_The_Body_Type)
{
    struct TCase
    {
        TEnum_Body_Type _Body_Type;
        int _Height;
    };
    // In a form 500 high these heights leave 60, 34, 56, 82 and 104 pixels free at the bottom, in
    // the order of the table.
    const TCase cases[] = {
        {TEnum_Body_Type::bt_Button, 440},          {TEnum_Body_Type::bt_Fit, 466},
        {TEnum_Body_Type::bt_StatusBar, 444},       {TEnum_Body_Type::bt_StatusBar_n_Button, 418},
        {TEnum_Body_Type::bt_StatusBar_2_n_Button, 396},
    };
    for (const TCase& c : cases) {
        QWidget form;
        form.resize(600, 500);
        auto* panel = new QWidget(&form);
        panel->setGeometry(0, 0, 600, 100);
        EXPECT_EQ(F_Set_Height_By_Owner(panel, c._Body_Type), c._Height) << F_Enum_Name(c._Body_Type).toStdString();
        EXPECT_EQ(panel->height(), c._Height);
        EXPECT_EQ(F_Anchors(panel), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

        // Anchored on all sides, it grows with the form.
        form.show();
        form.resize(700, 550);
        // The form grew by 100 x 50, so for bt_Button the panel goes from 600 x 440 to 700 x 490.
        EXPECT_EQ(panel->size(), QSize(700, c._Height + 50));
    }
}

TEST(Control_Layout, Anchors_To_The_Right_Or_Bottom_Move_With_That_Edge)
{
    QWidget form;
    form.resize(300, 200);
    auto* corner = new QWidget(&form);
    corner->setGeometry(250, 150, 40, 30);
    P_Set_Anchors(corner, Qt::RightEdge | Qt::BottomEdge);
    auto* unanchored = new QWidget(&form);
    unanchored->setGeometry(10, 10, 40, 30);
    form.show();
    form.resize(400, 260);
    // The form grew by 100 x 60: x goes from 250 to 350 and y from 150 to 210, while the size
    // stays.
    EXPECT_EQ(corner->geometry(), QRect(350, 210, 40, 30));
    EXPECT_EQ(unanchored->geometry(), QRect(10, 10, 40, 30));
    EXPECT_EQ(F_Anchors(unanchored), Qt::LeftEdge | Qt::TopEdge);
}

TEST(Control_Layout, Centring_Truncates_Toward_Zero)
{
    QWidget parent;
    parent.resize(301, 100);
    auto* picture = new QWidget(&parent);
    picture->setGeometry(0, 7, 100, 20);
    P_Align_Center_Horizontally(picture);
    // 301 / 2 gives 150 and 100 / 2 gives 50, so x is 100; y is left alone.
    EXPECT_EQ(picture->pos(), QPoint(150 - 50, 7));
    picture->resize(401, 20);
    P_Align_Center_Horizontally(picture);
    // A picture wider than its parent gets a negative x, here -50, and sticks out on the left.
    EXPECT_EQ(picture->x(), 150 - 200);
}

TEST(Control_Layout, Visible_Controls_Share_The_Width_Evenly)
{
    QWidget parent;
    parent.resize(300, 50);
    auto* first = new QPushButton(&parent);
    auto* hidden = new QPushButton(&parent);
    // The parent is not shown, so none of the buttons is visible on screen; only this one's own
    // hide() leaves it out.
    hidden->hide();
    auto* second = new QPushButton(&parent);
    auto* third = new QPushButton(&parent);
    QList<QWidget*> controls{first, hidden, second, third};
    // Three controls and four gaps of 5 leave 280 pixels, 93 each when truncated; the expected
    // width is one more, 94. The starts are then 99 apart, at 5, 104 and 203, and the last control
    // ends at 297. The list is changed in place and loses the hidden button.
    P_Arrange_Controls_Evenly(controls, 5);
    EXPECT_EQ(controls, (QList<QWidget*>{first, second, third}));
    EXPECT_EQ(first->geometry().x(), 5);
    EXPECT_EQ(second->x(), 104);
    EXPECT_EQ(third->x(), 203);
    for (QWidget* control : controls) {
        EXPECT_EQ(control->width(), 94);
    }
}

TEST(Control_Layout, Arranging_Buttons_Leaves_Out_Missing_And_Hidden_Ones)
{
    QWidget parent;
    parent.resize(300, 50);
    auto* ok = new QPushButton(&parent);
    ok->setGeometry(1, 2, 3, 4);
    auto* cancel = new QPushButton(&parent);
    cancel->hide();
    cancel->setGeometry(1, 2, 3, 4);
    P_Arrange_Buttons_Evenly(nullptr, cancel, nullptr, nullptr);
    EXPECT_EQ(cancel->geometry(), QRect(1, 2, 3, 4));

    P_Arrange_Buttons_Evenly(ok, nullptr, cancel, nullptr);
    // A single button gets 300 - 2 * 5 = 290 plus one, 291; its y and height stay as they were.
    EXPECT_EQ(ok->geometry(), QRect(5, 2, 291, 4));
    EXPECT_EQ(cancel->geometry(), QRect(1, 2, 3, 4));
}
