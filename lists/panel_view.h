#pragma once
// TvnPanel_View: the panel that hosts the view of one object list: an optional group box as frame, a hidden
// Refresh button, an HTML label that stands in for the view while it is empty, and either a list view or a tree
// view. It owns the standard actions of the list, builds the view's context menus from them at each opening
// (panel_view_menus.cpp), deletes one row or node or everything together with the stored rows
// (panel_view_delete.cpp), raises the object-list events around the deletions and keeps the totals and the
// empty-state label up to date. It can build a status bar of its own (panel_view_status_bar.cpp).
//
// A deletion is asked here and carried out by the object list, which changes its table first and only then has
// the row taken out (P_Remove_Row): when the table cannot be changed, the error is shown and the row and its record
// stay, so the view never shows less than the table holds nor the other way round. The panel runs no SQL.
//
// Settings (component section: the form's name directly followed by aData_Name_With_No_Space):
//   "_Is_Show_CheckBox"                  the list shows check boxes (read only with aIs_Use_CheckBox)
//   "_Is_Show_Just_Icon_on_Board_Head"   the remembered toggle handed to the column builder

#include "controls/control_events.h"
#include "controls/panel.h"
#include "core/enums.h"
#include "lists/object_list_panel_view.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class TvnButton;
class TvnGroupBox;
class TvnHTMLabel;
class TvnListItem;
class TvnPanel_Add_n_Delete_Up_Down;
class TvnPopUpMenu;
class TvnStatusBar;
class TvnTreeNode;

using TEvent_For_ListItem = std::function<void(TvnListItem* xcListItem)>;
using TEvent_for_Var_Boolean_n_Var_Boolean = std::function<void(bool& xvValue_1, bool& xvValue_2)>;
using TEvent_for_Var_Boolean_n_Var_Boolean_n_Var_Text =
    std::function<void(bool& xvValue_1, bool& xvValue_2, QString& xvText)>;

class TvnPanel_View : public TvnPanel, public IObjectList_Panel_View
{
    Q_OBJECT

public:
    // Serial type st_None, data save type vt_File, a group box around the view, totals shown, a new action set.
    explicit TvnPanel_View(QWidget* xcOwner = nullptr);
    ~TvnPanel_View() override;

    // Builds the frame, the hidden Refresh button, the empty-state label and the view of aView_Type. Called once
    // after the name, form, database, table, callbacks and view type are set.
    void P_Prepare();

    // ---- IObjectList_Panel_View ----
    QWidget* F_Widget() override { return this; }
    QString ad_Database() const override { return fd_Database; }
    QString aTable_Name() const override { return fTable_Name; }
    bool aIs_Refresh() const override { return fIs_Refresh; }
    void P_Set_Is_Refresh(bool xcValue) override { fIs_Refresh = xcValue; }
    TEnum_Serial_Type aSerial_Type() const override { return fSerial_Type; }
    TvnAction* avnAction() const override { return fvnAction.get(); }
    TvnListView* avnListView() const override;
    TvnTreeView* avnTreeView() const override;
    QWidget* avnButton_Refresh() const override;
    // No rows: the view hidden and the empty-state label shown; rows: the reverse, the serial numbers renewed;
    // then aOn_Show_Total, or the built-in total in the frame's caption when aIs_Show_Total.
    void P_Show_Total_n_Control() override;
    // Frees the data of every row or node; then, unless the program is ending, clears the status bar's hint when
    // set up so.
    void P_Free_Data() override;
    void P_Remove_Row(const QString& xcUnique_ID) override;
    const TEvent_ObjectList_Event& aOn_ObjectList_Event() const override { return fOn_ObjectList_Event; }
    void P_Set_On_ObjectList_Event(TEvent_ObjectList_Event xcEvent) override;

