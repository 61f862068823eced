// The view's own actions and its two context menus (one for a row, one for the empty area) with the right click
// that opens them.

#include "controls/views/list_view.h"

#include "controls/basic_action.h"
#include "controls/form_access.h"
#include "controls/popup_menu.h"
#include "core/message_functions.h"
#include "core/words.h"

#include <QCursor>
#include <QKeyEvent>

namespace {

constexpr int cImage_Insert = 3;
constexpr int cImage_Delete = 7;
constexpr int cImage_Modify = 20;
// The menu opens this far right of the mouse cursor.
constexpr int cPopup_Offset_X = 30;

void P_Park_On_Popup(TvnPopUpMenu* xcMenu, TNotifyEvent& xvParking)
{
    if (xcMenu) {
        xvParking = xcMenu->aOn_Popup();
        xcMenu->P_Set_On_Popup(nullptr);
    }
}

void P_Restore_On_Popup(TvnPopUpMenu* xcMenu, TNotifyEvent& xvParking)
{
    if (xcMenu && xvParking) {
        xcMenu->P_Set_On_Popup(xvParking);
        xvParking = nullptr;
    }
}

}  // namespace

// ---- The view's own actions ----

TvnBasic_Action* TvnListView::F_New_Action(const QString& xcWord_ID, int xcImageIndex, const TNotifyEvent& xcEvent)
{
    auto* action = new TvnBasic_Action(this);
    action->P_Set_Caption(F_Word(xcWord_ID));
    action->P_Set_Hint(action->aCaption());
    action->P_Set_ImageIndex(xcImageIndex);
    action->P_Set_On_Execute(xcEvent);
    return action;
}

void TvnListView::P_Assign_Action(const TSet_of_Action& xcSet_of_Action)
{
    const auto do_nothing = [](QObject*) {};
    if (xcSet_of_Action.contains(TEnum_Action::a_Insert)) {
        Action_Insert_ListItem = F_New_Action(QStringLiteral("WD0025"), cImage_Insert, do_nothing);
        aAction_Insert_on_KeyUp = Action_Insert_ListItem;
    }
    if (xcSet_of_Action.contains(TEnum_Action::a_Delete)) {
        Action_Delete_ListItem = F_New_Action(QStringLiteral("WD0069"), cImage_Delete, [this](QObject*) {
            if (!selectedItems().isEmpty() && F_Delete_Selected(true)) {
                P_Show_Total(nullptr, QString(), -1, -1);
            }
        });
        aAction_Delete_on_KeyUp = Action_Delete_ListItem;
    }
    if (xcSet_of_Action.contains(TEnum_Action::a_Delete_All)) {
        Action_Delete_All_ListItem = F_New_Action(QStringLiteral("WD0251"), cImage_Delete, [this](QObject*) {
            if (F_Show_Delete_Question(F_Form_Of(this), 2)) {
                P_Free_Data_with_No_Warning();
                P_Show_Total(nullptr, QString(), -1, -1);
            }
        });
    }
    if (xcSet_of_Action.contains(TEnum_Action::a_Modify)) {
        Action_Modify_ListItem = F_New_Action(QStringLiteral("WD0024"), cImage_Modify, do_nothing);
        aAction_F2_on_KeyUp_For_Edit = Action_Modify_ListItem;
    }
}

// ---- Context menus ----

TvnPopUpMenu* TvnListView::F_New_PopUp(const TNotifyEvent& xcEvent)
{
    return F_New_PopUp_For(this, xcEvent);
}

void TvnListView::P_Init_Item_PopUp(const TNotifyEvent& xcEvent)
{
    delete fItem_PopUp;
    fItem_PopUp = F_New_PopUp(xcEvent);
}

void TvnListView::P_Init_Other_PopUp(const TNotifyEvent& xcEvent)
{
    delete fOther_PopUp;
    fOther_PopUp = F_New_PopUp(xcEvent);
}

void TvnListView::P_Null_Item_PopUp()
{
    P_Park_On_Popup(fItem_PopUp, fOnPopup_For_Item);
}

void TvnListView::P_Null_Other_PopUp()
{
    P_Park_On_Popup(fOther_PopUp, fOnPopup_For_Other);
}

void TvnListView::P_ReAssign_Item_PopUp()
{
    P_Restore_On_Popup(fItem_PopUp, fOnPopup_For_Item);
}

void TvnListView::P_ReAssign_Other_PopUp()
{
    P_Restore_On_Popup(fOther_PopUp, fOnPopup_For_Other);
}

void TvnListView::P_Assign_PopUp()
{
    const TNotifyEvent on_popup = [this](QObject* xcSender) { PP_on_Popup(xcSender); };
    P_Init_Item_PopUp(on_popup);
    P_Init_Other_PopUp(on_popup);
}

void TvnListView::PP_on_Popup(QObject* Sender)
{
    TvnPopUpMenu* menu = F_Prepare_PopupMenu(Sender, nullptr, true);
    if (F_Count() > 0) {
        menu->P_Add_Separater();
        if (!selectedItems().isEmpty()) {
            menu->F_Add_Action(Action_Delete_ListItem);
        }
        menu->F_Add_Action(Action_Delete_All_ListItem);
    }
    menu->EndUpdate();
}

TvnListItem* TvnListView::F_PopupMenu(Qt::MouseButton Button, int X, int Y)
{
    if (Button != Qt::RightButton) {
        return nullptr;
    }
    const QPoint at = QCursor::pos() + QPoint(cPopup_Offset_X, 0);
    auto* row = itemAt(X, Y);
    if (row) {
        setCurrentItem(row);
        if (fItem_PopUp) {
            fItem_PopUp->popup(at);
        }
        return row;
    }
    if (fOther_PopUp) {
        fOther_PopUp->popup(at);
    }
    return nullptr;
}

bool TvnListView::F_Is_Menu_Key(const QKeyEvent& xcEvent)
{
    return (xcEvent.key() == Qt::Key_Menu && xcEvent.modifiers() == Qt::NoModifier) ||
           (xcEvent.key() == Qt::Key_F10 && xcEvent.modifiers() == Qt::ShiftModifier);
}

void TvnListView::P_Popup_Menu_At_Current_Row()
{
    TvnListItem* row = currentItem();
    if (row) {
        scrollToItem(row);
        if (fItem_PopUp) {
            const QRect place = visualItemRect(row);
            fItem_PopUp->popup(viewport()->mapToGlobal(QPoint(cPopup_Offset_X, place.bottom())));
        }
        return;
    }
    if (fOther_PopUp) {
        fOther_PopUp->popup(viewport()->mapToGlobal(QPoint(cPopup_Offset_X, 0)));
    }
}
