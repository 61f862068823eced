#include "core/command_line.h"
#include "core/string_lists.h"

#include <gtest/gtest.h>

TEST(String_Lists, Split_Keeps_Parts_Before_Delimiter_And_Trims_The_Rest)
{
    struct TCase
    {
        QString text;
        QStringList expected;
    };
    const TCase cases[] = {
        {QStringLiteral("a , b"), {QStringLiteral("a "), QStringLiteral("b")}},
        {QStringLiteral("  no comma  "), {QStringLiteral("no comma")}},
        {QString(), {}},
        {QStringLiteral("a,"), {QStringLiteral("a"), QString()}},
        {QStringLiteral(" x, y ,z \t"), {QStringLiteral("x"), QStringLiteral("y "), QStringLiteral("z")}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Split_To_sList(c.text, QStringLiteral(",")), c.expected) << c.text.toStdString();
    }
}

TEST(String_Lists, Join_Puts_Delimiter_Only_Between_Items)
{
    EXPECT_EQ(F_Join_sList({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("\\")), QStringLiteral("a\\b"));
    EXPECT_EQ(F_Join_sList({}, QStringLiteral(",")), QString());
}

TEST(Command_Line, Blanks_And_Quotes_Round_Trip)
{
    const QString text = QStringLiteral("{\"From\":\"Velnor Web Browser\",\"X\":0}");
    const QString encoded = F_Encode_Command_Line(text);
    EXPECT_EQ(encoded, QStringLiteral("{[::]From[::]:[::]Velnor`^`Web`^`Browser[::],[::]X[::]:0}"));
    EXPECT_FALSE(encoded.contains(QLatin1Char(' ')));
    EXPECT_EQ(F_Decode_Command_Line(encoded), text);
}

TEST(Command_Line, Marks_Already_In_The_Text_Do_Not_Survive)
{
    const QString text = QStringLiteral("a`^`b[::]c");
    EXPECT_EQ(F_Decode_Command_Line(F_Encode_Command_Line(text)), QStringLiteral("a b\"c"));
}
