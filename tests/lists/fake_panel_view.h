#pragma once
// A panel view for the object-list tests: a plain panel holding a list view or a tree view, the standard actions
// and a hidden Refresh button, counting how often the totals were refreshed and noting the rows taken out. The factory installed by
// TFake_Panel_View_Factory makes one per object list and keeps the setup it was given.

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "lists/object_list_panel_view.h"
#include "lists/standard_actions.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace vntest {

class TFake_Panel_View : public QWidget, public IObjectList_Panel_View
{
public:
    explicit TFake_Panel_View(const TRecord_Panel_View_Setup& xcSetup)
        : QWidget(xcSetup._WinControl_For_Parent ? xcSetup._WinControl_For_Parent : xcSetup._Form),
          aSetup(xcSetup),
          fButton_Refresh(new QWidget(this))
    {
        fButton_Refresh->hide();
        if (xcSetup._View_Type == TEnum_TreeView_o_ListView_Type::tlt_ListView) {
            fListView = new TvnListView(this);
            // The hosts list's three columns: serial number, IP and domain.
            fListView->setColumnCount(3);
            fAction.P_Set_vnListView(fListView);
        } else {
            fTreeView = new TvnTreeView(this);
            fAction.P_Set_vnTreeView(fTreeView);
        }
    }

    QWidget* F_Widget() override { return this; }
    QString ad_Database() const override { return aSetup._d_Database; }
    QString aTable_Name() const override { return aSetup._Table_Name; }
    const QString& aData_Name() const override { return aData_Name_Text; }
    bool aIs_Refresh() const override { return fIs_Refresh; }
    void P_Set_Is_Refresh(bool xcValue) override { fIs_Refresh = xcValue; }
    TEnum_Serial_Type aSerial_Type() const override { return TEnum_Serial_Type::st_None; }
    TvnAction* avnAction() const override { return &fAction; }
    TvnListView* avnListView() const override { return fListView; }
    TvnTreeView* avnTreeView() const override { return fTreeView; }
    QWidget* avnButton_Refresh() const override { return fButton_Refresh; }
    void P_Show_Total_n_Control() override { ++aTotal_Count; }
    void P_Free_Data() override
    {
        if (fListView) {
            fListView->P_Free_Data_with_No_Warning();
        }
    }
    void P_Remove_Row(const QString& xcUnique_ID) override
    {
        aRemoved_Rows.append(xcUnique_ID);
        if (fListView) {
            if (TvnListItem* row = fListView->F_Search_By_Unique_ID(xcUnique_ID, false)) {
                fListView->F_Delete(row, false);
            }
        }
    }
    const TEvent_ObjectList_Event& aOn_ObjectList_Event() const override { return fOn_ObjectList_Event; }
    void P_Set_On_ObjectList_Event(TEvent_ObjectList_Event xcEvent) override
    {
        fOn_ObjectList_Event = std::move(xcEvent);
    }

    TRecord_Panel_View_Setup aSetup;
    QString aData_Name_Text;
    int aTotal_Count = 0;
    // The ids whose rows the object list had taken out, in order.
    QStringList aRemoved_Rows;

private:
    mutable TvnAction fAction;
    QWidget* fButton_Refresh;
    TvnListView* fListView = nullptr;
    TvnTreeView* fTreeView = nullptr;
    bool fIs_Refresh = false;
    TEvent_ObjectList_Event fOn_ObjectList_Event;
};

// Installs a factory of fake panel views for its lifetime; aLast is the panel made last.
class TFake_Panel_View_Factory
{
public:
    TFake_Panel_View_Factory()
    {
        P_Install_Panel_View_Factory([this](const TRecord_Panel_View_Setup& xcSetup) {
            aLast = new TFake_Panel_View(xcSetup);
            return aLast.data();
        });
    }
    ~TFake_Panel_View_Factory() { P_Install_Panel_View_Factory(nullptr); }
    TFake_Panel_View_Factory(const TFake_Panel_View_Factory&) = delete;
    TFake_Panel_View_Factory& operator=(const TFake_Panel_View_Factory&) = delete;

    QPointer<TFake_Panel_View> aLast;
};

}  // namespace vntest
