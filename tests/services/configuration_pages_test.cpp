// The program's configuration pages in the real dialog: what each page shows from the records and what reaches
// the records and the settings store after OK.

#include "services/configuration_dialog.h"

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/enumeration_chooser.h"
#include "controls/group_box_check_box.h"
#include "controls/image_list.h"
#include "controls/menu_item.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/password_popup.h"
#include "controls/path_editor.h"
#include "controls/popup_menu.h"
#include "controls/radio_group.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/configuration_records.h"
#include "core/language.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "services/browse_sound.h"
#include "services/data_backup_page.h"
#include "services/escape_key_page.h"
#include "services/language_page.h"
#include "services/sound_browse_frame.h"
#include "services/sound_browse_manage.h"
#include "services/sound_page.h"
#include "tests/controls/accessible_names.h"
#include "tests/services/configuration_dialog_support.h"
#include "windows/form_button_n_statusbar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {

using vntest::P_When_Configuration_Ready;

using Configuration_Pages = vntest::TConfiguration_Test;

// Opens the dialog three times. Each run notes the page it starts on and then selects the one the
// next run should start on: the first selects Backup, the second must open on Backup and selects
// Sound, the third must open on Sound. Leaving with Escape must not lose the selection.
TEST_F(Configuration_Pages, The_Menu_Opens_The_Dialog_Again_On_The_Page_Last_Selected)
{
    QStringList pages;
    const auto P_Open_n_Choose = [&](const QString& xcsTabSheet_Name) {
        // The step has to be scheduled before the dialog opens, because the opening call returns
        // after the dialog has closed. The name is copied into it; the list is shared by reference
        // across the runs.
        P_When_Configuration_Ready([&pages, xcsTabSheet_Name](TForm_Configuration& xvForm) {
            pages << xvForm.vnPageControl_Main->currentWidget()->objectName();
            TvnTreeView* tree = xvForm.avnTreeView_Menu();
            tree->P_Select_n_Scroll(tree->F_Search_on_Data(xcsTabSheet_Name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        P_Show_Configuration_Dialog(&fMother);
    };
    P_Open_n_Choose(QStringLiteral("TabSheet_Backup"));
    P_Open_n_Choose(QStringLiteral("TabSheet_Sound"));
    P_Open_n_Choose(QStringLiteral("TabSheet_Sound"));
    // The first entry is dropped because nothing here decides which page the first run starts on.
    EXPECT_EQ(pages.mid(1), (QStringList{"TabSheet_Backup", "TabSheet_Sound"}));
    EXPECT_TRUE(gForm_Configuration.isNull());
}

// Visits each page through the menu, as a user would, and keeps one walk of the accessible tree
// per page. The walks are judged after the dialog has closed.
TEST_F(Configuration_Pages, A_Screen_Reader_Finds_A_Name_On_Every_Control_Of_Every_Page)
{
    std::map<QString, vntest::TAccessible_Walk> walks;
    P_When_Configuration_Ready([&walks](TForm_Configuration& xvForm) {
        TvnTreeView* tree = xvForm.avnTreeView_Menu();
        for (const TConfiguration_Page_Row& row : F_Configuration_Page_Rows()) {
            tree->P_Select_n_Scroll(tree->F_Search_on_Data(row._TabSheet_Name));
            // Lets the page change take effect, pending layout and show events included, before
            // the tree is walked.
            QApplication::processEvents();
            walks[row._TabSheet_Name] = vntest::F_Walk_Accessible(&xvForm);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    P_Show_Configuration_Dialog(&fMother);
    // Proves that the step ran for each page. With an empty map the loop below would pass without
    // checking anything.
    ASSERT_EQ(walks.size(), F_Configuration_Page_Rows().size());
    for (const auto& [name, walk] : walks) {
        // The menu, Save, Cancel and the page's own controls.
        EXPECT_GE(walk._Interactive, 4) << name.toStdString();
        EXPECT_EQ(walk._Unnamed, QStringList()) << name.toStdString();
    }
}

// ---- Language ----

TEST_F(Configuration_Pages, Language_Lists_Korean_And_The_Installed_Languages_With_The_Current_One_Chosen)
{
    // The results start empty, and the index at -1, so a step that never ran cannot look like a
    // pass: the expected index is 0.
    QString title;
    QStringList items;
    int chosen = -1;
    P_Edit<TFrame_Language_For_Conf>("TabSheet_Language", [&](TFrame_Language_For_Conf& xvPage) {
        title = xvPage.vnRadioGroup_Language->aTitle();
        items = xvPage.vnRadioGroup_Language->Items();
        chosen = xvPage.vnRadioGroup_Language->ItemIndex();
    });
    EXPECT_EQ(title, QStringLiteral("기본 언어"));
    EXPECT_EQ(items, (QStringList{"Korean", "English"}));
    EXPECT_EQ(chosen, 0);
    // Saving with the language unchanged must show no message; the notice belongs to a real
    // change, which the next test makes.
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty()) << "the language already in use is not announced";

    // Without the marker file of any other language, Korean alone.
    QFile::remove(gd_Language_Folder + QStringLiteral("LANGUAGE_English.xml"));
    // Opens the dialog a second time, because the choices are put together when the page is built.
    // With its marker file gone, English must no longer be offered.
    P_Edit<TFrame_Language_For_Conf>("TabSheet_Language", [&](TFrame_Language_For_Conf& xvPage) {
        items = xvPage.vnRadioGroup_Language->Items();
    });
    EXPECT_EQ(items, QStringList{"Korean"});
}

// Follows one change of language through its effects: the notice, the language object, the store,
// the words, a newly made data module and a dialog opened later.
TEST_F(Configuration_Pages, Language_Another_Choice_Is_Announced_And_Its_Texts_Take_Effect)
{
    // Both words are read before the change, since F_Word answers in the language currently in
    // use.
    const QString korean_Notice = F_Word(QStringLiteral("WD0125"));
    const QString korean_Title = F_Word(QStringLiteral("WD0094"));
    P_Edit<TFrame_Language_For_Conf>("TabSheet_Language", [](TFrame_Language_For_Conf& xvPage) {
        xvPage.vnRadioGroup_Language->F_Search_n_Select(QStringLiteral("English"));
    });
    // Exactly one message, and still in the old language, although the new one is in force by the
    // time the dialog has closed.
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{korean_Notice});
    EXPECT_EQ(gvnLanguage->aLanguage(), QStringLiteral("English"));
    EXPECT_EQ(F_Read_Common_Configuration_String(QStringLiteral("_Default_Language"), QString()),
              QStringLiteral("English"));
    EXPECT_EQ(F_Word(QStringLiteral("WD0094")), QStringLiteral("Configuration"));
    // Guards the check before it: had the title been "Configuration" from the start, that check
    // would have shown no change.
    EXPECT_NE(korean_Title, QStringLiteral("Configuration"));

    // The next start speaks it too: the choice was stored although no row held a language before.
    F_Create_DM();
    // The data module is made anew, so the language can no longer come from the choice made in the
    // dialog; it has to be read back from the store.
    EXPECT_EQ(gvnLanguage->aLanguage(), QStringLiteral("English"));

    // The dialog opened afterwards speaks the new language.
    QString title;
    // Closed without saving, since nothing but the window title is wanted from this run.
    P_Edit<TFrame_Language_For_Conf>(
        "TabSheet_Language", [&](TFrame_Language_For_Conf& xvPage) { title = xvPage.window()->windowTitle(); },
        false);
    EXPECT_EQ(title, QStringLiteral("Configuration"));
}

// ---- Escape key ----

TEST_F(Configuration_Pages, Escape_Key_Offers_Two_Entries_And_Its_Choice_Is_Stored)
{
    // The choice is made on the button's enumeration, and must arrive in the record as the
    // enumerator and in the store as its name, "ekdt_Hide".
    QStringList entries;
    P_Edit<TFrame_System_Key_For_Conf>("TabSheet_System_Key", [&](TFrame_System_Key_For_Conf& xvPage) {
        entries = F_Menu_Captions(xvPage.vnButton_Escape_Key_Do_Type);
        // The caption shows the value loaded from the record, which is the first of the two
        // entries when nothing else was chosen.
        EXPECT_EQ(xvPage.vnButton_Escape_Key_Do_Type->text(), F_Word(QStringLiteral("WD0012")));
        xvPage.vnButton_Escape_Key_Do_Type->avnEnum()->P_Set_Type(
            static_cast<int>(TEnum_Escape_Key_Do_Type::ekdt_Hide));
    });
    EXPECT_EQ(entries, (QStringList{F_Word(QStringLiteral("WD0012")), F_Word(QStringLiteral("WD0109"))}));
    EXPECT_EQ(gBasic_Configuration._Escape_Key_Do_Type, TEnum_Escape_Key_Do_Type::ekdt_Hide);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Escape_Key_Do_Type"), QString()),
              QStringLiteral("ekdt_Hide"));
}

// The tray icon value is not among the two entries the menu offers, yet a record may hold it. The
// page must open with such a value and show no caption for it.
TEST_F(Configuration_Pages, Escape_Key_A_Stored_Tray_Icon_Choice_Shows_An_Empty_Caption)
{
    gBasic_Configuration._Escape_Key_Do_Type = TEnum_Escape_Key_Do_Type::ekdt_TrayIcon;
    // Starts as "unset", so an empty result means that the page really showed an empty caption and
    // not that the step was skipped.
    QString caption = QStringLiteral("unset");
    P_Edit<TFrame_System_Key_For_Conf>(
        "TabSheet_System_Key",
        [&](TFrame_System_Key_For_Conf& xvPage) { caption = xvPage.vnButton_Escape_Key_Do_Type->text(); }, false);
    EXPECT_EQ(caption, QString());
    // Showing a value the menu lacks must not replace it: after a close without saving the record
    // still holds the tray icon choice.
    EXPECT_EQ(gBasic_Configuration._Escape_Key_Do_Type, TEnum_Escape_Key_Do_Type::ekdt_TrayIcon);
}

// ---- Sounds ----

TEST_F(Configuration_Pages, Sounds_One_Row_Per_Event_Under_The_Switch_And_Both_Stored_After_OK)
{
    // Set here so that the switch starts on and turning it off in the step is a real change.
    gCommon_Configuration._Is_Use_Sound_for_Common = true;
    // Just a path: no file is created there, and the test still expects it to be taken over and
    // stored.
    const QString own_Sound = vntest::F_Temp_Folder() + QStringLiteral("bell.wav");
    QStringList titles;
    P_Edit<TFrame_Sound_For_Conf>("TabSheet_Sound", [&](TFrame_Sound_For_Conf& xvPage) {
        EXPECT_FALSE(xvPage.vnGroupBox_Main->isVisible());
        EXPECT_TRUE(xvPage.vnGroupBoxCheckBox_Sound_for_Common->aIs_Checked());
        EXPECT_EQ(xvPage.vnGroupBoxCheckBox_Sound_for_Common->avnCheckBox()->Caption(),
                  F_Word(QStringLiteral("WD0099")));
        for (const auto& row : gvnSound_Browse_Manage->aoList_For_Frame()) {
            EXPECT_EQ(row->parentWidget(), xvPage.vnGroupBoxCheckBox_Sound_for_Common);
            EXPECT_NE(row->vnBrowseSound_Sound_of, nullptr);
            titles << row->aTitle();
        }
        // The row's file is set before the switch is turned off. The new path must be stored even
        // though the row is disabled when Save is pressed.
        gvnSound_Browse_Manage->aoList_For_Frame().at(1)->P_Set_d_File(own_Sound);
        xvPage.vnGroupBoxCheckBox_Sound_for_Common->P_Set_Is_Checked(false);
        EXPECT_FALSE(gvnSound_Browse_Manage->aoList_For_Frame().at(1)->isEnabled())
            << "the switch turned off disables the rows";
    });
    // An assertion that ends the test, because the loop below uses each position to index the
    // sound table as well.
    ASSERT_EQ(titles.size(), 4);
    for (int index = 0; index < titles.size(); ++index) {
        // Rows and sound table share one order, which is why row 1 in the step and entry 1 of the
        // table below are the same event.
        EXPECT_EQ(titles[index], gvnSound_Browse_Manage->aoList()[index]->fTitle);
    }
    EXPECT_FALSE(gCommon_Configuration._Is_Use_Sound_for_Common);
    EXPECT_FALSE(F_Read_Common_Configuration_Boolean(QStringLiteral("_Is_Use_Sound_for_Common"), true));
    // Taken from the sound table, which outlives the dialog; the rows changed in the step are gone
    // by now.
    const TData_Sound_Browse* error_Sound = gvnSound_Browse_Manage->aoList()[1].get();
    EXPECT_EQ(error_Sound->fd_File, own_Sound) << "the sound table plays the new file from now on";
    // The sound's own fName is the key under which its path is stored.
    EXPECT_EQ(F_Read_Common_Configuration_String(error_Sound->fName, QString()), own_Sound);
}

// ---- Backup ----

TEST_F(Configuration_Pages, Backup_The_Password_Button_Follows_The_File_Style_And_Keeps_The_Password)
{
    // Starts from the style without a password and the target of all data, so that each change
    // made in the step is visible in the record afterwards.
    gBasic_Configuration._Backup_File_Style = TEnum_Backup_File_Style::bfs_One_Zip_File_Without_Password;
    gBasic_Configuration._Auto_Backup_Target = TEnum_Auto_Backup_Target::abt_All_Velnor;
    // The folder name contains a space, and the folder does not exist yet; both matter for the
    // checks after saving.
    const QString folder = vntest::F_Temp_Folder() + QStringLiteral("My Backup");
    QStringList styles;
    P_Edit<TFrame_Data_Backup_For_Conf>("TabSheet_Backup", [&](TFrame_Data_Backup_For_Conf& xvPage) {
        TvnEnum* style = xvPage.vnButton_Backup_File_Style->avnEnum();
        // The password button is shown just for the style that needs a password, and the
        // enumeration's change must switch it at once, without a save.
        EXPECT_FALSE(xvPage.vnButton_Zip_Password->isVisible());
        styles = F_Menu_Captions(xvPage.vnButton_Backup_File_Style);
        style->P_Set_Type(static_cast<int>(TEnum_Backup_File_Style::bfs_One_Zip_File_With_Password));
        EXPECT_TRUE(xvPage.vnButton_Zip_Password->isVisible());
        xvPage.vnButton_Zip_Password->P_Set_Hidden_Text(QStringLiteral("s3cret"));
        // Going back to the first style hides the button but must not clear the text. The password
        // saved below was set while the button was visible.
        style->P_Set_Type(static_cast<int>(TEnum_Backup_File_Style::bfs_One_Zip_File_Without_Password));
        EXPECT_FALSE(xvPage.vnButton_Zip_Password->isVisible());
        // Entered in double quotes, as paths with spaces often are when pasted. The record and the
        // store must hold the path without them.
        xvPage.vnBrowse_Backup_Folder->P_Set_Text(QLatin1Char('"') + folder + QLatin1Char('"'));
        // One click moves the target on from abt_All_Velnor to abt_This_Program.
        xvPage.vnButton_Backup_Target->click();
        xvPage.vnCheckBox_Is_Open_Folder_After_Backup->setChecked(true);
    });
    // The second style's caption is put together from two words, as "WD0124 (WD0054)" with each
    // code replaced by its text.
    const QString with_Password = F_Word(QStringLiteral("WD0124")) + QStringLiteral(" (") +
                                  F_Word(QStringLiteral("WD0054")) + QStringLiteral(")");
    EXPECT_EQ(styles, (QStringList{F_Word(QStringLiteral("WD0124")), with_Password}))
        << "the several-files style, which no backup writes, is not offered";
    const TRecord_Basic_Configuration& record = gBasic_Configuration;
    EXPECT_EQ(record._Backup_File_Style, TEnum_Backup_File_Style::bfs_One_Zip_File_Without_Password);
    EXPECT_EQ(record._Zip_Password, QStringLiteral("s3cret"));
    EXPECT_EQ(record._Backup_Folder, folder);
    EXPECT_EQ(record._Auto_Backup_Target, TEnum_Auto_Backup_Target::abt_This_Program);
    EXPECT_TRUE(record._Is_Open_Folder_After_Backup);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Zip_Password"), QString()), QStringLiteral("s3cret"));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Backup_Folder"), QString()), folder);
    // Enumerations are stored by the enumerator's name, not by its number.
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Auto_Backup_Target"), QString()),
              QStringLiteral("abt_This_Program"));
    EXPECT_TRUE(QDir(folder).exists()) << "saving creates the backup folder";
}

