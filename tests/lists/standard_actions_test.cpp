#include "lists/standard_actions.h"

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Gives a test its own temporary core folder, fresh core tables, a known set of words and an
// action set that is not yet bound to a view. A test that needs rows or gestures binds the view
// itself.
class Standard_Actions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is switched first, so that the tables created next, and the settings saved by
        // the double-click test, land in the temporary place.
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
        // The words are in place before the action set is built, so captions and hints taken
        // during construction find them. The word for dragging out is not among them; the two
        // tests that need it set it themselves.
        P_Set_Word_Table({{QStringLiteral("WD0025"), QStringLiteral("Add")},
                          {QStringLiteral("WD0060"), QStringLiteral("Open folder")},
                          {QStringLiteral("WD0069"), QStringLiteral("Delete")},
                          {QStringLiteral("WD0024"), QStringLiteral("Edit")},
                          {QStringLiteral("WD0144"), QStringLiteral("Refresh")},
                          {QStringLiteral("WD0712"), QStringLiteral("Go to web")},
                          {QStringLiteral("WD0159"), QStringLiteral("Del key")},
                          {QStringLiteral("WD0432"), QStringLiteral("Double click")},
                          {QStringLiteral("WD0027"), QStringLiteral("Click")},
                          {QStringLiteral("WD0052"), QStringLiteral("Ins key")},
                          {QStringLiteral("WD0170"), QStringLiteral("F5 key")},
                          {QStringLiteral("WD0856"), QStringLiteral("Resume")},
                          {QStringLiteral("WD0264"), QStringLiteral("Pause")},
                          {QStringLiteral("WD0739"), QStringLiteral("No files")}});
        fActions = std::make_unique<TvnAction>();
    }
    // The word table is not a member of the fixture, so without this the words would carry over
    // into the next test in the same process.
    void TearDown() override { P_Set_Word_Table({}); }

    // A list view bound to the set, with one row per path.
    void P_Bind_List_View(const QStringList& xcPaths)
    {
        // Rows are added to whatever the view already holds. A test that binds more than once has
        // to clear the view in between, or the first row would still be the earlier path.
        fActions->P_Set_vnListView(&fView);
        for (const QString& path : xcPaths) {
            TParameter_ListItem parameter;
            parameter._Name = path;
            fView.F_Add(parameter, -1);
        }
    }

    // Creates a one-byte file and returns its path. The name is joined directly to the folder
    // text, which therefore has to end with a separator. The file is closed when the local QFile
    // goes out of scope, so the handlers under test do not meet an open handle.
    QString F_New_File(const QString& xcName) const
    {
        const QString path = vntest::F_Temp_Folder() + xcName;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return path;
    }

    // Declared before the action set and so destroyed after it: the set is given this view's
    // address and must not outlive it.
    TvnListView fView;
    std::unique_ptr<TvnAction> fActions;
};

}  // namespace

TEST_F(Standard_Actions, Captions_Hints_And_Images_Come_From_The_Words)
{
    struct TCase
    {
        // A pointer to the member, not to an action, so a row names a field and the loop looks it
        // up in the fixture's own set.
        TvnBasic_Action* TvnAction::*_Field;
        QString _Caption;
        QString _Hint;
        int _ImageIndex;
    };
    const QList<TCase> cases = {
        {&TvnAction::Action_Add, QStringLiteral("Add"), QStringLiteral("Add"), 3},
        {&TvnAction::Action_Add_From_Form_Add_File_n_Folder, QStringLiteral("Add"), QStringLiteral("Add"), 3},
        {&TvnAction::Action_Delete_File, QStringLiteral("Delete"), QStringLiteral("Delete"), 7},
        {&TvnAction::Action_Refresh, QStringLiteral("Refresh"), QStringLiteral("Refresh"), 12},
        {&TvnAction::Action_Go_To_Web, QStringLiteral("Go to web"), QStringLiteral("Go to web"), 10},
        // Caption without hint.
        {&TvnAction::Action_Open_Folder, QStringLiteral("Open folder"), QString(), 13},
        // No word: no caption, no hint.
        {&TvnAction::Action_Add_To_Other, QString(), QString(), 3},
        {&TvnAction::Action_2, QString(), QString(), -1},
        // A word missing from the language: an empty caption, the action stays usable.
        {&TvnAction::Action_Show_CheckBox, QString(), QString(), -1},
    };
    for (const TCase& test_Case : cases) {
        const TvnBasic_Action* action = (*fActions).*test_Case._Field;
        // Several rows have an empty caption, so the image index is added to tell them apart: " 3"
        // is the action for adding to another list, while " -1" has neither word nor image.
        SCOPED_TRACE(test_Case._Caption.toStdString() + " " + std::to_string(test_Case._ImageIndex));
        // ASSERT leaves the test here, because the checks below dereference the pointer.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->aCaption(), test_Case._Caption);
        EXPECT_EQ(action->aHint(), test_Case._Hint);
        EXPECT_EQ(action->aImageIndex(), test_Case._ImageIndex);
        EXPECT_TRUE(action->isEnabled());
    }
    // Only the two double-click choices have handlers of their own.
    EXPECT_TRUE(fActions->Action_DoubleClick_Result_To_File_Select->F_Has_Execute_Handler());
    EXPECT_TRUE(fActions->Action_DoubleClick_Result_To_File_Execute->F_Has_Execute_Handler());
    // An action without a handler of its own does nothing until one is attached, which is why the
    // deletion tests give the refresh action a counting handler.
    EXPECT_FALSE(fActions->Action_Add->F_Has_Execute_Handler());
    EXPECT_FALSE(fActions->Action_Refresh->F_Has_Execute_Handler());
}

