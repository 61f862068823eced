/*
 * Checks the tree's operations on its nodes: searching, renaming, deleting, remembering the last
 * selection and reporting changes. Most tests fill the tree with the same five nodes, call one
 * operation and compare the outline or the selection. Messages are recorded by a shared test
 * object that also supplies the answers to questions, so the tests can compare the texts and
 * refuse or agree. Where one test fills the tree again, it first empties it and clears the
 * recorded messages, so that the next comparison starts fresh.
 */
#include "tests/controls/views/tree_view_fixture.h"
#include "core/globals.h"
#include "core/message_functions.h"
#include "core/storage/create_table.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <functional>

namespace {

using enum TEnum_Node_Type;

using Tree_View_Operations = Tree_View_Fixture;

TEST_F(Tree_View_Operations, Searches_Find_By_Their_Keys_And_Compare_Every_Node_Alike)
{
    P_Fill();
    struct TCase
    {
        const char* _Search;
        // Takes the tree as a parameter because the same table runs twice, on the filled tree and
        // on an empty one. The cases fix the rule for case: name, unique id, id and parent with
        // child ignore it, while root, alias and group searches are exact.
        std::function<TvnTreeNode*(const TvnTreeView&)> _Find;
        const char* _Expected;  // "" for none
    };
    const QList<TCase> cases = {
        {"name, first node in other case", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Data("nET"); }, "Net"},
        {"name, later node in other case", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Data("lan"); }, "LAN"},
        {"name, missing", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Data("D"); }, ""},
        {"unique id, first node", [](const TvnTreeView& xcTree) { return xcTree.F_Search_By_Unique_ID("U-NET"); }, "Net"},
        {"unique id", [](const TvnTreeView& xcTree) { return xcTree.F_Search_By_Unique_ID("u-b"); }, "B"},
        {"id, first node", [](const TvnTreeView& xcTree) { return xcTree.F_Search_By_ID("ID-net"); }, "Net"},
        {"id", [](const TvnTreeView& xcTree) { return xcTree.F_Search_By_ID("id-C"); }, "C"},
        {"root, exact", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Root("Net"); }, "Net"},
        {"root, other case", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Root("net"); }, ""},
        {"root, a group", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Root("LAN"); }, ""},
        {"root, empty key", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Root(""); }, ""},
        {"alias, exact", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Alias("Alias-A"); }, "A"},
        {"alias, other case", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Alias("alias-a"); }, ""},
        {"alias, empty key", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Alias(""); }, ""},
        {"parent and child, case ignored", [](const TvnTreeView& xcTree) { return xcTree.F_Search_Root_n_Child("lan", "b"); }, "B"},
        {"parent and grandchild", [](const TvnTreeView& xcTree) { return xcTree.F_Search_Root_n_Child("Net", "A"); }, ""},
        {"parent is an item", [](const TvnTreeView& xcTree) { return xcTree.F_Search_Root_n_Child("C", "A"); }, ""},
        {"nothing selected: top level only", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Group("LAN"); }, ""},
        {"nothing selected: a top-level node", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Group("Net"); }, "Net"},
        {"children of a node, exact", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Group(xcTree.F_Search_on_Data("LAN"), "B"); }, "B"},
        {"children of a node, other case", [](const TvnTreeView& xcTree) { return xcTree.F_Search_on_Group(xcTree.F_Search_on_Data("LAN"), "b"); }, ""},
    };
    for (const TCase& test_case : cases) {
        SCOPED_TRACE(test_case._Search);
        // For the cases that find nothing, the comparison relies on F_Node_Name giving an empty
        // text for nullptr.
        EXPECT_EQ(F_Node_Name(test_case._Find(*fTree)), QString::fromUtf8(test_case._Expected));
    }
    TvnTreeView empty;
    // On an empty tree the inner search of the last two cases also gives nullptr, so
    // F_Search_on_Group must cope with a null parent.
    for (const TCase& test_case : cases) {
        EXPECT_EQ(test_case._Find(empty), nullptr) << test_case._Search;
    }
}

