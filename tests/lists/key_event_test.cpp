#include "lists/key_event.h"

#include "controls/page_control.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "lists/panel_view.h"
#include "lists/standard_actions.h"
#include "lists/util_for_object_list.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"
#include "windows/form_mother.h"
#include "windows/window_globals.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr quint16 cVK_F5 = 116;
constexpr quint16 cVK_Insert = 45;

TData_Key F_Binding(quint16 xcKey, bool xcIs_For_Application, QWidget* xcTabSheet, std::function<void()> xcHandler)
{
    TData_Key binding;
    binding._Key = xcKey;
    binding._Is_For_Application = xcIs_For_Application;
    binding._TabSheet = xcTabSheet;
    binding._On_KeyDown = std::move(xcHandler);
    return binding;
}

// A page control with two sheets, the first one active.
struct TTwo_Pages
{
    TTwo_Pages()
    {
        fControl.addTab(fFirst, QStringLiteral("First"));
        fControl.addTab(fSecond, QStringLiteral("Second"));
        fControl.setCurrentWidget(fFirst);
    }
    TvnPageControl fControl;
    QWidget* fFirst = new QWidget;
    QWidget* fSecond = new QWidget;
};

TEST(Key_Event, runs_every_binding_of_the_key_in_order_and_leaves_the_key_alone)
{
    TvnKey_Event bindings;
    QStringList runs;
    quint16 key = cVK_F5;
    bindings.P_on_KeyDown(key);  // no bindings: nothing to run

    bindings.P_Add(F_Binding(cVK_F5, true, nullptr, [&] { runs << "first"; }));
    bindings.P_Add(F_Binding(cVK_Insert, true, nullptr, [&] { runs << "insert"; }));
    bindings.P_Add(F_Binding(cVK_F5, true, nullptr, nullptr));
    bindings.P_Add(F_Binding(cVK_F5, true, nullptr, [&] { runs << "second"; }));
    bindings.P_on_KeyDown(key);

    EXPECT_EQ(runs, QStringList({"first", "second"}));
    EXPECT_EQ(key, cVK_F5);
}

TEST(Key_Event, a_binding_of_a_tab_sheet_runs_only_while_its_sheet_is_the_active_page)
{
    TTwo_Pages pages;
    TvnKey_Event bindings;
    int runs = 0;
    bindings.P_Add(F_Binding(cVK_F5, false, pages.fSecond, [&] { ++runs; }));
    bindings.P_Add(F_Binding(cVK_F5, false, nullptr, [&] { runs += 100; }));  // neither program-wide nor a sheet
    quint16 key = cVK_F5;

    bindings.P_on_KeyDown(key);
    EXPECT_EQ(runs, 0);
    pages.fControl.setCurrentWidget(pages.fSecond);
    bindings.P_on_KeyDown(key);
    EXPECT_EQ(runs, 1);

    delete pages.fSecond;  // a sheet that is gone no longer runs its binding
    bindings.P_on_KeyDown(key);
    EXPECT_EQ(runs, 1);
}

// A base form with an edit to type into.
class TKey_Form : public TForm_Mother
{
public:
    TKey_Form()
    {
        fEdit = new QLineEdit(vnPanel_Main_Over);
        FormCreate();
    }
    QLineEdit* fEdit = nullptr;
};

class Key_Event_On_Form : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        F_Create_gvnKey_Event(&fOwner);
        ASSERT_TRUE(F_Show_Active(fForm));
        QTRY_VERIFY(!fForm.aIs_Delay_Execute_Pending());
        fForm.fEdit->setFocus();
    }
    void TearDown() override { delete gvnKey_Event; }

    QObject fOwner;
    TKey_Form fForm;
};

TEST_F(Key_Event_On_Form, a_program_wide_binding_fires_from_a_base_form_but_not_with_ctrl)
{
    int runs = 0;
    gvnKey_Event->P_Add(F_Binding(cVK_F5, true, nullptr, [&] { ++runs; }));

    QTest::keyClick(fForm.fEdit, Qt::Key_F5);
    EXPECT_EQ(runs, 1);
    QTest::keyClick(fForm.fEdit, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    QTest::keyClick(fForm.fEdit, Qt::Key_F6);
    EXPECT_EQ(runs, 1);
}

TEST_F(Key_Event_On_Form, an_object_lists_keys_run_its_panel_views_actions_while_its_sheet_is_active)
{
    TTwo_Pages pages;
    auto* panel = new TvnPanel_View(pages.fFirst);
    panel->P_Prepare();
    QStringList runs;
    panel->avnAction()->Action_Refresh->P_Set_On_Execute([&](QObject*) { runs << "refresh"; });
    panel->avnAction()->Action_Add->P_Set_On_Execute([&](QObject*) { runs << "add"; });
    auto util = std::make_unique<TvnUtil_For_ObjectList>();
    util->P_Set_vnPV(panel);
    util->P_Set_TabSheet(pages.fFirst);
    util->P_Set_Is_Use_Key_Event(true);
    EXPECT_EQ(gvnKey_Event->F_Count(), 3);

    QTest::keyClick(fForm.fEdit, Qt::Key_F5);
    QTest::keyClick(fForm.fEdit, Qt::Key_Insert);
    QTest::keyClick(fForm.fEdit, Qt::Key_F2);  // Edit has no handler
    EXPECT_EQ(runs, QStringList({"refresh", "add"}));

    pages.fControl.setCurrentWidget(pages.fSecond);
    QTest::keyClick(fForm.fEdit, Qt::Key_F5);
    EXPECT_EQ(runs.size(), 2);

    pages.fControl.setCurrentWidget(pages.fFirst);
    util.reset();  // the bindings stay, and do nothing once their object list's companion is gone
    QTest::keyClick(fForm.fEdit, Qt::Key_F5);
    EXPECT_EQ(runs.size(), 2);
}

TEST(Key_Event_Codes, keys_map_to_the_original_virtual_key_codes)
{
    const struct
    {
        Qt::Key _Key;
        quint16 _Code;
    } cases[] = {{Qt::Key_F5, 116}, {Qt::Key_F2, 113}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
                 {Qt::Key_A, 65},   {Qt::Key_9, 57},   {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
                 {Qt::Key_F24, 135}, {Qt::Key_Launch0, 0}};
    for (const auto& test_Case : cases) {
        const QKeyEvent event(QEvent::KeyPress, test_Case._Key, Qt::NoModifier);
        EXPECT_EQ(F_Virtual_Key(&event), test_Case._Code) << test_Case._Key;
    }
}

}  // namespace
