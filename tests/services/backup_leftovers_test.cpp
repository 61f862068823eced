// A backup killed in the middle leaves its database copies and libzip's temporary archive behind; the next start or
// backup removes them, and only them: a running backup's files and files that merely look alike stay.

#include "services/backup_leftovers.h"

#include "core/globals.h"
#include "services/backup_service.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class Backup_Leftovers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        fd_Ledgers = gd_Core_Folder + QStringLiteral("Backup/");
        fd_Backup = vntest::F_Temp_Folder() + QStringLiteral("backups/");
        ASSERT_TRUE(QDir().mkpath(fd_Backup));
        fd_Zip = fd_Backup + QStringLiteral("Velnor Host Manager-Backup 2013-12-19 14-30-00.zip");
    }

    // What a backup makes before libzip renames its archive: its ledger, a copy folder with a copy, the temporary
    // archive. The paths of the copy folder and of the temporary archive.
    QStringList F_Backup_In_Progress(TvnBackup_Ledger& xvLedger) const
    {
        QTemporaryDir copies(F_Backup_Copies_Template());
        copies.setAutoRemove(false);
        xvLedger.P_Note_Copy_Folder(copies.path());
        xvLedger.P_Note_Archive(fd_Zip);
        vntest::F_Write_File(copies.filePath(QStringLiteral("0")), "copy of a database");
        const QString d_Partial = fd_Zip + QStringLiteral(".a1B2c3");
        vntest::F_Write_File(d_Partial, "half an archive");
        return {copies.path(), d_Partial};
    }

    QString fd_Ledgers;
    QString fd_Backup;
    QString fd_Zip;
};

TEST_F(Backup_Leftovers, WhatAKilledBackupLeftIsRemovedAtTheNextStartAndOnlyThat)
{
    // The backup runs in a process of its own that is ended without any clean-up, as a kill -9 ends it.
    GTEST_FLAG_SET(death_test_style, "fast");
    QStringList left;
    const QString d_Left_List = vntest::F_Temp_Folder() + QStringLiteral("left.txt");
    EXPECT_EXIT(
        {
            auto* ledger = new TvnBackup_Ledger(fd_Ledgers);
            vntest::F_Write_File(d_Left_List, F_Backup_In_Progress(*ledger).join(QLatin1Char('\n')).toUtf8());
            ::_exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    left = QString::fromUtf8(vntest::F_Read_File(d_Left_List)).split(QLatin1Char('\n'));
    ASSERT_EQ(left.size(), 2);
    for (const QString& path : left) {
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
    // Files that only look like a backup's: another archive's temporary file, a folder of the same pattern that
    // no ledger names, and the finished archive itself.
    const QString d_Other_Partial = fd_Backup + QStringLiteral("Velnor-Backup 2013-12-19 14-30-00.zip.zZ9yY8");
    const QString d_Finished = fd_Zip;
    QTemporaryDir unnamed(F_Backup_Copies_Template());
    ASSERT_TRUE(vntest::F_Write_File(d_Other_Partial, "someone else's"));
    ASSERT_TRUE(vntest::F_Write_File(d_Finished, "a whole archive"));

    // The next start.
    const TvnData_Backup service;

    for (const QString& path : left) {
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    }
    for (const QString& path : {d_Other_Partial, d_Finished, unnamed.path()}) {
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
    EXPECT_TRUE(QDir(fd_Ledgers).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Backup_Leftovers, ARunningBackupsFilesStayAndItsLedgerGoesWhenItEnds)
{
    QStringList running;
    QString d_Ledger;
    {
        TvnBackup_Ledger ledger(fd_Ledgers);
        d_Ledger = ledger.ad_Ledger();
        ASSERT_TRUE(QFileInfo::exists(d_Ledger));
        running = F_Backup_In_Progress(ledger);
        // Another copy of the program starts, or backs up, while this backup runs.
        EXPECT_EQ(F_Remove_Backup_Leftovers(fd_Ledgers), 0);
        for (const QString& path : running) {
            EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        }
        QDir(running.at(0)).removeRecursively();
        QFile::remove(running.at(1));
    }
    EXPECT_FALSE(QFileInfo::exists(d_Ledger));
}

}  // namespace
