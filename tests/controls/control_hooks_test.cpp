/*
 * Checks the functions through which controls reach dialogs, blinking and the stay-on-top band.
 * With nothing installed a dialog counts as cancelled; with a fake installed, the tests read what
 * it recorded. The fakes install themselves on construction and withdraw on destruction, so each
 * one is local to its test.
 */
#include "controls/control_hooks.h"
#include "tests/controls/control_fakes.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(Control_Hooks, Without_Installed_Dialogs_Every_Dialog_Counts_As_Cancelled)
{
    TRecord_File_Dialog file;
    TRecord_Folder_Dialog folder;
    EXPECT_FALSE(F_Execute_Open_Dialog(file));
    EXPECT_FALSE(F_Execute_Save_Dialog(file));
    EXPECT_FALSE(F_Execute_Folder_Dialog(folder));
    EXPECT_FALSE(F_Show_Select_DateTime(nullptr, QString(), nullptr, TEnum_Type_of_Select_DateTime::tosd_Date, 0));
}

TEST(Control_Hooks, No_Dialog_Gets_A_Wildcard_Default_Extension)
{
    vntest::TFake_File_Dialogs dialogs;
    struct TCase
    {
        QString _Asked;
        QString _Given;
    };
    const TCase cases[] = {{"*", ""}, {"*.*", ""}, {"txt", "txt"}, {"", ""}};
    for (const TCase& c : cases) {
        TRecord_File_Dialog open;
        open._Default_Extension = c._Asked;
        F_Execute_Open_Dialog(open);
        TRecord_File_Dialog save;
        save._Default_Extension = c._Asked;
        F_Execute_Save_Dialog(save);
        // Each pass records the open dialog and then the save dialog, so they are the last two
        // entries: after the third case the size is 6 and they stand at 4 and 5. The fake records
        // before it answers, so its empty answer, a cancel, does not matter.
        EXPECT_EQ(dialogs.aFile_Dialogs.at(dialogs.aFile_Dialogs.size() - 2)._Default_Extension, c._Given);
        EXPECT_EQ(dialogs.aFile_Dialogs.constLast()._Default_Extension, c._Given);
    }
}

TEST(Control_Hooks, A_Blink_Animator_Without_The_Framework_Keeps_Its_Settings)
{
    QWidget control;
    // Declared after the control, so it is destroyed before it.
    const std::unique_ptr<IBlink_Animator> animator = F_New_Blink_Animator(&control);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->aBlink_Type(), TEnum_Blink_Type::blogt_None);
    EXPECT_FALSE(animator->aIs_Enable_Blink());
    animator->P_Set_Blink_Type(TEnum_Blink_Type::blt_Waiting);
    animator->P_Set_Is_Enable_Blink(true);
    EXPECT_EQ(animator->aBlink_Type(), TEnum_Blink_Type::blt_Waiting);
    EXPECT_TRUE(animator->aIs_Enable_Blink());
}

TEST(Control_Hooks, A_Form_Leaves_The_Top_Only_While_Suspended)
{
    vntest::TFake_Stay_On_Top band;
    QWidget on_Top;
    QWidget below;
    band.P_Set_Stay_on_The_Top(&on_Top, true);
    {
        const TStay_On_Top_Suspension first(&on_Top);
        // This form was not on top, so the end of the suspension must not put it there; a null
        // form is accepted too.
        const TStay_On_Top_Suspension second(&below);
        const TStay_On_Top_Suspension none(nullptr);
        EXPECT_TRUE(band.aOn_Top.isEmpty());
    }
    EXPECT_EQ(band.aOn_Top, QList<QWidget*>{&on_Top});
}
