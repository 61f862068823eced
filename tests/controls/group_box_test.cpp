/*
 * Checks the look and naming of TvnGroupBox: its starting size and colours, the edges each border
 * type leaves, the pixels really painted, and the link between title and name. The border type is
 * the setting; aBorder_Edges gives the edges that follow from it.
 */
#include "controls/group_box.h"

#include <gtest/gtest.h>

TEST(Group_Box, A_New_Group_Box_Shows_Only_Its_Top_Edge)
{
    TvnGroupBox group_Box;
    EXPECT_EQ(group_Box.size(), QSize(217, 185));
    EXPECT_EQ(group_Box.aBorder_Type(), TEnum_Border_Type::bt_RunTime_Show_Top_Border);
    EXPECT_EQ(group_Box.aBorder_Edges(), Qt::Edges(Qt::TopEdge));
    EXPECT_EQ(group_Box.alignment(), Qt::AlignHCenter);
    EXPECT_EQ(group_Box.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(group_Box.palette().color(QPalette::WindowText), QColor(0x3A, 0x6E, 0xA5));
}

TEST(Group_Box, Each_Border_Type_Shows_Its_Edges)
{
    struct TCase
    {
        TEnum_Border_Type _Type;
        Qt::Edges _Edges;
    };
    // The Hide types take away a pair of edges: hiding the horizontal border leaves left and
    // right, hiding the vertical one leaves top and bottom.
    const TCase cases[] = {
        {TEnum_Border_Type::bt_Normal, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge},
        {TEnum_Border_Type::bt_RunTime_Hide_Horizontal_Border, Qt::LeftEdge | Qt::RightEdge},
        {TEnum_Border_Type::bt_RunTime_Hide_Vertical_Border, Qt::TopEdge | Qt::BottomEdge},
        {TEnum_Border_Type::bt_RunTime_Show_Bottom_Border, Qt::BottomEdge},
        {TEnum_Border_Type::bt_RunTime_Show_Top_Border, Qt::TopEdge},
        {TEnum_Border_Type::bt_RunTime_Hide_Border, Qt::Edges()},
    };
    for (const TCase& c : cases) {
        TvnGroupBox group_Box;
        group_Box.P_Set_Border_Type(c._Type);
        EXPECT_EQ(group_Box.aBorder_Type(), c._Type);
        EXPECT_EQ(group_Box.aBorder_Edges(), c._Edges) << F_Enum_Name(c._Type).toStdString();
    }
}

TEST(Group_Box, The_Drawn_Border_Has_Exactly_The_Edges_Of_Its_Type)
{
    TvnGroupBox group_Box;
    group_Box.resize(100, 60);
    group_Box.P_Set_Border_Type(TEnum_Border_Type::bt_RunTime_Hide_Horizontal_Border);
    // grab() paints the widget without showing it. At 100 by 60 the last column is 99 and the last
    // row 59, so the four samples lie in the middle of each edge. No title is set, so no caption
    // covers the top sample.
    const QImage picture = group_Box.grab().toImage();
    const QColor border(0xBF, 0xBF, 0xFF);
    EXPECT_EQ(picture.pixelColor(0, 30), border);
    EXPECT_EQ(picture.pixelColor(99, 30), border);
    EXPECT_EQ(picture.pixelColor(50, 0), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(50, 59), QColor(Qt::white));
}

TEST(Group_Box, The_Title_Is_The_Caption_And_The_Name_Clears_It)
{
    TvnGroupBox group_Box;
    group_Box.P_Set_Title(QStringLiteral("Hosts"));
    EXPECT_EQ(group_Box.title(), QStringLiteral("Hosts"));
    EXPECT_EQ(group_Box.aTitle(), QStringLiteral("Hosts"));
    // Naming empties the visible caption while aTitle() still returns the earlier title, so a
    // title meant to be seen has to be set after the name.
    group_Box.P_Set_Name(QStringLiteral("Main"));
    EXPECT_EQ(group_Box.objectName(), QStringLiteral("vnGroupBox_Main"));
    EXPECT_EQ(group_Box.aName(), QStringLiteral("Main"));
    EXPECT_EQ(group_Box.title(), QString());
    EXPECT_EQ(group_Box.aTitle(), QStringLiteral("Hosts"));
}
