/*
 * Builds check groups, radio groups and the custom group box as real widgets, and checks where
 * their buttons land, how states and clicks travel, and where the keyboard focus goes. The tests
 * act on a group through its setters or on its buttons through F_Buttons_Of, then read back
 * positions, captions, states and click counts. The focus tests need a shown, active window,
 * because Qt gives no widget the focus in an inactive one. Two helper classes declare Q_OBJECT in
 * this source file, so its moc output has to be included at the end.
 */
#include "controls/check_group_basic.h"
#include "controls/check_group_basic_button.h"
#include "controls/control_align.h"
#include "controls/radio_group.h"
#include "controls/radio_group_basic_button.h"
#include "tests/controls/active_form.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Qt returns children in the order they were added to the parent, so position i in this list is
// taken as item i of the group. Radio groups use it too, since their buttons also derive from
// TvnCheckBox_Basic.
QList<TvnCheckBox_Basic*> F_Buttons_Of(const QWidget& xcGroup)
{
    return xcGroup.findChildren<TvnCheckBox_Basic*>(Qt::FindDirectChildrenOnly);
}

QStringList F_Captions_Of(const QWidget& xcGroup)
{
    QStringList captions;
    for (const TvnCheckBox_Basic* button : F_Buttons_Of(xcGroup)) {
        captions.append(button->Caption());
    }
    return captions;
}

QStringList F_Items(int xcCount)
{
    QStringList items;
    for (int index = 0; index < xcCount; ++index) {
        items.append(QStringLiteral("Item %1").arg(index));
    }
    return items;
}

// A check group that records when its click hook runs.
class TvnHooked_Check_Group : public TvnCheckGroup_Basic
{
    Q_OBJECT

public:
    using TvnCheckGroup_Basic::TvnCheckGroup_Basic;
    // Borrowed from the test, which must set it before the first click: PP_Click writes through it
    // without testing for null.
    QStringList* fLog = nullptr;

protected:
    void PP_Click() override { fLog->append(QStringLiteral("hook")); }
};

// A radio group whose buttons may not change.
class TvnLocked_Radio_Group : public TvnRadioGroup_Basic
{
    Q_OBJECT

public:
    using TvnRadioGroup_Basic::TvnRadioGroup_Basic;
    // Returning false stops the user's clicks on the buttons but not a selection made by
    // setItemIndex.
    bool FF_Can_Modify() const override { return false; }
};

// A shown, active form with a radio group of three languages and another control to take the focus.
class Radio_Group_Focus : public ::testing::Test
{
protected:
    // The focus starts on fOther, so a later setFocus on the group is a real change and delivers a
    // focus event. If the form doesn't become active, the ASSERT ends SetUp and gtest skips the
    // test body.
    void SetUp() override
    {
        fForm.resize(400, 300);
        fOther = new QWidget(&fForm);
        fOther->setFocusPolicy(Qt::StrongFocus);
        fGroup = new TvnRadioGroup(&fForm);
        fGroup->setItems({"Korean", "English", "Japanese"});
        fGroup->setOnClick([this](QObject*) { ++fClicks; });
        ASSERT_TRUE(F_Show_Active(fForm));
        fOther->setFocus();
    }

    QWidget fForm;
    QWidget* fOther = nullptr;
    TvnRadioGroup* fGroup = nullptr;
    int fClicks = 0;
};

}  // namespace

