#include "core/database_types.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Google Test builds a new fixture for each test, so fCreate starts without a table name or
// columns every time.
class Create_Table : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The switch to the temporary folder comes before the database path is read, so that
        // fd_Database holds the path in force for this test.
        vntest::P_Use_Temp_Core_Folder();
        fd_Database = gd_Program_Database;
        fCreate.P_Set_d_Database(fd_Database);
    }

    // Runs one statement through a query of its own, so a test can prepare tables and rows without
    // touching the declaration in fCreate.
    void P_Execute(const QString& xcSQL) const
    {
        TvnSQLite query;
        query.P_Set_d_Database(fd_Database);
        query.P_Execute(xcSQL);
    }

    // The column part of the table's stored CREATE text, from its opening parenthesis on.
    QString F_Columns_Of(const QString& xcTable_Name) const
    {
        // A missing table gives no row and so an empty string, which the tests use as proof that a
        // table is gone. The name is cut off because SQLite may store it in quotes after a rename.
        const QStringList sql = vntest::F_Rows(
            fd_Database, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(xcTable_Name));
        return sql.isEmpty() ? QString() : sql.constFirst().mid(sql.constFirst().indexOf(QLatin1Char('(')));
    }

    QStringList F_Rows_Of(const QString& xcTable_Name, int xcColumn_Count) const
    {
        // Rows come in rowid order, with columns joined by "|" and NULL shown as nothing: ('b',
        // NULL) reads "b|". The caller has to pass the right column count.
        return vntest::F_Rows(fd_Database, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(xcTable_Name),
                              xcColumn_Count);
    }

    // Runs P_Create and returns the statements it ran besides opening its files.
    QStringList F_Create_Statements()
    {
        // The trace has to exist before P_Create runs, or the statements would be missed.
        vntest::TStatement_Trace trace;
        fCreate.P_Create();
        return trace.F_Statements_Besides_Opening();
    }

    QString fd_Database;
    TvnCreate_Table fCreate;
};

QStringList F_Table_Info_Twice(const QString& xcTable_Name)
{
    const QString table_Info = QStringLiteral("PRAGMA table_info(%1)").arg(xcTable_Name);
    return {table_Info, table_Info};
}

TEST_F(Create_Table, Column_Texts_Of_Every_Kind)
{
    fCreate.P_Set_Table_Name(QStringLiteral("vnAll"));
    fCreate.P_Add_Unique_ID();
    fCreate.P_Add_Boolean(QStringLiteral("_B"), true, true);
    fCreate.P_Add_Enum(QStringLiteral("_E"), QStringLiteral("st_None"), true);
    fCreate.P_Add_Integer(QStringLiteral("_I"), -3, true);
    // A nullable column gets no DEFAULT, so the 7 given here does not appear in the SQL; the 'x'
    // of _C40 is dropped for the same reason.
    fCreate.P_Add_Integer_2(QStringLiteral("_I2"), 7, false);
    // The quote in the default has to be doubled inside the SQL text, giving 'it''s'.
    fCreate.P_Add_Text(QStringLiteral("_T"), QStringLiteral("it's"), true, false);
    // An empty default on a not-null text column writes no DEFAULT at all, leaving "NOT NULL "
    // with its trailing space.
    fCreate.P_Add_Char_20(QStringLiteral("_C20"), QString(), true, false);
    fCreate.P_Add_Char_40(QStringLiteral("_C40"), QStringLiteral("x"), false, false);
    fCreate.P_Add_Char_100(QStringLiteral("_C100"), QStringLiteral("y"), true, false);
    fCreate.P_Add_BLOB(QStringLiteral("_Picture"));

    EXPECT_EQ(F_Create_Statements(),
              (QStringList{QStringLiteral("PRAGMA table_info(vnAll)"),
                           QStringLiteral(
                               "CREATE TABLE IF NOT EXISTS vnAll (_Unique_ID INTEGER PRIMARY KEY NOT NULL DEFAULT 0,"
                               "_B Boolean NOT NULL DEFAULT 1,_E Char (40) NOT NULL DEFAULT 'st_None',"
                               "_I INTEGER NOT NULL DEFAULT -3,_I2 INTEGER (2) NULL ,_T Text NOT NULL DEFAULT 'it''s',"
                               "_C20 Char (20) NOT NULL ,_C40 Char (40) NULL ,_C100 Char (100) NOT NULL DEFAULT 'y',"
                               "_Picture BLOB NULL );")}));
    // The declaration is still in place, so a second run compares it with the table just made. A
    // default that did not compare equal to its own stored form, such as 'it''s' or -3, would
    // cause a rebuild here.
    EXPECT_EQ(F_Create_Statements(), F_Table_Info_Twice(QStringLiteral("vnAll")));
}

