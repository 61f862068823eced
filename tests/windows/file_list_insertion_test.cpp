#include "windows/file_list_insertion.h"

#include "controls/control_hooks.h"
#include "controls/progress_bar.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/words.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"
#include "windows/statusbar/main_status_bar.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A list view and a tree view on a form, the main status bar, the report words, and a temporary folder with
// files of several kinds and a sub-folder holding a sound file.
class File_List_Insertion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        P_Set_Word_Table({{QStringLiteral("WD0931"), QStringLiteral("Failed")},
                          {QStringLiteral("WD0932"), QStringLiteral("Existing")},
                          {QStringLiteral("WD0933"), QStringLiteral("These exist")},
                          {QStringLiteral("WD0934"), QStringLiteral("These failed")},
                          {QStringLiteral("WD0935"), QStringLiteral("Skipped")},
                          {QStringLiteral("WD0936"), QStringLiteral("These were left out")},
                          {QStringLiteral("WD0937"), QStringLiteral("Left out")}});
        fForm.setObjectName(QStringLiteral("TForm_Files"));
        fList = new TvnListView(&fForm);
        fList->P_Set_Name(QStringLiteral("Files"));
        fList->F_Add_Column(QStringLiteral("File"), 200, Qt::AlignLeft, true, false);
        fList->P_Create_Column();
        fTree = new TvnTreeView(&fForm);
        fBar = new TvnStatusBar_Main_For_This(&fForm);
        gvnStatusBar_Main = fBar;
        fFolder = vntest::F_Temp_Folder() + QStringLiteral("drop/");
        QDir().mkpath(fFolder + QStringLiteral("sub"));
        QDir().mkpath(fFolder + QStringLiteral("sub2"));
        for (const QString& name : {QStringLiteral("a.wav"), QStringLiteral("b.txt"), QStringLiteral("c.WaVe"),
                                    QStringLiteral("d.MP3"), QStringLiteral("e.wav"), QStringLiteral("sub/in.wav"),
                                    QStringLiteral("sub2/next.wav")}) {
            EXPECT_TRUE(vntest::F_Write_File(F_Path(name), QByteArray("x")));
        }
        vntest::F_Messages().P_Reset();
    }

    QString F_Path(const QString& xcName) const { return fFolder + xcName; }

    // A drop on the list reported in the main status bar.
    TParameter_Message F_List_Drop(const QStringList& xcNames) const
    {
        TParameter_Message parameter;
        for (const QString& name : xcNames) {
            parameter._sList << F_Path(name);
        }
        parameter._vnListView = fList;
        parameter._Is_Show_on_StatusBar_Main = true;
        return parameter;
    }

    QStringList F_Row_Paths() const
    {
        QStringList paths;
        for (int index = 0; index < fList->F_Count(); ++index) {
            paths << fList->F_Item(index)->aData()->_Name;
        }
        return paths;
    }

    QWidget fForm;
    TvnListView* fList = nullptr;
    TvnTreeView* fTree = nullptr;
    TvnStatusBar_Main* fBar = nullptr;
    QString fFolder;
};

TEST(File_List_Insertion_Sound, Only_Wav_Mp3_And_Wave_In_Any_Case_Are_Sound_Files)
{
    const QList<QPair<QString, bool>> cases = {
        {QStringLiteral("/m/a.wav"), true},      {QStringLiteral("/m/a.WAVE"), true},
        {QStringLiteral("/m/a.WaVe"), true},     {QStringLiteral("/m/a.Mp3"), true},
        {QStringLiteral("/m/a.txt"), false},     {QStringLiteral("/m/a.wav.txt"), false},
        {QStringLiteral("/m/wav"), false},       {QStringLiteral("/m/a.wav/b"), false},
        {QStringLiteral("/m/a.wave2"), false},   {QString(), false},
    };
    for (const auto& [path, is_sound] : cases) {
        EXPECT_EQ(F_Is_Sound_File(path), is_sound) << path.toStdString();
    }
}

