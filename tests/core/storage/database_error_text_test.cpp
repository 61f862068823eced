// A write that the database refuses reaches the user through the error boundary in plain words for the causes a
// user can act on (another program holds the database, the disk is full, the file cannot be written); the
// engine's own text goes to the log. Any other cause keeps the engine's text.

#include "core/error_boundary.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/language_files.h"
#include "core/storage/sqlite_query.h"
#include "core/words.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"
#include "tests/support/without_root_rights.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The log's warnings while the recorder lives.
class TLog_Recorder
{
public:
    TLog_Recorder() { fFormer = qInstallMessageHandler(&F_Record); gLines.clear(); }
    ~TLog_Recorder() { qInstallMessageHandler(fFormer); }
    TLog_Recorder(const TLog_Recorder&) = delete;
    TLog_Recorder& operator=(const TLog_Recorder&) = delete;

    static QString F_Text() { return gLines.join(QLatin1Char('\n')); }

private:
    static void F_Record(QtMsgType, const QMessageLogContext&, const QString& xcText) { gLines.append(xcText); }
    static inline QStringList gLines;
    QtMessageHandler fFormer = nullptr;
};

class Database_Error_Text : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        P_Load_Shipped_Words(QStringLiteral("Korean"));
        fd_Database = vntest::F_Temp_Folder() + QStringLiteral("data/store.wdb");
        ASSERT_TRUE(QDir().mkpath(vntest::F_Temp_Folder() + QStringLiteral("data")));
        QFile::remove(fd_Database);
        TvnSQLite query;
        query.P_Set_d_Database(fd_Database);
        query.P_Execute(QStringLiteral("CREATE TABLE kept (value TEXT);"));
        query.P_Execute(QStringLiteral("INSERT INTO kept VALUES ('before');"));
    }
    void TearDown() override { QFile::setPermissions(fd_Database, QFile::ReadOwner | QFile::WriteOwner); }

    QString fd_Database;
};

TEST_F(Database_Error_Text, Each_Cause_Reaches_The_User_In_Words_And_The_Engine_Text_The_Log)
{
    // How the case makes the write fail; the write runs while what it returns lives.
    using TSet_Up = std::function<std::shared_ptr<void>(TvnSQLite& xvQuery, const QString& xcd_Database)>;
    struct TCase
    {
        const char* _Name;
        TSet_Up _Set_Up;
        QString _Engine_Text;  // what the engine says
        QString _Shown;        // what the user reads
        bool _Is_Without_Root_Rights = false;
    };
    const TCase cases[] = {
        {"another program holds a write lock", [](TvnSQLite&, const QString& xcd_Database) -> std::shared_ptr<void> {
             return std::make_shared<vntest::TExclusive_Lock>(xcd_Database);
         },
         "database is locked", F_Word("WD2715")},
        {"a table that a read of the same connection still holds",
         [](TvnSQLite& xvQuery, const QString&) -> std::shared_ptr<void> {
             xvQuery.P_Execute_Query(QStringLiteral("SELECT * FROM kept;"));
             EXPECT_TRUE(xvQuery.F_Next());
             return nullptr;
         },
         "database table is locked", F_Word("WD2715")},
        {"a full disk", [](TvnSQLite& xvQuery, const QString&) -> std::shared_ptr<void> {
             const int pages = xvQuery.F_Execute_Integer(QStringLiteral("PRAGMA page_count;"));
             xvQuery.P_Execute(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages));
             return nullptr;
         },
         "database or disk is full", F_Word("WD2716")},
        // The file and its folder are made readable, not writable, for the user the write runs as (below).
        {"a file that cannot be written", [](TvnSQLite&, const QString&) -> std::shared_ptr<void> { return nullptr; },
         "attempt to write a readonly database", F_Word("WD2717"), true},
        {"another cause: a table that is gone", [](TvnSQLite& xvQuery, const QString&) -> std::shared_ptr<void> {
             xvQuery.P_Execute(QStringLiteral("DROP TABLE kept;"));
             return nullptr;
         },
         "no such table: kept", "no such table: kept"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test._Name);
        SetUp();
        vntest::F_Messages().P_Reset();
        ASSERT_FALSE(test._Shown.isEmpty()) << "the language file holds the words";
        const auto write = [&] {
            // A held file is reported after a short wait, not the program's usual one.
            P_Set_SQLite_Busy_Timeout(vntest::TExclusive_Lock::cShort_Busy_Timeout_ms);
            TvnSQLite query;
            query.P_Set_d_Database(fd_Database);
            const std::shared_ptr<void> held = test._Set_Up(query, fd_Database);
            P_Guard([&] {
                query.aDatabase().P_Execute(
                    QStringLiteral("BEGIN; CREATE TABLE big (value BLOB); INSERT INTO big VALUES (zeroblob(100000));"
                                   "DROP TABLE kept; COMMIT;"));
            });
        };
        TLog_Recorder log;
        if (test._Is_Without_Root_Rights) {
            ASSERT_TRUE(QFile::setPermissions(fd_Database, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            ASSERT_TRUE(QFile::setPermissions(QFileInfo(fd_Database).absolutePath(),
                                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther));
            vntest::P_Run_Without_Root_Rights(write);
        } else {
            write();
        }
        P_Set_SQLite_Busy_Timeout(cDefault_SQLite_Busy_Timeout_ms);
        EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{test._Shown});
        if (test._Shown != test._Engine_Text) {
            EXPECT_TRUE(TLog_Recorder::F_Text().contains(test._Engine_Text)) << TLog_Recorder::F_Text().toStdString();
        }
        EXPECT_EQ(vntest::F_Rows(fd_Database, QStringLiteral("SELECT name FROM sqlite_schema WHERE name = 'big'")),
                  QStringList{})
            << "the refused write changed nothing";
    }
}

}  // namespace
