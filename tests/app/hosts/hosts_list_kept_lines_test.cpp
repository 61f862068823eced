// The hosts list keeps each entry's encoded line of the hosts file (in its writer's section) and finds entries by id
// through a hash: a change or a switch makes the changed entry's line again and no other, the file stays exactly
// what the entries make afresh, and the hash follows every add, delete, delete-all and load.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "app/hosts/hosts_file_text.h"
#include "core/errors.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/file_helpers.h"

#include <QList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Hosts_List_Kept_Lines : public Hosts_List_Fixture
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
    const TvnHosts_Section_Lines& F_Section() const { return fList->aHosts_File_Writer().aSection_Lines(); }
    // The line kept for the entry of the id: the file lists the last entry first.
    QByteArrayView F_Kept_Line(const QString& xcUnique_ID) const
    {
        const QList<const TData_Host_Manager*> entries = F_Entries();
        for (qsizetype index = 0; index < entries.size(); ++index) {
            if (entries.at(index)->_Unique_ID == xcUnique_ID) {
                return F_Section().F_Line(entries.size() - 1 - index);
            }
        }
        return {};
    }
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

TEST_F(Hosts_List_Kept_Lines, A_Change_Or_A_Switch_Makes_Only_The_Changed_Line_Again)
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
        EXPECT_EQ(QString::fromUtf8(F_Kept_Line(QStringLiteral("102"))), c._Changed_Line) << c._Name;
        EXPECT_EQ(F_Section().aLines_Made(), 1) << c._Name;
        // The written file is exactly the one the entries make afresh.
        EXPECT_EQ(F_Hosts_Text(), F_Hosts_File_Text(QByteArray("127.0.0.1 localhost\n::1 localhost\n"), F_Entries(),
                                                   gNow_Text))
            << c._Name;
    }
}

TEST_F(Hosts_List_Kept_Lines, A_Load_Keeps_Every_Line_As_The_Entry_Makes_It_One_After_Another)
{
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    query.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (301, '10.0.0.1', 'a.example', 1), "
                                   "(302, '10.0.0.2', 'HTTPS://b.example/', 0), (303, '10.0.0.3', '한국.example', 1), "
                                   "(304, '10.0.0.4', 'http://c/https://d', 1);"));
    fList->P_on_Action_Refresh(nullptr);
    EXPECT_FALSE(fList->aIs_Prepared_For_Changes()) << "the lines wait until the rows stand on the screen";
    fTabs->setCurrentWidget(fList_Tab);
    fForm.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fList->aIs_Prepared_For_Changes(); }))
        << "the rows were painted, and the lines were not made";
    const QList<const TData_Host_Manager*> entries = F_Entries();
    ASSERT_EQ(entries.size(), 7);
    // "c/d" (the schemes taken off) is no host name the file may hold: that entry has no line.
    EXPECT_EQ(F_Section().aLines_Made(), 6) << "each line made once after the load";
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const TData_Host_Manager& entry = *entries.at(index);
        EXPECT_EQ(F_Kept_Line(entry._Unique_ID), F_Hosts_Entry_Line_Bytes(entry)) << entry._Unique_ID.F_Text().toStdString();
        if (index > 0) {
            const QByteArrayView later = F_Kept_Line(entries.at(index - 1)->_Unique_ID);
            const QByteArrayView line = F_Kept_Line(entry._Unique_ID);
            EXPECT_EQ(line.constData() + line.size(), later.constData())
                << "the lines lie one after another, the last entry's first: " << entry._Unique_ID.F_Text().toStdString();
        }
    }
    // A changed entry's line is made again, and no other.
    ASSERT_TRUE(fList->F_Switch_Data(QStringLiteral("302"), true));
    EXPECT_EQ(F_Kept_Line(QStringLiteral("302")), QByteArrayView("10.0.0.2             b.example\n"));
    EXPECT_EQ(F_Section().aLines_Made(), 1);
}

TEST_F(Hosts_List_Kept_Lines, A_Refused_Change_Keeps_The_Old_Line)
{
    const QByteArray kept = F_Kept_Line(QStringLiteral("103")).toByteArray();
    ASSERT_EQ(kept, QByteArray("10.0.0.3             c.example\n"));
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    query.P_Execute(QStringLiteral("DROP TABLE vnHost_Manager;"));
    EXPECT_FALSE(fList->F_Switch_Data(QStringLiteral("103"), false));
    EXPECT_EQ(F_Kept_Line(QStringLiteral("103")), kept);
    EXPECT_TRUE(F_Entry(QStringLiteral("103"))->_Is_Use);
}

TEST_F(Hosts_List_Kept_Lines, The_Hash_Follows_Add_Delete_Delete_All_And_Load)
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
    EXPECT_EQ(F_Kept_Line(QStringLiteral("201")), QByteArrayView("10.0.0.1             a.example\n"))
        << "a load's entries have their lines kept, ready for the first change";
}

// A delete that stops after its record was freed (a refusal before the rewrite) leaves the file as it was. The entry
// added next, which the allocator may well make where the deleted one lay, at the same place of the file, still gets
// its own line, and the deleted entry's line goes.
TEST_F(Hosts_List_Kept_Lines, An_Add_After_A_Delete_That_Stopped_Midway_Writes_The_Added_Entry)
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
    EXPECT_EQ(F_Hosts_Text(), F_Hosts_File_Text(QByteArray("127.0.0.1 localhost\n::1 localhost\n"), F_Entries(),
                                               gNow_Text));
    EXPECT_EQ(F_Kept_Line(fList->F_Item(fList->F_Count() - 1)->_Unique_ID),
              QByteArrayView("10.0.0.9             added.example\n"));
}

}  // namespace
