/*
 * Drives a real tree view through adding, refusing, captioning, sorting, image switching, deleting
 * and remembering nodes. F_Add takes no parent: the selected node decides where a new one goes, so
 * the helpers select first and add second, and the order of steps shapes the tree. A refused add
 * returns null, and its text, when asked for, lands in the list behind vntest::F_Messages(), which
 * P_Reset empties between steps. The last test stands outside the fixture, with two trees in turn
 * and stored settings.
 */
#include "controls/label.h"
#include "controls/views/tree_view.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "tests/support/test_environment.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Node_Type;

// Ids are derived from names, so "LAN" gets "u-LAN" and a check can work the id out again. Equal
// names share an id: in the first test root "Net" and the group "Net" below "LAN" both carry
// "u-Net".
TParameter_Node F_Parameter(TEnum_Node_Type xcType, const QString& xcName, const QString& xcAlias = QString())
{
    TParameter_Node parameter;
    parameter._Node_Type = xcType;
    parameter._Name = xcName;
    parameter._Unique_ID = QStringLiteral("u-") + xcName;
    parameter._Alias = xcAlias;
    return parameter;
}

// Counts the node data objects alive, so a test sees that a node frees its data.
class TCounting_Data : public TData_TreeNode
{
public:
    TCounting_Data() { ++fAlive; }
    ~TCounting_Data() override { --fAlive; }
    // Shared by all instances and never reset, so an object leaked in one test would shift the
    // counts of the next.
    static inline int fAlive = 0;
};

// A form holding one tree view named "Menu".
class Tree_View : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.setObjectName(QStringLiteral("TForm_Configuration"));
        fTree = new TvnTreeView(&fForm);
        fTree->P_Set_Name(QStringLiteral("Menu"));
    }

    // Selects the node of that name first (none for an empty name), then adds.
    TvnTreeNode* F_Add_Under(const QString& xcSelect, TEnum_Node_Type xcType, const QString& xcName)
    {
        if (xcSelect.isEmpty()) {
            // Qt keeps the current item and the selection as separate states, so both are dropped;
            // either could otherwise still serve as the target.
            fTree->setCurrentItem(nullptr);
            fTree->clearSelection();
        } else {
            // The search goes by the name in the node's data, so it still finds "LAN" when the
            // caption reads "LAN (2)".
            fTree->P_Select_n_Scroll(fTree->F_Search_on_Data(xcSelect));
        }
        return fTree->F_Add(F_Parameter(xcType, xcName), false, true);
    }

    // Root "Net" > group "LAN" > items "A", "B"; item "C" under the root.
    void P_Fill_Three_Levels()
    {
        F_Add_Under(QString(), nt_Root, QStringLiteral("Net"));
        F_Add_Under(QStringLiteral("Net"), nt_Group, QStringLiteral("LAN"));
        F_Add_Under(QStringLiteral("LAN"), nt_Item, QStringLiteral("A"));
        // A is an item, so B lands beside it in LAN, not below it.
        F_Add_Under(QStringLiteral("A"), nt_Item, QStringLiteral("B"));
        F_Add_Under(QStringLiteral("Net"), nt_Item, QStringLiteral("C"));
    }

    // Owns the tree as its Qt parent, so the fixture needs no TearDown.
    QWidget fForm;
    TvnTreeView* fTree = nullptr;
};

