#include "services/backup_service.h"

#include "core/folder_globals.h"
#include "app/data_module.h"
#include "controls/basic_action.h"
#include "core/configuration_records.h"
#include "core/enum_names.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/path_functions.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "core/storage/sqlite_engine.h"
#include "core/unix_time.h"
#include "core/words.h"
#include "services/backup_archive_name.h"
#include "services/backup_failure.h"
#include "services/zip_archiver.h"
#include "tests/controls/control_fakes.h"
#include "tests/services/zip_test_support.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
using enum TEnum_Backup_File_Style;

const QString cBackup_Program = QStringLiteral("Velnor Host Manager");

int F_Row_Count(const QString& xcd_Database)
{
    TvnSQLite_Database database;
    database.P_Open(xcd_Database);
    auto statement = database.F_Prepare(QStringLiteral("SELECT count(*) FROM t"));
    return statement->F_Step() ? statement->F_Column_Integer(0) : -1;
}

// The program's database with its settings tables, registered for the backup; a scheduled backup every hour at
// minute 30 into a folder of the test; the clock text of the last tick at 15:30.
class Data_Backup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        P_Set_Word_Table({{QStringLiteral("WD0819"), QStringLiteral("Not found.")},
                          {QStringLiteral("WD1250"), QStringLiteral("The scheduled backup could not be made.")},
                          {QStringLiteral("WD1251"), QStringLiteral("Backup:")},
                          {QStringLiteral("WD1252"), QStringLiteral("this program's data")},
                          {QStringLiteral("WD1253"), QStringLiteral("all Velnor data")},
                          {QStringLiteral("WD1254"), QStringLiteral("File:")},
                          {QStringLiteral("WD1255"), QStringLiteral("Cause:")},
                          {QStringLiteral("WD1256"), QStringLiteral("The disk is full.")},
                          {QStringLiteral("WD1257"), QStringLiteral("This folder may not be written to.")},
                          {QStringLiteral("WD1258"), QStringLiteral("The folder cannot be found or made.")},
                          {QStringLiteral("WD1259"), QStringLiteral("The file could not be written.")}});
        gsList_For_Data_Backup.clear();
        gBasic_Configuration = TRecord_Basic_Configuration{};
        gBasic_Configuration._Auto_Backup_Time_Type = TEnum_Period_Event_Type::pet_Every_Hour;
        gBasic_Configuration._Auto_Backup_Minute = 30;
        gBasic_Configuration._Auto_Backup_Target = TEnum_Auto_Backup_Target::abt_This_Program;
        fd_Backup = vntest::F_Temp_Folder() + QStringLiteral("backup");
        gBasic_Configuration._Backup_Folder = fd_Backup;
        gNow_Text = QStringLiteral("2013-12-19 오후 3:30:00");
        fService = std::make_unique<TvnData_Backup>();
        fService->P_Add_Data_File_o_Folder(gd_Program_Database);
    }
    void TearDown() override { gsList_For_Data_Backup.clear(); }

    // A tick that reaches 15:30:00 of the test day; the backup it starts runs on.
    void P_Tick()
    {
        const qint64 half_Past = F_UnixTime_From_DateTime(QDateTime(QDate(2013, 12, 19), QTime(15, 30)));
        fService->P_Data_Backup_In_Each_Second(half_Past - 1, half_Past);
    }
    // The window's messages run until the backup has ended.
    void P_Wait_For_Backup()
    {
        QDeadlineTimer deadline(30000);
        while (fService->aIs_Working() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_FALSE(fService->aIs_Working()) << "the backup did not end";
    }
    // The tick at 15:30:00 and the end of the backup it starts.
    void P_Tick_At_Half_Past()
    {
        P_Tick();
        P_Wait_For_Backup();
    }

    QString F_Archive(const QString& xcFolder, const QString& xcWord = cBackup_Program) const
    {
        return F_Backup_Archive_Name(xcFolder, xcWord, gNow_Text);
    }

    vntest::TFake_Sound_Player fSounds;
    vntest::TFake_File_Dialogs fDialogs;
    std::unique_ptr<TvnData_Backup> fService;
    QString fd_Backup;
};

