// The program from its start to its close, worked through its own widgets: every test checks the table, the list
// view and the hosts file after what it did.

#include "tests/app/hosts/end_to_end_fixture.h"

#include "app/hosts/ipv4_panel.h"
#include "controls/button.h"
#include "controls/edit.h"
#include "controls/html_label.h"
#include "controls/main_menu.h"
#include "controls/memo.h"
#include "controls/page_control.h"
#include "controls/tool_bar.h"
#include "core/command_line.h"
#include "core/language_files.h"
#include "core/words.h"
#include "lists/standard_actions.h"
#include "platform/lock_file_mutex.h"
#include "platform/window_probe.h"
#include "services/application_protocol.h"
#include "services/sibling_programs.h"
#include "tests/controls/accessible_names.h"
#include "tests/controls/control_fakes.h"
#include "tests/services/recording_window.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/form_frame.h"
#include "windows/statusbar/main_status_bar.h"
#include "windows/title_bar.h"
#include "windows/window_globals.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTabBar>
#include <QTextCursor>
#include <thread>


namespace {

const QString cSystem_Lines = QStringLiteral("127.0.0.1 localhost\n::1 localhost\n");

class End_To_End : public End_To_End_Fixture
{
protected:
    // Seeds A (101, in use), B (102, off) and C (103, in use).
    static void P_Seed_Three()
    {
        P_Seed({QStringLiteral("101|10.0.0.1|a.example|1"), QStringLiteral("102|10.0.0.2|b.example|0"),
                QStringLiteral("103|10.0.0.3|c.example|1")});
    }
};

TEST_F(End_To_End, Starts_Into_The_Main_Window_With_The_Entries_Newest_First_And_The_Hosts_File_On_Its_Tab)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts_File(), cSystem_Lines.toUtf8()));
    P_Seed_Three();
    P_Start();

    EXPECT_EQ(fForm->objectName(), QStringLiteral("Form_Main_Host_Manager"));
    EXPECT_EQ(gPageControl_Main, fForm->vnPageControl_Main);
    ASSERT_EQ(fForm->vnPageControl_Main->count(), 2);
    for (int tab = 0; tab < 2; ++tab) {
        EXPECT_TRUE(fForm->vnPageControl_Main->tabText(tab).isEmpty());
        EXPECT_FALSE(fForm->vnPageControl_Main->tabIcon(tab).isNull());
    }
    EXPECT_EQ(fForm->vnPageControl_Main->currentWidget(), fForm->TabSheet_List);
    EXPECT_TRUE(fForm->vnPanel_Main_Over->isVisible());
    EXPECT_EQ(F_Rows_Shown(), (QStringList{"1|10.0.0.3|c.example", "0|10.0.0.2|b.example", "1|10.0.0.1|a.example"}));
    EXPECT_EQ(F_View().topLevelItem(0)->text(0), QStringLiteral("3")) << "serial numbers count down";
    EXPECT_TRUE(F_View().topLevelItem(0)->isSelected());
    EXPECT_EQ(F_File_Tab_Text(), cSystem_Lines);
    EXPECT_EQ(F_Hosts_Text(), cSystem_Lines) << "a start writes nothing";
    EXPECT_EQ(F_Table_Rows().size(), 3);

    EXPECT_TRUE(gvnStatusBar_Main->isVisible());
    EXPECT_EQ(gvnStatusBar_Main->aStatusBar_Type(), TEnum_StatusBar_Type::sbt_This_Program);
    // With no saved size the body inside the painted title bar and border is 638 x 491.
    EXPECT_EQ(fForm->vnForm_Main->F_Body_Rect().size(), QSize(638, 491));
    EXPECT_GT(fForm->height(), 491);
    EXPECT_TRUE(F_Find_Window(QStringLiteral("TForm_Main_Host_Manager"))) << "the family finds the main window";
    // The title bar is not covered by anything laid over the frame.
    const TvnTitleBar* title_Bar = fForm->vnForm_Main->aTitleBar();
    ASSERT_NE(title_Bar, nullptr);
    QWidget* at_Title = fForm->childAt(title_Bar->mapTo(fForm.get(), title_Bar->rect().center()));
    EXPECT_TRUE(at_Title == title_Bar || title_Bar->isAncestorOf(at_Title))
        << (at_Title ? at_Title->metaObject()->className() : "nothing");
}