TEST_F(Tree_View, Fills_Three_Levels_By_Type_And_Selection_And_Refuses_With_The_Messages)
{
    struct TCase
    {
        const char* _Select;  // selected before adding; "" for none
        TEnum_Node_Type _Type;
        const char* _Name;
        const char* _Parent;  // expected parent; "" for top level, nullptr for refused
        const char* _Message; // expected message; "" for none
    };
    // The rows run on one growing tree, so their order is part of the test. "I0" is refused twice
    // with different texts: at first the tree is empty, later "Net" exists but nothing is
    // selected.
    const TCase cases[] = {
        {"", nt_Group, "G0", nullptr, "그룹을 먼저 추가해 주셔야 합니다."},
        {"", nt_Item, "I0", nullptr, "그룹을 먼저 추가해 주셔야 합니다."},
        {"", nt_Root, "Net", "", ""},
        {"", nt_Item, "I0", nullptr, "대상 Group 을 선택해 주시겠습니까 ?"},
        {"Net", nt_Group, "LAN", "Net", ""},
        {"LAN", nt_Item, "A", "LAN", ""},
        // An item selected: the new item goes beside it, under the same parent.
        {"A", nt_Item, "B", "LAN", ""},
        {"Net", nt_Item, "C", "Net", ""},
        // Names are unique in the whole tree for roots and items, whatever their case.
        {"", nt_Root, "c", nullptr, "이미 존재하는 이름입니다.\r\nc"},
        // The very first node is compared like every other node.
        {"", nt_Root, "NET", nullptr, "이미 존재하는 이름입니다.\r\nNET"},
        {"Net", nt_Item, "a", nullptr, "이미 존재하는 이름입니다.\r\na"},
        // Groups only among the siblings they would join.
        {"Net", nt_Group, "LAN", nullptr, "이미 해당 그룹에 존재하는 이름입니다.\r\nLAN"},
        {"LAN", nt_Group, "Net", "LAN", ""},
        {"Net", nt_Item, "", nullptr, ""},
        {"", nt_Root, "Web", "", ""},
    };
    for (const TCase& c : cases) {
        // Texts pile up over the calls; without this a row would also see those of earlier rows.
        vntest::F_Messages().P_Reset();
        TvnTreeNode* node = F_Add_Under(QString::fromUtf8(c._Select), c._Type, QString::fromUtf8(c._Name));
        const QString message = QString::fromUtf8(c._Message);
        EXPECT_EQ(vntest::F_Messages().F_Texts(), message.isEmpty() ? QStringList() : QStringList{message})
            << c._Name;
        if (!c._Parent) {
            EXPECT_EQ(node, nullptr) << c._Name;
            continue;
        }
        ASSERT_NE(node, nullptr) << c._Name;
        EXPECT_EQ(node->aData()->_Node_Type, c._Type);
        EXPECT_EQ(node->aData()->_Unique_ID, QStringLiteral("u-") + QString::fromUtf8(c._Name));
        // Qt gives a top-level item no parent item; the null string used then compares equal to
        // the empty text of the "" rows.
        const QTreeWidgetItem* parent = node->parent();
        EXPECT_EQ(parent ? parent->text(0) : QString(), QString::fromUtf8(c._Parent)) << c._Name;
    }
    EXPECT_EQ(fTree->F_Amount(nt_Root), 2);
    EXPECT_EQ(fTree->F_Amount(nt_Group), 2);
    EXPECT_EQ(fTree->F_Amount(nt_Item), 3);
    EXPECT_EQ(fTree->F_Amount_Of_Top_Level(), 2);
    // The flag chooses between direct children and the whole subtree: LAN and C give 2, and A, B
    // and the inner Net raise it to 5. The inner group of the same name is empty, so these numbers
    // also show that the root is the one found.
    EXPECT_EQ(fTree->F_Amount_In_Group(QStringLiteral("Net"), false), 2);
    EXPECT_EQ(fTree->F_Amount_In_Group(QStringLiteral("Net"), true), 5);
}

TEST_F(Tree_View, Refuses_Without_A_Message_When_None_Is_Asked_And_Keeps_The_Limits)
{
    EXPECT_EQ(fTree->F_Add(F_Parameter(nt_Group, QStringLiteral("G")), false, false), nullptr);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().isEmpty());

    fTree->P_Set_Max_Items(2);
    // The limit counts every node but one: after Net, LAN and A the tree is full.
    P_Fill_Three_Levels();
    // Net, LAN and A are three nodes, and 3 - 1 reaches the limit of 2, so B and C are both
    // refused.
    EXPECT_EQ(fTree->F_Amount(nt_Item), 1);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().contains(QStringLiteral("현재 허용된 최대치를 사용하고 계십니다.")));

    // Zero lifts the limit: D is accepted below although the tree already holds three nodes.
    fTree->P_Set_Max_Items(0);
    fTree->P_Set_Max_Group_Depth(1);
    vntest::F_Messages().P_Reset();
    // With item A selected the group would go beside it, inside LAN and one level deeper than LAN
    // itself. The depth limit binds groups alone, so item D still enters LAN.
    EXPECT_EQ(F_Add_Under(QStringLiteral("A"), nt_Group, QStringLiteral("Deep")), nullptr);
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{QStringLiteral("더 깊이 그룹을 생성하실 수 없습니다.")});
    EXPECT_NE(F_Add_Under(QStringLiteral("LAN"), nt_Item, QStringLiteral("D")), nullptr);
}