TEST(Backup_Archive_Name, TheTimeTextLosesEveryCharacterAFileNameCannotHold)
{
    const struct
    {
        const char* _Now_Text;
        const char* _Name;
    } cases[] = {
        {"2013-12-19 오후 3:45:00", "/b/Velnor Host Manager-Backup 2013-12-19 오후 3-45-00.zip"},
        {"2013/12/19 15:45:00", "/b/Velnor Host Manager-Backup 2013-12-19 15-45-00.zip"},
        {"19.12.2013 *15?45* <x>|\"y\"\\z\t", "/b/Velnor Host Manager-Backup 19.12.2013 -15-45- -x---y--z-.zip"},
    };
    for (const auto& test_Case : cases) {
        EXPECT_EQ(F_Backup_Archive_Name(QStringLiteral("/b"), cBackup_Program, QString::fromUtf8(test_Case._Now_Text)),
                  QString::fromUtf8(test_Case._Name))
            << test_Case._Now_Text;
    }
}

TEST_F(Data_Backup, RegisteringKeepsEachPathOnceAndCreatesTheFolderOfAFile)
{
    const QString d_File = vntest::F_Temp_Folder() + QStringLiteral("new/folder/list.xml");
    fService->P_Add_Data_File_o_Folder(d_File);
    fService->P_Add_Data_File_o_Folder(d_File);
    fService->P_Add_Data_File_o_Folder(gd_Program_Database);
    EXPECT_EQ(gsList_For_Data_Backup, QStringList({gd_Program_Database, d_File}));
    EXPECT_TRUE(QFileInfo(vntest::F_Temp_Folder() + QStringLiteral("new/folder")).isDir());
    EXPECT_FALSE(QFileInfo::exists(d_File));
}

TEST_F(Data_Backup, AScheduledBackupWritesTheProgramsDataIntoTheBackupFolderAndTheArchiveReadsBackTheSame)
{
    P_Tick_At_Half_Past();

    const QString d_Zip = fd_Backup + QStringLiteral("/Velnor Host Manager-Backup 2013-12-19 오후 3-30-00.zip");
    ASSERT_TRUE(QFileInfo::exists(d_Zip));
    EXPECT_EQ(vntest::F_Zip_Entry_Names(d_Zip), QStringList{QStringLiteral("Velnor Host Manager.wdb")});
    TvnZip reader;
    reader.P_Set_d_Zip_File(d_Zip);
    reader.P_Set_Default_Folder(vntest::F_Temp_Folder() + QStringLiteral("restored"));
    reader.P_Open(TEnum_Open_Type::ot_Read);
    reader.P_Extract_File(QStringLiteral("*.*"));
    reader.P_Close();
    TvnSQLite_Database restored;
    restored.P_Open(vntest::F_Temp_Folder() + QStringLiteral("restored/Velnor Host Manager.wdb"));
    EXPECT_NE(restored.F_Prepare(QStringLiteral("SELECT count(*) FROM vnConfiguration")), nullptr);
    EXPECT_EQ(vntest::F_Zip_Encryption(d_Zip), ZIP_EM_NONE);
    EXPECT_TRUE(vntest::F_Fake_Platform().aShown_In_File_Manager.isEmpty());
    EXPECT_EQ(fSounds.aPlayed, QList<TEnum_Sound_Type>{TEnum_Sound_Type::st_Work_Done});
}

TEST_F(Data_Backup, ALiveDatabaseIsArchivedThroughACopyWithEverythingCommittedToIt)
{
    // A database in write-ahead mode whose committed rows are still in its log while its connection stays open:
    // the database file alone does not hold them yet.
    const QString d_Live = gd_Database_Folder + QStringLiteral("Live.wdb");
    TvnSQLite_Database live;
    live.P_Create(d_Live);
    live.P_Execute(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(x);"
                                  "INSERT INTO t VALUES (1), (2), (3);"));
    fService->P_Add_Data_File_o_Folder(d_Live);

    P_Tick_At_Half_Past();

    const QString d_Zip = F_Archive(fd_Backup);
    ASSERT_EQ(vntest::F_Zip_Entry_Names(d_Zip),
              QStringList({QStringLiteral("Velnor Host Manager.wdb"), QStringLiteral("Live.wdb")}));
    const QString d_Restored = vntest::F_Temp_Folder() + QStringLiteral("restored/");
    TvnZip reader;
    reader.P_Extract_All(d_Zip, d_Restored, nullptr, nullptr);
    EXPECT_EQ(F_Row_Count(d_Restored + QStringLiteral("Live.wdb")), 3);
}

