// Maximise and restore of a framed form: the normal bounds it keeps, where a restore takes it, and the Max
// button's look.

#include "windows/normal_bounds.h"

#include "controls/skin_painting.h"
#include "core/skin_tables.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_environment.h"
#include "windows/form_frame.h"
#include "windows/title_bar.h"
#include "windows/title_bar_button.h"

#include <QTest>
#include <QWindow>
#include <array>
#include <gtest/gtest.h>

namespace {

// The place each form is given before its frame is put on, and the one a restore has to return to.
const QRect cNormal(120, 90, 400, 300);

class Normal_Bounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm = std::make_unique<QWidget>();
        fForm->setGeometry(cNormal);
        fFrame = new TvnForm(fForm.get());
    }

    const TvnNormal_Bounds& F_Watcher() const { return *TvnNormal_Bounds::F_Of(fForm.get()); }
    // pos() counts from the outer frame and size() leaves the frame out, so a system frame around
    // the form would show up as a shift against cNormal.
    QRect F_Place() const { return QRect(fForm->pos(), fForm->size()); }
    // Searches the title bar afresh on each call, because a change of the button type makes the
    // buttons again and an older pointer would no longer hold. Gives null when there is no Max
    // button.
    TvnTitleBar_Button* F_Max_Button() const
    {
        TvnTitleBar_Buttons& buttons = fFrame->aTitleBar()->Buttons();
        for (int index = 0; index < buttons.Count(); ++index) {
            if (buttons.Items(index)->ButtonType() == TEnum_TitleBar_Button_Type::tbt_Max) {
                return buttons.Items(index);
            }
        }
        return nullptr;
    }
    // Waits a little longer than the grace time in which the form puts its place right after a
    // change of state, so a test sees the final bounds.
    static void P_Wait_Settled() { QTest::qWait(TvnNormal_Bounds::cDesktop_Grace_Milliseconds + 50); }

    std::unique_ptr<QWidget> fForm;
    TvnForm* fFrame = nullptr;
};

}  // namespace

TEST_F(Normal_Bounds, A_Maximised_Form_Covers_The_Work_Area_Keeps_Its_Normal_Bounds_And_Returns_To_Them)
{
    fForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    fForm->showMaximized();
    P_Wait_Settled();
    QRect work_Area;
    P_Get_Work_Area(work_Area);
    EXPECT_EQ(fForm->geometry(), work_Area) << "no overhang past the work area";
    EXPECT_EQ(F_Watcher().aNormal_Bounds(), cNormal);

    fForm->showNormal();
    P_Wait_Settled();
    EXPECT_EQ(F_Place(), cNormal);
}

TEST_F(Normal_Bounds, The_Desktops_Places_While_A_Restore_Settles_Do_Not_Become_The_Normal_Bounds)
{
    fForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    fForm->showMaximized();
    P_Wait_Settled();
    const QRect maximised = fForm->geometry();
    // A desktop that leaves the restored window where the maximised one stood.
    fForm->showNormal();
    // This comes straight after showNormal, within the grace time, and so counts as the desktop's
    // doing rather than as a move by the user.
    fForm->setGeometry(maximised);
    // Checked before any waiting: the maximised bounds must not be taken over even for a moment,
    // as they would then be the place to return to.
    EXPECT_EQ(F_Watcher().aNormal_Bounds(), cNormal);
    P_Wait_Settled();
    EXPECT_EQ(F_Place(), cNormal) << "the form puts itself back";
}

TEST_F(Normal_Bounds, A_Form_Placed_Maximised_Before_It_Is_Shown_Keeps_The_Place_It_Was_Given)
{
    fForm->setWindowState(Qt::WindowMaximized);
    // A move made while the form is marked maximised but not yet shown still sets the normal
    // corner. The size stays that of cNormal.
    fForm->move(60, 70);
    fForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    P_Wait_Settled();
    EXPECT_EQ(F_Watcher().aNormal_Bounds(), QRect(QPoint(60, 70), cNormal.size()));
    fForm->showNormal();
    P_Wait_Settled();
    EXPECT_EQ(F_Place(), QRect(QPoint(60, 70), cNormal.size()));
}

TEST_F(Normal_Bounds, The_Max_Button_Keeps_The_Maximise_Look_While_Maximised)
{
    // The strip's maximise look (slices 7 to 9, counted from 1) and its restore look (10 to 12).
    std::array<QImage, 6> slices;
    for (int at = 0; at < 6; ++at) {
        // Index 0 holds slice 7 and index 3 holds slice 10, so the first three images are the
        // maximise look and the last three the restore look.
        P_Get_Skin_Bitmap(TEnum_Program_Skin::ps_White_Snow, cSkin_Item_Title_Buttons, &slices.at(at), 7 + at, 18);
    }
    // If both looks had the same picture, the comparisons below could not tell them apart.
    ASSERT_NE(slices[0], slices[3]);
    const auto is_Maximise_Look = [&](const TvnTitleBar_Button* xcButton) {
        return xcButton->Picture_Normal() == slices[0] && xcButton->Picture_MouseOn() == slices[1]
               && xcButton->Picture_MouseDown() == slices[2];
    };

    fForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    ASSERT_NE(F_Max_Button(), nullptr);
    EXPECT_TRUE(is_Maximise_Look(F_Max_Button()));

    fForm->showMaximized();
    QTRY_VERIFY(fForm->isMaximized());
    // Lets whatever is still queued after the change of state run, so that a late switch of the
    // pictures would be caught.
    QCoreApplication::processEvents();
    EXPECT_TRUE(is_Maximise_Look(F_Max_Button()));
    // The buttons made again on the maximised form (a change of the button type) look the same.
    fFrame->P_Set_Button_Type(TEnum_Show_Button_Type::sbt_All);
    ASSERT_NE(F_Max_Button(), nullptr);
    EXPECT_TRUE(is_Maximise_Look(F_Max_Button()));

    fForm->showNormal();
    QTRY_VERIFY(!fForm->isMaximized());
    EXPECT_TRUE(is_Maximise_Look(F_Max_Button()));
}
