/*
 * Tests the counting of the hosts table ahead of need, and the cutting of its id range into
 * stretches that counting threads can share. The fixture makes a program database in a temporary
 * folder and keeps fQuery open on it; the cases change the table through fQuery. A
 * TvnHost_Counts_Ahead is then built on the database's path, and F_Take hands over its result,
 * given the same path and fQuery's open database. Rows that a case wants counted must be in the
 * table before the object is built, since a later change may leave F_Take with nothing. The last
 * two tests call F_Host_Id_Stretches directly.
 */
#include "app/hosts/hosts_counts_ahead.h"
#include "app/hosts/hosts_id_stretches.h"
#include "app/hosts/hosts_table.h"
#include "core/globals.h"
#include "core/storage/sqlite_engine.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/test_environment.h"

#include <chrono>
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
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
        // Raised for the one call that prepares the table and lowered right after it, so that the
        // tests themselves run with the flag down. The INSERTs below need the table to be there.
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
    // For example "one entry, 2 thread(s), taken later": the loops run the same case several
    // times, and the name alone would not tell which run failed.
    return QStringLiteral("%1, %2 thread(s), %3 %4")
        .arg(QLatin1String(xcName))
        .arg(xcThreads)
        .arg(QLatin1String(xcWhen_What))
        .arg(xcIs_At_Once ? QStringLiteral("at once") : QStringLiteral("later"))
        .toStdString();
}

// Rows numbered from 0, each with the id the expression of n gives, every third one not in use.
QString F_Numbered_Rows(int xcCount, const QString& xcId_Of_n)
{
    // The recursion starts with the row 0 and goes on while n + 1 is below the count, so the count
    // must be at least 1: a count of 0 would still give one row. Rows with n = 0, 3, 6 and so on
    // are not in use; of 32 rows these are 11, which leaves 21 in use. The id expression is put in
    // last, so its own percent signs are not taken for place markers, and the one in "n % 3" is
    // none because a blank follows it.
    return QStringLiteral("SELECT %2, '10.0.0.1', 'h' || n || '.example', n % 3 != 0 FROM "
                          "(WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n + 1 < %1) "
                          "SELECT n FROM i)")
        .arg(xcCount)
        .arg(xcId_Of_n);
}

// Rows of the ids from the first on, a step apart.
QString F_Rows(int xcCount, qint64 xcFirst, qint64 xcStep)
{
    // F_Rows(5000, -250000, 97) gives -250000, -249903 and so on up to -250000 + 4999 * 97 =
    // 234903. The last id must still fit in 64 bits, or SQLite would go over to floating point.
    return F_Numbered_Rows(xcCount, QStringLiteral("%1 + n * %2").arg(xcFirst).arg(xcStep));
}

// Rows of ids spread at random over the span from the first on; two of them may share an id.
QString F_Spread_Rows(int xcCount, qint64 xcFirst, qint64 xcSpan)
{
    // SQLite's random() gives any signed 64-bit number. The remainder is taken before abs(),
    // because abs() of the smallest 64-bit number is an overflow error in SQLite; the ids then run
    // from the first to first + span - 1.
    return F_Numbered_Rows(xcCount, QStringLiteral("%1 + abs(random() % %2)").arg(xcFirst).arg(xcSpan));
}

}  // namespace

