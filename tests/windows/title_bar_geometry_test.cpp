#include "windows/title_bar_geometry.h"

#include "tests/support/qt_printers.h"

#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QSize cButton(17, 27);

struct TButton_Layout_Case
{
    const char* _Name;
    TRecord_TitleBar_Layout _Layout;
    QVector<TRecord_TitleBar_Button_Slot> _Buttons;
    QVector<int> _Lefts;  // -1: no rectangle
};

// A case prints as its name, in listings and in failure messages.
void PrintTo(const TButton_Layout_Case& xcCase, std::ostream* xvStream)
{
    *xvStream << xcCase._Name;
}

class TitleBarButtonRects : public testing::TestWithParam<TButton_Layout_Case> {};

TEST_P(TitleBarButtonRects, LaysOutFromTheRight)
{
    const TButton_Layout_Case& layout_case = GetParam();
    const QVector<QRect> rects = F_TitleBar_Button_Rects(layout_case._Layout, layout_case._Buttons);
    ASSERT_EQ(rects.size(), layout_case._Lefts.size());
    for (int index = 0; index < rects.size(); ++index) {
        SCOPED_TRACE(index);
        if (layout_case._Lefts.at(index) < 0) {
            EXPECT_TRUE(rects.at(index).isNull());
            continue;
        }
        EXPECT_EQ(rects.at(index),
                  QRect(QPoint(layout_case._Lefts.at(index), layout_case._Layout._Button_Top), cButton));
    }
}

const TRecord_TitleBar_Button_Slot cClose{true, true, cButton};
const TRecord_TitleBar_Button_Slot cOther{true, false, cButton};
const TRecord_TitleBar_Button_Slot cHidden{false, false, cButton};

INSTANTIATE_TEST_SUITE_P(
    Table, TitleBarButtonRects,
    testing::Values(
        // The white skin on a frameless form: the close button is held 1 pixel inside the right end.
        TButton_Layout_Case{"WhiteSkin", {300, -1, -2, 0, -3}, {cClose, cOther, cOther}, {282, 264, 246}},
        TButton_Layout_Case{"BorderAnswer3", {300, 3, -2, 0, -3}, {cClose, cOther, cOther}, {282, 264, 246}},
        TButton_Layout_Case{"Interval", {300, -1, -2, 2, -3}, {cClose, cOther, cOther}, {282, 262, 242}},
        TButton_Layout_Case{"RightOffset", {300, 3, 10, 0, 4}, {cClose, cOther, cOther}, {275, 257, 239}},
        TButton_Layout_Case{"CloseOnly", {300, -1, -2, 0, -3}, {cClose}, {282}},
        TButton_Layout_Case{"HiddenMiddle", {300, -1, -2, 0, -3}, {cClose, cHidden, cOther}, {282, -1, 264}},
        // Without the close button the first button keeps the gap of the others.
        TButton_Layout_Case{"HiddenClose", {300, -1, -2, 0, -3}, {cHidden, cOther, cOther}, {-1, 282, 264}},
        TButton_Layout_Case{"NarrowBar", {20, -1, -2, 0, -3}, {cClose}, {2}}),
    [](const testing::TestParamInfo<TButton_Layout_Case>& xcInfo) { return std::string(xcInfo.param._Name); });

TEST(TitleBarGeometry, MeasuredBorderOutsideRangeCountsAsFour)
{
    const std::vector<std::pair<int, int>> cases = {{-1, 4}, {0, 0}, {4, 4}, {12, 12}, {13, 4}, {-40, 4}};
    for (const auto& [measured, expected] : cases) {
        EXPECT_EQ(F_Measured_Border_Width(measured), expected) << measured;
    }
}

TEST(TitleBarGeometry, OverhangAndCaptionRoomLeft)
{
    EXPECT_EQ(F_Title_Picture_Overhang(0), 3);
    EXPECT_EQ(F_Title_Picture_Overhang(-1), -1);
    EXPECT_EQ(F_Title_Picture_Overhang(5), 5);

    // left offset - 4 - (answer - 1), at least 0, and 0 becomes 6
    const std::vector<std::tuple<int, int, int>> cases = {{3, -1, 1}, {3, 3, 6}, {4, 1, 6}, {5, 1, 1}, {12, 1, 8}, {0, 0, 6}};
    for (const auto& [offset, answer, expected] : cases) {
        EXPECT_EQ(F_Caption_Room_Left(offset, answer), expected) << offset << " " << answer;
    }
}

TEST(TitleBarGeometry, CaptionRoomEndsAtLeftmostShownButton)
{
    EXPECT_EQ(F_Caption_Room_Right(300, {QRect(282, -3, 17, 27), QRect(), QRect(246, -3, 17, 27)}), 246);
    EXPECT_EQ(F_Caption_Room_Right(300, {QRect(), QRect()}), 300);
}