    // ---- Configuration ----
    void P_Set_d_Database(const QString& xcd_Database) { fd_Database = xcd_Database; }
    void P_Set_Table_Name(const QString& xcTable_Name) { fTable_Name = xcTable_Name; }
    void P_Set_Serial_Type(TEnum_Serial_Type xcSerial_Type) { fSerial_Type = xcSerial_Type; }
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    TEnum_TreeView_o_ListView_Type aView_Type() const { return fView_Type; }
    // Takes effect at P_Prepare.
    void P_Set_View_Type(TEnum_TreeView_o_ListView_Type xcView_Type) { fView_Type = xcView_Type; }
    bool aIs_vnGroupBox_Parent() const { return fIs_vnGroupBox_Parent; }
    void P_Set_Is_vnGroupBox_Parent(bool xcValue) { fIs_vnGroupBox_Parent = xcValue; }
    bool aIs_Always_Show() const { return fIs_Always_Show; }
    void P_Set_Is_Always_Show(bool xcValue) { fIs_Always_Show = xcValue; }
    bool aIs_Show_Total() const { return fIs_Show_Total; }
    void P_Set_Is_Show_Total(bool xcValue) { fIs_Show_Total = xcValue; }
    TEnum_Data_Save_Type aData_Save_Type() const { return fData_Save_Type; }
    void P_Set_Data_Save_Type(TEnum_Data_Save_Type xcValue) { fData_Save_Type = xcValue; }
    // ---- Data files (panel_view_files.cpp): one XML file or one folder per record under the data folder ----
    const QString& aData_Name() const override { return fData_Name; }
    // A non-empty name also sets the data folder, the name without blanks, the XML suffix and the list's XML file.
    void P_Set_Data_Name(const QString& xcData_Name);
    // The folder name used instead of the data name; set it before the data name.
    const QString& aMother_Path_Name() const { return fMother_Path_Name; }
    void P_Set_Mother_Path_Name(const QString& xcValue) { fMother_Path_Name = xcValue; }
    const QString& aData_Name_With_No_Space() const { return fData_Name_With_No_Space; }
    const QString& ad_XML_File() const { return fd_XML_File; }
    // gd_Data_Folder + the mother path name or the data name + "/".
    const QString& aData_Path() const { return fData_Path; }
    // "-" + data name + ".xml".
    const QString& aSuffix_XML_File_Name() const { return fSuffix_XML_File_Name; }
    // vt_File: the data folder + id + suffix; vt_Folder: the record's folder + "/" + id + suffix.
    QString F_d_XML_File(const QString& xcUnique_ID) const;
    // vt_File: deletes the record's file; vt_Folder: moves its folder to the trash. False when there is none.
    bool F_Delete_File_By_Unique_ID(const QString& xcUnique_ID);
    // The record's photo (type 0): its folder + "/" + id + "-Photo"; empty for any other type.
    QString F_d_File_Not_With_Extension(const QString& xcUnique_ID, int xcType) const;
    // The photo with ".jpg" when that file exists, else without extension.
    QString F_d_File(const QString& xcUnique_ID, int xcType) const;
    // The records' XML files in the sub-folders of the path (the data folder when empty).
    QStringList F_sList_Of_XML_Files(const QString& xcPath) const;
    // Opens the selected record's XML file with the desktop.
    void P_on_Action_Show_Content_By_XML(QObject* xcSender);
    qint32 aNEW_24_HOUR() const { return fNEW_24_HOUR; }
    void P_Set_NEW_24_HOUR(qint32 xcValue) { fNEW_24_HOUR = xcValue; }
    bool aIs_On() const { return fIs_On; }
    void P_Set_Is_On(bool xcValue) { fIs_On = xcValue; }
    bool aIs_Move_Button() const { return fIs_Move_Button; }
    // Also makes the two move actions visible or invisible.
    void P_Set_Is_Move_Button(bool xcValue);
    bool aIs_Show_CheckBox() const { return fIs_Show_CheckBox; }
    bool aIs_Use_CheckBox() const { return fIs_Use_CheckBox; }
    void P_Set_Is_Use_CheckBox(bool xcValue) { fIs_Use_CheckBox = xcValue; }
    bool aIs_Show_Just_Icon_on_Board_Head() const { return fIs_Show_Just_Icon_on_Board_Head; }
    TvnStatusBar* avnStatusBar() const;
    void P_Set_vnStatusBar(TvnStatusBar* xcStatusBar);
    bool aIs_Use_vnStatusBar() const { return fIs_Use_vnStatusBar; }
    void P_Set_Is_Use_vnStatusBar(bool xcValue) { fIs_Use_vnStatusBar = xcValue; }
    bool aIs_Clear_Hint_on_StatusBar_After_Delete_All_o_No_Exist_Data() const { return fIs_Clear_Hint_After_Delete; }
    void P_Set_Is_Clear_Hint_on_StatusBar_After_Delete_All_o_No_Exist_Data(bool xcValue)
    {
        fIs_Clear_Hint_After_Delete = xcValue;
    }
    const QString& aTitle() const { return fTitle; }
    // Also the group box's title once it exists.
    void P_Set_Title(const QString& xcTitle);
    const QString& aHint() const { return fHint; }
    // Also shown centred in the empty-state label once it exists.
    void P_Set_Hint(const QString& xcHint);
    TEnum_Edit_Mode aEdit_Mode() const { return fEdit_Mode; }
    void P_Set_Edit_Mode(TEnum_Edit_Mode xcEdit_Mode) { fEdit_Mode = xcEdit_Mode; }
    // An edit is running: Delete and the move actions are hidden.
    bool aIs_On_Edit() const { return fIs_On_Edit; }
    void P_Set_Is_On_Edit(bool xcValue) { fIs_On_Edit = xcValue; }
    // Captions of rows or nodes that may not be deleted.
    QStringList& asList_For_None_Delete_Text() { return fsList_For_None_Delete_Text; }
    bool aIs_Cancel() const { return fIs_Cancel; }
    void P_Set_Is_Cancel(bool xcValue) { fIs_Cancel = xcValue; }
    // The number of rows (list) or nodes (tree).
    int aCount() const;