TEST_F(End_To_End, The_File_Tabs_Memo_Made_After_The_First_Paint_Fills_Its_Page_And_Keeps_Its_Place_For_The_Tab_Key)
{
    P_Start();
    TvnMemo* memo = fForm->vnMemo_Document;
    ASSERT_NE(memo, nullptr) << "the first load made the file tab's memo";
    EXPECT_EQ(memo->parentWidget(), fForm->TabSheet_Document);
    EXPECT_EQ(memo->objectName(), QStringLiteral("vnMemo_Document"));
    EXPECT_EQ(F_Hosts().avnMemo_Document(), memo) << "the list writes the hosts file into it";
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    P_Click_Tab(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    QApplication::processEvents();
    EXPECT_TRUE(memo->isVisible());
    const QRect page = fForm->TabSheet_Document->rect();
    EXPECT_EQ(memo->width(), page.width());
    EXPECT_EQ(memo->geometry().bottom(), page.bottom()) << "under the speed-button strip to the page's foot";
    EXPECT_GT(memo->height(), page.height() / 2);

    // The Tab key reaches the memo before the status bar's controls, as a memo made with its page is reached.
    QList<QWidget*> tab_Stops;
    for (QWidget* widget = fForm->nextInFocusChain(); widget != fForm.get(); widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            tab_Stops.append(widget);
        }
    }
    const qsizetype memo_Stop = tab_Stops.indexOf(memo);
    ASSERT_GE(memo_Stop, 0);
    EXPECT_GT(memo_Stop, tab_Stops.indexOf(fForm->vnPageControl_Main->tabBar())) << "after the tab bar";
    int status_Bar_Stops = 0;
    for (qsizetype stop = 0; stop < tab_Stops.size(); ++stop) {
        if (gvnStatusBar_Main->isAncestorOf(tab_Stops.at(stop))) {
            ++status_Bar_Stops;
            EXPECT_GT(stop, memo_Stop) << tab_Stops.at(stop)->metaObject()->className();
        }
    }
    EXPECT_GT(status_Bar_Stops, 0);
}

TEST_F(End_To_End, A_Screen_Reader_Names_The_Picture_Only_Tabs_And_The_Add_Button_By_Their_Words)
{
    P_Install_Language_Files();
    P_Start();
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(fForm->vnPageControl_Main->tabBar());
    ASSERT_NE(tabs, nullptr);
    QStringList names;
    for (int index = 0; index < tabs->childCount(); ++index) {
        if (tabs->child(index)->role() == QAccessible::PageTab) {
            names.append(tabs->child(index)->text(QAccessible::Name));
        }
    }
    EXPECT_EQ(names, (QStringList{F_Word(QStringLiteral("WD0096")), F_Word(QStringLiteral("WD0018"))}));
    EXPECT_EQ(names, (QStringList{QStringLiteral("목록"), QStringLiteral("파일")}));

    QStringList buttons;
    for (const TvnButton* button : fForm->findChildren<TvnButton*>()) {
        if (button->text().isEmpty() && button->isVisible()) {
            buttons.append(QAccessible::queryAccessibleInterface(const_cast<TvnButton*>(button))->text(QAccessible::Name));
        }
    }
    EXPECT_TRUE(buttons.contains(F_Word(QStringLiteral("WD0025")))) << buttons.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(buttons.contains(QString())) << "every picture-only button has a name";
}

