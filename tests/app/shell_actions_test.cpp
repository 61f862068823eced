// The shell actions and the main menu on a running main window: the data module prepared by the main window's
// creation, the Korean language files installed, the scripted message service answering the confirmations.

#include "app/shell_actions.h"

#include "app/data_module.h"
#include "services/data_module_services.h"
#include "app/date_time_display_actions.h"
#include "app/main_window_base.h"
#include "services/program_info.h"
#include "services/program_terminate.h"
#include "controls/basic_action.h"
#include "controls/main_menu.h"
#include "controls/menu_styler.h"
#include "controls/popup_menu.h"
#include "controls/tool_bar.h"
#include "core/configuration_records.h"
#include "core/database_types.h"
#include "core/globals.h"
#include "core/language_files.h"
#include "core/program_executable.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "services/about_box.h"
#include "services/backup_service.h"
#include "tests/app/menu_entries.h"
#include "tests/controls/active_form.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"
#include "windows/screen_snap.h"

#include <QCursor>
#include <QDir>
#include <QTest>
#include <QUrl>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

using vntest::F_Messages;

class Shell_Actions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        P_Install_Language_Files();
        P_Start();
    }
    void TearDown() override
    {
        P_Install_Configuration_Dialog_Service(nullptr);
        P_Stop();
        gIs_Close_Allowed = false;
    }

    // The data module and the main window, created as the program creates them; the main window's creation
    // prepares the data module, which loads the settings and builds the menu.
    void P_Start()
    {
        gBasic_Configuration = TRecord_Basic_Configuration{};
        gvnDM = new TvnDM;
        fWindow = std::make_unique<TForm_Mother_Main>();
        fWindow->FormCreate();
    }
    void P_Stop()
    {
        // A main window that closed has freed the data module itself.
        delete std::exchange(gvnDM, nullptr);
        fWindow.reset();
    }

    TvnShell_Actions& F_Actions() const { return *gvnDM->avnShell_Actions(); }

    // The menu's entries as an outline: one line per entry, indented by its depth, its caption ("-" for a
    // separator), its image in brackets and "(hidden)" for an entry out of sight.
    static QStringList F_Outline(const QList<TvnMenuItem*>& xcItems, const QString& xcIndent = QString())
    {
        QStringList lines;
        for (const TvnMenuItem* item : xcItems) {
            QString line = xcIndent + (item->isSeparator() ? QStringLiteral("-") : item->aCaption());
            const int image = item->aAction() ? item->aAction()->aImageIndex() : item->aImageIndex();
            if (!item->isSeparator() && image >= 0) {
                line += QStringLiteral(" [%1]").arg(image);
            }
            if (!item->isVisible()) {
                line += QStringLiteral(" (hidden)");
            }
            lines.append(line);
            lines.append(F_Outline(item->F_Items(), xcIndent + QStringLiteral("  ")));
        }
        return lines;
    }

    // The menu's entry bound to the action.
    static TvnMenuItem* F_Entry(const QList<TvnMenuItem*>& xcItems, const QAction* xcAction)
    {
        return vntest::F_Menu_Entry(xcItems, xcAction);
    }
    // Chooses the menu's entry of the action, as a click on it does.
    static void P_Choose(const std::unique_ptr<TvnBasic_Action>& xcAction)
    {
        TvnMenuItem* entry = F_Entry(gvnMainMenu->F_Items(), xcAction.get());
        ASSERT_NE(entry, nullptr) << xcAction->aCaption().toStdString();
        entry->trigger();
    }

    // A row "_Menu_Test" in each of the three settings tables that the initialise entries empty.
    static void P_Seed_Settings_Tables()
    {
        P_Write_Component_String(QStringLiteral("Form_Main"), QStringLiteral("_Menu_Test"), QStringLiteral("1"));
        P_Write_Configuration_String(QStringLiteral("_Menu_Test"), QStringLiteral("1"));
        P_Write_Common_Configuration_String(QStringLiteral("_Menu_Test"), QStringLiteral("1"));
    }
    static int F_Row_Count(TEnum_DB_Type xcDB_Type)
    {
        const TRecord_Database_n_Table target = F_Database_n_Table_By_DB_Type(xcDB_Type);
        return vntest::F_Rows(target._d_Database, QStringLiteral("SELECT COUNT(*) FROM ") + target._Table_Name)
            .value(0)
            .toInt();
    }

    std::unique_ptr<TForm_Mother_Main> fWindow;
};

