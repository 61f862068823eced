// The hosts list keeps no entry's line of the hosts file: each line is made from its record as the file is written,
// by the hosts file's rule, and a change of a file that holds every entry's line is spliced into it. The file stays
// exactly what the entries make afresh, and the hash that finds entries by id follows every add, delete, delete-all
// and load.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "app/hosts/hosts_file_text.h"
#include "core/errors.h"
#include "core/storage/sqlite_query.h"
#include "tests/app/hosts/hosts_test_texts.h"
#include "tests/support/file_helpers.h"

#include <QCoreApplication>
#include <QList>
#include <QTest>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Hosts_List_Entry_Lines : public Hosts_List_Fixture
{
protected:
    // A, B (switched off) and C in the table, the list loaded, and the hosts file written once.
    void SetUp() override
    {
        Hosts_List_Fixture::SetUp();
        P_Load_Rows(QStringLiteral("(101, '10.0.0.1', 'a.example', 1), (102, '10.0.0.2', 'http://b.example/', 0), "
                                   "(103, '10.0.0.3', 'c.example', 1)"));
    }

    const TData_Host_Manager* F_Entry(const QString& xcUnique_ID) const
    {
        return static_cast<const TData_Host_Manager*>(fList->FF_Data_By_Unique_ID(xcUnique_ID));
    }
    QList<const TData_Host_Manager*> F_Entries() const
    {
        QList<const TData_Host_Manager*> entries;
        for (int index = 0; index < fList->F_Count(); ++index) {
            entries.append(static_cast<const TData_Host_Manager*>(fList->F_Item(index)));
        }
        return entries;
    }
    // The file as a rewrite from every entry the list holds makes it.
    QString F_Rewritten_Text() const
    {
        return F_Hosts_File_Text(QByteArray("127.0.0.1 localhost\n::1 localhost\n"), F_Entries(), gNow_Text);
    }
    QStringList F_Section_Lines() const { return vntest::F_Hosts_Section_Lines(F_Hosts_Text()); }
    // The ids the list holds, each looked up through the hash.
    QStringList F_Ids_Found(const QStringList& xcUnique_IDs) const
    {
        QStringList found;
        for (const QString& unique_ID : xcUnique_IDs) {
            if (const TData_Host_Manager* entry = F_Entry(unique_ID)) {
                EXPECT_EQ(entry->_Unique_ID, unique_ID);
                found.append(unique_ID);
            }
        }
        return found;
    }
};

struct TChange_Case
{
    const char* _Name;
    std::function<bool(TvnHost_Manager_ObjectList&)> _Change;
    QString _Changed_Line;
};

TEST_F(Hosts_List_Entry_Lines, A_Change_Or_A_Switch_Leaves_The_File_A_Rewrite_From_Every_Entry)
{
    const TChange_Case cases[] = {
        {"a change of IP and domain",
         [](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Change_Entry(QStringLiteral("102"), {QStringLiteral("10.9.9.9"), QStringLiteral("https://z.example/")});
         },
         QStringLiteral("# 10.9.9.9             z.example\n")},
        {"a switch on",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(QStringLiteral("102"), true); },
         QStringLiteral("10.9.9.9             z.example\n")},
        {"a switch off",
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(QStringLiteral("102"), false); },
         QStringLiteral("# 10.9.9.9             z.example\n")},
    };
    for (const TChange_Case& c : cases) {
        ASSERT_TRUE(c._Change(*fList)) << c._Name;
        EXPECT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << c._Name << ": spliced by the lines' places";
        EXPECT_EQ(F_Section_Lines().value(1), c._Changed_Line.chopped(1)) << c._Name;
        // The written file is exactly the one the entries make afresh.
        EXPECT_EQ(F_Hosts_Text(), F_Rewritten_Text()) << c._Name;
    }
}

