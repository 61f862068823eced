// A settings file that is damaged, truncated, busy or holds an unreadable value: reads take their defaults, writes
// raise the engine's error (which the error boundary shows), and the start-up check sets a damaged file aside.

#include "core/database_types.h"
#include "core/error_boundary.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/damaged_database.h"
#include "core/storage/database_check_thread.h"
#include "core/storage/settings_functions.h"
#include "core/storage/settings_store.h"
#include "tests/support/storage_test_support.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using enum TEnum_DB_Type;
using vntest::TDamage;

class Database_Faults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        // Each case of a table starts from a fresh file.
        QFile::remove(gd_Program_Database);
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        // Enough rows for the file to span several pages, so that cutting it leaves rows behind the cut.
        for (int i = 0; i < 200; ++i) {
            P_Write_Configuration_String(QStringLiteral("_Key_%1").arg(i), QString(40, QLatin1Char('v')));
        }
        P_Write_Configuration_String(QStringLiteral("_Count"), QStringLiteral("12"));
    }

    // A journal that the engine does not take for a hot one (its first byte is 0), so it stays for the check.
    static inline const QByteArray cJournal = QByteArray("\0old journal", 12);

    static QString F_Kept_Name() { return gd_Program_Database + QStringLiteral(".damaged-20131219-143000"); }
};

// The fault a case puts on the program database while the case runs.
enum class TFault
{
    Truncated,
    Garbage_Header,
    Busy,
    Not_A_Number,
};

struct TFault_Case
{
    const char* what;
    TFault fault;
};

// Puts the fault on the file; a busy file stays busy while the returned lock lives.
std::unique_ptr<vntest::TExclusive_Lock> F_Apply(TFault xcFault)
{
    switch (xcFault) {
    case TFault::Truncated:
        vntest::P_Damage(gd_Program_Database, TDamage::Truncated);
        break;
    case TFault::Garbage_Header:
        vntest::P_Damage(gd_Program_Database, TDamage::Garbage_Header);
        break;
    case TFault::Busy:
        return std::make_unique<vntest::TExclusive_Lock>(gd_Program_Database);
    case TFault::Not_A_Number:
        P_Write_Configuration_String(QStringLiteral("_Count"), QStringLiteral("abc"));
        break;
    }
    return nullptr;
}

const TFault_Case cFault_Cases[] = {
    {"a file cut off in the middle of its pages", TFault::Truncated},
    {"a file whose header is garbage", TFault::Garbage_Header},
    {"a file another connection holds with an exclusive lock", TFault::Busy},
    {"\"abc\" stored in a number setting", TFault::Not_A_Number},
};

TEST_F(Database_Faults, Every_Read_Of_A_Number_Setting_Takes_Its_Default)
{
    for (const TFault_Case& each : cFault_Cases) {
        SCOPED_TRACE(each.what);
        SetUp();
        const auto lock = F_Apply(each.fault);
        EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Count"), 5), 5);
        TvnSQLite_INI store;
        store.P_Set_DB_Type(dt_Configuration);
        EXPECT_EQ(store.F_Read(QStringLiteral("_Count"), 5), 5);
        EXPECT_EQ(store.F_Read_Time(QStringLiteral("_Count"), QTime(8, 0)), QTime(8, 0));
        EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    }
}

TEST_F(Database_Faults, A_Write_To_A_Busy_File_Shows_The_Engine_Error_In_The_Boundary_And_Changes_Nothing)
{
    {
        vntest::TExclusive_Lock lock(gd_Program_Database);
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(P_Guard([] { P_Write_Configuration_Integer(QStringLiteral("_Count"), 99); },
                             QStringLiteral("Action")));
        EXPECT_LT(timer.elapsed(), 2000);
    }
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{QStringLiteral("Action\r\ndatabase is locked")});
    EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Count"), 0), 12);
}