TEST(TitleBarGeometry, CaptionIsShortenedToTheRoom)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Tahoma"), 8));
    const QString caption = QStringLiteral("Velnor Host Manager - a rather long window caption");
    const int full_width = metrics.horizontalAdvance(caption);

    EXPECT_EQ(F_TitleBar_Caption_Text(metrics, caption, full_width), caption);
    EXPECT_EQ(F_TitleBar_Caption_Text(metrics, QString(), 0), QString());

    for (int room : {full_width - 1, full_width / 2, metrics.horizontalAdvance(QStringLiteral("V...")),
                     metrics.horizontalAdvance(QStringLiteral("..."))}) {
        SCOPED_TRACE(room);
        const QString text = F_TitleBar_Caption_Text(metrics, caption, room);
        EXPECT_TRUE(text.endsWith(QStringLiteral("..."))) << text.toStdString();
        EXPECT_TRUE(caption.startsWith(text.chopped(3)));
        EXPECT_LE(metrics.horizontalAdvance(text), room);
    }
    // Not even "..." fits: nothing is drawn rather than overflowing the room.
    EXPECT_EQ(F_TitleBar_Caption_Text(metrics, caption, metrics.horizontalAdvance(QStringLiteral("...")) - 1),
              QString());
}

TEST(TitleBarGeometry, CaptionCentredOnBarAndButtonStrip)
{
    EXPECT_EQ(F_TitleBar_Caption_Point(300, QSize(101, 13), -3, 27), QPoint(100, 4));
    EXPECT_EQ(F_TitleBar_Caption_Point(301, QSize(100, 14), 0, 27), QPoint(100, 6));
}

struct THit_Case
{
    QPoint _Point;
    int _Grip;
    Qt::Edges _Edges;
    int _Button_Index;
    bool _Is_Caption;
};

TEST(TitleBarGeometry, HitTestFindsEdgesThenButtonsThenCaption)
{
    const QRect window(0, 0, 200, 100);
    const QRect caption(0, 3, 200, 24);
    const QVector<QRect> buttons = {QRect(182, 0, 17, 27), QRect(164, 0, 17, 27)};
    const std::vector<THit_Case> cases = {
        {{0, 0}, 4, Qt::LeftEdge | Qt::TopEdge, -1, false},
        {{199, 99}, 4, Qt::RightEdge | Qt::BottomEdge, -1, false},
        {{3, 50}, 4, Qt::LeftEdge, -1, false},
        {{4, 50}, 4, {}, -1, false},
        {{196, 50}, 4, Qt::RightEdge, -1, false},
        {{100, 96}, 4, Qt::BottomEdge, -1, false},
        {{190, 2}, 4, Qt::TopEdge, -1, false},
        {{190, 10}, 4, {}, 0, false},
        {{170, 10}, 4, {}, 1, false},
        {{181, 10}, 4, {}, -1, true},
        {{50, 10}, 4, {}, -1, true},
        {{50, 60}, 4, {}, -1, false},
        {{200, 50}, 4, {}, -1, false},
        {{-1, 50}, 4, {}, -1, false},
        // No grip (a maximised window): the corner is caption or client.
        {{0, 3}, 0, {}, -1, true},
        {{0, 0}, 0, {}, -1, false},
    };
    for (const THit_Case& hit_case : cases) {
        SCOPED_TRACE(testing::Message() << hit_case._Point.x() << "," << hit_case._Point.y() << " grip "
                                        << hit_case._Grip);
        const TRecord_Frame_Hit hit = F_Frame_Hit_Test(window, hit_case._Point, hit_case._Grip, caption, buttons);
        EXPECT_EQ(hit._Edges, hit_case._Edges);
        EXPECT_EQ(hit._Button_Index, hit_case._Button_Index);
        EXPECT_EQ(hit._Is_Caption, hit_case._Is_Caption);
    }
}

struct TResize_Case
{
    Qt::Edges _Edges;
    QPoint _Travel;
    QSize _Maximum;
    QRect _Expected;
};

TEST(TitleBarGeometry, ResizeMovesDraggedEdgesWithinLimits)
{
    const QRect start(100, 100, 300, 200);
    const QSize minimum(130, 27);
    const QSize no_limit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const std::vector<TResize_Case> cases = {
        {Qt::RightEdge, {50, 9}, no_limit, QRect(100, 100, 350, 200)},
        {Qt::LeftEdge, {50, 9}, no_limit, QRect(150, 100, 250, 200)},
        {Qt::LeftEdge, {250, 0}, no_limit, QRect(270, 100, 130, 200)},
        {Qt::TopEdge | Qt::LeftEdge, {-10, -20}, no_limit, QRect(90, 80, 310, 220)},
        {Qt::BottomEdge, {0, -300}, no_limit, QRect(100, 100, 300, 27)},
        {Qt::TopEdge, {0, 500}, no_limit, QRect(100, 273, 300, 27)},
        {Qt::RightEdge | Qt::BottomEdge, {100, 100}, QSize(320, 250), QRect(100, 100, 320, 250)},
        {{}, {100, 100}, no_limit, start},
    };
    for (const TResize_Case& resize_case : cases) {
        SCOPED_TRACE(testing::Message() << int(resize_case._Edges) << " " << resize_case._Travel.x() << ","
                                        << resize_case._Travel.y());
        EXPECT_EQ(F_Resized_Bounds(start, resize_case._Edges, resize_case._Travel, minimum, resize_case._Maximum),
                  resize_case._Expected);
    }
}

}  // namespace