TEST_F(End_To_End, A_Screen_Reader_Finds_A_Name_On_Every_Control_Of_The_Main_Window_And_The_Add_Dialog)
{
    P_Install_Language_Files();
    P_Seed_Three();
    P_Start();
    const vntest::TAccessible_Walk list_Tab = vntest::F_Walk_Accessible(fForm.get());
    P_Click_Tab(1);
    const vntest::TAccessible_Walk file_Tab = vntest::F_Walk_Accessible(fForm.get());
    P_Click_Tab(0);
    vntest::TAccessible_Walk dialog;
    P_In_Dialog([&dialog](TForm_Add_o_Modify& xvDialog) {
        dialog = vntest::F_Walk_Accessible(&xvDialog);
        xvDialog.close();
    });
    P_Press_Key(Qt::Key_Insert);

    EXPECT_GE(list_Tab._Interactive, 6);
    EXPECT_EQ(list_Tab._Unnamed, QStringList());
    EXPECT_GE(file_Tab._Interactive, 6);
    EXPECT_EQ(file_Tab._Unnamed, QStringList());
    // Four address parts, the domain, Save and Cancel.
    EXPECT_GE(dialog._Interactive, 7);
    EXPECT_EQ(dialog._Unnamed, QStringList());
}

TEST_F(End_To_End, Insert_Opens_The_Add_Dialog_Whose_Digits_Move_On_And_Ok_Stores_The_Entry_On_Top)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts_File(), cSystem_Lines.toUtf8()));
    P_Seed_Three();
    P_Start();
    QString typed_IP;
    P_In_Dialog([&typed_IP](TForm_Add_o_Modify& xvDialog) {
        // Three digits in a top-row part move on to the next part.
        QTest::keyClicks(xvDialog.vnPanel_IP_1->avnEdit(1), QStringLiteral("192"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("168"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        typed_IP = xvDialog.vnPanel_IP_1->aIP();
        QTest::keyClicks(xvDialog.vnEdit_Domain, QStringLiteral("new.example"));
        QTest::mouseClick(xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save(), Qt::LeftButton);
    });
    P_Press_Key(Qt::Key_Insert);

    EXPECT_EQ(typed_IP, QStringLiteral("192.168.100.7"));
    EXPECT_EQ(F_Table_Rows(), (QStringList{"10.0.0.1|a.example|1", "10.0.0.2|b.example|0", "10.0.0.3|c.example|1",
                                           "192.168.100.7|new.example|1"}));
    EXPECT_EQ(F_Rows_Shown().value(0), QStringLiteral("1|192.168.100.7|new.example"));
    EXPECT_EQ(F_View().F_Count(), 4);
    EXPECT_TRUE(F_View().topLevelItem(0)->isSelected());
    EXPECT_TRUE(F_Hosts_Text().startsWith(cSystem_Lines)) << "the lines above the section are kept";
    EXPECT_EQ(F_Section_Lines(), (QStringList{F_Line("192.168.100.7", "new.example"), F_Line("10.0.0.3", "c.example"),
                                              F_Line("10.0.0.2", "b.example", false),
                                              F_Line("10.0.0.1", "a.example")}));
    EXPECT_EQ(F_File_Tab_Text(), F_Hosts_Text()) << "the file tab follows the rewrite";
}

TEST_F(End_To_End, From_The_Start_The_Keyboard_Alone_Adds_Switches_And_Deletes_An_Entry)
{
    P_Start();
    // Nothing focused a control: the program itself gave the empty list's text the keyboard.
    auto* panel_View = dynamic_cast<TvnPanel_View*>(F_Hosts().avnPV());
    ASSERT_NE(panel_View, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(panel_View->avnHTMLabel()));

    int dialogs = 0;
    P_In_Dialog([this, &dialogs](TForm_Add_o_Modify&) {
        ++dialogs;
        P_Type(QStringLiteral("192168100200"));
        P_Press_Key(Qt::Key_Tab);
        P_Type(QStringLiteral("keys.example"));
        P_Press_Key(Qt::Key_Return);
    });
    P_Press_Key(Qt::Key_Insert);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(F_Table_Rows(), QStringList{"192.168.100.200|http://keys.example|1"});
    EXPECT_EQ(F_Section_Lines(), QStringList{F_Line("192.168.100.200", "keys.example")});
    // The window has the keyboard back, and the list took it over from the text it replaced, on the new row.
    QTRY_COMPARE(QApplication::activeWindow(), fForm.get());
    EXPECT_EQ(QApplication::focusWidget(), &F_View());
    EXPECT_TRUE(F_View().topLevelItem(0)->isSelected());

    P_Press_Key(Qt::Key_Space);
    EXPECT_EQ(F_Table_Rows(), QStringList{"192.168.100.200|http://keys.example|0"});
    EXPECT_EQ(F_Section_Lines(), QStringList{F_Line("192.168.100.200", "keys.example", false)});

    vntest::F_Messages().P_Queue_Answers({mrOk});
    P_Press_Key(Qt::Key_Delete);
    EXPECT_TRUE(F_Table_Rows().isEmpty());
    EXPECT_TRUE(F_Section_Lines().isEmpty());
    QTRY_COMPARE(QApplication::activeWindow(), fForm.get());
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(panel_View->avnHTMLabel()))
        << "the empty list's text has it again";
}

TEST_F(End_To_End, Insert_Opens_One_Dialog_Whatever_Has_The_Keyboard_On_The_List_Tab_And_None_On_The_File_Tab)
{
    P_Seed_Three();
    P_Start();
    QTabBar* tabs = fForm->vnPageControl_Main->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    struct TCase
    {
        const char* _Where;
        QWidget* _Focus;
        int _Page;
        int _Dialogs;
    };
    const TCase cases[] = {
        {"the list", &F_View(), 0, 1},
        {"the page control's tabs", tabs, 0, 1},
        {"the window itself", fForm.get(), 0, 1},
        {"the hosts file's text", fForm->vnMemo_Document, 1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c._Where);
        fForm->vnPageControl_Main->setCurrentIndex(c._Page);
        c._Focus->setFocus();
        int dialogs = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&dialogs] {
            if (gForm_Add_o_Modify != nullptr && gForm_Add_o_Modify->isVisible()) {
                ++dialogs;
                gForm_Add_o_Modify->close();
            }
        });
        poll.start(5);
        P_Press_Key(Qt::Key_Insert);
        QTest::qWait(30);
        EXPECT_EQ(dialogs, c._Dialogs);
        EXPECT_EQ(F_View().F_Count(), 3) << "a closed dialog adds nothing";
    }
    EXPECT_EQ(fForm->vnMemo_Document->toPlainText(), F_Hosts_Text()) << "Insert typed nothing into the file";
}

