// The data module's start on a database that is damaged, truncated or held by another program: a message, and the
// program starts (on a fresh file where the old one was damaged).

#include "app/data_module.h"
#include "services/program_terminate.h"
#include "controls/basic_action.h"
#include "core/configuration_records.h"
#include "core/database_types.h"
#include "core/language.h"
#include "core/language_files.h"
#include "core/message_functions.h"
#include "core/words.h"
#include "core/storage/settings_functions.h"
#include "tests/app/data_module_fixture.h"
#include "tests/support/storage_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

using vntest::TDamage;

enum class TFile
{
    Program,
    Family,
};

enum class TFault
{
    Truncated,
    Garbage_Header,
    Held_By_Another_Program,
};

struct TStart_Case
{
    const char* what;
    TFile file;
    TFault fault;
    // The engine's words that the message gives.
    QString reason;
};

QString F_Path(TFile xcFile)
{
    return xcFile == TFile::Program ? gd_Program_Database : F_Common_Database();
}

// The files beside the database whose names start with the database's own.
QStringList F_Kept_Files(const QString& xcd_Database)
{
    const QFileInfo info(xcd_Database);
    return QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
}

class Data_Module_Start_Faults : public vntest::TData_Module_Test
{
protected:
    // A start on files that an earlier start made, with a setting in each that the fresh file will not have.
    void P_Seed()
    {
        F_Create_DM();
        P_Free_DM();
        P_Write_Configuration_String(QStringLiteral("_Seeded"), QStringLiteral("yes"));
        P_Write_Common_Configuration_String(QStringLiteral("_Seeded"), QStringLiteral("yes"));
        vntest::F_Messages().P_Reset();
    }
};

const TStart_Case cStart_Cases[] = {
    {"a program database cut off in the middle", TFile::Program, TFault::Truncated,
     QStringLiteral("database disk image is malformed")},
    {"a program database with a garbage header", TFile::Program, TFault::Garbage_Header,
     QStringLiteral("file is not a database")},
    {"a family database cut off in the middle", TFile::Family, TFault::Truncated,
     QStringLiteral("database disk image is malformed")},
    {"a family database with a garbage header", TFile::Family, TFault::Garbage_Header,
     QStringLiteral("file is not a database")},
    // A held file is told in the words of the language file (the engine's "database is locked" goes to the log).
    {"a program database that another program holds locked", TFile::Program, TFault::Held_By_Another_Program,
     QStringLiteral("WD2715")},
    {"a family database that another program holds locked", TFile::Family, TFault::Held_By_Another_Program,
     QStringLiteral("WD2715")},
};

TEST_F(Data_Module_Start_Faults, The_Start_Tells_The_File_And_The_Reason_And_Goes_On)
{
    for (const TStart_Case& each : cStart_Cases) {
        SCOPED_TRACE(each.what);
        SetUp();
        P_Seed();
        const QString path = F_Path(each.file);
        std::unique_ptr<vntest::TExclusive_Lock> lock;
        if (each.fault == TFault::Held_By_Another_Program) {
            lock = std::make_unique<vntest::TExclusive_Lock>(path);
        } else {
            vntest::P_Damage(path, each.fault == TFault::Truncated ? TDamage::Truncated : TDamage::Garbage_Header);
        }

        ASSERT_NO_THROW(F_Create_DM());

        ASSERT_FALSE(vntest::F_Messages().aShown().isEmpty());
        const QString first = vntest::F_Messages().F_Texts().first();
        // The start's message took the shipped words, which the language of the start (none installed here) then
        // replaced.
        P_Load_Shipped_Words(QStringLiteral("Korean"));
        const QString reason = lock ? F_Word(each.reason) : each.reason;
        ASSERT_FALSE(reason.isEmpty());
        EXPECT_TRUE(first.contains(path + QStringLiteral("\r\n") + reason)) << first.toStdString();
        EXPECT_NE(gvnLanguage, nullptr);
        EXPECT_NE(gvnProgram_Terminate, nullptr);
        if (lock) {
            // The file is left as it was; once it is free the settings are there again.
            EXPECT_TRUE(F_Kept_Files(path).isEmpty());
            lock.reset();
            EXPECT_EQ(each.file == TFile::Program ? F_Read_Configuration_String(QStringLiteral("_Seeded"), QString())
                                                  : F_Read_Common_Configuration_String(QStringLiteral("_Seeded"), QString()),
                      QStringLiteral("yes"));
        } else {
            // The damaged file is kept beside it; the program runs on a fresh file with its tables.
            EXPECT_EQ(F_Kept_Files(path).size(), 1);
            EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
            EXPECT_EQ(F_Read_Configuration_Integer(cLast_Modified_Version_Key, 0), cBuild_UnixTime_Version);
            P_Write_Common_Configuration_String(QStringLiteral("_Fresh"), QStringLiteral("yes"));
            EXPECT_EQ(F_Read_Common_Configuration_String(QStringLiteral("_Fresh"), QString()), QStringLiteral("yes"));
            for (const QString& kept : F_Kept_Files(path)) {
                QFile::remove(QFileInfo(path).absolutePath() + QLatin1Char('/') + kept);
            }
        }
        P_Free_DM();
    }
}

