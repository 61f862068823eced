#pragma once
// A form with the list and file tabs, the hosts list on them, and the hosts file in the test's folder ("Comspec"
// points there).

#include "app/hosts/host_manager_object_list.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_table.h"
#include "controls/memo.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/sqlite_query.h"
#include "lists/object_list_panel_view.h"
#include "lists/panel_view.h"
#include "tests/support/file_helpers.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

class Hosts_List_Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        gNow_Text = QStringLiteral("2013-12-19 14:30:00");
        fd_System = vntest::F_Temp_Folder() + QStringLiteral("Windows/system32/");
        ASSERT_TRUE(QDir().mkpath(fd_System + QStringLiteral("drivers/etc")));
        qputenv("COMSPEC", (fd_System + QStringLiteral("cmd.exe")).toUtf8());
        P_Install_Panel_View_Factory(&F_New_Panel_View);

        fForm.resize(640, 480);
        fTabs = new QTabWidget(&fForm);
        fList_Tab = new QWidget;
        fFile_Tab = new QWidget;
        fTabs->addTab(fList_Tab, QString());
        fTabs->addTab(fFile_Tab, QString());
        fMemo = new TvnMemo(fFile_Tab);
        // The file tab is the current one, so the memo follows every rewrite at once.
        fTabs->setCurrentWidget(fFile_Tab);

        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
    }
    void TearDown() override
    {
        fList.reset();
        P_Install_Panel_View_Factory(nullptr);
        qunsetenv("COMSPEC");
    }

    // The list the test works, in place of the one before it, set up on the fixture's tabs and prepared.
    void P_Use_List(std::unique_ptr<TvnHost_Manager_ObjectList> xvList)
    {
        fList.reset();
        fList = std::move(xvList);
        fList->P_Set_Form(&fForm);
        fList->P_Set_WinControl_For_Parent(fList_Tab);
        fList->P_Set_d_Database(gd_Program_Database);
        fList->P_Set_Table_Name(QStringLiteral("vnHost_Manager"));
        fList->P_Set_TabSheet_Document(fFile_Tab);
        fList->P_Set_vnMemo_Document(fMemo);
        fList->PP_Prepare();
        ASSERT_NE(fList->avnPV(), nullptr);
    }

    // The system's two lines in the hosts file, the rows (an SQL VALUES list) in the table, the list loaded and the
    // hosts file written once from it.
    void P_Load_Rows(const QString& xcValues)
    {
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n::1 localhost\n"));
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES ") + xcValues + QLatin1Char(';'));
        fList->PP_First_Load();
        fList->P_Save_To_d_Hosts();
    }

    // Entries 1 to xcCount in the table in place of its rows, ids 1001 on; every third switched off.
    static void P_Seed_Entries(int xcCount)
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager;"));
        if (xcCount == 0) {
            return;
        }
        query.P_Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO vnHost_Manager SELECT 1000 + i, '10.0.' || (i / 250) || '.' || "
                                       "(i % 250), 'h' || i || '.example', i % 3 <> 0 FROM n;")
                            .arg(xcCount));
    }

    // The hosts file written from one entry, then that entry replaced in the table by so many others that the file
    // lacks (ids from 5001, their names p1.example on, every fourth switched off).
    void P_Seed_Entries_Behind_File(int xcCount)
    {
        P_Load_Rows(QStringLiteral("(1, '10.0.0.1', 'first.example', 1)"));
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager;"));
        query.P_Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO vnHost_Manager SELECT 5000 + i, '10.1.' || (i / 250) || '.' || "
                                       "(i % 250), 'p' || i || '.example', i % 4 <> 0 FROM n;")
                            .arg(xcCount));
    }

    // The file a rewrite from the table's entries writes over a file of these bytes.
    static QByteArray F_Rewrite_From_Table(const QByteArray& xcBefore)
    {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        const std::vector<std::unique_ptr<TData_Host_Manager>> entries = F_Load_Host_Entries(query);
        QList<const TData_Host_Manager*> list;
        list.reserve(static_cast<qsizetype>(entries.size()));
        for (const auto& entry : entries) {
            list.append(entry.get());
        }
        return F_Hosts_File_Text(xcBefore, list, gNow_Text).toUtf8();
    }

    QString F_Hosts() const { return fd_System + QStringLiteral("drivers/etc/hosts"); }
    // The hosts file replaced by a file of these bytes, as a copy restored over it is: another file (inode) in its
    // place.
    bool F_Replace_Hosts(const QByteArray& xcBytes) const
    {
        const QString d_copy = F_Hosts() + QStringLiteral(".copy");
        return vntest::F_Write_File(d_copy, xcBytes) && QFile::remove(F_Hosts()) && QFile::rename(d_copy, F_Hosts());
    }
    QString F_Hosts_Text() const { return QString::fromUtf8(vntest::F_Read_File(F_Hosts())); }
    // The table's rows, first columns joined with "|".
    static QStringList F_Stored(const QString& xcColumns = QStringLiteral("*"), int xcColumn_Count = 4)
    {
        return vntest::F_Rows(gd_Program_Database,
                              "SELECT " + xcColumns + " FROM vnHost_Manager ORDER BY _Unique_ID", xcColumn_Count);
    }

    QWidget fForm;
    QTabWidget* fTabs = nullptr;
    QWidget* fList_Tab = nullptr;
    QWidget* fFile_Tab = nullptr;
    TvnMemo* fMemo = nullptr;
    QString fd_System;
    std::unique_ptr<TvnHost_Manager_ObjectList> fList;
};
