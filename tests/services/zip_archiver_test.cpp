#include "services/zip_archiver.h"

#include "controls/html_label.h"
#include "controls/progress_bar.h"
#include "platform/program_module.h"
#include "tests/controls/control_fakes.h"
#include "tests/services/zip_test_support.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
using enum TEnum_Work_Result;

// Real archives in the test's temporary folder: a base folder "db" with two files and a sub-folder, an archive
// beside it and a folder to extract into.
class Zip_Archiver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fd_Base = vntest::F_Temp_Folder() + QStringLiteral("db/");
        fd_Zip = vntest::F_Temp_Folder() + QStringLiteral("out/archive.zip");
        fd_Target = vntest::F_Temp_Folder() + QStringLiteral("target/");
        QDir().mkpath(fd_Base + QStringLiteral("sub"));
        ASSERT_TRUE(vntest::F_Write_File(fd_Base + QStringLiteral("a.wdb"), QByteArray(300 * 1024, 'a')));
        ASSERT_TRUE(vntest::F_Write_File(fd_Base + QStringLiteral("sub/b.xml"), "<b/>"));
    }

    // Writes the base folder's content into the archive and finishes the job; the work result.
    TEnum_Work_Result F_Compress(TvnZip& xvZip, const QStringList& xcList, const QString& xcPassword = QString())
    {
        xvZip.P_Set_d_Zip_File(fd_Zip);
        xvZip.P_Set_Default_Folder(fd_Base);
        xvZip.P_Set_Password(xcPassword);
        xvZip.P_Open(TEnum_Open_Type::ot_Compress);
        xvZip.P_Set_List_For_File_n_Folder(xcList);
        xvZip.P_Close();
        xvZip.P_Finish();
        return xvZip.aWork_Result();
    }

    // Extracts everything into the target folder and finishes; the work result.
    TEnum_Work_Result F_Extract(TvnZip& xvZip, const QString& xcPassword = QString())
    {
        xvZip.P_Set_d_Zip_File(fd_Zip);
        xvZip.P_Set_Default_Folder(fd_Target);
        xvZip.P_Set_Password(xcPassword);
        xvZip.P_Open(TEnum_Open_Type::ot_Extraction);
        xvZip.P_Extract_File(QStringLiteral("*.*"));
        xvZip.P_Close();
        xvZip.P_Finish();
        return xvZip.aWork_Result();
    }

    vntest::TFake_Sound_Player fSounds;
    QString fd_Base;
    QString fd_Zip;
    QString fd_Target;
};

TEST_F(Zip_Archiver, ArchivesAFolderRelativeToTheBaseAndExtractsTheSameBytes)
{
    TvnZip zip;
    QWidget form;
    TvnHTMLabel info(&form);
    TvnProgressBar overall(&form);
    TvnProgressBar file(&form);
    zip.P_Set_vnHTMLabel_For_Info(&info);
    EXPECT_EQ(info.aText(), QStringLiteral("압축 준비중..."));
    zip.P_Set_vnProgressBar_For_Overall(&overall);
    zip.P_Set_vnProgressBar_For_File(&file);

    // A folder given with a trailing "/" stands for everything below it.
    EXPECT_EQ(F_Compress(zip, {fd_Base}), wr_Work_Done);
    EXPECT_EQ(vntest::F_Zip_Entry_Names(fd_Zip), QStringList({QStringLiteral("a.wdb"), QStringLiteral("sub/b.xml")}));
    // The per-file events showed the last file's name and filled the bars.
    EXPECT_EQ(info.aText(), QStringLiteral("sub/b.xml"));
    EXPECT_EQ(file.aPosition(), 100);
    EXPECT_EQ(overall.aPosition(), 100);
    EXPECT_EQ(vntest::F_Zip_Encryption(fd_Zip), ZIP_EM_NONE);

    TvnZip reader;
    EXPECT_EQ(F_Extract(reader), wr_Work_Done);
    EXPECT_EQ(vntest::F_Read_File(fd_Target + QStringLiteral("a.wdb")), QByteArray(300 * 1024, 'a'));
    EXPECT_EQ(vntest::F_Read_File(fd_Target + QStringLiteral("sub/b.xml")), QByteArray("<b/>"));
    // Finishing a read archive keeps it; both jobs played the work-done sound.
    EXPECT_TRUE(QFileInfo::exists(fd_Zip));
    EXPECT_EQ(fSounds.aPlayed, QList<TEnum_Sound_Type>(2, TEnum_Sound_Type::st_Work_Done));
}

