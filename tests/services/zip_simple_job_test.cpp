#include "services/zip_simple_job.h"

#include "controls/basic_action.h"
#include "controls/progress_bar.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "core/storage/sqlite_engine.h"
#include "core/words.h"
#include "services/zip_archiver.h"
#include "tests/controls/control_fakes.h"
#include "tests/services/zip_test_support.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"
#include "windows/form_frame.h"
#include "windows/statusbar/main_status_bar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {
using enum TEnum_Work_Result;
using enum TEnum_StatusBar_Type;

// A main window with its status bar and title bar, a base folder "db" with one file, and a job over it.
class Simple_Zip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        P_Set_Word_Table({{QStringLiteral("WD0725"), QStringLiteral("The work was cancelled.")}});
        fForm.setObjectName(QStringLiteral("Form_Main"));
        gvnForm_Main = new TvnForm(&fForm);
        fBar = new TvnStatusBar_Main(&fForm);
        fBar->P_Prepare();
        fBar->P_Set_StatusBar_Type(sbt_This_Program);
        fBar->P_Set_Visible(false);
        gvnStatusBar_Main = fBar;
        fd_Base = vntest::F_Temp_Folder() + QStringLiteral("db/");
        QDir().mkpath(fd_Base);
        ASSERT_TRUE(vntest::F_Write_File(fd_Base + QStringLiteral("a.wdb"), QByteArray(200 * 1024, 'a')));
        fJob.P_Set_Form(&fForm);
        fJob.P_Set_Reg_Key(QStringLiteral("Zip_InitialDir"));
        fJob.P_Set_Default_Folder(fd_Base);
        fJob.P_Add(fd_Base);
        fJob.P_Add(fd_Base);
        fd_Zip = vntest::F_Temp_Folder() + QStringLiteral("out/a.zip");
    }
    void TearDown() override
    {
        gvnStatusBar_Main = nullptr;
        gvnForm_Main = nullptr;
    }

    QWidget fForm;
    TvnStatusBar_Main* fBar = nullptr;
    vntest::TFake_Sound_Player fSounds;
    vntest::TFake_File_Dialogs fDialogs;
    TvnSimple_Zip fJob;
    QString fd_Base;
    QString fd_Zip;
};

