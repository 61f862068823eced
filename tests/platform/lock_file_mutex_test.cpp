/*
 * Checks a lock that is taken by name when a TLock_File_Mutex is constructed and given up by
 * P_Release or by destruction. After construction aIs_Created_New tells that this object has the
 * lock, and aIs_Held_Elsewhere that another has it. The later tests make the runtime folder, then
 * the config folder too, unusable and follow where the lock file goes. The tests share one lock
 * name, so each must leave it free for the next.
 */
#include "platform/lock_file_mutex.h"
#include "platform/runtime_folder.h"
#include "tests/support/blocked_runtime_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Lock_File_Mutex, Second_Holder_Fails_While_The_First_Holds_The_Lock)
{
    auto first = std::make_unique<TLock_File_Mutex>(QStringLiteral("Velnor Host Manager"));
    EXPECT_TRUE(first->aIs_Created_New());
    EXPECT_TRUE(QFileInfo::exists(F_Runtime_Folder() + QStringLiteral("Velnor Host Manager.lock")));
    // These temporaries end with their statement, so a probe that gets a lock does not keep it
    // into the next line.
    EXPECT_FALSE(TLock_File_Mutex(QStringLiteral("Velnor Host Manager")).aIs_Created_New());
    EXPECT_TRUE(TLock_File_Mutex(QStringLiteral("Velnor Host Manager")).aIs_Held_Elsewhere());
    EXPECT_TRUE(TLock_File_Mutex(QStringLiteral("Velnor Other")).aIs_Created_New());

    first->P_Release();
    EXPECT_FALSE(first->aIs_Created_New());
    TLock_File_Mutex second(QStringLiteral("Velnor Host Manager"));
    EXPECT_TRUE(second.aIs_Created_New());

    // The name must be free again before the next object is made, since the attempt is made in the
    // constructor. This round then gives the lock up by destruction instead of P_Release.
    second.P_Release();
    first = std::make_unique<TLock_File_Mutex>(QStringLiteral("Velnor Host Manager"));
    EXPECT_TRUE(first->aIs_Created_New());
    first.reset();
    EXPECT_TRUE(TLock_File_Mutex(QStringLiteral("Velnor Host Manager")).aIs_Created_New());
}

TEST(Lock_File_Mutex, A_Program_Started_Meanwhile_Does_Not_Keep_The_Lock)
{
    auto lock = std::make_unique<TLock_File_Mutex>(QStringLiteral("Velnor Host Manager"));
    ASSERT_TRUE(lock->aIs_Created_New());
    QProcess child;
    // The child is started while the lock is held and sleeps far longer than the check below
    // takes, so it is still running when the lock is asked for again.
    child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    lock.reset();
    // An inherited descriptor would hold the lock on in the child.
    EXPECT_TRUE(TLock_File_Mutex(QStringLiteral("Velnor Host Manager")).aIs_Created_New());
    child.kill();
    child.waitForFinished();
}

namespace {
const QString cName = QStringLiteral("Velnor Host Manager");


QString F_Config_Run_Folder()
{
    return vntest::F_Fallback_Runtime_Folder_Place() + QLatin1Char('/');
}
}  // namespace

TEST(Lock_File_Mutex, A_Runtime_Folder_That_Cannot_Hold_The_Lock_File_Leaves_It_To_The_Config_Folder)
{
    // The runtime folder serves, yet the lock's name is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(F_Runtime_Folder() + cName + QStringLiteral(".lock")));
    // A folder at the lock file's path can't be opened as a file for writing, so the config folder
    // has to serve. The second object must fall back in the same way, or both would believe they
    // hold the lock.
    const TLock_File_Mutex first(cName);
    EXPECT_TRUE(first.aIs_Created_New());
    EXPECT_TRUE(QFileInfo(F_Config_Run_Folder() + cName + QStringLiteral(".lock")).isFile());
    const TLock_File_Mutex second(cName);
    EXPECT_FALSE(second.aIs_Created_New());
    EXPECT_TRUE(second.aIs_Held_Elsewhere());
}

TEST(Lock_File_Mutex, An_Unusable_Runtime_Folder_Leaves_The_Lock_To_The_Config_Folder)
{
    ASSERT_TRUE(vntest::F_Is_Runtime_Folder_Blocked());
    const TLock_File_Mutex first(cName);
    EXPECT_TRUE(first.aIs_Created_New());
    EXPECT_TRUE(QFileInfo(F_Config_Run_Folder() + cName + QStringLiteral(".lock")).isFile());
    EXPECT_TRUE(TLock_File_Mutex(cName).aIs_Held_Elsewhere());
}

TEST(Lock_File_Mutex, Without_A_Folder_That_Can_Hold_It_No_One_Has_The_Lock)
{
    ASSERT_TRUE(vntest::F_Is_Runtime_Folder_Blocked());
    ASSERT_TRUE(vntest::F_Is_Fallback_Runtime_Folder_Blocked());
    // Both answers are false: the lock was not obtained, yet nobody else has it. A caller can thus
    // tell a missing place for the file from a second running program.
    const TLock_File_Mutex first(cName);
    EXPECT_FALSE(first.aIs_Created_New());
    EXPECT_FALSE(first.aIs_Held_Elsewhere());
}
