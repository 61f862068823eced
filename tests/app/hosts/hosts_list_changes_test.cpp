// Each thing the user does with the hosts entries (add, change, switch, delete, delete all), through the program's
// own path, once with a table that takes it and once for each way a table refuses: a refused change is shown and
// leaves the list, the table and the hosts file exactly as they were; one that is taken changes all three.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "controls/basic_action.h"
#include "controls/views/list_item.h"
#include "controls/views/list_view.h"
#include "core/message_functions.h"
#include "core/storage/sqlite_query.h"
#include "lists/standard_actions.h"
#include "tests/app/hosts/hosts_test_texts.h"
#include "tests/support/file_helpers.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <tuple>

namespace {

class Hosts_List_Changes;

// What the user does, and what the list (rows from the top: use, IP, domain), the table (rows in id order: IP,
// domain, use) and the hosts file (the section's entry lines) hold once the table took it.
struct TIntent
{
    const char* _Name;
    std::function<void(Hosts_List_Changes&)> _Do;
    int _Questions;
    QStringList _Shown;
    QString _Selected;
    QStringList _Stored;
    QStringList _Lines;
};

// How the table answers: it takes the change, or refuses it in one of the ways a real table does.
enum class TTable
{
    Takes_It,
    Dropped,
    Locked_By_Another_Program,
};

struct TTable_Case
{
    const char* _Name;
    TTable _Table;
};

void PrintTo(const TIntent& xcIntent, std::ostream* xvOut)
{
    *xvOut << xcIntent._Name;
}
void PrintTo(const TTable_Case& xcTable, std::ostream* xvOut)
{
    *xvOut << xcTable._Name;
}

class Hosts_List_Changes : public Hosts_List_Fixture,
                           public ::testing::WithParamInterface<std::tuple<TIntent, TTable_Case>>
{
public:
    using Hosts_List_Fixture::fList;

    // A, B (switched off) and C in the table, the list loaded (C on top, selected), and the hosts file written
    // from them below the system's lines.
    void SetUp() override
    {
        Hosts_List_Fixture::SetUp();
        P_Load_Rows(QStringLiteral("(101, '10.0.0.1', 'a.example', 1), (102, '10.0.0.2', 'b.example', 0), "
                                   "(103, '10.0.0.3', 'c.example', 1)"));
    }

    TvnListView& F_View() const { return *fList->avnPV()->avnListView(); }
    TvnAction& F_Actions() const { return *fList->avnPV()->avnAction(); }

    // The user switches the check box of the entry's row with the space bar.
    void P_Press_Space_On(const QString& xcUnique_ID)
    {
        F_View().setCurrentItem(F_View().F_Search_By_Unique_ID(xcUnique_ID, true));
        QTest::keyClick(&F_View(), Qt::Key_Space);
    }

    QStringList F_Rows_Shown() const { return vntest::F_Hosts_Rows_Shown(F_View()); }
    QString F_Selected_Domain() const
    {
        const QList<TvnListItem*> selected = F_View().F_List_Of_Selected_ListItem();
        return selected.isEmpty() ? QString() : selected.first()->text(2);
    }
    // The records: id, IP, domain and use.
    QStringList F_Records() const
    {
        QStringList records;
        for (int index = 0; index < fList->F_Count(); ++index) {
            const auto* entry = static_cast<const TData_Host_Manager*>(fList->F_Item(index));
            records.append(QStringList{entry->_Unique_ID, entry->_IP, entry->_Domain, entry->_Is_Use ? "1" : "0"}
                               .join('|'));
        }
        return records;
    }
    static QStringList F_Table() { return F_Stored(QStringLiteral("_IP, _Domain, _Is_Use"), 3); }
    static bool F_Has_Table()
    {
        return !vntest::F_Rows(gd_Program_Database,
                               QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'vnHost_Manager'"))
                    .isEmpty();
    }
};

const TIntent cIntents[] = {
    {"add",
     [](Hosts_List_Changes& xvTest) { xvTest.fList->F_Add_Entry({QStringLiteral("10.0.0.4"), QStringLiteral("d.example")}); },
     0,
     {"1|10.0.0.4|d.example", "1|10.0.0.3|c.example", "0|10.0.0.2|b.example", "1|10.0.0.1|a.example"},
     "d.example",
     {"10.0.0.1|a.example|1", "10.0.0.2|b.example|0", "10.0.0.3|c.example|1", "10.0.0.4|d.example|1"},
     {vntest::F_Hosts_Line("10.0.0.4", "d.example"), vntest::F_Hosts_Line("10.0.0.3", "c.example"),
      vntest::F_Hosts_Line("10.0.0.2", "b.example", false), vntest::F_Hosts_Line("10.0.0.1", "a.example")}},
    {"change",
     [](Hosts_List_Changes& xvTest) {
         xvTest.fList->F_Change_Entry(QStringLiteral("102"), {QStringLiteral("10.0.0.22"), QStringLiteral("b2.example")});
     },
     0,
     {"1|10.0.0.3|c.example", "0|10.0.0.22|b2.example", "1|10.0.0.1|a.example"},
     "c.example",
     {"10.0.0.1|a.example|1", "10.0.0.22|b2.example|0", "10.0.0.3|c.example|1"},
     {vntest::F_Hosts_Line("10.0.0.3", "c.example"), vntest::F_Hosts_Line("10.0.0.22", "b2.example", false),
      vntest::F_Hosts_Line("10.0.0.1", "a.example")}},
    {"switch",
     [](Hosts_List_Changes& xvTest) { xvTest.P_Press_Space_On(QStringLiteral("102")); },
     0,
     {"1|10.0.0.3|c.example", "1|10.0.0.2|b.example", "1|10.0.0.1|a.example"},
     "b.example",
     {"10.0.0.1|a.example|1", "10.0.0.2|b.example|1", "10.0.0.3|c.example|1"},
     {vntest::F_Hosts_Line("10.0.0.3", "c.example"), vntest::F_Hosts_Line("10.0.0.2", "b.example"),
      vntest::F_Hosts_Line("10.0.0.1", "a.example")}},
    {"delete",
     [](Hosts_List_Changes& xvTest) {
         vntest::F_Messages().P_Queue_Answers({mrOk});
         xvTest.F_Actions().Action_Delete->F_Execute();
     },
     1,
     {"0|10.0.0.2|b.example", "1|10.0.0.1|a.example"},
     "b.example",
     {"10.0.0.1|a.example|1", "10.0.0.2|b.example|0"},
     {vntest::F_Hosts_Line("10.0.0.2", "b.example", false), vntest::F_Hosts_Line("10.0.0.1", "a.example")}},
    {"delete_all",
     [](Hosts_List_Changes& xvTest) {
         vntest::F_Messages().P_Queue_Answers({mrOk});
         xvTest.F_Actions().Action_Delete_All->F_Execute();
     },
     1,
     {},
     QString(),
     {},
     {}},
};

const TTable_Case cTables[] = {
    {"taken", TTable::Takes_It},
    {"refused_by_a_dropped_table", TTable::Dropped},
    {"refused_by_a_database_locked_by_another_program", TTable::Locked_By_Another_Program},
};

TEST_P(Hosts_List_Changes, a_refused_table_changes_nothing_and_a_taken_one_changes_list_table_and_hosts_file)
{
    const auto& [intent, table] = GetParam();
    const QStringList shown_Before = F_Rows_Shown();
    const QStringList records_Before = F_Records();
    const QStringList stored_Before = F_Table();
    const QByteArray file_Before = vntest::F_Read_File(F_Hosts());
    ASSERT_EQ(shown_Before.size(), 3);
    ASSERT_EQ(F_Selected_Domain(), QStringLiteral("c.example"));

    if (table._Table == TTable::Dropped) {
        TvnSQLite query;
        query.P_Set_d_Database(gd_Program_Database);
        query.P_Drop_Table(QStringLiteral("vnHost_Manager"));
    }
    std::optional<vntest::TExclusive_Lock> lock;
    if (table._Table == TTable::Locked_By_Another_Program) {
        lock.emplace(gd_Program_Database);
    }
    intent._Do(*this);
    lock.reset();

    if (table._Table != TTable::Takes_It) {
        ASSERT_EQ(vntest::F_Messages().aShown().size(), intent._Questions + 1) << "the refusal is shown";
        EXPECT_FALSE(vntest::F_Messages().F_Texts().last().isEmpty());
        EXPECT_EQ(F_Rows_Shown(), shown_Before) << "a switched check box goes back";
        EXPECT_EQ(F_Records(), records_Before);
        if (table._Table == TTable::Dropped) {
            EXPECT_FALSE(F_Has_Table());
        } else {
            EXPECT_EQ(F_Table(), stored_Before);
        }
        EXPECT_EQ(vntest::F_Read_File(F_Hosts()), file_Before);
        return;
    }
    EXPECT_EQ(vntest::F_Messages().aShown().size(), intent._Questions) << "nothing but the question";
    EXPECT_EQ(F_Rows_Shown(), intent._Shown);
    EXPECT_EQ(F_Selected_Domain(), intent._Selected);
    EXPECT_EQ(F_Records().size(), intent._Shown.size());
    EXPECT_EQ(F_Table(), intent._Stored);
    const QString file = QString::fromUtf8(vntest::F_Read_File(F_Hosts()));
    EXPECT_TRUE(file.startsWith(QStringLiteral("127.0.0.1 localhost\n::1 localhost\n")));
    EXPECT_EQ(vntest::F_Hosts_Section_Lines(file), intent._Lines);
    EXPECT_EQ(fMemo->toPlainText(), file) << "the file tab follows";
    if (intent._Shown.isEmpty()) {
        EXPECT_TRUE(F_View().isHidden()) << "the empty list's text stands in for the view";
    } else {
        EXPECT_EQ(F_View().topLevelItem(0)->text(0), QString::number(intent._Shown.size()))
            << "serial numbers count down from the total";
    }
}

INSTANTIATE_TEST_SUITE_P(Intents, Hosts_List_Changes,
                         ::testing::Combine(::testing::ValuesIn(cIntents), ::testing::ValuesIn(cTables)),
                         [](const auto& xcInfo) {
                             return std::string(std::get<0>(xcInfo.param)._Name) + "_"
                                    + std::get<1>(xcInfo.param)._Name;
                         });

}  // namespace
