/*
 * Exercises TvnSQLite against a real database file: building statements from pending items,
 * encoding and decoding quotes, reading single rows, stepping through results, reporting errors
 * and storing images. The fixture gives each test a fresh vnHosts table and makes it the current
 * one. Values go in through P_Set_Item and become one statement in P_Do_Query, while fTrace
 * records the statement texts that reach SQLite. Results are checked through the same object,
 * through vntest::F_Rows or by comparing the last traced text.
 */
#include "core/errors.h"
#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <QFileInfo>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Column positions follow the CREATE TABLE below, and tests rely on them with SELECT *: 0 is
// _Unique_ID, 1 _IP, 2 _Domain, 3 _Is_Use and 4 _Picture.
class SQLite_Query : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        fQuery.P_Set_d_Database(gd_Program_Database);
        fQuery.P_Execute(QStringLiteral(
            "CREATE TABLE vnHosts (_Unique_ID INTEGER, _IP Text, _Domain Text, _Is_Use Boolean, _Picture BLOB)"));
        // P_Do_Query, P_Execute_For_Next and P_Drop_Table without a name work on this table, so it
        // is set before any test body runs.
        fQuery.P_Set_Table_Name(QStringLiteral("vnHosts"));
    }

    // All values are passed as text, and SQLite's column affinity turns '1' into the integer 1 for
    // _Unique_ID and _Is_Use. An empty argument would leave its column out of the INSERT, so the
    // column would be NULL.
    void P_Insert(const QString& xcID, const QString& xcIP, const QString& xcDomain, const QString& xcIs_Use)
    {
        fQuery.P_Set_Item(QStringLiteral("_Unique_ID"), xcID);
        fQuery.P_Set_Item(QStringLiteral("_IP"), xcIP);
        fQuery.P_Set_Item(QStringLiteral("_Domain"), xcDomain);
        fQuery.P_Set_Item(QStringLiteral("_Is_Use"), xcIs_Use);
        fQuery.P_Do_Query(TEnum_Query_Type::qt_Insert);
    }

    // Declared before fQuery so that it is constructed first and destroyed last, and is there for
    // the whole life of the connection.
    vntest::TStatement_Trace fTrace;
    TvnSQLite fQuery;
};

TEST_F(SQLite_Query, Opening_Creates_A_Missing_File_With_Its_Pragmas_Synced_In_Full_With_The_Rollback_Journal)
{
    const QString path = gd_Database_Folder + QStringLiteral("New.wdb");
    ASSERT_FALSE(QFileInfo::exists(path));
    TvnSQLite query;
    query.P_Set_d_Database(path);
    EXPECT_TRUE(QFileInfo::exists(path));
    // 2 is FULL: a write reaches the disk before it returns, so a power loss cannot leave a damaged file.
    EXPECT_EQ(query.F_Execute_Integer(QStringLiteral("PRAGMA synchronous;")), 2);
    // In this mode SQLite deletes the rollback journal at the end of each transaction.
    EXPECT_EQ(query.F_Execute(QStringLiteral("PRAGMA journal_mode;")), QStringLiteral("delete"));
    EXPECT_TRUE(fTrace.aStatements().contains(QStringLiteral("PRAGMA count_changes=off;")));
    EXPECT_TRUE(fTrace.aStatements().contains(QStringLiteral("PRAGMA legacy_file_format=off;")));
}

TEST_F(SQLite_Query, Opening_In_A_Missing_Folder_Raises_The_Open_Error)
{
    TvnSQLite query;
    // SQLite can create a missing file but not a missing folder.
    EXPECT_THROW(query.P_Set_d_Database(gd_Database_Folder + QStringLiteral("No Folder/New.wdb")), ESQLite_Open_Error);
    // The object stays unusable after the failed open: a later statement raises the same error
    // type instead of returning an empty result.
    EXPECT_THROW(query.F_Execute(QStringLiteral("SELECT 1")), ESQLite_Open_Error);
}