TEST_F(Create_Table, Setting_The_Table_Starts_A_New_Declaration)
{
    fCreate.P_Set_Table_Name(QStringLiteral("vnOne"));
    fCreate.P_Add_Unique_ID();
    // Naming another table drops the _Unique_ID declared for vnOne; otherwise it would turn up as
    // a column of vnTwo.
    fCreate.P_Set_Table_Name(QStringLiteral("vnTwo"));
    EXPECT_TRUE(fCreate.aItems().isEmpty());
    EXPECT_EQ(fCreate.aTemp_Table_Name(), QStringLiteral("vnTwoTemp"));

    fCreate.P_Add_Text(QStringLiteral("_T"), QString(), false, false);
    // True creates the table under its temporary name, false under its own. Both use the same
    // declared columns.
    fCreate.P_Do_Create_Table(true);
    EXPECT_EQ(F_Columns_Of(QStringLiteral("vnTwoTemp")), QStringLiteral("(_T Text NULL )"));
    fCreate.P_Do_Create_Table(false);
    fCreate.P_Drop_Table();
    EXPECT_EQ(F_Columns_Of(QStringLiteral("vnTwo")), QString());
}

// Tables that already match their declaration, whether this program or an earlier version wrote them.
TEST_F(Create_Table, A_Matching_Table_Runs_Only_The_Two_Pragmas)
{
    struct TCase
    {
        const char* name;
        QString existing;
    };
    const TCase cases[] = {
        {"quoted defaults",
         QStringLiteral("(_Unique_ID INTEGER PRIMARY KEY NOT NULL DEFAULT 0,_E Char (40) NOT NULL DEFAULT 'a''b',"
                        "_N INTEGER NOT NULL DEFAULT 0,_X Text NULL )")},
        {"backquoted defaults of earlier files",
         QStringLiteral("(_Unique_ID INTEGER PRIMARY KEY NOT NULL DEFAULT 0,_E Char (40) NOT NULL DEFAULT `a'b`,"
                        "_N INTEGER NOT NULL DEFAULT 0,_X Text NULL )")},
        {"double-quoted defaults",
         QStringLiteral("(_Unique_ID INTEGER PRIMARY KEY NOT NULL DEFAULT 0,_E Char (40) NOT NULL DEFAULT \"a'b\","
                        "_N INTEGER NOT NULL DEFAULT 0,_X Text NULL )")},
        {"types in other letter case",
         QStringLiteral("(_Unique_ID integer PRIMARY KEY NOT NULL DEFAULT 0,_E CHAR (40) NOT NULL DEFAULT 'a''b',"
                        "_N Integer NOT NULL DEFAULT 0,_X TEXT NULL )")},
    };
    for (const TCase& c : cases) {
        P_Execute(QStringLiteral("DROP TABLE IF EXISTS vnKeep"));
        P_Execute(QStringLiteral("CREATE TABLE vnKeep ") + c.existing);
        P_Execute(QStringLiteral("INSERT INTO vnKeep (_X) VALUES ('row')"));
        fCreate.P_Set_Table_Name(QStringLiteral("vnKeep"));
        fCreate.P_Add_Unique_ID();
        fCreate.P_Add_Enum(QStringLiteral("_E"), QStringLiteral("a'b"), true);
        fCreate.P_Add_Integer(QStringLiteral("_N"), 0, true);
        // The default of a nullable column is never stored, so it must not count as a difference
        // either; otherwise this table would be rebuilt on every run.
        fCreate.P_Add_Text(QStringLiteral("_X"), QStringLiteral("ignored when nullable"), false, false);
        EXPECT_EQ(F_Create_Statements(), F_Table_Info_Twice(QStringLiteral("vnKeep"))) << c.name;
        // The old spelling is still stored, which shows that the table was left alone and not
        // rewritten in the current form.
        EXPECT_EQ(F_Columns_Of(QStringLiteral("vnKeep")), c.existing) << c.name;
    }
}