    TvnGroupBox* avnGroupBox() const;
    TvnHTMLabel* avnHTMLabel() const;

    // ---- Events ----
    TEvent_for_Var_Boolean aOn_Is_Exist_Image_File;
    TEvent_for_Var_Boolean aOn_Is_Action_Go_To_Web;
    TEvent_For_ListItem aOn_Move_Up;
    TEvent_For_ListItem aOn_Move_Down;
    TEvent_For_None aOn_Create_Column_For_vnListView;
    // Vetoes of the menu entries: the entry is offered when the veto is not set or answers True.
    TEvent_for_Var_Boolean aOn_Is_Action_Edit;
    TEvent_for_Var_Boolean aOn_Is_Action_Add;
    TEvent_for_Var_Boolean aOn_Is_Action_Refresh;
    TEvent_for_Var_Boolean aOn_Is_Action_Delete;
    TEvent_for_Var_Boolean aOn_Is_Action_Delete_All;
    TEvent_for_Var_Boolean aOn_Is_Action_Select_o_Execute_File_o_Folder;
    TEvent_for_Var_Boolean aOn_Is_Action_Open_n_Select_File;
    TEvent_for_Var_Boolean aOn_Is_Action_Compress_To_Zip;
    TEvent_for_Var_Boolean aOn_Is_Action_Insert_All_Drive;
    TEvent_for_Var_Boolean aOn_Is_Action_Execute;
    TEvent_for_Var_Boolean aOn_Is_Action_Show_File_Size;
    TEvent_for_Var_Boolean aOn_Is_Action_Show_Extension;
    // Show and check mark of the auto-execute entry.
    TEvent_for_Var_Boolean_n_Var_Boolean aOn_Is_Action_Form_Auto_Execute_n_Terminate;
    TEvent_for_Var_Boolean aOn_Is_Action_Restore_Original_Name;
    TEvent_for_Var_Boolean_n_Var_Boolean aOn_Is_Action_Form_Alias;
    // Show, check mark and key text of the hot-key entry.
    TEvent_for_Var_Boolean_n_Var_Boolean_n_Var_Text aOn_Is_Action_Form_Hotkey;
    TEvent_for_Var_Boolean aOn_Is_Action_Open_All_Folder;
    TEvent_for_Var_Boolean aOn_Is_Action_Delete_File;
    TEvent_for_Var_Boolean aOn_Is_Action_Delete_All_Files;
    TEvent_for_Var_Boolean aOn_Is_Action_Save_As;
    TEvent_for_Var_Boolean aOn_Is_Action_Save;
    // Replaces the built-in total display.
    TEvent_For_None aOn_Show_Total;
    // Deletes every record; answers whether it did.
    TEvent_for_Var_Boolean aOn_Delete_OJ_Datas;
    // Deletes the record of a row or node with its stored row, and has the row taken out (P_Remove_Row); answers
    // whether it did. Without it, a row or node is only taken out.
    TEvent_Delete_By_Unique_ID aOn_Delete_Data_By_Unique_ID;

    // ---- View ----
    // The view's visibility becomes the value and the empty-state label's the opposite.
    void P_Visible_ListView_o_TreeView(bool xcValue);
    // The first row (node) whose data _Unique_ID is exactly the text; nullptr when none.
    TvnListItem* F_ListItem_By_Unique_ID(const QString& xcUnique_ID) const;
    TvnTreeNode* F_TreeNode_By_Unique_ID(const QString& xcUnique_ID) const;

