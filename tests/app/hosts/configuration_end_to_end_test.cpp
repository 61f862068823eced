// The configuration from the running program's main menu: the Escape key and the scheduled close changed on their
// pages, confirmed with OK, and found afterwards in the settings store and in what the program does.

#include "tests/app/hosts/end_to_end_fixture.h"

#include "services/auto_terminate.h"
#include "app/shell_actions.h"
#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/enumeration_chooser.h"
#include "controls/group_box_check_box.h"
#include "controls/main_menu.h"
#include "controls/menu_item.h"
#include "controls/panel.h"
#include "controls/popup_menu.h"
#include "controls/views/tree_view.h"
#include "core/language_files.h"
#include "core/storage/settings_functions.h"
#include "core/unix_time.h"
#include "core/words.h"
#include "services/auto_terminate_page.h"
#include "services/configuration_dialog.h"
#include "services/escape_key_page.h"
#include "tests/app/menu_entries.h"
#include "tests/services/configuration_dialog_support.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/statusbar/main_status_bar.h"

namespace {

using Configuration_End_To_End = End_To_End_Fixture;

// Opens the choice button's menu and chooses the entry with that caption, as the mouse does.
void P_Choose_Entry(TvnButton* xvButton, const QString& xcCaption)
{
    TvnPopUpMenu* menu = xvButton->avnPopUpMenu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    for (TvnMenuItem* item : menu->F_Items()) {
        if (item->aCaption() == xcCaption) {
            item->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no entry " << xcCaption.toStdString();
}

// Shows the page of the tab sheet as a click on its node of the menu tree does.
template <class TPage>
TPage* F_Go_To_Page(TForm_Configuration& xvForm, const char* xcTabSheet_Name)
{
    TvnTreeView* tree = xvForm.avnTreeView_Menu();
    tree->P_Select_n_Scroll(tree->F_Search_on_Data(QLatin1String(xcTabSheet_Name)));
    EXPECT_EQ(xvForm.vnPageControl_Main->currentWidget()->objectName(), QLatin1String(xcTabSheet_Name));
    return dynamic_cast<TPage*>(xvForm.F_Page(QLatin1String(xcTabSheet_Name)));
}

TEST_F(Configuration_End_To_End, The_Menu_Opens_The_Configuration_Whose_Escape_Key_And_Scheduled_Close_Take_Effect)
{
    // The program's language files are in place, as the installed program has them.
    P_Install_Language_Files();
    P_Start();
    ASSERT_FALSE(F_Word(QStringLiteral("WD0109")).isEmpty());
    ASSERT_FALSE(gvnMainMenu.isNull());
    ASSERT_NE(gvnAuto_Terminate, nullptr);
    // Before: Escape on the main window does nothing.
    fForm->activateWindow();
    P_Press_Key(Qt::Key_Escape);
    EXPECT_FALSE(fForm->aIs_Escape_Key());
    EXPECT_FALSE(fForm->isMinimized());

    bool is_Dialog_Shown = false;
    vntest::P_When_Configuration_Ready([&](TForm_Configuration& xvForm) {
        is_Dialog_Shown = true;
        auto* escape = F_Go_To_Page<TFrame_System_Key_For_Conf>(xvForm, "TabSheet_System_Key");
        ASSERT_NE(escape, nullptr);
        P_Choose_Entry(escape->vnButton_Escape_Key_Do_Type, F_Word(QStringLiteral("WD0109")));
        auto* close = F_Go_To_Page<TFrame_Auto_Terminate_For_Conf>(xvForm, "TabSheet_Auto_Terminate");
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close->vnGroupBoxCheckBox_Auto_Terminate->avnCheckBox(), Qt::LeftButton);
        P_Choose_Entry(close->vnButton_Auto_Terminate_Time_Type, F_Word(QStringLiteral("WD0214")));
        close->vnButton_DateTime->P_Set_Hour(0);
        close->vnButton_DateTime->P_Set_Minute(2);
        TvnButton* save = xvForm.mvnForm_Button_n_StatusBar->avnButton_Save();
        QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
    });
    const QAction* configuration = gvnDM->avnShell_Actions()->Action_Form_Configuration.get();
    TvnMenuItem* entry = vntest::F_Menu_Entry(gvnMainMenu->F_Items(), configuration);
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_TRUE(is_Dialog_Shown);
    EXPECT_TRUE(gForm_Configuration.isNull());

    // The settings store holds both.
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Escape_Key_Do_Type"), QString()),
              QStringLiteral("ekdt_Hide"));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Auto_Terminate_Time_Type"), QString()),
              QStringLiteral("pet_After_Time"));
    // The scheduled close is armed two minutes from the clock of the tick (14:30:00).
    const qint64 target = F_UnixTime_From_DateTime(QDateTime(gNow.date(), QTime(14, 32)));
    EXPECT_TRUE(gBasic_Configuration._Is_Auto_Terminate);
    EXPECT_EQ(gAuto_Terminate_UnixTime, target);
    EXPECT_FALSE(gvnAuto_Terminate->aIs_Terminating());

    // Once less than a minute remains, the tick starts the countdown in the main status bar.
    vntest::F_Clock().P_Advance_Seconds(61);
    gvnDM->P_on_Timer_Each_Second();
    EXPECT_TRUE(gvnAuto_Terminate->aIs_Terminating());
    ASSERT_NE(gvnStatusBar_Main, nullptr);
    EXPECT_EQ(gvnStatusBar_Main->aStatusBar_Type(), TEnum_StatusBar_Type::sbt_Auto_Terminate);
    gvnAuto_Terminate->P_Stop();

    // Escape on the main window now hides it.
    fForm->activateWindow();
    P_Press_Key(Qt::Key_Escape);
    EXPECT_TRUE(fForm->aIs_Escape_Key());
    EXPECT_TRUE(fForm->isMinimized());
}

}  // namespace