TEST_F(Tree_View, Allows_Equal_Names_When_Multi_Exist_And_Shows_Root_Lines_From_The_Second_Node)
{
    F_Add_Under(QString(), nt_Root, QStringLiteral("Net"));
    EXPECT_FALSE(fTree->rootIsDecorated());
    F_Add_Under(QStringLiteral("Net"), nt_Item, QStringLiteral("A"));
    EXPECT_TRUE(fTree->rootIsDecorated());
    fTree->P_Set_Is_Item_Multi_Exist(true);
    // The name equals that of an item, which the default setting refuses even for a root, as "c"
    // against "C" in the first test.
    EXPECT_NE(F_Add_Under(QString(), nt_Root, QStringLiteral("A")), nullptr);
    EXPECT_TRUE(vntest::F_Messages().F_Texts().isEmpty());
}

TEST_F(Tree_View, Captions_Show_Alias_Or_Name_With_Count_And_Serials)
{
    P_Fill_Three_Levels();
    TvnTreeNode* net = fTree->F_Search_on_Data(QStringLiteral("Net"));
    net->aData()->_Alias = QStringLiteral("Network");
    fTree->P_Set_Is_Show_Alias(true);
    // The count covers direct children: LAN and C make 2, while A and B count for LAN. A node
    // without an alias falls back to its name, and an item shows no count.
    EXPECT_EQ(net->text(0), QStringLiteral("Network (2)"));
    EXPECT_EQ(fTree->F_Search_on_Data(QStringLiteral("LAN"))->text(0), QStringLiteral("LAN (2)"));
    EXPECT_EQ(fTree->F_Search_on_Data(QStringLiteral("A"))->text(0), QStringLiteral("A"));
    fTree->P_Set_Is_Show_Alias(false);
    EXPECT_EQ(net->text(0), QStringLiteral("Net (2)"));

    // Tree order Net, LAN, A, B, C: a group restarts the numbering.
    fTree->aIs_Serial_on_Item = true;
    // The switch above is a plain assignment, so this call is what rebuilds the captions.
    fTree->P_Show_Total_n_Alias();
    QStringList captions;
    for (const TvnTreeNode* node : fTree->F_Nodes()) {
        captions << node->text(0);
    }
    // The numbering runs on across levels: C sits under Net, yet it follows B and gets 3.
    EXPECT_EQ(captions, (QStringList{"Net (2)", "LAN (2)", "A (1)", "B (2)", "C (3)"}));

    TvnLabel label(&fForm);
    label.P_Set_Title(QStringLiteral("Menu"));
    fTree->P_Set_Control_For_Show_Total(&label);
    const struct
    {
        TEnum_Show_Option _Option;
        const char* _Caption;
    } totals[] = {{TEnum_Show_Option::so_Item_Total, "Menu (3) "},
                  {TEnum_Show_Option::so_Group_Total, "Menu (1) "},
                  {TEnum_Show_Option::so_Root_Total, "Menu (1) "},
                  {TEnum_Show_Option::so_Total, "Menu (5) "}};
    // The title stays the base text: each call replaces the previous count instead of appending to
    // it. The 3 items, 1 group and 1 root add up to the 5 of so_Total.
    for (const auto& total : totals) {
        fTree->P_Show_Total(total._Option, nullptr);
        EXPECT_EQ(label.text(), QString::fromUtf8(total._Caption)) << F_Enum_Name(total._Option).toStdString();
    }
}

TEST_F(Tree_View, Sorts_Every_Level_By_Name_With_Items_First_Or_Last)
{
    // The names mix cases on purpose of order: by character code "Z" would precede "m", so the
    // expected lists hold only when case is ignored.
    F_Add_Under(QString(), nt_Root, QStringLiteral("R"));
    F_Add_Under(QStringLiteral("R"), nt_Item, QStringLiteral("b"));
    F_Add_Under(QStringLiteral("R"), nt_Group, QStringLiteral("Z"));
    F_Add_Under(QStringLiteral("R"), nt_Item, QStringLiteral("A"));
    F_Add_Under(QStringLiteral("R"), nt_Group, QStringLiteral("m"));
    F_Add_Under(QString(), nt_Root, QStringLiteral("Q"));
    const struct
    {
        bool _Is_Item_First;
        bool _Is_Ascending;  // True orders Z to A
        QStringList _Roots;
        QStringList _Children;
    } cases[] = {
        {false, false, {"Q", "R"}, {"m", "Z", "A", "b"}},
        {true, false, {"Q", "R"}, {"A", "b", "m", "Z"}},
        {false, true, {"R", "Q"}, {"Z", "m", "b", "A"}},
        {true, true, {"R", "Q"}, {"b", "A", "Z", "m"}},
    };
    for (const auto& c : cases) {
        fTree->P_Set_Is_Sort_Item_First(c._Is_Item_First);
        fTree->P_Set_Is_Ascending_Sort(c._Is_Ascending);
        // Groups and items are sorted as two blocks. The direction turns the names within a block,
        // not the blocks: with items last and the order reversed, Z and m still precede b and A.
        fTree->P_Sort();
        QStringList roots;
        for (int index = 0; index < fTree->topLevelItemCount(); ++index) {
            roots << fTree->topLevelItem(index)->text(0);
        }
        const TvnTreeNode* root = fTree->F_Search_on_Root(QStringLiteral("R"));
        QStringList children;
        for (int index = 0; index < root->childCount(); ++index) {
            children << static_cast<const TvnTreeNode*>(root->child(index))->aData()->_Name;
        }
        EXPECT_EQ(roots, c._Roots) << c._Is_Item_First << c._Is_Ascending;
        EXPECT_EQ(children, c._Children) << c._Is_Item_First << c._Is_Ascending;
    }
}