TEST_F(Tree_View_Operations, Multi_Search_Lists_Every_Match_In_Tree_Order)
{
    // Must be on before the "a" is added, as names are compared without case and "A" is already
    // there. The match at level 2 comes first because LAN and its children stand before the new
    // node in tree order.
    fTree->P_Set_Is_Item_Multi_Exist(true);
    P_Fill();
    F_Add_Under(F_Node("Net"), nt_Item, QStringLiteral("a"));
    const QList<TvnTreeNode*> found = fTree->F_Search_Multi(QStringLiteral("A"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]->F_Level(), 2);
    EXPECT_EQ(found[1]->F_Level(), 1);
    EXPECT_TRUE(fTree->F_Search_Multi(QStringLiteral("zz")).isEmpty());
}

TEST_F(Tree_View_Operations, Search_And_Select_Selects_Or_Tells_Why_Not)
{
    P_Fill();
    auto& messages = vntest::F_Messages();
    EXPECT_FALSE(fTree->F_Search_n_Select(QString(), true));
    EXPECT_FALSE(fTree->F_Search_n_Select(QStringLiteral("Zed"), true));
    EXPECT_EQ(messages.F_Texts(), QStringList({QStringLiteral("조회 단어를 넣어주시겠습니까 ?"),
                                               QStringLiteral("조회 결과가 없습니다.")}));
    EXPECT_EQ(messages.aShown().first()._Mother_Form, &fForm);
    EXPECT_EQ(fTree->F_Selected(), nullptr);

    EXPECT_TRUE(fTree->F_Search_n_Select(QStringLiteral("b"), true));
    EXPECT_EQ(fTree->F_Selected(), F_Node("B"));
    // With false the search fails silently, so the count of messages stays at 2.
    EXPECT_FALSE(fTree->F_Search_n_Select(QStringLiteral("Zed"), false));
    EXPECT_EQ(messages.aShown().size(), 2);
}

TEST_F(Tree_View_Operations, Unique_Alias_Name_Counts_From_Zero_Past_The_Aliases_In_Use)
{
    P_Fill();
    // The given text gets the first free number: Host0 at first, then Host2 once Host0 and Host1
    // are taken.
    EXPECT_EQ(fTree->F_Unigue_Alias_Name(QStringLiteral("Host")), QStringLiteral("Host0"));
    F_Add_Under(F_Node("Net"), nt_Item, QStringLiteral("D"), QStringLiteral("Host0"));
    F_Add_Under(F_Node("Net"), nt_Item, QStringLiteral("E"), QStringLiteral("Host1"));
    EXPECT_EQ(fTree->F_Unigue_Alias_Name(QStringLiteral("Host")), QStringLiteral("Host2"));
}

TEST_F(Tree_View_Operations, Rename_Refuses_Without_Selection_Or_With_A_Name_In_Use)
{
    P_Fill();
    auto& messages = vntest::F_Messages();
    // An empty new name is refused before the selection is looked at, and without a message.
    EXPECT_FALSE(fTree->F_Rename(QString(), QString()));
    EXPECT_TRUE(messages.aShown().isEmpty());

    EXPECT_FALSE(fTree->F_Rename(QStringLiteral("Z"), QString()));
    fTree->P_Select_n_Scroll(F_Node("B"));
    // B's own present name counts as in use too, and "c" collides with C because case is ignored.
    // Both are allowed once equal names are enabled, as the end of the test shows for B.
    EXPECT_FALSE(fTree->F_Rename(QStringLiteral("B"), QString()));
    EXPECT_FALSE(fTree->F_Rename(QStringLiteral("c"), QString()));
    EXPECT_EQ(messages.F_Texts(), QStringList({QStringLiteral("대상을 선택해 주시겠습니까 ?"),
                                               QStringLiteral("동일한 이름의 항목이 존재합니다 !"),
                                               QStringLiteral("동일한 이름의 항목이 존재합니다 !")}));
    EXPECT_NE(F_Node("B"), nullptr);

    fTree->P_Set_Is_Item_Multi_Exist(true);
    EXPECT_TRUE(fTree->F_Rename(QStringLiteral("B"), QString()));
}

