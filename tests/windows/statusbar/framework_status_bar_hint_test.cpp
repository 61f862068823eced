#include "controls/html_label.h"
#include "windows/statusbar/framework_status_bar.h"
#include "windows/statusbar/status_bar_panel.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class Status_Bar_Hint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fBar.P_Prepare();
        fBar.F_Create_Hint();
        fBar.avnStatusBar_Panel_For_Hint()->setVisible(false);
    }

    QString F_Shown() const { return fBar.avnHTMLabel_Hint()->aText(); }

    TvnStatusBar fBar;
    QStringList fFinished;
};
}  // namespace

TEST_F(Status_Bar_Hint, A_Hint_Shows_The_Panel_And_An_Empty_One_Leaves_It_Visible)
{
    fBar.P_Set_Hint(QStringLiteral("<b>3</b> files saved"));
    EXPECT_TRUE(fBar.avnStatusBar_Panel_For_Hint()->Visible());
    EXPECT_EQ(fBar.aHint(), QStringLiteral("<b>3</b> files saved"));
    EXPECT_EQ(F_Shown(), QStringLiteral("3 files saved"));

    fBar.P_Set_Hint(QString());
    EXPECT_TRUE(fBar.avnStatusBar_Panel_For_Hint()->Visible());
    EXPECT_TRUE(F_Shown().isEmpty());
}

TEST_F(Status_Bar_Hint, The_Auto_Hide_Tick_Clears_The_Text_Then_Runs_The_One_Shot_Event_Once)
{
    fBar.P_Auto_Hide_Hint(QStringLiteral("Closing soon"), [this] { fFinished.append(F_Shown()); });
    EXPECT_TRUE(fBar.aIs_Auto_Hide_Hint());
    EXPECT_TRUE(fBar.F_Is_Auto_Hide_Pending());
    EXPECT_EQ(F_Shown(), QStringLiteral("Closing soon"));

    fBar.P_on_Timer_For_Auto_Hide();
    EXPECT_FALSE(fBar.F_Is_Auto_Hide_Pending());
    EXPECT_TRUE(F_Shown().isEmpty());
    EXPECT_TRUE(fBar.avnStatusBar_Panel_For_Hint()->Visible());
    // The event ran after the text was gone.
    EXPECT_EQ(fFinished, QStringList{QString()});

    fBar.P_on_Timer_For_Auto_Hide();
    EXPECT_EQ(fFinished.size(), 1);
}

TEST_F(Status_Bar_Hint, Clearing_During_A_Pending_Auto_Hide_Keeps_The_Event_Unless_Told_To_Drop_It)
{
    struct TCase
    {
        bool _Is_Clear_Finish_Event;
        int _Runs;
    };
    for (const TCase& c : {TCase{false, 1}, TCase{true, 0}}) {
        SCOPED_TRACE(c._Is_Clear_Finish_Event);
        int runs = 0;
        fBar.P_Auto_Hide_Hint(QStringLiteral("Busy"), [&runs] { ++runs; });
        fBar.P_Clear_Hint(c._Is_Clear_Finish_Event);
        EXPECT_FALSE(fBar.F_Is_Auto_Hide_Pending());
        EXPECT_TRUE(F_Shown().isEmpty());
        fBar.P_on_Timer_For_Auto_Hide();
        EXPECT_EQ(runs, c._Runs);
    }
}

TEST_F(Status_Bar_Hint, Switching_Auto_Hide_Off_Stops_The_Countdown)
{
    fBar.P_Set_Is_Auto_Hide_Hint(true);
    EXPECT_TRUE(fBar.F_Is_Auto_Hide_Pending());
    fBar.P_Set_Is_Auto_Hide_Hint(false);
    EXPECT_FALSE(fBar.F_Is_Auto_Hide_Pending());
    EXPECT_FALSE(fBar.aIs_Auto_Hide_Hint());
}

TEST_F(Status_Bar_Hint, A_Second_Auto_Hide_Restarts_The_3_Seconds_And_Replaces_The_Event)
{
    fBar.P_Auto_Hide_Hint(QStringLiteral("first"), [this] { fFinished.append(QStringLiteral("first")); });
    QTest::qWait(1000);
    fBar.P_Auto_Hide_Hint(QStringLiteral("second"), [this] { fFinished.append(QStringLiteral("second")); });
    QElapsedTimer since_Second;
    since_Second.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return F_Shown().isEmpty(); }, 5000));
    EXPECT_GE(since_Second.elapsed(), 2900);
    EXPECT_EQ(fFinished, QStringList{QStringLiteral("second")});
}
