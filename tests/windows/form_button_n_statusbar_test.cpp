#include "windows/form_button_n_statusbar.h"

#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "core/words.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"
#include "windows/button_row_layout.h"
#include "windows/input_check.h"
#include "windows/statusbar/framework_status_bar.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct TLayout_Case
{
    const char* _Name;
    TRecord_Button_Row_Input _Input;
    QRect _Option;
    QList<QRect> _Buttons;
};

TEST(Button_Row_Layout, places_the_buttons_in_equal_widths_above_the_status_bars)
{
    const TLayout_Case cases[] = {
        {"three buttons", {300, 200, false, 3, false, false}, {},
         {QRect(5, 174, 93, 21), QRect(103, 174, 93, 21), QRect(201, 174, 93, 21)}},
        {"option button leads by 29", {300, 200, true, 2, false, false}, QRect(5, 174, 24, 21),
         {QRect(34, 174, 128, 21), QRect(167, 174, 128, 21)}},
        {"status bar 1 lifts by 24", {300, 200, false, 1, true, false}, {}, {QRect(5, 150, 290, 21)}},
        {"status bar 2 alone lifts by 22", {300, 200, false, 1, false, true}, {}, {QRect(5, 152, 290, 21)}},
        {"both status bars", {300, 200, false, 1, true, true}, {}, {QRect(5, 128, 290, 21)}},
        {"no button", {300, 200, false, 0, false, false}, {}, {}},
    };
    for (const auto& test : cases) {
        const TRecord_Button_Row_Layout layout = F_Button_Row_Layout(test._Input);
        EXPECT_EQ(layout._Option, test._Option) << test._Name;
        EXPECT_EQ(layout._Buttons, test._Buttons) << test._Name;
    }
}

TEST(Button_Row_Layout, body_type_follows_the_visible_parts)
{
    using enum TEnum_Body_Type;
    struct TCase
    {
        bool _Save, _Bar_1, _Bar_2;
        TEnum_Body_Type _Expected;
    };
    const TCase cases[] = {
        {true, false, false, bt_Button},
        {true, true, false, bt_StatusBar_n_Button},
        {false, true, false, bt_StatusBar},
        {true, false, true, bt_StatusBar_n_Button},
        {true, true, true, bt_StatusBar_2_n_Button},
        {false, true, true, bt_StatusBar_2_n_Button},
        {false, false, false, bt_No_Use},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(F_Button_Row_Body_Type(test._Save, test._Bar_1, test._Bar_2), test._Expected)
            << test._Save << test._Bar_1 << test._Bar_2;
    }
}

// A dialog with the row and a few input fields.
class Form_Button_Row : public ::testing::Test
{
protected:
    QWidget fForm;
    TvnForm_Button_n_StatusBar fRow{&fForm};

    void SetUp() override { fForm.resize(300, 200); }

    TvnEdit* F_Add_Edit(const QString& xcTitle, const QString& xcText = QString())
    {
        auto* edit = new TvnEdit(&fForm);
        edit->P_Set_Title(xcTitle);
        edit->P_Set_Text(xcText);
        edit->show();
        fRow.aList_Of_WinControl().append(edit);
        return edit;
    }
};

TEST_F(Form_Button_Row, lays_out_the_created_buttons_on_resize)
{
    TvnButton* save = fRow.F_Create_vnButton_Save(mrNone);
    fRow.P_Create_vnButton_Cancel(mrCancel);
    fRow.P_on_FormResize();
    EXPECT_EQ(save->geometry(), QRect(5, 174, 142, 21));
    EXPECT_EQ(fRow.avnButton_Cancel()->geometry(), QRect(152, 174, 142, 21));
    EXPECT_EQ(fRow.avnButton_Cancel()->aModalResult(), mrCancel);

    fRow.avnButton_Cancel()->hide();
    fRow.P_on_FormResize();
    EXPECT_EQ(save->geometry(), QRect(5, 174, 290, 21));
}

TEST_F(Form_Button_Row, a_status_bar_lifts_the_buttons_and_sets_the_body_type)
{
    fForm.show();
    auto* body = new QWidget(&fForm);
    fRow.P_Set_vnPanel_Main(body);
    TvnButton* save = fRow.F_Create_vnButton_Save(mrNone);
    fRow.P_Create_vnStatusBar_1();
    ASSERT_NE(fRow.avnStatusBar_1(), nullptr);
    EXPECT_EQ(fRow.avnStatusBar_1()->parentWidget(), &fForm);
    EXPECT_EQ(save->geometry().top(), 200 - 26 - 24);
    fRow.P_Set_Panel_Main_Height();
    EXPECT_EQ(body->height(), 200 - 34 - 48);
}

