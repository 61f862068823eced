/*
 * Tests the program's main status bar: the panels it prepares, where the visible ones are laid
 * out, and how a type change treats the progress bars. The fixture puts a prepared bar on a form
 * and starts from the type that shows the hint alone. Layout is read from the view info, which
 * holds entries for visible panels, so each type change shows up as a different list of bounds.
 * The last test checks that the global pointer does not outlive the bar.
 */
#include "windows/statusbar/main_status_bar.h"

#include "controls/progress_bar.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"
#include "windows/statusbar/status_bar_view_info.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
using enum TEnum_StatusBar_Type;

class Main_Status_Bar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(400, 300);
        // fForm owns the bar, so it is not deleted here.
        fBar = new TvnStatusBar_Main_For_This(&fForm);
        fBar->setImages(F_vnImageList_Mother());
        fBar->P_Prepare();
        fBar->P_Set_StatusBar_Type(sbt_This_Program);
    }

    // The bounds of the visible panels from left to right, as (left, width).
    QList<QPair<int, int>> F_Visible_Bounds() const
    {
        // Hidden panels have no entry in the view info, so positions in this list differ from
        // indexes in Panels().
        QList<QPair<int, int>> bounds;
        const TvnStatusBar_ViewInfo* view_Info = fBar->ViewInfo();
        for (int i = 0; i < view_Info->PanelCount(); ++i) {
            const QRect r = view_Info->PanelViewInfo(i)->Bounds();
            bounds.append({r.left(), r.width()});
        }
        return bounds;
    }

    QWidget fForm;
    TvnStatusBar_Main* fBar = nullptr;
};
}  // namespace

TEST_F(Main_Status_Bar, Prepare_Builds_Cancel_Total_Item_And_Hint_And_Only_The_Hint_Shows)
{
    TvnStatusBar_Panels* panels = fBar->Panels();
    // This bar adds no panels of its own, so the standard three are followed directly by the hint.
    ASSERT_EQ(panels->Count(), 4);
    EXPECT_EQ(panels->Items(0), fBar->F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Cancel_T));
    EXPECT_EQ(panels->Items(1), fBar->avnStatusBar_Panel_For_ProgressBar_Total_T());
    EXPECT_EQ(panels->Items(2), fBar->avnStatusBar_Panel_For_ProgressBar_Item_T());
    EXPECT_EQ(panels->Items(3), fBar->avnStatusBar_Panel_For_Hint());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(panels->Items(i)->Visible()) << i;
    }
    EXPECT_TRUE(fBar->avnStatusBar_Panel_For_Hint()->Visible());
    EXPECT_TRUE(fBar->aIs_Main_Form());
}

TEST_F(Main_Status_Bar, The_Cancel_Type_Lays_Out_Cancel_Progress_And_A_Stretched_Hint)
{
    fBar->P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    // The width is read from the bar because the hint's size depends on it.
    const int client_Width = fBar->width();
    // Content starts 1 px in; cancel 22 + 2, separator 2, total 40 + 2, the hint takes the rest.
    const QList<QPair<int, int>> bounds = F_Visible_Bounds();
    ASSERT_EQ(bounds.size(), 3);
    // Each start follows from the previous end plus 2: 1 + 24 + 2 = 27, then 27 + 42 + 2 = 71.
    EXPECT_EQ(bounds[0], qMakePair(1, 24));
    EXPECT_EQ(bounds[1], qMakePair(27, 42));
    EXPECT_EQ(bounds[2].first, 71);
    // The stretched panel ends one past the bar's width. A width of 400 would give the hint 330,
    // as 71 + 330 = 401.
    EXPECT_EQ(bounds[2].first + bounds[2].second, client_Width + 1);

    fBar->P_Set_StatusBar_Type(sbt_This_Program);
    // The separators go together with the hidden panels, so the hint starts at 1 again.
    ASSERT_EQ(F_Visible_Bounds().size(), 1);
    EXPECT_EQ(F_Visible_Bounds()[0], qMakePair(1, client_Width));
}

TEST_F(Main_Status_Bar, Text_2_And_Progress_2_Resets_The_Progress_Bars_Once)
{
    fBar->P_Set_StatusBar_Type(sbt_Text_2_n_Progress_2);
    EXPECT_TRUE(fBar->avnStatusBar_Panel_For_ProgressBar_Total_T()->Visible());
    EXPECT_TRUE(fBar->avnStatusBar_Panel_For_ProgressBar_Item_T()->Visible());
    // Two different positions show that neither bar is reset when the same type is set again.
    fBar->avnProgressBar_Total_T()->P_Set_Position(30);
    fBar->avnProgressBar_Item_T()->P_Set_Position(60);
    fBar->P_Set_StatusBar_Type(sbt_Text_2_n_Progress_2);
    EXPECT_EQ(fBar->avnProgressBar_Total_T()->aPosition(), 30);
    EXPECT_EQ(fBar->avnProgressBar_Item_T()->aPosition(), 60);

    // A real change resets the total bar from 30 to 0 and hides the item bar, while total stays
    // visible.
    fBar->P_Set_StatusBar_Type(sbt_Progress_1_n_Text_1);
    EXPECT_EQ(fBar->avnProgressBar_Total_T()->aPosition(), 0);
    EXPECT_TRUE(fBar->avnStatusBar_Panel_For_ProgressBar_Total_T()->Visible());
    EXPECT_FALSE(fBar->avnStatusBar_Panel_For_ProgressBar_Item_T()->Visible());
}

TEST(Main_Status_Bar_Global, The_Global_Forgets_A_Freed_Bar)
{
    {
        // The inner block destroys the bar before the check. The destructor has to clear the
        // global, which would otherwise point to a dead object.
        TvnStatusBar_Main bar;
        gvnStatusBar_Main = &bar;
    }
    EXPECT_EQ(gvnStatusBar_Main, nullptr);
}
