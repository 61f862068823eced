// The panel view's context menus, composed anew at each opening from the standard actions that have a handler and
// whose veto allows them, so that every list offers only what its object list handles.

#include "lists/panel_view.h"

#include "controls/menu_item.h"
#include "controls/popup_menu.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/words.h"
#include "lists/standard_actions.h"

#include <QFileInfo>

namespace {

// One opening of a context menu: entries for the offered actions, captioned with their gesture when asked.
class TMenu_Composer
{
public:
    // Keeps references only, so the menu and the action set have to outlive the composer; the
    // popup methods make one on the stack for a single opening.
    TMenu_Composer(TvnPopUpMenu& xvMenu, const TvnAction& xcActions)
        : fMenu(xvMenu),
          fActions(xcActions)
    {
    }

    // The entry of the action when it has a handler and the veto (when given) allows it; else nullptr.
    TvnMenuItem* F_Add(TvnBasic_Action* xcAction, const TEvent_for_Var_Boolean& xcVeto = nullptr,
                       bool xcIs_Hotkey_Caption = true)
    {
        if (!F_Is_Action_Offered(xcAction, xcVeto)) {
            return nullptr;
        }
        TvnMenuItem* item = fMenu.F_Add_Action(xcAction);
        // Passing false leaves the caption as F_Add_Action made it, for actions whose gesture
        // should not show or whose caller writes a caption of its own.
        if (xcIs_Hotkey_Caption) {
            item->P_Set_Caption(fActions.F_Hotkey(xcAction));
        }
        return item;
    }
    // A separator and the entry, both only when the action is offered.
    void P_Add_After_Separator(TvnBasic_Action* xcAction)
    {
        // The offer is tested before the separator goes in, so that an action without a handler
        // leaves no stray line. No veto is passed: a caller that has one asks it beforehand, as
        // F_Add_Web_n_Image_Entries does.
        if (F_Is_Action_Offered(xcAction)) {
            P_Separator();
            F_Add(xcAction);
        }
    }
    void P_Separator() { fMenu.P_Add_Separater(); }

private:
    TvnPopUpMenu& fMenu;
    const TvnAction& fActions;
};

// Save, Save As, the XML content (only for a list kept without a database) and Open and Select.
void P_Add_Save_Entries(TMenu_Composer& xvComposer, const TvnPanel_View& xcPanel)
{
    const TvnAction& actions = *xcPanel.avnAction();
    xvComposer.F_Add(actions.Action_Save, xcPanel.aOn_Is_Action_Save, false);
    xvComposer.F_Add(actions.Action_Save_As, xcPanel.aOn_Is_Action_Save_As);
    if (xcPanel.ad_Database().isEmpty()) {
        xvComposer.P_Add_After_Separator(actions.Action_Show_Content_By_XML);
    }
    xvComposer.F_Add(actions.Action_Open_n_Select_File, xcPanel.aOn_Is_Action_Open_n_Select_File);
}

// Go To Web when its veto allows it, and the image file when the panel says there is one; whether the go-to-web
// veto allowed its entry.
bool F_Add_Web_n_Image_Entries(TMenu_Composer& xvComposer, const TvnPanel_View& xcPanel)
{
    const TvnAction& actions = *xcPanel.avnAction();
    // The answer is kept because it is also the return value. It speaks of the veto alone: with no
    // handler for Action_Go_To_Web no entry is added, yet true may be returned.
    const bool is_Go_To_Web_Allowed = TvnPanel_View::F_Is_Allowed(xcPanel.aOn_Is_Action_Go_To_Web);
    if (is_Go_To_Web_Allowed) {
        xvComposer.P_Add_After_Separator(actions.Action_Go_To_Web);
    }
    // Unlike a veto, which matters only when given, this event must be set for the entry to
    // appear, hence the test before F_Is_Allowed.
    if (xcPanel.aOn_Is_Exist_Image_File && TvnPanel_View::F_Is_Allowed(xcPanel.aOn_Is_Exist_Image_File)) {
        xvComposer.P_Add_After_Separator(actions.Action_Open_o_Select_Image_File);
    }
    return is_Go_To_Web_Allowed;
}

// No veto is passed for these three, so having a handler is enough.
void P_Add_Order_Entries(TMenu_Composer& xvComposer, const TvnAction& xcActions)
{
    xvComposer.F_Add(xcActions.Action_Add_To_Other);
    xvComposer.F_Add(xcActions.Action_Move_Up);
    xvComposer.F_Add(xcActions.Action_Move_Down);
}

}  // namespace

