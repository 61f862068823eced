// The panel view's action states and its own handlers: moving rows, the two remembered toggles, the empty-state
// label's click and the cancel mark.

#include "lists/panel_view.h"

#include "controls/action_link.h"
#include "controls/button.h"
#include "controls/views/list_view.h"
#include "core/storage/settings_functions.h"
#include "lists/panel_add_n_delete_up_down.h"
#include "lists/standard_actions.h"

// With no handler set, the action counts as allowed. With one set, the answer starts as false, so
// a handler that leaves its argument alone refuses.
bool TvnPanel_View::F_Is_Allowed(const TEvent_for_Var_Boolean& xcVeto)
{
    if (!xcVeto) {
        return true;
    }
    bool is_Allowed = false;
    xcVeto(is_Allowed);
    return is_Allowed;
}

// A match makes P_Check_n_Show_Action_Move grey Delete out for that row; it does not hide it.
bool TvnPanel_View::F_Is_None_Delete_Text(const QString& xcCaption) const
{
    return fsList_For_None_Delete_Text.contains(xcCaption);
}

// Brings the row actions in line with the given row, which may be null: Edit, Delete and both
// moves are then hidden, while Delete All depends on the row count alone. P_Move_Selected calls it
// again after a move, because the row's position decides which move is still possible.
void TvnPanel_View::P_Check_n_Show_Action_Move(TvnListItem* xcListItem)
{
    if (fIs_On_Edit) {
        fvnAction->Action_Delete->setVisible(false);
        if (fIs_Move_Button) {
            fvnAction->Action_Move_Up->setVisible(false);
            fvnAction->Action_Move_Down->setVisible(false);
        }
        return;
    }
    // The row is tested first, so the handlers are not asked when there is none.
    fvnAction->Action_Edit->setVisible(xcListItem && F_Is_Allowed(aOn_Is_Action_Edit));
    const bool is_Delete = xcListItem && F_Is_Allowed(aOn_Is_Action_Delete);
    fvnAction->Action_Delete->setVisible(is_Delete);
    // The enabled state is worked out from the row's first column, so it is touched only when a
    // row exists and deletion is allowed.
    if (is_Delete) {
        fvnAction->Action_Delete->setEnabled(!F_Is_None_Delete_Text(xcListItem->text(0)));
    }
    const int count = fvnListView ? fvnListView->F_Count() : 0;
    if (fIs_Move_Button) {
        // The index is -1 for no row and for a row that is not at the top level, which hides both
        // moves. With three rows, index 0 shows only Down, index 1 shows both and index 2 shows
        // only Up; a single row shows neither.
        const int index = xcListItem && fvnListView ? fvnListView->indexOfTopLevelItem(xcListItem) : -1;
        const bool is_Movable = count > 1 && index >= 0;
        fvnAction->Action_Move_Up->setVisible(is_Movable && index > 0);
        fvnAction->Action_Move_Down->setVisible(is_Movable && index < count - 1);
    }
    fvnAction->Action_Delete_All->setVisible(count > 1);
}

void TvnPanel_View::P_on_Action_Move_Up_in_vnAction(QObject* /*xcSender*/)
{
    P_Move_Selected(true);
}

void TvnPanel_View::P_on_Action_Move_Down_in_vnAction(QObject* /*xcSender*/)
{
    P_Move_Selected(false);
}

// Shared by both move handlers; without a selected row nothing happens, and no event is raised.
void TvnPanel_View::P_Move_Selected(bool xcIs_Up)
{
    TvnListItem* row = F_Selected_ListItem();
    if (!row) {
        return;
    }
    // The handler runs before the view moves the row, so it still finds the row at its old
    // position.
    const TEvent_For_ListItem& on_Move = xcIs_Up ? aOn_Move_Up : aOn_Move_Down;
    if (on_Move) {
        on_Move(row);
    }
    // The view may hand back no row, in which case the actions are refreshed for the row that was
    // selected.
    TvnListItem* moved = xcIs_Up ? fvnListView->F_Move_Up(row, true) : fvnListView->F_Move_Down(row, true);
    P_Check_n_Show_Action_Move(moved ? moved : row);
    // Serial numbers in the captions follow the row order, so they are written again once the row
    // has moved.
    if (fSerial_Type != TEnum_Serial_Type::st_None) {
        fvnListView->P_Show_Serial_on_Caption(fSerial_Type);
    }
}

