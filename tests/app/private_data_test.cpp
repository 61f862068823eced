// The user's data is the user's alone: the core folder and the folders of databases, kept copies and archives are
// 0700, the files in them 0600, whether the start makes them or finds them wider.

#include "core/folder_globals.h"
#include "services/program_info.h"
#include "core/globals.h"
#include "core/private_modes.h"
#include "core/storage/sqlite_engine.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The path's permission bits; -1 when it cannot be read.
int F_Mode(const QString& xcd_Path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(xcd_Path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

class Private_Data : public ::testing::Test
{
protected:
    // The usual mask of a desktop session, under which a file is made readable to others unless narrowed.
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        fOld_Mask = ::umask(022);
    }
    void TearDown() override { ::umask(fOld_Mask); }

    mode_t fOld_Mask = 022;
};

TEST_F(Private_Data, AStartNarrowsTheDataThatAnEarlierBuildLeftReadableToOthers)
{
    // As an earlier build left them: folders 0755, databases, archives and the kept hosts copy 0644.
    const QString d_Database = gd_Database_Folder + QStringLiteral("Velnor Host Manager.wdb");
    const QString d_Archive = F_Default_Backup_Folder() + QStringLiteral("/Velnor Host Manager-Backup 1.zip");
    const QString d_Kept = gd_Program_Data_Folder + QStringLiteral("hosts.bak");
    for (const QString& folder : {gd_Database_Folder, F_Default_Backup_Folder(), gd_Program_Data_Folder}) {
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    for (const QString& file : {d_Database, d_Archive, d_Kept}) {
        ASSERT_TRUE(vntest::F_Write_File(file, "data"));
        ::chmod(QFile::encodeName(file).constData(), 0644);
    }
    for (const QString& folder : {gd_Core_Folder, gd_Database_Folder, F_Default_Backup_Folder()}) {
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
    // A file another tool keeps beside the databases through a link is not changed through it.
    const QString d_Elsewhere = vntest::F_Temp_Folder() + QStringLiteral("elsewhere.txt");
    ASSERT_TRUE(vntest::F_Write_File(d_Elsewhere, "not ours"));
    ::chmod(QFile::encodeName(d_Elsewhere).constData(), 0644);
    ASSERT_TRUE(QFile::link(d_Elsewhere, gd_Database_Folder + QStringLiteral("link.wdb")));

    TvnProgram_Info::P_Check_n_Create_Core_Folder();

    const struct
    {
        QString _d_Path;
        int _Mode;
    } cases[] = {
        {gd_Core_Folder, 0700},           {gd_Database_Folder, 0700}, {F_Default_Backup_Folder(), 0700},
        {gd_Program_Data_Folder, 0700},   {d_Database, 0600},         {d_Archive, 0600},
        {d_Kept, 0600},                   {d_Elsewhere, 0644},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(F_Mode(item._d_Path), item._Mode) << item._d_Path.toStdString();
    }
}

TEST_F(Private_Data, ANewDatabaseIsTheOwnersAloneAndAnExistingOneKeepsItsMode)
{
    const QString d_New = vntest::F_Temp_Folder() + QStringLiteral("new.wdb");
    {
        TvnSQLite_Database database;
        database.P_Create(d_New);
        database.P_Execute(QStringLiteral("CREATE TABLE t (a);"));
    }
    EXPECT_EQ(F_Mode(d_New), 0600);

    // A database of the user's own choosing, opened again, is left as the user set it.
    ::chmod(QFile::encodeName(d_New).constData(), 0640);
    {
        TvnSQLite_Database database;
        database.P_Create(d_New);
    }
    EXPECT_EQ(F_Mode(d_New), 0640);
}

}  // namespace