TEST_F(Data_Backup, EachFileIsArchivedByteForByteAsItStandsBetweenCommits)
{
    // The program's database keeps its rollback journal: its copy is its bytes. Beside it a file that only looks
    // like a database by its name, and an empty one.
    const QString d_Notes = gd_Database_Folder + QStringLiteral("Notes.wdb");
    const QString d_Empty = gd_Database_Folder + QStringLiteral("Empty.wdb");
    ASSERT_TRUE(vntest::F_Write_File(d_Notes, "not a database, though named like one"));
    ASSERT_TRUE(vntest::F_Write_File(d_Empty, QByteArray()));
    fService->P_Add_Data_File_o_Folder(d_Notes);
    fService->P_Add_Data_File_o_Folder(d_Empty);

    P_Tick_At_Half_Past();

    // The backup's own last write to the database (the folder it remembers) comes before the work.
    const QByteArray database_Bytes = vntest::F_Read_File(gd_Program_Database);
    ASSERT_FALSE(database_Bytes.isEmpty());

    const QString d_Zip = F_Archive(fd_Backup);
    ASSERT_EQ(vntest::F_Zip_Entry_Names(d_Zip), QStringList({QStringLiteral("Velnor Host Manager.wdb"),
                                                             QStringLiteral("Notes.wdb"), QStringLiteral("Empty.wdb")}));
    const QString d_Restored = vntest::F_Temp_Folder() + QStringLiteral("restored/");
    TvnZip reader;
    reader.P_Extract_All(d_Zip, d_Restored, nullptr, nullptr);
    EXPECT_EQ(vntest::F_Read_File(d_Restored + QStringLiteral("Velnor Host Manager.wdb")), database_Bytes);
    EXPECT_EQ(vntest::F_Read_File(d_Restored + QStringLiteral("Notes.wdb")), vntest::F_Read_File(d_Notes));
    EXPECT_TRUE(QFileInfo::exists(d_Restored + QStringLiteral("Empty.wdb")));
    EXPECT_TRUE(vntest::F_Read_File(d_Restored + QStringLiteral("Empty.wdb")).isEmpty());
}

TEST_F(Data_Backup, TheFileStyleDecidesThePasswordAndSeveralFilesWriteNothing)
{
    const struct
    {
        TEnum_Backup_File_Style _Style;
        const char* _Password;
        int _Encryption;  // -1: no archive
    } cases[] = {
        {bfs_One_Zip_File_With_Password, "secret", ZIP_EM_AES_256},
        {bfs_One_Zip_File_With_Password, "", ZIP_EM_NONE},
        {bfs_One_Zip_File_Without_Password, "secret", ZIP_EM_NONE},
        {bfs_Several_Files, "", -1},
    };
    for (const auto& test_Case : cases) {
        QFile::remove(F_Archive(fd_Backup));
        gBasic_Configuration._Backup_File_Style = test_Case._Style;
        gBasic_Configuration._Zip_Password = QString::fromUtf8(test_Case._Password);
        P_Tick_At_Half_Past();
        EXPECT_EQ(vntest::F_Zip_Encryption(F_Archive(fd_Backup)), test_Case._Encryption)
            << F_Enum_Name(test_Case._Style).toStdString() << " " << test_Case._Password;
    }
}

