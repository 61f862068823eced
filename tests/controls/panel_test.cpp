/*
 * Checks how a panel's type sets its inner padding and its alignment in the parent. Setting a type
 * makes a panel without alignment fill its parent, and the padding then keeps aligned children off
 * the panel's edges. Geometry is checked right after the calls, without showing a form.
 */
#include "controls/control_align.h"
#include "controls/panel.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(Panel, A_New_Panel_Is_200_Square_Without_Frame_Or_Alignment)
{
    TvnPanel panel;
    EXPECT_EQ(panel.size(), QSize(200, 200));
    EXPECT_EQ(panel.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(panel.aPanel_Type(), TEnum_Panel_Type::pt_Normal);
    EXPECT_EQ(F_Align(&panel), TAlign::alNone);
}

TEST(Panel, Each_Type_Sets_Its_Padding_And_Fills_The_Parent)
{
    struct TCase
    {
        TEnum_Panel_Type _Type;
        QMargins _Padding;
    };
    // QMargins takes left, top, right and bottom, so pt_Border_Without_Top is 5, 0, 5, 5.
    const TCase cases[] = {
        {TEnum_Panel_Type::pt_Normal, QMargins(0, 0, 0, 0)},
        {TEnum_Panel_Type::pt_Border, QMargins(5, 5, 5, 5)},
        {TEnum_Panel_Type::pt_Border_Top5, QMargins(0, 5, 0, 0)},
        {TEnum_Panel_Type::pt_Left_Border5, QMargins(5, 0, 0, 0)},
        {TEnum_Panel_Type::pt_Vertical_Border, QMargins(5, 0, 5, 0)},
        {TEnum_Panel_Type::pt_Border_Without_Top, QMargins(5, 0, 5, 5)},
    };
    for (const TCase& c : cases) {
        QWidget form;
        form.resize(300, 150);
        auto* panel = new TvnPanel(&form);
        panel->P_Set_Panel_Type(c._Type);
        EXPECT_EQ(panel->aPanel_Type(), c._Type);
        EXPECT_EQ(panel->contentsMargins(), c._Padding) << F_Enum_Name(c._Type).toStdString();
        EXPECT_EQ(F_Align(panel), TAlign::alClient);
        EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 150));
    }
}

TEST(Panel, A_Panel_Already_Aligned_Keeps_Its_Alignment_When_Its_Type_Is_Set)
{
    QWidget form;
    form.resize(300, 150);
    auto* panel = new TvnPanel(&form);
    // The top alignment takes the form's width of 300 and keeps this height of 30, which the later
    // type must not change.
    panel->resize(200, 30);
    P_Set_Align(panel, TAlign::alTop);
    panel->P_Set_Panel_Type(TEnum_Panel_Type::pt_Border);
    EXPECT_EQ(F_Align(panel), TAlign::alTop);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 30));
}

TEST(Panel, The_Padding_Keeps_Aligned_Children_Off_The_Edges)
{
    QWidget form;
    form.resize(300, 150);
    auto* panel = new TvnPanel(&form);
    panel->P_Set_Panel_Type(TEnum_Panel_Type::pt_Border_Without_Top);
    auto* inner = new TvnPanel(panel);
    panel->P_Set_Name(QStringLiteral("Main Over"));
    inner->P_Set_Panel_Type(TEnum_Panel_Type::pt_Normal);
    // The padding of 5 left, 0 top, 5 right and 5 bottom leaves 300 - 10 = 290 by 150 - 5 = 145,
    // starting at x 5.
    EXPECT_EQ(inner->geometry(), QRect(5, 0, 290, 145));
    EXPECT_EQ(panel->objectName(), QStringLiteral("vnPanel_Main_Over"));
    EXPECT_EQ(panel->aName(), QStringLiteral("Main Over"));
}
