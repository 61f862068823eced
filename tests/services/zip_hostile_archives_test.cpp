// Archives made to harm the import: entries that point outside the folder are skipped and named, a link that
// already stands in the folder is never written through, and an archive that unpacks to far more than an import
// can use is refused.

#include "services/zip_archiver.h"

#include "core/words.h"
#include "tests/controls/control_fakes.h"
#include "tests/services/zip_test_support.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A zip source of so many zero bytes, made as libzip reads them (nothing of that size is held in memory).
struct TZeros
{
    zip_uint64_t _Size;
    zip_uint64_t _Given = 0;
};

zip_int64_t F_Read_Zeros(void* xvState, void* xvData, zip_uint64_t xcLength, zip_source_cmd_t xcCommand)
{
    auto* zeros = static_cast<TZeros*>(xvState);
    switch (xcCommand) {
    case ZIP_SOURCE_OPEN:
        zeros->_Given = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t count = std::min(xcLength, zeros->_Size - zeros->_Given);
        std::memset(xvData, 0, count);
        zeros->_Given += count;
        return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(xvData);
        zip_stat_init(stat);
        stat->size = zeros->_Size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return 0;
    }
}

// An archive with one entry of so many zero bytes, packed as tightly as deflate packs them.
bool F_Write_Zeros_Zip(const QString& xcd_Zip, const QString& xcName, zip_uint64_t xcSize)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(xcd_Zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        return false;
    }
    TZeros zeros{xcSize};
    zip_source_t* source = zip_source_function(archive, &F_Read_Zeros, &zeros);
    const zip_int64_t index = zip_file_add(archive, xcName.toUtf8().constData(), source, 0);
    if (index < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    return zip_close(archive) == 0;
}

class Zip_Hostile_Archives : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fd_Zip = vntest::F_Temp_Folder() + QStringLiteral("in/archive.zip");
        fd_Target = vntest::F_Temp_Folder() + QStringLiteral("target/");
        fd_Outside = vntest::F_Temp_Folder() + QStringLiteral("outside/");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fd_Zip).absolutePath()));
        ASSERT_TRUE(QDir().mkpath(fd_Target));
        ASSERT_TRUE(QDir().mkpath(fd_Outside));
    }

    QStringList F_Target_Entries() const
    {
        return QDir(fd_Target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    vntest::TFake_Sound_Player fSounds;
    QString fd_Zip;
    QString fd_Target;
    QString fd_Outside;
};

TEST_F(Zip_Hostile_Archives, EntriesThatPointOutsideTheFolderAreSkippedAndNamed)
{
    const QString outside = fd_Outside + QStringLiteral("x");
    ASSERT_TRUE(vntest::F_Write_Raw_Zip(fd_Zip, {{QStringLiteral("../x"), "up"},
                                                {QStringLiteral("sub/../../x"), "up again"},
                                                {outside, "absolute"},
                                                {QStringLiteral("folder/"), ""},
                                                {QStringLiteral("fine.txt"), "fine"}}));
    TvnZip zip;
    zip.P_Extract_All(fd_Zip, fd_Target, nullptr, nullptr);

    EXPECT_EQ(zip.aSkipped_Entries(), QStringList({QStringLiteral("../x"), QStringLiteral("sub/../../x"),
                                                   outside}));
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(F_Target_Entries(), QStringList{QStringLiteral("fine.txt")});
}

TEST_F(Zip_Hostile_Archives, ALinkThatStandsInTheFolderIsNeverWrittenThrough)
{
    // A file link and a folder link already stand in the folder, both pointing outside it.
    const QString d_Their_File = fd_Outside + QStringLiteral("theirs.xml");
    ASSERT_TRUE(vntest::F_Write_File(d_Their_File, "their own"));
    ASSERT_TRUE(QFile::link(d_Their_File, fd_Target + QStringLiteral("list.xml")));
    ASSERT_TRUE(QFile::link(fd_Outside, fd_Target + QStringLiteral("sub")));
    ASSERT_TRUE(vntest::F_Write_Raw_Zip(fd_Zip, {{QStringLiteral("list.xml"), "replaced"},
                                                {QStringLiteral("sub/b.xml"), "planted"},
                                                {QStringLiteral("fine.txt"), "fine"}}));
    TvnZip zip;
    zip.P_Extract_All(fd_Zip, fd_Target, nullptr, nullptr);

    EXPECT_EQ(vntest::F_Read_File(d_Their_File), QByteArray("their own"));
    EXPECT_FALSE(QFileInfo::exists(fd_Outside + QStringLiteral("b.xml")));
    EXPECT_EQ(zip.aSkipped_Entries(), QStringList({QStringLiteral("list.xml"), QStringLiteral("sub/b.xml")}));
    EXPECT_EQ(vntest::F_Read_File(fd_Target + QStringLiteral("fine.txt")), QByteArray("fine"));
}

TEST_F(Zip_Hostile_Archives, AnArchiveOfAMegabyteThatUnpacksToAGibibyteIsRefused)
{
    constexpr zip_uint64_t cGibibyte = zip_uint64_t(1) << 30;
    ASSERT_TRUE(F_Write_Zeros_Zip(fd_Zip, QStringLiteral("list.xml"), cGibibyte));
    ASSERT_LT(QFileInfo(fd_Zip).size(), 2 * 1024 * 1024);

    TvnZip zip;
    EXPECT_THROW(zip.P_Extract_All(fd_Zip, fd_Target, nullptr, nullptr), EZip_Error);
    EXPECT_EQ(zip.aWork_Result(), TEnum_Work_Result::wr_Error);
    EXPECT_TRUE(F_Target_Entries().isEmpty());
}

}  // namespace
