#include "lists/import_export.h"

#include "controls/basic_action.h"
#include "controls/main_menu.h"
#include "core/configuration_records.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "lists/import_export_zip.h"
#include "platform/program_module.h"
#include "services/zip_archiver.h"
#include "tests/controls/control_fakes.h"
#include "tests/services/zip_test_support.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"
#include "windows/statusbar/main_status_bar.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
using enum TEnum_Import_Type;

const QString cImport_Key = QStringLiteral("_Import_InitialDir");
const QString cExport_Key = QStringLiteral("_Export_InitialDir");

// A list that registers one import and one export item, as a list of the family would; the program's archiver
// extracts, and the main window has its status bar.
class Import_n_Export : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        gBasic_Configuration = TRecord_Basic_Configuration{};
        gBasic_Configuration._Backup_Folder = vntest::F_Temp_Folder() + QStringLiteral("backup");
        P_Install_Zip_Extractor_Maker(&fMaker);
        fBar = new TvnStatusBar_Main(&fForm);
        fBar->P_Prepare();
        fBar->P_Set_StatusBar_Type(TEnum_StatusBar_Type::sbt_This_Program);
        gvnStatusBar_Main = fBar;

        fImport = fList.F_Add();
        fImport->aCaption = QStringLiteral("Buddy");
        fImport->aIs_Default_Extension_XML = true;
        fImport->aOn_Import = [this](const QString& xcd_File, TEnum_Import_Type xcImport_Type) {
            fImported.append({xcd_File, xcImport_Type});
        };
        fExport = fList.F_Add();
        fExport->aType = TEnum_Import_n_Export_Type::ie_Export;
        fExport->aIs_Default_Extension_XML = true;
        fExport->aDefault_Name_n_XML_Title = QStringLiteral("Buddy");
        fExport->aIs_Ready = [this](bool& xvIs_Ready) { xvIs_Ready = fIs_Ready; };
        fExport->aOn_Execute = [this](const QString& xcd_File) {
            fExported.append(xcd_File);
            if (QFileInfo(xcd_File).suffix() == QStringLiteral("xml")) {
                vntest::F_Write_File(xcd_File, "<A/>");
            }
        };
    }
    void TearDown() override
    {
        gvnStatusBar_Main = nullptr;
        P_Install_Zip_Extractor_Maker(nullptr);
    }

    // An archive "<name>" in the folder "drop" with the program's data file and one list file.
    QString F_Make_Archive(const QString& xcName)
    {
        const QString d_Zip = vntest::F_Temp_Folder() + QStringLiteral("drop/") + xcName;
        QDir().mkpath(QFileInfo(d_Zip).absolutePath());
        EXPECT_TRUE(vntest::F_Write_Raw_Zip(
            d_Zip, {{gProgram_Name + QStringLiteral("-Data.xml"), "<A/>"}, {QStringLiteral("Buddy/list.xml"), "<B/>"}}));
        return d_Zip;
    }

    QWidget fForm;
    TvnStatusBar_Main* fBar = nullptr;
    TvnZip_Extractor_Maker fMaker;
    vntest::TFake_File_Dialogs fDialogs;
    vntest::TFake_Sound_Player fSounds;
    TvnImport_n_Export fList;
    TvnImport_n_Export_Item* fImport = nullptr;
    TvnImport_n_Export_Item* fExport = nullptr;
    bool fIs_Ready = true;
    QList<QPair<QString, TEnum_Import_Type>> fImported;
    QStringList fExported;
};