TEST(Check_Group, The_Buttons_Fill_The_Columns_One_After_Another)
{
    // The group is 310 wide; its height leaves 103 pixels below the top margin of 10, so the first row moves
    // down by (103 mod rows) div 2.
    struct TCase
    {
        int _Columns;
        int _Count;
        QList<QPoint> _Places;  // left, and top below the caption font's height
    };
    // Rows are the item count divided by the columns, rounded up, and a column is (310 - 10) div
    // columns wide. Five items in two columns make three rows: three buttons at x 0, then two at x
    // 150; 103 mod 3 is 1 and 1 div 2 is 0, so the tops start at 10. Four rows leave 103 mod 4 =
    // 3, which moves the start to 11. Rows are 25 apart here, even with two rows, where 103 pixels
    // would allow 51.
    const TCase cases[] = {
        {1, 1, {{0, 10}}},
        {1, 4, {{0, 11}, {0, 36}, {0, 61}, {0, 86}}},
        {2, 3, {{0, 10}, {0, 35}, {150, 10}}},
        {2, 5, {{0, 10}, {0, 35}, {0, 60}, {150, 10}, {150, 35}}},
        {2, 8, {{0, 11}, {0, 36}, {0, 61}, {0, 86}, {150, 11}, {150, 36}, {150, 61}, {150, 86}}},
        {3, 2, {{0, 10}, {100, 10}}},
        {3, 3, {{0, 10}, {100, 10}, {200, 10}}},
        {3, 7, {{0, 10}, {0, 35}, {0, 60}, {100, 10}, {100, 35}, {100, 60}, {200, 10}}},
    };
    for (const TCase& c : cases) {
        TvnCheckGroup_Basic group;
        // Measured at run time and subtracted below, so the expected tops don't depend on the
        // platform's font.
        const int caption_Height = group.fontMetrics().height();
        group.resize(310, caption_Height + 10 + 103 + 2);
        group.setColumns(c._Columns);
        group.setItems(F_Items(c._Count));
        QList<QPoint> places;
        for (const TvnCheckBox_Basic* button : F_Buttons_Of(group)) {
            places.append(button->pos() - QPoint(0, caption_Height));
        }
        EXPECT_EQ(places, c._Places) << c._Columns << " columns, " << c._Count << " items";
    }
}

TEST(Check_Group, Right_To_Left_The_Columns_Run_From_The_Right_Edge)
{
    TvnCheckGroup_Basic group;
    group.setLayoutDirection(Qt::RightToLeft);
    group.resize(310, 120);
    group.setColumns(2);
    group.setItems({"a", "b", "c"});
    const QList<TvnCheckBox_Basic*> buttons = F_Buttons_Of(group);
    ASSERT_EQ(buttons.size(), 3);
    // Three items in two columns make two rows, so c opens the second column. The buttons' right
    // edges sit on the column edges: 310 for a, and 310 - 150 = 160 for c.
    EXPECT_EQ(buttons.at(0)->x(), 310 - buttons.at(0)->width());
    EXPECT_EQ(buttons.at(2)->x(), 310 - 150 - buttons.at(2)->width());
}

TEST(Check_Group, Columns_And_Margin_Rearrange_And_Refuse_Values_Out_Of_Range)
{
    TvnCheckGroup_Basic group;
    // Two rows in one column: 100 pixels below a margin of 10 and 90 below a margin of 20 share out evenly.
    group.resize(310, group.fontMetrics().height() + 2 + 10 + 100);
    group.setItems(F_Items(2));
    const TvnCheckBox_Basic* second = F_Buttons_Of(group).at(1);
    group.setColumns(0);
    group.setTopMargin(-1);
    EXPECT_EQ(group.Columns(), 1);
    EXPECT_EQ(group.TopMargin(), 10);
    const int top_At_Margin_10 = second->y();
    group.setTopMargin(20);
    EXPECT_EQ(second->y(), top_At_Margin_10 + 10);
    group.setColumns(2);
    EXPECT_EQ(second->x(), 150);
    // Qt holds back the resize event of a hidden widget until it is shown, so the group must be
    // visible for the new width to move the buttons at once: (410 - 10) div 2 = 200.
    group.show();
    group.resize(410, group.height());
    EXPECT_EQ(second->x(), 200);
}