TEST_F(SQLite_Query, A_Double_Quote_Is_Stored_As_A_Backquote_And_Read_Back)
{
    struct TCase
    {
        QString value;
        QString stored;
        QString read;
    };
    // The encoding loses information: reading turns every backquote into a double quote, so
    // back`quote comes back as back"quote. Single quotes are only escaped in the statement and are
    // stored unchanged.
    const TCase cases[] = {
        {QStringLiteral("say \"hi\""), QStringLiteral("say `hi`"), QStringLiteral("say \"hi\"")},
        {QStringLiteral("back`quote"), QStringLiteral("back`quote"), QStringLiteral("back\"quote")},
        {QStringLiteral("it's ''"), QStringLiteral("it's ''"), QStringLiteral("it's ''")},
        {QStringLiteral("호스트 \"관리\""), QStringLiteral("호스트 `관리`"), QStringLiteral("호스트 \"관리\"")},
    };
    int id = 0;
    for (const TCase& c : cases) {
        const QString unique_ID = QString::number(++id);
        P_Insert(unique_ID, QStringLiteral("1.2.3.4"), c.value, QStringLiteral("1"));
        const QString where = QStringLiteral(" FROM vnHosts WHERE _Unique_ID = ") + unique_ID;
        // F_Execute returns the stored text without decoding it, which is how the backquote
        // becomes visible here; F_Text below decodes it.
        EXPECT_EQ(fQuery.F_Execute(QStringLiteral("SELECT _Domain") + where), c.stored) << c.value.toStdString();
        fQuery.P_Execute_Query(QStringLiteral("SELECT _Domain") + where);
        ASSERT_TRUE(fQuery.F_Next());
        EXPECT_EQ(fQuery.F_Text(0), c.read) << c.value.toStdString();
        // The value searched for must be encoded the same way as on insert, or say "hi" would
        // never match the stored say `hi`.
        EXPECT_TRUE(fQuery.F_Is_Exist(QStringLiteral("vnHosts"), QStringLiteral("_Domain"), c.value))
            << c.value.toStdString();
    }
}

TEST_F(SQLite_Query, Pending_Items_Build_The_Statement_Texts)
{
    struct TCase
    {
        const char* name;
        std::function<void(TvnSQLite&)> fill;
        TEnum_Query_Type type;
        QString where;
        QString expected;
    };
    const auto set = [](TvnSQLite& xvQuery, const char* xcColumn, const QString& xcValue) {
        xvQuery.P_Set_Item(QString::fromUtf8(xcColumn), xcValue);
    };
    // The expected texts are exact, blanks included. In a"b'c the double quote becomes a backquote
    // and the single quote is doubled, which gives 'a`b''c'. When a column is set twice, the first
    // value wins: 1 stays and 2 is ignored.
    const TCase cases[] = {
        {"insert, values quoted and encoded",
         [&](TvnSQLite& q) {
             set(q, "_IP", QStringLiteral("1.2.3.4"));
             set(q, "_Domain", QStringLiteral("a\"b'c"));
         },
         TEnum_Query_Type::qt_Insert, QString(),
         QStringLiteral("INSERT INTO vnHosts (_IP,_Domain) VALUES ('1.2.3.4','a`b''c')")},
        {"update, two blanks after the equals sign and none before WHERE",
         [&](TvnSQLite& q) {
             set(q, "_IP", QStringLiteral("1.2.3.4"));
             set(q, "_Domain", QStringLiteral("a\"b'c"));
         },
         TEnum_Query_Type::qt_Update, QStringLiteral("_Unique_ID = '7'"),
         QStringLiteral("UPDATE vnHosts SET `_IP` =  '1.2.3.4',`_Domain` =  'a`b''c'WHERE _Unique_ID = '7'")},
        {"first value kept, empty value left out",
         [&](TvnSQLite& q) {
             set(q, "_IP", QStringLiteral("1"));
             set(q, "_IP", QStringLiteral("2"));
             set(q, "_Domain", QString());
         },
         TEnum_Query_Type::qt_Insert, QString(), QStringLiteral("INSERT INTO vnHosts (_IP) VALUES ('1')")},
        {"setting the table discards pending items",
         [&](TvnSQLite& q) {
             set(q, "_IP", QStringLiteral("1"));
             q.P_Set_Table_Name(QStringLiteral("vnHosts"));
             set(q, "_Domain", QStringLiteral("d"));
         },
         TEnum_Query_Type::qt_Insert, QString(), QStringLiteral("INSERT INTO vnHosts (_Domain) VALUES ('d')")},
        {"a statement empties the list",
         [&](TvnSQLite& q) {
             set(q, "_IP", QStringLiteral("1"));
             // This runs an INSERT of its own for _IP. The statement compared later is the second
             // one, which must not carry _IP along.
             q.P_Do_Query(TEnum_Query_Type::qt_Insert);
             set(q, "_Domain", QStringLiteral("d"));
         },
         TEnum_Query_Type::qt_Insert, QString(), QStringLiteral("INSERT INTO vnHosts (_Domain) VALUES ('d')")},
        {"P_Clear empties the list",
         [&](TvnSQLite& q) {
             set(q, "_IP", QStringLiteral("1"));
             q.P_Clear();
             set(q, "_Domain", QStringLiteral("d"));
         },
         TEnum_Query_Type::qt_Insert, QString(), QStringLiteral("INSERT INTO vnHosts (_Domain) VALUES ('d')")},
    };
    // All cases share fQuery. That works because P_Do_Query empties the pending list, so nothing
    // passes from one case to the next.
    for (const TCase& c : cases) {
        c.fill(fQuery);
        fQuery.P_Do_Query(c.type, c.where);
        // Only the statement text matters here. The UPDATE case matches no row, since no case sets
        // a _Unique_ID.
        EXPECT_EQ(fTrace.aStatements().constLast(), c.expected) << c.name;
    }
}

