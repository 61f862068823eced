#include "lists/panel_view.h"

#include "controls/action_link.h"
#include "controls/button.h"
#include "controls/control_align.h"
#include "controls/group_box.h"
#include "controls/html_label.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"
#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/globals.h"
#include "core/storage/settings_functions.h"
#include "core/words.h"
#include "lists/standard_actions.h"
#include "windows/statusbar/framework_status_bar.h"

TvnPanel_View::TvnPanel_View(QWidget* xcOwner)
    : TvnPanel(xcOwner),
      fvnAction(std::make_unique<TvnAction>())
{
}

TvnPanel_View::~TvnPanel_View()
{
    P_Free_Data();
    // The action set goes first: its actions are still referred to by the menus and the views, which the panel
    // frees after this body.
    fvnAction.reset();
}

void TvnPanel_View::P_Prepare()
{
    P_Set_Panel_Type(TEnum_Panel_Type::pt_Border_Top5);
    QWidget* container = this;
    if (fIs_vnGroupBox_Parent) {
        fvnGroupBox = new TvnGroupBox(this);
        fvnGroupBox->P_Set_Name(aName());
        fvnGroupBox->P_Set_Border_Type(TEnum_Border_Type::bt_RunTime_Show_Top_Border);
        P_Set_Align(fvnGroupBox, TAlign::alClient);
        fvnGroupBox->P_Set_Title(fTitle);
        container = fvnGroupBox;
    }

    fvnButton_Refresh = new TvnButton(container);
    P_Set_Align(fvnButton_Refresh, TAlign::alTop);
    fvnButton_Refresh->P_Set_Images(F_vnImageList_Mother());
    P_Bind_Button_To_Action(fvnButton_Refresh, fvnAction->Action_Refresh, true);
    fvnButton_Refresh->hide();

    fvnHTMLabel = new TvnHTMLabel(container);
    fvnHTMLabel->P_Set_Name(aName());
    P_Set_Align(fvnHTMLabel, TAlign::alClient);
    fvnHTMLabel->P_Set_Line_Spacing(6);
    fvnHTMLabel->P_Show_Text_on_Center(fHint);
    // Standing in for the empty view, the text takes the keyboard as the view would.
    fvnHTMLabel->setFocusPolicy(Qt::StrongFocus);

    if (fView_Type == TEnum_TreeView_o_ListView_Type::tlt_ListView) {
        fvnListView = new TvnListView(container);
        fvnListView->P_Set_Name(aName());
        P_Set_Align(fvnListView, TAlign::alClient);
        fvnListView->setVisible(fIs_Always_Show);
        fvnListView->P_Set_Control_For_Show_Total(container);
        const TNotifyEvent on_Popup = [this](QObject* xcSender) { P_on_Popup_For_vnListView(xcSender); };
        fvnListView->P_Init_Item_PopUp(on_Popup);
        fvnListView->P_Init_Other_PopUp(on_Popup);
        fvnAction->P_Set_vnListView(fvnListView);
        if (fIs_Use_CheckBox) {
            fIs_Show_CheckBox =
                F_Read_Component_Boolean(F_Settings_Section(), QStringLiteral("_Is_Show_CheckBox"), false);
        }
        fIs_Show_Just_Icon_on_Board_Head =
            F_Read_Component_Boolean(F_Settings_Section(), QStringLiteral("_Is_Show_Just_Icon_on_Board_Head"), false);
        fvnAction->Action_Show_Just_Icon_on_Board_Head->P_Set_Checked(fIs_Show_Just_Icon_on_Board_Head);
    } else {
        fvnTreeView = new TvnTreeView(container);
        fvnTreeView->P_Set_Name(aName());
        P_Set_Align(fvnTreeView, TAlign::alClient);
        fvnTreeView->setVisible(fIs_Always_Show);
        fvnAction->P_Set_vnTreeView(fvnTreeView);
    }

    P_Set_Title(F_Word(QStringLiteral("WD0096")));
    P_Set_Hint(F_Word(QStringLiteral("WD0719")));
    fvnHTMLabel->aAction_Double_Click = fvnAction->Action_Add;
}

QWidget* TvnPanel_View::avnButton_Refresh() const
{
    return fvnButton_Refresh;
}

TvnListView* TvnPanel_View::avnListView() const
{
    return fvnListView;
}

TvnTreeView* TvnPanel_View::avnTreeView() const
{
    return fvnTreeView;
}

TvnStatusBar* TvnPanel_View::avnStatusBar() const
{
    return fvnStatusBar;
}

TvnGroupBox* TvnPanel_View::avnGroupBox() const
{
    return fvnGroupBox;
}

TvnHTMLabel* TvnPanel_View::avnHTMLabel() const
{
    return fvnHTMLabel;
}

QWidget* TvnPanel_View::F_Container() const
{
    return fvnGroupBox ? static_cast<QWidget*>(fvnGroupBox) : const_cast<TvnPanel_View*>(this);
}

QWidget* TvnPanel_View::F_View() const
{
    return fvnListView ? static_cast<QWidget*>(fvnListView) : static_cast<QWidget*>(fvnTreeView);
}

QString TvnPanel_View::F_Settings_Section() const
{
    const QString form_Name = fForm ? fForm->objectName() : QString();
    return form_Name + fData_Name_With_No_Space;
}

void TvnPanel_View::P_Set_On_ObjectList_Event(TEvent_ObjectList_Event xcEvent)
{
    fOn_ObjectList_Event = std::move(xcEvent);
}

