#include "services/zip_names.h"

#include "core/enum_names.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
using enum TEnum_Store_Path_Type;

// A folder "data" with "a.wdb", "notes" (no dot), ".hidden" and "sub/b.xml".
class Zip_Names : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fd_Data = vntest::F_Temp_Folder() + QStringLiteral("data");
        QDir().mkpath(fd_Data + QStringLiteral("/sub"));
        QDir().mkpath(fd_Data + QStringLiteral("/empty"));
        for (const char* name : {"a.wdb", "notes", ".hidden", "sub/b.xml"}) {
            ASSERT_TRUE(vntest::F_Write_File(fd_Data + QLatin1Char('/') + QLatin1String(name), "x"));
        }
    }
    QString fd_Data;
};

TEST_F(Zip_Names, MasksKeepFilesTurnFoldersIntoStarDotStarAndSkipWhatDoesNotExist)
{
    const QStringList masks = F_Zip_Masks({fd_Data + QStringLiteral("/a.wdb"), fd_Data + QStringLiteral("/sub/"),
                                           fd_Data, fd_Data + QStringLiteral("/gone.wdb")});
    EXPECT_EQ(masks, QStringList({fd_Data + QStringLiteral("/a.wdb"), fd_Data + QStringLiteral("/sub/*.*"),
                                  fd_Data + QStringLiteral("/*.*")}));
}

TEST_F(Zip_Names, AMaskStandsForItsFileOrForEveryMatchingFileBelowItsFolder)
{
    const struct
    {
        const char* _Mask;
        QStringList _Files;
    } cases[] = {
        {"/*.*", {"/.hidden", "/a.wdb", "/notes", "/sub/b.xml"}},
        {"/*.xml", {"/sub/b.xml"}},
        {"/a.wdb", {"/a.wdb"}},
        {"/gone.wdb", {}},
        {"/empty/*.*", {}},
    };
    for (const auto& test_Case : cases) {
        QStringList expected;
        for (const QString& file : test_Case._Files) {
            expected << fd_Data + file;
        }
        EXPECT_EQ(F_Files_Of_Mask(fd_Data + QLatin1String(test_Case._Mask)), expected) << test_Case._Mask;
    }
}

TEST(Zip_Entry_Names, FollowTheStorePathTypeAndNeverBeginWithASlash)
{
    const struct
    {
        const char* _File;
        TEnum_Store_Path_Type _Type;
        const char* _Entry;
    } cases[] = {
        {"/base/db/a.wdb", spt_No_Path, "a.wdb"},
        {"/base/db/a.wdb", spt_Relative_Path, "db/a.wdb"},
        {"/elsewhere/a.wdb", spt_Relative_Path, "elsewhere/a.wdb"},
        {"/basement/a.wdb", spt_Relative_Path, "basement/a.wdb"},
        {"/base/db/a.wdb", spt_Full_Path, "base/db/a.wdb"},
        {"/base/db/a.wdb", spt_Full_Path_With_Drive, "base/db/a.wdb"},
    };
    for (const auto& test_Case : cases) {
        EXPECT_EQ(F_Zip_Entry_Name(QLatin1String(test_Case._File), QStringLiteral("/base/"), test_Case._Type),
                  QLatin1String(test_Case._Entry))
            << test_Case._File << " " << F_Enum_Name(test_Case._Type).toStdString();
    }
}

TEST(Zip_Extraction_Paths, StayInsideTheFolderOrAreRefused)
{
    const struct
    {
        const char* _Entry;
        bool _Is_Create_Folder;
        const char* _Path;  // "" refused
    } cases[] = {
        {"a.wdb", true, "/to/a.wdb"},
        {"db/a.wdb", true, "/to/db/a.wdb"},
        {"db/a.wdb", false, "/to/a.wdb"},
        {"db\\a.wdb", true, "/to/db/a.wdb"},
        {"../x", true, ""},
        {"db/../../x", true, ""},
        {"..\\x", false, ""},
        {"/etc/x", true, ""},
        {"\\etc\\x", true, ""},
        {"C:/Windows/x", true, ""},
        {"db/", true, ""},
        {"", true, ""},
    };
    for (const auto& test_Case : cases) {
        EXPECT_EQ(F_Extraction_Path(QString::fromUtf8(test_Case._Entry), QStringLiteral("/to"), test_Case._Is_Create_Folder),
                  QLatin1String(test_Case._Path))
            << test_Case._Entry;
    }
}

}  // namespace
