/*
 * Tests two promises of the main status bar: work that borrows it gives back the type and
 * visibility it found, and certain type changes are stored as a setting. The borrowing tests key
 * each save and restore by an address, so several borrowers can overlap and end in either order.
 * The saving tests run on a temporary folder with newly created tables, then compare the stored
 * text with the in-memory configuration. Both fixtures change the bar through its public calls and
 * read the outcome straight back.
 */
#include "controls/basic_action.h"
#include "controls/button.h"
#include "core/configuration_records.h"
#include "core/globals.h"
#include "core/timer.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "tests/support/test_environment.h"
#include "windows/statusbar/main_status_bar.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
using enum TEnum_StatusBar_Type;

const QString cStatusBar_Type_Key = QStringLiteral("_StatusBar_Type");

// The main bar as the data module leaves it: prepared, sbt_This_Program, hidden, on a shown form.
class Status_Bar_Borrowing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The form is the parent, so Qt deletes the bar together with fForm and no TearDown is
        // needed.
        fBar = new TvnStatusBar_Main(&fForm);
        fBar->P_Prepare();
        fBar->P_Set_StatusBar_Type(sbt_This_Program);
        // The explicit hide has to survive fForm.show(): isHidden() reports the bar's own flag,
        // which the tests compare after a restore.
        fBar->P_Set_Visible(false);
        fForm.show();
    }

    QWidget fForm;
    TvnStatusBar_Main* fBar = nullptr;
    // Only the addresses of these two members matter, as keys that tell one borrower from another.
    // Their equal values show that the content plays no part.
    const int fZip = 0;
    const int fImport = 0;
};
}  // namespace

TEST_F(Status_Bar_Borrowing, Work_Borrows_The_Bar_And_Gives_Back_Type_And_Visibility)
{
    // Saving also makes the hidden bar visible, so the borrower need not show it.
    fBar->P_Save_Current_StatusBar_Type(&fZip);
    EXPECT_FALSE(fBar->isHidden());
    fBar->P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    EXPECT_TRUE(fBar->F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Cancel_T)->Visible());

    fBar->P_Back_To_Fermor_StatusBar_Type(&fZip);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    EXPECT_TRUE(fBar->isHidden());
    // Going back to the old type runs a full type change: the cancel and total panels disappear
    // and the hint stays.
    EXPECT_FALSE(fBar->F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Cancel_T)->Visible());
    EXPECT_FALSE(fBar->avnStatusBar_Panel_For_ProgressBar_Total_T()->Visible());
    EXPECT_TRUE(fBar->avnStatusBar_Panel_For_Hint()->Visible());
    EXPECT_EQ(fBar->F_Borrower_Count(), 0);
}

TEST_F(Status_Bar_Borrowing, Nested_Borrowers_Each_Give_Back_What_They_Found)
{
    fBar->P_Save_Current_StatusBar_Type(&fZip);
    fBar->P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    fBar->P_Save_Current_StatusBar_Type(&fImport);
    fBar->P_Set_StatusBar_Type(sbt_Auto_Terminate);

    // The inner borrower found sbt_Cancel_n_Progress on a visible bar, so that comes back and not
    // the original hidden state.
    fBar->P_Back_To_Fermor_StatusBar_Type(&fImport);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_Cancel_n_Progress);
    EXPECT_FALSE(fBar->isHidden());

    fBar->P_Back_To_Fermor_StatusBar_Type(&fZip);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    EXPECT_TRUE(fBar->isHidden());
}

TEST_F(Status_Bar_Borrowing, A_Borrower_Ending_First_Leaves_The_Bar_To_The_Later_One)
{
    fBar->P_Save_Current_StatusBar_Type(&fZip);
    fBar->P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    fBar->P_Save_Current_StatusBar_Type(&fImport);
    fBar->P_Set_StatusBar_Type(sbt_Auto_Terminate);

    // fZip ends while fImport still works, so the bar must keep sbt_Auto_Terminate and stay
    // visible.
    fBar->P_Back_To_Fermor_StatusBar_Type(&fZip);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_Auto_Terminate);
    EXPECT_FALSE(fBar->isHidden());

    // fImport found sbt_Cancel_n_Progress when it saved, yet the result is sbt_This_Program and
    // hidden. What fZip had found has passed to the remaining borrower; otherwise the bar would be
    // stuck in the type of work already finished.
    fBar->P_Back_To_Fermor_StatusBar_Type(&fImport);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    EXPECT_TRUE(fBar->isHidden());
}

TEST_F(Status_Bar_Borrowing, A_Restore_Without_A_Save_And_A_Repeated_Save_Change_Nothing_Else)
{
    fBar->P_Set_Visible(true);
    fBar->P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    // No save is pending for this key, so the restore must leave both type and visibility alone.
    fBar->P_Back_To_Fermor_StatusBar_Type(&fZip);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_Cancel_n_Progress);
    EXPECT_FALSE(fBar->isHidden());

    fBar->P_Save_Current_StatusBar_Type(&fZip);
    fBar->P_Set_StatusBar_Type(sbt_Auto_Terminate);
    // A second save under the same key adds no borrower but takes a new snapshot: the restore
    // yields sbt_Auto_Terminate, where the first snapshot would have yielded
    // sbt_Cancel_n_Progress.
    fBar->P_Save_Current_StatusBar_Type(&fZip);
    EXPECT_EQ(fBar->F_Borrower_Count(), 1);
    fBar->P_Back_To_Fermor_StatusBar_Type(&fZip);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_Auto_Terminate);
}