TEST_F(Import_n_Export, TheExportProposesTheNameASpaceTheTicksSecondAndXmlInTheBackupFolder)
{
    fExport->P_Prepare();
    fDialogs.aAnswer = vntest::F_Temp_Folder() + QStringLiteral("out/Buddy.xml");
    QDir().mkpath(vntest::F_Temp_Folder() + QStringLiteral("out"));
    fExport->aAction()->trigger();

    ASSERT_EQ(fDialogs.aFile_Dialogs.size(), 1);
    const TRecord_File_Dialog dialog = fDialogs.aFile_Dialogs.at(0);
    EXPECT_EQ(dialog._File_Name, QStringLiteral("Buddy ") + gNow_UnixTime_Text + QStringLiteral(".xml"));
    EXPECT_EQ(dialog._Initial_Folder, gBasic_Configuration._Backup_Folder);
    EXPECT_EQ(dialog._Default_Extension, QStringLiteral("xml"));
    EXPECT_EQ(dialog._Filter, cImport_n_Export_Filter);
    EXPECT_EQ(fExported, QStringList{fDialogs.aAnswer});
    EXPECT_EQ(F_Read_Configuration_String(cExport_Key, QString()), vntest::F_Temp_Folder() + QStringLiteral("out/"));
    EXPECT_EQ(vntest::F_Fake_Platform().aShown_In_File_Manager, QList<QStringList>{QStringList{fDialogs.aAnswer}});
}

TEST_F(Import_n_Export, AnExportWithNothingToWriteSaysSoAndOpensNoDialog)
{
    fIs_Ready = false;
    fExport->P_on_Action_Execute();
    fExport->aIs_Ready = nullptr;
    fExport->P_on_Action_Execute();

    EXPECT_TRUE(fDialogs.aFile_Dialogs.isEmpty());
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 2);
    EXPECT_EQ(vntest::F_Messages().aShown().at(0)._Text, cNothing_To_Export);
    EXPECT_TRUE(vntest::F_Messages().aShown().at(0)._Is_Auto_Terminate);
}

TEST_F(Import_n_Export, TheMergeAnswerDecidesTheImportAndCancelRemembersNothing)
{
    const struct
    {
        int _Answer;
        bool _Is_Imported;
        TEnum_Import_Type _Type;
    } cases[] = {
        {mrOk, true, it_Insert_Just_New},
        {mrNo, true, it_Delete_n_Insert},
        {mrCancel, false, it_Exit},
    };
    const QString d_File = vntest::F_Temp_Folder() + QStringLiteral("in/Buddy.xml");
    fDialogs.aAnswer = d_File;
    for (const auto& test_Case : cases) {
        P_Write_Configuration_String(cImport_Key, QStringLiteral("/old/"));
        fImported.clear();
        vntest::F_Messages().P_Reset();
        vntest::F_Messages().P_Queue_Answers({test_Case._Answer});

        fImport->P_on_Action_Execute();

        ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
        const TRecord_Message question = vntest::F_Messages().aShown().at(0);
        EXPECT_EQ(question._Text, cImport_Type_Question);
        EXPECT_EQ(question._Button_Type, TEnum_Message_Button_Type::bt_YesNoCancel);
        EXPECT_EQ(question._Caption_For_Button_Cancel, QStringLiteral("취소"));
        if (test_Case._Is_Imported) {
            EXPECT_EQ(fImported, (QList<QPair<QString, TEnum_Import_Type>>{{d_File, test_Case._Type}}));
            EXPECT_EQ(F_Read_Configuration_String(cImport_Key, QString()), vntest::F_Temp_Folder() + QStringLiteral("in/"));
        } else {
            EXPECT_TRUE(fImported.isEmpty());
            EXPECT_EQ(F_Read_Configuration_String(cImport_Key, QString()), QStringLiteral("/old/"));
        }
    }
    const TRecord_File_Dialog dialog = fDialogs.aFile_Dialogs.at(0);
    EXPECT_EQ(dialog._File_Name, gProgram_Name + QStringLiteral("-Data.xml"));
    EXPECT_EQ(dialog._Initial_Folder, QStringLiteral("/old/"));
}

