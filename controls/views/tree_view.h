#pragma once
// TvnTreeView: the framework's tree control. Its nodes (TvnTreeNode) are typed as root, group or item and each
// carries its own TData_TreeNode. Nodes are added through one checked entry point (F_Add) that places them by type
// and by the current selection, keeps the optional limits and the uniqueness of names, and gives them the icons of
// their type. Captions show the alias or the name with a count (or a serial number) in brackets.
//
// Settings (component section: the form's name, "-" and the tree's component name):
//   "_Last_Selected_Name"   _Name of the node selected at the last save
//
// Bulk fills (P_Init ... P_Finish) park the change event and suspend repainting.

#include "controls/views/tree_node.h"
#include "core/enums.h"

#include <QColor>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

class TvnImageList;
class TvnListView;

using TEvent_For_Object_n_TreeNode = std::function<void(QObject* xcSender, TvnTreeNode* xcTreeNode)>;
using TEvent_For_Save_XML = std::function<void(QObject* xcSender, const QString& xd_File)>;

class TvnTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TvnTreeView(QWidget* xcParent = nullptr);
    ~TvnTreeView() override;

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

    // ---- Searches used when adding ----
    // The first node in tree order whose _Name matches, without regard to case.
    TvnTreeNode* F_Search_on_Data(const QString& xcKey) const;
    // Among the siblings a new group would join: the top-level nodes when nothing is selected, the children of a
    // selected root or group, the siblings of a selected item; the first whose _Name equals the key.
    TvnTreeNode* F_Search_on_Group(const QString& xcKey) const;
    TvnTreeNode* F_Search_on_Group(const TvnTreeNode* xcTreeNode, const QString& xcKey) const;
    TvnTreeNode* F_Search_on_Root(const QString& xcKey) const;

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

private:
    QString F_Settings_Section();
    TvnTreeNode* F_Add_With_Image(TEnum_Node_Type xcNode_Type, const QString& xcTitle, int xcImageIndex);
    bool F_Is_Refused(const TParameter_Node& xcParameter, bool xcIs_Message);
    void P_Refuse(const QString& xcText, bool xcIs_Message);
    QString F_Caption(const TData_TreeNode& xcData, const QString& xcSuffix) const;
    void P_Number_Children(TvnTreeNode* xcGroup);
    void P_Sort_Children(QTreeWidgetItem* xcParent);
    void P_On_Current_Changed(QTreeWidgetItem* xcCurrent);

    QString fForm_Name;
    QPointer<QWidget> fControl_For_Show_Total;
    TvnImageList* fImages = nullptr;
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
};
