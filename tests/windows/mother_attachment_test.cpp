/*
 * Tests a list of child windows attached to a mother window and kept beside it. P_Add records a
 * child with its position style, P_Set_Position places and shows the listed children, and
 * P_Hide_Attache_Form hides them. Some tests also wire the list to a watch on the mother, which
 * hides the children when a move or resize starts and has them placed again when it stops. If the
 * mother has a position limiter, the target recorded there counts instead of her actual place, so
 * it must be brought up to date before the children are placed.
 */
#include "windows/mother_attachment.h"

#include "core/configuration_records.h"
#include "windows/placement.h"
#include "windows/size_move_watch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using enum TEnum_Form_Position_Style;

namespace {

// A shown mother form with two child forms; the list is wired to the mother's size-move watch as the base form
// wires it.
class Mother_Attachment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mother covers x 100 to 400 and y 100 to 300, and the expected child positions are
        // counted from these edges.
        fMother->setGeometry(100, 100, 300, 200);
        fChild_Right->resize(80, 50);
        fChild_Below->resize(120, 40);
        fAttach.P_Set_Mother_Form(fMother.get());
    }

    // The base form's handling of a user move or resize of the mother.
    void P_Wire_Watch()
    {
        fWatch = new TvnSize_Move_Watch(fMother.get());
        fWatch->aOn_Enter_Size_Move = [this] { fAttach.P_Hide_Attache_Form(); };
        fWatch->aOn_Exit_Size_Move = [this] {
            // The record is written before the children are placed, otherwise they would go to
            // where the mother stood before. F_Of gives null for a mother without a limiter, and
            // then there is nothing to record.
            if (TvnLimit_Window_Position* limiter = TvnLimit_Window_Position::F_Of(fMother.get())) {
                limiter->P_Set_Target_X(fMother->x());
                limiter->P_Set_Target_Y(fMother->y());
            }
            fAttach.P_Set_Position();
        };
    }

    // Without a window frame, pos() and the content's corner are the same point, so positions can
    // be compared exactly.
    static std::unique_ptr<QWidget> F_Form() { return std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint); }

    // Members are destroyed in reverse order. The forms stand before the list here, so they
    // outlive it.
    std::unique_ptr<QWidget> fMother = F_Form();
    std::unique_ptr<QWidget> fChild_Right = F_Form();
    std::unique_ptr<QWidget> fChild_Below = F_Form();
    TvnAttach_Move fAttach;
    TvnSize_Move_Watch* fWatch = nullptr;
};

}  // namespace

TEST_F(Mother_Attachment, A_Child_Is_Listed_Once_And_Removed_Only_When_Listed)
{
    fAttach.P_Add(fChild_Right.get(), fps_Child_RT);
    // Neither a second add of the same child, even with another style, nor a null child changes
    // the list.
    fAttach.P_Add(fChild_Right.get(), fps_Child_LT);
    fAttach.P_Add(nullptr, fps_Child_LT);
    ASSERT_EQ(fAttach.aCount(), 1);
    EXPECT_EQ(fAttach.aList().first()._Form_Position_Style, fps_Child_RT);

    fAttach.P_Delete(fChild_Below.get());
    EXPECT_EQ(fAttach.aCount(), 1);
    // Changing the style of a child that is not listed does not add it.
    fAttach.P_Change(fChild_Below.get(), fps_Child_B);
    EXPECT_EQ(fAttach.aList().first()._Form_Position_Style, fps_Child_RT);

    fAttach.P_Change(fChild_Right.get(), fps_Child_B);
    EXPECT_EQ(fAttach.aList().first()._Form_Position_Style, fps_Child_B);
    fAttach.P_Delete(fChild_Right.get());
    EXPECT_EQ(fAttach.aCount(), 0);
}

TEST_F(Mother_Attachment, Children_Are_Placed_By_Their_Styles_And_Shown)
{
    fAttach.P_Add(fChild_Right.get(), fps_Child_RT);
    fAttach.P_Add(fChild_Below.get(), fps_Child_LBB);
    fAttach.P_Set_Position();
    // Right of the mother with the tops level: 100 + 300 = 400. The other child lies below her
    // with the left edges level: 100 + 200 = 300.
    EXPECT_EQ(fChild_Right->pos(), QPoint(400, 100));
    EXPECT_EQ(fChild_Below->pos(), QPoint(100, 300));
    EXPECT_TRUE(fChild_Right->isVisible());
    EXPECT_TRUE(fChild_Below->isVisible());

    fAttach.P_Hide_Attache_Form();
    EXPECT_FALSE(fChild_Right->isVisible());
    EXPECT_FALSE(fChild_Below->isVisible());
}

TEST_F(Mother_Attachment, Children_Follow_The_Mothers_Recorded_Position)
{
    TvnLimit_Window_Position mother_limiter(fMother.get());
    mother_limiter.P_Set_Target_X(20);
    mother_limiter.P_Set_Target_Y(30);
    fAttach.P_Add(fChild_Right.get(), fps_Child_RT);
    fAttach.P_Set_Position();
    // The recorded corner (20, 30) counts, not the actual (100, 100), while the width is still the
    // mother's own: 20 + 300 = 320.
    EXPECT_EQ(fChild_Right->pos(), QPoint(320, 30));
}