// Entries fall into three tiers: those considered at every opening, those that need a selected
// row, and the delete-all pair, which needs only a list that is not empty. EndUpdate stands at the
// one way out, so an early return added in between would skip it.
void TvnPanel_View::P_on_Popup_For_vnListView(QObject* xcSender)
{
    TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender, nullptr, true);
    TMenu_Composer composer(*menu, *fvnAction);
    TvnAction& actions = *fvnAction;
    // The null test comes first, so a panel without a list view counts as one without rows, and
    // the selection is not asked for then.
    const bool is_Rows = fvnListView && fvnListView->F_Count() > 0;
    TvnListItem* row = is_Rows ? F_Selected_ListItem() : nullptr;

    if (row) {
        composer.F_Add(actions.Action_Show);
    }
    // A handler for the add form replaces the plain Add entry, and aOn_Is_Action_Add is then not
    // asked at all.
    if (actions.Action_Add_From_Form_Add_File_n_Folder->F_Has_Execute_Handler()) {
        composer.F_Add(actions.Action_Add_From_Form_Add_File_n_Folder, nullptr, false);
    } else {
        composer.F_Add(actions.Action_Add, aOn_Is_Action_Add);
    }
    composer.F_Add(actions.Action_Change_Name);
    if (row) {
        composer.F_Add(actions.Action_Restore_Original_Name, aOn_Is_Action_Restore_Original_Name);
        composer.F_Add(actions.Action_Edit, aOn_Is_Action_Edit);
        composer.F_Add(actions.Action_Open_Folder);
    }
    composer.P_Separator();
    composer.F_Add(actions.Action_Refresh, aOn_Is_Action_Refresh);
    if (row) {
        P_Add_Save_Entries(composer, *this);
        // A row without data gives an empty name and so no entry. The disk is asked anew at each
        // opening: a row whose file has been deleted since loses the entry, while a relative name
        // is looked up from the current directory.
        const QString name = row->aData() ? row->aData()->_Name : QString();
        if (!name.isEmpty() && QFileInfo::exists(name)) {
            composer.F_Add(actions.Action_Select_o_Execute_File_o_Folder, nullptr, false);
        }
        composer.F_Add(actions.Action_Execute_File);
        composer.F_Add(actions.Action_Delete_File, aOn_Is_Action_Delete_File, false);
        composer.F_Add(actions.Action_Execute, aOn_Is_Action_Execute);
        // The result is dropped on purpose of the order here: copying is offered whatever the
        // go-to-web veto says, unlike in the tree's menu.
        F_Add_Web_n_Image_Entries(composer, *this);
        composer.P_Add_After_Separator(actions.Action_Copy_To_Clipboard);
        P_Add_Order_Entries(composer, actions);
    }
    if (is_Rows) {
        composer.P_Separator();
        if (row) {
            composer.P_Separator();
            P_Add_Entries_For_Selection(*menu);
            // Needs both the check boxes shown and at least one row checked; with a total of 0 the
            // entry is left out. The list view is not null here, since is_Rows holds.
            if (fIs_Show_CheckBox && fvnListView->aTotal_of_Checked() > 0) {
                composer.F_Add(actions.Action_Delete_Checked, nullptr, false);
            }
            P_Add_Delete_Entry(*menu, row->text(0));
        }
        composer.F_Add(actions.Action_Delete_All, aOn_Is_Action_Delete_All, false);
        composer.F_Add(actions.Action_Delete_All_Files, aOn_Is_Action_Delete_All_Files, false);
    }
    menu->EndUpdate();
}

