#include "windows/blink_animator.h"

#include "controls/button.h"
#include "controls/views/tree_node.h"

#include <QFrame>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Runs the animator's timer steps by hand and records the button's images.
QList<int> F_Images_After_Ticks(TvnBlink& xvBlink, const TvnButton& xcButton, int xcTicks)
{
    QList<int> images;
    for (int i = 0; i < xcTicks; ++i) {
        xvBlink.P_on_Timer();
        images.append(xcButton.aImageIndex());
    }
    return images;
}
}  // namespace

TEST(Blink_Animator, A_Typed_Animation_Shows_Its_First_Image_At_Once_And_Steps_With_Wrap)
{
    struct TCase
    {
        TEnum_Blink_Type _Type;
        int _Interval;
        QList<int> _Shown;  // at switching on, then after each of four ticks
    };
    using enum TEnum_Blink_Type;
    const TCase cases[] = {
        {blt_Waiting, 70, {88, 89, 90, 88, 89}},
        {blt_Recording, 300, {162, 163, 162, 163, 162}},
        {blt_Calling, 400, {165, 164, 165, 164, 165}},
        {blt_OnPlaying, 50, {171, 172, 173, 174, 171}},
        {blt_OnRunning_Network, 500, {78, 161, 78, 161, 78}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(F_Enum_Name(c._Type).toStdString());
        TvnButton button;
        TvnBlink blink;
        blink.P_Set_Control(&button);
        blink.P_Set_Blink_Type(c._Type);
        EXPECT_EQ(blink.aInterval(), c._Interval);
        blink.P_Set_Is_Enable_Blink(true);
        EXPECT_TRUE(blink.F_Is_Timer_Running());
        EXPECT_EQ(blink.F_Timer_Interval(), c._Interval);
        QList<int> shown{button.aImageIndex()};
        shown += F_Images_After_Ticks(blink, button, 4);
        EXPECT_EQ(shown, c._Shown);
    }
}

TEST(Blink_Animator, Switching_Off_Leaves_The_Rest_Image_Of_The_Type)
{
    struct TCase
    {
        TEnum_Blink_Type _Type;
        int _Rest;  // -1: the image shown last stays
    };
    using enum TEnum_Blink_Type;
    const TCase cases[] = {{blt_OnPlaying, 171}, {blt_OnRunning_Network, 79}, {blt_Waiting, -1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(F_Enum_Name(c._Type).toStdString());
        TvnButton button;
        TvnBlink blink;
        blink.P_Set_Control(&button);
        blink.P_Set_Blink_Type(c._Type);
        blink.P_Set_Is_Enable_Blink(true);
        blink.P_on_Timer();
        const int last_Shown = button.aImageIndex();
        blink.P_Set_Is_Enable_Blink(false);
        EXPECT_FALSE(blink.F_Is_Timer_Running());
        EXPECT_EQ(button.aImageIndex(), c._Rest == -1 ? last_Shown : c._Rest);
    }
}

TEST(Blink_Animator, Without_Any_List_Only_The_Colour_Type_Starts_Its_Timer)
{
    QFrame shape;
    TvnBlink blink;
    blink.P_Set_Control(&shape);
    blink.P_Set_Is_Enable_Blink(true);
    EXPECT_TRUE(blink.aIs_Enable_Blink());
    EXPECT_FALSE(blink.F_Is_Timer_Running());

    blink.P_Set_Blink_Type(TEnum_Blink_Type::blogt_None);
    blink.P_Set_Interval(100);
    blink.P_Set_Is_Enable_Blink(true);
    EXPECT_FALSE(blink.F_Is_Timer_Running());

    blink.P_Set_Blink_Type(TEnum_Blink_Type::blt_Color_White_n_Black);
    blink.P_Set_Is_Enable_Blink(true);
    EXPECT_TRUE(blink.F_Is_Timer_Running());
    EXPECT_EQ(blink.F_Timer_Interval(), 700);
}

TEST(Blink_Animator, The_Colour_Type_Flashes_The_Outline_And_Leaves_A_Black_Fill)
{
    QFrame shape;
    QPalette palette = shape.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    palette.setColor(QPalette::WindowText, Qt::white);
    shape.setPalette(palette);
    TvnBlink blink;
    blink.P_Set_Control(&shape);
    blink.P_Set_Blink_Type(TEnum_Blink_Type::blt_Color_White_n_Black);
    EXPECT_EQ(shape.palette().color(QPalette::Window), QColor(Qt::black));

    blink.P_Set_Is_Enable_Blink(true);
    QList<QColor> outlines;
    for (int i = 0; i < 3; ++i) {
        blink.P_on_Timer();
        outlines.append(shape.palette().color(QPalette::WindowText));
    }
    EXPECT_EQ(outlines, (QList<QColor>{Qt::black, Qt::white, Qt::black}));

    palette = shape.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    shape.setPalette(palette);
    blink.P_Set_Is_Enable_Blink(false);
    EXPECT_FALSE(blink.F_Is_Timer_Running());
    EXPECT_EQ(shape.palette().color(QPalette::Window), QColor(Qt::black));
}

TEST(Blink_Animator, Captions_Change_Once_Per_Two_Rounds_Of_Images_At_The_Derived_Interval)
{
    TvnButton button;
    TvnBlink blink;
    blink.P_Set_Control(&button);
    blink.asList_For_Blink_ImageIndex() = QStringList{"1", "2", "3"};
    blink.asList_For_Blink_Text() = QStringList{"A", "B"};
    blink.P_Set_Is_Enable_Blink(true);
    EXPECT_EQ(blink.F_Timer_Interval(), 333);

    QList<int> caption_Changes;
    QString caption = button.text();
    for (int tick = 1; tick <= 13; ++tick) {
        blink.P_on_Timer();
        if (button.text() != caption) {
            caption = button.text();
            caption_Changes.append(tick);
        }
    }
    EXPECT_EQ(caption_Changes, (QList<int>{1, 7, 13}));
    EXPECT_EQ(caption, QStringLiteral(" A "));
}

TEST(Blink_Animator, Texts_Alone_Change_The_Caption_On_Every_Tick)
{
    TvnButton button;
    TvnBlink blink;
    blink.P_Set_Control(&button);
    blink.asList_For_Blink_Text() = QStringList{"On", "Off"};
    blink.P_Set_Is_Enable_Blink(true);
    EXPECT_TRUE(blink.F_Is_Timer_Running());
    QStringList captions;
    for (int i = 0; i < 3; ++i) {
        blink.P_on_Timer();
        captions.append(button.text());
    }
    EXPECT_EQ(captions, (QStringList{" On ", " Off ", " On "}));
}

TEST(Blink_Animator, A_Tree_Node_Steps_Images_And_States_At_The_Interval_Of_The_Longer_List)
{
    TvnTreeNode node;
    TvnBlink blink;
    blink.P_Set_TreeNode(&node);
    blink.asList_For_Blink_ImageIndex() = QStringList{"10", "11"};
    blink.asList_For_Blink_StateIndex() = QStringList{"1", "2", "3", "4"};
    blink.P_Set_Is_Enable_Blink(true);
    EXPECT_EQ(blink.F_Timer_Interval(), 250);
    EXPECT_EQ(node.aImageIndex(), 10);
    EXPECT_EQ(node.aStateIndex(), 1);
    blink.P_on_Timer();
    blink.P_on_Timer();
    EXPECT_EQ(node.aImageIndex(), 10);
    EXPECT_EQ(node.aStateIndex(), 3);
}

TEST(Blink_Animator, A_Tab_Sheet_Gets_The_Caption)
{
    QTabWidget pages;
    auto* sheet = new QWidget;
    pages.addTab(sheet, QStringLiteral("Page"));
    TvnBlink blink;
    blink.P_Set_Control(sheet);
    blink.asList_For_Blink_Text() = QStringList{"Busy"};
    blink.P_Set_Is_Enable_Blink(true);
    blink.P_on_Timer();
    EXPECT_EQ(pages.tabText(0), QStringLiteral(" Busy "));
}

TEST(Blink_Animator, The_Timer_Drives_The_Steps)
{
    TvnButton button;
    TvnBlink blink;
    blink.P_Set_Control(&button);
    blink.P_Set_Blink_Type(TEnum_Blink_Type::blt_Recording);
    blink.P_Set_Interval(20);
    blink.P_Set_Is_Enable_Blink(true);
    EXPECT_EQ(button.aImageIndex(), 162);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.aImageIndex() == 163; }, 2000));
    blink.P_Set_Is_Enable_Blink(false);
    const int stopped_At = button.aImageIndex();
    QTest::qWait(80);
    EXPECT_EQ(button.aImageIndex(), stopped_At);
}

