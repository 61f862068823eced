/*
 * Tests the general status bar: how its builders append panels, which panels each type shows, and
 * how texts, hints, blinking and names behave. The fixture builds one panel of nearly every kind,
 * and the tests then switch types and compare the list of visible panels. A type change acts on
 * the panels the bar remembers by role, so the tests also cover a bar that never built them and
 * one whose panels were removed. Progress values are checked around type changes, because a real
 * change resets them while a repeated one does not.
 */
#include "windows/statusbar/framework_status_bar.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/edit.h"
#include "controls/html_label.h"
#include "controls/image_list.h"
#include "controls/progress_bar.h"
#include "windows/blink_animator.h"
#include "windows/statusbar/status_bar_container_panel_style.h"
#include "windows/statusbar/status_bar_panel.h"
#include "windows/statusbar/status_bar_panels.h"
#include "windows/statusbar/status_bar_text_panel_style.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
using enum TEnum_StatusBar_Type;

// A bar with every kind of named panel that a type change shows or hides.
class Framework_Status_Bar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The images are set before the builders run, and the buttons are later expected to hold
        // this same list.
        fBar.setImages(F_vnImageList_Mother());
        fBar.P_Prepare();
        // The order of the calls from here on fixes the panel indexes: option is 0 and hint is 14.
        // Reordering them breaks the index checks and the left-to-right order in F_Visible_Panels.
        fBar.F_Create_Option(nullptr, -1);
        fBar.F_Create_vnButton_Refresh(nullptr);
        fBar.F_Create_vnButton_Add(nullptr);
        fBar.F_Create_vnEdit_Search();
        fBar.F_Create_vnButton_Cancel_T(nullptr);
        fBar.F_Create_vnProgressBar_Total_T();
        fBar.F_Create_vnProgressBar_Item_T();
        fBar.F_Create_vnProgressBar_3(TEnum_Progress_Design_Style::pds_Gray);
        fBar.F_Create_Text_1(60, TAlignment::taLeftJustify, -1);
        fBar.F_Create_Text_2(60, TAlignment::taLeftJustify, -1);
        fBar.F_Create_vnStatus_1(7, 20);
        fBar.F_Create_vnButton_Status_1(9);
        fBar.F_Create_vnTrackBar_Volumn(nullptr, 50);
        fBar.F_Create_vnHTMLabel_1();
        fBar.F_Create_Hint();
    }

    // The names of the visible panels among those a type change decides on, from left to right.
    QStringList F_Visible_Panels() const
    {
        // The list must follow the build order in SetUp, since the result keeps the list's order
        // and is compared as a whole.
        const QList<QPair<QString, TvnStatusBar_Panel*>> named{
            {"option", fBar.avnStatusBar_Panel_For_Option()},
            {"refresh", fBar.avnStatusBar_Panel_For_Button_Refresh()},
            {"add", fBar.F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Add)},
            {"search edit", fBar.avnStatusBar_Panel_For_Edit_Search()},
            {"cancel", fBar.F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Cancel_T)},
            {"total", fBar.avnStatusBar_Panel_For_ProgressBar_Total_T()},
            {"item", fBar.avnStatusBar_Panel_For_ProgressBar_Item_T()},
            {"progress 3", fBar.avnStatusBar_Panel_For_ProgressBar_3()},
            {"text 1", fBar.F_vnStatusBar_Panel_For_Text(1)},
            {"text 2", fBar.F_vnStatusBar_Panel_For_Text(2)},
            {"status 1", fBar.avnStatusBar_Panel_For_Status_1()},
            {"status button 1", fBar.avnStatusBar_Panel_For_Button_Status_1()},
            {"volume", fBar.F_vnStatusBar_Panel_For_TrackBar(TEnum_StatusBar_TrackBar::sbtb_Volumn)},
            {"html 1", fBar.F_vnStatusBar_Panel_For_HTMLabel(1)},
            {"hint", fBar.avnStatusBar_Panel_For_Hint()},
        };
        QStringList visible;
        for (const auto& [name, panel] : named) {
            // The pointer is used without a null check, so the helper needs the full set of panels
            // from SetUp and cannot follow P_Init_Panels.
            if (panel->Visible()) {
                visible.append(name);
            }
        }
        return visible;
    }

    TvnStatusBar fBar;
};
}  // namespace

