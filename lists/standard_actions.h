#pragma once
// TvnAction: the standard actions of one panel view. The set creates and owns every action that a data list may
// offer, each captioned by its word, with that caption as its hint and an image of the shared image list. The
// panel view builds its context menus from the actions that have a handler; the object list and the program
// assign the handlers they support. The set itself handles only the double-click choice; the file-row handlers
// below are there for an owner to assign.
//
// Captions are fixed when the set is made, in the language loaded at that time.
//
// Settings (program database, configuration): "_DoubleClick_Result"  value name of the double-click choice.

#include "controls/basic_action.h"
#include "core/enums.h"

#include <QObject>
#include <QPointer>

class TvnListItem;
class TvnListView;
class TvnTreeNode;
class TvnTreeView;

class TvnAction : public QObject
{
    Q_OBJECT

public:
    TvnAction();
    ~TvnAction() override;

    // The views the actions work on; set by the panel view.
    TvnListView* avnListView() const;
    void P_Set_vnListView(TvnListView* xcListView);
    TvnTreeView* avnTreeView() const;
    void P_Set_vnTreeView(TvnTreeView* xcTreeView);
    // Stored only.
    TvnListItem* aCurrent_ListItem() const { return fCurrent_ListItem; }
    void P_Set_Current_ListItem(TvnListItem* xcListItem) { fCurrent_ListItem = xcListItem; }
    TvnTreeNode* aCurrent_TreeNode() const { return fCurrent_TreeNode; }
    void P_Set_Current_TreeNode(TvnTreeNode* xcTreeNode) { fCurrent_TreeNode = xcTreeNode; }

    TvnBasic_Action* Action_Add = nullptr;
    TvnBasic_Action* Action_Show = nullptr;
    TvnBasic_Action* Action_Delete = nullptr;
    TvnBasic_Action* Action_Delete_All = nullptr;
    TvnBasic_Action* Action_Delete_Checked = nullptr;
    TvnBasic_Action* Action_Work_Close = nullptr;
    TvnBasic_Action* Action_Move_Up = nullptr;
    TvnBasic_Action* Action_Move_Down = nullptr;
    TvnBasic_Action* Action_Edit = nullptr;
    TvnBasic_Action* Action_Execute = nullptr;
    TvnBasic_Action* Action_Refresh = nullptr;
    TvnBasic_Action* Action_Search = nullptr;
    TvnBasic_Action* Action_Search_on_vnEdit = nullptr;
    TvnBasic_Action* Action_Show_CheckBox = nullptr;
    TvnBasic_Action* Action_Show_Percent = nullptr;
    TvnBasic_Action* Action_Show_Content_By_XML = nullptr;
    TvnBasic_Action* Action_Show_Just_Icon_on_Board_Head = nullptr;
    TvnBasic_Action* Action_Cancel = nullptr;
    TvnBasic_Action* Action_Change_Name = nullptr;
    TvnBasic_Action* Action_Go_To_Web = nullptr;
    TvnBasic_Action* Action_Extract = nullptr;
    TvnBasic_Action* Action_New = nullptr;
    TvnBasic_Action* Action_Open = nullptr;
    TvnBasic_Action* Action_Rename = nullptr;
    TvnBasic_Action* Action_Save_As = nullptr;
    TvnBasic_Action* Action_Save = nullptr;
    TvnBasic_Action* Action_Copy = nullptr;
    TvnBasic_Action* Action_Form_Password = nullptr;
    TvnBasic_Action* Action_Stop = nullptr;
    TvnBasic_Action* Action_Latest_Post = nullptr;
    TvnBasic_Action* Action_Add_To_Other = nullptr;
    TvnBasic_Action* Action_Delete_Un_Exist_Link = nullptr;
    TvnBasic_Action* Action_Compress_To_Zip = nullptr;
    TvnBasic_Action* Action_Form_Hotkey = nullptr;
    TvnBasic_Action* Action_Form_Alias = nullptr;
    TvnBasic_Action* Action_Restore_Original_Name = nullptr;
    TvnBasic_Action* Action_Form_Auto_Execute_n_Terminate = nullptr;
    TvnBasic_Action* Action_UnCheck_All = nullptr;
    TvnBasic_Action* Action_Check_All = nullptr;
    TvnBasic_Action* Action_Play_o_Pause_o_Resume = nullptr;
    TvnBasic_Action* Action_Play_o_Stop = nullptr;
    TvnBasic_Action* Action_Pause_o_Resume = nullptr;
    TvnBasic_Action* Action_Show_Extension = nullptr;
    TvnBasic_Action* Action_1 = nullptr;
    TvnBasic_Action* Action_2 = nullptr;
    TvnBasic_Action* Action_3 = nullptr;
    TvnBasic_Action* Action_LogIn = nullptr;
    TvnBasic_Action* Action_Copy_To_Clipboard = nullptr;
    TvnBasic_Action* Action_Open_o_Select_Image_File = nullptr;
    TvnBasic_Action* Action_Open_Folder = nullptr;
    TvnBasic_Action* Action_Select_o_Execute_File_o_Folder = nullptr;
    TvnBasic_Action* Action_Open_All_Folder = nullptr;
    TvnBasic_Action* Action_Add_From_Form_Add_File_n_Folder = nullptr;
    TvnBasic_Action* Action_DoubleClick_Result_To_File_Execute = nullptr;
    TvnBasic_Action* Action_DoubleClick_Result_To_File_Select = nullptr;
    TvnBasic_Action* Action_Execute_File = nullptr;
    TvnBasic_Action* Action_Delete_File = nullptr;
    TvnBasic_Action* Action_Delete_All_Files = nullptr;
    TvnBasic_Action* Action_Open_n_Select_File = nullptr;

