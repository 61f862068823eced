// The panel view's own status bar: the option button with its menu, and buttons for the actions the object list
// handles (refresh, add, and search with its edit).

#include "lists/panel_view.h"

#include "controls/basic_action.h"
#include "controls/button.h"
#include "controls/edit.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"
#include "controls/views/list_view.h"
#include "core/words.h"
#include "lists/standard_actions.h"
#include "windows/statusbar/framework_status_bar.h"

namespace {
constexpr int cImageIndex_List_Option = 139;
}  // namespace

void TvnPanel_View::P_Create_vnStatusBar(QWidget* xcParent, const TNotifyEvent& xEvent)
{
    auto* bar = new TvnStatusBar(xcParent);
    bar->P_Set_Form(fForm);
    bar->setImages(F_vnImageList_Mother());
    bar->P_Init_Panels();
    const TNotifyEvent on_Popup =
        xEvent ? xEvent : TNotifyEvent([this](QObject* xcSender) { P_on_Popup_For_Option(xcSender); });
    TvnButton* option = bar->F_Create_Option(on_Popup, cImageIndex_List_Option);
    if (!fData_Name.isEmpty()) {
        option->setToolTip(fData_Name + QLatin1Char(' ') + F_Word(QStringLiteral("WD0014")));
    }
    TvnAction& actions = *fvnAction;
    if (actions.Action_Refresh->F_Has_Execute_Handler()) {
        bar->F_Create_vnButton_Refresh(actions.Action_Refresh);
    }
    if (actions.Action_Add->F_Has_Execute_Handler()) {
        bar->F_Create_vnButton_Add(actions.Action_Add);
    }
    if (actions.Action_Search_on_vnEdit->F_Has_Execute_Handler()) {
        bar->F_Create_vnEdit_Search();
        TvnEdit* edit = bar->avnEdit_Search();
        edit->P_Set_Form(fForm);
        edit->P_Set_Comment_Text(F_Word(QStringLiteral("WD0114")));
        TvnButton* search = bar->F_Create_vnButton_Search(actions.Action_Search_on_vnEdit);
        // Enter in the edit presses the search button; the edit's hint says so ("WD1025").
        edit->P_Assign_Enter_Event(search);
    }
    fvnStatusBar = bar;
}

void TvnPanel_View::P_on_Popup_For_Option(QObject* xcSender)
{
    TvnPopUpMenu* menu = F_Prepare_PopupMenu(xcSender, nullptr, true);
    menu->F_Add_Action(fvnAction->Action_Show_CheckBox);
    if (aCount() > 0) {
        menu->P_Add_Separater();
        menu->F_Add_Action(fvnAction->Action_Delete_All);
    }
    menu->EndUpdate();
}
