/*
 * Checks the tree in its file mode, where an inserted path becomes a chain of nodes for the drive,
 * the folders and the file. A node's name is the whole path down to it, and its caption is the
 * last part. The tests insert paths, some backed by real files in a temporary folder and some not,
 * then look at node kinds, counts, picture and state indexes, renaming and deletion. Both the
 * passed type and the presence of the file on disk influence how a node is classed.
 */
#include "tests/controls/views/tree_view_fixture.h"
#include "core/file_functions.h"
#include "core/shell_functions.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>

namespace {

using enum TEnum_File_o_Folder_Type;

class Tree_View_File_Tree : public Tree_View_Fixture
{
protected:
    void SetUp() override
    {
        Tree_View_Fixture::SetUp();
        fTree->P_Set_Is_For_File_o_Folder(true);
        // The two numbers differ so that a node's state index tells whether it got the check
        // picture (7) or the missing picture (9).
        fTree->aImageIndex_for_Check = 7;
        fTree->aImageIndex_for_Missing = 9;
    }

    // Returns the node of the path's last part, or nullptr when the path is already in the tree
    // and equal names are not enabled.
    TvnTreeNode* F_Insert(const QString& xcd_File, TEnum_File_o_Folder_Type xcType = fft_Link)
    {
        TRecord_File_n_Folder record;
        record._File_Type = xcType;
        record._d_File = xcd_File;
        record._d_File_For_Orgin = xcd_File;
        return fTree->F_Insert_File(record, true);
    }

    // Inserts every path of the list, as the file insertion does.
    void P_Insert(const QStringList& xcPaths)
    {
        for (const QString& path : xcPaths) {
            F_Insert(path);
        }
    }

