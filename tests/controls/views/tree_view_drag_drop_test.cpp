/*
 * Checks how the tree view reacts to drags, key presses, clicks and right clicks, on a small tree
 * that is filled and expanded first. A drag is not played with mouse events: a node is selected,
 * the end of the drag is called with a point, and the tree's outline and two counters then show
 * what happened. Drops from other controls go through the acceptance query and the drop handler.
 * The context menu tests install handlers that build a menu when it opens, and read back the
 * entries of the menus that are visible.
 */
#include "controls/popup_menu.h"
#include "controls/views/list_view.h"
#include "tests/controls/views/tree_view_fixture.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using enum TEnum_Node_Type;

// The tree laid out and expanded, so that nodes have places to point at.
class Tree_View_Drag_Drop : public Tree_View_Fixture
{
protected:
    // The base set-up must run first, as it creates the tree that the rest configures. Expanding
    // follows the fill because the tests take their points from node rectangles, and a node under
    // a collapsed parent has none.
    void SetUp() override
    {
        Tree_View_Fixture::SetUp();
        fForm.resize(400, 400);
        fTree->resize(400, 400);
        fTree->P_Set_Is_Use_Drag_In(true);
        P_Fill();
        fTree->expandAll();
        fTree->aOn_Drag_Inside = [this](QObject*) { ++fInside; };
        fTree->aOn_Drag_Outside = [this](QObject*) { ++fOutside; };
    }

    QPoint F_Point_On(const QString& xcName) const { return fTree->visualItemRect(F_Node(xcName)).center(); }

    // Drags the node (as the only selected node) to the point and ends the drag there.
    void P_Drag(const QString& xcName, const QPoint& xcPoint)
    {
        // Selects first because P_End_Drag gets a point and no node: what is dragged is the
        // selected node. The false asks for a move, while true asks for a copy.
        fTree->P_Select_n_Scroll(F_Node(xcName));
        fTree->P_End_Drag(xcPoint, false);
    }

    int fInside = 0;
    int fOutside = 0;
};

TEST_F(Tree_View_Drag_Drop, A_Node_Dropped_On_Another_Goes_Right_After_It)
{
    // The tree starts as Net, LAN, A, B, C. C leaves level 1, lands between A and B at level 2,
    // and is still the selected node afterwards.
    P_Drag(QStringLiteral("C"), F_Point_On(QStringLiteral("A")));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..A", "..C", "..B"}));
    EXPECT_EQ(fInside, 1);
    EXPECT_EQ(fTree->F_Selected(), F_Node("C"));

    // With no node after it at its level, the dropped node becomes the target's last sibling.
    P_Drag(QStringLiteral("A"), F_Point_On(QStringLiteral("LAN")));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..C", "..B", ".A"}));
    EXPECT_EQ(fInside, 2);
}

TEST_F(Tree_View_Drag_Drop, Drops_That_Are_Refused_Leave_The_Tree_As_It_Was)
{
    const QStringList outline = F_Outline();
    P_Drag(QStringLiteral("LAN"), F_Point_On(QStringLiteral("A")));  // onto its own item
    P_Drag(QStringLiteral("LAN"), F_Point_On(QStringLiteral("LAN")));  // onto itself
    P_Drag(QStringLiteral("Net"), F_Point_On(QStringLiteral("C")));  // a root, not allowed to move
    P_Drag(QStringLiteral("C"), QPoint(5, 390));  // beside every node, no top-level drops
    EXPECT_EQ(F_Outline(), outline);
    EXPECT_EQ(fInside, 0);

    // A copy needs equal names to be allowed.
    fTree->P_Select_n_Scroll(F_Node("C"));
    // The copy would put a second C into the tree, which is refused until
    // P_Set_Is_Item_Multi_Exist allows equal names.
    fTree->P_End_Drag(F_Point_On(QStringLiteral("A")), true);
    EXPECT_EQ(F_Outline(), outline);
}

TEST_F(Tree_View_Drag_Drop, A_Drop_Outside_Tells_The_Form_And_Moves_Nothing)
{
    const QStringList outline = F_Outline();
    // The tree is 400 by 400, so this point lies outside it on both axes. The drop counts as
    // outside alone: one counter rises and the other stays at 0.
    P_Drag(QStringLiteral("C"), QPoint(-10, 500));
    EXPECT_EQ(fOutside, 1);
    EXPECT_EQ(fInside, 0);
    EXPECT_EQ(F_Outline(), outline);
}

