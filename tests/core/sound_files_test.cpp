/*
 * Checks the step that fills the user's sound folder with the event sounds. The tests first settle
 * the global gd_Sound_Folder and then call P_Install_Sound_Files, which adds missing files and
 * keeps those already there.
 */
#include "core/globals.h"
#include "core/shipped_files.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Kept in name order, because the folder listing is sorted by name and compared as a whole; an
// extra file would fail too.
const QStringList cEvent_Sounds = {"st_Auto_Terminate.wav", "st_Copy_To_Clipboard.wav", "st_Error.wav",
                                   "st_Work_Done.wav"};

TEST(Sound_Files, A_New_User_Gets_The_Four_Event_Sounds_As_Writable_Wave_Files)
{
    vntest::P_Use_Temp_Core_Folder();
    P_Install_Sound_Files();
    EXPECT_EQ(QDir(gd_Sound_Folder).entryList(QDir::Files, QDir::Name), cEvent_Sounds);
    for (const QString& name : cEvent_Sounds) {
        QFile file(gd_Sound_Folder + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // A wave file starts with "RIFF", four bytes of size and "WAVE", so 12 bytes hold both
        // marks.
        const QByteArray header = file.read(12);
        EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE")) << name.toStdString();
        EXPECT_GT(file.size(), 1000) << name.toStdString();
        EXPECT_TRUE(QFileInfo(file).isWritable()) << name.toStdString();
    }
}

TEST(Sound_Files, A_Sound_The_User_Replaced_Stays_And_A_Missing_One_Comes_Back)
{
    vntest::P_Use_Temp_Core_Folder();
    // Opening a file for writing does not create its folder.
    QDir().mkpath(gd_Sound_Folder);
    QFile own(gd_Sound_Folder + "st_Error.wav");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("own sound");
    own.close();
    P_Install_Sound_Files();
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("own sound"));
    QFile::remove(gd_Sound_Folder + "st_Work_Done.wav");
    P_Install_Sound_Files();
    EXPECT_TRUE(QFileInfo(gd_Sound_Folder + "st_Work_Done.wav").isFile());
}

TEST(Sound_Files, Without_A_Sound_Folder_Nothing_Is_Written)
{
    // With no folder, folder + name would be a bare file name in the current directory, so that is
    // where the check looks.
    gd_Sound_Folder.clear();
    P_Install_Sound_Files();
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/st_Error.wav"));
}

}  // namespace
