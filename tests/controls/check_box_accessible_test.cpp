// What a screen reader learns of the framework's own check box and radio button.

#include "controls/check_box_accessible.h"

#include "controls/check_box_basic.h"
#include "controls/radio_button_basic.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Check_Box_Accessible : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fBox = new TvnCheckBox_Basic(&fForm);
        fBox->setCaption(QStringLiteral("Use &sounds && music"));
        fBox->setOnClick([this](QObject*) { ++fClicks; });
        fForm.show();
    }

    QAccessibleInterface* F_Interface() const { return QAccessible::queryAccessibleInterface(fBox); }

    QWidget fForm;
    TvnCheckBox_Basic* fBox = nullptr;
    int fClicks = 0;
};

TEST_F(Check_Box_Accessible, Reports_The_Check_Box_Role_And_The_Caption_Without_Its_Accelerator_Mark)
{
    QAccessibleInterface* box = F_Interface();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Use sounds & music"));
    EXPECT_FALSE(box->text(QAccessible::Accelerator).isEmpty());
}

TEST_F(Check_Box_Accessible, An_Accessible_Name_Set_On_The_Control_Comes_First)
{
    fBox->setAccessibleName(QStringLiteral("Sounds"));
    EXPECT_EQ(F_Interface()->text(QAccessible::Name), QStringLiteral("Sounds"));
}

TEST_F(Check_Box_Accessible, The_Checked_State_Follows_The_Control)
{
    QAccessibleInterface* box = F_Interface();
    EXPECT_TRUE(box->state().checkable);
    EXPECT_FALSE(box->state().checked);
    fBox->setChecked(true);
    EXPECT_TRUE(box->state().checked);
    fBox->setChecked(false);
    EXPECT_FALSE(box->state().checked);
}

TEST_F(Check_Box_Accessible, The_Toggle_Action_Clicks_The_Box_As_The_User_Does)
{
    QAccessibleActionInterface* actions = F_Interface()->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(fBox->Checked());
    EXPECT_EQ(fClicks, 1);

    fBox->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(fBox->Checked()) << "a disabled box is not clicked";
    EXPECT_EQ(fClicks, 1);
}

TEST_F(Check_Box_Accessible, A_Radio_Button_Reports_The_Radio_Role)
{
    auto* radio = new TvnRadioButton_Basic(&fForm);
    radio->setCaption(QStringLiteral("Korean"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(radio);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::RadioButton);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Korean"));
}

}  // namespace