TEST_F(Standard_Actions, Hotkey_Appends_The_Gesture_Of_The_List_View)
{
    // No rows are needed: the gesture text depends on which action sits in which field of the
    // view, not on its content.
    P_Bind_List_View({});
    fView.aAction_Delete_on_KeyUp = fActions->Action_Delete;
    fView.aAction_DoubleClick = fActions->Action_Go_To_Web;
    fView.aAction_Left_with_Ctrl_n_Shift_on_MouseDown = fActions->Action_Edit;
    fView.aAction_Left_with_Ctrl_on_MouseDown = fActions->Action_Open_Folder;
    fView.aAction_Insert_on_KeyUp = fActions->Action_Add;
    fView.aAction_F5 = fActions->Action_Refresh;
    fView.aAction_F2_on_KeyUp_For_Edit = fActions->Action_Open_n_Select_File;
    // The text is the caption, a space and the gesture in brackets. "Del key" and "Click" come
    // from the word table, while "Ctrl", "Shift" and "F2" are not in it. The action for opening
    // and selecting a file has no word here, so its empty caption leaves " (F2)" with the leading
    // space.
    const QList<QPair<const QAction*, QString>> cases = {
        {fActions->Action_Delete, QStringLiteral("Delete (Del key)")},
        {fActions->Action_Go_To_Web, QStringLiteral("Go to web (Double click)")},
        {fActions->Action_Edit, QStringLiteral("Edit (Ctrl + Shift + Click)")},
        {fActions->Action_Open_Folder, QStringLiteral("Open folder (Ctrl + Click)")},
        {fActions->Action_Add, QStringLiteral("Add (Ins key)")},
        {fActions->Action_Refresh, QStringLiteral("Refresh (F5 key)")},
        {fActions->Action_Open_n_Select_File, QStringLiteral(" (F2)")},
        // Not bound to a gesture: the caption alone.
        {fActions->Action_Delete_File, QStringLiteral("Delete")},
        {fActions->Action_Add_To_Other, QString()},
    };
    for (const auto& [action, expected] : cases) {
        EXPECT_EQ(fActions->F_Hotkey(action), expected);
    }
}

TEST_F(Standard_Actions, Hotkey_Names_Dragging_Out_With_The_Delete_Key)
{
    P_Bind_List_View({});
    fView.aAction_Delete_on_KeyUp = fActions->Action_Delete;
    // The handler does nothing; its being set is what adds the second gesture. The generic lambda
    // accepts whatever arguments the callback type passes.
    fView.aOn_Drag_Outside = [](auto&&...) {};
    // The set already exists when the drag-out word arrives, so the expected text also shows that
    // gesture words are read when the hotkey is asked for, not stored at construction.
    P_Set_Word_Table({{QStringLiteral("WD0069"), QStringLiteral("Delete")},
                      {QStringLiteral("WD0159"), QStringLiteral("Del key")},
                      {QStringLiteral("WD0745"), QStringLiteral("drag out")}});
    EXPECT_EQ(fActions->F_Hotkey(fActions->Action_Delete), QStringLiteral("Delete (Del key, drag out)"));
}