TEST_F(Shell_Actions, The_Main_Menu_Stands_On_The_Menu_Tool_Bar_With_The_Whole_Tree)
{
    ASSERT_NE(gvnMainMenu, nullptr);
    EXPECT_EQ(gvnMainMenu, F_Actions().avnMainMenu());
    EXPECT_EQ(gvnMainMenu->parentWidget(), fWindow->vnToolBar_Menu);
    EXPECT_EQ(fWindow->vnToolBar_Menu->actions().size(), 1);
    EXPECT_FALSE(gvnMainMenu->aIs_Auto_Hotkeys());
    EXPECT_NE(gvnMainMenu->aMenuStyler(), nullptr);
    EXPECT_FALSE(gvnMainMenu->aMenuStyler()->F_Check_Glyph().isNull());

    EXPECT_EQ(F_Outline(gvnMainMenu->F_Items()), QStringList({
                                                     "파일",
                                                     "  환경 설정 [18]",
                                                     "  프로그램 종료 [152]",
                                                     "  자료 [19]",
                                                     "    Velnor 전체 자료 압축 [14]",
                                                     "    이 프로그램 자료 압축 [14]",
                                                     "    -",
                                                     "    설치 폴더 열기 [15]",
                                                     "    이 프로그램 자료 폴더 열기 [15]",
                                                     "    -",
                                                     "    창 설정 초기화 [7]",
                                                     "    프로그램 설정 초기화 [7]",
                                                     "    공통 설정 초기화 [7]",
                                                     "    Velnor 자료 모두 삭제 [7] (hidden)",
                                                     "  옵션 [28]",
                                                     "    항상 위에 표시",
                                                     "    프로그램 시작 시 자동 실행",
                                                     "    -",
                                                     "도움말 [23]",
                                                     "  프로그램 정보 [6]",
                                                 }));
    // The data entries are the backup service's own actions, the start-up switch the data module's.
    EXPECT_NE(F_Entry(gvnMainMenu->F_Items(), gvnData_Backup->Action_Delete_All_Velnor_Data.get()), nullptr);
    EXPECT_NE(F_Entry(gvnMainMenu->F_Items(), gvnDM->Auto_Execute_on_Program_Start.get()), nullptr);
}

TEST_F(Shell_Actions, Freeing_The_Data_Module_Takes_The_Menu_Off_The_Tool_Bar)
{
    QPointer<TvnMainMenu> menu = gvnMainMenu;
    delete std::exchange(gvnDM, nullptr);
    EXPECT_TRUE(menu.isNull());
    EXPECT_EQ(gvnMainMenu, nullptr);
    EXPECT_TRUE(fWindow->vnToolBar_Menu->actions().isEmpty());
}

TEST_F(Shell_Actions, Stay_On_Top_Chosen_Twice_Returns_The_Window_To_Its_Band_And_Stores_The_Setting_Each_Time)
{
    ASSERT_TRUE(F_Show_Active(*fWindow));
    ASSERT_FALSE(F_Is_Window_Stay_on_The_Top(fWindow.get()));

    P_Choose(F_Actions().Action_Toggle_Stay_on_The_Top);
    EXPECT_TRUE(F_Is_Window_Stay_on_The_Top(fWindow.get()));
    EXPECT_TRUE(F_Actions().Action_Toggle_Stay_on_The_Top->aIs_Checked());
    EXPECT_TRUE(gBasic_Configuration._Is_Stay_on_The_Top);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Is_Stay_on_The_Top"), QString()), QStringLiteral("1"));
    EXPECT_TRUE(fWindow->isVisible());

    P_Choose(F_Actions().Action_Toggle_Stay_on_The_Top);
    EXPECT_FALSE(F_Is_Window_Stay_on_The_Top(fWindow.get()));
    EXPECT_FALSE(F_Actions().Action_Toggle_Stay_on_The_Top->aIs_Checked());
    EXPECT_FALSE(gBasic_Configuration._Is_Stay_on_The_Top);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Is_Stay_on_The_Top"), QString()), QStringLiteral("0"));
    EXPECT_TRUE(fWindow->isVisible());
}

