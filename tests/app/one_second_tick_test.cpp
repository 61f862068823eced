#include "app/one_second_tick.h"

#include "services/auto_terminate.h"
#include "app/data_module.h"
#include "services/shell_service_seams.h"
#include "tests/app/data_module_fixture.h"
#include "windows/form_frame.h"

#include <QWidget>
#include <memory>

namespace {

class TOne_Second_Tick_Test : public vntest::TData_Module_Test
{
protected:
    void SetUp() override
    {
        TData_Module_Test::SetUp();
        F_Create_DM();
        gvnForm_Main = new TvnForm(&fMain_Form);
    }
    void TearDown() override
    {
        gvnForm_Main = nullptr;
        TData_Module_Test::TearDown();
    }

    // One tick, the clock moved on by the seconds first; the title after it.
    QString F_Tick(qint64 xcSeconds = 1)
    {
        vntest::F_Clock().P_Advance_Seconds(xcSeconds);
        gvnDM->P_on_Timer_Each_Second();
        return gvnForm_Main->aTitle();
    }

    QWidget fMain_Form;
};

// Records the seconds of the backup checks: the last tick's and this tick's.
class TBackup_Recorder : public IData_Backup_Service
{
public:
    void P_Data_Backup_In_Each_Second(qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime) override
    {
        fLast_Seconds << xcLast_Tick_UnixTime;
        fSeconds << xcUnixTime;
    }
    void P_Add_Data_File_o_Folder(const QString&) override {}
    QList<qint64> fLast_Seconds;
    QList<qint64> fSeconds;
};

TEST(TTitle_Texts, AddingReplacesNAndRefusesEqualTextsRegardlessOfCase)
{
    gsList_For_Title.clear();
    P_Add_Title_Text(QStringLiteral("Tom n Jerry"));
    P_Add_Title_Text(QStringLiteral("TOM & JERRY"));
    P_Add_Title_Text(QStringLiteral("Jerry"));
    EXPECT_EQ(gsList_For_Title, QStringList({QStringLiteral("Tom & Jerry"), QStringLiteral("Jerry")}));
    P_Remove_Title_Text(QStringLiteral("tom n jerry"));
    P_Remove_Title_Text(QStringLiteral("Nobody"));
    EXPECT_EQ(gsList_For_Title, QStringList({QStringLiteral("Jerry")}));
    gsList_For_Title.clear();
}

TEST_F(TOne_Second_Tick_Test, TheTitleTurnsEveryFourTicksAndDropsTheFamilyWordOnceAMinuteAfterTheStart)
{
    const QString name = QStringLiteral("Velnor Host Manager");
    const QString version = QStringLiteral("v. 2013.12.18");
    P_Add_Title_Text(name);
    P_Add_Title_Text(version);
    QStringList titles;
    for (int tick = 1; tick <= 12; ++tick) {
        titles << F_Tick();
    }
    EXPECT_EQ(titles, QStringList({name, name, name, name, version, version, version, version, name, name, name, name}));

    // The tick of second 60 is missed: the change comes with the first tick after it.
    vntest::F_Clock().P_Advance_Seconds(59 - 12);
    F_Tick(2);
    EXPECT_EQ(gsList_For_Title, QStringList({version, QStringLiteral("Host Manager")}));

    P_Add_Title_Text(name);
    F_Tick();
    EXPECT_TRUE(gsList_For_Title.contains(name));
}

TEST_F(TOne_Second_Tick_Test, TheClockFollowsTheTicksUntilTheProgramTerminates)
{
    const qint64 start = gNow_UnixTime;
    F_Tick(5);
    EXPECT_EQ(gNow_UnixTime, start + 5);
    EXPECT_EQ(gNow_UnixTime_Text, QString::number(start + 5));
    EXPECT_EQ(gNow.time(), QTime(14, 30, 5));

    gIs_Terminating = true;
    F_Tick(5);
    EXPECT_EQ(gNow_UnixTime, start + 5);
}

TEST_F(TOne_Second_Tick_Test, TheBackupCheckRunsOnSecondsThatEndInZeroWhileTheBackupIsOn)
{
    TBackup_Recorder recorder;
    P_Install_Data_Backup_Service(&recorder);
    gBasic_Configuration._Is_Auto_Backup_Data = true;
    for (int tick = 0; tick < 25; ++tick) {
        F_Tick();
    }
    gBasic_Configuration._Is_Auto_Backup_Data = false;
    F_Tick(5);
    P_Install_Data_Backup_Service(nullptr);

    ASSERT_EQ(recorder.fSeconds.size(), 2);
    for (const qint64 second : recorder.fSeconds) {
        EXPECT_EQ(second % 10, 0);
    }
}

TEST_F(TOne_Second_Tick_Test, ATickThatSkipsTheSecondEndingInZeroStillRunsTheCheckForTheSecondsSinceTheLastTick)
{
    TBackup_Recorder recorder;
    P_Install_Data_Backup_Service(&recorder);
    gBasic_Configuration._Is_Auto_Backup_Data = true;
    // The test clock starts at 14:30:00; the ticks come at :09 and then, late, at :11.
    F_Tick(9);
    const qint64 last = gNow_UnixTime;
    F_Tick(2);
    // Two ticks within the same second check nothing twice.
    F_Tick(0);
    // A clock set back onto a second ending in zero checks that second.
    F_Tick(-11);
    P_Install_Data_Backup_Service(nullptr);

    ASSERT_EQ(recorder.fSeconds.size(), 2);
    EXPECT_EQ(recorder.fLast_Seconds.at(0), last);
    EXPECT_EQ(recorder.fSeconds.at(0), last + 2);
    EXPECT_EQ(recorder.fSeconds.at(1), last - 9);
}

TEST_F(TOne_Second_Tick_Test, AScheduledCloseWhoseTargetIsPastStartsTheCountdownOnTheNextTick)
{
    TvnAuto_Terminate auto_Terminate;
    gvnAuto_Terminate = &auto_Terminate;
    gBasic_Configuration._Auto_Terminate_Time_Type = TEnum_Period_Event_Type::pet_Fixed_Time;
    gAuto_Terminate_UnixTime = gNow_UnixTime - 30;
    F_Tick();
    EXPECT_FALSE(gvnAuto_Terminate->aIs_Terminating());

    gBasic_Configuration._Is_Auto_Terminate = true;
    F_Tick();
    EXPECT_TRUE(gvnAuto_Terminate->aIs_Terminating());
    EXPECT_EQ(gvnAuto_Terminate->aFinal_Seconds(), 60);
    EXPECT_EQ(gvnAuto_Terminate->aPosition(), 1);
    gvnAuto_Terminate = nullptr;
}

}  // namespace