// With a tree view only, the tree's own gestures and drag-out handler decide.
TEST_F(Standard_Actions, Hotkey_With_A_Tree_View_Only)
{
    // Local to this test, so it is destroyed before the fixture's action set; the last line
    // unbinds it for that reason.
    TvnTreeView tree;
    fActions->P_Set_vnTreeView(&tree);
    // This view was never handed to the set, so its Insert gesture must not show: the add action
    // is expected as plain "Add" below.
    fView.aAction_Insert_on_KeyUp = fActions->Action_Add;
    tree.aAction_Delete_on_KeyUp = fActions->Action_Delete;
    tree.aAction_F5 = fActions->Action_Refresh;
    EXPECT_EQ(fActions->F_Hotkey(fActions->Action_Delete), QStringLiteral("Delete (Del key)"));
    EXPECT_EQ(fActions->F_Hotkey(fActions->Action_Refresh), QStringLiteral("Refresh (F5 key)"));
    EXPECT_EQ(fActions->F_Hotkey(fActions->Action_Add), QStringLiteral("Add"));
    tree.aOn_Drag_Outside = [](QObject*) {};
    P_Set_Word_Table({{QStringLiteral("WD0069"), QStringLiteral("Delete")},
                      {QStringLiteral("WD0159"), QStringLiteral("Del key")},
                      {QStringLiteral("WD0745"), QStringLiteral("drag out")}});
    EXPECT_EQ(fActions->F_Hotkey(fActions->Action_Delete), QStringLiteral("Delete (Del key, drag out)"));
    // Without this the set would keep the address of a destroyed tree until the fixture itself is
    // torn down.
    fActions->P_Set_vnTreeView(nullptr);
}

// The view has the gesture but is not bound to the set, so the gesture is not found. A null action
// gives an empty text instead of being dereferenced.
TEST_F(Standard_Actions, Hotkey_Without_A_List_View_Is_The_Caption)
{
    fView.aAction_Insert_on_KeyUp = fActions->Action_Add;
    EXPECT_EQ(fActions->F_Hotkey(fActions->Action_Add), QStringLiteral("Add"));
    EXPECT_EQ(fActions->F_Hotkey(nullptr), QString());
}

// The flag selects what the button offers: true gives image 9 with "Resume", false gives image 64
// with "Pause". Both are set in turn, so a switch that worked in one direction alone would fail.
TEST_F(Standard_Actions, Pause_o_Resume_Switches_Image_And_Hint)
{
    fActions->P_Set_Action_Pause_o_Resume(true);
    EXPECT_EQ(fActions->Action_Pause_o_Resume->aImageIndex(), 9);
    EXPECT_EQ(fActions->Action_Pause_o_Resume->aHint(), QStringLiteral("Resume"));
    fActions->P_Set_Action_Pause_o_Resume(false);
    EXPECT_EQ(fActions->Action_Pause_o_Resume->aImageIndex(), 64);
    EXPECT_EQ(fActions->Action_Pause_o_Resume->aHint(), QStringLiteral("Pause"));
}

TEST_F(Standard_Actions, Double_Click_Choice_Checks_Its_Action_And_Is_Saved_On_Request)
{
    const QString key = QStringLiteral("_DoubleClick_Result");
    EXPECT_EQ(fActions->aDoubleClick_Result(), TEnum_DoubleClick_Result::dcr_Open_n_Select);
    // The second argument asks for saving. With false the choice changes in memory and the checked
    // action follows, but reading the key still returns the fallback "unset"; a write would have
    // returned "dcr_Execute".
    fActions->P_Set_DoubleClick_Result(TEnum_DoubleClick_Result::dcr_Execute, false);
    EXPECT_TRUE(fActions->Action_DoubleClick_Result_To_File_Execute->aIs_Checked());
    EXPECT_FALSE(fActions->Action_DoubleClick_Result_To_File_Select->aIs_Checked());
    EXPECT_EQ(F_Read_Configuration_String(key, QStringLiteral("unset")), QStringLiteral("unset"));

    // Running the action goes through its own handler, which does save. The choice is stored as
    // the enumerator's name, and the empty fallback makes a missing key fail the comparison.
    fActions->Action_DoubleClick_Result_To_File_Select->F_Execute();
    EXPECT_EQ(fActions->aDoubleClick_Result(), TEnum_DoubleClick_Result::dcr_Open_n_Select);
    EXPECT_TRUE(fActions->Action_DoubleClick_Result_To_File_Select->aIs_Checked());
    EXPECT_FALSE(fActions->Action_DoubleClick_Result_To_File_Execute->aIs_Checked());
    EXPECT_EQ(F_Read_Configuration_String(key, QString()), QStringLiteral("dcr_Open_n_Select"));
    fActions->Action_DoubleClick_Result_To_File_Execute->F_Execute();
    EXPECT_EQ(F_Read_Configuration_String(key, QString()), QStringLiteral("dcr_Execute"));
}