TEST(Check_Group, The_Buttons_Follow_The_Item_List)
{
    TvnCheckGroup_Basic group;
    group.resize(200, 200);
    group.setItems({"one", "two", "three"});
    group.setChecked(2, true);
    const QList<TvnCheckBox_Basic*> first_Buttons = F_Buttons_Of(group);
    for (const TvnCheckBox_Basic* button : first_Buttons) {
        EXPECT_TRUE(qobject_cast<const TvnCheckGroup_Basic_Button*>(button));
        EXPECT_EQ(qobject_cast<const TvnCheckGroup_Basic_Button*>(button)->CheckGroup(), &group);
        EXPECT_TRUE(button->AutoSize());
        EXPECT_EQ(button->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(button->Program_Skin(), group.Program_Skin());
    }
    // Buttons are kept from the front and removed from the end, whichever caption was dropped. The
    // caption three moves to the button that was two, so its check goes with the third button.
    // first_Buttons still holds that button's pointer, hence the comparison with mid(0, 2) alone.
    group.setItems({"two", "three"});
    EXPECT_EQ(F_Captions_Of(group), QStringList({"two", "three"}));
    EXPECT_EQ(F_Buttons_Of(group), first_Buttons.mid(0, 2)) << "the last button is freed, the others renamed";
    EXPECT_FALSE(group.Checked(1)) << "the states stay with the buttons";
    group.setItems({"a", "b", "c", "d"});
    EXPECT_EQ(F_Captions_Of(group), QStringList({"a", "b", "c", "d"}));
    group.setItems({});
    EXPECT_TRUE(F_Buttons_Of(group).isEmpty());
    group.resize(300, 300);  // arranging no buttons at all
    EXPECT_EQ(group.Items().size(), 0);
}

TEST(Check_Group, Items_Out_Of_Range_Read_False_And_Ignore_Writes)
{
    TvnCheckGroup_Basic group;
    group.setItems({"one", "two"});
    for (const int index : {-1, 2}) {
        group.setChecked(index, true);
        group.setItemEnabled(index, false);
        EXPECT_FALSE(group.Checked(index));
        EXPECT_FALSE(group.ItemEnabled(index));
    }
    EXPECT_TRUE(group.ItemEnabled(1));
    group.setItemEnabled(1, false);
    EXPECT_FALSE(group.ItemEnabled(1));
    // QWidget::isEnabled is false for a child of a disabled parent, so ItemEnabled has to report
    // the button's own setting instead. Code can still check an item there.
    group.setEnabled(false);
    EXPECT_TRUE(group.ItemEnabled(0)) << "an item is enabled of itself inside a disabled group";
    group.setChecked(0, true);
    EXPECT_TRUE(group.Checked(0));
    EXPECT_FALSE(group.Checked(1));
}

TEST(Check_Group, A_Button_Click_Runs_The_Hook_Then_OnClick_With_The_Group)
{
    TvnHooked_Check_Group group;
    QStringList log;
    group.fLog = &log;
    group.setItems({"one", "two"});
    QObject* sender = nullptr;
    group.setOnClick([&](QObject* xcSender) {
        log.append(QStringLiteral("click"));
        sender = xcSender;
    });
    F_Buttons_Of(group).at(1)->Click();
    EXPECT_TRUE(group.Checked(1));
    EXPECT_EQ(log, QStringList({"hook", "click"}));
    EXPECT_EQ(sender, &group);
    // The item is checked already, so this write changes nothing and must add no log entry.
    group.setChecked(1, true);
    EXPECT_EQ(log.size(), 2);
}

TEST(Check_Group, The_Skin_Reaches_The_Buttons_And_Colours_The_Font)
{
    TvnCheckGroup_Basic group;
    group.setItems({"one", "two"});
    EXPECT_EQ(group.FontColor(), clBlack);
    // The buttons exist by now, so the new skin has to be passed on to them. Both colours below
    // are the same grey, 0xC9 being 201; with three equal parts the byte order makes no
    // difference.
    group.setProgram_Skin(TEnum_Program_Skin::ps_Dark_Night);
    for (const TvnCheckBox_Basic* button : F_Buttons_Of(group)) {
        EXPECT_EQ(button->Program_Skin(), TEnum_Program_Skin::ps_Dark_Night);
        EXPECT_EQ(button->palette().color(QPalette::WindowText), QColor(201, 201, 201));
    }
    EXPECT_EQ(group.FontColor(), 0xC9C9C9u);
}

TEST(Check_Group, A_Cursor_Set_On_The_Group_Goes_To_Every_Button)
{
    TvnCheckGroup_Basic group;
    group.setItems({"one"});
    group.setCursor(Qt::IBeamCursor);
    // The first button is kept and the second is created after setCursor, so this covers both
    // existing and later buttons.
    group.setItems({"one", "two"});
    for (const TvnCheckBox_Basic* button : F_Buttons_Of(group)) {
        EXPECT_EQ(button->cursor().shape(), Qt::IBeamCursor);
    }
}

TEST(Custom_Group_Box, Aligned_Children_Keep_Off_The_Frame_And_The_Caption)
{
    TvnCustomGroupBox box;
    EXPECT_EQ(box.size(), QSize(185, 105));
    EXPECT_EQ(box.Text(), QStringLiteral(" "));
    EXPECT_FALSE(box.Transparent());
    auto* child = new QWidget(&box);
    P_Set_Align(child, TAlign::alClient);
    const int caption_Height = box.fontMetrics().height();
    // The frame takes 3 pixels at the left, right and bottom, and the caption height plus 5 at the
    // top. With a caption height of 15 the child gets y 20 and height 105 - 20 - 3 = 82.
    EXPECT_EQ(child->geometry(), QRect(3, caption_Height + 5, 185 - 6, 105 - caption_Height - 8));
}

TEST(Custom_Group_Box, The_Frame_Line_Runs_Under_The_Caption_And_Along_The_Bottom_For_Its_Border_Type)
{
    const QColor line_Color(0xBF, 0xBF, 0xFF);
    for (const auto border_Type : {TEnum_Border_Type::bt_Normal, TEnum_Border_Type::bt_RunTime_Show_Bottom_Border}) {
        QWidget form;
        auto* box = new TvnCustomGroupBox(&form);
        box->setCaption(QStringLiteral("Language"));
        box->P_Set_Border_Type(border_Type);
        // grab paints the box without the form being shown. The upper line lies at half the
        // caption height plus 1; x = 1 is beside the caption, and the middle of the width falls in
        // the gap the caption makes.
        const QImage picture = box->grab().toImage();
        const int line_Top = box->fontMetrics().height() / 2 + 1;
        EXPECT_EQ(picture.pixelColor(1, line_Top), line_Color);
        EXPECT_EQ(picture.pixelColor(box->width() / 2, line_Top) == line_Color, false) << "the caption interrupts it";
        EXPECT_EQ(picture.pixelColor(1, box->height() - 1) == line_Color,
                  border_Type == TEnum_Border_Type::bt_RunTime_Show_Bottom_Border);
    }
}

TEST(Radio_Group, The_Item_Index_Is_The_Checked_Button)
{
    TvnRadioGroup group;
    int clicks = 0;
    group.setOnClick([&clicks](QObject*) { ++clicks; });
    group.setItems({"Korean", "English", "Japanese"});
    EXPECT_EQ(group.ItemIndex(), -1);
    // Selecting from code fires OnClick just as a click on the button does.
    group.setItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    F_Buttons_Of(group).at(2)->Click();
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_FALSE(group.Checked(1));
    EXPECT_EQ(clicks, 2);
    F_Buttons_Of(group).at(2)->Click();
    EXPECT_EQ(clicks, 2) << "clicking the selected button fires nothing";
    // Valid values run from -1 to 2 here; the nearest ones outside leave the selection alone
    // instead of clearing it.
    for (const int ignored : {3, -2}) {
        group.setItemIndex(ignored);
        EXPECT_EQ(group.ItemIndex(), 2) << ignored;
    }
    // Clearing the selection, unlike making one, fires no click.
    group.setItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(clicks, 2);
    for (const TvnCheckBox_Basic* button : F_Buttons_Of(group)) {
        EXPECT_EQ(qobject_cast<const TvnRadioGroup_Basic_Button*>(button)->RadioGroup(), &group);
    }
}

TEST(Radio_Group, A_Locked_Group_Keeps_Its_Buttons_As_They_Are)
{
    TvnLocked_Radio_Group group;
    group.setItems({"one", "two"});
    F_Buttons_Of(group).at(0)->Click();
    EXPECT_EQ(group.ItemIndex(), -1);
    group.setItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1) << "code still selects";
}