TEST_F(Data_Backup, APasswordArchiveOpensInAnotherReaderWithItsPasswordOnly)
{
    // unzip cannot read AES entries; 7z can.
    const QString seven_Zip = QStandardPaths::findExecutable(QStringLiteral("7z"));
    if (seven_Zip.isEmpty()) {
        GTEST_SKIP() << "7z (p7zip-full) is not installed";
    }
    gBasic_Configuration._Backup_File_Style = bfs_One_Zip_File_With_Password;
    gBasic_Configuration._Zip_Password = QStringLiteral("Backup pw 42");
    P_Tick_At_Half_Past();
    const QString d_Zip = F_Archive(fd_Backup);
    ASSERT_TRUE(QFileInfo::exists(d_Zip));
    const auto run = [&](const QStringList& xcArguments, QString* xvOutput = nullptr) {
        QProcess process;
        process.start(seven_Zip, xcArguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        if (xvOutput) {
            *xvOutput = QString::fromUtf8(process.readAllStandardOutput());
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    QString listing;
    EXPECT_EQ(run({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-pBackup pw 42"), d_Zip}, &listing), 0);
    EXPECT_TRUE(listing.contains(QStringLiteral("AES-256"))) << listing.toStdString();
    EXPECT_NE(run({QStringLiteral("t"), QStringLiteral("-pwrong"), d_Zip}), 0);
    const QString d_Out = vntest::F_Temp_Folder() + QStringLiteral("7z_out");
    EXPECT_EQ(run({QStringLiteral("x"), QStringLiteral("-pBackup pw 42"), QStringLiteral("-o") + d_Out, d_Zip}), 0);
    const QString d_Extracted = d_Out + QLatin1Char('/') + QFileInfo(gd_Program_Database).fileName();
    ASSERT_TRUE(QFileInfo::exists(d_Extracted));
    EXPECT_EQ(vntest::F_Read_File(d_Extracted).left(16), QByteArray("SQLite format 3", 16));
}

TEST_F(Data_Backup, TheWholeFamilyDataIsTheDatabaseFolderAndAnEmptyBackupFolderMeansTheDefaultOne)
{
    ASSERT_TRUE(vntest::F_Write_File(gd_Database_Folder + QStringLiteral("Velnor Common.wdb"), "not a database"));
    gBasic_Configuration._Auto_Backup_Target = TEnum_Auto_Backup_Target::abt_All_Velnor;
    gBasic_Configuration._Backup_Folder = QStringLiteral("  ");
    gBasic_Configuration._Is_Open_Folder_After_Backup = true;

    P_Tick_At_Half_Past();

    const QString d_Zip = F_Archive(F_Default_Backup_Folder(), QStringLiteral("Velnor"));
    EXPECT_EQ(vntest::F_Zip_Entry_Names(d_Zip),
              QStringList({QStringLiteral("Velnor Common.wdb"), QStringLiteral("Velnor Host Manager.wdb")}));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Velnor-Backup 2013-12-19 오후 3-30-00.zip")));
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager, QList<QStringList>{QStringList{d_Zip}});
}

TEST_F(Data_Backup, NoOtherSecondRunsTheScheduleAndAMissingDataListIsReported)
{
    const qint64 half_Past = F_UnixTime_From_DateTime(QDateTime(QDate(2013, 12, 19), QTime(15, 30)));
    fService->P_Data_Backup_In_Each_Second(half_Past, half_Past + 10);
    fService->P_Data_Backup_In_Each_Second(half_Past - 3600 + 1, half_Past - 1);
    EXPECT_FALSE(QDir(fd_Backup).exists() && !QDir(fd_Backup).isEmpty());

    gsList_For_Data_Backup = {gd_Database_Folder + QStringLiteral("gone.wdb"), gd_Data_Folder + QStringLiteral("gone/")};
    P_Tick_At_Half_Past();
    EXPECT_FALSE(QFileInfo::exists(F_Archive(fd_Backup)));
    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              QStringList{QStringLiteral("Not found.\r\n") + gsList_For_Data_Backup.join(QStringLiteral("\r\n"))});
}

TEST_F(Data_Backup, AFailedScheduledBackupTellsTheUserWhichBackupWhichFileAndWhyWithOneButton)
{
    // A file stands where the backup folder should be.
    ASSERT_TRUE(vntest::F_Write_File(fd_Backup, "a file"));
    EXPECT_NO_THROW(P_Tick());
    // The archive fails on the backup's thread: the user is told when its end is taken.
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    P_Wait_For_Backup();
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    const TRecord_Message& shown = vntest::F_Messages().aShown().at(0);
    EXPECT_EQ(shown._Text, QStringLiteral("The scheduled backup could not be made.\r\nBackup: this program's data\r\n"
                                          "File: ")
                               + F_Archive(fd_Backup) + QStringLiteral("\r\nCause: The folder cannot be found or made."));
    EXPECT_EQ(shown._Button_Type, TEnum_Message_Button_Type::bt_OK);
    EXPECT_EQ(shown._Message_Type, TEnum_Message_Type::mt_Stop) << "a warning would ask Yes or No";
}

TEST(Backup_Failure_Text, EachCauseIsNamedInTheUsersWords)
{
    P_Set_Word_Table({{QStringLiteral("WD1253"), QStringLiteral("all Velnor data")},
                      {QStringLiteral("WD1255"), QStringLiteral("Cause:")},
                      {QStringLiteral("WD1256"), QStringLiteral("full")},
                      {QStringLiteral("WD1257"), QStringLiteral("no rights")},
                      {QStringLiteral("WD1259"), QStringLiteral("not written")}});
    const struct
    {
        const char* _Case;
        std::function<void()> _Raise;
        QString _Ending;
    } cases[] = {
        {"a full disk while writing the archive", [] { throw EZip_Error(QStringLiteral("Write error"), ENOSPC); },
         QStringLiteral("Cause: full")},
        {"a full disk while copying a database", [] { throw ESQLite_Error(QStringLiteral("database or disk is full"), 13); },
         QStringLiteral("Cause: full")},
        {"a folder that refuses", [] { throw EFile_Error(QStringLiteral("open"), EACCES); },
         QStringLiteral("Cause: no rights")},
        {"a cause without a system error", [] { throw EZip_Error(QStringLiteral("Internal error")); },
         QStringLiteral("Cause: not written")},
    };
    for (const auto& item : cases) {
        try {
            item._Raise();
        } catch (const std::exception& error) {
            const QString text = F_Backup_Failure_Text(true, QStringLiteral("/b/x.zip"), error);
            EXPECT_TRUE(text.endsWith(item._Ending)) << item._Case << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("all Velnor data"))) << item._Case;
        }
    }
}

TEST_F(Data_Backup, AnAllDataBackupLeavesOutTheProgramsOwnArchivesSavedAmongTheData)
{
    // An earlier "all data" backup was saved into the database folder itself.
    gBasic_Configuration._Auto_Backup_Target = TEnum_Auto_Backup_Target::abt_All_Velnor;
    const QString d_Earlier = F_Archive(gd_Database_Folder, QStringLiteral("Velnor"));
    ASSERT_TRUE(vntest::F_Write_File(d_Earlier, "an earlier archive"));
    ASSERT_TRUE(vntest::F_Write_File(gd_Database_Folder + QStringLiteral("notes.zip"), "the user's own zip"));

    P_Tick_At_Half_Past();

    EXPECT_EQ(vntest::F_Zip_Entry_Names(F_Archive(fd_Backup, QStringLiteral("Velnor"))),
              QStringList({QStringLiteral("Velnor Common.wdb"), QStringLiteral("Velnor Host Manager.wdb"),
                           QStringLiteral("notes.zip")}));
}

TEST_F(Data_Backup, TheCompressActionsAskForTheArchiveAndRememberItsFolderWithoutPasswordOrFileManager)
{
    gBasic_Configuration._Backup_File_Style = bfs_One_Zip_File_With_Password;
    gBasic_Configuration._Zip_Password = QStringLiteral("secret");
    gBasic_Configuration._Is_Open_Folder_After_Backup = true;
    QWidget form;
    form.setObjectName(QStringLiteral("Form_Main"));
    gForm_Mother_Main = &form;
    const QString d_Zip = vntest::F_Temp_Folder() + QStringLiteral("chosen/mine.zip");
    QDir().mkpath(QFileInfo(d_Zip).absolutePath());
    fDialogs.aAnswer = d_Zip;

    fService->Action_Compress_Just_This_Data->trigger();
    P_Wait_For_Backup();
    gForm_Mother_Main = nullptr;

    ASSERT_EQ(fDialogs.aFile_Dialogs.size(), 1);
    EXPECT_EQ(fDialogs.aFile_Dialogs.at(0)._File_Name, QFileInfo(F_Archive(gd_Core_Folder)).fileName());
    // The backup folder is proposed, not the database folder that an "all data" backup packs.
    EXPECT_EQ(fDialogs.aFile_Dialogs.at(0)._Initial_Folder, fd_Backup + QLatin1Char('/'));
    EXPECT_EQ(vntest::F_Zip_Entry_Names(d_Zip), QStringList{QStringLiteral("Velnor Host Manager.wdb")});
    EXPECT_EQ(vntest::F_Zip_Encryption(d_Zip), ZIP_EM_NONE);
    EXPECT_TRUE(vntest::F_Fake_Platform().aShown_In_File_Manager.isEmpty());
    EXPECT_EQ(F_Read_Component_String(QStringLiteral("Form_Main"), QStringLiteral("Backup_InitialDir"), QString()),
              QFileInfo(d_Zip).absolutePath() + QLatin1Char('/'));

    fDialogs.aAnswer.clear();
    fService->Action_Compress_All_Data_Fodler->trigger();
    ASSERT_EQ(fDialogs.aFile_Dialogs.size(), 2);
    EXPECT_EQ(fDialogs.aFile_Dialogs.at(1)._File_Name, QFileInfo(F_Archive(gd_Core_Folder, QStringLiteral("Velnor"))).fileName());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Data_Backup, ABackupAskedForWhileOneRunsIsPassedOver)
{
    // The scheduled backup's tick comes while the Save dialog of a manual backup is open.
    fDialogs.aWhile_Open = [this] { P_Tick(); };
    fService->Action_Compress_Just_This_Data->trigger();
    EXPECT_EQ(fDialogs.aFile_Dialogs.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(F_Archive(fd_Backup)));
    fDialogs.aWhile_Open = nullptr;
    P_Tick_At_Half_Past();
    EXPECT_TRUE(QFileInfo::exists(F_Archive(fd_Backup)));
}

TEST_F(Data_Backup, ABackupRunsBesideTheWindowAndARequestWhileItRunsIsPassedOver)
{
    P_Tick();
    // The tick has returned and the backup goes on: its end is taken by the window's messages.
    ASSERT_TRUE(fService->aIs_Working());
    EXPECT_TRUE(fSounds.aPlayed.isEmpty());
    const QString d_First = F_Archive(fd_Backup);
    gNow_Text = QStringLiteral("2013-12-19 오후 3:31:00");
    fService->Action_Compress_Just_This_Data->trigger();
    P_Tick();
    EXPECT_TRUE(fDialogs.aFile_Dialogs.isEmpty());
    P_Wait_For_Backup();

    EXPECT_EQ(vntest::F_Zip_Entry_Names(d_First), QStringList{QStringLiteral("Velnor Host Manager.wdb")});
    EXPECT_FALSE(QFileInfo::exists(F_Archive(fd_Backup)));
    EXPECT_EQ(fSounds.aPlayed, QList<TEnum_Sound_Type>{TEnum_Sound_Type::st_Work_Done});
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    // The next request runs.
    P_Tick_At_Half_Past();
    EXPECT_EQ(vntest::F_Zip_Entry_Names(F_Archive(fd_Backup)), QStringList{QStringLiteral("Velnor Host Manager.wdb")});
}

TEST_F(Data_Backup, ClosingWhileABackupRunsStopsItAndLeavesNeitherCopiesNorAPartialArchive)
{
    // Enough data that the backup is still at work when the program closes: incompressible bytes.
    const QString d_Data = gd_Data_Folder + QStringLiteral("big/blob.bin");
    fService->P_Add_Data_File_o_Folder(d_Data);
    QByteArray bytes(24 * 1024 * 1024, Qt::Uninitialized);
    quint32 seed = 12345;
    for (char& byte : bytes) {
        seed = seed * 1664525U + 1013904223U;
        byte = static_cast<char>(seed >> 24);
    }
    ASSERT_TRUE(vntest::F_Write_File(d_Data, bytes));
    const auto copy_Folders = [] {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("velnor-backup-copies-*")}, QDir::Dirs);
    };
    const QStringList copies_Before = copy_Folders();

    P_Tick();
    ASSERT_TRUE(fService->aIs_Working());
    fService.reset();
    QCoreApplication::processEvents();

    EXPECT_EQ(copy_Folders(), copies_Before);
    EXPECT_TRUE(QDir(gd_Core_Folder + QStringLiteral("Backup/")).entryList(QDir::Files).isEmpty());
    // Nothing but a whole archive (one that was done before the close) stands in the backup folder.
    const QStringList left = QDir(fd_Backup).entryList(QDir::Files);
    EXPECT_TRUE(left.isEmpty() || left == QStringList{QFileInfo(F_Archive(fd_Backup)).fileName()}) << left.join(' ').toStdString();
    if (!left.isEmpty()) {
        EXPECT_EQ(vntest::F_Zip_Entry_Names(F_Archive(fd_Backup)).size(), 2);
    }
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    EXPECT_TRUE(fSounds.aPlayed.isEmpty());
}