// Row 2 holds the same text in _IP and _Domain, so a value read as a column name would find or change it.
TEST_F(SQLite_Query, A_Value_That_Names_A_Column_Stays_A_Value)
{
    P_Insert(QStringLiteral("1"), QStringLiteral("_Domain"), QStringLiteral("x"), QStringLiteral("1"));
    P_Insert(QStringLiteral("2"), QStringLiteral("y"), QStringLiteral("y"), QStringLiteral("1"));
    // Read as a column name, _IP would make the condition _Domain = _IP, which row 2 satisfies
    // with y = y. As a value it matches nothing yet.
    EXPECT_FALSE(fQuery.F_Is_Exist(QStringLiteral("vnHosts"), QStringLiteral("_Domain"), QStringLiteral("_IP")));

    // Taken as a column, _IP would copy row 1's own _IP, the text _Domain, into the field instead
    // of the text _IP.
    fQuery.P_Set_Item(QStringLiteral("_Domain"), QStringLiteral("_IP"));
    fQuery.P_Do_Query(TEnum_Query_Type::qt_Update, QStringLiteral("_Unique_ID = 1"));
    EXPECT_EQ(vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Domain FROM vnHosts ORDER BY 1")),
              (QStringList{QStringLiteral("_IP"), QStringLiteral("y")}));
    EXPECT_TRUE(fQuery.F_Is_Exist(QStringLiteral("vnHosts"), QStringLiteral("_Domain"), QStringLiteral("_IP")));

    // As a value, _Domain matches only row 1, so y remains. Read as a column, it would delete row
    // 2 and spare row 1, whose two fields differ.
    fQuery.P_Delete_Field(QStringLiteral("vnHosts"), QStringLiteral("_IP"), QStringLiteral("_Domain"));
    EXPECT_EQ(vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _IP FROM vnHosts")),
              QStringList{QStringLiteral("y")});
}