    static QString F_Make_File(const QString& xcd_File)
    {
        // Opening for writing creates the file but not its folders, so the folders come first. The
        // path is returned so that the call can be nested in an insertion.
        QDir().mkpath(QFileInfo(xcd_File).path());
        QFile file(xcd_File);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return xcd_File;
    }
};

TEST_F(Tree_View_File_Tree, A_Path_Becomes_Drive_Folder_And_File_Nodes_Once)
{
    TvnTreeNode* file = F_Insert(QStringLiteral("C:/Music/song.mp3"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(F_Outline(), QStringList({"C:", ".C:/Music", "..C:/Music/song.mp3"}));
    EXPECT_EQ(fTree->F_Selected(), file);
    EXPECT_EQ(file->text(0), QStringLiteral("song.mp3"));
    EXPECT_EQ(F_Node_Type(file), TEnum_Node_Type::nt_Group);  // no such file: taken for a folder
    // The mark belongs to the path that was asked for. The drive and the folder created on the way
    // to it do not carry it.
    EXPECT_TRUE(F_File_Data(file)->_Is_Added);
    EXPECT_FALSE(F_File_Data(F_Node("C:"))->_Is_Added);
    EXPECT_FALSE(F_File_Data(F_Node("C:/Music"))->_Is_Added);
    EXPECT_EQ(F_File_Data(F_Node("C:/Music"))->_File_Type, fft_Link);
    EXPECT_EQ(F_Node("C:/Music")->text(0), QStringLiteral("Music"));

    EXPECT_EQ(F_Insert(QStringLiteral("C:/Music/song.mp3")), nullptr);
    EXPECT_EQ(fTree->F_Nodes().size(), 3);
}

TEST_F(Tree_View_File_Tree, A_List_Of_Paths_Shares_Its_Drive_And_Folders)
{
    // cleanPath drops a trailing slash, so adding "/box" below gives a single separator and the
    // searched path equals the node's name.
    const QString root = QDir::cleanPath(vntest::F_Temp_Folder());
    const QString first = F_Make_File(root + QStringLiteral("/box/a.txt"));
    const QString second = F_Make_File(root + QStringLiteral("/box/b.TXT"));
    const QString missing = root + QStringLiteral("/box/gone.wav");
    P_Insert({first, second, missing, first});

    EXPECT_EQ(fTree->F_Amount(TEnum_Node_Type::nt_Root), 1);
    EXPECT_EQ(F_Node_Name(fTree->F_Nodes().first()), QStringLiteral("/"));
    TvnTreeNode* box = fTree->F_Search_Folder_o_File(root + QStringLiteral("/box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->childCount(), 3);
    EXPECT_EQ(fTree->F_File_Amount(), 2);
    EXPECT_EQ(fTree->F_Folder_Amount(), 1);  // the missing path
    EXPECT_EQ(fTree->F_File_o_Folder_Amount(), 3);
    EXPECT_EQ(fTree->F_sList_File(), QStringList({first, second}));
    EXPECT_TRUE(fTree->F_sList_Upper_Folder().isEmpty());

    // Folders passed through show the generic folder picture; files the picture of their type.
    const QIcon folder = QFileIconProvider().icon(QFileIconProvider::Folder);
    EXPECT_EQ(box->icon(0).name(), folder.name());
    EXPECT_EQ(box->aImageIndex(), F_System_ImageIndex(F_System_Folder(), false));
    // The folder passed through has state 2, whereas the inserted file a.txt gets the check index
    // 7 from the set-up.
    EXPECT_EQ(box->aStateIndex(), 2);
    TvnTreeNode* text = fTree->F_Search_Folder_o_File(first);
    EXPECT_EQ(F_Node_Type(text), TEnum_Node_Type::nt_Item);
    EXPECT_EQ(text->aImageIndex(), F_System_ImageIndex(first, true));
    EXPECT_EQ(text->aStateIndex(), 7);
}

TEST_F(Tree_View_File_Tree, A_Missing_File_Is_Marked_When_Asked)
{
    fTree->P_Set_Is_Check_Missing_File(true);
    const QString root = QDir::cleanPath(vntest::F_Temp_Folder());
    const QString present = F_Make_File(root + QStringLiteral("/here.txt"));
    EXPECT_EQ(F_Insert(present)->aStateIndex(), 7);
    EXPECT_EQ(F_Insert(root + QStringLiteral("/gone.txt"), fft_File)->aStateIndex(), 9);
    fTree->P_Set_Is_Just_Extension(true);
    // Going by the extension alone turns off the missing mark, so this absent file gets 7. It
    // needs a new name: inserting gone.txt again would give nullptr, which is dereferenced here.
    EXPECT_EQ(F_Insert(root + QStringLiteral("/gone2.txt"), fft_File)->aStateIndex(), 7);
}

TEST_F(Tree_View_File_Tree, Names_Compare_Exactly_And_A_Renamed_File_Is_Found_By_Its_New_Path)
{
    fTree->P_Set_Is_Item_Multi_Exist(true);
    fTree->P_Set_Is_Except_Extension(true);
    F_Insert(QStringLiteral("D:/x/Song.mp3"), fft_File);
    ASSERT_NE(F_Insert(QStringLiteral("D:/x/song.mp3"), fft_File), nullptr);
    EXPECT_EQ(fTree->F_File_Amount(), 2);

    EXPECT_FALSE(fTree->F_Search_n_Change_on_Folder_o_File(QStringLiteral("D:/x/none.mp3"), QStringLiteral("x")));
    EXPECT_TRUE(fTree->F_Search_n_Change_on_Folder_o_File(QStringLiteral("D:/x/Song.mp3"),
                                                          QStringLiteral("D:/x/Tune.ogg")));
    TvnTreeNode* renamed = fTree->F_Search_Folder_o_File(QStringLiteral("D:/x/Tune.ogg"));
    ASSERT_NE(renamed, nullptr);
    // The caption drops ".ogg" because extensions are excepted, while the name keeps the full path
    // that searches compare with.
    EXPECT_EQ(renamed->text(0), QStringLiteral("Tune"));
    EXPECT_EQ(F_Node_Name(renamed), QStringLiteral("D:/x/Tune.ogg"));
}

TEST_F(Tree_View_File_Tree, Deleting_A_Files_Takes_The_Chain_Of_Folders_It_Empties)
{
    F_Insert(QStringLiteral("E:/a/b/one.mp3"), fft_File);
    F_Insert(QStringLiteral("F:/c/two.mp3"), fft_File);
    F_Insert(QStringLiteral("F:/d/three.mp3"), fft_File);

    vntest::F_Messages().P_Set_Default_Answer(mrNo);
    EXPECT_FALSE(fTree->F_Delete_Sub_Folder(F_Node("E:/a/b/one.mp3"), true));
    // The refused deletion leaves all 9 nodes: four for E: (drive, a, b, file) and five for F:
    // (drive, two folders, two files).
    EXPECT_EQ(fTree->F_Nodes().size(), 9);
    EXPECT_TRUE(fTree->F_Delete_Sub_Folder(F_Node("E:/a/b/one.mp3"), false));
    // Folder b held nothing but the file, a nothing but b, and E: nothing but a, so the whole
    // chain goes up to the drive.
    EXPECT_EQ(F_Outline(), QStringList({"F:", ".F:/c", "..F:/c/two.mp3", ".F:/d", "..F:/d/three.mp3"}));

    // The folder's parent has another child: only the file goes, its folder stays.
    EXPECT_TRUE(fTree->F_Delete_Sub_Folder(F_Node("F:/c/two.mp3"), false));
    EXPECT_EQ(F_Outline(), QStringList({"F:", ".F:/c", ".F:/d", "..F:/d/three.mp3"}));
    EXPECT_FALSE(fTree->F_Delete_Sub_Folder(nullptr, false));
}

}  // namespace

namespace {

TEST_F(Tree_View_File_Tree, Deleting_A_Group_With_Its_List_Rows_Asks_Nothing_And_Removes_The_Folder)
{
    const QString folder = vntest::F_Temp_Folder() + "music";
    F_Insert(F_Make_File(folder + "/a.mp3"));
    F_Insert(F_Make_File(vntest::F_Temp_Folder() + "other/b.mp3"));
    TvnTreeNode* group = fTree->F_Search_Folder_o_File(folder);
    ASSERT_NE(group, nullptr);

    // No question is shown although the group has a child, unlike F_Delete on a group when asked
    // to confirm. The file in the neighbouring folder must survive, which shows that the deletion
    // stays within the group.
    fTree->P_Delete_In_Group_With_vnListView(group, true);

    EXPECT_EQ(fTree->F_Search_Folder_o_File(folder), nullptr);
    EXPECT_EQ(fTree->F_Search_Folder_o_File(folder + "/a.mp3"), nullptr);
    EXPECT_NE(fTree->F_Search_Folder_o_File(vntest::F_Temp_Folder() + "other/b.mp3"), nullptr);
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

}  // namespace