TEST_F(Zip_Archiver, AnotherReaderListsTheSameEntries)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        GTEST_SKIP() << "unzip is not installed";
    }
    TvnZip zip;
    ASSERT_EQ(F_Compress(zip, {fd_Base + QStringLiteral("a.wdb"), fd_Base + QStringLiteral("sub/")}), wr_Work_Done);
    QProcess process;
    process.start(unzip, {QStringLiteral("-Z1"), fd_Zip});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({QStringLiteral("a.wdb"), QStringLiteral("sub/b.xml")}));
}

// Entries are deflated at the normal level, not the best (which takes about four times as long for an archive a few
// tenths of a percent smaller): the local header's method is deflate and its two level bits are clear, where the
// best level sets the first.
TEST_F(Zip_Archiver, EntriesAreDeflatedAtTheNormalLevel)
{
    TvnZip zip;
    ASSERT_EQ(F_Compress(zip, {fd_Base + QStringLiteral("a.wdb")}), wr_Work_Done);
    const QByteArray bytes = vntest::F_Read_File(fd_Zip);
    ASSERT_GE(bytes.size(), 30);
    ASSERT_TRUE(bytes.startsWith(QByteArray("PK\x03\x04", 4)));
    const auto field = [&bytes](int xcAt) {
        return static_cast<quint8>(bytes[xcAt]) | static_cast<quint8>(bytes[xcAt + 1]) << 8;
    };
    EXPECT_EQ(field(8), ZIP_CM_DEFLATE);
    EXPECT_EQ(field(6) & 0x6, 0) << "level bits";
    EXPECT_LT(bytes.size(), 300 * 1024 / 50) << "the entry is compressed";
}

TEST_F(Zip_Archiver, AnEmptyJobWritesNoFileAndHasNotStartedButStillSoundsDone)
{
    TvnZip zip;
    EXPECT_EQ(F_Compress(zip, {}), wr_Not_Start);
    EXPECT_FALSE(QFileInfo::exists(fd_Zip));

    TvnZip nothing_There;
    EXPECT_EQ(F_Compress(nothing_There, {vntest::F_Temp_Folder() + QStringLiteral("gone/")}), wr_Not_Start);
    EXPECT_FALSE(QFileInfo::exists(fd_Zip));
    EXPECT_EQ(fSounds.aPlayed.size(), 2);
}

TEST_F(Zip_Archiver, ACancelMidwayLeavesNoPartialArchiveAndKeepsTheOneItWasToReplace)
{
    QDir().mkpath(QFileInfo(fd_Zip).absolutePath());
    ASSERT_TRUE(vntest::F_Write_File(fd_Zip, "the old archive"));
    TvnZip zip;
    QWidget form;
    TvnProgressBar file(&form);
    // The first block of the first file asks to cancel, as a click on Cancel while the window messages run would.
    QObject::connect(&file, &QProgressBar::valueChanged, [&zip] { zip.P_Set_Is_Cancel(true); });
    zip.P_Set_vnProgressBar_For_File(&file);

    EXPECT_EQ(F_Compress(zip, {fd_Base}), wr_User_Cancel);
    EXPECT_EQ(vntest::F_Read_File(fd_Zip), QByteArray("the old archive"));
    EXPECT_EQ(QDir(QFileInfo(fd_Zip).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("archive.zip")});
}