TEST_F(Simple_Zip, AJobBorrowsTheStatusBarWithItsCancelButtonAndGivesItBack)
{
    EXPECT_EQ(fJob.asList_For_File_o_Folder(), QStringList{fd_Base});
    TEnum_StatusBar_Type type_While_Working = sbt_This_Program;
    QObject::connect(fBar->avnProgressBar_Total_T(), &QProgressBar::valueChanged,
                     [&] { type_While_Working = fBar->aStatusBar_Type(); });

    EXPECT_EQ(fJob.F_Save_File_To_Zip(fd_Zip), wr_Work_Done);
    EXPECT_EQ(type_While_Working, sbt_Cancel_n_Progress);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    EXPECT_FALSE(fBar->isVisibleTo(&fForm));
    EXPECT_EQ(vntest::F_Zip_Entry_Names(fd_Zip), QStringList{QStringLiteral("a.wdb")});
    EXPECT_EQ(fJob.avnZip(), nullptr);
    EXPECT_EQ(fSounds.aPlayed, QList<TEnum_Sound_Type>{TEnum_Sound_Type::st_Work_Done});
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Simple_Zip, TheCancelButtonStopsTheJobWithoutAPartialArchiveAndSaysSo)
{
    // The Cancel button is clicked while the job's thread has not read the files yet.
    std::atomic<bool> is_Clicked{false};
    QTimer::singleShot(0, [&] {
        fJob.Action_Cancel->trigger();
        is_Clicked = true;
    });
    fJob.P_Set_Before_Work([&](TvnZip&) {
        const QDeadlineTimer deadline(10000);
        while (!is_Clicked && !deadline.hasExpired()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    EXPECT_EQ(fJob.F_Save_File_To_Zip(fd_Zip), wr_User_Cancel);
    EXPECT_TRUE(is_Clicked);
    EXPECT_FALSE(QFileInfo::exists(fd_Zip));
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_EQ(vntest::F_Messages().aShown().at(0)._Text, QStringLiteral("The work was cancelled."));
    EXPECT_TRUE(vntest::F_Messages().aShown().at(0)._Is_Auto_Terminate);
    EXPECT_EQ(vntest::F_Messages().aShown().at(0)._Mother_Form, &fForm);
}

TEST_F(Simple_Zip, TheFilesAreReadOnAThreadOfTheirOwnAndTheEndIsTakenOnTheWindowsThread)
{
    const std::thread::id window_Thread = std::this_thread::get_id();
    std::thread::id work_Thread = window_Thread;
    fJob.P_Set_Before_Work([&](TvnZip&) { work_Thread = std::this_thread::get_id(); });
    std::thread::id end_Thread;
    TEnum_Work_Result result = wr_Not_Start;
    fJob.P_Start_Save_File_To_Zip(fd_Zip, [&](TEnum_Work_Result xcResult, std::exception_ptr xcError) {
        end_Thread = std::this_thread::get_id();
        result = xcResult;
        EXPECT_FALSE(xcError);
    });
    // The start returns at once; a second start while the job runs is refused.
    EXPECT_TRUE(fJob.aIs_Working());
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_Cancel_n_Progress);
    EXPECT_THROW(fJob.P_Start_Save_File_To_Zip(fd_Zip, nullptr), EvnError);
    const QDeadlineTimer deadline(30000);
    while (fJob.aIs_Working() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    EXPECT_EQ(result, wr_Work_Done);
    EXPECT_NE(work_Thread, window_Thread);
    EXPECT_EQ(end_Thread, window_Thread);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    EXPECT_EQ(vntest::F_Zip_Entry_Names(fd_Zip), QStringList{QStringLiteral("a.wdb")});
    EXPECT_EQ(fSounds.aPlayed, QList<TEnum_Sound_Type>{TEnum_Sound_Type::st_Work_Done});
}

TEST_F(Simple_Zip, ADataBackupShowsItsProgressInTheTitleBarAndOpensTheFileManagerAfterwards)
{
    fJob.P_Set_Is_Data_Backup(true);
    fJob.P_Set_Is_Open_Folder_After_Work(true);
    bool is_Title_Bar_Progress = false;
    QObject::connect(fBar->avnProgressBar_Total_T(), &QProgressBar::valueChanged, [] { ADD_FAILURE(); });
    fJob.P_Set_Default_Folder(fd_Base);
    gvnForm_Main->F_Create_vnProgressBar_2(100, 1, TEnum_Progress_Design_Style::pds_Lime);
    QObject::connect(gvnForm_Main->avnProgressBar_2(), &QProgressBar::valueChanged, [&] {
        is_Title_Bar_Progress = gvnForm_Main->avnProgressBar_2()->aShow_Type() == TEnum_Progress_Show_Type::pst_Percent;
    });

    EXPECT_EQ(fJob.F_Save_File_To_Zip(fd_Zip), wr_Work_Done);
    EXPECT_TRUE(is_Title_Bar_Progress);
    EXPECT_EQ(gvnForm_Main->avnProgressBar_2(), nullptr);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager, QList<QStringList>{QStringList{fd_Zip}});
}

TEST_F(Simple_Zip, APasswordIsUsedOnlyWhenSwitchedOn)
{
    fJob.P_Set_Zip_Password(QStringLiteral("secret"));
    ASSERT_EQ(fJob.F_Save_File_To_Zip(fd_Zip), wr_Work_Done);
    EXPECT_EQ(vntest::F_Zip_Encryption(fd_Zip), ZIP_EM_NONE);
    fJob.P_Set_Is_Zip_Password(true);
    ASSERT_EQ(fJob.F_Save_File_To_Zip(fd_Zip), wr_Work_Done);
    EXPECT_EQ(vntest::F_Zip_Encryption(fd_Zip), ZIP_EM_AES_256);
}

TEST_F(Simple_Zip, TheSaveDialogOpensInTheFolderOfTheLastArchiveAndItsCancelWritesNothing)
{
    fJob.P_Set_Default_FileName(QStringLiteral("proposed.zip"));
    EXPECT_EQ(fJob.F_Save_File_To_Zip_By_SaveDialog(), wr_Not_Start);
    ASSERT_EQ(fDialogs.aFile_Dialogs.size(), 1);
    const TRecord_File_Dialog first = fDialogs.aFile_Dialogs.at(0);
    EXPECT_EQ(first._Initial_Folder, fd_Base);
    EXPECT_EQ(first._File_Name, QStringLiteral("proposed.zip"));
    EXPECT_EQ(first._Default_Extension, QStringLiteral("zip"));
    EXPECT_EQ(first._Filter, QStringLiteral("zip files (*.zip)|*.zip|All Files (*.*)|*.*"));
    EXPECT_TRUE(first._Is_Overwrite_Prompt && first._Is_Hide_ReadOnly && first._Is_Path_Must_Exist);
    EXPECT_TRUE(fSounds.aPlayed.isEmpty());

    fDialogs.aAnswer = fd_Zip;
    EXPECT_EQ(fJob.F_Save_File_To_Zip_By_SaveDialog(), wr_Work_Done);
    EXPECT_TRUE(QFileInfo::exists(fd_Zip));
    EXPECT_EQ(F_Read_Component_String(QStringLiteral("Form_Main"), QStringLiteral("Zip_InitialDir"), QString()),
              QFileInfo(fd_Zip).absolutePath() + QLatin1Char('/'));
    fJob.F_Save_File_To_Zip_By_SaveDialog();
    EXPECT_EQ(fDialogs.aFile_Dialogs.at(2)._Initial_Folder, QFileInfo(fd_Zip).absolutePath() + QLatin1Char('/'));
}

TEST_F(Simple_Zip, AnErrorRisesAfterTheStatusBarIsGivenBack)
{
    // The settings store cannot remember the folder: its table is gone.
    gIs_Need_Table_Update = true;
    {
        TvnSQLite_Database database;
        database.P_Open(gd_Program_Database);
        database.P_Execute(QStringLiteral("DROP TABLE vnComponent"));
    }
    EXPECT_THROW(fJob.F_Save_File_To_Zip(fd_Zip), ESQLite_Error);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    EXPECT_EQ(fBar->F_Borrower_Count(), 0);
    TvnCreate_Table().P_Create_Core_Tables();

    // The archive's folder cannot be made: a file stands where it should be.
    ASSERT_TRUE(vntest::F_Write_File(vntest::F_Temp_Folder() + QStringLiteral("out"), "a file"));
    EXPECT_THROW(fJob.F_Save_File_To_Zip(fd_Zip), EZip_Error);
    EXPECT_EQ(fBar->aStatusBar_Type(), sbt_This_Program);
    EXPECT_EQ(fBar->F_Borrower_Count(), 0);
    EXPECT_EQ(fJob.avnZip(), nullptr);
}

}  // namespace