TEST_F(End_To_End, An_Empty_Domain_Is_Refused_Naming_The_Field_And_A_Cancelled_Dialog_Stores_Nothing)
{
    P_Start();
    bool is_Still_Open = false;
    P_In_Dialog([&is_Still_Open](TForm_Add_o_Modify& xvDialog) {
        xvDialog.vnPanel_IP_1->P_Set_IP(QStringLiteral("10.1.1.1"));
        QTest::mouseClick(xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save(), Qt::LeftButton);
        is_Still_Open = xvDialog.isVisible();
        xvDialog.close();
    });
    // The tool bar's Add button.
    const QList<TvnButton*> buttons = gvnToolBar_SpeedButton->findChildren<TvnButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    QTest::mouseClick(buttons.last(), Qt::LeftButton);

    EXPECT_TRUE(is_Still_Open);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    const TRecord_Message& message = vntest::F_Messages().aShown().first();
    ASSERT_EQ(message._List.size(), 1);
    EXPECT_EQ(message._List.first()._CaptionText, QStringLiteral("도메인"));
    EXPECT_TRUE(F_Table_Rows().isEmpty());
    EXPECT_EQ(F_View().F_Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(F_Hosts_File())) << "nothing changed, nothing written";
}

TEST_F(End_To_End, Two_Adds_Within_One_Second_Both_Stay)
{
    P_Start();
    for (const char* domain : {"one.example", "two.example"}) {
        P_In_Dialog([domain](TForm_Add_o_Modify& xvDialog) {
            xvDialog.vnPanel_IP_1->P_Set_IP(QStringLiteral("10.5.5.5"));
            xvDialog.vnEdit_Domain->P_Set_Text(QString::fromLatin1(domain));
            QTest::mouseClick(xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save(), Qt::LeftButton);
        });
        P_Press_Key(Qt::Key_Insert);
    }

    EXPECT_EQ(F_Table_Rows(), (QStringList{"10.5.5.5|one.example|1", "10.5.5.5|two.example|1"}));
    const QStringList ids = F_Table_IDs();
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[1].toLongLong(), ids[0].toLongLong() + 1);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().isEmpty()) << "no insert failed";
    EXPECT_EQ(F_Rows_Shown(), (QStringList{"1|10.5.5.5|two.example", "1|10.5.5.5|one.example"}));
    EXPECT_EQ(F_Section_Lines(), (QStringList{F_Line("10.5.5.5", "two.example"), F_Line("10.5.5.5", "one.example")}));
}