TEST_F(Shell_Actions, A_Window_Started_On_Top_Shows_The_Mark_And_Leaves_The_Band_When_Chosen)
{
    P_Write_Configuration_Boolean(QStringLiteral("_Is_Stay_on_The_Top"), true);
    P_Stop();
    P_Start();
    EXPECT_TRUE(F_Actions().Action_Toggle_Stay_on_The_Top->aIs_Checked());
    ASSERT_TRUE(F_Show_Active(*fWindow));
    EXPECT_TRUE(F_Is_Window_Stay_on_The_Top(fWindow.get()));

    P_Choose(F_Actions().Action_Toggle_Stay_on_The_Top);
    EXPECT_FALSE(F_Is_Window_Stay_on_The_Top(fWindow.get()));
    EXPECT_FALSE(F_Actions().Action_Toggle_Stay_on_The_Top->aIs_Checked());
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Is_Stay_on_The_Top"), QString()), QStringLiteral("0"));
}

TEST_F(Shell_Actions, An_Initialise_Entry_Empties_Its_Table_Only_After_The_Confirmation_Is_Answered_Yes)
{
    struct TCase
    {
        const char* _Sentence;
        std::unique_ptr<TvnBasic_Action> TvnShell_Actions::*_Action;
        TEnum_DB_Type _Table;
    };
    const TCase cases[] = {
        {"the window settings", &TvnShell_Actions::Action_Initialize_Component_Data, TEnum_DB_Type::dt_Component},
        {"the program's settings", &TvnShell_Actions::Action_Initialize_Configuration_Data,
         TEnum_DB_Type::dt_Configuration},
        {"the family's settings", &TvnShell_Actions::Action_Initialize_Common_Configuration_Data,
         TEnum_DB_Type::dt_Common_Configuration},
    };
    const TRecord_Database_n_Table common = F_Database_n_Table_By_DB_Type(TEnum_DB_Type::dt_Common_Configuration);
    for (const TCase& c : cases) {
        P_Seed_Settings_Tables();
        const int rows = F_Row_Count(c._Table);
        ASSERT_GT(rows, 0) << c._Sentence;
        const QByteArray program_Bytes = vntest::F_Read_File(gd_Program_Database);
        const QByteArray common_Bytes = vntest::F_Read_File(common._d_Database);

        // Cancelled, and left unanswered because a message is already open: nothing is opened or written.
        for (const int answer : {mrNo, mrNone}) {
            F_Messages().P_Reset();
            F_Messages().P_Set_Default_Answer(answer);
            vntest::TStatement_Trace trace;
            P_Choose(F_Actions().*c._Action);
            ASSERT_EQ(F_Messages().aShown().size(), 1) << c._Sentence;
            EXPECT_EQ(F_Messages().aShown().first()._Mother_Form, fWindow.get()) << c._Sentence;
            EXPECT_EQ(F_Messages().aShown().first()._Message_Type, TEnum_Message_Type::mt_Warning) << c._Sentence;
            EXPECT_TRUE(trace.aStatements().isEmpty()) << c._Sentence << ": " << trace.aStatements().join("; ").toStdString();
            EXPECT_EQ(F_Row_Count(c._Table), rows) << c._Sentence;
            EXPECT_EQ(vntest::F_Read_File(gd_Program_Database), program_Bytes) << c._Sentence;
            EXPECT_EQ(vntest::F_Read_File(common._d_Database), common_Bytes) << c._Sentence;
        }

        F_Messages().P_Reset();
        F_Messages().P_Set_Default_Answer(mrOk);
        P_Choose(F_Actions().*c._Action);
        EXPECT_EQ(F_Row_Count(c._Table), 0) << c._Sentence;
    }
}