TEST_F(Standard_Actions, Select_o_Execute_Follows_The_Double_Click_Choice)
{
    const QString file = F_New_File(QStringLiteral("a.txt"));
    const QString folder = vntest::F_Temp_Folder() + QStringLiteral("sub");
    // The folder has to exist for its case to count as one; the path ending in "missing" is
    // deliberately never created, and there neither opening nor showing may happen.
    QDir().mkpath(folder);
    struct TCase
    {
        QString _Path;
        TEnum_DoubleClick_Result _Choice;
        bool _Is_Opened;
        bool _Is_Shown;
    };
    const QList<TCase> cases = {
        {file, TEnum_DoubleClick_Result::dcr_Execute, true, false},
        {file, TEnum_DoubleClick_Result::dcr_Open_n_Select, false, true},
        // The file manager opens a folder itself.
        {folder, TEnum_DoubleClick_Result::dcr_Execute, true, false},
        {vntest::F_Temp_Folder() + QStringLiteral("missing"), TEnum_DoubleClick_Result::dcr_Execute, false, false},
    };
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._Path.toStdString());
        // The fake platform collects calls, so without a reset a file opened in one case would
        // still be counted in the next.
        vntest::F_Fake_Platform().P_Reset();
        // Binding adds a row, so the old one is cleared first; otherwise selecting the first item
        // would pick the previous case's path.
        fView.clear();
        P_Bind_List_View({test_Case._Path});
        fView.P_Select_First_Item();
        fActions->P_Set_DoubleClick_Result(test_Case._Choice, false);
        fActions->P_on_Action_Select_o_Execute_File_o_Folder(nullptr);
        // The two lists tell opening from showing in the file manager. For the same file, the
        // execute choice fills the first and leaves the second empty, and the select choice does
        // the reverse.
        EXPECT_EQ(!vntest::F_Fake_Platform().aOpened_Urls.isEmpty(), test_Case._Is_Opened);
        EXPECT_EQ(!vntest::F_Fake_Platform().aShown_In_File_Manager.isEmpty(), test_Case._Is_Shown);
    }
}

TEST_F(Standard_Actions, Delete_File_Answered_No_Keeps_The_File_And_Removes_The_Row)
{
    const QString file = F_New_File(QStringLiteral("b.txt"));
    // The second row shows that only the selected one is taken out: after the answer, c.txt is the
    // one name left in the view.
    P_Bind_List_View({file, F_New_File(QStringLiteral("c.txt"))});
    fView.P_Select_First_Item();
    vntest::F_Messages().P_Queue_Answers({mrNo});
    fActions->P_on_Action_Delete_File(nullptr);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(fView.F_sList_of_Item_Name(), QStringList{vntest::F_Temp_Folder() + QStringLiteral("c.txt")});
    // One message means the question alone was shown, with nothing further after the refusal.
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 1);
}

TEST_F(Standard_Actions, Delete_File_Answered_Yes_Deletes_The_File)
{
    const QString file = F_New_File(QStringLiteral("b.txt"));
    P_Bind_List_View({file});
    fView.P_Select_First_Item();
    // Counts how often the deletion triggers the refresh action. The handler refers to this local,
    // so it must not run after the test body ends.
    int refreshes = 0;
    fActions->Action_Refresh->P_Set_On_Execute([&](QObject*) { ++refreshes; });
    vntest::F_Messages().P_Queue_Answers({mrOk});
    fActions->P_on_Action_Delete_File(nullptr);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(fView.F_Count(), 0);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Standard_Actions, Delete_All_Files_On_An_Empty_View_Tells_So_And_Still_Refreshes)
{
    // No answer is queued, because an empty view leads to a plain notice instead of a question.
    P_Bind_List_View({});
    int refreshes = 0;
    fActions->Action_Refresh->P_Set_On_Execute([&](QObject*) { ++refreshes; });
    fActions->P_on_Action_Delete_All_Files(nullptr);
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{QStringLiteral("No files")});
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Standard_Actions, Delete_All_Files_Deletes_Every_File_And_Keeps_The_Rows)
{
    const QString first = F_New_File(QStringLiteral("d.txt"));
    const QString second = F_New_File(QStringLiteral("e.txt"));
    P_Bind_List_View({first, second});
    // Refusing comes first, while the files still exist; the same rows are then used again for the
    // accepted run.
    vntest::F_Messages().P_Queue_Answers({mrNo});
    fActions->P_on_Action_Delete_All_Files(nullptr);
    EXPECT_TRUE(QFile::exists(first));

    vntest::F_Messages().P_Queue_Answers({mrOk});
    fActions->P_on_Action_Delete_All_Files(nullptr);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(second));
    // Unlike deleting the selected file, which takes its row out, this leaves both rows naming
    // files that are gone. The refresh action has no handler in this test, so nothing reloads the
    // view.
    EXPECT_EQ(fView.F_Count(), 2);
}