TEST_F(Tree_View, Frees_Node_Data_With_Its_Node_But_Never_The_Extra_Data)
{
    P_Fill_Three_Levels();
    // Owned by the form and shared by all five nodes; a node that deleted it would leave the
    // others with a dangling pointer.
    auto* extra = new QObject(&fForm);
    for (TvnTreeNode* node : fTree->F_Nodes()) {
        auto data = std::make_unique<TCounting_Data>();
        // Carried over because the searches below go by this name, and read before P_Set_Data
        // replaces the data it comes from.
        data->_Name = node->aData()->_Name;
        data->_Extra_Data = extra;
        node->P_Set_Data(std::move(data));
    }
    EXPECT_EQ(TCounting_Data::fAlive, 5);
    // Deleting a Qt tree item takes it out of the tree together with its children. B lowers 5 to
    // 4; LAN then goes with A, which leaves Net and C.
    delete fTree->F_Search_on_Data(QStringLiteral("B"));
    EXPECT_EQ(TCounting_Data::fAlive, 4);
    delete fTree->F_Search_on_Data(QStringLiteral("LAN"));  // with its child
    EXPECT_EQ(TCounting_Data::fAlive, 2);

    fTree->P_Init(TEnum_Clear_Type::ct_Clear);
    fTree->P_Finish(TEnum_Show_Option::so_None);
    EXPECT_EQ(TCounting_Data::fAlive, 0);
    EXPECT_EQ(fTree->topLevelItemCount(), 0);

    P_Fill_Three_Levels();
    fTree->F_Nodes().first()->P_Set_Data(std::make_unique<TCounting_Data>());
    fTree->F_Nodes().first()->aData()->_Extra_Data = extra;
    // A dying widget leaves its parent's child list, so the form does not delete the tree a second
    // time.
    delete fTree;
    EXPECT_EQ(TCounting_Data::fAlive, 0);
    QPointer<QObject> kept(extra);
    EXPECT_FALSE(kept.isNull());
}

TEST_F(Tree_View, Gives_Each_Node_The_Images_Of_Its_Type_And_Marks_The_Root_Of_The_Selected_Item)
{
    // Groups get no selected index here, which shows as -1 in the pair of LAN below.
    fTree->P_Set_Root_ImageIndex(3);
    fTree->P_Set_Root_SelectedIndex(4);
    fTree->P_Set_Group_ImageIndex(5);
    fTree->P_Set_Item_ImageIndex(7);
    fTree->P_Set_Item_SelectedIndex(8);
    P_Fill_Three_Levels();
    F_Add_Under(QString(), nt_Root, QStringLiteral("Web"));
    const auto images = [this](const char* xcName) {
        const TvnTreeNode* node = fTree->F_Search_on_Data(QString::fromUtf8(xcName));
        return std::pair{node->aImageIndex(), node->aSelectedIndex()};
    };
    EXPECT_EQ(images("Net"), std::pair(3, 4));
    EXPECT_EQ(images("LAN"), std::pair(5, -1));
    EXPECT_EQ(images("A"), std::pair(7, 8));

    // Switching is off until a bulk fill has finished.
    fTree->P_Select_n_Scroll(fTree->F_Search_on_Data(QStringLiteral("C")));
    EXPECT_EQ(images("Net"), std::pair(3, 4));
    // ct_None keeps the nodes, so this empty bulk fill changes nothing but the switching, which is
    // on afterwards.
    fTree->P_Init(TEnum_Clear_Type::ct_None);
    fTree->P_Finish(TEnum_Show_Option::so_None);
    fTree->P_Select_n_Scroll(fTree->F_Search_on_Data(QStringLiteral("B")));
    // The mark goes to the direct parent of the selected item, here the group LAN, which takes the
    // root's selected index 4 in both places. The top-level Net and Web show the root's normal
    // index 3 in both, and B keeps its own pair.
    EXPECT_EQ(images("LAN"), std::pair(4, 4));
    EXPECT_EQ(images("Net"), std::pair(3, 3));
    EXPECT_EQ(images("Web"), std::pair(3, 3));
    EXPECT_EQ(images("B"), std::pair(7, 8));
}

