/*
 * Checks a store of text values under slash-separated keys that is kept in one INI file in the
 * user's config folder. The tests write through one object and read through the same or another
 * one, or replace the file directly, so that what is read has to follow the file and not an older
 * state of the object. Tests that list entries or expect none need a store without entries from
 * before. Missing keys and values are ordinary results: reads give no value or an empty list, and
 * deletes do nothing.
 */
#include "platform/registry_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
const QString cRegistry_Key = QStringLiteral("Software/Velnor");
const QString cPrograms = QStringLiteral("Software/Velnor/Programs");

// Replaces the whole registry file behind the back of any open object. The folder is made first
// because opening a file does not create it. A failed assertion leaves only this helper, and the
// calling test goes on.
void P_Write_File(const QByteArray& xcText)
{
    QDir().mkpath(QFileInfo(TRegistry_File::F_Path()).path());
    QFile file(TRegistry_File::F_Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xcText);
}
}  // namespace

TEST(Registry_File, Lies_In_The_Config_Folder)
{
    EXPECT_EQ(TRegistry_File::F_Path(), qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Velnor/registry.ini"));
    // The path is worked out from the environment at each call, so the change shows at once.
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(TRegistry_File::F_Path(), QDir::homePath() + QStringLiteral("/.config/Velnor/registry.ini"));
}

TEST(Registry_File, Reads_And_Deletes_Of_Missing_Things_Create_Nothing)
{
    TRegistry_File registry;
    EXPECT_FALSE(registry.F_Key_Exists(cPrograms));
    EXPECT_FALSE(registry.F_Read_Value(cPrograms, QStringLiteral("Version")).has_value());
    EXPECT_TRUE(registry.F_Value_Names(cRegistry_Key).isEmpty());
    EXPECT_TRUE(registry.F_Sub_Key_Names(cRegistry_Key).isEmpty());
    registry.P_Delete_Value(cPrograms, QStringLiteral("Version"));
    registry.P_Delete_Key(cPrograms);
    // The folder is checked, not just the file: reads and deletes must not even create the place
    // for it.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(TRegistry_File::F_Path()).path()));
}

TEST(Registry_File, Two_Objects_See_Each_Others_Writes)
{
    TRegistry_File reader;
    // The reader looks before the writer exists, so a state it kept from this first read would
    // show up below. The comma in the value must come back as part of one text.
    EXPECT_FALSE(reader.F_Read_Value(cRegistry_Key, QStringLiteral("Velnor_Folder")).has_value());
    TRegistry_File writer;
    writer.P_Write_Value(cRegistry_Key, QStringLiteral("Velnor_Folder"), QStringLiteral("/opt/Velnor, main"));
    EXPECT_EQ(reader.F_Read_Value(cRegistry_Key, QStringLiteral("Velnor_Folder")), QStringLiteral("/opt/Velnor, main"));
    writer.P_Delete_Value(cRegistry_Key, QStringLiteral("Velnor_Folder"));
    EXPECT_FALSE(reader.F_Read_Value(cRegistry_Key, QStringLiteral("Velnor_Folder")).has_value());
}

TEST(Registry_File, Sees_A_File_Written_By_Another_Program)
{
    TRegistry_File registry;
    // Gives the object a value of its own first, so that the file written next has to replace it:
    // 1 becomes 1387403400.
    registry.P_Write_Value(cPrograms, QStringLiteral("Version"), QStringLiteral("1"));
    // Section headers as group paths, and a text with an unquoted comma, as a hand or another tool writes them.
    P_Write_File("[Software/Velnor/Programs]\nVersion=1387403400\nd_File=/opt/Velnor/Velnor A, B\n");
    EXPECT_EQ(registry.F_Read_Value(cPrograms, QStringLiteral("Version")), QStringLiteral("1387403400"));
    EXPECT_EQ(registry.F_Read_Value(cPrograms, QStringLiteral("d_File")), QStringLiteral("/opt/Velnor/Velnor A, B"));
}

TEST(Registry_File, Lists_And_Deletes_Keys_With_Everything_Below)
{
    TRegistry_File registry;
    registry.P_Write_Value(cRegistry_Key, QStringLiteral("Velnor_Folder"), QStringLiteral("/opt/Velnor"));
    registry.P_Write_Value(cPrograms, QStringLiteral("Version"), QStringLiteral("5"));
    registry.P_Write_Value(cPrograms, QStringLiteral("d_File"), QStringLiteral("/opt/Velnor/X"));
    registry.P_Write_Value(cPrograms + QStringLiteral("/Old"), QStringLiteral("Version"), QStringLiteral("4"));
    registry.P_Write_Value(QStringLiteral("Software/Velnor/Common"), QStringLiteral("Velnor_Folder"), QString());

    EXPECT_EQ(registry.F_Value_Names(cRegistry_Key), QStringList{QStringLiteral("Velnor_Folder")});
    // Only direct children are listed, so Programs/Old does not appear. The order is by name and
    // not by writing: Common comes first although it was written last.
    EXPECT_EQ(registry.F_Sub_Key_Names(cRegistry_Key), (QStringList{QStringLiteral("Common"), QStringLiteral("Programs")}));
    // Capitals sort before small letters, which puts Version before d_File.
    EXPECT_EQ(registry.F_Value_Names(cPrograms), (QStringList{QStringLiteral("Version"), QStringLiteral("d_File")}));
    EXPECT_TRUE(registry.F_Key_Exists(cPrograms));

    registry.P_Delete_Key(cPrograms);
    EXPECT_FALSE(registry.F_Key_Exists(cPrograms));
    EXPECT_FALSE(registry.F_Key_Exists(cPrograms + QStringLiteral("/Old")));
    EXPECT_EQ(registry.F_Sub_Key_Names(cRegistry_Key), QStringList{QStringLiteral("Common")});
    // A new object reads the value beside the deleted key, so the deletion left its parent's own
    // values in place.
    EXPECT_EQ(TRegistry_File().F_Read_Value(cRegistry_Key, QStringLiteral("Velnor_Folder")), QStringLiteral("/opt/Velnor"));
}

TEST(Registry_File, Names_That_Would_Address_Another_Key_Are_Neither_Written_Nor_Read)
{
    TRegistry_File registry;
    registry.P_Write_Value(cPrograms, QStringLiteral("Version"), QStringLiteral("5"));
    // Joined to the key, the second name would give Software/Velnor/Programs/Version, the very
    // value written above. Writing, reading and deleting must all ignore such names, which the 5
    // read after the loop confirms.
    for (const QString& name : {QString(), QStringLiteral("Programs/Version"), QStringLiteral("/")}) {
        registry.P_Write_Value(cRegistry_Key, name, QStringLiteral("overwritten"));
        EXPECT_FALSE(registry.F_Read_Value(cRegistry_Key, name).has_value()) << name.toStdString();
        registry.P_Delete_Value(cRegistry_Key, name);
    }
    EXPECT_EQ(registry.F_Read_Value(cPrograms, QStringLiteral("Version")), QStringLiteral("5"));
    EXPECT_TRUE(registry.F_Value_Names(cRegistry_Key).isEmpty());
    // A backslash is part of the name.
    registry.P_Write_Value(cRegistry_Key, QStringLiteral("a\\b"), QStringLiteral("1"));
    EXPECT_EQ(registry.F_Value_Names(cRegistry_Key), QStringList{QStringLiteral("a\\b")});
}
