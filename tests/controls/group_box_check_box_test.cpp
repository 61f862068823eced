/*
 * Checks a group box whose check box switches the controls in its body on and off. The check box
 * and the separating line are children of the group's parent, not of the group, so the group
 * itself has to place, show, hide, enable and reparent them as needed. On a switch the body
 * follows first and the click callback comes after it, once, whether the change came from code,
 * the mouse or the keyboard. An inner check box keeps the say over its own target when the group
 * is checked again.
 */
#include "controls/group_box_check_box.h"

#include "controls/check_box.h"
#include "controls/component_identity.h"
#include "controls/edit.h"
#include "controls/panel.h"
#include "controls/vcl_colors.h"
#include "controls/views/list_view.h"
#include "core/words.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"

#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A form with a group box whose body holds an edit, a plain control and a check box switching a second edit.
class Group_Box_Check_Box : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(400, 400);
        fGroup = new TvnGroupBoxCheckBox(&fForm);
        fGroup->P_Set_Title(QStringLiteral("Sounds"));
        // The expected positions of the check box and line are counted from this rectangle.
        fGroup->setGeometry(10, 20, 300, 300);
        fEdit = new TvnEdit(fGroup);
        fEdit->P_Set_Label(QStringLiteral("Folder"));
        fPlain = new QWidget(fGroup);
        fInner_Box = new TvnCheckBox(fGroup);
        fTarget = new TvnEdit(fGroup);
        // The target depends on two switches: the group, as part of its body, and this inner check
        // box.
        fInner_Box->P_Set_WinControl_For(fTarget);
        fGroup->P_Set_On_Click_on_vnCheckBox([this](QObject* xcSender) {
            ++fClicks;
            fSender = xcSender;
            // Records the body's state at the moment of the event, which is the only way to see
            // afterwards whether the body had already followed.
            fWas_Body_Enabled = fPlain->isEnabled();
        });
    }

    bool F_Is_Body_Enabled() const
    {
        // fTarget is left out because its state also depends on the inner check box. When the body
        // is disabled it must be off in either case, so the other helper includes it.
        return fEdit->isEnabled() && fEdit->avnLabel()->isEnabled() && fPlain->isEnabled() && fInner_Box->isEnabled();
    }
    bool F_Is_Body_Disabled() const
    {
        return !fEdit->isEnabled() && !fEdit->avnLabel()->isEnabled() && !fPlain->isEnabled()
               && !fInner_Box->isEnabled() && !fTarget->isEnabled();
    }

    // Owns the widgets created in SetUp through Qt's parent relation, so the raw pointers below
    // are not deleted by the fixture.
    QWidget fForm;
    TvnGroupBoxCheckBox* fGroup = nullptr;
    TvnEdit* fEdit = nullptr;
    QWidget* fPlain = nullptr;
    TvnCheckBox* fInner_Box = nullptr;
    TvnEdit* fTarget = nullptr;
    int fClicks = 0;
    QObject* fSender = nullptr;
    bool fWas_Body_Enabled = false;
};

}  // namespace

TEST(Group_Box_Check_Box_Creation, A_New_Group_Is_Checked_With_Its_Check_Box_And_Line)
{
    TvnGroupBoxCheckBox group;
    EXPECT_TRUE(group.aIs_Checked());
    // The margin of 40 equals the distance of the line from the group's top in the placement test.
    EXPECT_EQ(group.contentsMargins().top(), 40);
    EXPECT_EQ(group.aBorder_Type(), TEnum_Border_Type::bt_RunTime_Show_Top_Border);
    ASSERT_NE(group.avnCheckBox(), nullptr);
    EXPECT_EQ(group.avnCheckBox()->objectName(), QStringLiteral("vnCheckBox"));
    EXPECT_EQ(group.avnCheckBox()->Caption(), F_Word(QStringLiteral("WD0062")));
    // The check box, the line and the list view are each expected to carry this same tag.
    EXPECT_EQ(F_Tag(group.avnCheckBox()), 99);
    ASSERT_TRUE(group.aIs_Separate_Line());
    ASSERT_NE(group.aSeparate_Line(), nullptr);
    EXPECT_EQ(F_Tag(group.aSeparate_Line()), 99);
    EXPECT_EQ(group.aSeparate_Line()->height(), 1);
    EXPECT_EQ(group.aSeparate_Line()->palette().color(QPalette::Window), F_Color_From_BGR(15198183));
    EXPECT_FALSE(group.aIs_vnListView());
    EXPECT_EQ(group.avnListView(), nullptr);
}