TEST_F(Shell_Actions, Initialising_The_Programs_Settings_Opens_The_Configuration_Store_Again)
{
    struct TRecording_Configuration : IConfiguration_Dialog_Service
    {
        void P_Load_Configuration() override { ++_Loads; }
        bool F_Is_Configuration_Open() override { return false; }
        void P_Show_Configuration(QWidget*, const QString&) override {}
        int _Loads = 0;
    } configuration;
    P_Install_Configuration_Dialog_Service(&configuration);
    F_Messages().P_Set_Default_Answer(mrNo);
    P_Choose(F_Actions().Action_Initialize_Configuration_Data);
    EXPECT_EQ(configuration._Loads, 0);
    F_Messages().P_Set_Default_Answer(mrOk);
    P_Choose(F_Actions().Action_Initialize_Configuration_Data);
    EXPECT_EQ(configuration._Loads, 1);
    P_Install_Configuration_Dialog_Service(nullptr);
}

TEST_F(Shell_Actions, The_Configuration_Entry_Opens_The_Installed_Dialog_Over_The_Main_Window)
{
    struct TRecording_Configuration : IConfiguration_Dialog_Service
    {
        void P_Load_Configuration() override {}
        bool F_Is_Configuration_Open() override { return false; }
        void P_Show_Configuration(QWidget* xcMother_Form, const QString& xcTabSheet_Name) override
        {
            _Mothers.append(xcMother_Form);
            _Pages.append(xcTabSheet_Name);
        }
        QList<QWidget*> _Mothers;
        QStringList _Pages;
    } configuration;
    P_Install_Configuration_Dialog_Service(&configuration);
    P_Choose(F_Actions().Action_Form_Configuration);
    EXPECT_EQ(configuration._Mothers, QList<QWidget*>{fWindow.get()});
    // The menu entry opens the page last selected; the opener by name opens the named page.
    F_Actions().P_Form_Configuration(QStringLiteral("TabSheet_Language"));
    EXPECT_EQ(configuration._Mothers, QList<QWidget*>({fWindow.get(), fWindow.get()}));
    EXPECT_EQ(configuration._Pages, QStringList({QString(), QStringLiteral("TabSheet_Language")}));
    configuration._Mothers.removeLast();

    // Without a dialog installed the entry opens nothing.
    P_Install_Configuration_Dialog_Service(nullptr);
    P_Choose(F_Actions().Action_Form_Configuration);
    EXPECT_EQ(configuration._Mothers.size(), 1);
}

TEST_F(Shell_Actions, The_About_Entry_Shows_The_About_Box_Over_The_Main_Window)
{
    QWidget* mother = nullptr;
    auto* poll = new QTimer();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &mother] {
        if (gForm_About && gForm_About->isVisible()) {
            mother = gForm_About->aMother_Form();
            poll->stop();
            poll->deleteLater();
            gForm_About->P_Set_ModalResult(mrCancel);
        }
    });
    poll->start();
    P_Choose(F_Actions().Action_Form_About);
    EXPECT_EQ(mother, fWindow.get());
    EXPECT_EQ(gForm_About, nullptr);
}