TEST_F(End_To_End, Ctrl_Shift_Click_Modifies_The_Entry_In_Place_By_Its_Id)
{
    P_Seed_Three();
    P_Start();
    QString shown_IP;
    QString shown_Domain;
    P_In_Dialog([&](TForm_Add_o_Modify& xvDialog) {
        shown_IP = xvDialog.vnPanel_IP_1->aIP();
        shown_Domain = xvDialog.vnEdit_Domain->aText();
        xvDialog.vnPanel_IP_1->P_Set_IP(QStringLiteral("10.0.0.22"));
        xvDialog.vnEdit_Domain->P_Set_Text(QStringLiteral("b2.example"));
        QTest::mouseClick(xvDialog.mvnForm_Button_n_StatusBar->avnButton_Save(), Qt::LeftButton);
    });
    QTest::mouseClick(F_View().viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, F_Row_Centre(1));

    EXPECT_EQ(shown_IP, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(shown_Domain, QStringLiteral("b.example"));
    EXPECT_EQ(vntest::F_Rows(gd_Program_Database,
                             QStringLiteral("SELECT * FROM vnHost_Manager ORDER BY _Unique_ID"), 4),
              (QStringList{"101|10.0.0.1|a.example|1", "102|10.0.0.22|b2.example|0", "103|10.0.0.3|c.example|1"}));
    EXPECT_EQ(F_Rows_Shown(), (QStringList{"1|10.0.0.3|c.example", "0|10.0.0.22|b2.example", "1|10.0.0.1|a.example"}));
    EXPECT_EQ(F_Section_Lines(), (QStringList{F_Line("10.0.0.3", "c.example"), F_Line("10.0.0.22", "b2.example", false),
                                              F_Line("10.0.0.1", "a.example")}));
}

TEST_F(End_To_End, Switching_A_Check_Box_Updates_The_Row_And_Rewrites_The_Hosts_File_At_Once)
{
    P_Seed_Three();
    P_Start();
    QTest::mouseClick(F_View().viewport(), Qt::LeftButton, {}, F_Check_Box_Centre(1));

    EXPECT_EQ(F_Table_Rows(), (QStringList{"10.0.0.1|a.example|1", "10.0.0.2|b.example|1", "10.0.0.3|c.example|1"}));
    EXPECT_EQ(F_Rows_Shown().value(1), QStringLiteral("1|10.0.0.2|b.example"));
    EXPECT_EQ(F_Section_Lines(), (QStringList{F_Line("10.0.0.3", "c.example"), F_Line("10.0.0.2", "b.example"),
                                              F_Line("10.0.0.1", "a.example")}));
    EXPECT_EQ(F_File_Tab_Text(), F_Hosts_Text());

    QTest::mouseClick(F_View().viewport(), Qt::LeftButton, {}, F_Check_Box_Centre(0));
    EXPECT_EQ(F_Table_Rows().value(2), QStringLiteral("10.0.0.3|c.example|0"));
    EXPECT_EQ(F_Section_Lines().value(0), F_Line("10.0.0.3", "c.example", false));
}

TEST_F(End_To_End, A_Hidden_File_Tab_Shows_The_Current_File_Once_It_Is_Shown)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts_File(), cSystem_Lines.toUtf8()));
    P_Seed_Three();
    P_Start();
    ASSERT_TRUE(fForm->TabSheet_Document->isHidden());
    QTest::mouseClick(F_View().viewport(), Qt::LeftButton, {}, F_Check_Box_Centre(1));
    // The rewrite happened; the hidden tab is not laid out for nobody.
    EXPECT_TRUE(F_Hosts_Text().contains(F_Line("10.0.0.2", "b.example") + QLatin1Char('\n')));
    EXPECT_TRUE(F_Hosts().aHosts_File_Memo().aIs_Waiting());
    EXPECT_NE(fForm->vnMemo_Document->toPlainText(), F_Hosts_Text());

    fForm->vnPageControl_Main->setCurrentWidget(fForm->TabSheet_Document);
    EXPECT_FALSE(F_Hosts().aHosts_File_Memo().aIs_Waiting());
    EXPECT_EQ(fForm->vnMemo_Document->toPlainText(), F_Hosts_Text());
    // With the file tab current, a rewrite shows at once.
    QTest::mouseClick(F_View().viewport(), Qt::LeftButton, {}, F_Check_Box_Centre(1));
    EXPECT_EQ(fForm->vnMemo_Document->toPlainText(), F_Hosts_Text());
}

