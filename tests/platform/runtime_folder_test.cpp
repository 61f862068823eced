#include "platform/runtime_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
constexpr QFile::Permissions cOwner_Only = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

void P_Expect_Private_Folder(const QString& xcFolder)
{
    const QFileInfo info(xcFolder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), cOwner_Only);
}
}  // namespace

TEST(Runtime_Folder, Lies_In_The_Runtime_Dir_And_Is_Private)
{
    const QString folder = F_Runtime_Folder();
    EXPECT_EQ(folder, qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Velnor/"));
    P_Expect_Private_Folder(folder);
    EXPECT_EQ(F_Runtime_Folder(), folder);
}

TEST(Runtime_Folder, Falls_Back_To_The_Config_Folder_Without_A_Runtime_Dir)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QString folder = F_Runtime_Folder();
    EXPECT_EQ(folder, qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Velnor/run/"));
    P_Expect_Private_Folder(folder);
}