TEST_F(Create_Table, A_Table_That_Differs_Is_Rebuilt_Keeping_Its_Rows)
{
    // One rebuild: the table starts with the existing columns and the inserted rows, declare adds
    // the wanted columns to fCreate, and the stored columns and rows are compared afterwards.
    struct TCase
    {
        const char* name;
        QString existing;
        QStringList inserts;
        std::function<void(TvnCreate_Table&)> declare;
        QString expected_Columns;
        QStringList expected_Rows;
    };
    // The stored form of the two columns that key_n_Value declares. The two have to stay in step,
    // since several cases use this text as the expected result of that declaration.
    const QString key_Value = QStringLiteral("(_Key Char (100) NULL ,_Value Text NULL )");
    // The second row holds a NULL, so the cases also show that a NULL in a nullable column
    // survives the copy.
    const QStringList two_Rows = {QStringLiteral("INSERT INTO vnT VALUES ('a', '1')"),
                                  QStringLiteral("INSERT INTO vnT VALUES ('b', NULL)")};
    const auto key_n_Value = [](TvnCreate_Table& t) {
        t.P_Add_Char_100(QStringLiteral("_Key"), QString(), false, false);
        t.P_Add_Text(QStringLiteral("_Value"), QString(), false, false);
    };
    const TCase cases[] = {
        {"added column with a default", key_Value, two_Rows,
         [&](TvnCreate_Table& t) {
             key_n_Value(t);
             // Rows written before the column existed take its default: ('a', '1') becomes
             // a|1|kt_One.
             t.P_Add_Enum(QStringLiteral("_Kind"), QStringLiteral("kt_One"), true);
         },
         QStringLiteral("(_Key Char (100) NULL ,_Value Text NULL ,_Kind Char (40) NOT NULL DEFAULT 'kt_One')"),
         {QStringLiteral("a|1|kt_One"), QStringLiteral("b||kt_One")}},
        {"added not-null columns without a default get a zero value", key_Value, two_Rows,
         [&](TvnCreate_Table& t) {
             key_n_Value(t);
             // This column allows no NULL and declares no default, yet the old rows need a value,
             // so they get an empty text. The Boolean beside it gets 0, which makes the first row
             // a|1||0.
             t.P_Add_Char_40(QStringLiteral("_Name"), QString(), true, false);
             t.P_Add_Boolean(QStringLiteral("_Is_Use"), false, true);
         },
         QStringLiteral("(_Key Char (100) NULL ,_Value Text NULL ,_Name Char (40) NOT NULL ,"
                        "_Is_Use Boolean NOT NULL DEFAULT 0)"),
         {QStringLiteral("a|1||0"), QStringLiteral("b|||0")}},
        {"added unique id numbers the rows", key_Value, two_Rows,
         [&](TvnCreate_Table& t) {
             // The declared default 0 cannot serve for the old rows, because two rows with the
             // same primary key would collide. They are numbered in their order instead, 1 and 2.
             t.P_Add_Unique_ID();
             key_n_Value(t);
         },
         QStringLiteral("(_Unique_ID INTEGER PRIMARY KEY NOT NULL DEFAULT 0,_Key Char (100) NULL ,_Value Text NULL )"),
         {QStringLiteral("1|a|1"), QStringLiteral("2|b|")}},
        {"removed column disappears",
         QStringLiteral("(_Key Char (100) NULL ,_Old Text NULL ,_Value Text NULL )"),
         {QStringLiteral("INSERT INTO vnT VALUES ('a', 'gone', '1')")}, key_n_Value, key_Value,
         {QStringLiteral("a|1")}},
        {"changed type", QStringLiteral("(_Key Char (100) NULL ,_Value Char (40) NULL )"), two_Rows, key_n_Value,
         key_Value, {QStringLiteral("a|1"), QStringLiteral("b|")}},
        {"changed default", QStringLiteral("(_Key Char (100) NULL ,_Value Text NOT NULL DEFAULT 'x')"),
         {QStringLiteral("INSERT INTO vnT VALUES ('a', '1')")},
         [&](TvnCreate_Table& t) {
             t.P_Add_Char_100(QStringLiteral("_Key"), QString(), false, false);
             // Only the default changes, from 'x' to 'y'. The stored '1' has to stay, because a
             // default applies to values that are not given.
             t.P_Add_Text(QStringLiteral("_Value"), QStringLiteral("y"), true, false);
         },
         QStringLiteral("(_Key Char (100) NULL ,_Value Text NOT NULL DEFAULT 'y')"), {QStringLiteral("a|1")}},
        {"empty table", QStringLiteral("(_Key Char (100) NOT NULL ,_Value Text NULL )"), {}, key_n_Value, key_Value,
         {}},
    };
    for (const TCase& c : cases) {
        P_Execute(QStringLiteral("DROP TABLE IF EXISTS vnT"));
        P_Execute(QStringLiteral("CREATE TABLE vnT ") + c.existing);
        for (const QString& insert : c.inserts) {
            P_Execute(insert);
        }
        // The name has to be set before declare runs, since setting it empties the column list
        // left by the case before.
        fCreate.P_Set_Table_Name(QStringLiteral("vnT"));
        c.declare(fCreate);
        fCreate.P_Create();
        EXPECT_EQ(F_Columns_Of(QStringLiteral("vnT")), c.expected_Columns) << c.name;
        // The column count comes from the declaration, so added columns are read back as well.
        EXPECT_EQ(F_Rows_Of(QStringLiteral("vnT"), static_cast<int>(fCreate.aItems().size())), c.expected_Rows)
            << c.name;
        // The temporary table used for the rebuild must not stay behind.
        EXPECT_EQ(F_Columns_Of(QStringLiteral("vnTTemp")), QString()) << c.name;
        // A second run has to find the rebuilt table matching. If the result still differed from
        // its declaration, every later run would rebuild it again.
        EXPECT_EQ(F_Create_Statements(), F_Table_Info_Twice(QStringLiteral("vnT"))) << c.name;
    }
}