TEST_F(End_To_End, Delete_Asks_And_Only_A_Yes_Takes_The_Entry_Out_Of_List_Table_And_Hosts_File)
{
    P_Seed_Three();
    P_Start();
    // No: nothing changes and nothing is written.
    vntest::F_Messages().P_Queue_Answers({mrCancel});
    P_Press_Key(Qt::Key_Delete);
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_EQ(F_View().F_Count(), 3);
    EXPECT_EQ(F_Table_Rows().size(), 3);
    EXPECT_FALSE(QFileInfo::exists(F_Hosts_File()));

    vntest::F_Messages().P_Queue_Answers({mrOk});
    P_Press_Key(Qt::Key_Delete);
    EXPECT_EQ(F_Rows_Shown(), (QStringList{"0|10.0.0.2|b.example", "1|10.0.0.1|a.example"}));
    EXPECT_EQ(F_Table_Rows(), (QStringList{"10.0.0.1|a.example|1", "10.0.0.2|b.example|0"}));
    EXPECT_EQ(F_Section_Lines(), (QStringList{F_Line("10.0.0.2", "b.example", false), F_Line("10.0.0.1", "a.example")}));
    EXPECT_EQ(F_File_Tab_Text(), F_Hosts_Text());
}

TEST_F(End_To_End, Escape_Twice_After_F10_Gives_The_Keyboard_Back_To_The_List)
{
    P_Seed_Three();
    P_Start();
    ASSERT_NE(gvnMainMenu, nullptr);
    // The key goes where a user's key goes: to the open menu when one is open, else to the focused control.
    const auto press = [this](Qt::Key xcKey) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, xcKey);
        } else {
            P_Press_Key(xcKey);
        }
    };
    F_View().setFocus();
    press(Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &F_View());
    EXPECT_TRUE(fForm->isVisible()) << "the second Escape was the bar's, not the window's";
    // Home and Delete reach the list: Delete asks about the selected entry.
    press(Qt::Key_Home);
    vntest::F_Messages().P_Queue_Answers({mrCancel});
    press(Qt::Key_Delete);
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_EQ(F_Table_Rows().size(), 3);
}

TEST_F(End_To_End, Delete_All_Empties_List_Table_And_The_Programs_Section)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts_File(), cSystem_Lines.toUtf8()));
    P_Seed_Three();
    P_Start();
    vntest::F_Messages().P_Queue_Answers({mrOk});
    ASSERT_TRUE(F_Actions().Action_Delete_All->F_Execute());

    EXPECT_EQ(F_View().F_Count(), 0);
    EXPECT_TRUE(F_Table_Rows().isEmpty());
    EXPECT_TRUE(F_Hosts_Text().startsWith(cSystem_Lines));
    EXPECT_TRUE(F_Section_Lines().isEmpty()) << F_Section_Lines().join('\n').toStdString();
}

