#include "lists/key_event.h"

#include "controls/page_control.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "lists/import_export.h"
#include "lists/object_list_list_view.h"
#include "lists/panel_view.h"
#include "lists/standard_actions.h"
#include "lists/util_for_object_list.h"
#include "controls/basic_action.h"
#include "controls/main_menu.h"
#include "controls/menu_item.h"
#include "tests/controls/active_form.h"
#include "tests/lists/fake_panel_view.h"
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

// A list of no records whose panel views are fakes that name their data "Buddy".
class TBare_List : public TvnListView_ObjectList
{
public:
    bool FF_Load_Datas(TvnSQLite&) override { return false; }
    void PP_on_ObjectList_Event(const TRecord_Event&, TData_Work_Mother*) override {}
};

struct TNamed_Fake_Panels
{
    TNamed_Fake_Panels()
    {
        P_Install_Panel_View_Factory([this](const TRecord_Panel_View_Setup& xcSetup) {
            aLast = new vntest::TFake_Panel_View(xcSetup);
            aLast->aData_Name_Text = QStringLiteral("Buddy");
            return aLast.data();
        });
    }
    ~TNamed_Fake_Panels() { P_Install_Panel_View_Factory(nullptr); }
    QPointer<vntest::TFake_Panel_View> aLast;
};

TEST_F(Key_Event_On_Form, a_prepared_object_list_with_keys_on_makes_its_companion_whose_keys_follow_its_sheet)
{
    TNamed_Fake_Panels panels;
    TTwo_Pages pages;
    TBare_List list;
    list.P_Set_Form(&fForm);
    list.P_Set_WinControl_For_Parent(pages.fFirst);
    list.P_Set_TabSheet(pages.fFirst);
    list.P_Set_Is_Use_Key_Event(true);
    EXPECT_EQ(list.avnUtil(), nullptr);
    list.PP_Prepare();
    ASSERT_NE(list.avnUtil(), nullptr);
    EXPECT_EQ(list.avnUtil()->avnPV(), list.avnPV());
    EXPECT_EQ(list.avnUtil()->aTabSheet(), pages.fFirst);
    ASSERT_EQ(gvnKey_Event->F_Count(), 3);

    QStringList runs;
    panels.aLast->avnAction()->Action_Refresh->P_Set_On_Execute([&](QObject*) { runs << "refresh"; });
    panels.aLast->avnAction()->Action_Edit->P_Set_On_Execute([&](QObject*) { runs << "edit"; });
    QTest::keyClick(fForm.fEdit, Qt::Key_F5);
    QTest::keyClick(fForm.fEdit, Qt::Key_F2);
    EXPECT_EQ(runs, QStringList({"refresh", "edit"}));
    // Another page shown: the list's keys rest.
    pages.fControl.setCurrentWidget(pages.fSecond);
    QTest::keyClick(fForm.fEdit, Qt::Key_F5);
    EXPECT_EQ(runs.size(), 2);
}

TEST_F(Key_Event_On_Form, a_prepared_object_list_with_keys_off_registers_nothing)
{
    TNamed_Fake_Panels panels;
    TBare_List list;
    list.P_Set_Form(&fForm);
    list.P_Set_WinControl_For_Parent(&fForm);
    list.PP_Prepare();
    ASSERT_NE(list.avnUtil(), nullptr);
    EXPECT_EQ(gvnKey_Event->F_Count(), 0);
}

TEST_F(Key_Event_On_Form, a_prepared_object_list_with_import_and_export_on_puts_its_two_entries_in_the_menu)
{
    TNamed_Fake_Panels panels;
    TTwo_Pages pages;
    TvnImport_n_Export entries;
    gvnImport_n_Export = &entries;
    TvnMainMenu menu;
    gvnMainMenu = &menu;
    auto* import_Menu = new TvnMenuItem(&menu);
    auto* export_Menu = new TvnMenuItem(&menu);
    P_Add_Menu_Item(&menu, import_Menu);
    P_Add_Menu_Item(&menu, export_Menu);
    gMenuItem_For_Import = import_Menu;
    gMenuItem_For_Export = export_Menu;

    TBare_List list;
    list.P_Set_Form(&fForm);
    list.P_Set_WinControl_For_Parent(pages.fFirst);
    list.P_Set_TabSheet(pages.fFirst);
    list.P_Set_Is_Use_Import_n_Export(true);
    list.PP_Prepare();
    gvnImport_n_Export = nullptr;
    gvnMainMenu = nullptr;

    ASSERT_EQ(entries.F_Count(), 2);
    EXPECT_EQ(gvnKey_Event->F_Count(), 0);
    struct TCase
    {
        TEnum_Import_n_Export_Type _Type;
        QWidget* _TabSheet;
        TvnMenuItem* _Parent;
    };
    const TCase cases[] = {{TEnum_Import_n_Export_Type::ie_Import, pages.fFirst, import_Menu},
                           {TEnum_Import_n_Export_Type::ie_Export, nullptr, export_Menu}};
    for (int index = 0; index < 2; ++index) {
        const TvnImport_n_Export_Item& item = entries.F_Item(index);
        const TCase& c = cases[index];
        EXPECT_EQ(item.aType, c._Type) << index;
        EXPECT_EQ(item.aOpen_n_Save_Type, TEnum_File_o_Folder_Type::fft_Folder) << index;
        EXPECT_TRUE(item.aIs_Default_Extension_XML) << index;
        EXPECT_EQ(item.aCaption, QStringLiteral("Buddy")) << index;
        EXPECT_EQ(item.aDefault_Name_n_XML_Title, QStringLiteral("Buddy")) << index;
        EXPECT_EQ(item.aTabSheet.data(), c._TabSheet) << index;
        ASSERT_NE(item.aAction(), nullptr) << index;
        EXPECT_EQ(item.aAction()->aCaption(), QStringLiteral("Buddy")) << index;
        // Each stands in the main menu under its parent entry.
        const QList<TvnMenuItem*> under = c._Parent->F_Items();
        ASSERT_EQ(under.size(), 1) << index;
        EXPECT_EQ(under.first()->aAction(), item.aAction()) << index;
    }
    // The export entry's handler refreshes the list's view.
    int refreshes = 0;
    panels.aLast->avnAction()->Action_Refresh->P_Set_On_Execute([&](QObject*) { ++refreshes; });
    entries.F_Item(1).aOn_Execute(QStringLiteral("/tmp/out"));
    EXPECT_EQ(refreshes, 1);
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