void TvnPanel_View::P_on_Action_Show_CheckBox(QObject* /*xcSender*/)
{
    P_Do_Show_CheckBox(!fIs_Show_CheckBox, true);
}

// Applies the given state rather than flipping it; pass false for xcIs_Save to apply a state
// without writing it to the settings. The flag and the action's mark are set even when there is no
// list view.
void TvnPanel_View::P_Do_Show_CheckBox(bool xcIs, bool xcIs_Save)
{
    fIs_Show_CheckBox = xcIs;
    fvnAction->Action_Show_CheckBox->P_Set_Checked(xcIs);
    if (fvnListView) {
        fvnListView->P_Set_Is_Checkboxes(xcIs);
        fvnListView->P_Set_Is_Assign_Checked_Amount_Event(xcIs);
        P_Show_Total_n_Control();
    }
    if (xcIs_Save) {
        P_Write_Component_Boolean(F_Settings_Section(), QStringLiteral("_Is_Show_CheckBox"), xcIs);
    }
}

void TvnPanel_View::P_on_Action_Show_Just_Icon_on_Board_Head(QObject* /*xcSender*/)
{
    P_Do_Show_Just_Icon_on_Board_Head(!fIs_Show_Just_Icon_on_Board_Head, true);
}

// The flag is set before the columns are rebuilt, so a column handler that reads it gets the new
// state.
void TvnPanel_View::P_Do_Show_Just_Icon_on_Board_Head(bool xcIs, bool xcIs_Save)
{
    fIs_Show_Just_Icon_on_Board_Head = xcIs;
    fvnAction->Action_Show_Just_Icon_on_Board_Head->P_Set_Checked(xcIs);
    if (aOn_Create_Column_For_vnListView) {
        aOn_Create_Column_For_vnListView();
    }
    if (xcIs_Save) {
        P_Write_Component_Boolean(F_Settings_Section(), QStringLiteral("_Is_Show_Just_Icon_on_Board_Head"), xcIs);
    }
}

void TvnPanel_View::P_on_Click_For_vnHTMLabel(QObject* /*xcSender*/)
{
    fvnAction->Action_Add->F_Execute();
}

// This only raises the mark: it stops nothing itself, so running work must look at the mark to end
// early.
void TvnPanel_View::P_on_Action_Cancel_in_vnAction(QObject* /*xcSender*/)
{
    fIs_Cancel = true;
}

// Without a parent given, the strip is placed on the panel's form. Its buttons share the panel's
// own actions.
TvnPanel_Add_n_Delete_Up_Down* TvnPanel_View::F_Create_vnPanel_Add_n_Delete_Up_Down_in_vnAction(
    QWidget* xcParent, bool xcIs_Move_Button)
{
    auto* strip = new TvnPanel_Add_n_Delete_Up_Down(xcParent ? xcParent : fForm.data());
    strip->P_Set_Form(fForm);
    strip->P_Prepare();
    P_Bind_Button_To_Action(strip->avnButton_Add(), fvnAction->Action_Add, false);
    P_Bind_Button_To_Action(strip->avnButton_Delete(), fvnAction->Action_Delete, false);
    P_Set_Is_Move_Button(xcIs_Move_Button);
    if (xcIs_Move_Button) {
        P_Bind_Button_To_Action(strip->avnButton_Up(), fvnAction->Action_Move_Up, false);
        P_Bind_Button_To_Action(strip->avnButton_Down(), fvnAction->Action_Move_Down, false);
    } else {
        // These two buttons get no action here, so they are hidden rather than left without
        // effect.
        strip->avnButton_Up()->hide();
        strip->avnButton_Down()->hide();
    }
    fvnPanel_Add_n_Delete_Up_Down = strip;
    return strip;
}

TvnPanel_Add_n_Delete_Up_Down* TvnPanel_View::avnPanel_Add_n_Delete_Up_Down() const
{
    return fvnPanel_Add_n_Delete_Up_Down;
}
