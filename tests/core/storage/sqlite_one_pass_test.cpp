// A connection opened for one pass over a table keeps a few pages, whatever the table's size.

#include "core/storage/sqlite_engine.h"
#include "tests/support/test_environment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A table of 4,000 pages or so: rows of some 100 bytes, 40,000 of them.
QString F_Large_Database()
{
    const QString d_Database = vntest::F_Temp_Folder() + QStringLiteral("large.wdb");
    TvnSQLite_Database writer;
    writer.P_Create(d_Database);
    writer.P_Execute(QStringLiteral(
        "CREATE TABLE t(id INTEGER PRIMARY KEY, text TEXT, flag INTEGER);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO t SELECT i, printf('%090d', i), i % 2 FROM n;"));
    return d_Database;
}

// A count over every row: each page of the table read once.
qint64 F_Count_In_Use(TvnSQLite_Database& xvDatabase)
{
    const auto statement = xvDatabase.F_Prepare(QStringLiteral("SELECT COUNT(CASE WHEN flag = 1 THEN 1 END) FROM t"));
    return statement->F_Step() ? statement->F_Column_Int64(0) : -1;
}

TEST(SQLite_One_Pass, ACountOverTheWholeTableKeepsAFewPagesWhereAPlainConnectionKeepsItsWholeCache)
{
    const QString d_Database = F_Large_Database();
    TvnSQLite_Database plain;
    plain.P_Open(d_Database);
    TvnSQLite_Database one_Pass;
    one_Pass.P_Open_For_One_Pass(d_Database);

    EXPECT_EQ(F_Count_In_Use(plain), 20000);
    EXPECT_EQ(F_Count_In_Use(one_Pass), 20000) << "the pass counts what a plain connection counts";
    // A plain connection keeps up to its default cache (some 2 MB); the pass keeps some 16 pages.
    EXPECT_GT(plain.F_Cache_Used(), 1024 * 1024);
    EXPECT_LT(one_Pass.F_Cache_Used(), 128 * 1024);
}

TEST(SQLite_One_Pass, AMissingFileIsRefusedAsAPlainOpenRefusesIt)
{
    const QString d_Missing = vntest::F_Temp_Folder() + QStringLiteral("missing.wdb");
    TvnSQLite_Database one_Pass;
    EXPECT_ANY_THROW(one_Pass.P_Open_For_One_Pass(d_Missing));
    EXPECT_FALSE(QFile::exists(d_Missing)) << "nothing is created";
}

}  // namespace