TEST_F(Form_Button_Row, lists_an_empty_domain_field_and_focuses_it)
{
    ASSERT_TRUE(F_Show_Active(fForm));
    F_Add_Edit("IP", "127.0.0.1");
    TvnEdit* domain = F_Add_Edit("도메인");

    EXPECT_FALSE(fRow.F_Is_Ready());

    const auto& shown = vntest::F_Messages().aShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]._Text, F_Word("WD0818"));
    EXPECT_EQ(shown[0]._Message_Component_Type, TEnum_Message_Component_Type::mct_ListView);
    EXPECT_EQ(shown[0]._Mother_Form, &fForm);
    ASSERT_EQ(shown[0]._List.size(), 1);
    EXPECT_EQ(shown[0]._List[0]._CaptionText, "도메인");
    EXPECT_EQ(shown[0]._List[0]._WinControl, domain);
    EXPECT_TRUE(domain->hasFocus());
}

TEST_F(Form_Button_Row, lists_a_field_without_title_under_its_name)
{
    TvnEdit* edit = F_Add_Edit(QString());
    edit->setObjectName("vnEdit_Domain");
    EXPECT_FALSE(fRow.F_Is_Ready());
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    ASSERT_EQ(vntest::F_Messages().aShown()[0]._List.size(), 1);
    EXPECT_EQ(vntest::F_Messages().aShown()[0]._List[0]._CaptionText, "vnEdit_Domain");
}

TEST_F(Form_Button_Row, names_the_reason_of_each_invalid_value)
{
    fRow.P_Set_Prohibit_Text("none");
    F_Add_Edit("Name", "none");
    F_Add_Edit("Mail", "not an address")->P_Set_Edit_Type(TEnum_Edit_Type::et_Email);
    auto* memo = new TvnMemo(&fForm);
    memo->P_Set_Title("Note");
    fRow.aList_Of_WinControl().append(memo);
    auto* radio = new TvnRadioGroup(&fForm);
    radio->P_Set_Title("Kind");
    radio->F_Add("A");
    fRow.aList_Of_WinControl().append(radio);

    EXPECT_FALSE(fRow.F_Is_Ready());
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    QStringList captions;
    for (const auto& item : vntest::F_Messages().aShown()[0]._List) {
        captions << item._CaptionText;
    }
    EXPECT_EQ(captions, QStringList({"Name (" + F_Word("WD0674") + " : none)", "Mail (" + F_Word("WD0675") + ")",
                                     "Note", "Kind"}));
}

TEST_F(Form_Button_Row, different_texts_of_two_edits_that_must_match_focus_the_second)
{
    ASSERT_TRUE(F_Show_Active(fForm));
    F_Add_Edit("Password", "abc");
    TvnEdit* again = F_Add_Edit("Again", "abd");
    fRow.P_Set_Is_Need_To_Same(true);

    EXPECT_FALSE(fRow.F_Is_Ready());
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{"내용이 동일하지 않습니다."});
    EXPECT_TRUE(again->hasFocus());

    again->P_Set_Text("abc");
    EXPECT_TRUE(fRow.F_Is_Ready());
}

TEST_F(Form_Button_Row, a_list_only_combo_box_needs_a_chosen_item)
{
    auto* combo = new TvnComboBox(&fForm);
    combo->P_Set_Title("Group");
    combo->P_Set_Is_Editable(false);
    combo->addItems({"a", "b"});
    combo->setCurrentIndex(-1);
    combo->setEditText("typed");
    fRow.aList_Of_WinControl().append(combo);

    EXPECT_FALSE(fRow.F_Is_Ready());
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_EQ(vntest::F_Messages().aShown()[0]._Text, F_Word("WD0829").arg("Group"));

    combo->setCurrentIndex(1);
    EXPECT_TRUE(fRow.F_Is_Ready());
}

TEST_F(Form_Button_Row, the_ready_event_replaces_the_whole_check)
{
    F_Add_Edit("Empty");
    fRow.P_Set_On_Ready_To_Save([](QObject*, bool& xvIs_Ready) { xvIs_Ready = true; });
    EXPECT_TRUE(fRow.F_Is_Ready());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Form_Button_Row, at_least_one_value_is_enough)
{
    EXPECT_TRUE(fRow.F_Is_Ready_At_Least_One());
    TvnEdit* edit = F_Add_Edit("A");
    EXPECT_FALSE(fRow.F_Is_Ready_At_Least_One());
    edit->P_Set_Text("x");
    EXPECT_TRUE(fRow.F_Is_Ready_At_Least_One());
}

}  // namespace
