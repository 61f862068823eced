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

TEST(Unique_ID, A_Noted_Id_Counts_As_The_General_Conversion_Reads_It)
{
    const QString texts[] = {QStringLiteral("1387463400"),           QStringLiteral("00123"),
                             QStringLiteral(" 123 "),                QStringLiteral("+5"),
                             QStringLiteral("-7"),                   QStringLiteral("12a"),
                             QStringLiteral("not a number"),         QString(),
                             QStringLiteral("999999999999999999"),   QStringLiteral("9223372036854775806"),
                             QStringLiteral("99999999999999999999"), QStringLiteral("\uFF11\uFF12")};
    // Noted as given, and as a record keeps an id.
    for (const bool is_Compact : {false, true}) {
        for (const QString& text : texts) {
            P_Forget_Unique_IDs();
            gNow_UnixTime = 1;
            if (is_Compact) {
                P_Note_Unique_ID(TvnCompact_Text(text));
            } else {
                P_Note_Unique_ID(text);
            }
            bool is_Number = false;
            const qint64 read = text.toLongLong(&is_Number);
            const qint64 expected = std::max<qint64>(1, (is_Number ? std::max<qint64>(read, 0) : 0) + 1);
            EXPECT_EQ(F_New_Unique_ID().toLongLong(), expected) << text.toStdString() << (is_Compact ? " compact" : "");
        }
    }
}