void TvnPanel_View::P_Raise_Event(TEnum_ObjectList_Event xcEvent, const QString& xcUnique_ID,
                                  TvnListItem* xcListItem, QTreeWidgetItem* xcTreeNode)
{
    if (!fOn_ObjectList_Event) {
        return;
    }
    TRecord_Event record;
    record._Event = xcEvent;
    record._Unique_ID = xcUnique_ID;
    record._ListItem = xcListItem;
    record._TreeNode = xcTreeNode;
    fOn_ObjectList_Event(record, nullptr);
}

void TvnPanel_View::P_Set_Is_Move_Button(bool xcValue)
{
    fIs_Move_Button = xcValue;
    fvnAction->Action_Move_Up->setVisible(xcValue);
    fvnAction->Action_Move_Down->setVisible(xcValue);
}

void TvnPanel_View::P_Set_vnStatusBar(TvnStatusBar* xcStatusBar)
{
    fvnStatusBar = xcStatusBar;
}

void TvnPanel_View::P_Set_Title(const QString& xcTitle)
{
    fTitle = xcTitle;
    if (fvnGroupBox) {
        fvnGroupBox->P_Set_Title(xcTitle);
    }
}

void TvnPanel_View::P_Set_Hint(const QString& xcHint)
{
    fHint = xcHint;
    if (fvnHTMLabel) {
        fvnHTMLabel->P_Show_Text_on_Center(xcHint);
    }
}

int TvnPanel_View::aCount() const
{
    if (fvnListView) {
        return fvnListView->F_Count();
    }
    return fvnTreeView ? fvnTreeView->F_Nodes().size() : 0;
}

void TvnPanel_View::P_Visible_ListView_o_TreeView(bool xcValue)
{
    QWidget* view = F_View();
    QWidget* shown = xcValue ? view : fvnHTMLabel.data();
    QWidget* hidden = xcValue ? static_cast<QWidget*>(fvnHTMLabel.data()) : view;
    // The window's keyboard stays in the panel: what is shown takes it from what is hidden.
    const bool had_Focus = hidden && hidden->window()->focusWidget() == hidden;
    if (shown) {
        shown->setVisible(true);
    }
    if (hidden) {
        hidden->setVisible(false);
    }
    if (had_Focus && shown) {
        shown->setFocus(Qt::OtherFocusReason);
    }
}

void TvnPanel_View::P_Show_Total_n_Control()
{
    if (fvnListView) {
        const bool is_Rows = fvnListView->F_Count() > 0;
        P_Visible_ListView_o_TreeView(is_Rows);
        if (is_Rows && fSerial_Type != TEnum_Serial_Type::st_None) {
            fvnListView->P_Show_Serial_on_Caption(fSerial_Type);
        }
        if (aOn_Show_Total) {
            aOn_Show_Total();
        } else if (fIs_Show_Total) {
            fvnListView->P_Show_Total(nullptr, QString(), -1, -1);
        }
    } else if (fvnTreeView) {
        const bool is_Nodes = aCount() > 0;
        if (!is_Nodes && aOn_Show_Total) {
            aOn_Show_Total();
        }
        P_Visible_ListView_o_TreeView(is_Nodes);
        if (aOn_Show_Total) {
            aOn_Show_Total();
        } else if (fIs_Show_Total) {
            fvnTreeView->P_Show_Total(TEnum_Show_Option::so_Item_Total, nullptr);
        }
    }
}

void TvnPanel_View::P_Free_Data()
{
    if (fvnListView) {
        fvnListView->P_Free_Data_with_No_Warning();
    } else if (fvnTreeView) {
        fvnTreeView->P_Free_Data_with_No_Warning(true);
    }
    if (!gIs_Terminating) {
        P_Clear_StatusBar_Hint();
    }
}

void TvnPanel_View::P_Clear_StatusBar_Hint()
{
    if (fvnStatusBar && fIs_Clear_Hint_After_Delete) {
        fvnStatusBar->P_Clear_Hint(false);
    }
}

TvnListItem* TvnPanel_View::F_Selected_ListItem() const
{
    if (!fvnListView) {
        return nullptr;
    }
    TvnListItem* current = fvnListView->currentItem();
    if (current && current->isSelected()) {
        return current;
    }
    return fvnListView->F_List_Of_Selected_ListItem().value(0);
}

TvnListItem* TvnPanel_View::F_ListItem_By_Unique_ID(const QString& xcUnique_ID) const
{
    if (!fvnListView) {
        return nullptr;
    }
    return fvnListView->F_Search_By_Unique_ID(xcUnique_ID, false);
}

TvnTreeNode* TvnPanel_View::F_TreeNode_By_Unique_ID(const QString& xcUnique_ID) const
{
    if (!fvnTreeView) {
        return nullptr;
    }
    for (TvnTreeNode* node : fvnTreeView->F_Nodes()) {
        if (node->aData() && node->aData()->_Unique_ID == xcUnique_ID) {
            return node;
        }
    }
    return nullptr;
}

IObjectList_Panel_View* F_New_Panel_View(const TRecord_Panel_View_Setup& xcSetup)
{
    auto* panel = new TvnPanel_View(xcSetup._WinControl_For_Parent ? xcSetup._WinControl_For_Parent : xcSetup._Form);
    panel->P_Set_Name(xcSetup._Name);
    panel->P_Set_Form(xcSetup._Form);
    panel->P_Set_d_Database(xcSetup._d_Database);
    panel->P_Set_Table_Name(xcSetup._Table_Name);
    panel->aOn_Delete_OJ_Datas = xcSetup._On_Delete_OJ_Datas;
    panel->aOn_Delete_Data_By_Unique_ID = xcSetup._On_Delete_Data_By_Unique_ID;
    panel->P_Set_Is_vnGroupBox_Parent(xcSetup._Is_vnGroupBox_Parent);
    panel->P_Set_View_Type(xcSetup._View_Type);
    panel->P_Prepare();
    return panel;
}
