#include "services/zip_archiver.h"

#include "core/unix_time.h"
#include "tests/controls/control_fakes.h"
#include "tests/services/zip_test_support.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
using enum TEnum_Work_Result;

// A local moment of 1 May 2020 (an even second: zip entries keep times to two seconds).
QDateTime F_Moment(int xcHour, int xcMinute)
{
    return QDateTime(QDate(2020, 5, 1), QTime(xcHour, xcMinute, 0));
}

bool F_Write_File_At(const QString& xcd_File, const QByteArray& xcBytes, const QDateTime& xcModified)
{
    if (!vntest::F_Write_File(xcd_File, xcBytes)) {
        return false;
    }
    QFile file(xcd_File);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(xcModified, QFileDevice::FileModificationTime);
}

// A base folder "db" with a.wdb (10:00), sub/b.xml (11:00) and sub/c.xml (09:00), archived as they are.
class Zip_Time_Compare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fd_Base = vntest::F_Temp_Folder() + QStringLiteral("db/");
        fd_Zip = vntest::F_Temp_Folder() + QStringLiteral("out/archive.zip");
        QDir().mkpath(fd_Base + QStringLiteral("sub"));
        ASSERT_TRUE(F_Write_File_At(fd_Base + QStringLiteral("a.wdb"), "a", F_Moment(10, 0)));
        ASSERT_TRUE(F_Write_File_At(fd_Base + QStringLiteral("sub/b.xml"), "b", F_Moment(11, 0)));
        ASSERT_TRUE(F_Write_File_At(fd_Base + QStringLiteral("sub/c.xml"), "c", F_Moment(9, 0)));
    }

    TEnum_Work_Result F_Compress(TvnZip& xvZip, TEnum_Store_Path_Type xcStore_Path_Type)
    {
        xvZip.P_Set_d_Zip_File(fd_Zip);
        xvZip.P_Set_Default_Folder(fd_Base);
        xvZip.P_Set_Store_Path_Type(xcStore_Path_Type);
        xvZip.P_Open(TEnum_Open_Type::ot_Compress);
        xvZip.P_Set_List_For_File_n_Folder({fd_Base});
        xvZip.P_Close();
        xvZip.P_Finish();
        return xvZip.aWork_Result();
    }

    vntest::TFake_Sound_Player fSounds;
    QString fd_Base;
    QString fd_Zip;
};

TEST_F(Zip_Time_Compare, FindsTheNewestArchivedFileAndTheNewestLocalFileOfEachArchivedFolder)
{
    TvnZip writer;
    ASSERT_EQ(F_Compress(writer, TEnum_Store_Path_Type::spt_Relative_Path), wr_Work_Done);
    // Made after the archive: the newest file of the base folder, and a newer folder the archive does not know.
    ASSERT_TRUE(F_Write_File_At(fd_Base + QStringLiteral("new.wdb"), "n", F_Moment(12, 0)));
    QDir().mkpath(fd_Base + QStringLiteral("other"));
    ASSERT_TRUE(F_Write_File_At(fd_Base + QStringLiteral("other/z.xml"), "z", F_Moment(13, 0)));

    TvnZip zip;
    zip.P_Set_Default_Folder(fd_Base);
    QString on_Zip;
    QString on_Local;
    qint64 zip_Time = -1;
    qint64 local_Time = -1;
    zip.F_At_Last_DateTime_on_Zip_File(fd_Zip, on_Zip, on_Local, zip_Time, local_Time);
    EXPECT_EQ(on_Zip, QStringLiteral("sub/b.xml"));
    EXPECT_EQ(zip_Time, F_UnixTime_From_DateTime(F_Moment(11, 0)));
    EXPECT_EQ(on_Local, fd_Base + QStringLiteral("new.wdb"));
    EXPECT_EQ(local_Time, F_UnixTime_From_DateTime(F_Moment(12, 0)));

    // A time passed in that is newer already keeps its name: the out-parameters carry the whole result.
    QString kept_Zip = QStringLiteral("kept");
    QString kept_Local = QStringLiteral("kept local");
    qint64 kept_Zip_Time = F_UnixTime_From_DateTime(F_Moment(23, 0));
    qint64 kept_Local_Time = kept_Zip_Time;
    zip.F_At_Last_DateTime_on_Zip_File(fd_Zip, kept_Zip, kept_Local, kept_Zip_Time, kept_Local_Time);
    EXPECT_EQ(kept_Zip, QStringLiteral("kept"));
    EXPECT_EQ(kept_Local, QStringLiteral("kept local"));
    EXPECT_EQ(kept_Zip_Time, F_UnixTime_From_DateTime(F_Moment(23, 0)));
}

TEST_F(Zip_Time_Compare, WithFullPathsEachArchivedFileIsComparedWithItselfOnly)
{
    TvnZip writer;
    ASSERT_EQ(F_Compress(writer, TEnum_Store_Path_Type::spt_Full_Path), wr_Work_Done);
    // A newer file beside the archived ones is no file of the archive.
    ASSERT_TRUE(F_Write_File_At(fd_Base + QStringLiteral("new.wdb"), "n", F_Moment(12, 0)));
    ASSERT_TRUE(F_Write_File_At(fd_Base + QStringLiteral("sub/c.xml"), "c2", F_Moment(11, 30)));

    TvnZip zip;
    zip.P_Set_Store_Path_Type(TEnum_Store_Path_Type::spt_Full_Path);
    QString on_Zip;
    QString on_Local;
    qint64 zip_Time = -1;
    qint64 local_Time = -1;
    zip.F_At_Last_DateTime_on_Zip_File(fd_Zip, on_Zip, on_Local, zip_Time, local_Time);
    EXPECT_EQ(QLatin1Char('/') + on_Zip, QFileInfo(fd_Base + QStringLiteral("sub/b.xml")).absoluteFilePath());
    EXPECT_EQ(on_Local, QFileInfo(fd_Base + QStringLiteral("sub/c.xml")).absoluteFilePath());
    EXPECT_EQ(local_Time, F_UnixTime_From_DateTime(F_Moment(11, 30)));
}