TEST_F(Zip_Archiver, ACancelledExtractionStopsAndLeavesNoPartialFile)
{
    TvnZip writer;
    ASSERT_EQ(F_Compress(writer, {fd_Base}), wr_Work_Done);
    TvnZip zip;
    QWidget form;
    TvnProgressBar file(&form);
    QObject::connect(&file, &QProgressBar::valueChanged, [&zip] { zip.P_Set_Is_Cancel(true); });
    zip.P_Set_vnProgressBar_For_File(&file);

    EXPECT_EQ(F_Extract(zip), wr_User_Cancel);
    EXPECT_FALSE(QFileInfo::exists(fd_Target + QStringLiteral("a.wdb")));
    EXPECT_FALSE(QFileInfo::exists(fd_Target + QStringLiteral("sub/b.xml")));
    EXPECT_TRUE(QFileInfo::exists(fd_Zip));
}

TEST_F(Zip_Archiver, APasswordProtectsWithAes256AndOnlyTheRightPasswordExtracts)
{
    TvnZip writer;
    ASSERT_EQ(F_Compress(writer, {fd_Base}, QStringLiteral("비밀 pass")), wr_Work_Done);
    EXPECT_EQ(vntest::F_Zip_Encryption(fd_Zip), ZIP_EM_AES_256);

    for (const QString& wrong : {QString(), QStringLiteral("wrong")}) {
        TvnZip reader;
        EXPECT_THROW(F_Extract(reader, wrong), EZip_Error) << wrong.toStdString();
        EXPECT_FALSE(QFileInfo::exists(fd_Target + QStringLiteral("a.wdb")));
    }
    TvnZip reader;
    EXPECT_EQ(F_Extract(reader, QStringLiteral("비밀 pass")), wr_Work_Done);
    EXPECT_EQ(vntest::F_Read_File(fd_Target + QStringLiteral("sub/b.xml")), QByteArray("<b/>"));
}

TEST_F(Zip_Archiver, AHostileArchiveExtractsNothingOutsideItsFolder)
{
    QDir().mkpath(QFileInfo(fd_Zip).absolutePath());
    const QString outside = vntest::F_Temp_Folder() + QStringLiteral("x");
    ASSERT_TRUE(vntest::F_Write_Raw_Zip(fd_Zip, {{QStringLiteral("../x"), "up"},
                                                {QStringLiteral("sub/../../x"), "up again"},
                                                {outside, "absolute"},
                                                {QStringLiteral("/etc/x"), "system"},
                                                {QStringLiteral("fine.txt"), "fine"}}));
    TvnZip zip;
    EXPECT_EQ(F_Extract(zip), wr_Work_Done);

    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/etc/x")));
    EXPECT_EQ(QDir(fd_Target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("fine.txt")});
}

TEST_F(Zip_Archiver, ExistingFilesAreKeptUnlessOverwriteIsSet)
{
    TvnZip writer;
    ASSERT_EQ(F_Compress(writer, {fd_Base + QStringLiteral("sub/b.xml")}), wr_Work_Done);
    QDir().mkpath(fd_Target + QStringLiteral("sub"));
    ASSERT_TRUE(vntest::F_Write_File(fd_Target + QStringLiteral("sub/b.xml"), "mine"));

    TvnZip keeping;
    EXPECT_EQ(F_Extract(keeping), wr_Not_Start);
    EXPECT_EQ(vntest::F_Read_File(fd_Target + QStringLiteral("sub/b.xml")), QByteArray("mine"));

    TvnZip overwriting;
    overwriting.P_Set_OverWrite_Type(TEnum_Overwrite_Type::ot_Overwrite);
    overwriting.P_Set_OverWrite_Type(TEnum_Overwrite_Type::ot_Skip);
    EXPECT_EQ(overwriting.aOverWrite_Type(), TEnum_Overwrite_Type::ot_Overwrite);
    EXPECT_EQ(F_Extract(overwriting), wr_Work_Done);
    EXPECT_EQ(vntest::F_Read_File(fd_Target + QStringLiteral("sub/b.xml")), QByteArray("<b/>"));
}