TEST_F(Create_Table, A_Failed_Rebuild_Leaves_The_Table_As_It_Was)
{
    const QString existing = QStringLiteral("(_Key Char (100) NULL ,_Value Text NULL )");
    P_Execute(QStringLiteral("CREATE TABLE vnT ") + existing);
    P_Execute(QStringLiteral("INSERT INTO vnT VALUES ('a', NULL)"));
    fCreate.P_Set_Table_Name(QStringLiteral("vnT"));
    fCreate.P_Add_Char_100(QStringLiteral("_Key"), QString(), false, false);
    // _Value turns not-null while the stored row holds NULL there. Unlike a newly added column, an
    // existing one gets no substitute value, so copying the row fails and P_Create throws.
    fCreate.P_Add_Text(QStringLiteral("_Value"), QString(), true, false);
    fCreate.P_Add_Integer(QStringLiteral("_Count"), 0, true);

    vntest::TStatement_Trace trace;
    EXPECT_THROW(fCreate.P_Create(), ESQLite_Error);
    // The rollback is the last statement, so nothing more is tried on the table after the failure.
    EXPECT_EQ(trace.aStatements().constLast(), QStringLiteral("ROLLBACK;"));
    EXPECT_EQ(F_Columns_Of(QStringLiteral("vnT")), existing);
    EXPECT_EQ(F_Rows_Of(QStringLiteral("vnT"), 2), QStringList{QStringLiteral("a|")});
    EXPECT_EQ(F_Columns_Of(QStringLiteral("vnTTemp")), QString());
    // A plain insert still works afterwards, so the failed rebuild leaves no open transaction that
    // would block other writers.
    EXPECT_NO_THROW(P_Execute(QStringLiteral("INSERT INTO vnT VALUES ('b', 'c')")));
}

