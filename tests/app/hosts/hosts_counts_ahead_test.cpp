#include "app/hosts/hosts_counts_ahead.h"
#include "app/hosts/hosts_table.h"
#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/test_environment.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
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

// What a case's failure names: the case, the counting threads and when the counts are taken or the table changed.
std::string F_Trace(const char* xcName, int xcThreads, const char* xcWhen_What, bool xcIs_At_Once)
{
    return QStringLiteral("%1, %2 thread(s), %3 %4")
        .arg(QLatin1String(xcName))
        .arg(xcThreads)
        .arg(QLatin1String(xcWhen_What))
        .arg(xcIs_At_Once ? QStringLiteral("at once") : QStringLiteral("later"))
        .toStdString();
}

}  // namespace

TEST_F(Hosts_Counts_Ahead, Gives_The_Counts_Of_The_Table_As_It_Stands)
{
    TvnHost_Counts_Ahead ahead(gd_Program_Database);
    const std::optional<THost_Entry_Counts> counts = ahead.F_Take(gd_Program_Database, fQuery.aDatabase());
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->_Total, 3);
    EXPECT_EQ(counts->_In_Use, 2);
    EXPECT_FALSE(ahead.F_Take(gd_Program_Database, fQuery.aDatabase()).has_value()) << "the counts are taken once";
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
    // Rows of the ids from the first on, a step apart, every third one not in use.
    const auto rows = [](int xcCount, qint64 xcFirst, qint64 xcStep) {
        return QStringLiteral("SELECT %2 + n * %3, '10.0.0.1', 'h' || n || '.example', n % 3 != 0 FROM "
                              "(WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n + 1 < %1) "
                              "SELECT n FROM i)")
            .arg(xcCount)
            .arg(xcFirst)
            .arg(xcStep);
    };
    const std::vector<TCase> cases{
        {"an empty table", QString(), 0, 0},
        {"one entry", QStringLiteral("VALUES (7, '10.0.0.7', 'g.example', 1)"), 1, 1},
        {"two neighbouring ids", QStringLiteral("VALUES (7, 'a', 'b', 1), (8, 'a', 'c', 0)"), 2, 1},
        {"ids far apart and below zero",
         QStringLiteral("VALUES (-9000000000, 'a', 'b', 1), (-1, 'a', 'c', 1), (0, 'a', 'd', 0), "
                        "(1, 'a', 'e', x'31'), (9000000000000000000, 'a', 'f', 1)"),
         5, 4},
        {"the smallest and the largest ids",
         QStringLiteral("VALUES (-9223372036854775807, 'a', 'b', 1), "
                        "(9223372036854775807, 'a', 'c', 1)"),
         2, 2},
        {"as many neighbouring ids as the table is counted in stretches", rows(32, 100, 1), 32, 21},
        {"one more", rows(33, 100, 1), 33, 22},
        {"many neighbouring ids", rows(50000, 1, 1), 50000, 33333},
        {"many ids a step apart across zero", rows(5000, -250000, 97), 5000, 3333},
        {"ids bunched at both ends",
         rows(1000, -9223372036854775807LL, 1) + QStringLiteral(" UNION ALL ") + rows(1000, 9223372036854774807LL, 1),
         2000, 1332},
    };
    // Counted by one thread or two; taken at once, so that the taking thread counts what the others have not yet
    // begun, or once they are done.
    for (const int threads : {1, 2}) {
        for (const bool is_Taken_At_Once : {true, false}) {
            for (const TCase& test_Case : cases) {
                SCOPED_TRACE(F_Trace(test_Case._Name, threads, "taken", is_Taken_At_Once));
                fQuery.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager;"));
                if (!test_Case._Rows.isEmpty()) {
                    fQuery.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager ") + test_Case._Rows);
                }
                TvnHost_Counts_Ahead ahead(gd_Program_Database, threads);
                if (!is_Taken_At_Once) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                const std::optional<THost_Entry_Counts> counts = ahead.F_Take(gd_Program_Database, fQuery.aDatabase());
                ASSERT_TRUE(counts.has_value());
                EXPECT_EQ(counts->_Total, test_Case._Total);
                EXPECT_EQ(counts->_In_Use, test_Case._In_Use);
            }
        }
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
    for (const int threads : {1, 2}) {
        for (const bool is_Changed_At_Once : {true, false}) {
            for (const TCase& test_Case : cases) {
                SCOPED_TRACE(F_Trace(test_Case._Name, threads, "changed", is_Changed_At_Once));
                // Many more rows than the three, so that a change made at once comes while the threads still
                // count: some stretches read before it, some after, some by the thread that takes the counts.
                fQuery.P_Execute(QStringLiteral(
                    "DELETE FROM vnHost_Manager WHERE _Unique_ID > 3;"
                    "INSERT OR REPLACE INTO vnHost_Manager VALUES (1, '10.0.0.1', 'a.example', 1),"
                    " (2, '10.0.0.2', 'b.example', 0), (3, '10.0.0.3', 'c.example', x'31');"
                    "WITH RECURSIVE i(n) AS (SELECT 10 UNION ALL SELECT n + 1 FROM i WHERE n < 60000)"
                    " INSERT INTO vnHost_Manager SELECT n, '10.0.0.9', 'm' || n || '.example', n % 2 FROM i;"));
                TvnHost_Counts_Ahead ahead(gd_Program_Database, threads);
                // Later: time for the count to end before the change, so that the change comes between the count
                // and its taking. A count that ran after the change is the table's as well.
                if (!is_Changed_At_Once) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                }
                fQuery.P_Execute(test_Case._Change);
                const THost_Entry_Counts now = F_Count_Host_Entries(fQuery.aDatabase());
                if (const std::optional<THost_Entry_Counts> counts =
                        ahead.F_Take(gd_Program_Database, fQuery.aDatabase())) {
                    EXPECT_EQ(counts->_Total, now._Total);
                    EXPECT_EQ(counts->_In_Use, now._In_Use);
                }
            }
        }
    }
}

TEST_F(Hosts_Counts_Ahead, Gives_Nothing_For_Another_Database_Or_A_Table_It_Cannot_Read)
{
    {
        TvnHost_Counts_Ahead ahead(gd_Program_Database);
        EXPECT_FALSE(ahead.F_Take(gd_Program_Database + QStringLiteral(".other"), fQuery.aDatabase()).has_value());
    }
    fQuery.P_Execute(QStringLiteral("DROP TABLE vnHost_Manager;"));
    TvnHost_Counts_Ahead ahead(gd_Program_Database);
    EXPECT_FALSE(ahead.F_Take(gd_Program_Database, fQuery.aDatabase()).has_value());
}