// A load of a file that does not hold the entries' lines keeps no line for the first change: its rewrite makes
// every line from its record, and the hosts file's rule still leaves out the entry it refuses, and says so.
TEST_F(Hosts_List_Entry_Lines, The_First_Change_After_A_Load_Makes_Every_Line_By_The_Rule)
{
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (301, '10.0.0.1', 'a.example', 1), "
                                   "(302, '10.0.0.2', 'HTTPS://b.example/', 0), (303, '10.0.0.3', '한국.example', 1), "
                                   "(304, '10.0.0.4', 'http://c/https://d', 1);"));
    fList->P_on_Action_Refresh(nullptr);
    fTabs->setCurrentWidget(fList_Tab);
    fForm.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fList->aIs_Prepared_For_Changes(); })) << "the rows were painted";
    const QString before = F_Hosts_Text();
    vntest::F_Messages().P_Reset();

    ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("302"), true));
    ASSERT_EQ(F_Entries().size(), 7);
    EXPECT_EQ(F_Hosts_Text(), F_Rewritten_Text()) << "was:\n" << before.toStdString();
    // "c/d" (the schemes taken off) is no host name the file may hold: that entry has no line, and is told.
    EXPECT_FALSE(F_Hosts_Text().contains(QStringLiteral("c/d")));
    EXPECT_TRUE(F_Hosts_Text().contains(QStringLiteral("10.0.0.2             b.example\n")));
    EXPECT_TRUE(F_Hosts_Text().contains(QStringLiteral("10.0.0.3             xn--")));
    EXPECT_EQ(vntest::F_Messages().F_Texts().size(), 1) << "the left-out entry is told";
    EXPECT_FALSE(fList->aHosts_File_Writer().aHas_Line_Places()) << "a record without a line: no line per record";

    // The next change is spliced into the file, past the entry left out.
    ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("303"), false));
    EXPECT_EQ(F_Hosts_Text(), F_Rewritten_Text());
}

// Every line is made for the first change into a file of the lines' own, in parts: a change before they are all
// made is written from every entry, one after is a splice of them, and the rule still refuses the changed entry's
// name on that way; each file is byte for byte the rewrite from every entry.
TEST_F(Hosts_List_Entry_Lines, The_First_Change_Is_Written_From_The_Lines_Made_For_It)
{
    constexpr int cMany = 3000;
    struct TFirst_Case
    {
        const char* _Name;
        bool _Is_During_Preparation;
        std::function<bool(TvnHost_Manager_ObjectList&)> _Change;
        bool _Is_Told;
    };
    // A row switched on, halfway down the file.
    const QString middle = QString::number(5000 + cMany / 2 + 1);
    const TFirst_Case cases[] = {
        {"a switch of a middle row", false, [&](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(middle, false); }, false},
        {"an add", false,
         [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Add_Entry({QStringLiteral("10.7.7.7"), QStringLiteral("added.example")}); },
         false},
        {"a delete of the oldest row", false, [](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Delete_Data(QStringLiteral("5001")); }, false},
        {"an edit to a name the rule refuses", false,
         [&](TvnHost_Manager_ObjectList& xvList) {
             return xvList.F_Change_Entry(middle, {QStringLiteral("10.0.0.9"), QStringLiteral("bad name.example")});
         },
         true},
        {"a switch while the lines are made", true, [&](TvnHost_Manager_ObjectList& xvList) { return xvList.F_Switch_Data(middle, false); }, false},
    };
    for (const TFirst_Case& c : cases) {
        P_Seed_Entries_Behind_File(cMany);
        P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
        fList->P_Set_Section_Check_Part(std::chrono::nanoseconds(0));
        fList->PP_First_Load();
        fList->P_Prepare_For_Changes_In_Parts();
        QCoreApplication::processEvents();
        ASSERT_FALSE(fList->aIs_Prepared_For_Changes()) << c._Name << ": the lines are made in parts";
        if (!c._Is_During_Preparation) {
            for (int turn = 0; turn < 10000 && !fList->aIs_Prepared_For_Changes(); ++turn) {
                QCoreApplication::processEvents();
            }
            ASSERT_TRUE(fList->aHas_Prepared_Lines()) << c._Name;
        }
        const QString before = F_Hosts_Text();
        vntest::F_Messages().P_Reset();
        ASSERT_TRUE(c._Change(*fList)) << c._Name;
        EXPECT_FALSE(fList->aHas_Prepared_Lines()) << c._Name << ": the lines serve one change";
        EXPECT_NE(F_Hosts_Text(), before) << c._Name;
        EXPECT_EQ(F_Hosts_Text(), F_Rewritten_Text()) << c._Name;
        EXPECT_EQ(vntest::F_Messages().F_Texts().size(), c._Is_Told ? 1 : 0) << c._Name;
        EXPECT_EQ(F_Hosts_Text().contains(QStringLiteral("bad name")), false) << c._Name;
        // The next change is spliced into the file as written.
        ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("5002"), false)) << c._Name;
        EXPECT_EQ(F_Hosts_Text(), F_Rewritten_Text()) << c._Name;
    }
}