TEST_F(Tree_View_Operations, Rename_Changes_Name_Alias_And_Caption_And_Resorts)
{
    fTree->P_Set_Is_Auto_Sort(true);
    P_Fill();
    fTree->P_Select_n_Scroll(F_Node("A"));
    // An empty alias leaves the old one alone: the node becomes Z but keeps "Alias-A". Sorting
    // then puts it behind B within LAN.
    EXPECT_TRUE(fTree->F_Rename(QStringLiteral("Z"), QString()));
    TvnTreeNode* renamed = F_Node("Z");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->aData()->_Alias, QStringLiteral("Alias-A"));
    EXPECT_EQ(renamed->text(0), QStringLiteral("Z"));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..B", "..Z", ".C"}));

    fTree->P_Set_Is_Show_Alias(true);
    // The node is still selected after the sort, so this renames it again. With aliases shown, the
    // caption comes from the alias "Shown" and not from the name Y.
    EXPECT_TRUE(fTree->F_Rename(QStringLiteral("Y"), QStringLiteral("Shown")));
    EXPECT_EQ(renamed->text(0), QStringLiteral("Shown"));
    EXPECT_EQ(renamed->aData()->_Name, QStringLiteral("Y"));
}

TEST_F(Tree_View_Operations, Deleting_A_Node_Asks_The_Question_Of_Its_Kind)
{
    struct TCase
    {
        const char* _Name;
        int _Answer;
        const char* _Question;  // "" for none
        bool _Is_Deleted;
    };
    const QString delete_question = F_Word(QStringLiteral("WD0814"));
    const QString group_question = QStringLiteral("그룹에 속한 항목이 있습니다.\r\n삭제 하시겠습니까 ?");
    // The answer matters when a question is asked. "Empty" is a group without children, so it is
    // deleted without one, even though the waiting answer is No.
    const QList<TCase> cases = {
        {"B", mrOk, "item", true},
        {"B", mrNo, "item", false},
        {"LAN", mrOk, "group", true},
        {"LAN", mrNo, "group", false},
        {"Empty", mrNo, "", true},
    };
    for (const TCase& test_case : cases) {
        SCOPED_TRACE(std::string(test_case._Name) + std::to_string(test_case._Answer));
        fTree->P_Free_Data_with_No_Warning(true);
        P_Fill();
        F_Add_Under(F_Node("Net"), nt_Group, QStringLiteral("Empty"));
        const int before = static_cast<int>(fTree->F_Nodes().size());
        auto& messages = vntest::F_Messages();
        // Comes after the fill, so that only messages of the deletion are compared below.
        messages.P_Reset();
        messages.P_Set_Default_Answer(test_case._Answer);

        TvnTreeNode* node = F_Node(QString::fromUtf8(test_case._Name));
        // Read before the deletion, because the node may be gone afterwards. For LAN this is 2, so
        // an agreed deletion takes 1 + 2 nodes from the tree.
        const int children = node->childCount();
        EXPECT_EQ(fTree->F_Delete(node, true), test_case._Is_Deleted);

        const QString kind = QString::fromUtf8(test_case._Question);
        const QStringList expected = kind.isEmpty() ? QStringList()
                                     : QStringList(kind == QStringLiteral("item") ? delete_question : group_question);
        EXPECT_EQ(messages.F_Texts(), expected);
        EXPECT_EQ(F_Node(QString::fromUtf8(test_case._Name)) == nullptr, test_case._Is_Deleted);
        EXPECT_EQ(fTree->F_Nodes().size(), before - (test_case._Is_Deleted ? 1 + children : 0));
    }
}

