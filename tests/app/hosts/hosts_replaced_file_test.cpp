// The hosts file that a splice replaced is kept open until the window is quiet, so that freeing its room never falls
// in a change's write; changes one after another keep no more than the last one's and the one being closed, and a
// quiet window closes every one, so the disk's room comes back. Each change still writes the file a rewrite from the
// table writes.

#include "tests/app/hosts/hosts_list_fixture.h"

#include "tests/support/file_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <gtest/gtest.h>

namespace {

class Hosts_Replaced_File : public Hosts_List_Fixture
{
protected:
    // The descriptors of this process open on a hosts file that was replaced (removed from its folder).
    int F_Replaced_Files_Open() const
    {
        const std::string replaced =
            QFile::encodeName(QFileInfo(F_Hosts()).canonicalFilePath()).toStdString() + " (deleted)";
        int count = 0;
        std::error_code error;
        for (const auto& link : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            if (std::filesystem::read_symlink(link.path(), error).native() == replaced) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(Hosts_Replaced_File, SplicesKeepOnlyTheLastReplacedFileUntilTheWindowIsQuiet)
{
    P_Seed_Entries(300);
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n::1 localhost\n"));
    fList->PP_First_Load();
    fList->P_Save_To_d_Hosts();
    // The next start finds the file as written.
    P_Use_List(std::make_unique<TvnHost_Manager_ObjectList>());
    fList->PP_First_Load();
    fList->P_Prepare_For_Changes();
    ASSERT_TRUE(fList->aHosts_File_Writer().aHas_Line_Places()) << "the changes are spliced";
    ASSERT_EQ(F_Replaced_Files_Open(), 0);

    for (int step = 1; step <= 6; ++step) {
        const QString id = QString::number(1000 + step * 40);
        ASSERT_TRUE(fList->F_Switch_Data(id, step % 2 == 0)) << step;
        const QByteArray file = vntest::F_Read_File(F_Hosts());
        EXPECT_EQ(file, F_Rewrite_From_Table(file)) << step;
        const int open = F_Replaced_Files_Open();
        EXPECT_GE(open, 1) << step << ": the replaced file is kept while changes follow";
        EXPECT_LE(open, 2) << step << ": the files replaced before it are closed";
    }

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (F_Replaced_Files_Open() > 0 && std::chrono::steady_clock::now() < until) {
        QTest::qWait(20);
    }
    EXPECT_EQ(F_Replaced_Files_Open(), 0) << "a quiet window closes the replaced file";
    const QByteArray file = vntest::F_Read_File(F_Hosts());
    EXPECT_EQ(file, F_Rewrite_From_Table(file));
}

}  // namespace
