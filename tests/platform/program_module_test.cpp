/*
 * Checks how functions are resolved by name from loadable modules that are searched for in an
 * ordered list of folders. The fixture makes an empty folder and records the path of each module
 * reported to the load observer, so a test can tell which folder served a lookup and whether a
 * load took place. The search folders and the observer belong to the whole process, not to a test,
 * so each test sets its folders first. Setting them also drops what earlier lookups found or
 * failed to find.
 */
#include "platform/program_module.h"

#include "platform/zip_library.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QString cZip_Module = QStringLiteral("velnor_zip");
const QString cd_Built_Modules = QStringLiteral(VELNOR_MODULE_FOLDER);

// Counts the modules loaded while it lives.
class Program_Module : public ::testing::Test
{
protected:
    void SetUp() override
    {
        P_Set_Program_Module_Load_Observer([this](const QString& xcd_File) { fLoaded << xcd_File; });
        fd_Empty = vntest::F_Temp_Folder() + QStringLiteral("empty");
        QDir().mkpath(fd_Empty);
    }
    // The observer captures this fixture, so it has to be taken away before the fixture is
    // destroyed.
    void TearDown() override { P_Set_Program_Module_Load_Observer(nullptr); }

    QString F_Zip_Module_File(const QString& xcd_Folder) const
    {
        return xcd_Folder + QLatin1Char('/') + F_Program_Module_File_Name(cZip_Module);
    }

    QStringList fLoaded;
    QString fd_Empty;
};

TEST_F(Program_Module, AModuleIsLoadedOnceAtItsFirstUseAndItsFunctionsResolve)
{
    // The empty folder comes first, so the lookup must pass on to the second one. Setting the
    // folders loads nothing yet.
    P_Set_Program_Module_Folders({fd_Empty, cd_Built_Modules});
    EXPECT_TRUE(fLoaded.isEmpty());
    const QFunctionPointer first = F_Program_Module_Function(cZip_Module, cZip_Library_Function);
    const QFunctionPointer second = F_Program_Module_Function(cZip_Module, cZip_Library_Function);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(fLoaded, QStringList{F_Zip_Module_File(cd_Built_Modules)});
    // An unknown name gives null from the module already loaded, so the count of loads stays at 1.
    EXPECT_EQ(F_Program_Module_Function(cZip_Module, "no_such_function"), nullptr);
    EXPECT_EQ(fLoaded.size(), 1);

    // The table reaches libzip itself: a missing archive is libzip's "no such file".
    const TZip_Library* zip = F_Zip_Library();
    ASSERT_NE(zip, nullptr);
    int error_Code = 0;
    const QByteArray d_Missing = QFile::encodeName(fd_Empty + QStringLiteral("/missing.zip"));
    EXPECT_EQ(zip->zip_open(d_Missing.constData(), ZIP_RDONLY, &error_Code), nullptr);
    EXPECT_EQ(error_Code, ZIP_ER_NOENT);
}

TEST_F(Program_Module, AMissingModuleResolvesNothingAndIsNotLookedForAgainUntilTheFoldersChange)
{
    P_Set_Program_Module_Folders({fd_Empty});
    EXPECT_EQ(F_Program_Module_Function(cZip_Module, cZip_Library_Function), nullptr);
    EXPECT_EQ(F_Zip_Library(), nullptr);
    ASSERT_TRUE(QFile::copy(F_Zip_Module_File(cd_Built_Modules), F_Zip_Module_File(fd_Empty)));
    // The module now lies in the searched folder, yet the lookup still fails, because the earlier
    // failure is remembered.
    EXPECT_EQ(F_Program_Module_Function(cZip_Module, cZip_Library_Function), nullptr);
    EXPECT_TRUE(fLoaded.isEmpty());

    // Setting the very same folder again is enough to clear the remembered failure.
    P_Set_Program_Module_Folders({fd_Empty});
    EXPECT_NE(F_Program_Module_Function(cZip_Module, cZip_Library_Function), nullptr);
    EXPECT_EQ(fLoaded, QStringList{F_Zip_Module_File(fd_Empty)});
}

TEST_F(Program_Module, TheZipTableOnceFoundIsGivenWhileAnotherModuleLoadsAndLookedForAgainAfterTheFoldersChange)
{
    P_Set_Program_Module_Folders({cd_Built_Modules});
    const TZip_Library* zip = F_Zip_Library();
    ASSERT_NE(zip, nullptr);

    // Another thread loads the sound module and is held while the registry has it.
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    P_Set_Program_Module_Load_Observer([&](const QString&) {
        entered.set_value();
        released.wait();
    });
    // Only the load matters here, so the function asked for need not exist.
    std::thread loader([] { F_Program_Module_Function(QStringLiteral("velnor_media"), "no_such_function"); });
    entered.get_future().wait();
    // The loader is known to be inside the observer by now. The limited wait turns a lookup that
    // blocks on the registry into a failed check instead of a hang, and its outcome is taken
    // before the loader is released.
    auto asked = std::async(std::launch::async, [] { return F_Zip_Library(); });
    const bool is_Given = asked.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    release.set_value();
    loader.join();
    // The observer refers to promises local to this test, so it must go before they do.
    P_Set_Program_Module_Load_Observer(nullptr);
    EXPECT_TRUE(is_Given);
    EXPECT_EQ(asked.get(), zip);

    P_Set_Program_Module_Folders({fd_Empty});
    EXPECT_EQ(F_Zip_Library(), nullptr);
    P_Set_Program_Module_Folders({cd_Built_Modules});
    // The table comes back at the same address as before the folders changed.
    EXPECT_EQ(F_Zip_Library(), zip);
}

TEST_F(Program_Module, AFileThatIsNoLibraryIsPassedOverForTheNextFolder)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Zip_Module_File(fd_Empty), "not a library"));
    P_Set_Program_Module_Folders({fd_Empty, cd_Built_Modules});
    EXPECT_NE(F_Program_Module_Function(cZip_Module, cZip_Library_Function), nullptr);
    // The text file in the first folder is not reported as a load; only the library that really
    // opened is.
    EXPECT_EQ(fLoaded, QStringList{F_Zip_Module_File(cd_Built_Modules)});
}

TEST_F(Program_Module, TheProgramLooksBesideItselfThenInTheInstalledProgramFolder)
{
    // An empty list selects the program's own default folders.
    P_Set_Program_Module_Folders({});
    const QStringList d_Folders = F_Program_Module_Folders();
    ASSERT_EQ(d_Folders.size(), 2);
    EXPECT_EQ(d_Folders.at(0), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(d_Folders.at(1).endsWith(QStringLiteral("/libexec/velnor"))) << qPrintable(d_Folders.at(1));
}

}  // namespace