TEST_F(Database_Faults, A_Damaged_File_At_Start_Is_Kept_Beside_It_With_Its_Journal_And_A_Fresh_File_Takes_Its_Place)
{
    const struct
    {
        const char* what;
        TDamage damage;
        QString reason;
    } cases[] = {
        {"cut off", TDamage::Truncated, QStringLiteral("database disk image is malformed")},
        {"garbage header", TDamage::Garbage_Header, QStringLiteral("file is not a database")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        SetUp();
        vntest::F_Messages().P_Reset();
        vntest::P_Damage(gd_Program_Database, each.damage);
        const QByteArray damaged = vntest::F_Read_File(gd_Program_Database);
        vntest::F_Write_File(gd_Program_Database + QStringLiteral("-journal"), cJournal);

        const TRecord_Database_Check check = F_Check_Database_At_Start(gd_Program_Database);

        EXPECT_EQ(check._State, TEnum_Database_State::ds_Damaged);
        EXPECT_TRUE(check._Reason.contains(each.reason)) << check._Reason.toStdString();
        EXPECT_FALSE(QFileInfo::exists(gd_Program_Database));
        EXPECT_FALSE(QFileInfo::exists(gd_Program_Database + QStringLiteral("-journal")));
        EXPECT_EQ(vntest::F_Read_File(F_Kept_Name()), damaged);
        EXPECT_EQ(vntest::F_Read_File(F_Kept_Name() + QStringLiteral("-journal")), cJournal);
        ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
        const QString message = vntest::F_Messages().F_Texts().first();
        EXPECT_TRUE(message.contains(gd_Program_Database + QStringLiteral("\r\n") + check._Reason)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(F_Kept_Name())) << message.toStdString();

        TvnCreate_Table().P_Create_Core_Tables();
        P_Write_Configuration_Integer(QStringLiteral("_Count"), 3);
        EXPECT_EQ(F_Read_Configuration_Integer(QStringLiteral("_Count"), 0), 3);
        QFile::remove(F_Kept_Name());
        QFile::remove(F_Kept_Name() + QStringLiteral("-journal"));
    }
}

// The start reads only the header and the schema, so damage inside a table is found by the check of every page that
// runs once the program stands: shown and noted, the file left in use; the next start reads every page and sets the
// file aside, and the one after reads the header again.
TEST_F(Database_Faults, A_Damaged_Table_Is_Found_While_Running_And_Set_Aside_At_The_Next_Start)
{
    P_Write_Configuration_Integer(QStringLiteral("_Count"), 7);
    vntest::P_Damage(gd_Program_Database, TDamage::Garbage_Last_Page);
    const QByteArray damaged = vntest::F_Read_File(gd_Program_Database);

    EXPECT_EQ(F_Check_Database_At_Start(gd_Program_Database)._State, TEnum_Database_State::ds_Sound)
        << "the start does not read the tables";
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());

    const TRecord_Database_Check found = F_Check_Database_While_Running(gd_Program_Database);
    ASSERT_EQ(found._State, TEnum_Database_State::ds_Damaged);
    EXPECT_EQ(vntest::F_Read_File(gd_Program_Database), damaged) << "a file in use stays where it is";
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().first().contains(gd_Program_Database + QStringLiteral("\r\n") + found._Reason));
    EXPECT_TRUE(QFileInfo::exists(F_Damage_Note_Name(gd_Program_Database)));

    vntest::F_Messages().P_Reset();
    const TRecord_Database_Check next_Start = F_Check_Database_At_Start(gd_Program_Database);
    EXPECT_EQ(next_Start._State, TEnum_Database_State::ds_Damaged);
    EXPECT_FALSE(QFileInfo::exists(gd_Program_Database));
    EXPECT_EQ(vntest::F_Read_File(F_Kept_Name()), damaged);
    EXPECT_FALSE(QFileInfo::exists(F_Damage_Note_Name(gd_Program_Database)));
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().first().endsWith(F_Kept_Name()));

    TvnCreate_Table().P_Create_Core_Tables();
    vntest::F_Messages().P_Reset();
    EXPECT_EQ(F_Check_Database_At_Start(gd_Program_Database)._State, TEnum_Database_State::ds_Sound);
    EXPECT_EQ(F_Check_Database_While_Running(gd_Program_Database)._State, TEnum_Database_State::ds_Sound);
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Database_Faults, A_Second_Damaged_File_In_The_Same_Second_Gets_A_Name_Of_Its_Own)
{
    vntest::F_Write_File(F_Kept_Name(), QByteArrayLiteral("earlier"));
    EXPECT_EQ(F_Damaged_Database_Name(gd_Program_Database), F_Kept_Name() + QStringLiteral("-2"));
}

