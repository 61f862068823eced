/*
 * Checks how a TvnEnum lets the user choose one of several numbered values through a TvnButton, by
 * stepping on each click or from a popup menu. The fixture joins a button, its chooser and a
 * record of the reported choices; a test sets a count, clicks or builds the menu, then compares
 * that record with the button's caption. The count is the highest value and not the number of
 * values, so a count of 4 means 0 to 4. Text, hint, image, hiding and refusal come from callbacks
 * that write their answer into a reference argument.
 */
#include "controls/button.h"
#include "controls/enumeration_chooser.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The position in the list is the value it names. value() in the text callback returns an empty
// string for a number outside 0 to 4.
const QStringList cNames = {QStringLiteral("Zero"), QStringLiteral("One"), QStringLiteral("Two"),
                            QStringLiteral("Three"), QStringLiteral("Four")};

// A button with a chooser whose values are named by cNames; every choice is recorded.
class Enumeration_Chooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mode is switched on before the chooser is fetched, and the tests then use that
        // pointer without checking it.
        fButton.P_Set_Is_Use_vnEnum(true);
        fChooser = fButton.avnEnum();
        fChooser->P_Set_On_Enum_Text([](int xcValue, QString& xvText) { xvText = cNames.value(xcValue); });
        fChooser->P_Set_On_Select([this](int xcValue) { fSelected.append(xcValue); });
    }

    // Opens the button's menu far enough to build it.
    QList<TvnMenuItem*> F_Menu_Items()
    {
        // The entries are made while aboutToShow is handled, so raising the signal by hand fills
        // the menu without putting it on the screen. Raising it again builds the entries anew.
        emit fButton.avnPopUpMenu()->aboutToShow();
        return fButton.avnPopUpMenu()->F_Items();
    }

    static QStringList F_Captions(const QList<TvnMenuItem*>& xcItems)
    {
        QStringList captions;
        for (const TvnMenuItem* item : xcItems) {
            captions.append(item->aCaption());
        }
        return captions;
    }

    TvnButton fButton;
    // Borrowed from fButton; the fixture never deletes it.
    TvnEnum* fChooser = nullptr;
    QList<int> fSelected;
};

}  // namespace

TEST_F(Enumeration_Chooser, Starts_As_A_Stepper_At_Zero)
{
    EXPECT_EQ(fChooser->aEvent_Type(), TEnum_Enum_Event_Type::eet_Click);
    EXPECT_EQ(fChooser->aCount(), 0);
    EXPECT_EQ(fChooser->aType(), 0);
    EXPECT_TRUE(fChooser->aIs_Show_Caption());
    EXPECT_EQ(fChooser->avnButton(), &fButton);
}

TEST_F(Enumeration_Chooser, Two_Values_Toggle_On_Each_Click)
{
    // A count of 1 means the two values 0 and 1. Starting at 0, three clicks report 1, 0 and 1.
    fChooser->P_Set_Count(1);
    EXPECT_EQ(fChooser->aEvent_Type(), TEnum_Enum_Event_Type::eet_Click);
    fButton.click();
    fButton.click();
    fButton.click();
    EXPECT_EQ(fSelected, (QList<int>{1, 0, 1}));
    EXPECT_EQ(fButton.text(), QStringLiteral("One"));
}

TEST_F(Enumeration_Chooser, The_Stepper_Wraps_After_The_Count)
{
    fChooser->P_Set_Count(4);
    // Must follow P_Set_Count, because a count of 4 by itself switches the chooser to the popup
    // menu.
    fChooser->P_Set_Event_Type(TEnum_Enum_Event_Type::eet_Click);
    fChooser->P_Set_Type(3);
    // Drops anything recorded during the setup, so that just the two clicks are compared: 3 steps
    // to 4, and the step past the count returns to 0.
    fSelected.clear();
    fButton.click();
    fButton.click();
    EXPECT_EQ(fSelected, (QList<int>{4, 0}));
}

TEST_F(Enumeration_Chooser, More_Values_Open_A_Menu_With_The_Current_One_Checked)
{
    fChooser->P_Set_Count(4);
    EXPECT_EQ(fChooser->aEvent_Type(), TEnum_Enum_Event_Type::eet_Popup);
    EXPECT_TRUE(fButton.aIs_On_Click_PopUpMenu());
    fChooser->P_Set_Type(1);
    fSelected.clear();

    const QList<TvnMenuItem*> items = F_Menu_Items();
    EXPECT_EQ(F_Captions(items), cNames);
    for (int index = 0; index < items.size(); ++index) {
        EXPECT_EQ(items.at(index)->aIs_Checked(), index == 1) << index;
    }
    // Executing an entry acts as the user's choice: value, report and caption change together, and
    // the report comes once.
    EXPECT_TRUE(items.at(2)->F_Execute());
    EXPECT_EQ(fChooser->aType(), 2);
    EXPECT_EQ(fSelected, QList<int>{2});
    EXPECT_EQ(fButton.text(), QStringLiteral("Two"));
}

TEST_F(Enumeration_Chooser, A_Left_Click_Opens_The_Menu_Instead_Of_Stepping)
{
    fChooser->P_Set_Count(4);
    int builds = 0;
    // Counts real openings. F_Menu_Items is not used here because it raises the same signal
    // itself.
    QObject::connect(fButton.avnPopUpMenu(), &QMenu::aboutToShow, [&builds] { ++builds; });
    fButton.click();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(fSelected.isEmpty());
    fButton.avnPopUpMenu()->close();
}