    // ---- Deleting (panel_view_delete.cpp) ----
    // Asks, then deletes the selected row or node; without a selection only the totals.
    void P_on_Action_Delete(QObject* xcSender);
    // Asks (only when there are rows or nodes), then P_Delete_All_Without_Message.
    void P_on_Action_Delete_All(QObject* xcSender);
    // Has the object list delete every record (and with it the rows and the table's rows); the after-event only
    // when it did; then the totals.
    void P_Delete_All_Without_Message();
    // Asks when told to, raises the before-delete event and has the row's record deleted (F_Delete_Record). False
    // for nullptr, a No, or when the record could not be deleted (shown); the row then stays.
    bool F_Delete_By_ListItem(TvnListItem* xcListItem, bool xcIs_Message);
    // An item node alone; a root or group node after each of its direct children, last to first.
    bool F_Delete_By_TreeNode(TvnTreeNode* xcTreeNode, bool xcIs_Message);
    bool F_Delete_By_Unique_ID(const QString& xcUnique_ID, bool xcIs_Message);
    // Asks, then deletes the checked rows, bottom to top.
    void P_on_Action_Delete_Checked(QObject* xcSender);

    // ---- Action states and toggles (panel_view_actions.cpp) ----
    // The side strip, owned by the form, in the parent: Add and Delete bound to their actions without captions,
    // Up and Down bound to the move actions with move buttons, else hidden.
    TvnPanel_Add_n_Delete_Up_Down* F_Create_vnPanel_Add_n_Delete_Up_Down_in_vnAction(QWidget* xcParent,
                                                                                    bool xcIs_Move_Button);
    TvnPanel_Add_n_Delete_Up_Down* avnPanel_Add_n_Delete_Up_Down() const;
    // Keeps Edit, Delete, the move actions and Delete_All in step with the row.
    void P_Check_n_Show_Action_Move(TvnListItem* xcListItem);
    void P_on_Action_Move_Up_in_vnAction(QObject* xcSender);
    void P_on_Action_Move_Down_in_vnAction(QObject* xcSender);
    void P_on_Action_Show_CheckBox(QObject* xcSender);
    void P_Do_Show_CheckBox(bool xcIs, bool xcIs_Save);
    void P_on_Action_Show_Just_Icon_on_Board_Head(QObject* xcSender);
    void P_Do_Show_Just_Icon_on_Board_Head(bool xcIs, bool xcIs_Save);
    // Executes Action_Add.
    void P_on_Click_For_vnHTMLabel(QObject* xcSender);
    void P_on_Action_Cancel_in_vnAction(QObject* xcSender);

    // Whether the veto, when set, answers True (its answer starts False).
    static bool F_Is_Allowed(const TEvent_for_Var_Boolean& xcVeto);

    // ---- Tree operations (panel_view_tree.cpp) ----
    // A root node named after the group.
    TvnTreeNode* F_Add_Root_on_vnTreeView(const QString& xcGroup);
    // An item node for the record under the root of its group (made when missing); selected when asked; raises
    // oe_After_Add_From_OJ_Child.
    TvnTreeNode* F_Add_on_vnTreeView_By_Data(const QString& xcGroup, const QString& xcName,
                                             const QString& xcUnique_ID, bool xcIs_Select);
    // The record's node moved (last) under the root of its group when its group changed, and renamed; nullptr
    // when the record has no node.
    TvnTreeNode* F_Check_n_Change_Root(const QString& xcGroup, const QString& xcName, const QString& xcUnique_ID);

    // ---- Status bar (panel_view_status_bar.cpp) ----
    // A status bar in the parent, serving the panel's form, with the shared images, which becomes avnStatusBar:
    // the option button (image 139; its hint the data name and "WD0014" when there is a data name) whose menu the
    // event builds (P_on_Popup_For_Option when none is given); then a refresh button and an add button for those
    // actions when they have handlers; then, when the search action has one, a search edit (grey "WD0114" while
    // empty) and a search button that Enter in the edit presses.
    void P_Create_vnStatusBar(QWidget* xcParent, const TNotifyEvent& xEvent = nullptr);
    // The option button's menu: Action_Show_CheckBox, and with rows or nodes a separator and Action_Delete_All.
    void P_on_Popup_For_Option(QObject* xcSender);