    // The menu caption of an action of this set: its caption followed by the gesture that runs the same action in
    // the bound list view (or, without one, the bound tree view), when there is one.
    QString F_Hotkey(const QAction* xcAction) const;

    // True: the play image and the hint of "WD0856"; False: the pause image and the hint of "WD0264".
    void P_Set_Action_Pause_o_Resume(bool xcIs_Pause);

    TEnum_DoubleClick_Result aDoubleClick_Result() const { return fDoubleClick_Result; }
    // Stores the choice and checks its action (unchecking the other); with xcIs_Save also writes it.
    void P_Set_DoubleClick_Result(TEnum_DoubleClick_Result xcDoubleClick_Result, bool xcIs_Save);
    void P_on_Action_DoubleClick_Result_To_File_Select(QObject* xcSender);
    void P_on_Action_DoubleClick_Result_To_File_Execute(QObject* xcSender);

    // Handlers for list views whose rows hold a full path in their data's _Name; each works on the selected row
    // and does nothing without one.
    void P_on_Action_Execute_File(QObject* xcSender);
    void P_on_Action_Open_n_Select_File(QObject* xcSender);
    // An existing file is opened when the double-click choice is dcr_Execute, else shown selected in the file
    // manager; an existing folder is shown in the file manager.
    void P_on_Action_Select_o_Execute_File_o_Folder(QObject* xcSender);
    void P_on_Action_Copy_To_Clipboard(QObject* xcSender);
    // Asks, deletes the selected row's file on Yes, and removes the row whatever the answer; then the refresh.
    void P_on_Action_Delete_File(QObject* xcSender);
    // Asks (only when there are rows) and deletes the file of every row; the rows stay; then the refresh.
    void P_on_Action_Delete_All_Files(QObject* xcSender);

private:
    void P_Create_Actions();
    // The _Name of the selected row of the list view; empty when there is none.
    QString F_Selected_Name() const;
    TvnListItem* F_Selected_ListItem() const;
    // Executes the refresh when it has a handler; else, unless xcIs_Refresh_Only, shows the list view's totals.
    void P_Refresh(bool xcIs_Refresh_Only);

    QPointer<TvnListView> fvnListView;
    QPointer<TvnTreeView> fvnTreeView;
    TvnListItem* fCurrent_ListItem = nullptr;
    TvnTreeNode* fCurrent_TreeNode = nullptr;
    TEnum_DoubleClick_Result fDoubleClick_Result = TEnum_DoubleClick_Result::dcr_Open_n_Select;
};