TEST_F(Tree_View, Bulk_Fill_Parks_The_Change_Event_And_Shows_The_Total)
{
    int changes = 0;
    fTree->P_Set_On_Change([&changes](QObject*, TvnTreeNode*) { ++changes; });
    TvnLabel label(&fForm);
    label.P_Set_Title(QStringLiteral("Files"));
    fTree->P_Set_Control_For_Show_Total(&label);
    fTree->P_Init(TEnum_Clear_Type::ct_Clear);
    P_Fill_Three_Levels();
    // The fill selects a node before four of its five adds, so zero shows that these selections
    // raised no event.
    EXPECT_EQ(changes, 0);
    fTree->P_Finish(TEnum_Show_Option::so_Item_Total);
    EXPECT_EQ(label.text(), QStringLiteral("Files (3) "));
    EXPECT_TRUE(fTree->aIs_Change_ImageIndex());
    fTree->P_Select_n_Scroll(fTree->F_Search_on_Data(QStringLiteral("C")));
    // One event for the selection just made; P_Finish did not deliver the parked ones late.
    EXPECT_EQ(changes, 1);
}

TEST(Tree_View_State, Remembers_The_Last_Selected_Node_Under_The_Form_And_Tree_Name)
{
    // The temporary folder is chosen first and the tables are created next, before a tree stores
    // or reads its selection.
    vntest::P_Use_Temp_Core_Folder();
    gIs_Need_Table_Update = true;
    TvnCreate_Table().P_Create_Core_Tables();
    QWidget form;
    form.setObjectName(QStringLiteral("TForm_Configuration"));
    // The root is selected before the items are added, which places both under it. Both trees get
    // the same name here and so share one stored entry.
    const auto fill = [](TvnTreeView& xvTree) {
        xvTree.P_Set_Name(QStringLiteral("Menu"));
        xvTree.F_Add(F_Parameter(nt_Root, QStringLiteral("Sounds")), false, false);
        xvTree.P_Select_n_Scroll(xvTree.F_Search_on_Root(QStringLiteral("Sounds")));
        xvTree.F_Add(F_Parameter(nt_Item, QStringLiteral("Alarm")), false, false);
        xvTree.F_Add(F_Parameter(nt_Item, QStringLiteral("Backup")), false, false);
    };
    {
        // Leaves scope before the second tree is built, so the selection passes between them
        // through storage alone.
        TvnTreeView tree(&form);
        fill(tree);
        tree.P_Set_Is_Use_Last_Select(true);
        tree.P_Select_n_Scroll(tree.F_Search_on_Data(QStringLiteral("Alarm")));
        tree.P_Save_Last_Select();
    }
    // The key joins the form's object name and the tree's name; renaming either one would address
    // another entry.
    EXPECT_EQ(F_Read_Component_String(QStringLiteral("TForm_Configuration-vnTreeView_Menu"),
                                      QStringLiteral("_Last_Selected_Name"), QString()),
              QStringLiteral("Alarm"));
    TvnTreeView tree(&form);
    fill(tree);
    // P_Set_Is_Use_Last_Select was never called on this tree, so the explicit call restores
    // without it.
    EXPECT_TRUE(tree.F_Select_Last_Selected());
    EXPECT_EQ(tree.F_Selected()->aData()->_Name, QStringLiteral("Alarm"));

    // A stored name no node carries: the last item is selected instead.
    P_Write_Component_String(QStringLiteral("TForm_Configuration-vnTreeView_Menu"),
                             QStringLiteral("_Last_Selected_Name"), QStringLiteral("Gone"));
    // False reports that the stored name was not found, even though a node ends up selected.
    EXPECT_FALSE(tree.F_Select_Last_Selected());
    EXPECT_EQ(tree.F_Selected()->aData()->_Name, QStringLiteral("Backup"));
}

}  // namespace
