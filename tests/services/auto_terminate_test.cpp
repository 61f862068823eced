#include "services/auto_terminate.h"

#include "services/program_terminate.h"
#include "services/shell_service_seams.h"
#include "controls/basic_action.h"
#include "core/configuration_records.h"
#include "core/globals.h"
#include "core/unix_time.h"
#include "core/words.h"
#include "tests/app/data_module_fixture.h"
#include "windows/statusbar/main_status_bar.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

using vntest::F_Today_At;

// Counts the countdown's beeps by the step on which they come.
class TListening_Auto_Terminate : public TvnAuto_Terminate
{
public:
    QList<int> fBeep_Steps;

protected:
    void P_Beep() override { fBeep_Steps << aPosition(); }
};

class TConfiguration_Open : public IConfiguration_Dialog_Service
{
public:
    void P_Load_Configuration() override {}
    bool F_Is_Configuration_Open() override { return true; }
    void P_Show_Configuration(QWidget*, const QString&) override {}
};

class TAuto_Terminate_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gBasic_Configuration = TRecord_Basic_Configuration{};
        gvnProgram_Terminate = new TvnProgram_Terminate;
        P_Set_Word_Table({{QStringLiteral("WD0520"), QStringLiteral("Exit program")},
                          {QStringLiteral("WD0459"), QStringLiteral("closes in %1 seconds")}});
    }
    void TearDown() override
    {
        fAuto_Terminate.reset();
        delete std::exchange(gvnProgram_Terminate, nullptr);
        gvnStatusBar_Main = nullptr;
    }

    std::unique_ptr<TListening_Auto_Terminate> fAuto_Terminate = std::make_unique<TListening_Auto_Terminate>();
};

TEST_F(TAuto_Terminate_Test, TheCountdownBeepsOnTheFirstAndEveryFifthStepShowsTheSecondsLeftAndEndsTheProgram)
{
    TvnStatusBar_Main_For_This bar;
    bar.P_Prepare();
    gvnStatusBar_Main = &bar;
    gBasic_Configuration._Auto_Terminate_Time_Type = TEnum_Period_Event_Type::pet_Fixed_Time;
    gBasic_Configuration._Is_Auto_Terminate = true;
    fAuto_Terminate->P_Start_CountDown(60);
    EXPECT_EQ(bar.aStatusBar_Type(), TEnum_StatusBar_Type::sbt_Auto_Terminate);

    fAuto_Terminate->P_Check_n_Close();
    EXPECT_EQ(bar.aHint(), QStringLiteral("Exit program : closes in 59 seconds"));
    for (int step = 2; step < 60; ++step) {
        fAuto_Terminate->P_Check_n_Close();
    }
    EXPECT_TRUE(fAuto_Terminate->aIs_Terminating());
    EXPECT_FALSE(gvnProgram_Terminate->aIs_Need_Terminate());
    EXPECT_EQ(bar.aHint(), QStringLiteral("Exit program : closes in 1 seconds"));

    fAuto_Terminate->P_Check_n_Close();
    EXPECT_FALSE(fAuto_Terminate->aIs_Terminating());
    EXPECT_TRUE(gvnProgram_Terminate->aIs_Need_Terminate());
    EXPECT_EQ(fAuto_Terminate->fBeep_Steps, QList<int>({1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56}));
    EXPECT_EQ(bar.aStatusBar_Type(), TEnum_StatusBar_Type::sbt_Log);
    EXPECT_FALSE(gBasic_Configuration._Is_Auto_Terminate);
}

TEST_F(TAuto_Terminate_Test, TheCountdownPausesWhileTheConfigurationDialogIsOpen)
{
    fAuto_Terminate->P_Start_CountDown(60);
    TConfiguration_Open configuration;
    P_Install_Configuration_Dialog_Service(&configuration);
    fAuto_Terminate->P_Check_n_Close();
    P_Install_Configuration_Dialog_Service(nullptr);
    EXPECT_EQ(fAuto_Terminate->aPosition(), 0);
    fAuto_Terminate->P_Check_n_Close();
    EXPECT_EQ(fAuto_Terminate->aPosition(), 1);
}

TEST_F(TAuto_Terminate_Test, CancellingAnEverydayCloseMovesItsTargetToTheNextDay)
{
    gBasic_Configuration._Auto_Terminate_Time_Type = TEnum_Period_Event_Type::pet_Everyday;
    gBasic_Configuration._Auto_Terminate_Time = QTime(14, 30);
    gBasic_Configuration._Is_Auto_Terminate = true;
    gAuto_Terminate_UnixTime = F_Today_At(14, 30);
    fAuto_Terminate->P_Start_CountDown(60);
    fAuto_Terminate->P_Check_n_Close();

    fAuto_Terminate->aAction_Cancel()->trigger();
    EXPECT_FALSE(fAuto_Terminate->aIs_Terminating());
    EXPECT_TRUE(gBasic_Configuration._Is_Auto_Terminate);
    EXPECT_EQ(gAuto_Terminate_UnixTime, F_Today_At(14, 30) + 24 * 60 * 60);
    EXPECT_FALSE(gAuto_Terminate_UnixTime < gNow_UnixTime + 60);
}

TEST_F(TAuto_Terminate_Test, CancellingAFixedTimeCloseSwitchesItOff)
{
    gBasic_Configuration._Auto_Terminate_Time_Type = TEnum_Period_Event_Type::pet_Fixed_Time;
    gBasic_Configuration._Is_Auto_Terminate = true;
    gAuto_Terminate_UnixTime = gNow_UnixTime + 30;
    fAuto_Terminate->P_Start_CountDown(60);
    fAuto_Terminate->P_Stop();
    EXPECT_FALSE(gBasic_Configuration._Is_Auto_Terminate);
    EXPECT_EQ(gAuto_Terminate_UnixTime, 0);
}

TEST(TNext_Time_Of_Day, TheNextOccurrenceLiesStrictlyAfterTheGivenSecond)
{
    const qint64 day = 24 * 60 * 60;
    const qint64 at_10 = F_UnixTime_From_DateTime(QDateTime(QDate(2013, 12, 19), QTime(10, 0)));
    EXPECT_EQ(F_Next_UnixTime_Of_Time_After(QTime(10, 0), at_10 - 1), at_10);
    EXPECT_EQ(F_Next_UnixTime_Of_Time_After(QTime(10, 0), at_10), at_10 + day);
    EXPECT_EQ(F_Next_UnixTime_Of_Time_After(QTime(9, 0), at_10), at_10 - 3600 + day);
}

}  // namespace