TEST_F(Mother_Attachment, A_Normal_Style_Child_Is_Shown_Where_It_Is)
{
    fChild_Right->move(55, 66);
    fAttach.P_Add(fChild_Right.get(), fps_Normal);
    fAttach.P_Set_Position();
    EXPECT_EQ(fChild_Right->pos(), QPoint(55, 66));
    EXPECT_TRUE(fChild_Right->isVisible());
}

TEST_F(Mother_Attachment, A_Child_That_Is_Gone_Is_Passed_Over)
{
    fAttach.P_Add(fChild_Right.get(), fps_Child_RT);
    fAttach.P_Add(fChild_Below.get(), fps_Child_B);
    // The child is destroyed while it is still listed. Both calls have to pass over its entry and
    // still handle the child after it.
    fChild_Right.reset();
    fAttach.P_Hide_Attache_Form();
    fAttach.P_Set_Position();
    EXPECT_TRUE(fChild_Below->isVisible());
}

TEST_F(Mother_Attachment, With_The_Work_Area_Restriction_A_Child_Is_Pulled_Onto_The_Screen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The mother's right edge ends 10 pixels before the screen's, so the 80 wide child hangs 70
    // pixels over when nothing holds it back.
    fMother->move(screen.x() + screen.width() - 310, 100);
    fAttach.P_Add(fChild_Right.get(), fps_Child_RT);
    fAttach.P_Set_Position();
    EXPECT_EQ(fChild_Right->x(), screen.x() + screen.width() - 10);

    gCommon_Configuration._Is_Restriction_of_Work_Area = true;
    fAttach.P_Set_Position();
    // The configuration is global, so the switch goes back before the check and later tests find
    // it off.
    gCommon_Configuration._Is_Restriction_of_Work_Area = false;
    EXPECT_EQ(fChild_Right->pos(), QPoint(screen.x() + screen.width() - 80, 100));
}

TEST_F(Mother_Attachment, Children_Hide_While_The_Mother_Moves_And_Follow_When_It_Stops)
{
    TvnLimit_Window_Position mother_limiter(fMother.get());
    P_Wire_Watch();
    fMother->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fMother.get()));
    // The window system may have moved the mother while showing her, so the record starts from her
    // actual place.
    mother_limiter.P_Set_Target_X(fMother->x());
    mother_limiter.P_Set_Target_Y(fMother->y());
    fAttach.P_Add(fChild_Right.get(), fps_Child_RT);
    fAttach.P_Add(fChild_Below.get(), fps_Child_B);
    fAttach.P_Set_Position();
    // Showing the mother may itself count as a size move. It has to be over first, or the next
    // wait could be met by the old one.
    QTRY_VERIFY(!fWatch->aIs_In_Size_Move());

    fMother->move(150, 120);
    QTRY_VERIFY(fWatch->aIs_In_Size_Move());
    EXPECT_FALSE(fChild_Right->isVisible());
    EXPECT_FALSE(fChild_Below->isVisible());
    // This second move comes while the first is still in progress. The children must end up by the
    // last position.
    fMother->move(160, 130);

    QTRY_VERIFY(!fWatch->aIs_In_Size_Move());
    EXPECT_TRUE(fChild_Right->isVisible());
    EXPECT_TRUE(fChild_Below->isVisible());
    // Counted from (160, 130): 160 + 300 = 460 for the right child. The lower one is centred at
    // 160 + 150 - 60 = 250, with its top at 130 + 200 = 330.
    EXPECT_EQ(fChild_Right->pos(), QPoint(460, 130));
    EXPECT_EQ(fChild_Below->pos(), QPoint(160 + 150 - 60, 330));
    EXPECT_EQ(QPoint(mother_limiter.aTarget_X(), mother_limiter.aTarget_Y()), QPoint(160, 130));
}

TEST_F(Mother_Attachment, A_Resize_Of_The_Mother_Re_Places_The_Children_Too)
{
    P_Wire_Watch();
    fMother->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fMother.get()));
    fAttach.P_Add(fChild_Right.get(), fps_Child_RT);
    fAttach.P_Set_Position();
    QTRY_VERIFY(!fWatch->aIs_In_Size_Move());

    fMother->resize(350, 200);
    QTRY_VERIFY(fWatch->aIs_In_Size_Move());
    QTRY_VERIFY(!fWatch->aIs_In_Size_Move());
    // Only the width has changed, and there is no limiter here, so the actual place counts: 100 +
    // 350 = 450.
    EXPECT_EQ(fChild_Right->pos(), QPoint(450, 100));
}

TEST_F(Mother_Attachment, A_Hidden_Mother_Starts_No_Size_Move)
{
    P_Wire_Watch();
    int starts = 0;
    // Replaces the wired handler, so that starts are counted and nothing else happens.
    fWatch->aOn_Enter_Size_Move = [&] { ++starts; };
    fMother->move(10, 10);
    fMother->resize(500, 400);
    QTest::qWait(50);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(fWatch->aIs_In_Size_Move());
}
