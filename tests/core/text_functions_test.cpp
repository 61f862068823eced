#include "core/text_functions.h"

#include <gtest/gtest.h>

TEST(Text_Functions, Replace_Follows_Case_Sensitivity_And_Ignores_Empty_Old)
{
    struct TCase
    {
        QString text, old_text, new_text;
        bool is_case_sensitive;
        QString expected;
    };
    const TCase cases[] = {
        {QStringLiteral("Abc abc ABC"), QStringLiteral("abc"), QStringLiteral("x"), false, QStringLiteral("x x x")},
        {QStringLiteral("Abc abc ABC"), QStringLiteral("abc"), QStringLiteral("x"), true, QStringLiteral("Abc x ABC")},
        {QStringLiteral("abc"), QString(), QStringLiteral("x"), false, QStringLiteral("abc")},
        {QStringLiteral("a\"b\"c"), QStringLiteral("\""), QStringLiteral("`"), true, QStringLiteral("a`b`c")},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Replace(c.text, c.old_text, c.new_text, c.is_case_sensitive), c.expected)
            << c.text.toStdString() << " / " << c.old_text.toStdString();
    }
}

TEST(Text_Functions, Add_Prefix_Only_When_The_Text_Does_Not_Start_With_It)
{
    const QString prefix = QStringLiteral("http://");
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("HTTP://Example.com"), QStringLiteral("HTTP://Example.com")},
        {QStringLiteral("http://a"), QStringLiteral("http://a")},
        {QStringLiteral("example.com"), QStringLiteral("http://example.com")},
        {QStringLiteral("http:/"), QStringLiteral("http://http:/")},
        {QString(), QStringLiteral("http://")},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(F_Add_Prefix(text, prefix), expected) << text.toStdString();
    }
}

TEST(Text_Functions, Password_Mask_Has_One_Star_Per_Character)
{
    EXPECT_EQ(F_Password_Mask(QStringLiteral("비밀pw")), QStringLiteral("****"));
    EXPECT_EQ(F_Password_Mask(QString()), QString());
    QString text = QStringLiteral("ab");
    P_Add_Mask_Chars(3, text);
    EXPECT_EQ(text, QStringLiteral("ab***"));
}

TEST(Text_Functions, Length_In_Characters_And_In_Korean_Code_Page_Bytes)
{
    struct TCase
    {
        QString text;
        int characters, bytes;
    };
    const TCase cases[] = {
        {QStringLiteral("한글"), 2, 4},
        {QStringLiteral("abc"), 3, 3},
        {QStringLiteral("a한b"), 3, 4},
        {QStringLiteral("é"), 1, 2},
        {QString::fromUcs4(U"\U0001F600"), 2, 2},
        {QString(), 0, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Text_Length(c.text, false), c.characters) << c.text.toStdString();
        EXPECT_EQ(F_Text_Length(c.text, true), c.bytes) << c.text.toStdString();
    }
}

TEST(Text_Functions, Characters_Keep_Surrogate_Pairs_Together)
{
    const QString smile = QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(F_sList_For_Characters(QStringLiteral("a") + smile + QStringLiteral("가")),
              QStringList({QStringLiteral("a"), smile, QStringLiteral("가")}));
    EXPECT_EQ(F_sList_For_Characters(QString()), QStringList());
    // A high surrogate without its partner is a character of its own.
    const QString lone_high = smile.left(1);
    EXPECT_EQ(F_sList_For_Characters(lone_high + QStringLiteral("b")), QStringList({lone_high, QStringLiteral("b")}));
}

TEST(Text_Functions, Sort_By_Length_Ascending_With_Equal_Lengths_Reversed)
{
    const QString first = QStringLiteral("aaa"), second = QStringLiteral("b"), third = QStringLiteral("ccc");
    EXPECT_EQ(F_Sort_By_Length({first, second, third}), QStringList({second, third, first}));
    EXPECT_EQ(F_Sort_By_Length({QStringLiteral("bb"), QStringLiteral("a"), QStringLiteral("cccc"),
                                QStringLiteral("dd"), QStringLiteral("e"), QStringLiteral("fff")}),
              QStringList({QStringLiteral("e"), QStringLiteral("a"), QStringLiteral("dd"), QStringLiteral("bb"),
                           QStringLiteral("fff"), QStringLiteral("cccc")}));
    EXPECT_EQ(F_Sort_By_Length({}), QStringList());
}