TEST_F(SQLite_Query, Single_Row_Queries_Without_A_Row)
{
    // The same text runs before and after the insert, so the row alone accounts for the different
    // results.
    const QString no_Row = QStringLiteral("SELECT _IP FROM vnHosts WHERE _Unique_ID = 1");
    EXPECT_EQ(fQuery.F_Execute(no_Row), QString());
    // -1 stands for no row, so a caller cannot tell it from a stored -1.
    EXPECT_EQ(fQuery.F_Execute_Integer(no_Row), -1);
    EXPECT_FALSE(fQuery.F_Is_Execute(no_Row));
    EXPECT_FALSE(fQuery.F_Execute_Query(no_Row));

    P_Insert(QStringLiteral("1"), QStringLiteral("42"), QStringLiteral("d"), QStringLiteral("1"));
    EXPECT_EQ(fQuery.F_Execute(no_Row), QStringLiteral("42"));
    // The column keeps 42 as text; the integer read converts it.
    EXPECT_EQ(fQuery.F_Execute_Integer(no_Row), 42);
    EXPECT_TRUE(fQuery.F_Is_Execute(no_Row));
    EXPECT_TRUE(fQuery.F_Execute_Query(no_Row));
}

TEST_F(SQLite_Query, Execute_For_Next_Steps_Through_The_Rows)
{
    P_Insert(QStringLiteral("1"), QStringLiteral("10.0.0.1"), QStringLiteral("b"), QStringLiteral("1"));
    P_Insert(QStringLiteral("2"), QStringLiteral("10.0.0.2"), QStringLiteral("a"), QStringLiteral("0"));
    P_Insert(QStringLiteral("3"), QStringLiteral("10.0.0.3"), QStringLiteral("c"), QStringLiteral("1"));
    // Folds each remaining row into one text: the domain, + or - for _Is_Use, then the ID, as in
    // b+1. It steps until F_Next is false, so the statement is used up afterwards.
    const auto domains = [this] {
        QStringList texts;
        while (fQuery.F_Next()) {
            texts.append(fQuery.F_Text(2) + QLatin1Char(fQuery.F_Boolean(3) ? '+' : '-')
                         + QString::number(fQuery.F_Integer(0)));
        }
        return texts;
    };

    fQuery.P_Execute_For_Next();
    EXPECT_EQ(domains(), (QStringList{QStringLiteral("b+1"), QStringLiteral("a-2"), QStringLiteral("c+3")}));
    EXPECT_EQ(fTrace.aStatements().constLast(), QStringLiteral("SELECT * FROM vnHosts"));

    // The condition drops row 2, whose _Is_Use is 0, and the descending order puts c before b.
    // Both settings take effect at the next P_Execute_For_Next, not on a result already open.
    fQuery.P_Set_Where(QStringLiteral("_Is_Use = 1"));
    fQuery.P_Set_Order_By(QStringLiteral("_Domain DESC"));
    fQuery.P_Execute_For_Next();
    EXPECT_EQ(domains(), (QStringList{QStringLiteral("c+3"), QStringLiteral("b+1")}));
    EXPECT_EQ(fTrace.aStatements().constLast(),
              QStringLiteral("SELECT * FROM vnHosts WHERE _Is_Use = 1 ORDER BY _Domain DESC"));

    // The loop above has run past the last row. P_Goto_First makes the first row current again,
    // and it can be read without another F_Next.
    fQuery.P_Goto_First();
    EXPECT_EQ(fQuery.F_Text(2), QStringLiteral("c"));
}

