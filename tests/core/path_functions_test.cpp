#include "core/path_functions.h"

#include <gtest/gtest.h>

TEST(Path_Functions, Arrange_Last_Slash)
{
    struct TCase
    {
        QString path;
        bool is_add;
        QString expected;
    };
    const TCase cases[] = {
        {QStringLiteral("/a/b/"), true, QStringLiteral("/a/b/")},
        {QStringLiteral("/a/b/"), false, QStringLiteral("/a/b")},
        {QStringLiteral("/a/b"), true, QStringLiteral("/a/b/")},
        {QString(), true, QStringLiteral("/")},
        {QString(), false, QString()},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Arrange_Last_Backslash(c.path, c.is_add), c.expected) << c.path.toStdString() << c.is_add;
    }
}

TEST(Path_Functions, Extension_Is_A_Dot_In_The_Last_Part)
{
    const std::pair<const char*, bool> cases[] = {
        {"/a/b.txt", true}, {"/a.d/b", false}, {"/a/.profile", true}, {"b", false}, {"/a/b.", true},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(F_Has_Extension(QString::fromLatin1(path)), expected) << path;
    }
}
