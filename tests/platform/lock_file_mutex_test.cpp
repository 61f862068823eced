#include "platform/lock_file_mutex.h"
#include "platform/runtime_folder.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Lock_File_Mutex, Second_Holder_Fails_While_The_First_Holds_The_Lock)
{
    auto first = std::make_unique<TLock_File_Mutex>(QStringLiteral("Velnor Host Manager"));
    EXPECT_TRUE(first->aIs_Created_New());
    EXPECT_TRUE(QFileInfo::exists(F_Runtime_Folder() + QStringLiteral("Velnor Host Manager.lock")));
    EXPECT_FALSE(TLock_File_Mutex(QStringLiteral("Velnor Host Manager")).aIs_Created_New());
    EXPECT_TRUE(TLock_File_Mutex(QStringLiteral("Velnor Other")).aIs_Created_New());

    first->P_Release();
    EXPECT_FALSE(first->aIs_Created_New());
    TLock_File_Mutex second(QStringLiteral("Velnor Host Manager"));
    EXPECT_TRUE(second.aIs_Created_New());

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
    child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    lock.reset();
    // An inherited descriptor would hold the lock on in the child.
    EXPECT_TRUE(TLock_File_Mutex(QStringLiteral("Velnor Host Manager")).aIs_Created_New());
    child.kill();
    child.waitForFinished();
}