// Puts values straight into the record, checks that the page shows them, changes the password on
// the page and closes without saving. The change must stay on the page and not reach the record.
TEST_F(Configuration_Pages, Backup_Shows_The_Stored_Values_And_Cancel_Keeps_Them)
{
    gBasic_Configuration._Backup_File_Style = TEnum_Backup_File_Style::bfs_One_Zip_File_With_Password;
    gBasic_Configuration._Zip_Password = QStringLiteral("kept");
    gBasic_Configuration._Backup_Folder = QStringLiteral("/tmp/stored");
    gBasic_Configuration._Auto_Backup_Target = TEnum_Auto_Backup_Target::abt_All_Velnor;
    P_Edit<TFrame_Data_Backup_For_Conf>(
        "TabSheet_Backup",
        [](TFrame_Data_Backup_For_Conf& xvPage) {
            EXPECT_TRUE(xvPage.vnButton_Zip_Password->isVisible());
            EXPECT_EQ(xvPage.vnButton_Zip_Password->aHidden_Text(), QStringLiteral("kept"));
            EXPECT_EQ(xvPage.vnBrowse_Backup_Folder->aText(), QStringLiteral("/tmp/stored"));
            EXPECT_EQ(xvPage.vnButton_Backup_Target->text(), QStringLiteral("모든 벨노르 자료"));
            xvPage.vnButton_Zip_Password->P_Set_Hidden_Text(QStringLiteral("changed"));
        },
        false);
    EXPECT_EQ(gBasic_Configuration._Zip_Password, QStringLiteral("kept"));
}

