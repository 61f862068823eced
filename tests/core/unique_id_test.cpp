#include "core/unique_id.h"

#include "core/globals.h"
#include "core/unix_time.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

TEST(Unique_ID, NewIdsStayStrictlyIncreasingWithinOneSecondAfterTheClockWentBackAndAboveNotedIds)
{
    const qint64 first = F_New_Unique_ID().toLongLong();
    const qint64 second = F_New_Unique_ID().toLongLong();
    EXPECT_GE(first, gNow_UnixTime);
    EXPECT_EQ(second, first + 1);

    gNow_UnixTime -= 3600;
    EXPECT_EQ(F_New_Unique_ID().toLongLong(), second + 1);

    P_Note_Unique_ID(QString::number(second + 1000));
    P_Note_Unique_ID(QStringLiteral("not a number"));
    EXPECT_EQ(F_New_Unique_ID().toLongLong(), second + 1001);

    gNow_UnixTime = second + 5000;
    EXPECT_EQ(F_New_Unique_ID().toLongLong(), second + 5000);
}

TEST(Unique_ID, BeforeTheFirstTickTheClockGivesTheSecond)
{
    gNow_UnixTime = 0;
    const qint64 clock_second = F_UnixTime_From_DateTime(vntest::F_Clock().F_Now());
    vntest::F_Clock().P_Advance_Seconds(1000000);
    EXPECT_EQ(F_New_Unique_ID().toLongLong(), clock_second + 1000000);
}
