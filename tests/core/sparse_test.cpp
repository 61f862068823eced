// A record's seldom-set texts: one pointer's room for all three while unset, read back as set, and copied with their
// record (a copy never shares a text it could change).

#include "core/data_classes.h"
#include "core/host_types.h"
#include "core/sparse.h"

#include <gtest/gtest.h>

namespace {

static_assert(sizeof(TvnSparse<TRecord_Seldom_Texts>) == sizeof(void*), "unset texts take a pointer's room");
// A hosts entry fills its base's last 4 bytes with its switch: 64 bytes on a 64-bit machine, not 72.
static_assert(sizeof(void*) != 8 || sizeof(TData_Host_Manager) == 64, "a hosts entry takes 64 bytes");

TEST(Sparse, Reads_As_Unset_Until_Edited_And_Again_After_A_Reset)
{
    TvnSparse<TRecord_Seldom_Texts> texts;
    EXPECT_FALSE(texts.aIs_Set());
    EXPECT_TRUE(texts->_URL.isEmpty());

    texts.F_Edit()._URL = QStringLiteral("https://a.example/");
    EXPECT_TRUE(texts.aIs_Set());
    EXPECT_EQ(texts->_URL, QStringLiteral("https://a.example/"));
    EXPECT_TRUE(texts->_Alias.isEmpty());

    texts.P_Reset();
    EXPECT_FALSE(texts.aIs_Set());
    EXPECT_TRUE(texts->_URL.isEmpty());
}

TEST(Sparse, A_Copied_Record_Keeps_Its_Own_Texts)
{
    TData_Work_Mother record;
    record._Seldom.F_Edit()._URL = QStringLiteral("https://a.example/");
    record._Seldom.F_Edit()._Alias = QStringLiteral("a");

    TData_Work_Mother copy = record;
    copy._Seldom.F_Edit()._URL = QStringLiteral("https://b.example/");
    copy._Seldom.F_Edit()._Alias.clear();
    EXPECT_EQ(record._Seldom->_URL, QStringLiteral("https://a.example/"));
    EXPECT_EQ(record._Seldom->_Alias, QStringLiteral("a"));
    EXPECT_EQ(copy._Seldom->_URL, QStringLiteral("https://b.example/"));
    EXPECT_TRUE(copy._Seldom->_Alias.isEmpty());

    TData_Work_Mother unset;
    copy = unset;
    EXPECT_FALSE(copy._Seldom.aIs_Set());
    copy = record;
    EXPECT_EQ(copy._Seldom->_URL, record._Seldom->_URL);
    EXPECT_TRUE(copy._Seldom->_Group.isEmpty());
}

}  // namespace