TEST_F(Framework_Status_Bar, Builders_Append_At_The_Right_End_And_Remember_Their_Panels)
{
    TvnStatusBar_Panels* panels = fBar.Panels();
    ASSERT_EQ(panels->Count(), 15);
    EXPECT_EQ(panels->Items(0), fBar.avnStatusBar_Panel_For_Option());
    EXPECT_EQ(panels->Items(1), fBar.avnStatusBar_Panel_For_Button_Refresh());
    EXPECT_EQ(panels->Items(2), fBar.F_vnStatusBar_Panel_For_Button(TEnum_StatusBar_Button::sbb_Add));
    EXPECT_EQ(panels->Items(3), fBar.avnStatusBar_Panel_For_Edit_Search());
    EXPECT_EQ(panels->Items(14), fBar.avnStatusBar_Panel_For_Hint());
    // The height is 24 here, against 20 for a plain TvnCustom_StatusBar.
    EXPECT_EQ(fBar.height(), 24);
}

TEST_F(Framework_Status_Bar, Container_Builders_Put_Their_Control_Into_The_Panel)
{
    TvnStatusBar_Panel* hint = fBar.avnStatusBar_Panel_For_Hint();
    // The cast gives null for a panel of another style, and the ASSERT then ends the test before
    // Container() is called.
    auto* style = dynamic_cast<TvnStatusBar_Container_Panel_Style*>(hint->Panel_Style());
    ASSERT_NE(style, nullptr);
    // The label lives in the container and not directly on the bar, so it moves and hides along
    // with its panel.
    EXPECT_EQ(fBar.avnHTMLabel_Hint()->parentWidget(), style->Container());
    EXPECT_EQ(hint->Bevel(), TvnStatusBar_PanelBevel::dxpbRaised);
    EXPECT_EQ(hint->Width(), 100);
    // A status-bar control carries no caption label beside it.
    EXPECT_EQ(fBar.avnEdit_Search()->avnLabel(), nullptr);
    EXPECT_EQ(fBar.F_vnStatusBar_Panel_For_TrackBar(TEnum_StatusBar_TrackBar::sbtb_Volumn)->Bevel(),
              TvnStatusBar_PanelBevel::dxpbRaised);
    // SetUp passed no image for this button, so 12 is the builder's own choice.
    EXPECT_EQ(fBar.avnButton_Refresh()->aImageIndex(), 12);
    EXPECT_EQ(fBar.avnButton_Refresh()->aImages(), F_vnImageList_Mother());
    EXPECT_EQ(fBar.avnProgressBar_Total_T()->aStyle(), TEnum_Progress_Design_Style::pds_Lime);
    EXPECT_EQ(fBar.avnProgressBar_Item_T()->aStyle(), TEnum_Progress_Design_Style::pds_Red);
    // The total bar starts at position 0 and shows its progress as a percentage.
    EXPECT_EQ(fBar.avnProgressBar_Total_T()->aShow_Type(), TEnum_Progress_Show_Type::pst_Percent);
    EXPECT_EQ(fBar.avnProgressBar_Total_T()->aPosition(), 0);
    // This is the 7 that SetUp passed as the first argument.
    EXPECT_EQ(fBar.avnStatus_1()->ImageIndex(), 7);
    EXPECT_EQ(fBar.avnStatus_1()->Alignment(), TAlignment::taCenter);
}

TEST_F(Framework_Status_Bar, The_Option_Button_Shows_Image_28_For_Minus_One_And_Opens_Its_Menu)
{
    // SetUp passed -1, which the builder replaces with 28. A real index such as 139 below is taken
    // as it is.
    EXPECT_EQ(fBar.avnButton_Option()->aImageIndex(), 28);
    EXPECT_TRUE(fBar.avnButton_Option()->aIs_On_Click_PopUpMenu());
    EXPECT_EQ(fBar.F_Create_Option(nullptr, 139)->aImageIndex(), 139);
}