TEST_F(End_To_End, Return_Sends_The_Selected_Domain_To_The_Running_Web_Browser)
{
    P_Seed_Three();
    P_Start();
    const TLock_File_Mutex browser_Lock(cVelnor_Web_Browser);
    ASSERT_TRUE(browser_Lock.aIs_Created_New());
    vntest::TRecording_Window browser(cVelnor_Web_Browser);
    ASSERT_TRUE(browser.F_Is_Listening());

    QTest::mouseClick(F_View().viewport(), Qt::LeftButton, {}, F_Row_Centre(1));
    P_Press_Key(Qt::Key_Return);

    ASSERT_EQ(browser.F_Records().size(), 1);
    const TRecord_Application_Protocol record = browser.F_Records().first();
    EXPECT_EQ(record._Application_Event, TEnum_Application_Event::ae_Need_On_Received);
    EXPECT_EQ(record._Event_ID, cWeb_Browser_Event_ID);
    EXPECT_EQ(F_Payload(record), QStringLiteral(R"({"URL":"b.example"})"));
    EXPECT_EQ(record._X, fForm->x() + fForm->width());
    EXPECT_TRUE(vntest::F_Fake_Platform().aLaunches.isEmpty());
    // Going to the web changes no entry.
    EXPECT_EQ(F_Table_Rows().size(), 3);
    EXPECT_EQ(F_View().F_Count(), 3);
    EXPECT_FALSE(QFileInfo::exists(F_Hosts_File()));
}

TEST_F(End_To_End, Ctrl_Click_Ends_The_Running_Web_Browser_Before_Sending_The_Domain)
{
    P_Seed_Three();
    P_Start();
    // A process of the browser's file name stands for the running browser.
    const QString d_Browser = vntest::F_Temp_Folder() + QStringLiteral("bin/") + cVelnor_Web_Browser;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(d_Browser).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), d_Browser));
    QProcess browser_Process;
    browser_Process.start(d_Browser, {QStringLiteral("30")});
    ASSERT_TRUE(browser_Process.waitForStarted());
    const TLock_File_Mutex browser_Lock(cVelnor_Web_Browser);
    vntest::TRecording_Window browser(cVelnor_Web_Browser);

    QTest::mouseClick(F_View().viewport(), Qt::LeftButton, Qt::ControlModifier, F_Row_Centre(2));

    EXPECT_TRUE(browser_Process.waitForFinished(5000)) << "the running browser was ended";
    ASSERT_EQ(browser.F_Records().size(), 1);
    EXPECT_EQ(F_Payload(browser.F_Records().first()), QStringLiteral(R"({"URL":"a.example"})"));
    EXPECT_EQ(F_Table_Rows().size(), 3);
    EXPECT_FALSE(QFileInfo::exists(F_Hosts_File()));
}

