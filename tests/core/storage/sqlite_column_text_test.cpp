// A column read as text: every kind of value SQLite keeps.

#include "core/globals.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

namespace {

// Runs SQL expressions through TvnSQLite as one-column SELECTs and checks what its column readers
// return for them. Each case executes a statement, steps to its row with F_Next and then reads
// column 0, in that order. One query object serves all the cases of a test, so each new statement
// takes the place of the one before it.
TEST(SQLite_Column_Text, Every_Kind_Of_Value_Reads_As_Its_Text)
{
    vntest::P_Use_Temp_Core_Folder();
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    struct TCase
    {
        const char* _Value;  // an SQL expression
        QString _Text;
        bool _Is_Null;
    };
    const TCase cases[] = {
        {"'host.example'", QStringLiteral("host.example"), false},
        {"'호스트 관리'", QStringLiteral("호스트 관리"), false},
        {"''", QString(), false},
        {"NULL", QString(), true},
        {"1387463400", QStringLiteral("1387463400"), false},
        {"-9223372036854775808", QStringLiteral("-9223372036854775808"), false},
        {"'0012'", QStringLiteral("0012"), false},
        {"2.5", QStringLiteral("2.5"), false},
        // A blob's bytes are read as UTF-8.
        {"CAST('abc' AS BLOB)", QStringLiteral("abc"), false},
        {"X'68C3A9'", QStringLiteral("h\u00E9"), false},
    };
    for (const TCase& c : cases) {
        query.P_Execute_Query(QStringLiteral("SELECT ") + QString::fromUtf8(c._Value));
        ASSERT_TRUE(query.F_Next()) << c._Value;
        const QString text = query.F_Text(0);
        EXPECT_EQ(text, c._Text) << c._Value;
        // QString compares null and empty as equal, so the check above passes for both '' and
        // NULL. Only isNull tells them apart: '' must give an empty text that is not null.
        EXPECT_EQ(text.isNull(), c._Is_Null) << c._Value;
    }
}

TEST(SQLite_Column_Text, A_Boolean_Is_Exactly_One_Stored_As_An_Integer_Or_As_Text)
{
    vntest::P_Use_Temp_Core_Folder();
    TvnSQLite query;
    query.P_Set_d_Database(gd_Program_Database);
    struct TCase
    {
        const char* _Value;  // an SQL expression
        bool _Is_True;
    };
    // The rule is an exact match with 1, not a numeric conversion. 1.0, '01' and '1 ' would all
    // convert to the number 1, yet they must read as false.
    const TCase cases[] = {
        {"1", true},     {"'1'", true},   {"0", false},    {"2", false},       {"-1", false},
        {"1.0", false},  {"'01'", false}, {"'1 '", false}, {"NULL", false},    {"'true'", false},
        {"CAST('1' AS BLOB)", true},
    };
    for (const TCase& c : cases) {
        query.P_Execute_Query(QStringLiteral("SELECT ") + QString::fromUtf8(c._Value));
        ASSERT_TRUE(query.F_Next()) << c._Value;
        EXPECT_EQ(query.F_Boolean(0), c._Is_True) << c._Value;
        // Read twice: a read leaves the value as it was.
        EXPECT_EQ(query.F_Boolean(0), c._Is_True) << c._Value;
    }
}

}  // namespace