TEST_F(Create_Table, A_Leftover_Temporary_Table_Does_Not_Disturb_The_Rebuild)
{
    // The first leftover has a different column, so rows could not be copied into it. The second
    // already has the wanted columns and would accept them, and its own row would then slip into
    // the result unnoticed.
    const QString leftovers[] = {
        QStringLiteral("CREATE TABLE vnTTemp (_Other Text NOT NULL )"),
        QStringLiteral("CREATE TABLE vnTTemp (_Key Char (100) NULL ,_Value Text NULL )"),
    };
    for (const QString& leftover : leftovers) {
        P_Execute(QStringLiteral("DROP TABLE IF EXISTS vnT"));
        P_Execute(QStringLiteral("CREATE TABLE vnT (_Key Char (100) NULL ,_Value Char (40) NULL )"));
        P_Execute(QStringLiteral("INSERT INTO vnT VALUES ('a', '1')"));
        P_Execute(leftover);
        // Fills the leftover to fit its columns: the one-column table gets ('left'), while for the
        // table with _Key the inserted piece closes the first text and opens a second, giving
        // ('left', 'over').
        P_Execute(QStringLiteral("INSERT INTO vnTTemp VALUES ('left%1')").arg(leftover.contains(QLatin1String("_Key"))
                                                                                    ? QStringLiteral("', 'over")
                                                                                    : QString()));
        fCreate.P_Set_Table_Name(QStringLiteral("vnT"));
        fCreate.P_Add_Char_100(QStringLiteral("_Key"), QString(), false, false);
        fCreate.P_Add_Text(QStringLiteral("_Value"), QString(), false, false);
        EXPECT_NO_THROW(fCreate.P_Create()) << leftover.toStdString();
        EXPECT_EQ(F_Columns_Of(QStringLiteral("vnT")), QStringLiteral("(_Key Char (100) NULL ,_Value Text NULL )"));
        // Only the row of vnT may survive; a "left|over" here would mean that the leftover table
        // had been reused.
        EXPECT_EQ(F_Rows_Of(QStringLiteral("vnT"), 2), QStringList{QStringLiteral("a|1")}) << leftover.toStdString();
        EXPECT_EQ(F_Columns_Of(QStringLiteral("vnTTemp")), QString());
    }
}

TEST_F(Create_Table, Core_Tables_Only_When_An_Update_Is_Needed)
{
    TvnCreate_Table create;
    create.P_Create_Core_Tables();
    // Without the update flag not even the database file may appear.
    EXPECT_FALSE(QFileInfo::exists(gd_Program_Database));

    gIs_Need_Table_Update = true;
    create.P_Create_Core_Tables();
    // SQLite stores the statement without its IF NOT EXISTS, so the expected text leaves that out
    // too.
    const QString key_Value = QStringLiteral("CREATE TABLE %1 (_Key Char (100) NULL ,_Value Text NULL )");
    // Rows of sqlite_master follow the order of creation here, so the comparison checks the order
    // of the tables as well as their columns.
    const QString tables = QStringLiteral("SELECT sql FROM sqlite_master ORDER BY rowid");
    EXPECT_EQ(vntest::F_Rows(gd_Program_Database, tables),
              (QStringList{key_Value.arg(QStringLiteral("vnConfiguration")),
                           QStringLiteral("CREATE TABLE vnComponent (_Component Char (100) NULL ,_Key Char (100) NULL "
                                          ",_Value Char (100) NULL )")}));
    const QStringList common_Tables = {QStringLiteral("vnConfiguration"),  QStringLiteral("vnFTP_Common"),
                                       QStringLiteral("vnVideo_Common"),   QStringLiteral("vnPlanner_Common"),
                                       QStringLiteral("vnSMS_Common"),     QStringLiteral("vnDownload_Common"),
                                       QStringLiteral("vnProxy_Common")};
    QStringList common;
    QStringList table_Infos = F_Table_Info_Twice(QStringLiteral("vnConfiguration"))
                              + F_Table_Info_Twice(QStringLiteral("vnComponent"));
    for (const QString& name : common_Tables) {
        common.append(key_Value.arg(name));
        table_Infos += F_Table_Info_Twice(name);
    }
    EXPECT_EQ(vntest::F_Rows(F_Common_Database(), tables), common);

    vntest::TStatement_Trace trace;
    create.P_Create_Core_Tables();
    EXPECT_EQ(trace.F_Statements_Besides_Opening(), table_Infos);
}

}  // namespace
