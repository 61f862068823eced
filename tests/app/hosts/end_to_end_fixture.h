#pragma once
// The whole program in the test process: the data module, the hosts manager's data module and the main window,
// started as the program starts them, over a core folder and a hosts file in the test's temporary folder
// ("Comspec" points there), with the test environment's fixed clock and scripted messages. A test seeds the table
// and the hosts file first, then starts the program and works it through its widgets.

#include "app/data_module.h"
#include "app/hosts/add_modify_dialog.h"
#include "app/hosts/dm_main.h"
#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/hosts_table.h"
#include "app/hosts/main_window.h"
#include "controls/memo.h"
#include "controls/page_control.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "core/form_census.h"
#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "lists/object_list_panel_view.h"
#include "lists/panel_view.h"
#include "services/messenger.h"
#include "tests/app/hosts/hosts_test_texts.h"
#include "tests/support/file_helpers.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"
#include "windows/form_census_of_widgets.h"

#include <QApplication>
#include <QDir>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

class End_To_End_Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        fd_System = vntest::F_Temp_Folder() + QStringLiteral("Windows/system32/");
        ASSERT_TRUE(QDir().mkpath(fd_System + QStringLiteral("drivers/etc")));
        qputenv("COMSPEC", (fd_System + QStringLiteral("cmd.exe")).toUtf8());
        gIs_Need_Table_Update = true;
        P_Prepare_Host_Manager_Table(gd_Program_Database);
    }
    void TearDown() override
    {
        fForm.reset();
        fDM_Main.reset();
        delete std::exchange(gvnDM, nullptr);
        delete std::exchange(gvnCommunicate_Application, nullptr);
        P_Install_Panel_View_Factory(nullptr);
        P_Install_Form_Census(nullptr);
        gIs_Close_Allowed = false;
        qunsetenv("COMSPEC");
    }

    // Rows "id|ip|domain|use" put into the table before the start.
    static void P_Seed(const QStringList& xcRows)
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        for (const QString& row : xcRows) {
            const QStringList fields = row.split(QLatin1Char('|'));
            query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (%1, '%2', '%3', %4);")
                                .arg(fields[0], fields[1], fields[2], fields[3]));
        }
    }

    // Starts the program as its entry does: the main window is only shown (nothing here activates it or focuses a
    // control); waits for the end of the first load.
    void P_Start()
    {
        P_Install_Widget_Form_Census();
        gvnCommunicate_Application = new TvnCommunicate_Application;
        P_Install_Panel_View_Factory(&F_New_Panel_View);
        gvnDM = new TvnDM;
        fDM_Main = std::make_unique<TDM_Main>();
        fForm = std::make_unique<TForm_Main_Host_Manager>();
        fForm->show();
        ASSERT_TRUE(QTest::qWaitFor([] {
            return gvnHost_Manager_ObjectList != nullptr && gvnHost_Manager_ObjectList->aIs_Finished_First_Load();
        }));
    }

    // A key pressed and released at the keyboard: it reaches the control that has the focus, else the active
    // window, else the main window (a window that has the keyboard without being active).
    void P_Press_Key(Qt::Key xcKey, Qt::KeyboardModifiers xcModifiers = Qt::NoModifier) const
    {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            target = QApplication::activeWindow();
        }
        if (target == nullptr) {
            target = fForm->focusWidget() != nullptr ? fForm->focusWidget() : fForm.get();
        }
        QTest::keyClick(target, xcKey, xcModifiers);
    }

    // Typed at the keyboard: each character goes to the control that has the focus when it is typed.
    void P_Type(const QString& xcText) const
    {
        for (const QChar character : xcText) {
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
        }
    }

    // A click on the page control's tab, as the mouse does it.
    void P_Click_Tab(int xcIndex) const
    {
        QTabBar* tabs = fForm->vnPageControl_Main->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(xcIndex).center());
    }

    TvnHost_Manager_ObjectList& F_Hosts() const { return *gvnHost_Manager_ObjectList; }
    TvnListView& F_View() const { return *F_Hosts().avnPV()->avnListView(); }
    TvnAction& F_Actions() const { return *F_Hosts().avnPV()->avnAction(); }

    // The rows of the list view from the top: check state, IP and domain.
    QStringList F_Rows_Shown() const { return vntest::F_Hosts_Rows_Shown(F_View()); }
    // The table's rows in id order: "ip|domain|use".
    static QStringList F_Table_Rows()
    {
        return vntest::F_Rows(gd_Program_Database,
                              QStringLiteral("SELECT _IP, _Domain, _Is_Use FROM vnHost_Manager ORDER BY _Unique_ID"),
                              3);
    }
    static QStringList F_Table_IDs()
    {
        return vntest::F_Rows(gd_Program_Database,
                              QStringLiteral("SELECT _Unique_ID FROM vnHost_Manager ORDER BY _Unique_ID"), 1);
    }
    QString F_Hosts_File() const { return fd_System + QStringLiteral("drivers/etc/hosts"); }
    QString F_Hosts_Text() const { return QString::fromUtf8(vntest::F_Read_File(F_Hosts_File())); }
    // The hosts file's lines between the program's section head (the dash line, "Added by", the dash line, a blank)
    // and its closing line.
    QStringList F_Section_Lines() const { return vntest::F_Hosts_Section_Lines(F_Hosts_Text()); }
    static QString F_Line(const QString& xcIP, const QString& xcDomain, bool xcIs_Use = true)
    {
        return vntest::F_Hosts_Line(xcIP, xcDomain, xcIs_Use);
    }

    // The file tab's text as the user sees it: the file tab is made the current one first.
    QString F_File_Tab_Text() const
    {
        fForm->vnPageControl_Main->setCurrentWidget(fForm->TabSheet_Document);
        return fForm->vnMemo_Document->toPlainText();
    }

    // The centre of a row's check box in the list view's viewport.
    QPoint F_Check_Box_Centre(int xcIndex) const
    {
        const TvnListItem* row = F_View().topLevelItem(xcIndex);
        QStyleOptionViewItem option;
        option.initFrom(&F_View());
        option.rect = F_View().visualItemRect(row);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = row->checkState(0);
        return F_View().style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &F_View()).center();
    }
    QPoint F_Row_Centre(int xcIndex) const
    {
        return F_View().visualItemRect(F_View().topLevelItem(xcIndex)).center();
    }

    // Runs the step in the add/modify dialog once it is shown and set up (polled, so that nothing waits before the
    // dialog's own loop runs).
    static void P_In_Dialog(std::function<void(TForm_Add_o_Modify&)> xcStep)
    {
        auto* poll = new QTimer();
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, xcStep = std::move(xcStep)] {
            TForm_Add_o_Modify* dialog = gForm_Add_o_Modify;
            if (dialog && dialog->isVisible() && dialog->mIs_Finished_Load && !dialog->aIs_Delay_Execute_Pending()) {
                poll->stop();
                poll->deleteLater();
                xcStep(*dialog);
            }
        });
        poll->start();
    }

    QString fd_System;
    std::unique_ptr<TDM_Main> fDM_Main;
    std::unique_ptr<TForm_Main_Host_Manager> fForm;
};
