#include "core/errors.h"
#include "core/text_file.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"
#include "tests/support/without_root_rights.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace {
// The save raises EFile_Error naming the file; returns its message.
QString F_Save_Error(const QString& xcd_File)
{
    try {
        F_Save_Text_To_File(xcd_File, QStringLiteral("text"));
    } catch (const EFile_Error& error) {
        return error.aMessage();
    }
    ADD_FAILURE() << "no error for " << xcd_File.toStdString();
    return QString();
}
}  // namespace

TEST(Text_File, Save_Replaces_The_Whole_File_In_UTF8_Without_Byte_Order_Mark)
{
    const QString d_file = vntest::F_Temp_Folder() + QStringLiteral("hosts");
    ASSERT_TRUE(vntest::F_Write_File(d_file, QByteArray(100, 'x')));
    const QString text = QStringLiteral("127.0.0.1\tlocalhost\n# 한글\n");
    EXPECT_TRUE(F_Save_Text_To_File(d_file, text));
    EXPECT_EQ(vntest::F_Read_File(d_file), text.toUtf8());
    // Saving an empty text leaves an empty file.
    EXPECT_TRUE(F_Save_Text_To_File(d_file, QString()));
    EXPECT_EQ(QFileInfo(d_file).size(), 0);
}

TEST(Text_File, Save_Keeps_The_Permission_Bits_And_Leaves_No_Temporary_File)
{
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("etc/");
    ASSERT_TRUE(QDir().mkpath(d_folder));
    const QString d_file = d_folder + QStringLiteral("hosts");
    ASSERT_TRUE(vntest::F_Write_File(d_file, "old"));
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(d_file, mode));
    F_Save_Text_To_File(d_file, QStringLiteral("new"));
    EXPECT_EQ(QFile::permissions(d_file) & ~QFile::Permissions(0x0F00), mode);
    EXPECT_EQ(QDir(d_folder).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("hosts")}));
}

TEST(Text_File, Save_Failure_Raises_With_The_File_Name)
{
    const QString d_missing = vntest::F_Temp_Folder() + QStringLiteral("no/such/folder/file.txt");
    EXPECT_TRUE(F_Save_Error(d_missing).contains(d_missing));
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("a_folder");
    ASSERT_TRUE(QDir().mkpath(d_folder));
    EXPECT_TRUE(F_Save_Error(d_folder).contains(d_folder));
}

TEST(Text_File, Failed_Save_Leaves_The_Old_File_Whole)
{
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("locked/");
    ASSERT_TRUE(QDir().mkpath(d_folder));
    const QString d_file = d_folder + QStringLiteral("hosts");
    ASSERT_TRUE(vntest::F_Write_File(d_file, "old content"));
    const QFile::Permissions read_only = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(d_folder, read_only));
    vntest::P_Run_Without_Root_Rights([&] { EXPECT_TRUE(F_Save_Error(d_file).contains(d_file)); });
    EXPECT_EQ(vntest::F_Read_File(d_file), QByteArray("old content"));
    EXPECT_EQ(QDir(d_folder).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("hosts")}));
    QFile::setPermissions(d_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Text_File, A_File_Mounted_On_Its_Own_Is_Written_In_Place_After_Its_Old_Bytes_Are_Kept)
{
    const QString d_folder = vntest::F_Temp_Folder() + QStringLiteral("etc/");
    ASSERT_TRUE(QDir().mkpath(d_folder));
    const QString d_source = vntest::F_Temp_Folder() + QStringLiteral("hosts.source");
    const QString d_file = d_folder + QStringLiteral("hosts");
    ASSERT_TRUE(vntest::F_Write_File(d_source, "old"));
    ASSERT_TRUE(vntest::F_Write_File(d_file, ""));
    // A container's hosts file is mounted over the path, so it cannot be replaced by a rename.
    if (::mount(QFile::encodeName(d_source).constData(), QFile::encodeName(d_file).constData(), nullptr, MS_BIND,
                nullptr)
        != 0) {
        GTEST_SKIP() << "this user may not mount files";
    }
    // Without a place for the old bytes the file is not touched.
    EXPECT_THROW(F_Save_Text_To_File(d_file, QStringLiteral("new text")), EFile_Error);
    EXPECT_EQ(vntest::F_Read_File(d_file), QByteArray("old"));
    const QString d_copy = vntest::F_Temp_Folder() + QStringLiteral("data/hosts.bak");
    EXPECT_NO_THROW(F_Save_Text_To_File(d_file, QStringLiteral("new text"), d_copy));
    EXPECT_EQ(vntest::F_Read_File(d_file), QByteArray("new text"));
    EXPECT_EQ(vntest::F_Read_File(d_copy), QByteArray("old"));
    EXPECT_EQ(QDir(d_folder).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("hosts")}));
    ::umount2(QFile::encodeName(d_file).constData(), MNT_DETACH);
    EXPECT_EQ(vntest::F_Read_File(d_source), QByteArray("new text"));
}

TEST(Text_File, Read_If_Exists_Gives_Every_Byte_Of_Files_Of_Any_Size_And_Nothing_For_A_Missing_One)
{
    const QString d_folder = vntest::F_Temp_Folder();
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(64 * 1024 - 1), qsizetype(64 * 1024),
                                 qsizetype(64 * 1024 + 1), qsizetype(1000 * 1000)}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype index = 0; index < size; ++index) {
            bytes[index] = static_cast<char>(index * 7 % 251);
        }
        const QString d_file = d_folder + QStringLiteral("read-%1").arg(size);
        ASSERT_TRUE(vntest::F_Write_File(d_file, bytes)) << size;
        const std::optional<QByteArray> read = F_Read_File_If_Exists(d_file);
        ASSERT_TRUE(read.has_value()) << size;
        EXPECT_EQ(*read, bytes) << size;
        EXPECT_LE(read->capacity() - read->size(), 64 * 1024) << "no large spare room: " << size;
    }
    EXPECT_FALSE(F_Read_File_If_Exists(d_folder + QStringLiteral("missing")).has_value());
    // A file whose size the system does not know beforehand is read to its end all the same.
    const std::optional<QByteArray> proc = F_Read_File_If_Exists(QStringLiteral("/proc/self/mountinfo"));
    ASSERT_TRUE(proc.has_value());
    EXPECT_FALSE(proc->isEmpty());
    EXPECT_TRUE(proc->endsWith('\n'));
}
