// A record's seldom-set texts: a pointer's room each, read back as set, copied with their record (a copy never
// shares a text it could change), and empty again when set to an empty text.

#include "core/data_classes.h"
#include "core/sparse_text.h"

#include <gtest/gtest.h>

namespace {

static_assert(sizeof(TvnSparse_Text) == sizeof(void*), "an unset text takes a pointer's room");

TEST(Sparse_Text, Reads_Back_As_Set_And_Is_Empty_Again_When_Cleared)
{
    TvnSparse_Text text;
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(text.F_Text().isEmpty());

    text = QStringLiteral("https://a.example/");
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(text == QStringLiteral("https://a.example/"));
    const QString& read = text;
    EXPECT_EQ(read, QStringLiteral("https://a.example/"));

    text = QString();
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(text == QString());
}

TEST(Sparse_Text, A_Copied_Record_Keeps_Its_Own_Texts)
{
    TData_Work_Mother record;
    record._URL = QStringLiteral("https://a.example/");
    record._Alias = QStringLiteral("a");

    TData_Work_Mother copy = record;
    copy._URL = QStringLiteral("https://b.example/");
    copy._Alias = QString();
    EXPECT_TRUE(record._URL == QStringLiteral("https://a.example/"));
    EXPECT_TRUE(record._Alias == QStringLiteral("a"));
    EXPECT_TRUE(copy._URL == QStringLiteral("https://b.example/"));
    EXPECT_TRUE(copy._Alias.isEmpty());

    copy = record;
    EXPECT_TRUE(copy._URL == record._URL);
    EXPECT_TRUE(copy._Group.isEmpty());
}

}  // namespace