TEST_F(File_List_Insertion, The_Same_File_Dropped_Twice_Is_Inserted_Once_And_Reported_As_Existing)
{
    TParameter_Message first = F_List_Drop({QStringLiteral("a.wav")});
    EXPECT_EQ(F_Insert_Files_With_Report(first), 1);
    EXPECT_EQ(fBar->aHint(), QString());

    TParameter_Message second = F_List_Drop({QStringLiteral("a.wav"), QStringLiteral("e.wav")});
    EXPECT_EQ(F_Insert_Files_With_Report(second), 1);
    EXPECT_EQ(fBar->aHint(), QStringLiteral("Existing : 1"));
    EXPECT_EQ(F_Row_Paths(), QStringList({F_Path(QStringLiteral("a.wav")), F_Path(QStringLiteral("e.wav"))}));
    EXPECT_EQ(fList->F_List_Of_Selected_ListItem(), QList<TvnListItem*>{fList->F_Item(0)});

    // Reported in the message window instead: a list page of the existing paths.
    TParameter_Message third = F_List_Drop({QStringLiteral("a.wav")});
    third._Is_Show_on_StatusBar_Main = false;
    third._Is_Message = true;
    EXPECT_EQ(F_Insert_Files_With_Report(third), 0);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    const TRecord_Message& page = vntest::F_Messages().aShown().first();
    EXPECT_EQ(page._Message_Component_Type, TEnum_Message_Component_Type::mct_ListView);
    EXPECT_EQ(page._sList, QStringList{F_Path(QStringLiteral("a.wav"))});
    EXPECT_EQ(page._Text, QStringLiteral("These exist"));
    EXPECT_EQ(page._Column_Title, QStringLiteral("Existing"));
    EXPECT_EQ(fList->F_Count(), 2);
}

TEST_F(File_List_Insertion, With_Just_Music_Other_Files_Are_Skipped_And_Counted)
{
    TParameter_Message parameter = F_List_Drop(
        {QStringLiteral("a.wav"), QStringLiteral("b.txt"), QStringLiteral("c.WaVe"), QStringLiteral("d.MP3")});
    parameter._Is_Juse_Music = true;
    EXPECT_EQ(F_Insert_Files_With_Report(parameter), 3);
    EXPECT_EQ(fBar->aHint(), QStringLiteral("Skipped : 1"));
    EXPECT_FALSE(F_Row_Paths().contains(F_Path(QStringLiteral("b.txt"))));
    EXPECT_TRUE(F_Row_Paths().contains(F_Path(QStringLiteral("c.WaVe"))));
}

TEST_F(File_List_Insertion, The_Report_Lines_Are_Joined_In_The_Status_Bar)
{
    fList->P_Set_sList_For_Filter({QStringLiteral(".wav")});
    TParameter_Message first = F_List_Drop({QStringLiteral("a.wav")});
    F_Insert_Files_With_Report(first);
    // d.MP3 is a sound file the list's filter refuses: it failed.
    TParameter_Message second =
        F_List_Drop({QStringLiteral("a.wav"), QStringLiteral("b.txt"), QStringLiteral("d.MP3")});
    second._Is_Juse_Music = true;
    EXPECT_EQ(F_Insert_Files_With_Report(second), 0);
    EXPECT_EQ(fBar->aHint(), QStringLiteral("Skipped : 1 / Failed : 1 / Existing : 1"));
}

TEST_F(File_List_Insertion, Entries_The_List_Refuses_Are_Reported_As_Failed_In_The_Message_Window)
{
    fList->P_Set_sList_For_Filter({QStringLiteral(".wav")});
    TParameter_Message parameter = F_List_Drop({QStringLiteral("a.wav"), QStringLiteral("d.MP3")});
    parameter._Is_Show_on_StatusBar_Main = false;
    parameter._Is_Message = true;
    QWidget mother;
    parameter._Mother_Form = &mother;
    EXPECT_EQ(F_Insert_Files_With_Report(parameter), 1);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    const TRecord_Message& page = vntest::F_Messages().aShown().first();
    EXPECT_EQ(page._Mother_Form, &mother);
    EXPECT_EQ(page._sList, QStringList{F_Path(QStringLiteral("d.MP3"))});
    EXPECT_EQ(page._Text, QStringLiteral("These failed"));
    EXPECT_EQ(page._Column_Title, QStringLiteral("Failed"));
}