TEST_F(Zip_Archiver, AFileThatCannotBeReadRaisesAndLeavesNoArchive)
{
    TvnZip zip;
    zip.P_Set_d_Zip_File(fd_Zip);
    zip.P_Set_Default_Folder(fd_Base);
    zip.P_Open(TEnum_Open_Type::ot_Compress);
    zip.P_Set_List_For_File_n_Folder({fd_Base});
    // The file goes away between its adding and the writing of the archive.
    ASSERT_TRUE(QFile::remove(fd_Base + QStringLiteral("sub/b.xml")));
    EXPECT_THROW(zip.P_Close(), EZip_Error);
    zip.P_Finish();
    EXPECT_NE(zip.aWork_Result(), wr_Work_Done);
    EXPECT_TRUE(QDir(QFileInfo(fd_Zip).absolutePath()).entryList(QDir::Files).isEmpty());
}

TEST_F(Zip_Archiver, AMissingOrBrokenArchiveRaisesOnOpening)
{
    TvnZip zip;
    zip.P_Set_d_Zip_File(fd_Zip);
    EXPECT_THROW(zip.P_Open(TEnum_Open_Type::ot_Extraction), EZip_Error);
    QDir().mkpath(QFileInfo(fd_Zip).absolutePath());
    ASSERT_TRUE(vntest::F_Write_File(fd_Zip, "not a zip"));
    EXPECT_THROW(zip.P_Open(TEnum_Open_Type::ot_Read), EZip_Error);
    zip.P_Finish();
    EXPECT_TRUE(QFileInfo::exists(fd_Zip));
}

TEST_F(Zip_Archiver, WithoutTheZipModuleEveryOpeningRaisesAsForAnArchiveThatCannotBeOpened)
{
    TvnZip maker;
    ASSERT_EQ(F_Compress(maker, {fd_Base}), wr_Work_Done);
    const QString d_Empty = vntest::F_Temp_Folder() + QStringLiteral("no-modules");
    QDir().mkpath(d_Empty);
    P_Set_Program_Module_Folders({d_Empty});
    const QByteArray archive = vntest::F_Read_File(fd_Zip);
    const TEnum_Open_Type open_Types[] = {TEnum_Open_Type::ot_Compress, TEnum_Open_Type::ot_Add_Compress,
                                          TEnum_Open_Type::ot_Extraction, TEnum_Open_Type::ot_Read};
    for (const bool is_In_Memory : {false, true}) {
        for (const TEnum_Open_Type open_Type : open_Types) {
            SCOPED_TRACE(testing::Message() << "in memory " << is_In_Memory << ", open type "
                                            << static_cast<int>(open_Type));
            TvnZip zip;
            zip.P_Set_d_Zip_File(fd_Zip);
            zip.P_Set_Default_Folder(fd_Base);
            zip.P_Set_In_Use_Memory(is_In_Memory);
            zip.P_Set_Memory_Archive(archive);
            try {
                zip.P_Open(open_Type);
                ADD_FAILURE() << "the archive opened";
            } catch (const EZip_Error& error) {
                EXPECT_TRUE(error.aMessage().contains(QStringLiteral("libvelnor_zip.so")))
                    << qPrintable(error.aMessage());
                EXPECT_EQ(error.aMessage().startsWith(fd_Zip), !is_In_Memory) << qPrintable(error.aMessage());
            }
            zip.P_Close();
            zip.P_Finish();
            EXPECT_NE(zip.aWork_Result(), wr_Work_Done);
            EXPECT_EQ(vntest::F_Read_File(fd_Zip), archive);
        }
    }
    QString d_On_Zip, d_On_Local;
    qint64 time_On_Zip = 0, time_On_Local = 0;
    TvnZip zip;
    EXPECT_THROW(zip.F_At_Last_DateTime_on_Zip_File(fd_Zip, d_On_Zip, d_On_Local, time_On_Zip, time_On_Local),
                 EZip_Error);
    zip.P_Set_d_Zip_File(fd_Zip);
    QStringList list{QStringLiteral("a.wdb=0")};
    EXPECT_THROW(zip.F_sList_of_Compare_Local_Time(list), EZip_Error);
    EXPECT_EQ(list.size(), 1);
}

}  // namespace
