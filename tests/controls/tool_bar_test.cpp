#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/image_list.h"
#include "controls/tool_bar.h"
#include "controls/tool_bar_styler.h"
#include "tests/support/test_environment.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Tool_Bar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fToolBar = new TvnToolBar(&fForm);
        fToolBar->P_Set_Images(F_vnImageList_Mother());
        fAction.P_Set_Caption(QStringLiteral("Add"));
        fAction.P_Set_Hint(QStringLiteral("Add a host"));
        fAction.P_Set_ImageIndex(12);
        fAction.P_Set_On_Execute([this](QObject*) { ++fRuns; });
        fForm.resize(300, 100);
        fForm.show();
    }

    bool F_Is_Tool_Bar_Control(QWidget* xcControl) const
    {
        for (QAction* action : fToolBar->actions()) {
            if (fToolBar->widgetForAction(action) == xcControl) {
                return true;
            }
        }
        return false;
    }

    QWidget fForm;
    TvnToolBar* fToolBar = nullptr;
    TvnBasic_Action fAction;
    int fRuns = 0;
};

TEST_F(Tool_Bar, Starts_Fixed_And_21_High)
{
    TvnToolBar tool_Bar;
    EXPECT_EQ(tool_Bar.height(), 21);
    EXPECT_FALSE(tool_Bar.isMovable());
    EXPECT_FALSE(tool_Bar.isFloatable());
}

TEST_F(Tool_Bar, A_Button_Shows_Its_Action_And_Runs_It)
{
    TvnButton* button = fToolBar->F_Create_vnButton(&fAction, 24, false);
    EXPECT_EQ(button->parent(), fToolBar);
    EXPECT_TRUE(F_Is_Tool_Bar_Control(button));
    EXPECT_EQ(button->aImages(), F_vnImageList_Mother());
    EXPECT_EQ(button->aImageIndex(), 12);
    EXPECT_EQ(button->size(), QSize(24, 24));
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Add a host"));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(fRuns, 1);

    fAction.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    fAction.setVisible(false);
    EXPECT_TRUE(button->isHidden());
    fAction.P_Set_ImageIndex(13);
    EXPECT_EQ(button->aImageIndex(), 13);
    fAction.P_Set_Caption(QStringLiteral("Add entry"));
    EXPECT_TRUE(button->text().isEmpty());
}

TEST_F(Tool_Bar, A_Picture_Only_Button_Is_Named_For_A_Screen_Reader_By_Its_Actions_Caption)
{
    TvnButton* button = fToolBar->F_Create_vnButton(&fAction, 24, false);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), QStringLiteral("Add"));
    fAction.P_Set_Caption(QStringLiteral("&Add entry"));
    EXPECT_EQ(shown->text(QAccessible::Name), QStringLiteral("Add entry"));
    TvnButton* captioned = fToolBar->F_Create_vnButton(&fAction, 60, true);
    EXPECT_TRUE(captioned->accessibleName().isEmpty()) << "a shown caption names the button itself";
}

TEST_F(Tool_Bar, Caption_Kept_Only_When_Asked_And_No_Action_Leaves_The_Button_Plain)
{
    TvnButton* captioned = fToolBar->F_Create_vnButton(&fAction, 60, true);
    EXPECT_EQ(captioned->text(), QStringLiteral("Add"));
    fAction.P_Set_Caption(QStringLiteral("Add entry"));
    EXPECT_EQ(captioned->text(), QStringLiteral("Add entry"));
    TvnButton* plain = fToolBar->F_Create_vnButton(nullptr, 30, false);
    EXPECT_EQ(plain->aImageIndex(), -1);
    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_EQ(fRuns, 0);
}

TEST_F(Tool_Bar, A_Check_Button_Is_A_Check_Style_Button_Whose_Click_Runs_The_Action)
{
    TvnButton* button = fToolBar->F_Create_vnButton_CheckBox(&fAction, 24, false);
    EXPECT_EQ(button->aButton_Style(), TEnum_Button_Style::bs_Check);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(fRuns, 1);
}

TEST_F(Tool_Bar, Clear_Takes_The_Controls_Out_Without_Freeing_Them)
{
    QPointer<TvnButton> button = fToolBar->F_Create_vnButton(&fAction, 24, false);
    QPointer<TvnComboBox> combo = fToolBar->F_Create_vnComboBox(120);
    EXPECT_EQ(combo->width(), 120);
    EXPECT_TRUE(F_Is_Tool_Bar_Control(combo));

    fToolBar->P_Clear();
    ASSERT_TRUE(button);
    ASSERT_TRUE(combo);
    EXPECT_FALSE(F_Is_Tool_Bar_Control(button));
    EXPECT_FALSE(F_Is_Tool_Bar_Control(combo));
    EXPECT_EQ(button->parent(), fToolBar);
    EXPECT_EQ(combo->parent(), fToolBar);
    EXPECT_TRUE(button->isHidden());
}

TEST_F(Tool_Bar, A_Styled_Tool_Bar_Fills_Its_Background_With_The_Color_Gradient)
{
    TvnToolbarOfficeStyler styler;
    fToolBar->P_Set_ToolBarStyler(&styler);
    styler.P_Set_Program_Skin(TEnum_Program_Skin::ps_Dark_Night);
    EXPECT_TRUE(fToolBar->autoFillBackground());
    const QGradient* gradient = fToolBar->palette().brush(QPalette::Window).gradient();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->stops().first().second, F_Color_From_BGR(clWhite));
    EXPECT_EQ(gradient->stops().last().second, F_Color_From_BGR(0xE7E7E7));

    fToolBar->P_Set_ToolBarStyler(nullptr);
    EXPECT_FALSE(fToolBar->autoFillBackground());
}

} // namespace
