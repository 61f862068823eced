#include "core/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the event loop until the condition holds or the time is up.
bool F_Wait_Until(const std::function<bool()>& xcCondition, int xcTimeout_ms = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!xcCondition() && clock.elapsed() < xcTimeout_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return xcCondition();
}

}  // namespace

TEST(Timer, Created_Disabled_With_Default_Interval)
{
    TvnTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_FALSE(timer.AutoDisable());
}

TEST(Timer, Auto_Disable_Fires_Once)
{
    int fired = 0;
    TvnTimer timer(10, [&](TvnTimer*) { ++fired; });
    timer.setAutoDisable(true);
    timer.setEnabled(true);
    ASSERT_TRUE(F_Wait_Until([&] { return fired > 0; }));
    QTest::qWait(60);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(TvnTimerHandler::F_Instance()->ActiveCount(), 0);
}

TEST(Timer, Enabling_A_Running_Timer_Restarts_Its_Period)
{
    QElapsedTimer since_restart;
    qint64 first_fire_after_restart = -1;
    TvnTimer timer(400, [&](TvnTimer*) {
        if (since_restart.isValid() && first_fire_after_restart < 0) {
            first_fire_after_restart = since_restart.elapsed();
        }
    });
    timer.setEnabled(true);
    QTest::qWait(150);
    since_restart.start();
    timer.setEnabled(true);  // the period starts again from here
    ASSERT_TRUE(F_Wait_Until([&] { return first_fire_after_restart >= 0; }));
    EXPECT_GE(first_fire_after_restart, 390);
    EXPECT_EQ(TvnTimerHandler::F_Instance()->ActiveCount(), 1);
}

TEST(Timer, Interval_Zero_Silences_While_Enabled_And_A_New_Interval_Resumes)
{
    int fired = 0;
    TvnTimer timer(10, [&](TvnTimer*) { ++fired; });
    timer.setEnabled(true);
    timer.setInterval(0);
    EXPECT_TRUE(timer.Enabled());
    QTest::qWait(60);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(TvnTimerHandler::F_Instance()->ActiveCount(), 0);

    timer.setInterval(10);
    EXPECT_TRUE(F_Wait_Until([&] { return fired > 0; }));
}

TEST(Timer, Unchanged_Interval_Does_Not_Restart_The_Period)
{
    int fired = 0;
    TvnTimer timer(400, [&](TvnTimer*) { ++fired; });
    timer.setEnabled(true);
    QTest::qWait(200);
    QElapsedTimer since_set;
    since_set.start();
    timer.setInterval(400);
    ASSERT_TRUE(F_Wait_Until([&] { return fired > 0; }));
    // A restart would have put the event 400 ms after the call.
    EXPECT_LT(since_set.elapsed(), 390);
}

TEST(Timer, Removing_The_Handler_Silences_While_Enabled)
{
    int fired = 0;
    TvnTimer timer(10, [&](TvnTimer*) { ++fired; });
    timer.setEnabled(true);
    timer.setOnTimer({});
    EXPECT_TRUE(timer.Enabled());
    QTest::qWait(50);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(TvnTimerHandler::F_Instance()->ActiveCount(), 0);
}

TEST(Timer, Zero_Interval_Cannot_Start)
{
    TvnTimer timer(0, [](TvnTimer*) {});
    timer.setEnabled(true);
    EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, Two_Timers_Share_One_Handler_And_Raise_Their_Own_Events)
{
    QList<int> tags;
    auto record_tag = [&](TvnTimer* sender) { tags.append(sender->Tag()); };
    TvnTimer fast(10, record_tag);
    TvnTimer slow(80, record_tag);
    fast.setTag(1);
    slow.setTag(2);
    fast.setAutoDisable(true);
    slow.setAutoDisable(true);
    fast.setEnabled(true);
    slow.setEnabled(true);
    EXPECT_EQ(TvnTimerHandler::F_Instance()->RefCount(), 2);
    EXPECT_EQ(TvnTimerHandler::F_Instance()->ActiveCount(), 2);
    ASSERT_TRUE(F_Wait_Until([&] { return tags.size() == 2; }));
    EXPECT_EQ(tags, (QList<int>{1, 2}));
}

TEST(Timer, Last_Timer_Takes_The_Shared_Handler_With_It)
{
    {
        TvnTimer first;
        TvnTimer second;
        EXPECT_EQ(TvnTimerHandler::F_Instance()->RefCount(), 2);
    }
    EXPECT_EQ(TvnTimerHandler::F_Instance(), nullptr);
    TvnTimer again;
    ASSERT_NE(TvnTimerHandler::F_Instance(), nullptr);
    EXPECT_EQ(TvnTimerHandler::F_Instance()->RefCount(), 1);
}

TEST(Timer, A_Timer_Freed_By_Its_Own_Handler_Leaves_No_Event_Behind)
{
    int fired = 0;
    auto* timer = new TvnTimer(5, {});
    timer->setOnTimer([&](TvnTimer* sender) {
        ++fired;
        delete sender;
    });
    timer->setEnabled(true);
    ASSERT_TRUE(F_Wait_Until([&] { return fired > 0; }));
    QTest::qWait(40);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(TvnTimerHandler::F_Instance(), nullptr);
}

TEST(Timer, The_Test_Clock_Fires_The_Armed_Timers_Whose_Interval_Has_Passed)
{
    QStringList fired;
    TvnTimer short_One(1000, [&](TvnTimer*) { fired.append(QStringLiteral("short")); });
    TvnTimer long_One(5000, [&](TvnTimer*) { fired.append(QStringLiteral("long")); });
    TvnTimer stopped(10, [&](TvnTimer*) { fired.append(QStringLiteral("stopped")); });
    short_One.setAutoDisable(true);
    short_One.setEnabled(true);
    long_One.setEnabled(true);

    EXPECT_EQ(TvnTimerHandler::F_Instance()->F_Elapse(999), 0);
    EXPECT_EQ(TvnTimerHandler::F_Instance()->F_Elapse(4999), 1);
    EXPECT_EQ(fired, QStringList{QStringLiteral("short")});
    EXPECT_FALSE(short_One.Enabled());
    EXPECT_EQ(TvnTimerHandler::F_Instance()->F_Elapse(5000), 1);
    EXPECT_EQ(fired, QStringList({QStringLiteral("short"), QStringLiteral("long")}));
    EXPECT_TRUE(long_One.Enabled());
}

TEST(Timer, The_Test_Clock_Survives_A_Timer_That_Frees_Itself)
{
    int fired = 0;
    auto* timer = new TvnTimer(5, {});
    timer->setOnTimer([&](TvnTimer* sender) {
        ++fired;
        delete sender;
    });
    timer->setEnabled(true);
    EXPECT_EQ(TvnTimerHandler::F_Instance()->F_Elapse(5), 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(TvnTimerHandler::F_Instance(), nullptr);
}