TEST_F(File_List_Insertion, A_File_Inside_A_Listed_Folder_Is_Left_Out_And_Reported)
{
    TParameter_Message folder = F_List_Drop({QStringLiteral("sub")});
    ASSERT_EQ(F_Insert_Files_With_Report(folder), 1);

    // "sub2" only begins like the listed "sub": its file is no file inside it.
    TParameter_Message status = F_List_Drop(
        {QStringLiteral("sub"), QStringLiteral("sub/in.wav"), QStringLiteral("sub2/next.wav")});
    EXPECT_EQ(F_Insert_Files_With_Report(status), 1);
    EXPECT_EQ(fBar->aHint(), QStringLiteral("Left out : 1 / Existing : 1"));
    EXPECT_EQ(F_Row_Paths(), QStringList({F_Path(QStringLiteral("sub")), F_Path(QStringLiteral("sub2/next.wav"))}));

    TParameter_Message message = F_List_Drop({QStringLiteral("sub/in.wav")});
    message._Is_Show_on_StatusBar_Main = false;
    message._Is_Message = true;
    EXPECT_EQ(F_Insert_Files_With_Report(message), 0);
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    const TRecord_Message& page = vntest::F_Messages().aShown().first();
    EXPECT_EQ(page._Text, QStringLiteral("These were left out"));
    EXPECT_EQ(page._sList, QStringList{F_Path(QStringLiteral("sub/in.wav"))});
    EXPECT_EQ(page._vnListView, fList);
    EXPECT_EQ(page._Message_Component_Type, TEnum_Message_Component_Type::mct_ListView);
    EXPECT_EQ(fList->F_Count(), 2);
}

TEST_F(File_List_Insertion, Clearing_The_List_Keeps_Files_Inside_Its_Former_Folders)
{
    TParameter_Message folder = F_List_Drop({QStringLiteral("sub")});
    F_Insert_Files_With_Report(folder);
    TParameter_Message replace = F_List_Drop({QStringLiteral("sub/in.wav")});
    replace._Is_Clear = true;
    EXPECT_EQ(F_Insert_Files_With_Report(replace), 1);
    EXPECT_EQ(F_Row_Paths(), QStringList{F_Path(QStringLiteral("sub/in.wav"))});
    EXPECT_EQ(fBar->aHint(), QString());
}

TEST_F(File_List_Insertion, Without_Status_Bar_Or_Message_Nothing_Is_Reported_And_The_Count_Tells)
{
    fBar->P_Set_Hint(QStringLiteral("before"));
    TParameter_Message first = F_List_Drop({QStringLiteral("sub")});
    first._Is_Show_on_StatusBar_Main = false;
    EXPECT_EQ(F_Insert_Files_With_Report(first), 1);
    TParameter_Message second =
        F_List_Drop({QStringLiteral("sub"), QStringLiteral("sub/in.wav"), QStringLiteral("b.txt")});
    second._Is_Show_on_StatusBar_Main = false;
    second._Is_Juse_Music = true;
    EXPECT_EQ(F_Insert_Files_With_Report(second), 0);
    EXPECT_EQ(fBar->aHint(), QStringLiteral("before"));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    EXPECT_EQ(fList->F_Count(), 1);
}

