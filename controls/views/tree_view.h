#pragma once
// TvnTreeView: the framework's tree control. Its nodes (TvnTreeNode) are typed as root, group or item and each
// carries its own TData_TreeNode. Nodes are added through one checked entry point (F_Add) that places them by type
// and by the current selection, keeps the optional limits and the uniqueness of names, and gives them the icons of
// their type. Captions show the alias or the name with a count (or a serial number) in brackets.
//
// Settings (component section: the form's name, "-" and the tree's component name):
//   "_Last_Selected_Name"   _Name of the node selected at the last save
//
// Bulk fills (P_Init ... P_Finish) park the change event and suspend repainting. Messages and questions go to the
// user through the message functions, with the tree's form as their parent.

#include "controls/control_events.h"
#include "controls/views/tree_node.h"
#include "core/enums.h"

#include <QAction>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

class TvnImageList;
class TvnListItem;
class TvnListView;
class TvnPopUpMenu;

using TEvent_For_Object_n_TreeNode = std::function<void(QObject* xcSender, TvnTreeNode* xcTreeNode)>;
using TEvent_For_Save_XML = std::function<void(QObject* xcSender, const QString& xd_File)>;
// Asked while a node is dragged over the target node: the handler sets whether the drop is accepted.
using TEvent_For_Verify_Drag_Accept = std::function<void(TvnTreeNode* xcTarget_TreeNode, bool& xvIs_Accept)>;
// List-view rows dropped on the tree: the source list view and its selected rows.
using TEvent_For_Drag_In = std::function<void(TvnListView* xcSource, QList<TvnListItem*>& xvList)>;

class TvnTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TvnTreeView(QWidget* xcParent = nullptr);
    ~TvnTreeView() override;

    // Gesture slots: the action triggered by the gesture; nothing when not set. The two Ctrl-only mouse actions
    // are never triggered by the tree.
    QPointer<QAction> aAction_Left_with_Ctrl_on_MouseDown;
    QPointer<QAction> aAction_Right_with_Ctrl_on_MouseDown;
    QPointer<QAction> aAction_Left_with_Ctrl_n_Shift_on_MouseDown;
    QPointer<QAction> aAction_Right_with_Ctrl_n_Shift_on_MouseDown;
    QPointer<QAction> aAction_DoubleClick;
    // A click on a node that was already selected (a click that selects another node runs nothing).
    QPointer<QAction> aAction_Click;
    QPointer<QAction> aAction_Return_with_Ctrl_on_KeyUp;
    QPointer<QAction> aAction_Delete_on_KeyUp;
    QPointer<QAction> aAction_F2_on_KeyUp_For_Edit;
    QPointer<QAction> aAction_Return_on_KeyUp;
    QPointer<QAction> aAction_F5;
    // Triggered by Ctrl+S on the tree.
    QPointer<QAction> aAction_Save;
    QPointer<QAction> aAction_Insert_on_KeyUp;

    // Naming (the rule of component_identity.h) and the first half of the settings section: the name given, or
    // else the name of the form the tree sits on (then kept).
    QString aName() const;
    void P_Set_Name(const QString& xcValue);
    QString aForm_Name();
    void P_Set_Form_Name(const QString& xcValue) { fForm_Name = xcValue; }
    // The form the tree sits on.
    QWidget* aForm() const;

    // ---- Images and look per node type ----
    TvnImageList* aImages() const { return fImages; }
    void P_Set_Images(TvnImageList* xcImageList) { fImages = xcImageList; }
    // The images of the nodes' states: a node with a state index shows that picture in front of its own
    // (tree_view_state_images.cpp). nullptr for none.
    TvnImageList* aStateImages() const { return fStateImages; }
    void P_Set_StateImages(TvnImageList* xcImageList);
    // The node of a model index of the tree; nullptr for none.
    TvnTreeNode* F_Node_From_Index(const QModelIndex& xcIndex) const;
    void P_Assign_DM_Mother_vnImageList();
    QColor aRoot_Text_Color() const { return fRoot_Text_Color; }
    void P_Set_Root_Text_Color(const QColor& xcValue) { fRoot_Text_Color = xcValue; }
    QColor aGroup_Text_Color() const { return fGroup_Text_Color; }
    void P_Set_Group_Text_Color(const QColor& xcValue) { fGroup_Text_Color = xcValue; }
    QColor aItem_Text_Color() const { return fItem_Text_Color; }
    void P_Set_Item_Text_Color(const QColor& xcValue) { fItem_Text_Color = xcValue; }
    int aRoot_ImageIndex() const { return fRoot_ImageIndex; }
    void P_Set_Root_ImageIndex(int xcValue) { fRoot_ImageIndex = xcValue; }
    int aRoot_SelectedIndex() const { return fRoot_SelectedIndex; }
    void P_Set_Root_SelectedIndex(int xcValue) { fRoot_SelectedIndex = xcValue; }
    int aGroup_ImageIndex() const { return fGroup_ImageIndex; }
    void P_Set_Group_ImageIndex(int xcValue) { fGroup_ImageIndex = xcValue; }
    int aGroup_SelectedIndex() const { return fGroup_SelectedIndex; }
    void P_Set_Group_SelectedIndex(int xcValue) { fGroup_SelectedIndex = xcValue; }
    int aItem_ImageIndex() const { return fItem_ImageIndex; }
    void P_Set_Item_ImageIndex(int xcValue) { fItem_ImageIndex = xcValue; }
    int aItem_SelectedIndex() const { return fItem_SelectedIndex; }
    void P_Set_Item_SelectedIndex(int xcValue) { fItem_SelectedIndex = xcValue; }
    int aItem_State_Index() const { return fItem_State_Index; }
    void P_Set_Item_State_Index(int xcValue) { fItem_State_Index = xcValue; }
    bool aIs_Use_Different_Icon() const { return fIs_Use_Different_Icon; }
    void P_Set_Is_Use_Different_Icon(bool xcValue) { fIs_Use_Different_Icon = xcValue; }
    // Each also makes the node's image that index when it is collapsed (expanded).
    int aImageIndex_For_Collapsed() const { return fImageIndex_For_Collapsed; }
    void P_Set_ImageIndex_For_Collapsed(int xcValue);
    int aImageIndex_For_Expanded() const { return fImageIndex_For_Expanded; }
    void P_Set_ImageIndex_For_Expanded(int xcValue);
    // The node's font colour, image and selected image from its type's settings; an index below 0 leaves the
    // node's index as it is.
    void P_Change_Icon(TvnTreeNode* xcTreeNode);
    // Every non-item node but xcNode gets the root image; xcNode (its parent when it is an item) the root
    // selected image.
    void P_on_Change_For_Root_Icon(QObject* xcSender, TvnTreeNode* xcNode);
    // The node's picture from its image and selected image.
    void P_Apply_Images(TvnTreeNode* xcTreeNode);
    // Borders, the selected node's colours ($E0A57D behind white text).
    void P_Set_Style();

    // ---- Behaviour switches ----
    bool aIs_Show_Root() const { return fIs_Show_Root; }
    void P_Set_Is_Show_Root(bool xcValue);
    bool aIs_Show_Lines() const { return fIs_Show_Lines; }
    void P_Set_Is_Show_Lines(bool xcValue);
    bool aIs_Show_Alias() const { return fIs_Show_Alias; }
    void P_Set_Is_Show_Alias(bool xcValue);
    bool aIs_Multi_Select() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    void P_Set_Is_Multi_Select(bool xcValue);
    bool aIs_Auto_Sort() const { return fIs_Auto_Sort; }
    void P_Set_Is_Auto_Sort(bool xcValue) { fIs_Auto_Sort = xcValue; }
    bool aIs_Ascending_Sort() const { return fIs_Ascending_Sort; }
    void P_Set_Is_Ascending_Sort(bool xcValue) { fIs_Ascending_Sort = xcValue; }
    bool aIs_Sort_Item_First() const { return fIs_Sort_Item_First; }
    void P_Set_Is_Sort_Item_First(bool xcValue) { fIs_Sort_Item_First = xcValue; }
    bool aIs_Item_Multi_Exist() const { return fIs_Item_Multi_Exist; }
    void P_Set_Is_Item_Multi_Exist(bool xcValue) { fIs_Item_Multi_Exist = xcValue; }
    int aMax_Group_Depth() const { return fMax_Group_Depth; }
    void P_Set_Max_Group_Depth(int xcValue) { fMax_Group_Depth = xcValue; }
    int aMax_Items() const { return fMax_Items; }
    void P_Set_Max_Items(int xcValue) { fMax_Items = xcValue; }
    bool aIs_Create_Root_Item() const { return fIs_Create_Root_Item; }
    void P_Set_Is_Create_Root_Item(bool xcValue) { fIs_Create_Root_Item = xcValue; }
    bool aIs_Change_ImageIndex() const { return fIs_Change_ImageIndex; }
    void P_Set_Is_Change_ImageIndex(bool xcValue) { fIs_Change_ImageIndex = xcValue; }
    bool ais_Border() const { return fis_Border; }
    void P_Set_is_Border(bool xcValue) { fis_Border = xcValue; }
    bool aIs_For_File_o_Folder() const { return fIs_For_File_o_Folder; }
    void P_Set_Is_For_File_o_Folder(bool xcValue) { fIs_For_File_o_Folder = xcValue; }
    bool aIs_Except_Extension() const { return fIs_Except_Extension; }
    void P_Set_Is_Except_Extension(bool xcValue) { fIs_Except_Extension = xcValue; }
    QWidget* aControl_For_Show_Total() const { return fControl_For_Show_Total; }
    void P_Set_Control_For_Show_Total(QWidget* xcControl) { fControl_For_Show_Total = xcControl; }
    // The list view the tree mirrors and the image of its upper-group row.
    TvnListView* avnListView() const { return fvnListView; }
    void P_Set_vnListView(TvnListView* xcListView) { fvnListView = xcListView; }
    quint16 aListView_Upper_Group_ImageIndex() const { return fvnListView_Upper_Group_ImageIndex; }
    void P_Set_ListView_Upper_Group_ImageIndex(quint16 xcValue) { fvnListView_Upper_Group_ImageIndex = xcValue; }
    // Never fired.
    const TEvent_For_Save_XML& aOn_Save_XML() const { return fOn_Save_XML; }
    void P_Set_On_Save_XML(TEvent_For_Save_XML xcEvent) { fOn_Save_XML = std::move(xcEvent); }

    // Nothing reads these.
    int aRoot_StateIndex = -1;
    int aRoot_ExpandedImageIndex = -1;
    // Items carry running numbers as their count text (P_Show_Total_n_Alias).
    bool aIs_Serial_on_Item = false;

    // ---- Adding and filling ----
    // The new node, or nullptr when refused (with a message when xcIs_Message) or when the name is empty.
    TvnTreeNode* F_Add(const TParameter_Node& xcParameter, bool xcIs_First, bool xcIs_Message);
    // The root named xcTitle, added with that image when missing.
    TvnTreeNode* F_Add_on_Root(const QString& xcTitle, int xcImageIndex);
    // An item under the root named xcRoot_Title (which gets selected); nullptr when there is no such root.
    TvnTreeNode* F_Add_on_Item(const QString& xcRoot_Title, const QString& xcTitle, int xcImageIndex);
    // Bracket a bulk fill: ct_Clear and ct_Free free all nodes first; the change event is parked.
    void P_Init(TEnum_Clear_Type xcClear_Type);
    // Ends the bulk fill; so_Item_Total to so_Total show that total.
    void P_Finish(TEnum_Show_Option xcShow_Option);
    bool aIs_On_Init() const { return fIs_On_Init; }
    // Frees every node's data (never the objects behind _Extra_Data) and removes all nodes; unless xcIs_on_Free
    // the total is shown afterwards.
    void P_Free_Data_with_No_Warning(bool xcIs_on_Free);

    // ---- Captions and totals ----
    void P_Show_Total(TEnum_Show_Option xcShow_Option, QWidget* xcControl);
    void P_Set_Node_Caption(TvnTreeNode* xcTreeNode);
    void P_Show_Total_n_Alias();
    void P_Show_Total_n_Alias(TvnTreeNode* xcTreeNode_For_Group);
    int F_Amount(TEnum_Node_Type xc_Node_Type) const;
    int F_Amount_Of_Top_Level() const { return topLevelItemCount(); }
    // The number of children of the root node named xcGroup; with xcIs_Recursive all its descendants.
    int F_Amount_In_Group(const QString& xcGroup, bool xcIs_Recursive) const;

    // ---- Sorting ----
    void P_Sort();
    static int F_Compare_Item_First_A_Z(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2);
    static int F_Compare_Item_First_Z_A(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2);
    static int F_Compare_Item_Last_A_Z(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2);
    static int F_Compare_Item_Last_Z_A(const TvnTreeNode* xcNode1, const TvnTreeNode* xcNode2);

    // ---- Nodes in tree order, expanding ----
    // Every node, parents before their children.
    QList<TvnTreeNode*> F_Nodes() const;
    TvnTreeNode* F_Selected() const;
    void P_Expand_o_Collapse_All(bool xc_Is_Expand);
    bool F_Is_Expand_All() const;
    bool F_Is_Collaps_All() const;
    TvnTreeNode* F_TreeNode_Hit_on_TreeView(int X, int Y) const;

    // ---- Searches (nullptr on an empty tree); names, ids and unique ids are compared without case ----
    // The first node in tree order whose _Name matches.
    TvnTreeNode* F_Search_on_Data(const QString& xcKey) const;
    TvnTreeNode* F_Search_By_Unique_ID(const QString& xcUnique_ID) const;
    TvnTreeNode* F_Search_By_ID(const QString& xcID) const;
    // Every node whose _Name matches, in tree order.
    QList<TvnTreeNode*> F_Search_Multi(const QString& xcKey) const;
    // Among the siblings a new group would join: the top-level nodes when nothing is selected, the children of a
    // selected root or group, the siblings of a selected item; the first whose _Name equals the key.
    TvnTreeNode* F_Search_on_Group(const QString& xcKey) const;
    // The first direct child of the node whose _Name equals the key.
    TvnTreeNode* F_Search_on_Group(const TvnTreeNode* xcTreeNode, const QString& xcKey) const;
    // The first root-type node whose _Name equals the key; nullptr for an empty key.
    TvnTreeNode* F_Search_on_Root(const QString& xcKey) const;
    // The first node whose _Alias equals the key; nullptr for an empty key.
    TvnTreeNode* F_Search_on_Alias(const QString& xcKey) const;
    // Among the non-item nodes named xcParent (case ignored), the first direct child named xcChild.
    TvnTreeNode* F_Search_Root_n_Child(const QString& xcParent, const QString& xcChild) const;
    // Selects and shows the node F_Search_on_Data finds; "no key" and "nothing found" messages when asked.
    bool F_Search_n_Select(const QString& xcKey, bool xcIs_Message);
    // The name followed by the first number from 0 that no node has as its alias.
    QString F_Unigue_Alias_Name(const QString& xName, const QString& Default = QString()) const;
    // The _Name of every top-level node from the topmost one shown onwards.
    QStringList F_sList_Of_Root_Node_Name() const;

    // ---- Renaming and deleting (messages and questions only when xcIs_Message) ----
    // The selected node gets the name (and the alias when one is given); refused when another node, or the node
    // itself, has that name, unless equal names are allowed.
    bool F_Rename(const QString& xcTarget_Name, const QString& xc_Alias_Name);
    // Deletes the node with its children after the question its kind needs (an item: the delete question; a root
    // or group with children: the group question; an empty root or group: none); false on No or for nullptr.
    bool F_Delete_Common(TvnTreeNode* xcTreeNode, bool xcIs_Message);
    // The given node, or the selected one when none is given.
    bool F_Delete(TvnTreeNode* xcTreeNode, bool xcIs_Message);
    // The node at that index in tree order; false and nothing deleted for an index outside the tree.
    bool F_Delete(int xcNode_Index, bool xcIs_Message);
    // Every node of that name (asking once more when several match).
    bool F_Delete(const QString& xc_Node_Name, bool xcIs_Message);
    bool F_Delete_All(bool xcIs_Message);
    bool F_Delete_Selected(bool xcIs_Message);
    // The node's children, one after another, until none is left or a deletion is refused.
    bool F_Delete_SubItem(TvnTreeNode* xcTreeNode, bool xcIs_Message);

    // ---- Change event and selection memory ----
    const TEvent_For_Object_n_TreeNode& aOn_Change() const { return fOn_Change; }
    void P_Set_On_Change(TEvent_For_Object_n_TreeNode xcEvent) { fOn_Change = std::move(xcEvent); }
    void P_Null_on_Change();
    void P_Assign_on_Change();
    bool aIs_Use_Last_Select() const { return fIs_Use_Last_Select; }
    void P_Set_Is_Use_Last_Select(bool xcValue) { fIs_Use_Last_Select = xcValue; }
    const QString& aLast_Selected_Name() const { return fLast_Selected_Name; }
    TvnTreeNode* aLast_Selected_TreeNode() const { return fLast_Selected_TreeNode; }
    void P_Save_Last_Select();
    bool F_Select_Last_Selected();
    void P_Select_Last_Item();
    void P_Select_n_Scroll(TvnTreeNode* xcTreeNode);
    // The node at that index in tree order; nullptr outside the tree.
    TvnTreeNode* F_Node_At(int xcNode_Index) const;
    // The node's index in tree order; -1 for a node not in the tree.
    int F_Absolute_Index(const TvnTreeNode* xcTreeNode) const;

    // ---- Selection lists and neighbours ----
    // The node after it in tree order, else the one before it, else nullptr.
    TvnTreeNode* F_Next_TreeNode(const TvnTreeNode* xcTreeNode) const;
    // The neighbouring item to select after the node goes (see the definition).
    TvnTreeNode* F_TreeNode_Next_o_Prev(const TvnTreeNode* xcTreeNode, bool xcIs_Next) const;
    // The selected nodes in tree order, and their indexes in tree order as decimal texts.
    QList<TvnTreeNode*> F_List_Of_Selected_TreeNode() const;
    QStringList F_SelectedIndex_sList() const;
    // Leaves the selection as it is; the change event is parked meanwhile.
    void P_Unselect_All();
    // Names (xcIs_File false): whether the item names differ from the list (sorted in place). Files: whether the
    // added files differ from the list.
    bool F_Is_Change_By_Compare_With_sList(QStringList& xvsList, bool xcIs_File) const;

    // ---- Mouse and keys ----
    bool aIs_No_Popup() const { return fIs_No_Popup; }
    void P_Set_Is_No_Popup(bool xcValue) { fIs_No_Popup = xcValue; }
    // The node's hint shows at the pointer while it moves over the node.
    bool aIs_Use_Hint() const { return fIs_Use_Hint; }
    void P_Set_Is_Use_Hint(bool xcValue);
    // The control the tree mirrors (stored).
    QWidget* aSource_Conrtrol() const { return fSource_Conrtrol; }
    void P_Set_Source_Conrtrol(QWidget* xcControl) { fSource_Conrtrol = xcControl; }
    // When the source control is a page control, a change of node activates the page named like the node (in
    // place of the tree's own change handling).
    void P_Set_Change_for_PageControl();
    // Deletes the group node (with xcIs_Recursive its folders below too) and the mirrored list view's rows of its
    // files: a file node's row by its path, a folder node's rows of the files directly in that folder. No message.
    void P_Delete_In_Group_With_vnListView(TvnTreeNode* xcGroup_TreeNode, bool xcIs_Recursive);
    void P_on_Change_For_PageControl(TvnTreeNode* xcTreeNode);
    TvnTreeNode* aLast_TreeNode() const { return fLast_TreeNode; }

    // ---- Context menus: built by their handler each time they open ----
    void P_Init_Root_PopUp(const TNotifyEvent& xcEvent);
    void P_Init_Group_PopUp(const TNotifyEvent& xcEvent);
    void P_Init_Item_PopUp(const TNotifyEvent& xcEvent);
    // The menu of a place beside every node.
    void P_Init_Other_PopUp(const TNotifyEvent& xcEvent);
    TvnPopUpMenu* aRoot_PopUp() const { return fRoot_PopUp; }
    TvnPopUpMenu* aGroup_PopUp() const { return fGroup_PopUp; }
    TvnPopUpMenu* aItem_PopUp() const { return fItem_PopUp; }
    TvnPopUpMenu* aOther_PopUp() const { return fOther_PopUp; }
    // Park the menu's handler and empty the menu; the ReAssign ones give the parked handler back.
    void P_Null_Root_PopUp();
    void P_Null_Group_PopUp();
    void P_Null_Item_PopUp();
    void P_Null_Other_PopUp();
    void P_ReAssign_Root_PopUp();
    void P_ReAssign_Group_PopUp();
    void P_ReAssign_Item_PopUp();
    void P_ReAssign_Other_PopUp();
    // The menu for the kind of node at the point (right button only); that node is selected and returned. Beside
    // every node the other-place menu opens 30 pixels right of the point and nullptr is returned.
    TvnTreeNode* F_PopupMenu(Qt::MouseButton xcButton, int X, int Y);
    // The menu F_PopupMenu opens for a node (nullptr: a place beside every node).
    TvnPopUpMenu* F_PopUp_For(const TvnTreeNode* xcTreeNode) const;

    // ---- Drag and drop ----
    bool aIs_Use_Drag() const { return fIs_Use_Drag; }
    void P_Set_Is_Use_Drag(bool xcValue);
    // Nodes dragged inside the tree and list-view rows may be dropped on it.
    bool aIs_Use_Drag_In() const { return fIs_Use_Drag_In; }
    void P_Set_Is_Use_Drag_In(bool xcValue);
    bool aIs_Use_Drag_Out() const { return fIs_Use_Drag_Out; }
    void P_Set_Is_Use_Drag_Out(bool xcValue) { fIs_Use_Drag_Out = xcValue; }
    bool aIs_Can_Drag_Itself_Root() const { return fIs_Can_Drag_Itself_Root; }
    void P_Set_Is_Can_Drag_Itself_Root(bool xcValue) { fIs_Can_Drag_Itself_Root = xcValue; }
    bool aIs_Need_Copy() const { return fIs_Need_Copy; }
    TvnTreeNode* aCurrent_Target_Node() const { return fCurrent_Target_Node; }
    // The foreign controls whose drags the tree accepts.
    QList<QPointer<QObject>> aList_For_DragDrop;
    TEvent_For_Verify_Drag_Accept aOn_Verify_Drag_Accept;
    TNotifyEvent aOn_Drag_Outside;
    TNotifyEvent aOn_Drag_Inside;
    TEvent_For_Drag_In aOn_Drag_In;
    // Drag over: whether a drag of the source may be dropped at the point (which makes the node there the
    // current target).
    bool F_Is_Drag_Accepted(QObject* xcSource, const QPoint& xcPoint);
    // A drop of the source: the selected rows of a list view go to aOn_Drag_In.
    void P_Drag_Drop(QObject* xcSource);
    // The end of a drag of the selected nodes with the pointer at the point (xcIs_Copy: Shift was held at the
    // start): outside the tree aOn_Drag_Outside; inside, each selected node is dropped, then aOn_Drag_Inside.
    void P_End_Drag(const QPoint& xcPoint, bool xcIs_Copy);
    // One node dropped at the point; the new target, or nullptr when refused.
    TvnTreeNode* F_Drop_TreeNode(TvnTreeNode* xcTreeNode, const QPoint& xcPoint, bool xcIs_Copy);

    // ---- Moving and cloning ----
    // Last sibling of xcTo_TreeNode (xcIs_Add), else just before it.
    void P_Move_TreeNode_To(TvnTreeNode* xcFrom_TreeNode, TvnTreeNode* xcTo_TreeNode, bool xcIs_Add);
    void P_Move_TreeNode_To_First_o_Last(TvnTreeNode* xcFrom_TreeNode, bool xcIs_First);
    // Copies the source's nodes with their data: as the whole tree without a target node, else under it.
    void P_Clone_From_TreeView(const TvnTreeView& xSource_TreeView, TvnTreeNode* xTarget_TreeNode);

    // ---- File tree: a drive node, folder groups and file items named by their paths ----
    bool aIs_Just_Extension() const { return fIs_Just_Extension; }
    void P_Set_Is_Just_Extension(bool xcValue) { fIs_Just_Extension = xcValue; }
    bool aIs_Check_Missing_File() const { return fIs_Check_Missing_File; }
    void P_Set_Is_Check_Missing_File(bool xcValue) { fIs_Check_Missing_File = xcValue; }
    int aImageIndex_for_Missing = -1;
    int aImageIndex_for_Check = -1;
    // The node of the path, with the nodes of its drive and folders; nullptr when the path was inserted before.
    TvnTreeNode* F_Insert_File(const TRecord_File_n_Folder& xcRecord_File_n_Folder, bool xcIs_StateIcon);
    // Hands the paths to the installed file inserter (control_hooks.h), which fills the tree through F_Insert_File
    // and reports what it skipped (tree_view_insert_files.cpp).
    void P_Insert_Files(const QStringList& xcsList, bool xcIs_Clear, bool xcIs_Message);
    int F_File_Amount() const;
    int F_Folder_Amount() const;
    int F_File_o_Folder_Amount() const;
    // The names of the inserted nodes that are existing folders; of the inserted files.
    QStringList F_sList_Upper_Folder() const;
    QStringList F_sList_File() const;
    TvnTreeNode* F_Search_Folder_o_File(const QString& xcd_File) const;
    bool F_Search_n_Change_on_Folder_o_File(const QString& xcd_Old_File, const QString& xcd_New_File);
    bool F_Delete_Sub_Folder(TvnTreeNode* xcTreeNode, bool xcIs_Message);
    // The selected nodes, each with the chain of folders it leaves empty.
    bool F_Delete_Selected_Sub_Folder(bool xcIs_Message);

    // ---- List-view mirror ----
    // The linked list view shows "..." (when the selected node has a parent) and the selected node's children.
    void P_Update_vnListView();