TEST_F(Tree_View_Drag_Drop, Top_Level_Drops_And_Copies_Where_Allowed)
{
    // With this switch on, the free spot (5, 390), where a drop is refused by default, takes C out
    // of Net and makes it a second top-level node.
    fTree->P_Set_Is_Create_Root_Item(true);
    P_Drag(QStringLiteral("C"), QPoint(5, 390));
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..A", "..B", "C"}));

    fTree->P_Set_Is_Item_Multi_Exist(true);
    fTree->expandAll();
    fTree->P_Select_n_Scroll(F_Node("LAN"));
    // The copy lands right after C at C's level and brings its children A and B along, while the
    // source stays under Net. The tree grows from 5 to 8 nodes.
    fTree->P_End_Drag(F_Point_On(QStringLiteral("C")), true);
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..A", "..B", "C", "LAN", ".A", ".B"}));
    EXPECT_EQ(fTree->F_Search_Multi(QStringLiteral("LAN")).size(), 2);
}

TEST_F(Tree_View_Drag_Drop, The_Form_Decides_Over_A_Target)
{
    // The handler answers through its reference parameter. It takes items alone here, so A is
    // accepted and becomes the current target, while the group LAN is refused.
    fTree->aOn_Verify_Drag_Accept = [](TvnTreeNode* xcTarget, bool& xvIs_Accept) {
        xvIs_Accept = F_Node_Type(xcTarget) == nt_Item;
    };
    EXPECT_TRUE(fTree->F_Is_Drag_Accepted(fTree, F_Point_On(QStringLiteral("A"))));
    EXPECT_EQ(fTree->aCurrent_Target_Node(), F_Node("A"));
    EXPECT_FALSE(fTree->F_Is_Drag_Accepted(fTree, F_Point_On(QStringLiteral("LAN"))));

    // Without drops from inside only the listed foreign controls may drop, and never a tree.
    TvnListView list;
    TvnTreeView other_tree;
    fTree->P_Set_Is_Use_Drag_In(false);
    fTree->aList_For_DragDrop = {&list, &other_tree};
    EXPECT_TRUE(fTree->F_Is_Drag_Accepted(&list, QPoint()));
    EXPECT_FALSE(fTree->F_Is_Drag_Accepted(&other_tree, QPoint()));
    // Withdraws the permission the list view had a moment ago. It also leaves the tree without
    // pointers to the two local controls, which are destroyed before the fixture's tree.
    fTree->aList_For_DragDrop.clear();
    EXPECT_FALSE(fTree->F_Is_Drag_Accepted(&list, QPoint()));
}

TEST_F(Tree_View_Drag_Drop, List_View_Rows_Dropped_On_The_Tree_Reach_The_Form)
{
    TvnListView list;
    list.P_Set_Is_Multi_Select(true);
    list.F_Add_Title(QStringLiteral("one"), -1, -1);
    list.F_Add_Title(QStringLiteral("two"), -1, -1);
    QStringList received;
    fTree->aOn_Drag_In = [&](TvnListView* xcSource, QList<TvnListItem*>& xvRows) {
        EXPECT_EQ(xcSource, &list);
        for (const TvnListItem* row : xvRows) {
            received << row->text(0);
        }
    };
    fTree->P_Drag_Drop(&list);
    EXPECT_TRUE(received.isEmpty());
    // Rows count from zero, so this selects "two". The drop hands over the selected rows, which is
    // why the earlier one, without a selection, delivered no text.
    list.F_Item(1)->setSelected(true);
    fTree->P_Drag_Drop(&list);
    EXPECT_EQ(received, QStringList(QStringLiteral("two")));
}

TEST_F(Tree_View_Drag_Drop, Moving_To_First_Or_Last_Keeps_A_Node_Already_There)
{
    // False means last and true means first, among the node's own siblings. B is already last
    // under LAN, so nothing moves; with true it goes before A. Net is the sole top-level node and
    // stays where it is.
    fTree->P_Move_TreeNode_To_First_o_Last(F_Node("B"), false);
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..A", "..B", ".C"}));
    fTree->P_Move_TreeNode_To_First_o_Last(F_Node("B"), true);
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..B", "..A", ".C"}));
    fTree->P_Move_TreeNode_To_First_o_Last(F_Node("Net"), true);
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..B", "..A", ".C"}));

    fTree->P_Move_TreeNode_To(F_Node("C"), F_Node("A"), false);
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..B", "..C", "..A"}));
    fTree->P_Move_TreeNode_To(F_Node("LAN"), F_Node("A"), true);  // into itself: refused
    EXPECT_EQ(F_Outline(), QStringList({"Net", ".LAN", "..B", "..C", "..A"}));
}