TEST_F(Hosts_List_Entry_Lines, A_Refused_Change_Leaves_The_File_As_It_Was)
{
    const QString kept = F_Hosts_Text();
    ASSERT_TRUE(kept.contains(QStringLiteral("\n10.0.0.3             c.example\n")));
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    query.P_Execute(QStringLiteral("DROP TABLE vnHost_Manager;"));
    EXPECT_FALSE(fList->F_Switch_Data(QStringLiteral("103"), false));
    EXPECT_EQ(F_Hosts_Text(), kept);
    EXPECT_TRUE(F_Entry(QStringLiteral("103"))->_Is_Use);
}

TEST_F(Hosts_List_Entry_Lines, The_Hash_Follows_Add_Delete_Delete_All_And_Load)
{
    const QStringList ids{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};
    EXPECT_EQ(F_Ids_Found(ids), ids) << "after the load";

    ASSERT_TRUE(fList->F_Add_Entry({QStringLiteral("10.0.0.4"), QStringLiteral("d.example")}));
    const QString added_ID = fList->F_Item(fList->F_Count() - 1)->_Unique_ID;
    EXPECT_EQ(F_Entry(added_ID), fList->F_Item(fList->F_Count() - 1)) << "after an add";

    ASSERT_TRUE(fList->F_Delete_Data(QStringLiteral("102")));
    EXPECT_EQ(F_Ids_Found(ids + QStringList{added_ID}), (QStringList{QStringLiteral("101"), QStringLiteral("103"), added_ID}))
        << "after a delete";
    EXPECT_FALSE(fList->FF_Delete_OJ_Data_By_Unique_ID(QStringLiteral("102"))) << "a deleted id is found no more";

    ASSERT_TRUE(fList->FF_Delete_Datas());
    EXPECT_EQ(F_Ids_Found(ids + QStringList{added_ID}), QStringList()) << "after delete all";

    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (201, '10.0.0.1', 'a.example', 1);"));
    fList->P_on_Action_Refresh(nullptr);
    EXPECT_EQ(F_Ids_Found(ids + QStringList{QStringLiteral("201")}), QStringList{QStringLiteral("201")})
        << "after a load";
    fList->P_Prepare_For_Changes();
    ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("201"), false));
    EXPECT_EQ(F_Section_Lines(), QStringList{QStringLiteral("# 10.0.0.1             a.example")})
        << "a load's entries are written from their records at the first change";
}

// A delete that stops after its record was freed (a refusal before the rewrite) leaves the file as it was. The entry
// added next, which the allocator may well make where the deleted one lay, gets its own line, and the deleted entry's
// line goes.
TEST_F(Hosts_List_Entry_Lines, An_Add_After_A_Delete_That_Stopped_Midway_Writes_The_Added_Entry)
{
    IObjectList_Panel_View& view = *fList->avnPV();
    const TEvent_ObjectList_Event handler = view.aOn_ObjectList_Event();
    view.P_Set_On_ObjectList_Event([handler](const TRecord_Event& xcRecord, TData_Work_Mother* xcData) {
        if (xcRecord._Event == TEnum_ObjectList_Event::oe_After_Delete_PV_Item) {
            throw EvnError(QStringLiteral("The row could not be removed."));
        }
        if (handler) {
            handler(xcRecord, xcData);
        }
    });
    // The newest entry: the first line of the file's section, where the next added entry goes.
    const QString newest = fList->F_Item(fList->F_Count() - 1)->_Unique_ID;
    EXPECT_FALSE(fList->F_Delete_Data(newest));
    view.P_Set_On_ObjectList_Event(handler);
    ASSERT_EQ(F_Entry(newest), nullptr) << "the record was freed before the refusal";

    ASSERT_TRUE(fList->F_Add_Entry({QStringLiteral("10.0.0.9"), QStringLiteral("added.example")}));
    EXPECT_EQ(F_Hosts_Text(), F_Rewritten_Text());
    EXPECT_EQ(F_Section_Lines().value(0), QStringLiteral("10.0.0.9             added.example"));
}

}  // namespace
