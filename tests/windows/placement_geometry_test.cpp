/*
 * Tests the arithmetic that places windows: a child beside its mother, a stored size brought back
 * within limits, a window pulled onto a monitor, and centring or fitting in an area. Sizes,
 * positions and monitors are all passed in as plain values, so no window is opened and the results
 * do not depend on the screen in use. The larger checks run through tables, and a failure names
 * its row by style or description. The shared mother has a recorded left edge that differs from
 * her actual one, which shows which of the two a style uses.
 */
#include "windows/placement_geometry.h"

#include <gtest/gtest.h>
#include <limits>

using enum TEnum_Form_Position_Style;

namespace {

// A mother recorded at (100, 50) but now at Left 120, 400 x 300; a 100 x 60 child; all monitors 1920 x 1080.
const TRecord_Mother_Place cMother{QPoint(100, 50), 120, QSize(400, 300)};
const QSize cChild(100, 60);
const QSize cWhole_Screen(1920, 1080);

// A style and the child position it gives.
struct TStyle_Case
{
    TEnum_Form_Position_Style _Style;
    QPoint _Child;
};

}  // namespace

TEST(Placement_Geometry, Each_Style_Places_The_Child_Against_The_Mother)
{
    // Child_RB, for example, is (100 + 400, 50 + 300 - 60) = (500, 290), and the centre over the
    // mother is (100 + 200 - 50, 50 + 150 - 30) = (250, 170). Child_LBB alone takes the mother's
    // actual left edge, 120, where the other styles beside her count from the recorded 100.
    const TStyle_Case cases[] = {
        {fps_Mother_Center_n_Child_Right, QPoint(1110, 50)},
        {fps_Mother_Center_n_Child_Left, QPoint(710, 50)},
        {fps_Child_Inside_LB, QPoint(100, 290)},
        {fps_Child_Inside_LC, QPoint(100, 170)},
        {fps_Child_Inside_LT, QPoint(100, 50)},
        {fps_Child_Inside_RT, QPoint(400, 50)},
        {fps_Child_Inside_RC, QPoint(400, 170)},
        {fps_Child_Inside_RB, QPoint(400, 290)},
        {fps_Child_LT, QPoint(0, 50)},
        {fps_Child_LC, QPoint(0, 170)},
        {fps_Child_LB, QPoint(0, 290)},
        {fps_Child_RT, QPoint(500, 50)},
        {fps_Child_RC, QPoint(500, 170)},
        {fps_Child_RB, QPoint(500, 290)},
        {fps_Child_TC, QPoint(250, 50)},
        {fps_Child_LBB, QPoint(120, 350)},
        {fps_Child_RBR, QPoint(400, 350)},
        {fps_Child_T, QPoint(250, -10)},
        {fps_Child_B, QPoint(250, 350)},
        {fps_Child_Center_over_Mother, QPoint(250, 170)},
        {fps_Main_Monitor_Center, QPoint(910, 510)},
    };
    for (const TStyle_Case& c : cases) {
        const auto position = F_Style_Position(c._Style, cMother, cChild, QPoint(), cWhole_Screen);
        // The result is optional, so it is tested before it is read. ASSERT ends the test here
        // instead of reading an empty value.
        ASSERT_TRUE(position.has_value()) << F_Enum_Name(c._Style).toStdString();
        EXPECT_EQ(position->_Child, c._Child) << F_Enum_Name(c._Style).toStdString();
    }
}

TEST(Placement_Geometry, Only_The_Mother_Centre_Styles_Move_The_Mother)
{
    const auto right = F_Style_Position(fps_Mother_Center_n_Child_Right, cMother, cChild, QPoint(), cWhole_Screen);
    const auto left = F_Style_Position(fps_Mother_Center_n_Child_Left, cMother, cChild, QPoint(), cWhole_Screen);
    // Mother and child are centred as a pair: (1920 - 400 - 100) / 2 = 710. With the child on the
    // right, the mother starts at 710 and the child at 1110. With the child on the left, the child
    // takes 710 and the mother moves to 810.
    EXPECT_EQ(right->_Mother_Left, 710);
    EXPECT_EQ(left->_Mother_Left, 810);
    // Walks the remaining styles by number. Each value from 3 to 21 has to be a style that gives a
    // position, because the result is read without a test.
    for (int value = 3; value <= 21; ++value) {
        const auto style = static_cast<TEnum_Form_Position_Style>(value);
        EXPECT_FALSE(F_Style_Position(style, cMother, cChild, QPoint(), cWhole_Screen)->_Mother_Left.has_value())
            << F_Enum_Name(style).toStdString();
    }
}