    // ---- Context menus (panel_view_menus.cpp): rebuilt at each opening from the actions with a handler ----
    void P_on_Popup_For_vnListView(QObject* xcSender);
    void P_on_Popup_For_vnTreeView(QObject* xcSender);

private:
    // The settings section of the remembered toggles.
    QString F_Settings_Section() const;
    QWidget* F_Container() const;
    QWidget* F_View() const;
    // Raises the event with a fresh event record; nothing while no receiver is set.
    void P_Raise_Event(TEnum_ObjectList_Event xcEvent, const QString& xcUnique_ID = QString(),
                       TvnListItem* xcListItem = nullptr, QTreeWidgetItem* xcTreeNode = nullptr);
    // A record kept as a file of its own loses that file; then the object list deletes the record, its stored
    // row and its row (aOn_Delete_Data_By_Unique_ID), or, without one, the row is taken out. Whether it went.
    bool F_Delete_Record(const QString& xcUnique_ID);
    bool F_Delete_Single_TreeNode(TvnTreeNode* xcTreeNode, bool xcIs_Message);
    void P_Clear_StatusBar_Hint();
    // The root named after the group, made when missing.
    TvnTreeNode* F_Root_Of_Group(const QString& xcGroup);
    // Moves the selected row one place up or down, after the row's move event.
    void P_Move_Selected(bool xcIs_Up);
    // The folder of a record saved as a folder.
    QString F_Record_Folder(const QString& xcUnique_ID) const;
    // The selected row: the current row when it is selected, else the first selected one; nullptr when none.
    TvnListItem* F_Selected_ListItem() const;
    // The id of the selected row or node; empty when none.
    QString F_Selected_Unique_ID() const;
    bool F_Is_None_Delete_Text(const QString& xcCaption) const;
    // The menu entries of a selected row or node: open-all-folders, hot key, alias, auto-execute, extension.
    void P_Add_Entries_For_Selection(TvnPopUpMenu& xvMenu);
    // Delete when it has a handler: offered (with its veto), or disabled with the none-delete caption when the
    // caption may not be deleted.
    void P_Add_Delete_Entry(TvnPopUpMenu& xvMenu, const QString& xcCaption);

    std::unique_ptr<TvnAction> fvnAction;
    TEnum_Data_Save_Type fData_Save_Type = TEnum_Data_Save_Type::vt_File;
    QString fData_Name;
    QString fData_Name_With_No_Space;
    QString fMother_Path_Name;
    QString fd_XML_File;
    QString fData_Path;
    QString fSuffix_XML_File_Name;
    QString fd_Database;
    QString fTable_Name;
    qint32 fNEW_24_HOUR = 0;
    bool fIs_Refresh = false;
    bool fIs_vnGroupBox_Parent = true;
    bool fIs_Always_Show = false;
    TEnum_TreeView_o_ListView_Type fView_Type = TEnum_TreeView_o_ListView_Type::tlt_ListView;
    bool fIs_Show_Total = true;
    TEnum_Serial_Type fSerial_Type = TEnum_Serial_Type::st_None;
    bool fIs_On = false;
    bool fIs_Move_Button = false;
    QPointer<TvnPanel_Add_n_Delete_Up_Down> fvnPanel_Add_n_Delete_Up_Down;
    bool fIs_Show_CheckBox = false;
    bool fIs_Use_CheckBox = false;
    bool fIs_Show_Just_Icon_on_Board_Head = false;
    QPointer<TvnStatusBar> fvnStatusBar;
    bool fIs_Use_vnStatusBar = false;
    bool fIs_Clear_Hint_After_Delete = false;
    QPointer<QWidget> fForm;
    QString fTitle;
    QString fHint;
    QPointer<TvnGroupBox> fvnGroupBox;
    QPointer<TvnListView> fvnListView;
    QPointer<TvnTreeView> fvnTreeView;
    QPointer<TvnHTMLabel> fvnHTMLabel;
    QPointer<TvnButton> fvnButton_Refresh;
    TEnum_Edit_Mode fEdit_Mode = TEnum_Edit_Mode::em_Insert;
    TEvent_ObjectList_Event fOn_ObjectList_Event;
    bool fIs_On_Edit = false;
    QStringList fsList_For_None_Delete_Text;
    bool fIs_Cancel = false;
};

// Makes the panel view of an object list: owned by the form, in the parent, named, given the database, table,
// deletion callbacks, group-box switch and view type, and prepared. The factory to install for the object lists
// (P_Install_Panel_View_Factory).
IObjectList_Panel_View* F_New_Panel_View(const TRecord_Panel_View_Setup& xcSetup);
