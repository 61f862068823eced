#include "windows/statusbar/status_bar_layout.h"

#include <QSize>
#include <gtest/gtest.h>

namespace {

QVector<int> F_Widths_Of(const QVector<QRect>& xcRects)
{
    QVector<int> lWidths;
    for (const QRect& lRect : xcRects)
        lWidths.append(lRect.width());
    return lWidths;
}

} // namespace

TEST(StatusBar_Layout, Auto_Widths_Share_The_Free_Width_By_The_Rule)
{
    struct TCase
    {
        const char* _Name;
        QVector<TRecord_AutoWidth_Item> _Items;
        int _Available;
        QVector<int> _Expected;
    };
    const TCase cases[] = {
        {"fixed keep their width, the one free item takes the rest",
         {{20, 100, true}, {20, 50, false}},
         300,
         {100, 200}},
        {"two free items share in proportion",
         {{0, 100, false}, {0, 300, false}},
         200,
         {50, 150}},
        {"shares of one pass add up to the free width exactly",
         {{0, 1, false}, {0, 1, false}, {0, 1, false}},
         100,
         {33, 34, 33}},
        {"a share below the minimum gets the minimum; the others divide the rest",
         {{60, 10, false}, {0, 90, false}},
         100,
         {60, 40}},
        {"too narrow: every free item falls to its minimum",
         {{30, 100, true}, {20, 50, false}, {25, 50, false}},
         80,
         {100, 20, 25}},
        {"all fixed ignores the available width",
         {{0, 40, true}, {0, 60, true}},
         10,
         {40, 60}},
        {"no requested width: nothing to share",
         {{0, 0, false}},
         100,
         {0}},
        {"no items", {}, 100, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(F_Calculate_Auto_Widths(c._Items, c._Available), c._Expected) << c._Name;
}

TEST(StatusBar_Layout, Panels_Are_Placed_With_Separators_And_The_Last_Fixed_One_Stretches)
{
    struct TCase
    {
        const char* _Name;
        QVector<TRecord_StatusBar_Layout_Panel> _Panels;
        int _Available;
        QVector<int> _Panel_Widths;
        bool _Overlapped;
    };
    const TCase cases[] = {
        {"three fixed panels: the last stretches",
         {{22, 102, true}, {22, 42, true}, {22, 42, true}},
         300,
         {102, 42, 152},
         false},
        {"a free first panel takes the free width, the fixed last keeps its own",
         {{22, 52, false}, {22, 42, true}},
         300,
         {256, 42},
         false},
        {"mixed: fixed, free, fixed",
         {{22, 24, true}, {22, 102, false}, {22, 42, true}},
         300,
         {24, 230, 42},
         false},
        {"one fixed panel fills the bar",
         {{22, 102, true}},
         300,
         {300},
         false},
        {"too narrow: the last panel keeps its minimum and runs past the bar",
         {{22, 102, true}, {22, 102, true}},
         120,
         {102, 22},
         true},
        {"requested widths exactly filling the bar count as overlapping the grip",
         {{22, 148, true}, {22, 150, false}},
         300,
         {148, 150},
         true},
    };
    for (const TCase& c : cases) {
        const QRect lBar_Content(1, 1, c._Available - 2, 18);
        const TRecord_StatusBar_Layout lLayout = F_Calculate_StatusBar_Layout(c._Panels, lBar_Content, c._Available, 2);
        EXPECT_EQ(F_Widths_Of(lLayout._Panel_Bounds), c._Panel_Widths) << c._Name;
        EXPECT_EQ(lLayout._Is_Size_Grip_Overlapped, c._Overlapped) << c._Name;
    }

    const TRecord_StatusBar_Layout lLayout =
        F_Calculate_StatusBar_Layout({{22, 102, true}, {22, 42, true}, {22, 42, true}}, QRect(1, 1, 298, 18), 300, 2);
    EXPECT_EQ(lLayout._Panel_Bounds,
              QVector<QRect>({QRect(1, 1, 102, 18), QRect(105, 1, 42, 18), QRect(149, 1, 152, 18)}));
    EXPECT_EQ(lLayout._Separator_Bounds, QVector<QRect>({QRect(103, 1, 2, 18), QRect(147, 1, 2, 18), QRect()}));
}

TEST(StatusBar_Layout, No_Panel_Gives_An_Empty_Layout)
{
    const TRecord_StatusBar_Layout lLayout = F_Calculate_StatusBar_Layout({}, QRect(1, 1, 298, 18), 300, 2);
    EXPECT_TRUE(lLayout._Panel_Bounds.isEmpty());
    EXPECT_TRUE(lLayout._Separator_Bounds.isEmpty());
}

TEST(StatusBar_Layout, Hit_Test_Finds_The_Panel_Under_The_Point)
{
    const QVector<QRect> lBounds{QRect(1, 1, 102, 18), QRect(105, 1, 42, 18), QRect(149, 1, 152, 18)};
    struct TCase
    {
        QPoint _Point;
        int _Expected;
    };
    const TCase cases[] = {
        {QPoint(1, 1), 0},    {QPoint(102, 18), 0}, {QPoint(103, 5), -1}, {QPoint(104, 5), -1},
        {QPoint(105, 5), 1},  {QPoint(150, 10), 2}, {QPoint(0, 5), -1},   {QPoint(50, 0), -1},
        {QPoint(50, 19), -1}, {QPoint(-3, -3), -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(F_Panel_Index_At(lBounds, c._Point), c._Expected) << c._Point.x() << "," << c._Point.y();
}

TEST(StatusBar_Layout, Size_Grip_Hit_Area_Is_The_18_Pixel_Corner_Square)
{
    const QRect lClient(0, 0, 300, 20);
    EXPECT_TRUE(F_Is_In_Size_Grip_Hit_Area(lClient, QPoint(299, 19)));
    EXPECT_TRUE(F_Is_In_Size_Grip_Hit_Area(lClient, QPoint(282, 2)));
    EXPECT_FALSE(F_Is_In_Size_Grip_Hit_Area(lClient, QPoint(281, 10)));
    EXPECT_FALSE(F_Is_In_Size_Grip_Hit_Area(lClient, QPoint(290, 1)));
    EXPECT_FALSE(F_Is_In_Size_Grip_Hit_Area(lClient, QPoint(300, 19)));
}

TEST(StatusBar_Layout, Size_Grip_Shows_Only_In_The_Corner_Of_A_Sizeable_Normal_Form)
{
    struct TCase
    {
        const char* _Name;
        bool _Size_Grip;
        bool _Sizeable;
        bool _Max_o_Min;
        QPoint _Corner;
        bool _Expected;
    };
    const QSize lForm(400, 300);
    const TCase cases[] = {
        {"at the corner", true, true, false, QPoint(400, 300), true},
        {"below the bottom edge", true, true, false, QPoint(400, 310), true},
        {"grip off", false, true, false, QPoint(400, 300), false},
        {"fixed-size form", true, false, false, QPoint(400, 300), false},
        {"maximised or minimised", true, true, true, QPoint(400, 300), false},
        {"short of the right edge", true, true, false, QPoint(390, 300), false},
        {"above the bottom edge", true, true, false, QPoint(400, 280), false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(F_Is_Size_Grip_Visible(c._Size_Grip, c._Sizeable, c._Max_o_Min, c._Corner, lForm), c._Expected)
            << c._Name;
}