TEST_F(End_To_End, A_Missing_Web_Browser_Is_Started_And_Gets_The_Domain_When_It_Asks_Again)
{
    P_Seed_Three();
    P_Start();
    P_Press_Key(Qt::Key_Return);

    const auto& launches = vntest::F_Fake_Platform().aLaunches;
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0]._d_File, gd_Core_Folder + cVelnor_Web_Browser);
    ASSERT_EQ(launches[0]._Arguments.size(), 1);
    EXPECT_TRUE(F_Decode_Command_Line(launches[0]._Arguments[0]).contains(QStringLiteral("\"Event_ID\":\"10001\"")))
        << launches[0]._Arguments[0].toStdString();

    // The browser has started and asks again, over the family's message socket of the main window.
    const TLock_File_Mutex browser_Lock(cVelnor_Web_Browser);
    vntest::TRecording_Window browser(cVelnor_Web_Browser);
    TRecord_Application_Protocol question;
    question._Application_Event = TEnum_Application_Event::ae_Need_On_Received;
    question._From_Application = cVelnor_Web_Browser;
    question._Event_ID = cWeb_Browser_Event_ID;
    quint32 result = 1;
    bool is_Answered = false;
    std::thread asker([&] {
        is_Answered = F_Send_Copy_Data(QStringLiteral("TForm_Main_Host_Manager"), 0,
                                       F_Application_Protocol_Bytes(question), result);
    });
    const bool is_Sent = QTest::qWaitFor([&browser] { return !browser.F_Records().isEmpty(); }, 5000);
    asker.join();

    EXPECT_TRUE(is_Answered);
    ASSERT_TRUE(is_Sent);
    EXPECT_EQ(F_Payload(browser.F_Records().first()), QStringLiteral(R"({"URL":"c.example"})"));
    EXPECT_EQ(launches.size(), 1) << "started once";
    EXPECT_EQ(F_Table_Rows().size(), 3);
    EXPECT_FALSE(QFileInfo::exists(F_Hosts_File()));
}

TEST_F(End_To_End, The_File_Tabs_Save_Operations_Write_The_Edited_Text)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts_File(), cSystem_Lines.toUtf8()));
    P_Seed_Three();
    P_Start();
    P_Click_Tab(1);
    TvnMemo* memo = fForm->vnMemo_Document;
    ASSERT_TRUE(memo->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), memo) << "the file tab's text takes the keyboard";
    P_Press_Key(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10.9.9.9 typed.example"));
    P_Press_Key(Qt::Key_Return);
    const QString edited = cSystem_Lines + QStringLiteral("10.9.9.9 typed.example\n");
    ASSERT_EQ(memo->toPlainText(), edited);

    ASSERT_TRUE(F_Actions().Action_Save->F_Execute());
    EXPECT_EQ(F_Hosts_Text(), edited);

    vntest::TFake_File_Dialogs dialogs;
    dialogs.aAnswer = vntest::F_Temp_Folder() + QStringLiteral("hosts.copy");
    ASSERT_TRUE(F_Actions().Action_Save_As->F_Execute());
    ASSERT_EQ(dialogs.aFile_Dialogs.size(), 1);
    EXPECT_EQ(dialogs.aFile_Dialogs[0]._File_Name, QStringLiteral("hosts")) << "the dialog proposes the hosts file";
    EXPECT_EQ(dialogs.aFile_Dialogs[0]._Initial_Folder, fd_System + QStringLiteral("drivers/etc"));
    EXPECT_EQ(QString::fromUtf8(vntest::F_Read_File(dialogs.aAnswer)), edited);
    // The list and the table are not the file's: they stay as they were.
    EXPECT_EQ(F_Table_Rows().size(), 3);
    EXPECT_EQ(F_View().F_Count(), 3);
}

TEST_F(End_To_End, Closing_The_Main_Window_With_A_Dialog_Open_Closes_The_Dialog_First_And_Stores_Nothing)
{
    P_Seed_Three();
    P_Start();
    bool is_Refused_At_First = false;
    P_In_Dialog([this, &is_Refused_At_First](TForm_Add_o_Modify& xvDialog) {
        xvDialog.vnEdit_Domain->P_Set_Text(QStringLiteral("half.example"));
        // The user closes the main window while the dialog is open.
        is_Refused_At_First = !fForm->close();
    });
    P_Press_Key(Qt::Key_Insert);

    EXPECT_TRUE(is_Refused_At_First) << "the dialog closes first";
    EXPECT_EQ(gForm_Add_o_Modify, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fForm->isVisible(); }, 2000)) << "the main window follows";
    EXPECT_EQ(gvnDM, nullptr) << "the close freed the data module";
    EXPECT_EQ(gvnHost_Manager_ObjectList, nullptr);
    EXPECT_EQ(F_Table_Rows().size(), 3);
    EXPECT_FALSE(QFileInfo::exists(F_Hosts_File()));
    EXPECT_TRUE(vntest::F_Messages().F_Texts().isEmpty());
}

}  // namespace