TEST(Placement_Geometry, Margins_Are_Added_To_Every_Style_Position)
{
    // The margin (7, -3) is added last, also for the style that ignores the mother: Child_LT goes
    // from (0, 50) to (7, 47), and the monitor's centre from (910, 510) to (917, 507).
    const TStyle_Case cases[] = {
        {fps_Mother_Center_n_Child_Right, QPoint(1117, 47)},
        {fps_Child_LT, QPoint(7, 47)},
        {fps_Child_LBB, QPoint(127, 347)},
        {fps_Child_T, QPoint(257, -13)},
        {fps_Child_Center_over_Mother, QPoint(257, 167)},
        {fps_Main_Monitor_Center, QPoint(917, 507)},
    };
    for (const TStyle_Case& c : cases) {
        const auto position = F_Style_Position(c._Style, cMother, cChild, QPoint(7, -3), cWhole_Screen);
        EXPECT_EQ(position->_Child, c._Child) << F_Enum_Name(c._Style).toStdString();
    }
}

TEST(Placement_Geometry, Odd_Sizes_Take_Halves_Rounded_Toward_Zero_On_A_Monitor_Left_Of_The_Primary)
{
    // The sizes are halved, not the negative coordinates: 301 gives 150 and 101 gives 50, so x is
    // -1001 + 150 - 50 = -901, and y is -7 + 100 - 25 = 68.
    const TRecord_Mother_Place mother{QPoint(-1001, -7), -1001, QSize(301, 201)};
    const auto position =
        F_Style_Position(fps_Child_Center_over_Mother, mother, QSize(101, 51), QPoint(), cWhole_Screen);
    EXPECT_EQ(position->_Child, QPoint(-1001 + 150 - 50, -7 + 100 - 25));
}

TEST(Placement_Geometry, The_Normal_Style_Has_No_Style_Position)
{
    // An empty result tells the caller to leave the child where it is. Margins do not turn it into
    // a position.
    EXPECT_FALSE(F_Style_Position(fps_Normal, cMother, cChild, QPoint(5, 5), cWhole_Screen).has_value());
    EXPECT_FALSE(F_Is_Style_Against_Mother(fps_Normal));
    // This style does give a position, but it is counted from the monitor, so no mother is needed
    // for it.
    EXPECT_FALSE(F_Is_Style_Against_Mother(fps_Main_Monitor_Center));
    EXPECT_TRUE(F_Is_Style_Against_Mother(fps_Child_Center_over_Mother));
    EXPECT_TRUE(F_Is_Style_Against_Mother(fps_Mother_Center_n_Child_Right));
}

TEST(Placement_Geometry, Restored_Size_Keeps_Limits_And_Room_On_The_Screen)
{
    struct TCase
    {
        const char* _What;
        QSize _Stored;
        QSize _Minimum;
        QSize _Maximum;
        QSize _Restored;
    };
    // A maximum of 0 means no limit for that side alone, so 900 x 700 with a maximum of 0 x 600
    // becomes 900 x 600. The screen limit comes last and leaves 40 pixels free each way: 1920 - 40
    // = 1880 and 1080 - 40 = 1040. It therefore wins even over a minimum of 2000.
    const TCase cases[] = {
        {"within the limits", QSize(500, 400), QSize(300, 200), QSize(800, 600), QSize(500, 400)},
        {"over the maxima", QSize(900, 700), QSize(300, 200), QSize(800, 600), QSize(800, 600)},
        {"under the minima", QSize(100, 150), QSize(300, 200), QSize(800, 600), QSize(300, 200)},
        {"no limits", QSize(50, 20), QSize(0, 0), QSize(0, 0), QSize(50, 20)},
        {"one side limited", QSize(900, 700), QSize(0, 0), QSize(0, 600), QSize(900, 600)},
        {"larger than all monitors", QSize(2500, 1500), QSize(0, 0), QSize(0, 0), QSize(1880, 1040)},
        {"just fitting with room", QSize(1880, 1040), QSize(0, 0), QSize(0, 0), QSize(1880, 1040)},
        {"one pixel short of room", QSize(1881, 1041), QSize(0, 0), QSize(0, 0), QSize(1880, 1040)},
        {"a minimum beyond the screen", QSize(100, 100), QSize(2000, 0), QSize(0, 0), QSize(1880, 100)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Restored_Size(c._Stored, c._Minimum, c._Maximum, cWhole_Screen), c._Restored) << c._What;
    }
}