TEST(Blink_Animator, Clear_Stops_And_Empties_The_Lists)
{
    TvnButton button;
    TvnBlink blink;
    blink.P_Set_Control(&button);
    blink.P_Set_Blink_Type(TEnum_Blink_Type::blt_Waiting);
    blink.asList_For_Blink_Text() = QStringList{"A"};
    blink.P_Set_Is_Enable_Blink(true);
    blink.P_Clear();
    EXPECT_FALSE(blink.aIs_Enable_Blink());
    EXPECT_FALSE(blink.F_Is_Timer_Running());
    EXPECT_TRUE(blink.asList_For_Blink_ImageIndex().isEmpty());
    EXPECT_TRUE(blink.asList_For_Blink_Text().isEmpty());
    blink.P_Set_Is_Enable_Blink(true);
    EXPECT_FALSE(blink.F_Is_Timer_Running());
}

TEST(Blink_Animator, Once_Installed_The_Controls_Get_Animators_That_Animate_Them)
{
    P_Install_vnBlink();
    TvnButton button;
    P_Install_Blink_Animator_Maker(nullptr);
    auto* blink = dynamic_cast<TvnBlink*>(button.avnBlink());
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->aControl(), &button);
    blink->P_Set_Blink_Type(TEnum_Blink_Type::blt_Waiting);
    blink->P_Set_Is_Enable_Blink(true);
    EXPECT_EQ(button.aImageIndex(), 88);
}
