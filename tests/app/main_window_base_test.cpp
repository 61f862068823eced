#include "app/main_window_base.h"

#include "services/data_module_services.h"
#include "controls/basic_action.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/popup_menu.h"

#include "core/configuration_records.h"
#include "windows/form_frame.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "lists/object_list.h"
#include "windows/window_globals.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class Main_Window_Base : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The main window reads its saved placement from the settings tables.
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        fWindow = std::make_unique<TForm_Mother_Main>();
        fWindow->FormCreate();
    }
    void TearDown() override
    {
        gIs_Close_Allowed = false;
        gBasic_Configuration._Escape_Key_Do_Type = TEnum_Escape_Key_Do_Type::ekdt_No_Use;
    }
    std::unique_ptr<TForm_Mother_Main> fWindow;
};

TEST_F(Main_Window_Base, becomes_the_main_form_with_its_title_and_no_button_row)
{
    EXPECT_EQ(gForm_Mother_Main, fWindow.get());
    EXPECT_FALSE(fWindow->mvnForm_Button_n_StatusBar);
    EXPECT_EQ(fWindow->vnForm_Main->aTitle(), gProgram_Name);
    EXPECT_FALSE(gProgram_Name.isEmpty());
    EXPECT_TRUE(fWindow->vnPanel_Main_Over->isHidden()) << "the inner panel shows after the first load";
}

TEST_F(Main_Window_Base, leaves_no_pointer_to_itself_or_its_parts_once_freed)
{
    fWindow.reset();
    auto window = std::make_unique<TForm_Mother_Main>();
    auto* page_control = new TvnPageControl(window.get());
    page_control->setObjectName(QStringLiteral("vnPageControl_Main"));
    window->FormCreate();
    ASSERT_EQ(gPageControl_Main, page_control);
    ASSERT_EQ(gForm_Mother_Main, window.get());
    ASSERT_EQ(gvnForm_Main, window->vnForm_Main);
    ASSERT_FALSE(gvnLogo_Banner.isNull());
    ASSERT_FALSE(gvnToolBar_SpeedButton.isNull());
    ASSERT_FALSE(gvnPanel_SpeedButton.isNull());
    ASSERT_FALSE(gvnPanel_Main_Over.isNull());

    window.reset();

    EXPECT_TRUE(gPageControl_Main.isNull());
    EXPECT_TRUE(gForm_Mother_Main.isNull());
    EXPECT_TRUE(gvnForm_Main.isNull());
    EXPECT_TRUE(gvnLogo_Banner.isNull());
    EXPECT_TRUE(gvnToolBar_SpeedButton.isNull());
    EXPECT_TRUE(gvnPanel_SpeedButton.isNull());
    EXPECT_TRUE(gvnPanel_Main_Over.isNull());
}

TEST_F(Main_Window_Base, refuses_to_close_while_closing_is_not_allowed)
{
    ASSERT_TRUE(F_Show_Active(*fWindow));
    gIs_Close_Allowed = false;
    EXPECT_FALSE(fWindow->close());
    EXPECT_TRUE(fWindow->isVisible());
    gIs_Close_Allowed = true;
    EXPECT_TRUE(fWindow->close());
}

TEST_F(Main_Window_Base, escape_minimises_only_when_the_setting_asks_for_it)
{
    ASSERT_TRUE(F_Show_Active(*fWindow));
    QTRY_VERIFY(fWindow->mIs_Finished_Load && !fWindow->aIs_Delay_Execute_Pending());
    QTest::keyClick(fWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(fWindow->aIs_Escape_Key());

    gBasic_Configuration._Escape_Key_Do_Type = TEnum_Escape_Key_Do_Type::ekdt_Hide;
    QTest::keyClick(fWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(fWindow->aIs_Escape_Key());
}

TEST_F(Main_Window_Base, the_hint_menus_entry_under_the_pointer_shows_its_hint_in_the_balloon)
{
    TvnBalloon_Hint balloon;
    gBalloonHint = &balloon;
    TvnPopUpMenu menu;
    TvnBasic_Action action;
    action.P_Set_Caption(QStringLiteral("Entry"));
    action.P_Set_Hint(QStringLiteral("What the entry does"));
    menu.addAction(&action);
    TvnPopUpMenu other_Menu;
    TvnBasic_Action other_Action;
    other_Action.P_Set_Hint(QStringLiteral("Not shown"));
    other_Menu.addAction(&other_Action);

    other_Menu.popup(QPoint(10, 10));
    other_Menu.setActiveAction(&other_Action);
    EXPECT_FALSE(balloon.aIs_Showing()) << "only the hint menu shows hints";
    other_Menu.hide();

    menu.P_Set_Is_Show_Hint(true);
    menu.popup(QPoint(100, 200));
    menu.setActiveAction(&action);
    EXPECT_TRUE(balloon.aIs_Showing());
    EXPECT_EQ(balloon.aDescription(), QStringLiteral("What the entry does"));
    EXPECT_EQ(balloon.aHide_After(), 2000);
    menu.hide();
    menu.P_Set_Is_Show_Hint(false);
    gBalloonHint = nullptr;
}

}  // namespace