TEST(Placement_Geometry, Pull_Back_Keeps_A_Window_On_A_Monitor)
{
    const QRect primary(0, 0, 1920, 1080);
    // This monitor is 56 pixels shorter than the primary. The strip below it lies on no monitor,
    // although it is still beside the primary.
    const QRect right_of_primary(1920, 0, 1280, 1024);
    const QRect left_of_primary(-1280, 0, 1280, 1024);
    const QRect below_primary(0, 1080, 1920, 1080);
    struct TCase
    {
        const char* _What;
        QRect _Window;
        QList<QRect> _Monitors;
        QPoint _Position;
    };
    // The window's top left corner decides. If it lies on no monitor, the window is centred on the
    // primary: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240. Otherwise the window moves back
    // only as far as it hangs over, as in 1080 - 600 = 480, unless a neighbouring monitor takes up
    // the overhang. A window taller than the monitor would get 1080 - 1200 = -120, which is raised
    // to 0 so that its top stays within reach.
    const TCase cases[] = {
        {"inside one monitor", QRect(100, 100, 800, 600), {primary}, QPoint(100, 100)},
        {"over the bottom", QRect(100, 900, 800, 600), {primary}, QPoint(100, 480)},
        {"over the right edge", QRect(1500, 100, 800, 600), {primary}, QPoint(1120, 100)},
        {"over both", QRect(1500, 900, 800, 600), {primary}, QPoint(1120, 480)},
        {"taller than the monitor keeps its top on it", QRect(100, 100, 800, 1200), {primary}, QPoint(100, 0)},
        {"off every monitor", QRect(5000, 5000, 800, 600), {primary}, QPoint(560, 240)},
        {"corner on the right edge is off", QRect(1920, 10, 800, 600), {primary}, QPoint(560, 240)},
        {"corner on the last column is on", QRect(1919, 10, 800, 600), {primary}, QPoint(1120, 10)},
        {"above every monitor", QRect(100, -50, 800, 600), {primary}, QPoint(560, 240)},
        {"negative X on a monitor left of the primary", QRect(-1200, 100, 800, 600), {primary, left_of_primary},
         QPoint(-1200, 100)},
        {"reaching from the left monitor into the primary", QRect(-500, 100, 800, 600),
         {primary, left_of_primary}, QPoint(-500, 100)},
        {"reaching from the primary into the right monitor", QRect(1500, 100, 800, 600),
         {primary, right_of_primary}, QPoint(1500, 100)},
        {"over the right edge of the right monitor", QRect(3000, 100, 800, 600), {primary, right_of_primary},
         QPoint(2400, 100)},
        {"below the shorter right monitor but beside the primary", QRect(2000, 1030, 400, 30),
         {primary, right_of_primary}, QPoint(760, 525)},
        {"over the bottom with a monitor below", QRect(100, 900, 800, 600), {primary, below_primary},
         QPoint(100, 900)},
        {"over the bottom of the lowest monitor", QRect(100, 1900, 800, 600), {primary, below_primary},
         QPoint(100, 1560)},
        {"off every monitor, the primary listed last", QRect(9000, 100, 800, 600), {right_of_primary, primary},
         QPoint(560, 240)},
        {"no monitors", QRect(9000, 100, 800, 600), {}, QPoint(9000, 100)},
    };
    for (const TCase& c : cases) {
        // The primary is passed on its own, so the order of the monitor list does not matter. With
        // an empty list the position comes back unchanged.
        EXPECT_EQ(F_Pulled_Back_Position(c._Window, c._Monitors, primary), c._Position) << c._What;
    }
}

TEST(Placement_Geometry, Centred_Position_Counts_From_The_Area_Origin)
{
    // Area and window are halved separately: 960 - 150 = 810 and 540 - 100 = 440. Halving the
    // difference instead, 1619 / 2, would give 809.
    EXPECT_EQ(F_Centered_Position(QRect(0, 0, 1920, 1080), QSize(301, 201)), QPoint(810, 440));
    EXPECT_EQ(F_Centered_Position(QRect(1920, 100, 1280, 1024), QSize(200, 100)), QPoint(2460, 562));
}

TEST(Placement_Geometry, A_Window_Fitted_In_An_Area_Keeps_To_It)
{
    // With these numbers, position plus size does not fit in an int, and signed overflow is
    // undefined in C++. The two extreme rows hold the function to the right answer there as well.
    constexpr int cLargest = std::numeric_limits<int>::max();
    constexpr int cSmallest = std::numeric_limits<int>::min();
    // The right edge is at 1100 and the bottom at 750, so a 300 x 200 window can start at (800,
    // 550) at the latest.
    const QRect area(100, 50, 1000, 700);
    struct TCase
    {
        const char* _What;
        QPoint _Position;
        QSize _Size;
        QRect _Fitted;
    };
    // The size is cut to the area first and the position follows from the result. A width of 5000
    // becomes 1000, which leaves only x = 100, while the height and y stay as they were.
    const TCase cases[] = {
        {"inside stays", QPoint(200, 100), QSize(300, 200), QRect(200, 100, 300, 200)},
        {"over the right and bottom moves back", QPoint(1000, 700), QSize(300, 200), QRect(800, 550, 300, 200)},
        {"before the left and top moves in", QPoint(-500, -500), QSize(300, 200), QRect(100, 50, 300, 200)},
        {"larger than the area shrinks to it", QPoint(200, 100), QSize(20000, 20000), QRect(100, 50, 1000, 700)},
        {"wider only keeps its height", QPoint(200, 100), QSize(5000, 200), QRect(100, 100, 1000, 200)},
        {"the largest numbers", QPoint(cLargest, cLargest), QSize(cLargest, cLargest), QRect(100, 50, 1000, 700)},
        {"the smallest position", QPoint(cSmallest, cSmallest), QSize(300, 200), QRect(100, 50, 300, 200)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Fitted_In_Area(c._Position, c._Size, area), c._Fitted) << c._What;
    }
}