TEST(Radio_Group, Items_Are_Added_Deleted_Found_And_Counted)
{
    TvnRadioGroup group;
    EXPECT_EQ(group.size(), QSize(200, 200));
    EXPECT_EQ(group.F_Add(QStringLiteral("Korean")), 0);
    EXPECT_EQ(group.F_Add(QStringLiteral("English")), 1);
    group.F_Add(QStringLiteral("Japanese"));
    EXPECT_EQ(group.aCount(), 3);
    // The search is case-sensitive, and a miss returns -1 without touching the selection.
    EXPECT_EQ(group.F_Search_n_Select(QStringLiteral("english")), -1);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(group.F_Search_n_Select(QStringLiteral("Japanese")), 2);
    EXPECT_EQ(group.ItemIndex(), 2);
    group.P_Delete(0);
    group.P_Delete(5);
    EXPECT_EQ(F_Captions_Of(group), QStringList({"English", "Japanese"}));
    group.P_Clear();
    EXPECT_EQ(group.aCount(), 0);
    EXPECT_TRUE(F_Buttons_Of(group).isEmpty());
}

TEST(Radio_Group, Resizing_Gives_21_Pixels_An_Item_And_18_For_The_Frame)
{
    TvnRadioGroup group;
    group.setItems(F_Items(5));
    group.P_Resize();
    // 5 items * 21 + 18 = 123; the width keeps its initial 200.
    EXPECT_EQ(group.height(), 123);
    EXPECT_EQ(group.width(), 200);
}