TEST_F(File_List_Insertion, Just_Files_Passes_Over_Folders_And_Missing_Paths_Silently)
{
    TParameter_Message parameter =
        F_List_Drop({QStringLiteral("sub2"), QStringLiteral("gone.wav"), QStringLiteral("a.wav")});
    parameter._Is_Just_File = true;
    parameter._Is_Message = true;
    EXPECT_EQ(F_Insert_Files_With_Report(parameter), 1);
    EXPECT_EQ(F_Row_Paths(), QStringList{F_Path(QStringLiteral("a.wav"))});
    EXPECT_EQ(fBar->aHint(), QString());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(File_List_Insertion, Just_Extensions_Compare_The_Extension_In_Any_Case)
{
    fList->P_Set_Is_Just_Extension(true);
    TParameter_Message parameter =
        F_List_Drop({QStringLiteral("a.wav"), QStringLiteral("c.WaVe"), QStringLiteral("sub2/next.wav")});
    parameter._Is_Just_Extension = true;
    EXPECT_EQ(F_Insert_Files_With_Report(parameter), 2);
    EXPECT_EQ(fBar->aHint(), QStringLiteral("Existing : 1"));
    EXPECT_EQ(fList->F_Count(), 2);
}

TEST_F(File_List_Insertion, The_Progress_Bar_Runs_In_Lime_Over_The_Inputs)
{
    TvnProgressBar progress;
    progress.P_Set_Style(TEnum_Progress_Design_Style::pds_Gray);
    TParameter_Message parameter =
        F_List_Drop({QStringLiteral("a.wav"), QStringLiteral("e.wav"), QStringLiteral("d.MP3")});
    parameter._vnProgressBar = &progress;
    EXPECT_EQ(F_Insert_Files_With_Report(parameter), 3);
    EXPECT_EQ(progress.aStyle(), TEnum_Progress_Design_Style::pds_Lime);
    EXPECT_EQ(progress.aMaximum(), 3.0);
    EXPECT_EQ(progress.aPosition(), 2);
}

TEST_F(File_List_Insertion, One_File_Alone_And_Empty_Paths)
{
    TParameter_Message nothing;
    nothing._vnListView = fList;
    EXPECT_EQ(F_Insert_Files_With_Report(nothing), 0);
    EXPECT_EQ(fList->F_Count(), 0);

    TParameter_Message one;
    one._vnListView = fList;
    one._d_File = F_Path(QStringLiteral("a.wav"));
    EXPECT_EQ(F_Insert_Files_With_Report(one), 1);
    EXPECT_EQ(F_Row_Paths(), QStringList{F_Path(QStringLiteral("a.wav"))});
}

TEST_F(File_List_Insertion, A_Tree_Takes_A_File_Once_And_Leaves_Out_Files_Inside_Its_Folders)
{
    TParameter_Message first;
    first._vnTreeView = fTree;
    first._sList = {F_Path(QStringLiteral("a.wav")), F_Path(QStringLiteral("sub"))};
    EXPECT_EQ(F_Insert_Files_With_Report(first), 2);
    EXPECT_EQ(fTree->F_sList_File(), QStringList{F_Path(QStringLiteral("a.wav"))});

    TParameter_Message second;
    second._vnTreeView = fTree;
    second._sList = {F_Path(QStringLiteral("a.wav")), F_Path(QStringLiteral("sub/in.wav"))};
    second._Is_No_Permit_Sub_Folder = true;
    second._Is_Message = true;
    EXPECT_EQ(F_Insert_Files_With_Report(second), 0);
    const QList<TRecord_Message>& shown = vntest::F_Messages().aShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]._sList, QStringList{F_Path(QStringLiteral("sub/in.wav"))});
    EXPECT_EQ(shown[0]._vnTreeView, fTree);
    EXPECT_EQ(shown[1]._sList, QStringList{F_Path(QStringLiteral("a.wav"))});
    EXPECT_EQ(shown[1]._Text, QStringLiteral("These exist"));
    EXPECT_EQ(shown[1]._Message_Component_Type, TEnum_Message_Component_Type::mct_TreeView);
    EXPECT_EQ(fTree->F_Search_Folder_o_File(F_Path(QStringLiteral("sub/in.wav"))), nullptr);

    // Without the sub-folder rule a file inside a listed folder goes in.
    TParameter_Message third;
    third._vnTreeView = fTree;
    third._sList = {F_Path(QStringLiteral("sub/in.wav"))};
    EXPECT_EQ(F_Insert_Files_With_Report(third), 1);
    EXPECT_EQ(fTree->F_Selected(), fTree->F_Search_Folder_o_File(F_Path(QStringLiteral("sub/in.wav"))));
}

TEST_F(File_List_Insertion, The_Views_Drops_Reach_The_Installed_Inserter)
{
    P_Install_File_List_Insertion();
    fTree->P_Insert_Files({F_Path(QStringLiteral("a.wav")), F_Path(QStringLiteral("a.wav"))}, false, true);
    fList->P_Insert_Files({F_Path(QStringLiteral("e.wav"))}, false, true);
    P_Install_File_Inserter(nullptr);

    EXPECT_EQ(fTree->F_sList_File(), QStringList{F_Path(QStringLiteral("a.wav"))});
    EXPECT_EQ(F_Row_Paths(), QStringList{F_Path(QStringLiteral("e.wav"))});
    // The second copy of a.wav on the tree was reported on a tree page.
    ASSERT_EQ(vntest::F_Messages().aShown().size(), 1);
    EXPECT_EQ(vntest::F_Messages().aShown().first()._Message_Component_Type,
              TEnum_Message_Component_Type::mct_TreeView);
}

}  // namespace
