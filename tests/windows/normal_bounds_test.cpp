// Maximise and restore of a framed form: the normal bounds it keeps, where a restore takes it, and the Max
// button's look.

#include "windows/normal_bounds.h"

#include "controls/skin_painting.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_environment.h"
#include "windows/form_frame.h"
#include "windows/title_bar.h"
#include "windows/title_bar_button.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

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
    QRect F_Place() const { return QRect(fForm->pos(), fForm->size()); }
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
    fForm->setGeometry(maximised);
    EXPECT_EQ(F_Watcher().aNormal_Bounds(), cNormal);
    P_Wait_Settled();
    EXPECT_EQ(F_Place(), cNormal) << "the form puts itself back";
}

TEST_F(Normal_Bounds, A_Form_Placed_Maximised_Before_It_Is_Shown_Keeps_The_Place_It_Was_Given)
{
    fForm->setWindowState(Qt::WindowMaximized);
    fForm->move(60, 70);
    fForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    P_Wait_Settled();
    EXPECT_EQ(F_Watcher().aNormal_Bounds(), QRect(QPoint(60, 70), cNormal.size()));
    fForm->showNormal();
    P_Wait_Settled();
    EXPECT_EQ(F_Place(), QRect(QPoint(60, 70), cNormal.size()));
}

TEST_F(Normal_Bounds, The_Max_Button_Shows_The_Restore_Look_Only_While_Maximised)
{
    fForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    TvnTitleBar_Button* button = F_Max_Button();
    ASSERT_NE(button, nullptr);
    const QImage maximise_Look = button->Picture_Normal();
    EXPECT_FALSE(button->aIs_Restore_Look());

    fForm->showMaximized();
    QTRY_VERIFY(button->aIs_Restore_Look());
    EXPECT_NE(button->Picture_Normal(), maximise_Look);
    // The buttons made again (a change of the button type) keep the look of the form's state.
    fFrame->P_Set_Button_Type(TEnum_Show_Button_Type::sbt_All);
    ASSERT_NE(F_Max_Button(), nullptr);
    EXPECT_TRUE(F_Max_Button()->aIs_Restore_Look());

    fForm->showNormal();
    QTRY_VERIFY(!F_Max_Button()->aIs_Restore_Look());
    EXPECT_EQ(F_Max_Button()->Picture_Normal(), maximise_Look);
}