// Types into the widget that has the keyboard focus, as a user would.
void P_Type(const QString& xcText)
{
    // The focus is looked up at each call, so text typed after a key that moves the focus lands in
    // the next field.
    QTest::keyClicks(QApplication::focusWidget(), xcText);
}

// Sends a single key to the widget focused at that moment. Return, Tab and Escape may move the
// focus or close the popup, so no widget is kept between calls.
void P_Press(Qt::Key xcKey)
{
    QTest::keyClick(QApplication::focusWidget(), xcKey);
}

// Drives the popup with mouse and keys through three rounds: two different entries, a matching
// pair, and an Escape after a matching pair. Each round adds one line to steps with the state it
// left, and the lines are compared after the dialog has closed.
TEST_F(Configuration_Pages, Backup_A_Click_On_The_Password_Opens_A_Popup_That_Takes_It_Typed_Twice)
{
    gBasic_Configuration._Backup_File_Style = TEnum_Backup_File_Style::bfs_One_Zip_File_With_Password;
    QStringList steps;
    P_Edit<TFrame_Data_Backup_For_Conf>("TabSheet_Backup", [&](TFrame_Data_Backup_For_Conf& xvPage) {
        TvnButton* button = xvPage.vnButton_Zip_Password;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        TvnPassword_Popup* popup = F_Open_Password_Popup();
        // On failure this leaves the step alone; P_Edit then still presses Save, so the dialog
        // closes and the test goes on.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), popup->vnEdit_Password);
        EXPECT_EQ(popup->vnEdit_Password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(popup->vnEdit_Password_Again->echoMode(), QLineEdit::Password);
        P_Type(QStringLiteral("s3cret"));
        // Return in the first field moves on to the second; Return in the second acts as OK.
        P_Press(Qt::Key_Return);
        P_Type(QStringLiteral("s3creX"));
        P_Press(Qt::Key_Return);
        // The truth values appear as 1 and 0. After "s3cret" and "s3creX" the popup is open (1),
        // its OK is disabled (0) and the button still holds no password.
        steps << QStringLiteral("mismatch: open %1, OK %2, password '%3'")
                     .arg(F_Open_Password_Popup() != nullptr)
                     .arg(popup->vnButton_OK->isEnabled())
                     .arg(button->aHidden_Text());
        // A refused OK selects the second field for typing it again.
        P_Type(QStringLiteral("s3cret"));
        // The retyped text replaces the selected one, so the fields now match, the popup closes
        // and the button takes the password over.
        P_Press(Qt::Key_Return);
        steps << QStringLiteral("match: open %1, password '%2', caption '%3'")
                     .arg(F_Open_Password_Popup() != nullptr)
                     .arg(button->aHidden_Text(), button->text());

        // Escape leaves the password as it was.
        button->setFocus();
        // With the focus back on the button, Space presses it as a click would.
        P_Press(Qt::Key_Space);
        ASSERT_NE(F_Open_Password_Popup(), nullptr) << "the keyboard opens it too";
        P_Type(QStringLiteral("other"));
        P_Press(Qt::Key_Tab);
        // The same text in both fields, so it is Escape and not a mismatch that throws the entry
        // away.
        P_Type(QStringLiteral("other"));
        P_Press(Qt::Key_Escape);
        steps << QStringLiteral("escape: open %1, password '%2'")
                     .arg(F_Open_Password_Popup() != nullptr)
                     .arg(button->aHidden_Text());
    });
    EXPECT_EQ(steps, (QStringList{QStringLiteral("mismatch: open 1, OK 0, password ''"),
                                  QStringLiteral("match: open 0, password 's3cret', caption '******'"),
                                  QStringLiteral("escape: open 0, password 's3cret'")}));
    // The Save that follows the step carries the password to the record and the store; the
    // abandoned "other" must not turn up in either.
    EXPECT_EQ(gBasic_Configuration._Zip_Password, QStringLiteral("s3cret"));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Zip_Password"), QString()), QStringLiteral("s3cret"));
}

// Choosing the password style without giving a password must stop Save, bring the backup page
// forward and open the popup. After a password is typed, a second Save must go through.
TEST_F(Configuration_Pages, Backup_OK_With_The_Password_Style_And_No_Password_Stays_On_The_Page)
{
    gBasic_Configuration._Backup_File_Style = TEnum_Backup_File_Style::bfs_One_Zip_File_Without_Password;
    bool is_Still_Open = false;
    QString page_Shown;
    bool is_Popup_Open = false;
    // Schedules the step directly instead of using P_Edit, because this test opens the dialog on
    // another page than the one it changes and has to press Save twice itself.
    P_When_Configuration_Ready([&](TForm_Configuration& xvForm) {
        auto* page = dynamic_cast<TFrame_Data_Backup_For_Conf*>(xvForm.F_Page(QStringLiteral("TabSheet_Backup")));
        ASSERT_NE(page, nullptr);
        // Changed while Language is in front, so the backup page showing up later can come just
        // from the refused Save.
        page->vnButton_Backup_File_Style->avnEnum()->P_Set_Type(
            static_cast<int>(TEnum_Backup_File_Style::bfs_One_Zip_File_With_Password));
        TvnButton* save = xvForm.mvnForm_Button_n_StatusBar->avnButton_Save();
        save->click();
        // Gives the refusal, the page change and the opening of the popup time to take effect
        // before the state is read.
        QApplication::processEvents();
        is_Still_Open = xvForm.isVisible();
        page_Shown = xvForm.vnPageControl_Main->currentWidget()->objectName();
        is_Popup_Open = F_Open_Password_Popup() != nullptr;
        // Typing goes to the focused widget, so without the popup the keys would land elsewhere in
        // the dialog. The flag is checked at the end of the test.
        if (is_Popup_Open) {
            P_Type(QStringLiteral("pw"));
            P_Press(Qt::Key_Tab);
            P_Type(QStringLiteral("pw"));
            P_Press(Qt::Key_Return);
        }
        // The popup has closed by now and the button holds "pw", so this time nothing stands
        // against closing.
        save->click();
    });
    // Opened on Language, and true in the end: the refused first Save must not spoil the result of
    // the second.
    EXPECT_TRUE(TForm_Configuration::F_ShowModal(&fMother, QStringLiteral("TabSheet_Language")));
    EXPECT_TRUE(is_Still_Open);
    EXPECT_EQ(page_Shown, QStringLiteral("TabSheet_Backup"));
    EXPECT_TRUE(is_Popup_Open);
    EXPECT_EQ(gBasic_Configuration._Backup_File_Style, TEnum_Backup_File_Style::bfs_One_Zip_File_With_Password);
    EXPECT_EQ(gBasic_Configuration._Zip_Password, QStringLiteral("pw"));
}

}  // namespace