TEST_F(Group_Box_Check_Box, The_Check_Box_And_Line_Sit_On_The_Parent_Over_The_Frame)
{
    fForm.show();  // Qt reports moves and resizes of a widget that is not on the screen when it is shown
    TvnCheckBox* box = fGroup->avnCheckBox();
    TvnPanel* line = fGroup->aSeparate_Line();
    EXPECT_EQ(box->parentWidget(), &fForm);
    EXPECT_EQ(line->parentWidget(), &fForm);
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(line->isHidden());
    EXPECT_EQ(box->geometry(), QRect(10, 38, 300, box->height()));
    EXPECT_EQ(line->geometry(), QRect(10, 60, 300, 1));

    // Without a caption both sit 5 pixels higher.
    fGroup->P_Set_Title(QString());
    fGroup->setGeometry(30, 40, 200, 150);
    // The top is now 40 and the offsets shrink to 13 and 35, giving 53 and 75.
    EXPECT_EQ(box->geometry(), QRect(30, 53, 200, box->height()));
    EXPECT_EQ(line->geometry(), QRect(30, 75, 200, 1));

    // A new parent takes both along.
    QWidget other_Form;
    // The group and both parts now belong to the local form and are deleted with it at the end of
    // the test, before the fixture's form.
    fGroup->setParent(&other_Form);
    EXPECT_EQ(box->parentWidget(), &other_Form);
    EXPECT_EQ(line->parentWidget(), &other_Form);
    // Qt hides a widget when its parent changes, so the check box has to be shown again after the
    // move.
    EXPECT_FALSE(box->isHidden());
}