TEST_F(Import_n_Export, CancelledDialogsDoNothingAndRememberNothing)
{
    fImport->P_on_Action_Execute();
    fExport->P_on_Action_Execute();
    EXPECT_EQ(fDialogs.aFile_Dialogs.size(), 2);
    EXPECT_EQ(fDialogs.aFile_Dialogs.at(0)._Initial_Folder, gBasic_Configuration._Backup_Folder);
    EXPECT_TRUE(fImported.isEmpty());
    EXPECT_TRUE(fExported.isEmpty());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    EXPECT_EQ(F_Read_Configuration_String(cImport_Key, QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(F_Read_Configuration_String(cExport_Key, QStringLiteral("none")), QStringLiteral("none"));
}

TEST_F(Import_n_Export, InFolderModeTheFolderIsRememberedBeforeTheQuestion)
{
    fImport->aOpen_n_Save_Type = TEnum_File_o_Folder_Type::fft_Folder;
    fExport->aOpen_n_Save_Type = TEnum_File_o_Folder_Type::fft_Folder;
    fDialogs.aAnswer = vntest::F_Temp_Folder();
    vntest::F_Messages().P_Queue_Answers({mrCancel});

    fImport->P_on_Action_Execute();
    EXPECT_TRUE(fImported.isEmpty());
    EXPECT_EQ(F_Read_Configuration_String(cImport_Key, QString()), vntest::F_Temp_Folder());
    EXPECT_EQ(fDialogs.aFolder_Dialogs.at(0)._Title, QStringLiteral("Import"));

    fExport->P_on_Action_Execute();
    EXPECT_EQ(fExported, QStringList{vntest::F_Temp_Folder()});
    EXPECT_EQ(F_Read_Configuration_String(cExport_Key, QString()), vntest::F_Temp_Folder());
    EXPECT_EQ(fDialogs.aFolder_Dialogs.at(1)._Title, QStringLiteral("Export"));
    EXPECT_EQ(vntest::F_Fake_Platform().aOpened_Urls.size(), 1);
}

TEST_F(Import_n_Export, AZipArchiveInAnyLetterCaseIsOnlyExtractedIntoItsOwnFolder)
{
    for (const QString& name : {QStringLiteral("a.zip"), QStringLiteral("b.ZIP"), QStringLiteral("c.Zip")}) {
        fDialogs.aAnswer = F_Make_Archive(name);
        vntest::F_Messages().P_Reset();
        // The extracted data file of the program is deleted after its confirmation.
        vntest::F_Messages().P_Queue_Answers({mrOk});

        fImport->P_on_Action_Execute();

        const QString d_Drop = vntest::F_Temp_Folder() + QStringLiteral("drop/");
        EXPECT_TRUE(fImported.isEmpty()) << name.toStdString();
        EXPECT_EQ(vntest::F_Messages().aShown().size(), 1) << "only the deletion is confirmed, no merge question";
        EXPECT_EQ(vntest::F_Read_File(d_Drop + QStringLiteral("Buddy/list.xml")), QByteArray("<B/>"));
        EXPECT_FALSE(QFileInfo::exists(d_Drop + gProgram_Name + QStringLiteral("-Data.xml")));
        EXPECT_TRUE(QFileInfo::exists(fDialogs.aAnswer)) << "the source archive stays";
        EXPECT_EQ(F_Read_Configuration_String(cImport_Key, QString()), d_Drop);
        QFile::remove(d_Drop + QStringLiteral("Buddy/list.xml"));
    }
    EXPECT_EQ(fBar->aStatusBar_Type(), TEnum_StatusBar_Type::sbt_This_Program);
    EXPECT_EQ(fBar->F_Borrower_Count(), 0);
    EXPECT_EQ(fSounds.aPlayed.size(), 3);
}

TEST_F(Import_n_Export, TheCancelButtonStopsAZipImportAndAMissingArchiveLeavesTheBarAlone)
{
    const QString d_Zip = F_Make_Archive(QStringLiteral("a.zip"));
    TEnum_StatusBar_Type type_While_Working = TEnum_StatusBar_Type::sbt_This_Program;
    QObject::connect(fBar->avnProgressBar_Total_T(), &QProgressBar::valueChanged, [&] {
        type_While_Working = fBar->aStatusBar_Type();
        fImport->Action_Cancel_Zip_Work->trigger();
    });
    fImport->P_Import_From_Zip(QStringLiteral("  ") + d_Zip + QStringLiteral("  "), QString());
    EXPECT_EQ(type_While_Working, TEnum_StatusBar_Type::sbt_Cancel_n_Progress);
    EXPECT_FALSE(QFileInfo::exists(vntest::F_Temp_Folder() + QStringLiteral("drop/Buddy/list.xml")));
    EXPECT_EQ(fBar->aStatusBar_Type(), TEnum_StatusBar_Type::sbt_This_Program);
    EXPECT_TRUE(QFileInfo::exists(d_Zip));

    fImport->P_Import_From_Zip(vntest::F_Temp_Folder() + QStringLiteral("gone.zip"), QString());
    EXPECT_EQ(fBar->F_Borrower_Count(), 0);
    EXPECT_EQ(fSounds.aPlayed.size(), 1);
}

TEST_F(Import_n_Export, WithoutTheZipModuleAZipImportRaisesAsForABrokenArchiveAndGivesTheBarBack)
{
    const QString d_Zip = F_Make_Archive(QStringLiteral("a.zip"));
    const QString d_Empty = vntest::F_Temp_Folder() + QStringLiteral("no-modules");
    QDir().mkpath(d_Empty);
    P_Set_Program_Module_Folders({d_Empty});
    try {
        fImport->P_Import_From_Zip(d_Zip, QString());
        ADD_FAILURE() << "the import went on";
    } catch (const EZip_Error& error) {
        EXPECT_TRUE(error.aMessage().startsWith(d_Zip + QStringLiteral("\r\n"))) << qPrintable(error.aMessage());
    }
    EXPECT_FALSE(QFileInfo::exists(vntest::F_Temp_Folder() + QStringLiteral("drop/Buddy/list.xml")));
    EXPECT_EQ(fBar->aStatusBar_Type(), TEnum_StatusBar_Type::sbt_This_Program);
    EXPECT_EQ(fBar->F_Borrower_Count(), 0);
    EXPECT_TRUE(QFileInfo::exists(d_Zip));
}

TEST_F(Import_n_Export, AZipImportNamesTheEntriesItSkippedInsteadOfEndingAsDone)
{
    P_Set_Word_Table({{QStringLiteral("WD1260"), QStringLiteral("Not unpacked:")}});
    const QString d_Zip = vntest::F_Temp_Folder() + QStringLiteral("drop/hostile.zip");
    QDir().mkpath(QFileInfo(d_Zip).absolutePath());
    ASSERT_TRUE(vntest::F_Write_Raw_Zip(d_Zip, {{QStringLiteral("../up.xml"), "<U/>"},
                                               {QStringLiteral("/etc/velnor-test.xml"), "<E/>"},
                                               {QStringLiteral("Buddy/list.xml"), "<B/>"}}));
    vntest::F_Messages().P_Reset();

    fImport->P_Import_From_Zip(d_Zip, QString());

    EXPECT_EQ(vntest::F_Messages().F_Texts(),
              QStringList{QStringLiteral("Not unpacked:\r\n../up.xml\r\n/etc/velnor-test.xml")});
    EXPECT_FALSE(QFileInfo::exists(vntest::F_Temp_Folder() + QStringLiteral("up.xml")));
    EXPECT_TRUE(QFileInfo::exists(vntest::F_Temp_Folder() + QStringLiteral("drop/Buddy/list.xml")));
}

TEST_F(Import_n_Export, APreparedItemStandsInTheMainMenuWithItsCaption)
{
    TvnMainMenu menu;
    gvnMainMenu = &menu;
    fImport->aImageIndex = 14;
    fImport->P_Prepare();
    gvnMainMenu = nullptr;
    EXPECT_EQ(fImport->aAction()->aCaption(), QStringLiteral("Buddy"));
    EXPECT_EQ(fImport->aAction()->aImageIndex(), 14);
    EXPECT_EQ(menu.actions().size(), 1);
}

}  // namespace