TEST_F(Tree_View_Operations, Delete_Without_A_Node_Or_By_An_Index_Outside_The_Tree_Deletes_Nothing)
{
    P_Fill();
    // The cast picks the overload for nodes, as F_Delete also takes an index or a name.
    EXPECT_FALSE(fTree->F_Delete(static_cast<TvnTreeNode*>(nullptr), true));
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList(QStringLiteral("삭제할 대상을 선택해 주시겠습니까 ?")));
    // Five nodes have the indexes 0 to 4 in tree order, so 5 is the first one past the end. The
    // index runs across levels: 4 is C under Net, and then 3 is B under LAN.
    for (const int index : {-1, 5, 99}) {
        EXPECT_FALSE(fTree->F_Delete(index, false)) << index;
    }
    EXPECT_EQ(fTree->F_Nodes().size(), 5);
    EXPECT_TRUE(fTree->F_Delete(4, false));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..A", "..B"}));
    EXPECT_TRUE(fTree->F_Delete(3, false));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..A"}));
}

TEST_F(Tree_View_Operations, Delete_By_Name_Tells_Of_No_Name_And_No_Match)
{
    P_Fill();
    auto& messages = vntest::F_Messages();
    EXPECT_FALSE(fTree->F_Delete(QString(), true));
    EXPECT_FALSE(fTree->F_Delete(QStringLiteral("Zed"), true));
    EXPECT_EQ(messages.F_Texts(), QStringList({QStringLiteral("삭제할 대상 문자를 지정해 주시겠습니까 ?"),
                                               QStringLiteral("해당하는 항목이 없습니다 !")}));
    EXPECT_TRUE(fTree->F_Delete(QStringLiteral("c"), false));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..A", "..B"}));
}

TEST_F(Tree_View_Operations, Delete_By_A_Name_Of_Several_Nodes_Asks_With_The_Count)
{
    fTree->P_Set_Is_Item_Multi_Exist(true);
    for (const int answer : {mrNo, mrOk}) {
        SCOPED_TRACE(answer);
        fTree->P_Free_Data_with_No_Warning(true);
        P_Fill();
        F_Add_Under(F_Node("Net"), nt_Item, QStringLiteral("a"));
        auto& messages = vntest::F_Messages();
        messages.P_Reset();
        messages.P_Set_Default_Answer(answer);
        // One question covers both matches and names their count. Refusing it keeps both nodes,
        // and agreeing deletes both.
        EXPECT_EQ(fTree->F_Delete(QStringLiteral("A"), true), answer == mrOk);
        EXPECT_EQ(messages.F_Texts(),
                  QStringList(QStringLiteral("삭제할 대상이 복수개 입니다. (2)\r\n그래도 삭제 하시겠습니까 ?")));
        EXPECT_EQ(fTree->F_Search_Multi(QStringLiteral("a")).size(), answer == mrOk ? 0 : 2);
    }
}

TEST_F(Tree_View_Operations, Delete_By_A_Name_Of_A_Group_And_Its_Own_Child_Deletes_Both_Once)
{
    fTree->P_Set_Is_Item_Multi_Exist(true);
    P_Fill();
    F_Add_Under(F_Node("LAN"), nt_Item, QStringLiteral("lan"));
    vntest::F_Messages().P_Set_Default_Answer(mrOk);
    // Both LAN and its child "lan" match. Deleting the group takes the child with it, so the child
    // must not be deleted a second time through the list of matches. Two messages appear, one more
    // than for two plain items of the same name.
    EXPECT_TRUE(fTree->F_Delete(QStringLiteral("LAN"), true));
    EXPECT_EQ(vntest::F_Messages().aShown().size(), 2);
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".C"}));
}