TEST_F(Shell_Actions, The_Installed_Folder_Entry_Shows_The_Executable_Or_Tells_Why_Not)
{
    P_Choose(F_Actions().Action_Open_This_Program_Installed_Folder);
    EXPECT_TRUE(vntest::F_Fake_Platform().aShown_In_File_Manager.isEmpty());
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1) << "a program file that is not there is told";
    EXPECT_TRUE(vntest::F_Messages().F_Texts().first().endsWith(F_d_Executable(gProgram_Name)));

    const QString d_Executable = F_d_Executable(gProgram_Name);
    ASSERT_TRUE(vntest::F_Write_File(d_Executable, "program"));
    P_Choose(F_Actions().Action_Open_This_Program_Installed_Folder);
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager, QList<QStringList>{{d_Executable}});
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);

    // No file manager on the desktop.
    vntest::F_Fake_Platform().aOpen_Result = false;
    P_Choose(F_Actions().Action_Open_This_Program_Installed_Folder);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 2);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().last().endsWith(d_Executable));
}

TEST_F(Shell_Actions, The_Start_Up_Switch_Flips_And_Stores_The_Setting)
{
    P_Choose(gvnDM->Auto_Execute_on_Program_Start);
    EXPECT_TRUE(gBasic_Configuration._Is_Auto_Execute_on_Program_Start);
    EXPECT_TRUE(gvnDM->Auto_Execute_on_Program_Start->aIs_Checked());
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Is_Auto_Execute_on_Program_Start"), QString()),
              QStringLiteral("1"));
    P_Choose(gvnDM->Auto_Execute_on_Program_Start);
    EXPECT_FALSE(gBasic_Configuration._Is_Auto_Execute_on_Program_Start);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Is_Auto_Execute_on_Program_Start"), QString()),
              QStringLiteral("0"));
}

TEST_F(Shell_Actions, The_Close_Entry_Ends_The_Program_In_Order)
{
    ASSERT_TRUE(F_Show_Active(*fWindow));
    P_Choose(F_Actions().Action_Terminate_Program);
    EXPECT_TRUE(gIs_Terminating);
    // The orderly shut-down closes the main window, which frees the data module.
    QTRY_VERIFY_WITH_TIMEOUT(gvnDM == nullptr, 3000);
    EXPECT_FALSE(fWindow->isVisible());
}