TEST_F(Zip_Time_Compare, TheListKeepsOnlyTheLocalFilesTheArchiveDoesNotHoldAsNew)
{
    TvnZip writer;
    ASSERT_EQ(F_Compress(writer, TEnum_Store_Path_Type::spt_Relative_Path), wr_Work_Done);
    const auto line = [](const char* xcName, const QDateTime& xcModified) {
        return QLatin1String(xcName) + QLatin1Char('=') + QString::number(F_UnixTime_From_DateTime(xcModified));
    };
    QStringList list{
        line("a.wdb", F_Moment(10, 0)),       // as new as the archived one: gone
        line("sub/b.xml", F_Moment(10, 30)),  // older than the archived one: gone
        line("sub/c.xml", F_Moment(9, 2)),    // newer than the archived one: stays
        line("missing.txt", F_Moment(1, 0)),  // not in the archive: stays
        line("sub", F_Moment(1, 0)),          // a folder is no plain file: stays
    };
    TvnZip zip;
    zip.P_Set_d_Zip_File(fd_Zip);
    zip.F_sList_of_Compare_Local_Time(list);
    EXPECT_EQ(list, QStringList({line("sub/c.xml", F_Moment(9, 2)), line("missing.txt", F_Moment(1, 0)),
                                 line("sub", F_Moment(1, 0))}));

    TvnZip no_Archive;
    no_Archive.P_Set_d_Zip_File(vntest::F_Temp_Folder() + QStringLiteral("none.zip"));
    EXPECT_THROW(no_Archive.F_sList_of_Compare_Local_Time(list), EZip_Error);
}

TEST_F(Zip_Time_Compare, TheInMemoryModeWritesAndReadsTheArchiveWithoutTheFile)
{
    TvnZip writer;
    writer.P_Set_In_Use_Memory(true);
    writer.P_Set_Password(QStringLiteral("pw"));
    ASSERT_EQ(F_Compress(writer, TEnum_Store_Path_Type::spt_Relative_Path), wr_Work_Done);
    EXPECT_FALSE(QFileInfo::exists(fd_Zip));
    ASSERT_FALSE(writer.aMemory_Archive().isEmpty());

    // The bytes are a whole archive that another reader opens from a file.
    const QString d_Copy = vntest::F_Temp_Folder() + QStringLiteral("copy.zip");
    ASSERT_TRUE(vntest::F_Write_File(d_Copy, writer.aMemory_Archive()));
    EXPECT_EQ(vntest::F_Zip_Entry_Names(d_Copy),
              QStringList({QStringLiteral("a.wdb"), QStringLiteral("sub/b.xml"), QStringLiteral("sub/c.xml")}));
    EXPECT_EQ(vntest::F_Zip_Encryption(d_Copy), ZIP_EM_AES_256);

    // Read back from memory: extraction, and the time comparison of the archiver's own archive.
    TvnZip reader;
    reader.P_Set_In_Use_Memory(true);
    reader.P_Set_Memory_Archive(writer.aMemory_Archive());
    reader.P_Set_Password(QStringLiteral("pw"));
    reader.P_Set_d_Zip_File(fd_Zip);
    const QString d_Target = vntest::F_Temp_Folder() + QStringLiteral("target/");
    reader.P_Set_Default_Folder(d_Target);
    reader.P_Open(TEnum_Open_Type::ot_Extraction);
    reader.P_Extract_File(QStringLiteral("*.*"));
    reader.P_Close();
    reader.P_Finish();
    EXPECT_EQ(reader.aWork_Result(), wr_Work_Done);
    EXPECT_EQ(vntest::F_Read_File(d_Target + QStringLiteral("sub/b.xml")), QByteArray("b"));
    QStringList list{QStringLiteral("a.wdb=") + QString::number(F_UnixTime_From_DateTime(F_Moment(10, 0)))};
    reader.F_sList_of_Compare_Local_Time(list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fd_Zip));
}

TEST_F(Zip_Time_Compare, AnInMemoryJobThatWroteNothingOrWasCancelledLeavesNoArchive)
{
    TvnZip empty_Job;
    empty_Job.P_Set_In_Use_Memory(true);
    empty_Job.P_Set_Memory_Archive("stale");
    empty_Job.P_Set_d_Zip_File(fd_Zip);
    empty_Job.P_Open(TEnum_Open_Type::ot_Compress);
    empty_Job.P_Close();
    empty_Job.P_Finish();
    EXPECT_EQ(empty_Job.aWork_Result(), wr_Not_Start);
    EXPECT_FALSE(QFileInfo::exists(fd_Zip));

    TvnZip cancelled;
    cancelled.P_Set_In_Use_Memory(true);
    cancelled.P_Set_Is_Cancel(true);
    EXPECT_EQ(F_Compress(cancelled, TEnum_Store_Path_Type::spt_Relative_Path), wr_User_Cancel);
    EXPECT_TRUE(cancelled.aMemory_Archive().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fd_Zip));
}

}  // namespace