protected:
    void keyPressEvent(QKeyEvent* xcEvent) override;
    void keyReleaseEvent(QKeyEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;
    void mouseReleaseEvent(QMouseEvent* xcEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* xcEvent) override;
    void mouseMoveEvent(QMouseEvent* xcEvent) override;
    void leaveEvent(QEvent* xcEvent) override;
    void dragEnterEvent(QDragEnterEvent* xcEvent) override;
    void dragMoveEvent(QDragMoveEvent* xcEvent) override;
    void dropEvent(QDropEvent* xcEvent) override;

private:
    QString F_Settings_Section();
    TvnTreeNode* F_Add_With_Image(TEnum_Node_Type xcNode_Type, const QString& xcTitle, int xcImageIndex);
    bool F_Is_Refused(const TParameter_Node& xcParameter, bool xcIs_Message);
    QString F_Caption(const TData_TreeNode& xcData, const QString& xcSuffix) const;
    void P_Number_Children(TvnTreeNode* xcGroup);
    void P_Sort_Children(QTreeWidgetItem* xcParent);
    void P_On_Current_Changed(QTreeWidgetItem* xcCurrent);
    void P_Show_Lines_By_Count();
    // Drops every remembered reference to the node or its descendants (to any node for nullptr).
    void P_Forget(const TvnTreeNode* xcTreeNode);
    bool F_Delete_Node_n_Children(TvnTreeNode* xcTreeNode);
    void P_Show_Message(const QString& xcText, bool xcIs_Message);
    TvnTreeNode* F_Copy_Of(const TvnTreeNode* xcTreeNode) const;
    TvnPopUpMenu* F_New_PopUp(const TNotifyEvent& xcEvent);
    void P_Null_PopUp(TvnPopUpMenu* xcPopUp, TNotifyEvent& xvParked);
    void P_ReAssign_PopUp(TvnPopUpMenu* xcPopUp, TNotifyEvent& xvParked);
    void P_Start_Drag();
    TvnTreeNode* F_File_Piece_Node(const QString& xcName, TEnum_Node_Type xcNode_Type, const QString& xcCaption,
                                   const TRecord_File_n_Folder& xcFile);

    QString fForm_Name;
    QPointer<QWidget> fControl_For_Show_Total;
    TvnImageList* fImages = nullptr;
    TvnImageList* fStateImages = nullptr;
    TvnListView* fvnListView = nullptr;
    quint16 fvnListView_Upper_Group_ImageIndex = 0;
    TEvent_For_Save_XML fOn_Save_XML;

    QColor fRoot_Text_Color;
    QColor fGroup_Text_Color;
    QColor fItem_Text_Color;
    int fRoot_ImageIndex = -1;
    int fRoot_SelectedIndex = -1;
    int fGroup_ImageIndex = 0;
    int fGroup_SelectedIndex = -1;
    int fItem_ImageIndex = 0;
    int fItem_SelectedIndex = -1;
    int fItem_State_Index = -1;
    int fImageIndex_For_Collapsed = -1;
    int fImageIndex_For_Expanded = -1;

    bool fIs_Show_Root = false;
    bool fIs_Show_Lines = false;
    bool fIs_Show_Alias = false;
    bool fIs_Use_Different_Icon = false;
    bool fIs_Auto_Sort = false;
    bool fIs_Ascending_Sort = false;
    bool fIs_Sort_Item_First = false;
    bool fIs_Item_Multi_Exist = false;
    int fMax_Group_Depth = 0;
    int fMax_Items = 0;
    bool fIs_Create_Root_Item = false;
    bool fIs_Change_ImageIndex = false;
    bool fis_Border = false;
    bool fIs_For_File_o_Folder = false;
    bool fIs_Except_Extension = false;

    bool fIs_On_Init = false;
    TEvent_For_Object_n_TreeNode fOn_Change;
    TEvent_For_Object_n_TreeNode fOn_Change_Temp;
    bool fIs_Use_Last_Select = false;
    QString fLast_Selected_Name;
    TvnTreeNode* fLast_Selected_TreeNode = nullptr;

    bool fIs_No_Popup = false;
    bool fIs_Use_Hint = false;
    QPointer<QWidget> fSource_Conrtrol;
    bool fIs_Ready_To_Execute_Click = true;
    TvnTreeNode* fLast_TreeNode = nullptr;

    TvnPopUpMenu* fRoot_PopUp = nullptr;
    TvnPopUpMenu* fGroup_PopUp = nullptr;
    TvnPopUpMenu* fItem_PopUp = nullptr;
    TvnPopUpMenu* fOther_PopUp = nullptr;
    TNotifyEvent fOnPopup_For_Root;
    TNotifyEvent fOnPopup_For_Group;
    TNotifyEvent fOnPopup_For_Item;
    TNotifyEvent fOnPopup_For_Other;

    bool fIs_Use_Drag = false;
    bool fIs_Use_Drag_In = false;
    bool fIs_Use_Drag_Out = false;
    bool fIs_Can_Drag_Itself_Root = false;
    bool fIs_Need_Copy = false;
    TvnTreeNode* fCurrent_Target_Node = nullptr;
    TvnTreeNode* fDrag_TreeNode = nullptr;
    QPoint fDrag_Start;

    bool fIs_Just_Extension = false;
    bool fIs_Check_Missing_File = false;
};