TEST_F(Group_Box_Check_Box, Unchecking_Disables_The_Body_And_Checking_Enables_It_Again)
{
    // The ways of switching: by code, by a mouse click and by the Space key.
    const std::vector<std::pair<const char*, std::function<void(TvnGroupBoxCheckBox&, bool)>>> switches = {
        {"code", [](TvnGroupBoxCheckBox& xvGroup, bool xcValue) { xvGroup.P_Set_Is_Checked(xcValue); }},
        {"click",
         [](TvnGroupBoxCheckBox& xvGroup, bool) {
             // A click toggles and cannot ask for a given state. Ignoring the value works because
             // each round starts checked, switches off and then on. The same holds for the key.
             QTest::mouseClick(xvGroup.avnCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
         }},
        {"key",
         [](TvnGroupBoxCheckBox& xvGroup, bool) {
             xvGroup.avnCheckBox()->setFocus();
             QTest::keyClick(xvGroup.avnCheckBox(), Qt::Key_Space);
         }},
    };
    // A widget gets the keyboard focus only in an active window, which the Space key case needs.
    ASSERT_TRUE(F_Show_Active(fForm));
    // Needed for the target to come back on later; an unchecked inner box would hold it disabled.
    fInner_Box->setChecked(true);
    for (const auto& [name, P_Switch] : switches) {
        SCOPED_TRACE(name);
        fClicks = 0;
        P_Switch(*fGroup, false);
        EXPECT_FALSE(fGroup->aIs_Checked());
        EXPECT_TRUE(F_Is_Body_Disabled());
        EXPECT_EQ(fClicks, 1);
        EXPECT_EQ(fSender, fGroup->avnCheckBox());
        EXPECT_FALSE(fWas_Body_Enabled);  // the event comes after the body followed
        // The switch itself stays usable.
        EXPECT_TRUE(fGroup->avnCheckBox()->isEnabled());

        P_Switch(*fGroup, true);
        EXPECT_TRUE(fGroup->aIs_Checked());
        EXPECT_TRUE(F_Is_Body_Enabled());
        EXPECT_TRUE(fTarget->isEnabled());
        EXPECT_EQ(fClicks, 2);
        EXPECT_TRUE(fWas_Body_Enabled);
    }
}

TEST_F(Group_Box_Check_Box, An_Inner_Check_Box_Decides_Its_Target_When_The_Group_Is_Checked_Again)
{
    for (const bool is_Inner_Checked : {false, true}) {
        SCOPED_TRACE(is_Inner_Checked);
        fInner_Box->setChecked(is_Inner_Checked);
        fGroup->P_Set_Is_Checked(false);
        // The group turns the target off whatever the inner box says; only on checking again does
        // the inner box decide.
        ASSERT_FALSE(fTarget->isEnabled());
        fGroup->P_Set_Is_Checked(true);
        EXPECT_EQ(fTarget->isEnabled(), is_Inner_Checked);
        EXPECT_EQ(fTarget->avnLabel()->isEnabled(), is_Inner_Checked);
        EXPECT_TRUE(fInner_Box->isEnabled());
    }
}

TEST_F(Group_Box_Check_Box, An_Edit_Not_Affected_By_Enable_Keeps_Its_State)
{
    fEdit->P_Set_Is_Not_Affect_Enable(true);
    fInner_Box->setChecked(false);
    fTarget->P_Set_Is_Not_Affect_Enable(true);
    fGroup->P_Set_Is_Checked(false);
    fGroup->P_Set_Is_Checked(true);
    // After the round of off and on, the marked edit and its label are still disabled while the
    // plain control is back: the mark holds back the enabling.
    EXPECT_FALSE(fEdit->isEnabled());
    EXPECT_FALSE(fEdit->avnLabel()->isEnabled());
    EXPECT_TRUE(fPlain->isEnabled());
    // The inner box's own setter enables its target; its unchecked state then leaves a marked target alone.
    EXPECT_TRUE(fTarget->isEnabled());
}

TEST_F(Group_Box_Check_Box, Setting_The_Same_State_Applies_The_Body_Again_And_Fires_Once)
{
    fGroup->P_Set_Is_Checked(false);
    // Brings the body out of step with the group. Setting the state the group already has must
    // still put the body right, and it reports a click as well.
    fPlain->setEnabled(true);
    fClicks = 0;
    fGroup->P_Set_Is_Checked(false);
    EXPECT_FALSE(fPlain->isEnabled());
    EXPECT_EQ(fClicks, 1);
    // A change by code also fires only once.
    fGroup->P_Set_Is_Checked(true);
    EXPECT_EQ(fClicks, 2);
}

TEST_F(Group_Box_Check_Box, Visibility_And_Enabled_State_Cover_The_Check_Box_And_Line)
{
    fGroup->P_Set_Is_Visible(false);
    EXPECT_FALSE(fGroup->aIs_Visible());
    // isHidden() is asked and not isVisible(), because the form is never shown here and
    // isVisible() would be false in any case.
    EXPECT_TRUE(fGroup->avnCheckBox()->isHidden());
    EXPECT_TRUE(fGroup->aSeparate_Line()->isHidden());
    fGroup->P_Set_Is_Visible(true);
    EXPECT_FALSE(fGroup->avnCheckBox()->isHidden());
    EXPECT_FALSE(fGroup->aSeparate_Line()->isHidden());

    fGroup->P_Set_Is_Enabled(false);
    EXPECT_FALSE(fGroup->aIs_Enabled());
    EXPECT_FALSE(fGroup->avnCheckBox()->isEnabled());
    fGroup->P_Set_Is_Enabled(true);
    EXPECT_TRUE(fGroup->avnCheckBox()->isEnabled());
}

TEST_F(Group_Box_Check_Box, The_Line_And_The_List_View_Come_And_Go_And_Deleted_Parts_Are_Forgotten)
{
    fGroup->P_Set_Is_Separate_Line(false);
    // Switching the line off leaves a null pointer, so it must be fetched again after being
    // switched back on.
    EXPECT_EQ(fGroup->aSeparate_Line(), nullptr);
    fGroup->P_Set_Is_Separate_Line(true);
    ASSERT_NE(fGroup->aSeparate_Line(), nullptr);
    EXPECT_EQ(fGroup->aSeparate_Line()->parentWidget(), &fForm);

    fForm.show();
    fGroup->P_Set_Name(QStringLiteral("Sound"));
    fGroup->P_Set_Is_vnListView(true);
    TvnListView* list_View = fGroup->avnListView();
    ASSERT_NE(list_View, nullptr);
    // Asking a second time must keep the existing list view and not replace it.
    fGroup->P_Set_Is_vnListView(true);
    EXPECT_EQ(fGroup->avnListView(), list_View);
    EXPECT_EQ(list_View->parentWidget(), fGroup);
    // The name is the group's name followed by "onGroupBoxCheckBox", which is why the group is
    // named before the list view is created.
    EXPECT_EQ(list_View->aName(), QStringLiteral("SoundonGroupBoxCheckBox"));
    EXPECT_EQ(list_View->aControl_For_Show_Total(), fGroup);
    EXPECT_EQ(F_Tag(list_View), 99);
    // The list view is 50 pixels lower than the group, also after a resize: 250 - 50 = 200.
    EXPECT_EQ(list_View->height(), fGroup->height() - 50);
    fGroup->resize(300, 250);
    EXPECT_EQ(list_View->height(), 200);
    fGroup->P_Set_Is_vnListView(false);
    EXPECT_EQ(fGroup->avnListView(), nullptr);

    // Deletes the part from outside. The group must drop its pointer, and without a check box it
    // reads as unchecked.
    delete fGroup->avnCheckBox();
    EXPECT_EQ(fGroup->avnCheckBox(), nullptr);
    EXPECT_FALSE(fGroup->aIs_Checked());
    fGroup->setGeometry(0, 0, 100, 100);  // no check box to place
}
