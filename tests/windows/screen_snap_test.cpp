#include "windows/screen_snap.h"

#include <gtest/gtest.h>

namespace {

// A work area of 1000 x 700 at (0, 0) and a window of 300 x 200.
const QRect cArea(0, 0, 1000, 700);
const QSize cWindow(300, 200);

TEST(Screen_Snap, A_Window_Near_An_Edge_Is_Pulled_Onto_It_And_Elsewhere_Stays)
{
    struct TCase
    {
        const char* _Sentence;
        QPoint _From;
        int _Distance;
        QPoint _To;
    };
    const TCase cases[] = {
        {"in the middle it stays", {300, 250}, 20, {300, 250}},
        {"near the left edge it goes to the left edge", {15, 250}, 20, {0, 250}},
        {"a little off the left edge it comes back", {-12, 250}, 20, {0, 250}},
        {"near the top edge it goes to the top", {300, 20}, 20, {300, 0}},
        {"one pixel beyond the distance it stays", {21, 250}, 20, {21, 250}},
        {"near the right edge its right side goes to the right edge", {690, 250}, 20, {700, 250}},
        {"near the bottom edge its bottom goes to the bottom", {300, 515}, 20, {300, 500}},
        {"near a corner it goes into the corner", {-5, 490}, 20, {0, 500}},
        {"no distance snaps nothing", {5, 5}, 0, {5, 5}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Snapped_Position(QRect(c._From, cWindow), cArea, c._Distance), c._To) << c._Sentence;
    }
    // A window wider than the area keeps to the left edge.
    EXPECT_EQ(F_Snapped_Position(QRect(QPoint(-10, 100), QSize(1015, 200)), cArea, 20), QPoint(0, 100));
    // An area that does not start at the origin (a second monitor).
    EXPECT_EQ(F_Snapped_Position(QRect(QPoint(1010, 40), cWindow), QRect(1000, 30, 800, 600), 20), QPoint(1000, 30));
}

}  // namespace
