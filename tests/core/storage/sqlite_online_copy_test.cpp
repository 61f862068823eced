// The online copy of a database: one consistent state, also while another connection writes.

#include "core/errors.h"
#include "core/storage/sqlite_engine.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Copies databases with P_Copy_To while a second connection holds an uncommitted write, and checks
// that the copy has the committed state alone. The copying tests use separate connections for the
// writer and the source, because a connection sees its own uncommitted changes. Further tests
// cover telling a database from other files and the error for an unreachable target. The helper
// here counts the rows of table t and gives -1 when the statement yields no row, so a failed count
// cannot pass for an empty table.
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
    // The transaction stays open across the copy: row 3 exists for the writer alone, so a correct
    // copy counts 2 rows and not 3.
    writer.P_Execute(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t VALUES (3);"));

    TvnSQLite_Database source;
    source.P_Open(d_Source);
    source.P_Copy_To(d_Copy);
    // Committing only after the copy keeps row 3 out of it; an earlier commit would make 3 the
    // right count.
    writer.P_Execute(QStringLiteral("COMMIT"));

    TvnSQLite_Database copy;
    copy.P_Open(d_Copy);
    EXPECT_EQ(F_Count(copy), 2);
    auto check = copy.F_Prepare(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check->F_Step());
    EXPECT_EQ(check->F_Column_Text(0), QStringLiteral("ok"));
}

TEST(SQLite_Online_Copy, TheCopyOfADatabaseWithItsJournalIsItsFileByteForByteAndTheUsersAlone)
{
    const QString d_Source = vntest::F_Temp_Folder() + QStringLiteral("source.wdb");
    const QString d_Copy = vntest::F_Temp_Folder() + QStringLiteral("copy.wdb");
    TvnSQLite_Database writer;
    writer.P_Create(d_Source);
    // More than one piece of the copy: a table of some megabytes, and a change not yet committed.
    writer.P_Execute(QStringLiteral("CREATE TABLE t(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                    "FROM n WHERE i < 30000) INSERT INTO t SELECT printf('%08d %0100d', i, i) FROM n;"));
    writer.P_Execute(QStringLiteral("BEGIN IMMEDIATE; DELETE FROM t WHERE rowid = 7;"));

    TvnSQLite_Database source;
    source.P_Open(d_Source);
    source.P_Copy_To(d_Copy);
    // The copy is read before the rollback and the source after it, when the file holds its
    // committed bytes again.
    const QByteArray copied = vntest::F_Read_File(d_Copy);
    writer.P_Execute(QStringLiteral("ROLLBACK"));

    const QByteArray committed = vntest::F_Read_File(d_Source);
    // 30,000 rows of 109 characters (8 + 1 + 100) make about 3.2 million bytes, which clears this
    // bound of 2,097,152.
    ASSERT_GT(committed.size(), 2 * 1024 * 1024);
    EXPECT_EQ(copied, committed);
    EXPECT_EQ(QFileInfo(d_Copy).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST(SQLite_Online_Copy, ADatabaseIsToldFromAnotherFileThroughItsConnection)
{
    const QString d_Folder = vntest::F_Temp_Folder();
    const struct
    {
        const char* _Name;
        QByteArray _Bytes;
        bool _Is_Database;
    } cases[] = {
        {"an empty file", QByteArray(), true},
        {"a text file", QByteArray("127.0.0.1 example.com\n"), false},
        {"a sound", QByteArray("RIFF") + QByteArray(5000, '\x01'), false},
    };
    for (const auto& file : cases) {
        const QString d_File = d_Folder + QLatin1String(file._Name);
        ASSERT_TRUE(vntest::F_Write_File(d_File, file._Bytes));
        TvnSQLite_Database database;
        // Opening succeeds for the text file and the sound as well, because SQLite does not read
        // the header until it first needs the content. F_Is_Database has to find the difference.
        database.P_Open(d_File);
        EXPECT_EQ(database.F_Is_Database(), file._Is_Database) << file._Name;
        EXPECT_EQ(vntest::F_Read_File(d_File), file._Bytes) << file._Name;
    }
    TvnSQLite_Database made;
    made.P_Create(d_Folder + QStringLiteral("made.wdb"));
    made.P_Execute(QStringLiteral("CREATE TABLE t(x);"));
    EXPECT_TRUE(made.F_Is_Database());
}

TEST(SQLite_Online_Copy, ACopyIntoAFolderThatDoesNotExistRaises)
{
    const QString d_Source = vntest::F_Temp_Folder() + QStringLiteral("source.wdb");
    TvnSQLite_Database source;
    source.P_Create(d_Source);
    EXPECT_THROW(source.P_Copy_To(vntest::F_Temp_Folder() + QStringLiteral("missing/copy.wdb")), ESQLite_Error);
}

}  // namespace