TEST_F(Data_Backup, AnActionThatFailsShowsTheErrorAndTheFolderActionOpensTheDatabaseFolder)
{
    ASSERT_TRUE(vntest::F_Write_File(vntest::F_Temp_Folder() + QStringLiteral("blocked"), "a file"));
    fDialogs.aAnswer = vntest::F_Temp_Folder() + QStringLiteral("blocked/mine.zip");
    fService->Action_Compress_Just_This_Data->trigger();
    P_Wait_For_Backup();
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);

    fService->Action_Open_This_Program_Data_Folder->trigger();
    EXPECT_EQ(vntest::F_Fake_Platform().aOpened_Urls, QList<QUrl>{QUrl::fromLocalFile(F_Arrange_Last_Backslash(gd_Database_Folder, false))});
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
    // With no file manager on the desktop the user is told, with the folder.
    vntest::F_Fake_Platform().aOpen_Result = false;
    fService->Action_Open_This_Program_Data_Folder->trigger();
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 2);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().last().endsWith(F_Arrange_Last_Backslash(gd_Database_Folder, false)));
    EXPECT_FALSE(fService->Action_Delete_All_Velnor_Data->isVisible());
    EXPECT_FALSE(fService->Action_Delete_All_Velnor_Data->F_Has_Execute_Handler());
}