TEST_F(Tree_View_Drag_Drop, Cloning_Copies_The_Whole_Tree_With_Its_Expanded_Groups)
{
    // Leaves one open and one closed parent for the clone to reproduce. The node list includes
    // nodes under a closed group, so the count is still 5 and index 2 is A.
    F_Node("LAN")->setExpanded(false);
    TvnTreeView copy;
    copy.P_Clone_From_TreeView(*fTree, nullptr);
    const QList<TvnTreeNode*> nodes = copy.F_Nodes();
    ASSERT_EQ(nodes.size(), 5);
    EXPECT_EQ(F_Node_Name(nodes[1]), QStringLiteral("LAN"));
    EXPECT_TRUE(nodes[0]->isExpanded());
    EXPECT_FALSE(nodes[1]->isExpanded());
    EXPECT_EQ(nodes[2]->aData()->_Unique_ID, QStringLiteral("u-A"));
    EXPECT_NE(nodes[2]->aData(), F_Node("A")->aData());
}

// ---- Keys and clicks ----

using Tree_View_Gestures = Tree_View_Drag_Drop;

TEST_F(Tree_View_Gestures, Keys_Trigger_Their_Actions_Some_Only_With_A_Selected_Node)
{
    QAction delete_action;
    QAction refresh_action;
    QAction return_action;
    QAction ctrl_return_action;
    QStringList triggered;
    for (QAction* action : {&delete_action, &refresh_action, &return_action, &ctrl_return_action}) {
        // The pointer is captured by value, as the loop variable does not outlive its pass. The
        // name is read when the action fires, so the names can be set after connecting.
        QObject::connect(action, &QAction::triggered, [&triggered, action] { triggered << action->objectName(); });
    }
    delete_action.setObjectName(QStringLiteral("delete"));
    refresh_action.setObjectName(QStringLiteral("refresh"));
    return_action.setObjectName(QStringLiteral("return"));
    ctrl_return_action.setObjectName(QStringLiteral("ctrl return"));
    fTree->aAction_Delete_on_KeyUp = &delete_action;
    fTree->aAction_F5 = &refresh_action;
    fTree->aAction_Return_on_KeyUp = &return_action;
    fTree->aAction_Return_with_Ctrl_on_KeyUp = &ctrl_return_action;

    fTree->clearSelection();
    QTest::keyClick(fTree, Qt::Key_Delete);
    QTest::keyClick(fTree, Qt::Key_Return);
    QTest::keyClick(fTree, Qt::Key_F5);
    EXPECT_EQ(triggered, QStringList(QStringLiteral("refresh")));

    fTree->P_Select_n_Scroll(F_Node("B"));
    QTest::keyClick(fTree, Qt::Key_Delete);
    QTest::keyClick(fTree, Qt::Key_Return);
    QTest::keyClick(fTree, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(triggered, QStringList({"refresh", "delete", "return", "ctrl return"}));
    // The Delete key triggers the action and nothing more. Removing the node is left to whatever
    // is connected to it, so B is still there.
    EXPECT_NE(F_Node("B"), nullptr);
}

TEST_F(Tree_View_Gestures, A_Click_Runs_Its_Action_Only_On_The_Node_Already_Selected)
{
    fForm.show();
    QAction click_action;
    int clicks = 0;
    QObject::connect(&click_action, &QAction::triggered, [&clicks] { ++clicks; });
    fTree->aAction_Click = &click_action;
    const QPoint point = F_Point_On(QStringLiteral("B"));
    // The click goes to the viewport because visualItemRect gives viewport coordinates. This first
    // click just selects B and leaves the counter at 0; the second one, at the same point, meets a
    // selected node and runs the action.
    QTest::mouseClick(fTree->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(fTree->F_Selected(), F_Node("B"));
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(fTree->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(clicks, 1);
}

// ---- Context menus ----

class Tree_View_PopUps : public Tree_View_Drag_Drop
{
protected:
    void SetUp() override
    {
        Tree_View_Drag_Drop::SetUp();
        // Makes one handler per entry text. The inner lambda copies the text, since it runs after
        // the builder's argument is gone, and it logs each run in fBuilt.
        const auto builder = [this](const QString& xcEntry) {
            return [this, xcEntry](QObject* xcSender) {
                TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender, nullptr, false);
                menu->F_Add_Menu(0, xcEntry, -1, nullptr);
                menu->EndUpdate();
                fBuilt << xcEntry;
            };
        };
        fTree->P_Init_Root_PopUp(builder(QStringLiteral("root entry")));
        fTree->P_Init_Group_PopUp(builder(QStringLiteral("group entry")));
        fTree->P_Init_Item_PopUp(builder(QStringLiteral("item entry")));
        fTree->P_Init_Other_PopUp(builder(QStringLiteral("other entry")));
    }

    // The entries of the menu that a right click at the point opened; the menu is closed again.
    QStringList F_Right_Click(const QPoint& xcPoint, TvnTreeNode*& xvNode)
    {
        xvNode = fTree->F_PopupMenu(Qt::RightButton, xcPoint.x(), xcPoint.y());
        QCoreApplication::processEvents();
        QStringList entries;
        // Looks at all four menus, so a wrong or additional open menu adds entries and fails the
        // caller's comparison. Hiding matters for the next call, which would otherwise read the
        // same menu again.
        for (TvnPopUpMenu* menu : {fTree->aRoot_PopUp(), fTree->aGroup_PopUp(), fTree->aItem_PopUp(),
                                   fTree->aOther_PopUp()}) {
            if (menu->isVisible()) {
                for (const TvnMenuItem* item : menu->F_Items()) {
                    entries << item->text();
                }
                menu->hide();
            }
        }
        return entries;
    }

    QStringList fBuilt;
};

TEST_F(Tree_View_PopUps, Each_Kind_Of_Place_Opens_Its_Own_Menu_Built_At_Opening)
{
    struct TCase
    {
        const char* _Place;  // a node name, or "" beside every node
        const char* _Entry;
    };
    const QList<TCase> cases = {
        {"Net", "root entry"}, {"LAN", "group entry"}, {"B", "item entry"}, {"", "other entry"}};
    for (const TCase& test_case : cases) {
        SCOPED_TRACE(test_case._Place);
        const QString place = QString::fromUtf8(test_case._Place);
        TvnTreeNode* node = nullptr;
        const QStringList entries = F_Right_Click(place.isEmpty() ? QPoint(5, 390) : F_Point_On(place), node);
        EXPECT_EQ(entries, QStringList(QString::fromUtf8(test_case._Entry)));
        EXPECT_EQ(node, place.isEmpty() ? nullptr : F_Node(place));
        if (node) {
            EXPECT_EQ(fTree->F_Selected(), node);
        }
    }
    EXPECT_EQ(fBuilt, QStringList({"root entry", "group entry", "item entry", "other entry"}));

    TvnTreeNode* node = nullptr;
    // A left click builds no menu, so the right click that follows brings the log from 4 to 5. It
    // opens the "other" menu a second time and still finds one entry, so entries do not pile up
    // between openings.
    fTree->F_PopupMenu(Qt::LeftButton, F_Point_On(QStringLiteral("B")).x(), F_Point_On(QStringLiteral("B")).y());
    EXPECT_EQ(F_Right_Click(QPoint(5, 390), node).size(), 1);
    EXPECT_EQ(fBuilt.size(), 5);
}

TEST_F(Tree_View_PopUps, A_Parked_Menu_Handler_Comes_Back)
{
    // Parking takes the handler off the menu but keeps it for P_ReAssign_Group_PopUp. The menu has
    // no entries at this point because nothing has opened it yet.
    fTree->P_Null_Group_PopUp();
    EXPECT_FALSE(fTree->aGroup_PopUp()->aOn_Popup());
    EXPECT_TRUE(fTree->aGroup_PopUp()->F_Items().isEmpty());
    fTree->P_ReAssign_Group_PopUp();
    TvnTreeNode* node = nullptr;
    EXPECT_EQ(F_Right_Click(F_Point_On(QStringLiteral("LAN")), node), QStringList(QStringLiteral("group entry")));
}

}  // namespace
