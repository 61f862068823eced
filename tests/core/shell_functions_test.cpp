#include "core/file_functions.h"
#include "core/path_functions.h"
#include "core/shell_functions.h"
#include "core/words.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

using vntest::F_Fake_Platform;

namespace {
QString F_Make_File(const QString& xcName)
{
    const QString d_file = vntest::F_Temp_Folder() + xcName;
    QFile file(d_file);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    return d_file;
}
}  // namespace

TEST(Shell_Functions, Execute_File_Opens_Only_Existing_Files)
{
    const QString d_file = F_Make_File(QStringLiteral("readme.txt"));
    P_Execute_File(d_file);
    P_Execute_File(d_file + QStringLiteral(".missing"));
    P_Execute_File(vntest::F_Temp_Folder());
    EXPECT_EQ(F_Fake_Platform().aOpened_Urls, QList<QUrl>({QUrl::fromLocalFile(d_file)}));
}

TEST(Shell_Functions, Open_Explorer_Selects_Files_And_Opens_Folders)
{
    const QString d_file = F_Make_File(QStringLiteral("a.txt"));
    const QString d_second = F_Make_File(QStringLiteral("b.txt"));
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("folder");
    ASSERT_TRUE(QDir().mkpath(d_folder));

    EXPECT_TRUE(P_Open_Explorer_n_Select(d_file));
    EXPECT_TRUE(P_Open_Explorer_n_Select(d_file, d_second));
    EXPECT_TRUE(P_Open_Explorer_n_Select(d_folder + QLatin1Char('/')));
    EXPECT_EQ(F_Fake_Platform().aShown_In_File_Manager, QList<QStringList>({{d_file}, {d_file, d_second}}));
    EXPECT_EQ(F_Fake_Platform().aOpened_Urls, QList<QUrl>({QUrl::fromLocalFile(d_folder)}));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST(Shell_Functions, Open_Explorer_Tells_The_User_What_It_Could_Not_Show)
{
    P_Set_Word_Table({{QStringLiteral("WD0819"), QStringLiteral("Not found.")},
                      {QStringLiteral("WD0060"), QStringLiteral("Open folder")},
                      {QStringLiteral("WD0931"), QStringLiteral("Failed")}});
    const QString d_file = F_Make_File(QStringLiteral("c.txt"));
    const QString d_missing = d_file + QStringLiteral(".missing");
    // A path that is not there: nothing is asked of the desktop.
    EXPECT_FALSE(P_Open_Explorer_n_Select(d_missing));
    EXPECT_TRUE(F_Fake_Platform().aShown_In_File_Manager.isEmpty());
    // A desktop without a file manager or a handler of folders.
    F_Fake_Platform().aOpen_Result = false;
    EXPECT_FALSE(P_Open_Explorer_n_Select(d_file));
    EXPECT_FALSE(P_Open_Explorer_n_Select(vntest::F_Temp_Folder()));
    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              (QStringList{"Not found.\r\n" + d_missing, "Open folder : Failed\r\n" + d_file,
                           "Open folder : Failed\r\n" + F_Arrange_Last_Backslash(vntest::F_Temp_Folder(), false)}));
    P_Set_Word_Table({});
}

TEST(Shell_Functions, Image_Index_By_Type_With_Unknown_And_Folder_Rules)
{
    const int text = F_System_ImageIndex(QStringLiteral("/nowhere/notes.txt"), true);
    EXPECT_GT(text, 0);
    EXPECT_EQ(F_System_Image_Icon_Name(text), QStringLiteral("text-plain"));
    EXPECT_EQ(F_System_ImageIndex(QStringLiteral("/elsewhere/other.txt"), true), text);
    const int image = F_System_ImageIndex(QStringLiteral("/nowhere/photo.png"), true);
    EXPECT_GT(image, 0);
    EXPECT_NE(image, text);

    // An unknown extension is the unknown type's icon.
    EXPECT_EQ(F_System_ImageIndex(QStringLiteral("/nowhere/data.zz9qq"), true), 0);
    EXPECT_EQ(F_System_Image_Icon_Name(0), QStringLiteral("application-octet-stream"));
    // Without an extension, an unknown type takes the system folder's icon, as a folder does.
    const int folder = F_System_ImageIndex(vntest::F_Temp_Folder(), false);
    EXPECT_GT(folder, 0);
    EXPECT_EQ(F_System_ImageIndex(QStringLiteral("/nowhere/no_extension"), true), folder);
    EXPECT_EQ(F_System_ImageIndex(F_System_Folder(), false), folder);
    EXPECT_EQ(F_System_Image_Icon_Name(-1), QString());
    EXPECT_EQ(F_System_Image_Icon_Name(100000), QString());
}

TEST(Shell_Functions, Image_Index_Reads_The_Content_Unless_By_Attributes)
{
    const QString d_file = vntest::F_Temp_Folder() + QStringLiteral("page_without_extension");
    QFile file(d_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html><html><body></body></html>");
    file.close();
    const int html = F_System_ImageIndex(d_file, false);
    EXPECT_EQ(F_System_Image_Icon_Name(html), QStringLiteral("text-html"));
    EXPECT_EQ(F_System_ImageIndex(d_file, true), F_System_ImageIndex(F_System_Folder(), false));
}

TEST(Shell_Functions, Property_Exists_Only_When_The_Class_Declares_It)
{
    QTimer timer;
    timer.setProperty("dynamic_only", 1);
    EXPECT_TRUE(F_Is_Property_Exist(&timer, QStringLiteral("interval")));
    EXPECT_TRUE(F_Is_Property_Exist(&timer, QStringLiteral("objectName")));
    EXPECT_FALSE(F_Is_Property_Exist(&timer, QStringLiteral("aName")));
    EXPECT_FALSE(F_Is_Property_Exist(&timer, QStringLiteral("dynamic_only")));
    EXPECT_FALSE(F_Is_Property_Exist(nullptr, QStringLiteral("objectName")));
}