TEST_F(Tree_View_Operations, Delete_All_And_Delete_Selected_Ask_First)
{
    P_Fill();
    auto& messages = vntest::F_Messages();
    // Answers are used in order: the first call is refused and leaves all five nodes, and the
    // second empties the tree.
    messages.P_Queue_Answers({mrNo, mrOk});
    EXPECT_FALSE(fTree->F_Delete_All(true));
    EXPECT_EQ(fTree->F_Nodes().size(), 5);
    ASSERT_EQ(messages.aShown().size(), 1);
    EXPECT_EQ(messages.aShown().first()._Text, QStringLiteral("모두 삭제 하시겠습니까 ?"));
    EXPECT_EQ(messages.aShown().first()._Message_Type, TEnum_Message_Type::mt_Warning);
    EXPECT_TRUE(fTree->F_Delete_All(true));
    EXPECT_TRUE(fTree->F_Nodes().isEmpty());

    P_Fill();
    messages.P_Reset();
    messages.P_Set_Default_Answer(mrOk);
    fTree->P_Set_Is_Multi_Select(true);
    // Nothing is selected, so this fails without a message. One selected node gets the plain
    // question and two get the one for deleting all, which makes two texts for three calls.
    EXPECT_FALSE(fTree->F_Delete_Selected(true));
    F_Node("A")->setSelected(true);
    EXPECT_TRUE(fTree->F_Delete_Selected(true));
    F_Node("B")->setSelected(true);
    F_Node("C")->setSelected(true);
    EXPECT_TRUE(fTree->F_Delete_Selected(true));
    EXPECT_EQ(messages.F_Texts(),
              QStringList({QStringLiteral("삭제 하시겠습니까 ?"), QStringLiteral("모두 삭제 하시겠습니까 ?")}));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN"}));
}

TEST_F(Tree_View_Operations, Delete_SubItem_Stops_At_The_First_Refusal)
{
    P_Fill();
    auto& messages = vntest::F_Messages();
    // A is deleted on the first answer and B refused on the second. The result is false, yet A is
    // not brought back. The later call on Net removes its children with all below them and keeps
    // Net itself.
    messages.P_Queue_Answers({mrOk, mrNo});
    EXPECT_FALSE(fTree->F_Delete_SubItem(F_Node("LAN"), true));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..B", ".C"}));
    EXPECT_TRUE(fTree->F_Delete_SubItem(F_Node("Net"), false));
    EXPECT_EQ(F_Outline(), QStringList({"Net"}));
}

TEST_F(Tree_View_Operations, Root_Lines_Follow_The_Node_Count_After_Deleting)
{
    fTree->P_Set_Is_Show_Root(true);
    F_Add_Under(nullptr, nt_Root, QStringLiteral("One"));
    F_Add_Under(nullptr, nt_Root, QStringLiteral("Two"));
    EXPECT_TRUE(fTree->rootIsDecorated());
    EXPECT_TRUE(fTree->F_Delete(QStringLiteral("Two"), false));
    // Of two nodes one is left, and a lone node shows no root lines even though they are switched
    // on.
    EXPECT_FALSE(fTree->rootIsDecorated());
}

TEST_F(Tree_View_Operations, The_Last_Selected_Node_Is_Found_Again_After_A_Refill)
{
    // The temporary folder is set before the tables are created, and the tables before the last
    // selection is used, so the test works on its own storage.
    vntest::P_Use_Temp_Core_Folder();
    gIs_Need_Table_Update = true;
    TvnCreate_Table().P_Create_Core_Tables();
    fTree->P_Set_Is_Use_Last_Select(true);
    P_Fill();
    // Nothing has been remembered yet, so the result is false, but a node is selected all the
    // same: C, the last one in the tree.
    EXPECT_FALSE(fTree->F_Select_Last_Selected());
    EXPECT_EQ(fTree->F_Selected(), F_Node("C"));

    fTree->P_Select_n_Scroll(F_Node("B"));
    fTree->P_Save_Last_Select();
    // Destroys the nodes and with them the remembered pointer. The refill makes new nodes, so B
    // can be found again only through what was saved, not through its old address.
    fTree->P_Free_Data_with_No_Warning(true);
    EXPECT_EQ(fTree->aLast_Selected_TreeNode(), nullptr);
    P_Fill();
    EXPECT_TRUE(fTree->F_Select_Last_Selected());
    EXPECT_EQ(fTree->F_Selected(), F_Node("B"));
    EXPECT_EQ(fTree->aLast_Selected_TreeNode(), F_Node("B"));

    // A remembered node that is deleted is forgotten; its name then finds nothing.
    EXPECT_TRUE(fTree->F_Delete(F_Node("B"), false));
    EXPECT_EQ(fTree->aLast_Selected_TreeNode(), nullptr);
    EXPECT_FALSE(fTree->F_Select_Last_Selected());
    EXPECT_EQ(fTree->F_Selected(), F_Node("C"));
}

