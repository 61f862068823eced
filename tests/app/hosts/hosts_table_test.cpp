/*
 * Exercises the hosts table functions against an SQLite database: preparing the table, then
 * inserting, updating, loading and counting entries. The fixture prepares the table before each
 * test and binds one shared query object to the same database. Results are checked at three
 * levels: the exact SQL text a trace records, the raw rows as stored, and the entries as loaded.
 * The levels differ on purpose, since a value may be stored in another form than the one the
 * caller gave or gets back.
 */
#include "app/hosts/hosts_table.h"
#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

TData_Host_Manager F_Entry(const QString& xcID, const QString& xcIP, const QString& xcDomain, bool xcIs_Use)
{
    TData_Host_Manager entry;
    entry._Unique_ID = xcID;
    entry._IP = xcIP;
    entry._Domain = xcDomain;
    entry._Is_Use = xcIs_Use;
    return entry;
}

class Hosts_Table : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        // P_Prepare_Host_Manager_Table issues no statement while this flag is false, so it must be
        // set before the call. One test leaves it false, which is why it is set again for every
        // test.
        gIs_Need_Table_Update = true;
        P_Prepare_Host_Manager_Table(gd_Program_Database);
        fQuery.P_Set_d_Database(gd_Program_Database);
    }

    QStringList F_Stored_Rows() const
    {
        // Reads the table without F_Load_Host_Entries, so the stored form of a value stays
        // visible. The order by ID makes the result independent of the order of insertion.
        return vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT * FROM vnHost_Manager ORDER BY _Unique_ID"), 4);
    }

    TvnSQLite fQuery;
};

}  // namespace

TEST_F(Hosts_Table, Is_Declared_With_Its_Four_Columns)
{
    // SQLite keeps the text of the CREATE statement, so even a change in spacing fails here. As
    // INTEGER PRIMARY KEY, _Unique_ID holds integers, although entries carry it as text.
    EXPECT_EQ(vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'vnHost_Manager'")),
              QStringList{QStringLiteral("CREATE TABLE vnHost_Manager (_Unique_ID INTEGER PRIMARY KEY NOT NULL DEFAULT 0,"
                                         "_IP Char (40) NULL ,_Domain Char (40) NULL ,_Is_Use Boolean NOT NULL DEFAULT 0)")});
}

TEST_F(Hosts_Table, A_Second_Preparation_Of_The_Same_Build_Changes_Nothing)
{
    P_Insert_Host_Entry(fQuery, F_Entry(QStringLiteral("100"), QStringLiteral("1.1.1.1"), QStringLiteral("a"), true));
    // Starts after the insert, so that only the preparation is recorded.
    vntest::TStatement_Trace trace;
    P_Prepare_Host_Manager_Table(gd_Program_Database);
    EXPECT_EQ(trace.F_Statements_Besides_Opening(),
              (QStringList{QStringLiteral("PRAGMA table_info(vnHost_Manager)"),
                           QStringLiteral("PRAGMA table_info(vnHost_Manager)")}));
    trace.P_Clear();
    gIs_Need_Table_Update = false;
    P_Prepare_Host_Manager_Table(gd_Program_Database);
    EXPECT_TRUE(trace.aStatements().isEmpty());
    EXPECT_EQ(F_Stored_Rows(), QStringList{QStringLiteral("100|1.1.1.1|a|1")});
}

TEST_F(Hosts_Table, Insert_Update_And_Load_In_Unique_ID_Order)
{
    vntest::TStatement_Trace trace;
    TvnSQLite query;  // opened while the trace records
    query.P_Set_d_Database(gd_Program_Database);
    // The larger ID goes in first, so the ascending order expected from the load differs from the
    // order of insertion.
    P_Insert_Host_Entry(query, F_Entry(QStringLiteral("1387463415"), QStringLiteral("10.0.0.2"), QStringLiteral("b.example"), true));
    P_Insert_Host_Entry(query, F_Entry(QStringLiteral("1387463400"), QStringLiteral("10.0.0.1"), QStringLiteral("a.example"), false));
    P_Update_Host_Entry(query, F_Entry(QStringLiteral("1387463400"), QStringLiteral("10.0.0.9"), QStringLiteral("a.example"), true));
    // The text is compared exactly, including the missing blank before WHERE, which SQLite accepts
    // because the closing quote ends the value. The update writes the unchanged domain too.
    EXPECT_EQ(trace.F_Statements_Besides_Opening(),
              (QStringList{
                  QStringLiteral("INSERT INTO vnHost_Manager (_Unique_ID,_IP,_Domain,_Is_Use) VALUES "
                                 "('1387463415','10.0.0.2','b.example','1')"),
                  QStringLiteral("INSERT INTO vnHost_Manager (_Unique_ID,_IP,_Domain,_Is_Use) VALUES "
                                 "('1387463400','10.0.0.1','a.example','0')"),
                  QStringLiteral("UPDATE vnHost_Manager SET `_IP` =  '10.0.0.9',`_Domain` =  'a.example',`_Is_Use` =  '1'"
                                 "WHERE _Unique_ID = '1387463400'")}));

    const auto entries = F_Load_Host_Entries(fQuery);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->_Unique_ID, QStringLiteral("1387463400"));
    EXPECT_EQ(entries[0]->_IP, QStringLiteral("10.0.0.9"));
    EXPECT_TRUE(entries[0]->_Is_Use);
    EXPECT_EQ(entries[1]->_Unique_ID, QStringLiteral("1387463415"));
    EXPECT_EQ(entries[1]->_Domain, QStringLiteral("b.example"));
}