TEST_F(Framework_Status_Bar, An_Action_Gives_Its_Hint_To_The_Button)
{
    TvnBasic_Action action;
    action.P_Set_Hint(QStringLiteral("Save the list"));
    // The save button is not among the panels of SetUp, so this call adds a sixteenth at index 15,
    // which the width check finds through Count() - 1.
    TvnButton* save = fBar.F_Create_vnButton_Save(&action);
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save the list"));
    // The action's hint goes to the tooltip and leaves the button without a caption, which fits
    // the narrow width of 22.
    EXPECT_TRUE(save->text().isEmpty());
    EXPECT_EQ(fBar.Panels()->Items(fBar.Panels()->Count() - 1)->Width(), 22);
}

TEST_F(Framework_Status_Bar, A_Type_Change_Shows_Exactly_The_Panels_Of_The_Type)
{
    // One row holds the type to set, the refresh flag in force at that moment, and the complete
    // list of panels expected to be visible.
    struct TCase
    {
        TEnum_StatusBar_Type _Type;
        bool _Is_Show_Refresh_Button;
        QStringList _Visible;
    };
    // The hint panel keeps its visibility (shown at first) and the option panel is never touched.
    const TCase cases[] = {
        {sbt_Cancel_n_Progress, false, {"option", "cancel", "total", "hint"}},
        {sbt_Auto_Terminate, true, {"option", "refresh", "cancel", "total", "hint"}},
        {sbt_Cancel_n_Progress_Total_n_Progess_Item, false, {"option", "cancel", "total", "item", "hint"}},
        {sbt_ProgressBar, false, {"option", "total", "hint"}},
        {sbt_Status, true, {"option", "refresh", "hint"}},
        {sbt_This_Program, false, {"option", "hint"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(F_Enum_Name(c._Type).toStdString());
        // The flag must be set before the type change, because the change is what applies it to
        // the refresh panel.
        fBar.P_Set_Is_Show_Refresh_Button(c._Is_Show_Refresh_Button);
        // Going through sbt_Log first makes the next call a real change and keeps one row from
        // depending on the row before it.
        fBar.P_Set_StatusBar_Type(sbt_Log);
        // Setting the text makes its panel visible. None of the expected lists contains "text 1",
        // so each type has to hide it again.
        fBar.P_Set_Text_1(QStringLiteral("shown"));
        fBar.P_Set_StatusBar_Type(c._Type);
        EXPECT_EQ(fBar.aStatusBar_Type(), c._Type);
        // Comparing whole lists also catches a panel that is visible but should not be, which
        // separate checks could miss.
        EXPECT_EQ(F_Visible_Panels(), c._Visible);
    }
}

TEST_F(Framework_Status_Bar, The_Borrowing_Types_Give_The_Cancel_Button_Its_Image_And_Reset_The_Progress)
{
    TvnProgressBar* total = fBar.avnProgressBar_Total_T();
    // The maximum is raised first so that position 120 lies within the range.
    total->P_Set_Maximum(250);
    total->P_Set_Position(120);
    fBar.P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    EXPECT_EQ(fBar.avnButton_Cancel_T()->aImageIndex(), 68);
    // The change resets the position from 120 to 0 and sets the step to 1, but leaves the maximum
    // of 250 to whoever runs the work.
    EXPECT_EQ(total->aPosition(), 0);
    EXPECT_EQ(total->aStep(), 1);
    EXPECT_EQ(total->aMaximum(), 250);

    // This type shows the same total bar but gives it step 0 instead of 1.
    fBar.P_Set_StatusBar_Type(sbt_ProgressBar);
    EXPECT_EQ(total->aStep(), 0);
    EXPECT_EQ(total->aMaximum(), 250);
}

TEST_F(Framework_Status_Bar, Setting_The_Current_Type_Again_Changes_Nothing)
{
    fBar.P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    // Position 40 and the hint text act as markers: a real type change would reset the position to
    // 0 and empty the hint.
    fBar.avnProgressBar_Total_T()->P_Set_Position(40);
    fBar.avnStatusBar_Panel_For_Hint()->setText(QStringLiteral("kept"));
    // The type is already current, so the call must return without touching the panels. Work that
    // sets its type repeatedly thus keeps its progress.
    fBar.P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    EXPECT_EQ(fBar.avnProgressBar_Total_T()->aPosition(), 40);
    EXPECT_EQ(fBar.avnStatusBar_Panel_For_Hint()->Text(), QStringLiteral("kept"));

    // A different type does go through, and it clears the hint text.
    fBar.P_Set_StatusBar_Type(sbt_Log);
    EXPECT_TRUE(fBar.avnStatusBar_Panel_For_Hint()->Text().isEmpty());
}

TEST_F(Framework_Status_Bar, A_Text_Property_Shows_Its_Panel_With_The_Text)
{
    // This type leaves both text panels hidden, so the visibility seen below comes from the text
    // setter.
    fBar.P_Set_StatusBar_Type(sbt_This_Program);
    fBar.P_Set_Text_2(QStringLiteral("3 items"));
    EXPECT_EQ(fBar.aText_2(), QStringLiteral("3 items"));
    EXPECT_TRUE(fBar.F_vnStatusBar_Panel_For_Text(2)->Visible());
    EXPECT_EQ(fBar.F_vnStatusBar_Panel_For_Text(2)->Text(), QStringLiteral("3 items"));
    // The setter affects its own panel only; the neighbouring text panel stays hidden.
    EXPECT_FALSE(fBar.F_vnStatusBar_Panel_For_Text(1)->Visible());
}

TEST(Framework_Status_Bar_Without_Panels, Types_Texts_And_Hints_Pass_Over_Panels_Never_Built)
{
    // Neither P_Prepare nor a builder is called, so no role has a panel behind it.
    TvnStatusBar bar;
    // Casting 0 up to the count relies on the enumerators being numbered from 0 without gaps. A
    // type added at the end is covered without further work.
    for (int value = 0; value < F_Enum_Count<TEnum_StatusBar_Type>(); ++value) {
        bar.P_Set_StatusBar_Type(static_cast<TEnum_StatusBar_Type>(value));
    }
    // The bar keeps texts and hints itself, so they read back even when no panel can show them.
    bar.P_Set_Text_7(QStringLiteral("kept"));
    bar.P_Set_Hint(QStringLiteral("hint"));
    bar.P_Play_o_Stop_on_Status_1(TEnum_Blink_Type::blt_Waiting, TEnum_Visible_Type::vt_Enable);
    EXPECT_EQ(bar.aText_7(), QStringLiteral("kept"));
    EXPECT_EQ(bar.aHint(), QStringLiteral("hint"));
    // With no status panel to animate, the play call creates no blink object.
    EXPECT_EQ(bar.avnBlink_3(), nullptr);
    EXPECT_EQ(bar.Panels()->Count(), 0);
}

TEST_F(Framework_Status_Bar, A_Builder_Run_Twice_Keeps_Both_Panels_And_Remembers_The_Second)
{
    TvnStatusBar_Panel* first = fBar.F_vnStatusBar_Panel_For_Text(1);
    // The second call makes a new panel and redirects text number 1 to it. The first panel stays
    // in the collection, which grows from 15 to 16.
    TvnStatusBar_Panel* second = fBar.F_Create_Text_1(30, TAlignment::taRightJustify, 3);
    EXPECT_NE(first, second);
    EXPECT_EQ(fBar.F_vnStatusBar_Panel_For_Text(1), second);
    EXPECT_EQ(fBar.Panels()->Count(), 16);
}

TEST_F(Framework_Status_Bar, Init_Panels_Removes_Every_Panel_And_Forgets_The_Named_Ones)
{
    // Starting the blink first gives P_Init_Panels a running blink to remove, so the null check
    // below has something to prove.
    fBar.P_Play_o_Stop_on_Status_1(TEnum_Blink_Type::blt_Waiting, TEnum_Visible_Type::vt_Enable);
    fBar.P_Init_Panels();
    EXPECT_EQ(fBar.Panels()->Count(), 0);
    EXPECT_EQ(fBar.avnStatusBar_Panel_For_Hint(), nullptr);
    EXPECT_EQ(fBar.avnProgressBar_Total_T(), nullptr);
    EXPECT_EQ(fBar.avnBlink_3(), nullptr);
    // These calls would reach deleted panels if the remembered pointers had not been cleared.
    fBar.P_Set_StatusBar_Type(sbt_Cancel_n_Progress);
    fBar.P_Set_Hint(QStringLiteral("no panel"));
    EXPECT_EQ(fBar.aHint(), QStringLiteral("no panel"));
}

TEST_F(Framework_Status_Bar, Blinking_A_Status_Panel_Steps_Its_Image_And_Shows_Or_Hides_The_Panel)
{
    fBar.P_Set_StatusBar_Type(sbt_Log);
    // vt_Enable shows the panel, starts the timer and replaces image 7 from SetUp with the first
    // waiting image, 88.
    fBar.P_Play_o_Stop_on_Status_1(TEnum_Blink_Type::blt_Waiting, TEnum_Visible_Type::vt_Enable);
    TvnBlink* blink = fBar.avnBlink_3();
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(fBar.avnStatusBar_Panel_For_Status_1()->Visible());
    EXPECT_TRUE(blink->F_Is_Timer_Running());
    EXPECT_EQ(fBar.avnStatus_1()->ImageIndex(), 88);
    // Calling the timer step directly moves 88 to 89 without waiting for real time.
    blink->P_on_Timer();
    EXPECT_EQ(fBar.avnStatus_1()->ImageIndex(), 89);

    // A later call reuses the same blink object: it takes over the new type even though it stops
    // the timer and hides the panel.
    fBar.P_Play_o_Stop_on_Status_1(TEnum_Blink_Type::blt_OnPlaying, TEnum_Visible_Type::vt_False_n_Hide);
    EXPECT_EQ(fBar.avnBlink_3(), blink);
    EXPECT_FALSE(blink->F_Is_Timer_Running());
    EXPECT_EQ(blink->aBlink_Type(), TEnum_Blink_Type::blt_OnPlaying);
    EXPECT_FALSE(fBar.avnStatusBar_Panel_For_Status_1()->Visible());

    // The status button has a blink object of its own. vt_False_n_Show leaves its panel visible
    // but still, where vt_False_n_Hide above also hid the panel.
    fBar.P_Play_o_Stop_on_Button_Status_1(TEnum_Blink_Type::blt_Recording, TEnum_Visible_Type::vt_False_n_Show);
    EXPECT_TRUE(fBar.avnStatusBar_Panel_For_Button_Status_1()->Visible());
    EXPECT_EQ(fBar.avnBlink_1()->aControl(), fBar.avnButton_Status_1());
    EXPECT_FALSE(fBar.avnBlink_1()->aIs_Enable_Blink());
}

TEST(Framework_Status_Bar_Name, The_Name_Follows_The_Library_Rule)
{
    TvnStatusBar bar;
    // The outer spaces are trimmed for the name. The object name then gets a prefix and an
    // underscore for the inner space, so " Host List " becomes "vnStatusBar_Host_List".
    bar.P_Set_Name(QStringLiteral(" Host List "));
    EXPECT_EQ(bar.objectName(), QStringLiteral("vnStatusBar_Host_List"));
    EXPECT_EQ(bar.aName(), QStringLiteral("Host List"));
    // A name of spaces alone is ignored and the previous one stays.
    bar.P_Set_Name(QStringLiteral("  "));
    EXPECT_EQ(bar.aName(), QStringLiteral("Host List"));
}
