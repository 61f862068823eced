/*
 * Checks a strip that makes its own controls and lines them up from the left. The fixture ties the
 * strip to a form, an image list and one action whose runs are counted, and the tests then look at
 * where the controls stand and how they follow that action. Positions are read after the form is
 * shown, when its layout has been done.
 */
#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/control_align.h"
#include "controls/edit.h"
#include "controls/font_size_button.h"
#include "controls/image_list.h"
#include "controls/speed_button_strip.h"
#include "controls/spin_edit.h"
#include "tests/support/test_environment.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class Speed_Button_Strip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(400, 200);
        fStrip = new TvnPanel_SpeedButton(&fForm);
        // The form and the image list are given to the strip before it makes a control, as the
        // tests expect the new buttons to carry both.
        fStrip->P_Set_Form(&fForm);
        fStrip->P_Set_vnImageList(F_vnImageList_Mother());
        fAction.P_Set_Caption(QStringLiteral("Open"));
        fAction.P_Set_ImageIndex(7);
        fAction.P_Set_On_Execute([this](QObject*) { ++fRuns; });
    }

    QWidget fForm;
    TvnPanel_SpeedButton* fStrip = nullptr;
    // Declared after fForm, so it is destroyed first, while the strip and its controls still
    // exist.
    TvnBasic_Action fAction;
    int fRuns = 0;
};

TEST_F(Speed_Button_Strip, Is_A_24_High_Strip_Along_The_Top)
{
    fForm.show();
    EXPECT_EQ(F_Align(fStrip), TAlign::alTop);
    EXPECT_EQ(fStrip->geometry(), QRect(0, 0, 400, 24));
}

TEST_F(Speed_Button_Strip, Controls_Line_Up_From_The_Left_In_The_Order_Made)
{
    TvnButton* open = fStrip->F_Create_vnButton(&fAction, 24, false);
    TvnButton_Font_Size* font_Size = fStrip->F_Create_vnButton_Font_Size(45, false);
    TvnSpinEdit* spin = fStrip->F_Create_vnSpinEdit(nullptr, 60);
    TvnEdit* edit = fStrip->F_Create_vnEdit(nullptr, 80);
    TvnComboBox* combo = fStrip->F_Create_vnComboBox(100);
    fForm.show();

    const QList<QWidget*> controls{open, font_Size, spin, edit, combo};
    const QList<int> widths{24, 45, 60, 80, 100};
    // Running left edge: each control has to start where the one before it ends, at 0, 24, 69, 129
    // and 209.
    int left = 0;
    for (int index = 0; index < controls.size(); ++index) {
        QWidget* control = controls.at(index);
        EXPECT_EQ(control->parent(), fStrip) << index;
        EXPECT_EQ(F_Align(control), TAlign::alLeft) << index;
        EXPECT_EQ(control->x(), left) << index;
        EXPECT_EQ(control->width(), widths.at(index)) << index;
        left += widths.at(index);
    }
}

TEST_F(Speed_Button_Strip, Buttons_Know_The_Form_Use_The_Images_And_Run_Their_Action)
{
    TvnButton* open = fStrip->F_Create_vnButton(&fAction, 24, false);
    EXPECT_EQ(open->aForm(), &fForm);
    EXPECT_EQ(open->aImages(), F_vnImageList_Mother());
    EXPECT_EQ(open->aImageIndex(), 7);
    // The last argument decides on the caption: false leaves the text empty, true further down
    // shows "Open".
    EXPECT_TRUE(open->text().isEmpty());
    fForm.show();
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(fRuns, 1);

    EXPECT_EQ(fStrip->F_Create_vnButton(&fAction, 60, true)->text(), QStringLiteral("Open"));
    EXPECT_EQ(fStrip->F_Create_vnButton_CheckBox(nullptr, 24, false)->aButton_Style(), TEnum_Button_Style::bs_Check);

    TvnButton_Font_Size* font_Size = fStrip->F_Create_vnButton_Font_Size(45, true);
    EXPECT_EQ(font_Size->aForm(), &fForm);
    EXPECT_EQ(font_Size->aImages(), F_vnImageList_Mother());
}

TEST_F(Speed_Button_Strip, An_Edit_Or_Spin_Edit_Follows_Its_Action)
{
    TvnEdit* edit = fStrip->F_Create_vnEdit(&fAction, 80);
    TvnSpinEdit* spin = fStrip->F_Create_vnSpinEdit(&fAction, 60);
    // The action changes after the controls were made, so they have to follow it and not just copy
    // its state once.
    fAction.setEnabled(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(spin->isEnabled());
    fAction.setVisible(false);
    // The form is not shown here, so isVisible() would be false in any case. isHidden() is true
    // only for a control hidden itself.
    EXPECT_TRUE(edit->isHidden());
    EXPECT_TRUE(spin->isHidden());
}

} // namespace