TEST_F(Hosts_Table, The_Count_In_Use_Is_That_Of_The_Loaded_Entries_In_Use_Whatever_Value_Is_Stored)
{
    // Values another program may have stored: the column's numeric affinity keeps some as the integer 1, others as
    // they came.
    const QStringList stored{QStringLiteral("1"),     QStringLiteral("0"),      QStringLiteral("'1'"),
                             QStringLiteral("1.0"),   QStringLiteral("'1.0'"),  QStringLiteral("' 1'"),
                             QStringLiteral("'01'"),  QStringLiteral("'abc'"),  QStringLiteral("x'31'"),
                             QStringLiteral("x'3100'"), QStringLiteral("2"),    QStringLiteral("-1"),
                             QStringLiteral("1.5"),   QStringLiteral("'true'"), QStringLiteral("''"),
                             QStringLiteral("x''")};
    for (qsizetype index = 0; index < stored.size(); ++index) {
        // Each value is spliced in as an SQL literal, so text, blobs and reals reach the column
        // with their own type. The ID is index + 1, as the primary key allows no duplicates.
        fQuery.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (%1, '10.0.0.1', 'a.example', %2)")
                             .arg(index + 1)
                             .arg(stored.at(index)));
    }
    const auto entries = F_Load_Host_Entries(fQuery);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(stored.size()));
    const auto loaded_In_Use =
        std::count_if(entries.begin(), entries.end(), [](const auto& xcEntry) { return xcEntry->_Is_Use; });
    // Six literals become the integer 1: 1, '1', 1.0, '1.0', ' 1' and '01'. The seventh is the
    // blob x'31', whose single byte is the character "1". Other nonzero numbers, such as 2 and -1,
    // do not count as in use.
    EXPECT_EQ(loaded_In_Use, 7);
    const THost_Entry_Counts counts = F_Count_Host_Entries(fQuery.aDatabase());
    // Compared with the loaded entries, not with 7, to tie the count to the rule the load applies.
    EXPECT_EQ(counts._In_Use, loaded_In_Use);
    EXPECT_EQ(counts._Total, stored.size());
}

TEST_F(Hosts_Table, A_Double_Quote_Is_Stored_As_A_Backquote_And_Read_Back)
{
    P_Insert_Host_Entry(fQuery, F_Entry(QStringLiteral("7"), QStringLiteral("1.2.3.4"), QStringLiteral("say\"hi\".example"), true));
    P_Insert_Host_Entry(fQuery, F_Entry(QStringLiteral("8"), QStringLiteral("1.2.3.5"), QStringLiteral("o'neil.example"), true));
    // The raw rows are needed here: a load alone gives the double quote back and would not show
    // the backquote. The apostrophe is stored unchanged.
    EXPECT_EQ(F_Stored_Rows(), (QStringList{QStringLiteral("7|1.2.3.4|say`hi`.example|1"),
                                            QStringLiteral("8|1.2.3.5|o'neil.example|1")}));
    const auto entries = F_Load_Host_Entries(fQuery);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->_Domain, QStringLiteral("say\"hi\".example"));
    EXPECT_EQ(entries[1]->_Domain, QStringLiteral("o'neil.example"));
}

TEST_F(Hosts_Table, An_Empty_Value_Never_Overwrites_A_Stored_One)
{
    P_Insert_Host_Entry(fQuery, F_Entry(QStringLiteral("5"), QStringLiteral("1.1.1.1"), QStringLiteral("keep.example"), true));
    P_Update_Host_Entry(fQuery, F_Entry(QStringLiteral("5"), QString(), QString(), false));
    // The empty IP and domain leave their columns alone, while the flag is still written, from 1
    // to 0. An update therefore cannot clear an IP or a domain.
    EXPECT_EQ(F_Stored_Rows(), QStringList{QStringLiteral("5|1.1.1.1|keep.example|0")});
    // An entry inserted without an IP keeps the column empty (NULL), and loads as an empty text.
    P_Insert_Host_Entry(fQuery, F_Entry(QStringLiteral("6"), QString(), QStringLiteral("x"), true));
    const auto entries = F_Load_Host_Entries(fQuery);
    // Stops the test before entries[1], the row with ID 6, is read from a list that is too short.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[1]->_IP.isEmpty());
}
