// A family program's executable is looked for in the folder of the running program (where the family is installed
// side by side) first, then in the core folder.

#include "core/program_executable.h"

#include "core/globals.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A sibling's file in the running program's folder (this test program's) and in the core folder, as each case
// asks; both are removed after the case.
class Program_Executable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        fd_Program_Folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    }
    void TearDown() override
    {
        QFile::remove(fd_Program_Folder + cSibling);
        QFile::remove(gd_Core_Folder + cSibling);
    }
    static void P_Make(const QString& xcd_File)
    {
        QFile file(xcd_File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << xcd_File.toStdString();
    }

    // Unique to this test, so that no other file of the test program's folder answers.
    const QString cSibling = QStringLiteral("Velnor Sibling Of The Executable Test %1").arg(QCoreApplication::applicationPid());
    QString fd_Program_Folder;
};

TEST_F(Program_Executable, The_Program_Folder_Comes_First_Then_The_Core_Folder)
{
    struct TCase
    {
        const char* _Situation;
        bool _In_Program_Folder;
        bool _In_Core_Folder;
        bool _Expect_Program_Folder;
    };
    const TCase cases[] = {
        {"installed beside the running program", true, false, true},
        {"in both places: the installed one", true, true, true},
        {"only in the core folder", false, true, false},
        {"nowhere: the core folder's path, where it would be", false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c._Situation);
        TearDown();
        if (c._In_Program_Folder) {
            P_Make(fd_Program_Folder + cSibling);
        }
        if (c._In_Core_Folder) {
            P_Make(gd_Core_Folder + cSibling);
        }
        EXPECT_EQ(F_d_Executable(cSibling),
                  (c._Expect_Program_Folder ? fd_Program_Folder : gd_Core_Folder) + cSibling);
    }
}

TEST_F(Program_Executable, A_Copy_Running_From_The_Upgrade_Folder_Has_No_Program_Folder)
{
    P_Make(fd_Program_Folder + cSibling);
    gd_Upgrade_Folder = fd_Program_Folder;
    EXPECT_TRUE(F_d_Program_Folder().isEmpty());
    EXPECT_EQ(F_d_Executable(cSibling), gd_Core_Folder + cSibling);
}

}  // namespace
