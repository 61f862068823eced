/*
 * Checks the choice of a private folder for the user's runtime files: the one in the runtime dir
 * if it can serve, else one in the config folder, else none. A folder left from before is accepted
 * only if it is a real folder of this user, and its mode is then set to 0700. The tests arrange
 * both places on disk, ask for the folder and inspect what stands there afterwards. A returned
 * path ends in a slash, so a file name can be appended directly.
 */
#include "platform/runtime_folder.h"
#include "tests/support/blocked_runtime_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr QFile::Permissions cOwner_Only = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// The user "nobody".
constexpr uid_t cOther_User = 65534;

// Uses lstat, so a link is reported itself and not its target. The mask drops the file type:
// 040700 gives 0700. A path that cannot be read gives 0.
mode_t F_Mode(const QString& xcPath)
{
    struct stat status{};
    return ::lstat(QFile::encodeName(xcPath).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void P_Expect_Private_Folder(const QString& xcFolder)
{
    const QFileInfo info(xcFolder);
    EXPECT_TRUE(info.isDir());
    // The User flags describe the rights of the current user and repeat what the Owner flags say,
    // so they are masked out. Any group or other right left over, as with 0750, makes the
    // comparison fail.
    EXPECT_EQ(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), cOwner_Only);
}

void P_Make_Folder(const QString& xcFolder, mode_t xcMode)
{
    ASSERT_TRUE(QDir().mkpath(xcFolder));
    // The umask limits the mode of a new folder, so the exact mode is set afterwards.
    ASSERT_EQ(::chmod(QFile::encodeName(xcFolder).constData(), xcMode), 0);
}
}  // namespace

TEST(Runtime_Folder, Lies_In_The_Runtime_Dir_And_Is_Private)
{
    const QString folder = F_Runtime_Folder();
    EXPECT_EQ(folder, vntest::F_Runtime_Folder_Place() + QLatin1Char('/'));
    P_Expect_Private_Folder(folder);
    // The second call meets the folder made by the first and must accept it.
    EXPECT_EQ(F_Runtime_Folder(), folder);
}

TEST(Runtime_Folder, Falls_Back_To_The_Config_Folder_Without_A_Runtime_Dir)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QString folder = F_Runtime_Folder();
    EXPECT_EQ(folder, vntest::F_Fallback_Runtime_Folder_Place() + QLatin1Char('/'));
    P_Expect_Private_Folder(folder);
}

// What stands at $XDG_RUNTIME_DIR/Velnor before the folder is asked for, and which folder serves then.
struct TExisting_Case
{
    const char* _What;
    std::function<void()> _Arrange;
    // If false, the fallback folder is expected instead.
    bool _Is_Runtime_Folder_Used;
    mode_t _Runtime_Mode_After;      // 0: not checked
    bool _Is_For_Root_Only = false;  // only root can give a folder to another user
};

TEST(Runtime_Folder, An_Existing_Folder_Serves_Only_As_The_Users_Private_One)
{
    const bool is_root = ::geteuid() == 0;
    const QString runtime = vntest::F_Runtime_Folder_Place();
    const QString fallback = vntest::F_Fallback_Runtime_Folder_Place();
    const TExisting_Case cases[] = {
        {"a folder open to everyone is closed to others", [runtime] { P_Make_Folder(runtime, 0777); }, true, 0700},
        {"a folder the group may read is closed to it", [runtime] { P_Make_Folder(runtime, 0750); }, true, 0700},
        {"a folder without the user's own write right gets it back", [runtime] { P_Make_Folder(runtime, 0500); },
         true, 0700},
        {"a plain file is refused", [] { ASSERT_TRUE(vntest::F_Is_Runtime_Folder_Blocked()); }, false, 0},
        {"a link to a private folder is refused",
         [runtime] {
             const QString target = qEnvironmentVariable("HOME") + QStringLiteral("/elsewhere");
             // The target is private in itself, so being reached through a link is the only ground
             // for refusal.
             P_Make_Folder(target, 0700);
             ASSERT_TRUE(QFile::link(target, runtime));
         },
         false, 0},
        {"another user's folder is refused and left as it is",
         [runtime] {
             // The mode stays 0777 afterwards, which shows that a refused folder is not changed.
             P_Make_Folder(runtime, 0777);
             ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), cOther_User, cOther_User), 0);
         },
         false, 0777, true},
    };
    for (const TExisting_Case& test_case : cases) {
        SCOPED_TRACE(test_case._What);
        if (test_case._Is_For_Root_Only && !is_root) {
            continue;
        }
        // Clears what the case before left: the first call takes a folder, the second a plain file
        // or a link.
        QDir(runtime).removeRecursively();
        QFile::remove(runtime);
        QDir(fallback).removeRecursively();
        test_case._Arrange();

        const QString folder = F_Runtime_Folder();
        EXPECT_EQ(folder, (test_case._Is_Runtime_Folder_Used ? runtime : fallback) + QLatin1Char('/'));
        P_Expect_Private_Folder(folder);
        if (test_case._Runtime_Mode_After != 0) {
            EXPECT_EQ(F_Mode(runtime), test_case._Runtime_Mode_After);
        }
    }
}

TEST(Runtime_Folder, Is_Empty_When_Neither_Folder_Can_Serve)
{
    ASSERT_TRUE(vntest::F_Is_Runtime_Folder_Blocked());
    ASSERT_TRUE(vntest::F_Is_Fallback_Runtime_Folder_Blocked());
    // Callers get an empty text, not a path, so they must test for it before appending a file
    // name.
    EXPECT_TRUE(F_Runtime_Folder().isEmpty());
    EXPECT_TRUE(F_Fallback_Runtime_Folder().isEmpty());
}
