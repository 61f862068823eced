// The online copy of a database: one consistent state, also while another connection writes.

#include "core/errors.h"
#include "core/storage/sqlite_engine.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

namespace {

int F_Count(TvnSQLite_Database& xvDatabase)
{
    auto statement = xvDatabase.F_Prepare(QStringLiteral("SELECT count(*) FROM t"));
    return statement->F_Step() ? statement->F_Column_Integer(0) : -1;
}

TEST(SQLite_Online_Copy, TheCopyHoldsWhatWasCommittedAndNotWhatAnOpenWriteHolds)
{
    const QString d_Source = vntest::F_Temp_Folder() + QStringLiteral("source.wdb");
    const QString d_Copy = vntest::F_Temp_Folder() + QStringLiteral("copy.wdb");
    ASSERT_TRUE(vntest::F_Write_File(d_Copy, "an older copy that is replaced"));
    TvnSQLite_Database writer;
    writer.P_Create(d_Source);
    writer.P_Execute(QStringLiteral("CREATE TABLE t(x); INSERT INTO t VALUES (1), (2);"));
    writer.P_Execute(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t VALUES (3);"));

    TvnSQLite_Database source;
    source.P_Open(d_Source);
    source.P_Copy_To(d_Copy);
    writer.P_Execute(QStringLiteral("COMMIT"));

    TvnSQLite_Database copy;
    copy.P_Open(d_Copy);
    EXPECT_EQ(F_Count(copy), 2);
    auto check = copy.F_Prepare(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check->F_Step());
    EXPECT_EQ(check->F_Column_Text(0), QStringLiteral("ok"));
}

TEST(SQLite_Online_Copy, ACopyIntoAFolderThatDoesNotExistRaises)
{
    const QString d_Source = vntest::F_Temp_Folder() + QStringLiteral("source.wdb");
    TvnSQLite_Database source;
    source.P_Create(d_Source);
    EXPECT_THROW(source.P_Copy_To(vntest::F_Temp_Folder() + QStringLiteral("missing/copy.wdb")), ESQLite_Error);
}

}  // namespace