// Records the words that a message window would show (its title and its OK button) at the moment it is shown.
class TWord_Recording_Messages : public IMessageService
{
public:
    int F_ShowModal(const TRecord_Message&) override
    {
        fWords << F_Word(QStringLiteral("WD0938")) + QLatin1Char('|') + F_Word(QStringLiteral("WD0021"));
        return mrOk;
    }
    QStringList fWords;
};

TEST_F(Data_Module_Start_Faults, The_Damaged_Database_Notice_Has_The_Shipped_Words_Before_The_Language_Is_Loaded)
{
    P_Seed();
    vntest::P_Damage(gd_Program_Database, TDamage::Garbage_Header);
    P_Set_Word_Table({});
    TWord_Recording_Messages messages;
    P_Install_Message_Service(&messages);
    F_Create_DM();
    P_Install_Message_Service(&vntest::F_Messages());

    ASSERT_EQ(messages.fWords.size(), 1);
    const QStringList words = messages.fWords.first().split(QLatin1Char('|'));
    EXPECT_FALSE(words.at(0).isEmpty()) << "the window's title";
    EXPECT_EQ(words.at(1), QStringLiteral("확인")) << "the OK button";
}

TEST_F(Data_Module_Start_Faults, A_Time_Setting_Holding_abc_Loads_As_Its_Default)
{
    P_Seed();
    P_Write_Configuration_String(QStringLiteral("_Auto_Backup_Time"), QStringLiteral("abc"));
    TvnDM& dm = F_Create_DM();
    gBasic_Configuration._Auto_Backup_Time = QTime(9, 15);
    ASSERT_NO_THROW(dm.P_Load_Basic_Configuration());
    EXPECT_EQ(gBasic_Configuration._Auto_Backup_Time, QTime(0, 0));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Data_Module_Start_Faults, A_Switch_Of_A_Setting_That_Cannot_Be_Stored_Shows_Why_And_Keeps_The_Setting)
{
    P_Seed();
    // The language file in place, as a start finds it: the refusal is told in its words.
    P_Install_Language_Files();
    TvnDM& dm = F_Create_DM();
    const bool before = gBasic_Configuration._Is_Auto_Execute_on_Program_Start;
    {
        vntest::TExclusive_Lock lock(gd_Program_Database);
        dm.Auto_Execute_on_Program_Start->trigger();
    }
    EXPECT_EQ(gBasic_Configuration._Is_Auto_Execute_on_Program_Start, before);
    EXPECT_EQ(dm.Auto_Execute_on_Program_Start->aIs_Checked(), before);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    ASSERT_FALSE(F_Word(QStringLiteral("WD2715")).isEmpty());
    EXPECT_TRUE(vntest::F_Messages().F_Texts().first().endsWith(F_Word(QStringLiteral("WD2715"))));
    EXPECT_FALSE(vntest::F_Messages().F_Texts().first().contains(QStringLiteral("database is locked")));
}

}  // namespace