TEST_F(Enumeration_Chooser, A_Hidden_Value_Has_No_Entry_But_Can_Be_Written)
{
    fChooser->P_Set_Count(4);
    fChooser->P_Set_On_Enum_Is_Popup_Hide([](int xcValue, bool& xvHide) { xvHide = xcValue == 3; });
    EXPECT_EQ(F_Captions(F_Menu_Items()),
              (QStringList{QStringLiteral("Zero"), QStringLiteral("One"), QStringLiteral("Two"),
                           QStringLiteral("Four")}));
    // Hiding concerns the menu entries alone, so code can still set value 3 and the caption shows
    // it.
    fChooser->P_Set_Type(3);
    EXPECT_EQ(fChooser->aType(), 3);
    EXPECT_EQ(fButton.text(), QStringLiteral("Three"));
}

TEST_F(Enumeration_Chooser, An_Entry_Without_An_Image_Shows_None)
{
    fChooser->P_Set_Count(2);
    fChooser->P_Set_ImageList(F_vnImageList_Mother());
    // The callback leaves the index untouched for 1 and 2. Entry 1 must then show -1, so the 10
    // given to entry 0 may not carry over.
    fChooser->P_Set_On_Enum_ImageIndex([](int xcValue, int& xvImageIndex) {
        if (xcValue == 0) {
            xvImageIndex = 10;
        }
    });
    const QList<TvnMenuItem*> items = F_Menu_Items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0)->aImageIndex(), 10);
    EXPECT_EQ(items.at(1)->aImageIndex(), -1);
    EXPECT_EQ(fButton.avnPopUpMenu()->aImages(), F_vnImageList_Mother());
}

TEST_F(Enumeration_Chooser, Caption_Hint_And_Image_Follow_The_Value)
{
    fButton.P_Set_Title(QStringLiteral("Sound"));
    fChooser->P_Set_Type(1);
    EXPECT_EQ(fButton.text(), QStringLiteral("One"));
    EXPECT_EQ(fButton.toolTip(), QStringLiteral("Sound : One"));

    fChooser->P_Set_On_Enum_Hint([](int, QString& xvHint) { xvHint = QStringLiteral("Own hint"); });
    fChooser->P_Set_On_Enum_ImageIndex([](int xcValue, int& xvImageIndex) { xvImageIndex = 20 + xcValue; });
    // The own hint replaces the "title : text" form, and the image index becomes 20 + 2 = 22.
    fChooser->P_Set_Type(2);
    EXPECT_EQ(fButton.toolTip(), QStringLiteral("Own hint"));
    EXPECT_EQ(fButton.aImageIndex(), 22);

    // With the caption switched off, a new value leaves the old text standing: "Two" remains
    // although the value is 3.
    fChooser->P_Set_Is_Show_Caption(false);
    fChooser->P_Set_Type(3);
    EXPECT_EQ(fButton.text(), QStringLiteral("Two"));
}

TEST_F(Enumeration_Chooser, Without_A_Text_The_Caption_Empties_And_The_Hint_Is_The_Title)
{
    fChooser->P_Set_On_Enum_Text(nullptr);
    fButton.P_Set_Title(QStringLiteral("Sound"));
    fChooser->P_Set_Type(1);
    EXPECT_TRUE(fButton.text().isEmpty());
    EXPECT_EQ(fButton.toolTip(), QStringLiteral("Sound"));
}

TEST_F(Enumeration_Chooser, A_Refusal_Stops_Stepping_And_Leaves_The_Menu_Empty)
{
    // Captured by reference, so the test can change the answer between calls; the callback is
    // asked again at each click and each menu build.
    bool is_Allowed = true;
    fChooser->P_Set_On_Enum_Can_Popup([&is_Allowed](int, bool& xvAllowed) { xvAllowed = is_Allowed; });
    fChooser->P_Set_Count(1);
    is_Allowed = false;
    fButton.click();
    EXPECT_TRUE(fSelected.isEmpty());

    fChooser->P_Set_Count(4);
    is_Allowed = true;
    EXPECT_EQ(F_Menu_Items().size(), 5);
    is_Allowed = false;
    EXPECT_TRUE(F_Menu_Items().isEmpty());
}

TEST_F(Enumeration_Chooser, Freeing_A_Chooser_Gives_The_Button_Its_Plain_Click_Back)
{
    TvnButton button;
    int form_Clicks = 0;
    {
        // The chooser lives in an inner scope so that it is destroyed while the button still
        // exists.
        TvnEnum chooser;
        chooser.P_Set_vnButton(&button);
        chooser.P_Set_Count(4);
        EXPECT_TRUE(button.aIs_On_Click_PopUpMenu());
    }
    EXPECT_FALSE(button.aIs_On_Click_PopUpMenu());
    // No click handler may remain after the chooser is gone. The handler set next must run exactly
    // once per click.
    EXPECT_FALSE(static_cast<bool>(button.OnClick()));
    button.setOnClick([&form_Clicks](QObject*) { ++form_Clicks; });
    button.click();
    EXPECT_EQ(form_Clicks, 1);
}