TEST(Radio_Group, The_Name_Sets_The_Caption_And_The_Border_Colour)
{
    QWidget form;
    auto* group = new TvnRadioGroup(&form);
    EXPECT_EQ(group->aForm(), &form);
    group->P_Set_Name(QStringLiteral("  "));
    EXPECT_EQ(group->Border_Color(), 14144981u);
    EXPECT_TRUE(group->objectName().isEmpty());
    // The object name gets a prefix and an underscore for the space, while aName and the caption
    // keep the text as given. P_Set_Title then replaces the caption.
    group->P_Set_Name(QStringLiteral("Program Language"));
    EXPECT_EQ(group->objectName(), QStringLiteral("vnRadioGroup_Program_Language"));
    EXPECT_EQ(group->aName(), QStringLiteral("Program Language"));
    EXPECT_EQ(group->Caption(), QStringLiteral("Program Language"));
    group->P_Set_Title(QStringLiteral("Language"));
    EXPECT_EQ(group->aTitle(), QStringLiteral("Language"));
    EXPECT_EQ(group->Caption(), QStringLiteral("Language"));
    group->P_Set_Columns(2);
    EXPECT_EQ(group->aColumns(), 2);
    group->P_Set_Border_Type(TEnum_Border_Type::bt_RunTime_Show_Bottom_Border);
    EXPECT_EQ(group->aBorder_Type(), TEnum_Border_Type::bt_RunTime_Show_Bottom_Border);
    EXPECT_EQ(group->TvnCustomPanel::aBorder_Type(), TEnum_Border_Type::bt_Normal) << "the frame ignores it";
}

