#pragma once
// What an object list needs of its panel view (the panel that frames the list view or tree view of its records,
// owns the standard actions and carries out deletions): the panel view implements this interface, and the
// installed factory makes one for an object list. The object list holds the panel without owning it: the panel
// belongs to its form.

#include "core/enums.h"
#include "core/records.h"

#include "controls/control_events.h"

#include <QString>
#include <functional>

class QWidget;
class TData_Work_Mother;
class TvnAction;
class TvnListView;
class TvnTreeView;

// The receiver of the object-list events: the event record (zeroed before each raise) and the record concerned.
using TEvent_ObjectList_Event = std::function<void(const TRecord_Event& xcRecord_Event, TData_Work_Mother* xcData)>;
// Deletes the record of the id with its stored row and has its row taken out (P_Remove_Row); whether it did.
using TEvent_Delete_By_Unique_ID = std::function<bool(const QString& xcUnique_ID)>;

class IObjectList_Panel_View
{
public:
    virtual ~IObjectList_Panel_View() = default;

    // The panel itself; gone when its form has freed it.
    virtual QWidget* F_Widget() = 0;

    virtual QString ad_Database() const = 0;
    virtual QString aTable_Name() const = 0;
    // The name of the data the view shows (its import and export entries are named after it).
    virtual const QString& aData_Name() const = 0;
    // On while the object list refills the view.
    virtual bool aIs_Refresh() const = 0;
    virtual void P_Set_Is_Refresh(bool xcValue) = 0;
    virtual TEnum_Serial_Type aSerial_Type() const = 0;
    virtual TvnAction* avnAction() const = 0;
    // The view of its type; nullptr for the other type.
    virtual TvnListView* avnListView() const = 0;
    virtual TvnTreeView* avnTreeView() const = 0;
    // The hidden Refresh button.
    virtual QWidget* avnButton_Refresh() const = 0;
    // Shows the view or the empty-state text and the totals after a change of the rows.
    virtual void P_Show_Total_n_Control() = 0;
    // Frees the data of every row or node.
    virtual void P_Free_Data() = 0;
    // Takes the row or node of the id out of the view once its record is gone: the row that takes its place is
    // selected, the after-delete events raised, and the empty state shown when it was the last.
    virtual void P_Remove_Row(const QString& xcUnique_ID) = 0;

    virtual const TEvent_ObjectList_Event& aOn_ObjectList_Event() const = 0;
    virtual void P_Set_On_ObjectList_Event(TEvent_ObjectList_Event xcEvent) = 0;
};

// How an object list has its panel view made: the panel is owned by the form, placed in the parent, named, given
// the database and table, the two deletion callbacks, the group-box switch and the view type, and then prepared.
struct TRecord_Panel_View_Setup
{
    QString _Name;
    QWidget* _Form = nullptr;
    QWidget* _WinControl_For_Parent = nullptr;
    QString _d_Database;
    QString _Table_Name;
    // Deletes every record; answers whether it did.
    TEvent_for_Var_Boolean _On_Delete_OJ_Datas;
    // Deletes one record: the object list's F_Delete_Data.
    TEvent_Delete_By_Unique_ID _On_Delete_Data_By_Unique_ID;
    bool _Is_vnGroupBox_Parent = true;
    TEnum_TreeView_o_ListView_Type _View_Type = TEnum_TreeView_o_ListView_Type::tlt_ListView;
};

using TPanel_View_Factory = std::function<IObjectList_Panel_View*(const TRecord_Panel_View_Setup& xcSetup)>;

// Installs the factory of the panel views; an empty one leaves object lists without a way to prepare.
void P_Install_Panel_View_Factory(TPanel_View_Factory xcFactory);
const TPanel_View_Factory& F_Panel_View_Factory();
