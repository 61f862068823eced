#include "app/hosts/hosts_counts_ahead.h"
#include "app/hosts/hosts_table.h"
#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include <vector>

namespace {

class Hosts_Counts_Ahead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        P_Prepare_Host_Manager_Table(gd_Program_Database);
        gIs_Need_Table_Update = false;
        fQuery.P_Set_d_Database(gd_Program_Database);
        // Three entries, two of them in use.
        fQuery.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES (1, '10.0.0.1', 'a.example', 1);"
                                        "INSERT INTO vnHost_Manager VALUES (2, '10.0.0.2', 'b.example', 0);"
                                        "INSERT INTO vnHost_Manager VALUES (3, '10.0.0.3', 'c.example', x'31');"));
    }

    TvnSQLite fQuery;
};

}  // namespace

TEST_F(Hosts_Counts_Ahead, Gives_The_Counts_Of_The_Table_As_It_Stands)
{
    TvnHost_Counts_Ahead ahead(gd_Program_Database);
    const std::optional<THost_Entry_Counts> counts = ahead.F_Take(gd_Program_Database);
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->_Total, 3);
    EXPECT_EQ(counts->_In_Use, 2);
    EXPECT_FALSE(ahead.F_Take(gd_Program_Database).has_value()) << "the counts are taken once";
}

TEST_F(Hosts_Counts_Ahead, Counts_Every_Entry_Once_Whatever_Its_Id)
{
    struct TCase
    {
        const char* _Name;
        QString _Rows;
        int _Total;
        int _In_Use;
    };
    const std::vector<TCase> cases{
        {"an empty table", QString(), 0, 0},
        {"one entry", QStringLiteral("(7, '10.0.0.7', 'g.example', 1)"), 1, 1},
        {"two neighbouring ids", QStringLiteral("(7, 'a', 'b', 1), (8, 'a', 'c', 0)"), 2, 1},
        {"ids far apart and below zero",
         QStringLiteral("(-9000000000, 'a', 'b', 1), (-1, 'a', 'c', 1), (0, 'a', 'd', 0), (1, 'a', 'e', x'31'), "
                        "(9000000000000000000, 'a', 'f', 1)"),
         5, 4},
        {"the smallest and the largest ids", QStringLiteral("(-9223372036854775807, 'a', 'b', 1), "
                                                            "(9223372036854775807, 'a', 'c', 1)"), 2, 2},
    };
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._Name);
        fQuery.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager;"));
        if (!test_Case._Rows.isEmpty()) {
            fQuery.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager VALUES ") + test_Case._Rows);
        }
        TvnHost_Counts_Ahead ahead(gd_Program_Database);
        const std::optional<THost_Entry_Counts> counts = ahead.F_Take(gd_Program_Database);
        ASSERT_TRUE(counts.has_value());
        EXPECT_EQ(counts->_Total, test_Case._Total);
        EXPECT_EQ(counts->_In_Use, test_Case._In_Use);
    }
}

TEST_F(Hosts_Counts_Ahead, Never_Gives_Counts_That_Another_Connection_Has_Changed_Since)
{
    struct TCase
    {
        const char* _Name;
        QString _Change;
    };
    const std::vector<TCase> cases{
        {"an add", QStringLiteral("INSERT INTO vnHost_Manager VALUES (4, '10.0.0.4', 'd.example', 1);")},
        {"a switch", QStringLiteral("UPDATE vnHost_Manager SET _Is_Use = 0 WHERE _Unique_ID = 1;")},
        {"a delete of all", QStringLiteral("DELETE FROM vnHost_Manager;")},
    };
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._Name);
        TvnHost_Counts_Ahead ahead(gd_Program_Database);
        // Time for the three rows' count to end before the change, so that the change comes between the count
        // and its taking; a count that ran after the change is the table's as well.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fQuery.P_Execute(test_Case._Change);
        const THost_Entry_Counts now = F_Count_Host_Entries(fQuery.aDatabase());
        if (const std::optional<THost_Entry_Counts> counts = ahead.F_Take(gd_Program_Database)) {
            EXPECT_EQ(counts->_Total, now._Total);
            EXPECT_EQ(counts->_In_Use, now._In_Use);
        }
    }
}

TEST_F(Hosts_Counts_Ahead, Gives_Nothing_For_Another_Database_Or_A_Table_It_Cannot_Read)
{
    {
        TvnHost_Counts_Ahead ahead(gd_Program_Database);
        EXPECT_FALSE(ahead.F_Take(gd_Program_Database + QStringLiteral(".other")).has_value());
    }
    fQuery.P_Execute(QStringLiteral("DROP TABLE vnHost_Manager;"));
    TvnHost_Counts_Ahead ahead(gd_Program_Database);
    EXPECT_FALSE(ahead.F_Take(gd_Program_Database).has_value());
}