TEST_F(Shell_Actions, The_Date_Time_Display_Actions_Keep_One_Mark_Per_Group_And_Store_The_Choice)
{
    TvnDateTime_Display_Actions& display = *F_Actions().avnDateTime_Display_Actions();
    int notices = 0;
    gvnDM->aOn_Show_DateTime = [&notices] { ++notices; };
    const auto F_Marked = [](std::initializer_list<TvnBasic_Action*> xcGroup) {
        QList<int> images;
        for (const TvnBasic_Action* action : xcGroup) {
            images.append(action->aImageIndex());
        }
        return images;
    };
    const auto date_Time = {display.Action_Show_DateTime_Type_dtt_YMD_HMS, display.Action_Show_DateTime_Type_dtt_YMD_HM,
                            display.Action_Show_DateTime_Type_dtt_YMD_H,   display.Action_Show_DateTime_Type_dtt_MD_HMS,
                            display.Action_Show_DateTime_Type_dtt_MD_HM,   display.Action_Show_DateTime_Type_dtt_MD_H};
    const auto day = {display.Action_Show_Day_Type_sdt_Long, display.Action_Show_Day_Type_sdt_Short,
                      display.Action_Show_Day_Type_sdt_None};

    // The configuration load marked the defaults.
    EXPECT_EQ(F_Marked(date_Time), QList<int>({-1, 5, -1, -1, -1, -1}));
    EXPECT_EQ(F_Marked({display.Action_Show_AMPM_Type_sap_Yes, display.Action_Show_AMPM_Type_sap_No}),
              QList<int>({5, -1}));
    EXPECT_EQ(F_Marked({display.Action_Show_Year_Type_yt_YYYY, display.Action_Show_Year_Type_yt_YY}),
              QList<int>({5, -1}));
    EXPECT_EQ(F_Marked(day), QList<int>({-1, 5, -1}));

    display.Action_Show_Day_Type_sdt_None->F_Execute();
    EXPECT_EQ(F_Marked(day), QList<int>({-1, -1, 5}));
    EXPECT_EQ(F_Marked(date_Time), QList<int>({-1, 5, -1, -1, -1, -1})) << "another group keeps its mark";
    EXPECT_EQ(gBasic_Configuration._Day_Type, TEnum_Day_Type::sdt_None);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_Day_Type"), QString()), QStringLiteral("sdt_None"));
    EXPECT_EQ(notices, 1);

    display.Action_Show_DateTime_Type_dtt_MD_HMS->F_Execute();
    EXPECT_EQ(F_Marked(date_Time), QList<int>({-1, -1, -1, 5, -1, -1}));
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_DateTime_Type"), QString()), QStringLiteral("dtt_MD_HMS"));
    EXPECT_EQ(notices, 2);

    // A stored layout without an action of its own leaves the group without a mark, and loading stores nothing.
    P_Write_Configuration_String(QStringLiteral("_DateTime_Type"), QStringLiteral("dtt_YMD"));
    gvnDM->P_Load_Basic_Configuration();
    EXPECT_EQ(F_Marked(date_Time), QList<int>({-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(F_Marked(day), QList<int>({-1, -1, 5}));
    EXPECT_EQ(notices, 2);
}

}  // namespace


TEST_F(Shell_Actions, Escape_On_The_Main_Window_Runs_The_Hide_Action_Which_Minimises_It)
{
    ASSERT_TRUE(F_Show_Active(*fWindow));
    QTRY_VERIFY(fWindow->mIs_Finished_Load && !fWindow->aIs_Delay_Execute_Pending());
    TvnBasic_Action& hide = *F_Actions().Action_Hide_o_TrayIcon;
    EXPECT_EQ(hide.aCaption(), F_Word(QStringLiteral("WD0048")));
    EXPECT_EQ(hide.aImageIndex(), 57);

    gBasic_Configuration._Escape_Key_Do_Type = TEnum_Escape_Key_Do_Type::ekdt_Hide;
    QTest::keyClick(fWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(fWindow->isMinimized());
    EXPECT_TRUE(fWindow->aIs_Escape_Key());

    // The key goes through the action: a different handler on it is what Escape runs.
    fWindow->showNormal();
    int runs = 0;
    hide.P_Set_On_Execute([&runs](QObject*) { ++runs; });
    QTest::keyClick(fWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(fWindow->isMinimized());
    gBasic_Configuration._Escape_Key_Do_Type = TEnum_Escape_Key_Do_Type::ekdt_No_Use;
}

TEST_F(Shell_Actions, The_Date_Menu_Offers_Eleven_Display_Choices_In_One_Sub_Menu_And_A_Choice_Is_Stored)
{
    TvnDateTime_Display_Actions& display = *F_Actions().avnDateTime_Display_Actions();
    display.P_Show_DateTime_Type(TEnum_DateTime_Type::dtt_YMD_HM, false);
    display.P_Show_AMPM_Type(TEnum_Show_AMPM::sap_No, false);
    display.P_Show_Year_Type(TEnum_Year_Type::yt_YYYY, false);
    display.P_Show_Day_Type(TEnum_Day_Type::sdt_None, false);
    TvnPopUpMenu menu;
    display.P_Add_Date_Menu(&menu);
    const auto w = [](const char* xcWord_ID) { return F_Word(QLatin1String(xcWord_ID)); };
    EXPECT_EQ(F_Outline(menu.F_Items()),
              QStringList({w("WD0001") + " [35]", "  " + w("WD0002") + " [5]", "  " + w("WD0003"),
                           "  " + w("WD0004"), "  " + w("WD0005"), "  -", "  " + w("WD0006"),
                           "  " + w("WD0007") + " [5]", "  -", "  " + w("WD0008") + " [5]", "  " + w("WD0009"), "  -",
                           "  " + w("WD0010"), "  " + w("WD0011"), "  " + w("WD0012") + " [5]"}));
    // Every caption is a text of the language file, none a bare word id.
    for (const QString& line : F_Outline(menu.F_Items())) {
        EXPECT_FALSE(line.contains(QStringLiteral("WD0"))) << line.toStdString();
    }

    // Choosing "MD_H" marks it alone and stores it.
    TvnMenuItem* entry = vntest::F_Menu_Entry(menu.F_Items(), display.Action_Show_DateTime_Type_dtt_MD_H);
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(gBasic_Configuration._DateTime_Type, TEnum_DateTime_Type::dtt_MD_H);
    EXPECT_EQ(F_Read_Configuration_String(QStringLiteral("_DateTime_Type"), QString()), QStringLiteral("dtt_MD_H"));
    EXPECT_EQ(display.Action_Show_DateTime_Type_dtt_MD_H->aImageIndex(), 5);
    EXPECT_EQ(display.Action_Show_DateTime_Type_dtt_YMD_HM->aImageIndex(), -1);
}

TEST_F(Shell_Actions, The_Task_Bar_Menu_Is_Filled_Afresh_With_Move_Hide_And_Close)
{
    TvnPopUpMenu menu;
    const QStringList expected{F_Word(QStringLiteral("WD0461")), QStringLiteral("-"),
                               F_Word(QStringLiteral("WD0048")) + QStringLiteral(" [57]"),
                               F_Word(QStringLiteral("WD0520")) + QStringLiteral(" [152]")};
    menu.P_Set_On_Popup([](QObject* xcSender) { gvnDM->avnShell_Actions()->P_on_Popup_vnTaskBarMenu(xcSender); });
    F_Actions().P_on_Popup_vnTaskBarMenu(&menu);
    EXPECT_EQ(F_Outline(menu.F_Items()), expected);
    // Opened again, the menu holds the same entries once.
    F_Actions().P_on_Popup_vnTaskBarMenu(&menu);
    EXPECT_EQ(F_Outline(menu.F_Items()), expected);
}

TEST_F(Shell_Actions, Move_Puts_The_Pointer_On_The_Middle_Of_The_Top_Edge_With_The_Size_All_Cursor)
{
    ASSERT_TRUE(F_Show_Active(*fWindow));
    F_Actions().Action_Move_Application->F_Execute();
    EXPECT_EQ(QCursor::pos(), fWindow->mapToGlobal(QPoint(fWindow->width() / 2, 0)));
    EXPECT_EQ(fWindow->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(Shell_Actions, The_Web_Site_Action_Names_And_Opens_The_Makers_Site)
{
    TvnBasic_Action& web = *F_Actions().Action_Go_To_The_Marvesh;
    const QString site = gvnProgram_Info->aVelnor_Site();
    ASSERT_FALSE(site.isEmpty());
    EXPECT_EQ(web.aCaption(), F_Word(QStringLiteral("WD0199")) + QStringLiteral(" : ") + site);
    EXPECT_EQ(web.aImageIndex(), 10);
    web.F_Execute();
    EXPECT_EQ(vntest::F_Fake_Platform().aOpened_Urls, QList<QUrl>{QUrl(site)});
}

TEST_F(Shell_Actions, The_Snap_Action_Follows_The_Setting_And_The_Start_Leaves_It_Off)
{
    // The setting is never loaded, so the prepared window does not snap.
    EXPECT_EQ(F_Screen_Snap_Distance(fWindow.get()), 0);
    gCommon_Configuration._Is_Snap_Effect = true;
    gCommon_Configuration._Snap_Distance = 20;
    F_Actions().Action_Snap_Effect->F_Execute();
    EXPECT_EQ(F_Screen_Snap_Distance(fWindow.get()), 20);
    gCommon_Configuration._Is_Snap_Effect = false;
    F_Actions().Action_Snap_Effect->F_Execute();
    EXPECT_EQ(F_Screen_Snap_Distance(fWindow.get()), 0);
    gCommon_Configuration._Snap_Distance = 0;
}