// A statement that has read its row holds no lock, so another connection to the file can write at once (the
// busy timeout would otherwise end the write with "database is locked").
TEST_F(SQLite_Query, A_Read_Leaves_No_Lock_Behind)
{
    P_Insert(QStringLiteral("1"), QStringLiteral("10.0.0.1"), QStringLiteral("a"), QStringLiteral("1"));
    const QString select = QStringLiteral("SELECT _IP FROM vnHosts");
    struct TCase
    {
        const char* name;
        std::function<void(TvnSQLite&)> read;
    };
    // The first four calls need just one row, but a step that returns a row does not end a SELECT.
    // Unless the call resets or finishes the statement, its shared lock stays and blocks a
    // writer's commit.
    const TCase cases[] = {
        {"F_Execute", [&](TvnSQLite& q) { q.F_Execute(select); }},
        {"F_Is_Execute", [&](TvnSQLite& q) { q.F_Is_Execute(select); }},
        {"F_Execute_Integer", [&](TvnSQLite& q) { q.F_Execute_Integer(select); }},
        {"F_Execute_Query", [&](TvnSQLite& q) { q.F_Execute_Query(select); }},
        {"F_Next to the end",
         [&](TvnSQLite& q) {
             q.P_Execute_Query(select);
             // The step that returns false is what ends the read, so the loop has to go all the
             // way to it.
             while (q.F_Next()) {
             }
         }},
    };
    for (const TCase& c : cases) {
        // The reader is still alive while the writer works, so the lock cannot have gone merely
        // because the reader's connection was closed.
        TvnSQLite reader;
        reader.P_Set_d_Database(gd_Program_Database);
        c.read(reader);
        TvnSQLite writer;
        writer.P_Set_d_Database(gd_Program_Database);
        EXPECT_NO_THROW(writer.P_Execute(QStringLiteral("INSERT INTO vnHosts (_IP) VALUES ('x')"))) << c.name;
    }
}

TEST_F(SQLite_Query, Clear_And_Delete_Report_Their_Errors_With_The_Statement)
{
    struct TCase
    {
        std::function<void()> run;
        QString message;
    };
    // A message has three parts separated by \r\n: SQLite's error, the method's name and the
    // statement as it was sent, with the value already encoded and escaped.
    const TCase cases[] = {
        {[this] { fQuery.P_Clear_Table_Records(QStringLiteral("vnMissing")); },
         QStringLiteral("no such table: vnMissing\r\nTvnSQLite.P_Clear_Table_Records\r\nDELETE FROM vnMissing;")},
        {[this] {
             fQuery.P_Delete_Field(QStringLiteral("vnMissing"), QStringLiteral("_Key"), QStringLiteral("a\"b'c"));
         },
         QStringLiteral("no such table: vnMissing\r\nTvnSQLite.P_Delete\r\n"
                        "DELETE FROM vnMissing WHERE _Key='a`b''c';")},
    };
    for (const TCase& c : cases) {
        // Messages collect across cases, so the list is emptied first; otherwise the count of 1
        // below would fail in the second case.
        vntest::F_Messages().P_Reset();
        // These two methods turn a failed statement into a shown message and let no exception out,
        // so a caller cannot rely on catching one.
        EXPECT_NO_THROW(c.run());
        ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
        EXPECT_EQ(vntest::F_Messages().aShown().constFirst()._Text, c.message);
        EXPECT_FALSE(vntest::F_Messages().aShown().constFirst()._Is_Auto_Terminate);
    }
}