TEST_F(Hosts_Counts_Ahead, Gives_The_Counts_Of_The_Table_As_It_Stands)
{
    TvnHost_Counts_Ahead ahead(gd_Program_Database);
    const std::optional<THost_Entry_Counts> counts = ahead.F_Take(gd_Program_Database, fQuery.aDatabase());
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->_Total, 3);
    // The entries 1 and 3 are in use. Entry 3 holds its flag as the blob x'31', the character 1,
    // and has to count like the number 1.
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
    // The expected numbers in use follow from F_Numbered_Rows, which begins at n = 0 for each
    // call: two runs of 1000 rows have 334 unused rows each, so 2000 - 668 = 1332 are in use. A
    // single row from F_Rows has n = 0 and is therefore not in use, which is why 5001 entries have
    // the same 3333 in use as 5000.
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
        {"as many neighbouring ids as the table is counted in stretches", F_Rows(32, 100, 1), 32, 21},
        {"one more", F_Rows(33, 100, 1), 33, 22},
        {"many neighbouring ids", F_Rows(50000, 1, 1), 50000, 33333},
        {"many ids a step apart across zero", F_Rows(5000, -250000, 97), 5000, 3333},
        {"ids bunched at both ends",
         F_Rows(1000, -9223372036854775807LL, 1) + QStringLiteral(" UNION ALL ") +
             F_Rows(1000, 9223372036854774807LL, 1),
         2000, 1332},
        {"many neighbouring ids and one far above them",
         F_Rows(5000, 1, 1) + QStringLiteral(" UNION ALL ") + F_Rows(1, 100000000000LL, 1), 5001, 3333},
    };
    // Counted by one thread or two; taken at once, so that the taking thread counts what the others have not yet
    // begun, or once they are done.
    for (const int threads : {1, 2}) {
        for (const bool is_Taken_At_Once : {true, false}) {
            for (const TCase& test_Case : cases) {
                SCOPED_TRACE(F_Trace(test_Case._Name, threads, "taken", is_Taken_At_Once));
                fQuery.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager;"));
                // An empty text stands for an empty table. Without this test the statement would
                // be a bare INSERT INTO, which is a syntax error.
                if (!test_Case._Rows.isEmpty()) {
                    fQuery.P_Execute(QStringLiteral("INSERT INTO vnHost_Manager ") + test_Case._Rows);
                }
                TvnHost_Counts_Ahead ahead(gd_Program_Database, threads);
                if (!is_Taken_At_Once) {
                    // The pause gives the threads time to finish, but the result does not hang on
                    // it: on a slow machine the case merely becomes one that is taken early, with
                    // the same counts expected.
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
    // From the 59994 rows set up below, 29997 of them in use, the add leads to 59995 and 29998,
    // and the switch to 59994 and 29996. The switch leaves the total alone, so only the number in
    // use can give away a stale count. The new id 4 is free because the bulk rows begin at 10, and
    // the setup undoes each change before the next case.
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
                // Counted after the change and through the connection that made it, so this is
                // what any counts given by F_Take have to match.
                const THost_Entry_Counts now = F_Count_Host_Entries(fQuery.aDatabase());
                // Having no counts is a right answer too, since the change may have overtaken
                // them. The case fails only when counts are given and differ from the table's.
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
        // The open database is the right one and the table is unchanged, so the differing path
        // alone has to make F_Take refuse. The block ends this object's life before the table is
        // dropped.
        EXPECT_FALSE(ahead.F_Take(gd_Program_Database + QStringLiteral(".other"), fQuery.aDatabase()).has_value());
    }
    // A missing table must give no counts at all, unlike an empty one, which gives 0 and 0.
    fQuery.P_Execute(QStringLiteral("DROP TABLE vnHost_Manager;"));
    TvnHost_Counts_Ahead ahead(gd_Program_Database);
    EXPECT_FALSE(ahead.F_Take(gd_Program_Database, fQuery.aDatabase()).has_value());
}

// The stretches the counting threads share: each holds about as many entries as the others, however the ids stand.
TEST_F(Hosts_Counts_Ahead, Stretches_Of_Ids_Share_The_Entries_Between_Them_However_The_Ids_Stand)
{
    struct TCase
    {
        const char* _Name;
        QStringList _Rows;
    };
    constexpr int cStretches = 32;
    // 365 * 86400 seconds.
    constexpr qint64 cYear = 31536000;
    constexpr qint64 cImport = 1387463400;
    // Cutting the id range into slices of equal width would fail here: with one entry added a year
    // later, each of 32 slices would be about 985500 ids wide, and the first would hold all 20000
    // imported ids. The cases at the ends of the range also call for care with the arithmetic, as
    // the largest id less the smallest does not fit in a signed 64-bit number.
    const std::vector<TCase> cases{
        {"neighbouring ids", {F_Rows(20000, cImport, 1)}},
        {"ids a step apart across zero", {F_Rows(20000, -970000, 97)}},
        {"an import's ids and one added a year later", {F_Rows(20000, cImport, 1), F_Rows(1, cImport + cYear, 1)}},
        {"an import's ids and a few added over the years after",
         {F_Rows(20000, cImport, 1), F_Spread_Rows(300, cImport + 20000, 10 * cYear)}},
        {"a few added over the years, then an import",
         {F_Spread_Rows(300, cImport - 10 * cYear, 10 * cYear), F_Rows(20000, cImport, 1)}},
        {"imports years apart",
         {F_Rows(7000, cImport, 1), F_Rows(9000, cImport + cYear, 1), F_Rows(4000, cImport + 9 * cYear, 1)}},
        {"ids bunched at both ends of the whole range",
         {F_Rows(10000, std::numeric_limits<qint64>::min() + 1, 1),
          F_Rows(10000, std::numeric_limits<qint64>::max() - 9999, 1)}},
        {"ids spread over every id below zero",
         {F_Spread_Rows(20000, std::numeric_limits<qint64>::min() + 1, std::numeric_limits<qint64>::max())}},
    };
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._Name);
        fQuery.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager;"));
        for (const QString& rows : test_Case._Rows) {
            fQuery.P_Execute(QStringLiteral("INSERT OR IGNORE INTO vnHost_Manager ") + rows);
        }
        TvnSQLite_Database& database = fQuery.aDatabase();
        // Read from the table rather than added up from the case, because random ids may coincide
        // and OR IGNORE then drops a row.
        const int total = F_Count_Host_Entries(database)._Total;
        const std::optional<std::pair<qint64, qint64>> range = F_Host_Entry_Id_Range(database);
        ASSERT_TRUE(range.has_value());
        const std::vector<std::pair<qint64, qint64>> stretches =
            F_Host_Id_Stretches(database, range->first, range->second, cStretches);
        ASSERT_FALSE(stretches.empty());
        // The split may give more stretches than asked for, up to four times as many: 128 for 32.
        EXPECT_LE(stretches.size(), static_cast<size_t>(4 * cStretches));
        EXPECT_GE(stretches.front().first, range->first);
        EXPECT_LE(stretches.back().second, range->second);
        int counted = 0;
        int most = 0;
        for (size_t index = 0; index < stretches.size(); ++index) {
            EXPECT_LE(stretches[index].first, stretches[index].second);
            if (index > 0) {
                // Strictly less, because both ends belong to a stretch and a shared end would
                // count its entry twice. Gaps between stretches are allowed; the sum below proves
                // that no entry lies in one.
                EXPECT_LT(stretches[index - 1].second, stretches[index].first) << "in order, without overlap";
            }
            const int entries =
                F_Count_Host_Entries_Between(database, stretches[index].first, stretches[index].second)._Total;
            counted += entries;
            most = std::max(most, entries);
        }
        EXPECT_EQ(counted, total) << "every entry in one stretch";
        // Evenly shared, a stretch holds total / 32; no stretch may hold much of the table alone.
        EXPECT_LE(most, total / 8) << "the most entries in one stretch, of " << total;
    }
}

TEST_F(Hosts_Counts_Ahead, Stretches_Of_Ids_Are_None_Where_No_Entry_Is)
{
    // The ids are 1000 to 1099, so the first range asked for below lies wholly above them.
    fQuery.P_Execute(QStringLiteral("DELETE FROM vnHost_Manager; INSERT INTO vnHost_Manager ") + F_Rows(100, 1000, 1));
    constexpr int cStretches = 32;
    EXPECT_TRUE(F_Host_Id_Stretches(fQuery.aDatabase(), 2000, 900000, cStretches).empty());
    // A range of a single id cannot be cut further: although 32 stretches are asked for, one comes
    // back, with the id as both its ends.
    const std::vector<std::pair<qint64, qint64>> one = F_Host_Id_Stretches(fQuery.aDatabase(), 1050, 1050, cStretches);
    ASSERT_EQ(one.size(), 1U);
    const std::pair<qint64, qint64> only{1050, 1050};
    EXPECT_EQ(one.front(), only);
}