TEST_F(Tree_View_Operations, Selected_Nodes_Are_Listed_In_Tree_Order_With_Their_Indexes)
{
    P_Fill();
    fTree->P_Set_Is_Multi_Select(true);
    // Selected in reverse on purpose: the list follows the tree, not the order of selecting. The
    // indexes count the whole tree from zero: Net 0, LAN 1, A 2, B 3, C 4.
    F_Node("C")->setSelected(true);
    F_Node("A")->setSelected(true);
    const QList<TvnTreeNode*> selected = fTree->F_List_Of_Selected_TreeNode();
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[0], F_Node("A"));
    EXPECT_EQ(selected[1], F_Node("C"));
    EXPECT_EQ(fTree->F_SelectedIndex_sList(), QStringList({"2", "4"}));
    EXPECT_EQ(fTree->F_Node_At(4), F_Node("C"));
    EXPECT_EQ(fTree->F_Node_At(5), nullptr);
}

TEST_F(Tree_View_Operations, Neighbours_Of_A_Node)
{
    P_Fill();
    EXPECT_EQ(fTree->F_Next_TreeNode(F_Node("B")), F_Node("C"));
    // C is the last node and has no successor, so the one before it is returned instead.
    EXPECT_EQ(fTree->F_Next_TreeNode(F_Node("C")), F_Node("B"));
    EXPECT_EQ(fTree->F_Next_TreeNode(nullptr), nullptr);

    EXPECT_EQ(fTree->F_TreeNode_Next_o_Prev(F_Node("A"), true), F_Node("B"));
    // The neighbours here are not plain tree order. From Net, forward gives B and backward gives
    // A, and going back from A gives Net, passing over the group LAN that stands between them.
    EXPECT_EQ(fTree->F_TreeNode_Next_o_Prev(F_Node("Net"), true), F_Node("B"));
    EXPECT_EQ(fTree->F_TreeNode_Next_o_Prev(F_Node("B"), false), F_Node("A"));
    EXPECT_EQ(fTree->F_TreeNode_Next_o_Prev(F_Node("A"), false), F_Node("Net"));
    EXPECT_EQ(fTree->F_TreeNode_Next_o_Prev(F_Node("Net"), false), F_Node("A"));
}

TEST_F(Tree_View_Operations, Item_Names_Compared_With_A_List)
{
    P_Fill();
    struct TCase
    {
        QStringList _List;
        bool _Is_Changed;
    };
    // Only the items A, B and C count, not Net or LAN, and their order in the list does not
    // matter. A missing name, a replaced one with the same count, and an additional one are each a
    // change.
    const QList<TCase> cases = {
        {{"C", "A", "B"}, false},
        {{"C", "A"}, true},
        {{"C", "A", "X"}, true},
        {{"C", "A", "B", "D"}, true},
    };
    for (TCase test_case : cases) {
        EXPECT_EQ(fTree->F_Is_Change_By_Compare_With_sList(test_case._List, false), test_case._Is_Changed)
            << test_case._List.join(',').toStdString();
    }
}

TEST_F(Tree_View_Operations, Change_Is_Reported_Once_Per_Node_And_A_Parked_Handler_Comes_Back)
{
    P_Fill();
    QStringList reported;
    fTree->P_Set_On_Change([&](QObject*, TvnTreeNode* xcNode) { reported << F_Node_Name(xcNode); });
    fTree->P_Select_n_Scroll(F_Node("A"));
    // Selecting A again reports nothing, as it was the last node reported. P_Unselect_All is
    // silent as well and leaves the handler in place, so B is reported next.
    fTree->P_Select_n_Scroll(F_Node("A"));
    fTree->P_Unselect_All();
    EXPECT_TRUE(fTree->aOn_Change() != nullptr);
    fTree->P_Select_n_Scroll(F_Node("B"));
    EXPECT_EQ(reported, QStringList({"A", "B"}));
    EXPECT_EQ(fTree->aLast_TreeNode(), F_Node("B"));
}

}  // namespace