// Composes as the list's menu does, but with two conditions: any selected node gets the selection
// and delete entries, while the entries that act on a record need F_Is_Item_Node to accept it.
// That check is also called with nullptr, when the tree is missing, empty or has no selection.
void TvnPanel_View::P_on_Popup_For_vnTreeView(QObject* xcSender)
{
    TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender, nullptr, true);
    TMenu_Composer composer(*menu, *fvnAction);
    TvnAction& actions = *fvnAction;
    TvnTreeNode* node = fvnTreeView && fvnTreeView->topLevelItemCount() > 0 ? fvnTreeView->F_Selected() : nullptr;
    const bool is_Item = F_Is_Item_Node(node);

    if (is_Item) {
        composer.F_Add(actions.Action_Show);
    }
    composer.F_Add(actions.Action_Add, aOn_Is_Action_Add);
    composer.F_Add(actions.Action_Change_Name);
    if (node) {
        composer.F_Add(actions.Action_Restore_Original_Name, aOn_Is_Action_Restore_Original_Name);
    }
    if (is_Item) {
        composer.F_Add(actions.Action_Edit, aOn_Is_Action_Edit);
        composer.F_Add(actions.Action_Open_Folder);
    }
    composer.P_Separator();
    composer.F_Add(actions.Action_Refresh, aOn_Is_Action_Refresh);
    if (is_Item) {
        P_Add_Save_Entries(composer, *this);
        // The veto alone decides here; the tree does not look for the file on disk as the list
        // does.
        composer.F_Add(actions.Action_Select_o_Execute_File_o_Folder, aOn_Is_Action_Select_o_Execute_File_o_Folder,
                       false);
        composer.F_Add(actions.Action_Execute_File);
        composer.F_Add(actions.Action_Execute, aOn_Is_Action_Execute);
        composer.F_Add(actions.Action_Delete_File, aOn_Is_Action_Delete_File, false);
        // The copy entry goes with the go-to-web entry here.
        if (F_Add_Web_n_Image_Entries(composer, *this) || !actions.Action_Go_To_Web->F_Has_Execute_Handler()) {
            // Skipped only when the veto refuses and Go To Web has a handler. The helper must stay
            // the left operand of the condition: behind the handler test it would not run for a
            // panel without that handler, and the image entry would be lost.
            composer.P_Add_After_Separator(actions.Action_Copy_To_Clipboard);
        }
        P_Add_Order_Entries(composer, actions);
    }
    if (node) {
        composer.P_Separator();
        P_Add_Entries_For_Selection(*menu);
        P_Add_Delete_Entry(*menu, node->text(0));
        composer.F_Add(actions.Action_Delete_All, aOn_Is_Action_Delete_All, false);
    }
    // Stands outside the node test, so it can be offered with nothing selected.
    composer.F_Add(actions.Action_Delete_All_Files, aOn_Is_Action_Delete_All_Files, false);
    menu->EndUpdate();
}

// Shared by both popup methods. Its own composer writes to the same menu, so the entries follow
// those already there.
void TvnPanel_View::P_Add_Entries_For_Selection(TvnPopUpMenu& xvMenu)
{
    TMenu_Composer composer(xvMenu, *fvnAction);
    TvnAction& actions = *fvnAction;
    composer.F_Add(actions.Action_Open_All_Folder, aOn_Is_Action_Open_All_Folder, false);

    bool is_Show = true;
    bool is_Mark = true;
    QString key_Text;
    // The event answers through its reference arguments. Both flags are cleared first, so a
    // handler that sets nothing hides the entry; with no event the entry is shown and marked.
    if (aOn_Is_Action_Form_Hotkey) {
        is_Show = false;
        is_Mark = false;
        aOn_Is_Action_Form_Hotkey(is_Show, is_Mark, key_Text);
    }
    if (is_Show) {
        if (TvnMenuItem* item = composer.F_Add(actions.Action_Form_Hotkey, nullptr, false)) {
            // The key goes into the caption only when marked: a caption "Hotkey" with key text
            // "F5" becomes "Hotkey (F5)".
            if (is_Mark) {
                item->P_Set_Caption(actions.Action_Form_Hotkey->aCaption() + QStringLiteral(" (") + key_Text
                                    + QLatin1Char(')'));
            }
            P_Set_MenuItem_Check_Image(item, is_Mark);
        }
    }

    composer.F_Add(actions.Action_Form_Alias);

    // The flags are set afresh because the hotkey event above may have left them false.
    is_Show = true;
    is_Mark = true;
    if (aOn_Is_Action_Form_Auto_Execute_n_Terminate) {
        is_Show = false;
        is_Mark = false;
        aOn_Is_Action_Form_Auto_Execute_n_Terminate(is_Show, is_Mark);
    }
    if (is_Show) {
        if (TvnMenuItem* item = composer.F_Add(actions.Action_Form_Auto_Execute_n_Terminate)) {
            P_Set_MenuItem_Check_Image(item, is_Mark);
        }
    }

    composer.F_Add(actions.Action_Show_Extension, aOn_Is_Action_Show_Extension);
}

// Ends in one of three ways: nothing without a handler, the usual entry subject to its veto, or,
// for a text that F_Is_None_Delete_Text recognises, a disabled entry with its own caption. In the
// last case the veto is not asked.
void TvnPanel_View::P_Add_Delete_Entry(TvnPopUpMenu& xvMenu, const QString& xcCaption)
{
    TvnBasic_Action* action = fvnAction->Action_Delete;
    if (!action->F_Has_Execute_Handler()) {
        return;
    }
    if (!F_Is_None_Delete_Text(xcCaption)) {
        TMenu_Composer(xvMenu, *fvnAction).F_Add(action, aOn_Is_Action_Delete);
        return;
    }
    TvnMenuItem* item = xvMenu.F_Add_Action(action);
    item->P_Set_Caption(F_Word(QStringLiteral("WD0738")));
    item->setEnabled(false);
}