TEST_F(Data_Backup, ARecordsDataFolderGoesToTheTrashWithoutAQuestion)
{
    gd_Buddy_Folder = vntest::F_Temp_Folder() + QStringLiteral("data/Buddy/");
    gd_Database_Database_Folder = vntest::F_Temp_Folder() + QStringLiteral("data/Database/");
    const QString d_Buddy = gd_Buddy_Folder + QStringLiteral("Buddy 1387403420");
    const QString d_Database = gd_Database_Database_Folder + QStringLiteral("Database 1387403420");
    const QString d_Beside = gd_Buddy_Folder + QStringLiteral("Buddy 7");
    for (const QString& folder : {d_Buddy, d_Database, d_Beside}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(vntest::F_Write_File(folder + QStringLiteral("/list.xml"), "<A/>"));
    }
    struct TCase
    {
        const char* _Why;
        TEnum_Data_File_Type _Type;
        QString _Id;
        QStringList _Moved;
    };
    const TCase cases[] = {
        {"a buddy folder moves", TEnum_Data_File_Type::dft_Buddy, QStringLiteral("1387403420"), {d_Buddy}},
        {"a database folder moves", TEnum_Data_File_Type::dft_Database, QStringLiteral("1387403420"), {d_Database}},
        {"a missing folder moves nothing", TEnum_Data_File_Type::dft_Buddy, QStringLiteral("99"), {}},
        {"the file backup type names no folder", TEnum_Data_File_Type::dft_File_Backup, QStringLiteral("7"), {}},
        {"an id with a slash names no record", TEnum_Data_File_Type::dft_Database, QStringLiteral("x/../../Buddy/Buddy 7"), {}},
        {"an empty id names no record", TEnum_Data_File_Type::dft_Buddy, QString(), {}},
    };
    for (const TCase& row : cases) {
        vntest::F_Fake_Platform().aMoved_To_Trash.clear();
        fService->P_Delete_XML_File_By_sUnique_ID(row._Type, row._Id);
        EXPECT_EQ(vntest::F_Fake_Platform().aMoved_To_Trash, row._Moved) << row._Why;
        for (const QString& moved : row._Moved) {
            EXPECT_FALSE(QFileInfo::exists(moved)) << row._Why;
        }
    }
    EXPECT_TRUE(QFileInfo::exists(d_Beside + QStringLiteral("/list.xml")));
    EXPECT_TRUE(QFileInfo::exists(vntest::F_Temp_Folder() + QStringLiteral("data/Trash/files/Buddy 1387403420/list.xml")));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

}  // namespace