TEST_F(Status_Bar_Borrowing, Saving_Stops_The_Clock_Timer)
{
    fBar->avnTimer()->setEnabled(true);
    // Called without a key, save and restore still match each other.
    fBar->P_Save_Current_StatusBar_Type();
    EXPECT_FALSE(fBar->avnTimer()->Enabled());
    fBar->P_Back_To_Fermor_StatusBar_Type();
    EXPECT_TRUE(fBar->isHidden());
}

namespace {
// Gives each test empty storage and a known starting type.
class Status_Bar_Saved_Type : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder must be switched before the tables are created, or they would be made in the
        // folder used until then.
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        // sbt_Log differs from the types saved below, so a changed or an untouched configuration
        // can be told apart.
        gBasic_Configuration._StatusBar_Type = sbt_Log;
    }
    // The flag is global and would otherwise carry over into later tests.
    void TearDown() override { gIs_Need_Table_Update = false; }
};
}  // namespace

TEST_F(Status_Bar_Saved_Type, The_Main_Bar_Saves_sbt_Status_And_It_Reads_Back)
{
    TvnStatusBar_Main bar;
    bar.P_Prepare();
    bar.P_Set_StatusBar_Type(sbt_Status);
    EXPECT_EQ(gBasic_Configuration._StatusBar_Type, sbt_Status);
    const QString stored = F_Read_Configuration_String(cStatusBar_Type_Key, QString());
    EXPECT_EQ(stored, QStringLiteral("sbt_Status"));
    // The type is stored as its enumerator name. Passing sbt_Log as the other argument proves that
    // sbt_Status came from the text.
    EXPECT_EQ(F_Enum_Value(stored, sbt_Log), sbt_Status);

    // A type used while work runs is not stored, so the earlier sbt_Status remains.
    bar.P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    EXPECT_EQ(F_Read_Configuration_String(cStatusBar_Type_Key, QString()), QStringLiteral("sbt_Status"));
}

TEST_F(Status_Bar_Saved_Type, A_Bar_Of_Another_Form_Saves_Nothing)
{
    TvnStatusBar bar;
    bar.P_Set_StatusBar_Type(sbt_Status);
    // Getting the default "none" back proves that no entry was written.
    EXPECT_EQ(F_Read_Configuration_String(cStatusBar_Type_Key, QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(gBasic_Configuration._StatusBar_Type, sbt_Log);
}

namespace {
// A program's own main bar that builds a text panel and the clock button.
class TvnStatusBar_Main_With_Clock : public TvnStatusBar_Main
{
public:
    using TvnStatusBar_Main::TvnStatusBar_Main;
    // P_Prepare reaches this override after building its own first panels and before the hint.
    void P_Prepare_For_This() override
    {
        F_Create_Text_1(80, TAlignment::taLeftJustify, -1);
        F_Create_vnButton_Status_1(-1);
    }
};
}  // namespace

TEST_F(Status_Bar_Saved_Type, A_Programs_Own_Panels_Stand_Before_The_Hint_And_sbt_Time_Runs_The_Clock)
{
    // A fixed time text makes the clock's output predictable.
    gNow_Text = QStringLiteral("2013-12-19 14:30:00");
    TvnStatusBar_Main_With_Clock bar;
    bar.P_Prepare();
    // Three standard panels take indexes 0 to 2, the two from the override 3 and 4, and the hint
    // 5.
    ASSERT_EQ(bar.Panels()->Count(), 6);
    EXPECT_EQ(bar.Panels()->Items(3), bar.F_vnStatusBar_Panel_For_Text(1));
    EXPECT_EQ(bar.Panels()->Items(5), bar.avnStatusBar_Panel_For_Hint());

    bar.P_Set_StatusBar_Type(sbt_Text_3);
    EXPECT_TRUE(bar.F_vnStatusBar_Panel_For_Text(1)->Visible());

    bar.P_Set_StatusBar_Type(sbt_Time);
    EXPECT_TRUE(bar.avnTimer()->Enabled());
    // No event loop runs here, so the count of 1 and the time in the hint come from the type
    // change itself, without waiting for a timer interval.
    EXPECT_EQ(bar.aSystem_Count(), 1);
    EXPECT_EQ(bar.avnStatusBar_Panel_For_Hint()->Text(), gNow_Text);
    EXPECT_EQ(bar.avnButton_Status_1()->aImageIndex(), 40);
    EXPECT_TRUE(bar.avnStatusBar_Panel_For_Button_Status_1()->Visible());

    EXPECT_EQ(F_Read_Configuration_String(cStatusBar_Type_Key, QString()), QStringLiteral("sbt_Time"));

    bar.P_Set_StatusBar_Type(sbt_Log);
    EXPECT_FALSE(bar.avnTimer()->Enabled());
}

TEST_F(Status_Bar_Saved_Type, The_Status_Action_Switches_The_Main_Bar_To_sbt_Status_And_Saves_It)
{
    TvnStatusBar_Main bar;
    // The bar was not prepared and has no panels, yet the action still switches and stores the
    // type.
    bar.Action_sbt_Status->F_Execute();
    EXPECT_EQ(bar.aStatusBar_Type(), sbt_Status);
    EXPECT_EQ(F_Read_Configuration_String(cStatusBar_Type_Key, QString()), QStringLiteral("sbt_Status"));
}
