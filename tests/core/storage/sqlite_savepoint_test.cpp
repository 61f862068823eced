// Statements kept together: a savepoint inside a transaction the connection holds already undoes only its own
// writes, and the outer transaction still decides what the file keeps.

#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "core/storage/sqlite_savepoint.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

namespace {

class SQLite_Savepoint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        fQuery.P_Set_d_Database(gd_Program_Database);
        fQuery.P_Execute(QStringLiteral("CREATE TABLE vnWords (_Word Text)"));
    }

    void P_Add(const char* xcWord)
    {
        fQuery.P_Execute(QStringLiteral("INSERT INTO vnWords VALUES ('%1')").arg(QLatin1String(xcWord)));
    }

    // The words as another connection reads them from the file.
    static QStringList F_Stored()
    {
        return vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Word FROM vnWords ORDER BY 1"));
    }

    TvnSQLite fQuery;
};

TEST_F(SQLite_Savepoint, An_Inner_One_Left_Unkept_Undoes_Its_Own_Writes_Alone)
{
    {
        TvnSQLite_Savepoint outer(fQuery.aDatabase());
        P_Add("outer");
        {
            TvnSQLite_Savepoint inner(fQuery.aDatabase());
            P_Add("inner");
        }
        EXPECT_TRUE(fQuery.aDatabase().F_Is_In_Transaction()) << "the outer transaction goes on";
        P_Add("after");
        outer.P_Keep();
    }
    EXPECT_FALSE(fQuery.aDatabase().F_Is_In_Transaction());
    EXPECT_EQ(F_Stored(), (QStringList{QStringLiteral("after"), QStringLiteral("outer")}));
}

TEST_F(SQLite_Savepoint, An_Inner_One_Kept_Goes_With_An_Outer_One_Left_Unkept)
{
    {
        TvnSQLite_Savepoint outer(fQuery.aDatabase());
        P_Add("outer");
        TvnSQLite_Savepoint inner(fQuery.aDatabase());
        P_Add("inner");
        inner.P_Keep();
        EXPECT_TRUE(F_Stored().isEmpty()) << "nothing reaches the file before the outer one is kept";
    }
    EXPECT_FALSE(fQuery.aDatabase().F_Is_In_Transaction());
    EXPECT_TRUE(F_Stored().isEmpty());
}

}  // namespace