TEST_F(Radio_Group_Focus, Focusing_The_Group_Focuses_Its_Selected_Button)
{
    fGroup->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(fGroup->hasFocus()) << "nothing selected: the group keeps the focus";
    // setFocus does nothing on a widget that has the focus already, so the focus must move away
    // before the group can receive it anew.
    fOther->setFocus();
    fGroup->setItemIndex(1);
    fGroup->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(F_Buttons_Of(*fGroup).at(1)->hasFocus());
    EXPECT_TRUE(F_Buttons_Of(*fGroup).at(1)->F_Is_Focus_Mark());
    EXPECT_FALSE(F_Buttons_Of(*fGroup).at(0)->F_Is_Focus_Mark());
}

TEST_F(Radio_Group_Focus, The_Arrow_Keys_Select_The_Button_They_Move_To)
{
    fGroup->setItemIndex(0);
    // setItemIndex(0) has counted as a click, so the counter restarts for the arrow keys alone.
    fClicks = 0;
    const QList<TvnCheckBox_Basic*> buttons = F_Buttons_Of(*fGroup);
    buttons.at(0)->setFocus();
    QTest::keyClick(buttons.at(0), Qt::Key_Down);
    EXPECT_TRUE(buttons.at(1)->hasFocus());
    EXPECT_EQ(fGroup->ItemIndex(), 1);
    EXPECT_EQ(fClicks, 1);
    fGroup->setItemEnabled(2, false);
    // From button 1, Right skips the disabled 2 and wraps to 0; Up from 0 wraps the other way,
    // skips 2 again and lands on 1. Each move selects and fires one click, three in all.
    QTest::keyClick(buttons.at(1), Qt::Key_Right);
    EXPECT_TRUE(buttons.at(0)->hasFocus()) << "a disabled button is passed over, round the group";
    EXPECT_EQ(fGroup->ItemIndex(), 0);
    QTest::keyClick(buttons.at(0), Qt::Key_Up);
    EXPECT_EQ(fGroup->ItemIndex(), 1);
    EXPECT_EQ(fClicks, 3);
}

TEST_F(Radio_Group_Focus, A_Click_With_The_Mouse_Selects_Once)
{
    fGroup->resize(200, 120);
    const QList<TvnCheckBox_Basic*> buttons = F_Buttons_Of(*fGroup);
    // A mouse click both focuses a button and selects it; the two together must count once, so two
    // clicks make fClicks 2.
    QTest::mouseClick(buttons.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
    EXPECT_EQ(fGroup->ItemIndex(), 0);
    QTest::mouseClick(buttons.at(2), Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
    EXPECT_EQ(fGroup->ItemIndex(), 2);
    EXPECT_TRUE(buttons.at(2)->hasFocus());
    EXPECT_EQ(fClicks, 2);
}

TEST(Check_Group_Focus, Focusing_A_Check_Group_Focuses_Its_First_Button)
{
    QWidget form;
    auto* other = new QWidget(&form);
    other->setFocusPolicy(Qt::StrongFocus);
    auto* group = new TvnCheckGroup_Basic(&form);
    ASSERT_TRUE(F_Show_Active(form));
    group->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(group->hasFocus()) << "without items the group keeps the focus";
    group->setItems({"one", "two"});
    other->setFocus();
    // A radio group looks for its selected button, but a check group hands the focus to its first
    // button even with nothing checked.
    group->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(F_Buttons_Of(*group).at(0)->hasFocus());
    QTest::keyClick(F_Buttons_Of(*group).at(0), Qt::Key_Down);
    EXPECT_TRUE(F_Buttons_Of(*group).at(1)->hasFocus());
    EXPECT_FALSE(group->Checked(1)) << "moving through a check group changes nothing";
}

#include "check_group_test.moc"