TEST_F(SQLite_Query, Free_Clear_And_Delete_Work_On_The_Program_Database_By_Default)
{
    P_Insert(QStringLiteral("1"), QStringLiteral("10.0.0.1"), QStringLiteral("say \"a\""), QStringLiteral("1"));
    P_Insert(QStringLiteral("2"), QStringLiteral("10.0.0.2"), QStringLiteral("b"), QStringLiteral("1"));

    // The empty first argument selects the program database. The result is false even though the
    // row is deleted, so false must not be read as a failure here. The quoted value finds its row
    // because it is encoded like the stored text.
    EXPECT_FALSE(F_SQLite_Delete_Field(QString(), QStringLiteral("vnHosts"), QStringLiteral("_Domain"),
                                       QStringLiteral("say \"a\"")));
    EXPECT_EQ(vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT _Domain FROM vnHosts")),
              QStringList{QStringLiteral("b")});

    EXPECT_FALSE(F_SQLite_Clear_Table_Records(QString(), QStringLiteral("vnHosts")));
    EXPECT_EQ(fQuery.F_Execute_Integer(QStringLiteral("SELECT count(*) FROM vnHosts")), 0);
    // No message may be shown, which confirms that both calls ran without an SQL error.
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(SQLite_Query, Drop_Table_Without_A_Name_Drops_The_Current_One)
{
    // Without an argument the name comes from P_Set_Table_Name, called in SetUp.
    fQuery.P_Drop_Table();
    EXPECT_EQ(fTrace.aStatements().constLast(), QStringLiteral("DROP TABLE IF EXISTS `vnHosts`"));
    EXPECT_FALSE(fQuery.F_Is_Execute(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'vnHosts'")));
}

TEST_F(SQLite_Query, An_Image_Goes_Into_A_Blob_And_Back)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The question mark is a parameter left open here; F_Write_From_TImage supplies the image for
    // it.
    fQuery.P_Execute_Query(QStringLiteral("INSERT INTO vnHosts (_Picture) VALUES (?)"));
    EXPECT_EQ(fQuery.F_Write_From_TImage(image), 1);

    fQuery.P_Execute_Query(QStringLiteral("SELECT _Picture FROM vnHosts"));
    ASSERT_TRUE(fQuery.F_Next());
    QImage read;
    fQuery.P_Assign_Graphic(read, 0);
    EXPECT_EQ(read.size(), image.size());
    // In an image of 3 by 2 pixels, (2, 1) is the last pixel, so the data has to be complete up to
    // its end.
    EXPECT_EQ(read.pixelColor(2, 1), QColor(Qt::red));

    fQuery.P_Execute_Query_For_ZeroBlob(QStringLiteral("INSERT INTO vnHosts (_Picture) VALUES (?)"));
    // Two INSERT texts leave three rows, one of them with a NULL picture. The list therefore also
    // pins how often, and with what bound, these statements are run.
    EXPECT_EQ(vntest::F_Rows(gd_Program_Database, QStringLiteral("SELECT typeof(_Picture) FROM vnHosts")),
              (QStringList{QStringLiteral("blob"), QStringLiteral("null"), QStringLiteral("blob")}));
}

}  // namespace

namespace {

TEST_F(SQLite_Query, A_Compact_Text_Reads_As_F_Text_Does)
{
    // The rows cover NULL, empty text, a backquote to decode, an integer, characters inside and
    // outside Latin-1 (ÿ is its last, U+00FF) and a text of more than 15 characters.
    fQuery.P_Execute(QStringLiteral(
        "INSERT INTO vnHosts (_Unique_ID, _IP) VALUES (1, '0.0.0.0'), (2, NULL), (3, ''), (4, 'say `hi`'), "
        "(5, 5), (6, '호스트.example'), (7, 'café.été.example'), (8, 'www.a-domain-of-more-than-15.example'), "
        "(9, 'ÿ');"));
    const QStringList expected = {QStringLiteral("0.0.0.0"),
                                  QString(),
                                  QString(),
                                  QStringLiteral("say \"hi\""),
                                  QStringLiteral("5"),
                                  QStringLiteral("호스트.example"),
                                  QStringLiteral("café.été.example"),
                                  QStringLiteral("www.a-domain-of-more-than-15.example"),
                                  QStringLiteral("ÿ")};
    // Row 5 gives the integer 5 (the column itself would keep it as text).
    fQuery.P_Execute_Query(
        QStringLiteral("SELECT CASE WHEN _Unique_ID = 5 THEN 5 ELSE _IP END FROM vnHosts ORDER BY _Unique_ID"));
    for (qsizetype row = 0; row < expected.size(); ++row) {
        ASSERT_TRUE(fQuery.F_Next()) << row + 1;
        // Both readers are applied to the same current row, so neither may move the statement on
        // or change the value for the other.
        const TvnCompact_Text text = fQuery.F_Compact_Text(0);
        EXPECT_EQ(text.F_Text(), fQuery.F_Text(0)) << row + 1;
        // Comparing with the fixed text as well catches a mistake that both readers share. NULL
        // and '' count as equal here, since QString's comparison does not separate null from
        // empty.
        EXPECT_EQ(text.F_Text(), expected[row]) << row + 1;
    }
    EXPECT_FALSE(fQuery.F_Next());
}

}  // namespace