TEST_F(Database_Faults, A_Busy_File_At_Start_Is_Told_And_Left_Where_It_Is)
{
    const QByteArray before = vntest::F_Read_File(gd_Program_Database);
    {
        vntest::TExclusive_Lock lock(gd_Program_Database);
        EXPECT_EQ(F_Check_Database_At_Start(gd_Program_Database)._State, TEnum_Database_State::ds_Unusable);
    }
    EXPECT_EQ(vntest::F_Read_File(gd_Program_Database), before);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().first().endsWith(gd_Program_Database + QStringLiteral("\r\ndatabase is locked")));
}

TEST_F(Database_Faults, A_Sound_Or_Missing_File_At_Start_Says_Nothing)
{
    EXPECT_EQ(F_Check_Database_At_Start(gd_Program_Database)._State, TEnum_Database_State::ds_Sound);
    EXPECT_EQ(F_Check_Database_At_Start(gd_Database_Folder + QStringLiteral("None.wdb"))._State,
              TEnum_Database_State::ds_Sound);
    EXPECT_FALSE(QFileInfo::exists(gd_Database_Folder + QStringLiteral("None.wdb")));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

// The check of every page while the program runs reads on a thread of its own: each file's result comes back to the
// starting thread, in order, and damage is noted and shown there; a check freed before it reports shows nothing.
struct TReported
{
    QString _d_Database;
    TEnum_Database_State _State;
    bool _Is_On_Starting_Thread;
};

TEST_F(Database_Faults, The_Check_While_Running_Reports_Each_File_Is_Reported_On_The_Starting_Thread_And_Damage_Is_Shown_There)
{
    // A sound copy first, then the damaged file: each result comes back on this thread, in order.
    const QString d_sound = gd_Program_Database + QStringLiteral(".sound");
    QFile::remove(d_sound);
    ASSERT_TRUE(QFile::copy(gd_Program_Database, d_sound));
    vntest::P_Damage(gd_Program_Database, vntest::TDamage::Garbage_Last_Page);
    std::vector<TReported> reported;
    QThread* const starting = QThread::currentThread();
    TvnDatabase_Check_Thread check({d_sound, gd_Program_Database},
                                   [&](const QString& xcd_Database, const TRecord_Database_Check& xcCheck) {
                                       reported.push_back({xcd_Database, xcCheck._State,
                                                           QThread::currentThread() == starting});
                                       P_Report_Check_While_Running(xcd_Database, xcCheck);
                                   });
    EXPECT_TRUE(reported.empty()) << "nothing is reported before the event loop runs";
    QElapsedTimer clock;
    clock.start();
    while (!check.aIs_Done() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0]._d_Database, d_sound);
    EXPECT_EQ(reported[0]._State, TEnum_Database_State::ds_Sound);
    EXPECT_EQ(reported[1]._d_Database, gd_Program_Database);
    EXPECT_EQ(reported[1]._State, TEnum_Database_State::ds_Damaged);
    EXPECT_TRUE(reported[0]._Is_On_Starting_Thread && reported[1]._Is_On_Starting_Thread);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().first().contains(gd_Program_Database));
    EXPECT_TRUE(QFileInfo::exists(F_Damage_Note_Name(gd_Program_Database)));
    QFile::remove(d_sound);
    QFile::remove(F_Damage_Note_Name(gd_Program_Database));
}

TEST_F(Database_Faults, A_Check_While_Running_Freed_Before_It_Reports_Shows_Nothing)
{
    vntest::P_Damage(gd_Program_Database, vntest::TDamage::Garbage_Last_Page);
    int reported = 0;
    {
        TvnDatabase_Check_Thread check({gd_Program_Database}, [&](const QString&, const TRecord_Database_Check&) {
            ++reported;
        });
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

}  // namespace
