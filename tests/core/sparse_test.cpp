// A record's seldom-set fields: one pointer's room for all of them while unset, read back as set (times to the
// last bit), and copied with their record (a copy never shares a field it could change).

#include "core/data_classes.h"
#include "core/host_types.h"
#include "core/sparse.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

static_assert(sizeof(TvnSparse<TRecord_Seldom_Fields>) == sizeof(void*), "unset fields take a pointer's room");
// A hosts entry fills its base's last 4 bytes with its switch, and keeps no time of its own: 48 bytes on a 64-bit
// machine.
static_assert(sizeof(void*) != 8 || sizeof(TData_Host_Manager) == 48, "a hosts entry takes 48 bytes");

TEST(Sparse, Reads_As_Unset_Until_Edited_And_Again_After_A_Reset)
{
    TvnSparse<TRecord_Seldom_Fields> texts;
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

TEST(Sparse, A_Record_Keeps_Its_Times_To_The_Last_Bit_And_Its_Copy_Its_Own)
{
    constexpr qint64 cLeast = std::numeric_limits<qint64>::min();
    constexpr qint64 cMost = std::numeric_limits<qint64>::max();
    struct TCase
    {
        qint64 _Write_Time;
        qint64 _Modify_Time;
    };
    for (const TCase& times : {TCase{cLeast, cMost}, TCase{cMost, cLeast}, TCase{-1, 1},
                               TCase{qint64(1) << 32, (qint64(1) << 31) - 1}, TCase{2147483648, -2147483649}}) {
        TData_Host_Manager entry;
        EXPECT_EQ(entry._Seldom->_Write_Time, 0);
        EXPECT_EQ(entry._Seldom->_Modify_Time, 0);
        entry._Seldom.F_Edit()._Write_Time = times._Write_Time;
        entry._Seldom.F_Edit()._Modify_Time = times._Modify_Time;
        entry._Domain = QStringLiteral("a.example");

        TData_Host_Manager copy = entry;
        copy._Seldom.F_Edit()._Modify_Time = 0;
        EXPECT_EQ(entry._Seldom->_Write_Time, times._Write_Time);
        EXPECT_EQ(entry._Seldom->_Modify_Time, times._Modify_Time);
        EXPECT_EQ(copy._Seldom->_Write_Time, times._Write_Time);
        EXPECT_EQ(copy._Seldom->_Modify_Time, 0);
        EXPECT_TRUE(copy._Seldom->_URL.isEmpty());
        EXPECT_EQ(copy._Domain, QStringLiteral("a.example"));
    }
}

}  // namespace
