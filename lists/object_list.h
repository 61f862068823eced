#pragma once
// TvnObjectList: a list of records (TData_Work_Mother descendants) bound to one table of one SQLite file and to
// one panel view that shows them as list-view rows or tree-view nodes. The base loads, fills, adds, updates and
// deletes; a descendant supplies the reading of rows into records and the writing of records into rows and
// columns. Every addition and change is written to the table at once; there is no bulk save.
//
// Rows and nodes carry only the record's _Unique_ID, never a pointer to it. The list owns its records.
// A hash from _Unique_ID to the record finds a record by its id without a walk through the list.
// New records get their id from F_New_Unique_ID: strictly increasing, so two records made within one second (or
// after the clock went back) still get ids of their own.

#include "core/enums.h"
#include "lists/object_list_panel_view.h"
#include "lists/records_by_unique_id.h"
#include "lists/util_for_object_list.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QTimer;
class QTreeWidgetItem;
class TData_Work_Mother;
class TvnListItem;
class TvnSQLite;
class TvnTreeNode;

// The main window's inner panel: hidden until the first load of the object list ends (set by the main window).
inline QPointer<QWidget> gvnPanel_Main_Over;

struct TFill_In_Slices;

class TvnObjectList
{
public:
    // What a load that read only the newest records hands the list: the older ones, read when asked, newest first.
    class IOlder_Records
    {
    public:
        virtual ~IOlder_Records() = default;
        // At most xcCount further records, each older than the last one given; fewer once all have come.
        virtual std::vector<std::unique_ptr<TData_Work_Mother>> F_Next(int xcCount) = 0;
    };

    TvnObjectList();
    // Frees the records and the data of the view's rows. The view's event hook is let go first: the descendant
    // that receives the events is gone by then.
    virtual ~TvnObjectList();
    TvnObjectList(const TvnObjectList&) = delete;
    TvnObjectList& operator=(const TvnObjectList&) = delete;

    // ---- Configuration, set by the owner before PP_Prepare ----
    const QString& ad_Database() const { return fd_Database; }
    void P_Set_d_Database(const QString& xcd_Database) { fd_Database = xcd_Database; }
    const QString& aTable_Name() const { return fTable_Name; }
    // Also switches the clearing of the table by a delete-all on.
    void P_Set_Table_Name(const QString& xcTable_Name);
    bool aIs_Use_Import_n_Export() const { return fIs_Use_Import_n_Export; }
    void P_Set_Is_Use_Import_n_Export(bool xcValue) { fIs_Use_Import_n_Export = xcValue; }
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }
    const QString& aName() const { return fName; }
    void P_Set_Name(const QString& xcName) { fName = xcName; }
    QWidget* aWinControl_For_Parent() const { return fWinControl_For_Parent; }
    void P_Set_WinControl_For_Parent(QWidget* xcParent) { fWinControl_For_Parent = xcParent; }
    QWidget* aTabSheet() const { return fTabSheet; }
    void P_Set_TabSheet(QWidget* xcTabSheet) { fTabSheet = xcTabSheet; }
    bool aIs_vnGroupBox_Parent() const { return fIs_vnGroupBox_Parent; }
    void P_Set_Is_vnGroupBox_Parent(bool xcValue) { fIs_vnGroupBox_Parent = xcValue; }
    TEnum_TreeView_o_ListView_Type aView_Type() const { return fView_Type; }
    bool aIs_Use_Key_Event() const { return fIs_Use_Key_Event; }
    void P_Set_Is_Use_Key_Event(bool xcValue) { fIs_Use_Key_Event = xcValue; }
    // On: the unique id is written as column _Unique_ID on insert and is the condition of an update.
    bool aIs_Use_Unique_ID_Query() const { return fIs_Use_Unique_ID_Query; }
    void P_Set_Is_Use_Unique_ID_Query(bool xcValue) { fIs_Use_Unique_ID_Query = xcValue; }
    bool aIs_Clear_Table_Record_When_Delete_All() const { return fIs_Clear_Table_Record_When_Delete_All; }
    void P_Set_Is_Clear_Table_Record_When_Delete_All(bool xcValue) { fIs_Clear_Table_Record_When_Delete_All = xcValue; }

    // The panel view made by PP_Prepare; nullptr before it, and once its form has freed it.
    IObjectList_Panel_View* avnPV() const;
    // The companion made by PP_Prepare (the list's standard keys and import/export entries); nullptr before it.
    TvnUtil_For_ObjectList* avnUtil() const { return fvnUtil.get(); }
    bool aIs_Finished_First_Load() const { return fIs_Finished_First_Load; }

    // ---- Records, in list order ----
    int F_Count() const { return static_cast<int>(foList.size()); }
    // The records in list order, where the list keeps them.
    std::span<const std::unique_ptr<TData_Work_Mother>> aRecords() const { return foList; }
    TData_Work_Mother* F_Item(int xcIndex) const;
    // Appends the record (the list takes it over) and returns it.
    TData_Work_Mother* F_Append(std::unique_ptr<TData_Work_Mother> xcData);
    // Makes room for this many records in all, so that a load appends them without growing the list step by step.
    void P_Reserve(int xcCount);
    // The first record whose _Unique_ID is exactly the text; nullptr when none.
    TData_Work_Mother* FF_Data_By_Unique_ID(const QString& xcUnique_ID) const;
    TData_Work_Mother* FF_Data_By_Unique_ID(QStringView xcUnique_ID) const;
    // The same for many ids at once, in their order, their reads of memory overlapping (a header sort's).
    void P_Data_By_Unique_IDs(std::span<const TvnCompact_Text* const> xcUnique_IDs,
                              std::span<TData_Work_Mother*> xvFound) const
    {
        foBy_Unique_ID.P_Find_Each(xcUnique_IDs, xvFound);
    }

    // ---- Operations ----
    // Makes the panel view (through the installed factory), points its event hook at PP_on_ObjectList_Event and
    // makes the companion: it gets the panel view and the tab sheet, then the key and import/export switches (so
    // that the keys it registers are tied to the list's tab sheet). Called once by the owner after form, parent, database and table are set; a descendant calls it first and
    // then configures the view.
    virtual void PP_Prepare();
    // Inserts the record's table row; raises when the table refuses. Nothing without a database and a table.
    virtual void PP_Save_Data(const TData_Work_Mother* xcData);
    // Updates the table row of the record's id with the record's values; raises when the table refuses. Nothing
    // without a database and a table.
    virtual void PP_Update_Data(const TData_Work_Mother* xcData);
    // Runs the pending insert, or the update of the record's row by its id (only with aIs_Use_Unique_ID_Query;
    // otherwise an update runs nothing). A descendant sets its columns and then calls this.
    virtual void PP_Query(const TData_Work_Mother* xcData, TvnSQLite& xvSQLite, TEnum_Query_Type xcType);
    // Abstract.
    virtual void PP_Add_o_Modify(TData_Work_Mother* xData, TEnum_Edit_Mode xcEdit_Mode);
    // Frees the records and the data of the view's rows or nodes (events 9 and 10 around it).
    virtual void PP_Free_Datas();
    // Refills the view from the records, newest (last) on top; nothing when there are none.
    virtual void PP_Fill();
    // Delete all, inside the error boundary: the table cleared (when set so; when it refuses, the error is shown
    // and nothing changes), the records and rows freed, then PP_After_Change. False when there were no records or
    // the table refused.
    virtual bool FF_Delete_Datas();
    // Deletes every row of the named table (empty: the own table); nothing without a database or a name.
    virtual void PP_Clear_Table_Records(const QString& xTable_Name);
    // Abstract: the row of the record (list form), made by the descendant, at xcIndex.
    virtual TvnListItem* FF_Add(TData_Work_Mother* xcData, TvnListItem* xcListItem, int xcIndex);
    // Abstract: the node of the record (tree form).
    virtual TvnTreeNode* FF_Add(TData_Work_Mother* xcData, bool xcIs_Select);
    // Removes and frees the last record with exactly this id (event 8 first); False when none has it.
    virtual bool FF_Delete_OJ_Data_By_Unique_ID(const QString& xcUnique_ID);
    // Abstract.
    virtual TData_Work_Mother* FF_Data_By_Current_Selected();
    // Frees every record, last to first, raising event 8 for each; the view's rows are not touched.
    virtual void PP_Free_o_List();
    // Abstract.
    virtual void PP_Fill_TreeNode(TData_Work_Mother* xcData, TvnTreeNode* xcTreeNode);
    // Abstract: writes the record into its row.
    virtual void PP_Fill_ListItem(TData_Work_Mother* xcData, TvnListItem* xcListItem);
    // Abstract.
    virtual TvnListItem* FF_ListItem_By_Unique_ID(const QString& xcUnique_ID, bool xcIs_Select);
    // Abstract.
    virtual TvnTreeNode* FF_TreeNode_By_Unique_ID(const QString& xcUnique_ID);
    // Reads the table and appends records; True when it appended one. The base loads nothing.
    virtual bool FF_Load_Datas(TvnSQLite& xvSQLite);
    // Abstract: the receiver of the object-list events.
    virtual void PP_on_ObjectList_Event(const TRecord_Event& xcRecord_Event, TData_Work_Mother* xcData);

    // ---- What the user does with the records: one operation for each ----
    // Each runs inside the error boundary in one order: the table first (when it refuses, the error is shown and
    // nothing changes), then the record, then its row, then PP_After_Change once. Each answers whether it was done.
    //
    // A new record, which the list takes over: its table row, the record appended, its row on top and selected.
    bool F_Add_Data(std::unique_ptr<TData_Work_Mother> xcData);
    // The record of the changed copy's id is replaced by the copy: its table row, the record, its row. When the
    // table refuses, the row shows the record as it is again (a check box the user switched goes back).
    bool F_Change_Data(std::unique_ptr<TData_Work_Mother> xcChanged);
    // The record's switch (its row's check box) set on or off: a change of the record (FF_Switched_Data).
    bool F_Switch_Data(const QString& xcUnique_ID, bool xcIs_On);
    // The table row of the id, the record (when one has it), then the row, taken out by the panel view.
    bool F_Delete_Data(const QString& xcUnique_ID);
    // Delete all (FF_Delete_Datas above) is the fifth.
    //
    // While a fill in slices goes on, an add, and a change, switch or delete of a record whose row is shown, is made
    // at once when the descendant follows such a change without the records still to come
    // (FF_Is_Change_During_Fill); any other change ends the fill first.

    // The records that the operation in hand changes, while it runs: the record before the change (none for an
    // add) and after it (none for a delete); both none for a delete of all and outside an operation.
    struct TRecord_Change
    {
        const TData_Work_Mother* _Old = nullptr;
        const TData_Work_Mother* _New = nullptr;
    };
    const TRecord_Change& aChange_In_Hand() const { return fChange_In_Hand; }
    // The record shown at the place counted from the newest (0: the newest), among the records loaded so far and
    // shown (a fill's too); nullptr past them.
    const TData_Work_Mother* F_Shown_Record_From_Newest(std::size_t xcPlace) const;
    // The place of the record counted from the newest (0: the newest) among the records loaded and shown; -1 when
    // the list holds no such record or its row is still to come.
    std::ptrdiff_t F_Newest_Place_Of_Shown(const TData_Work_Mother* xcData) const;

    // A copy of the record with its switch set on or off. Abstract.
    virtual std::unique_ptr<TData_Work_Mother> FF_Switched_Data(const TData_Work_Mother& xcData, bool xcIs_On) const;
    // Runs right before a change of the records is written to the table (insert, update, delete, delete all);
    // the base does nothing.
    virtual void PP_Before_Table_Change();
    // Runs after every change of the records that reached the table; the base does nothing.
    virtual void PP_After_Change();

    // ---- A load whose rows come in slices ----
    // A descendant's load may read only the newest records (aFirst_Rows of them), which are shown at once; the
    // rest then come in slices (P_Set_Slice_Sizes) on the UI thread, each a few milliseconds, their rows added
    // below. Meanwhile the view counts the rows still to come in its serial numbers and totals. Whatever needs
    // every record (a change of the records, a search by id, a header sort) ends the fill first.
    int aFirst_Rows() const { return fFirst_Rows; }
    // Each at least 1.
    void P_Set_Slice_Sizes(int xcFirst_Rows, int xcSlice_Rows);
    bool aIs_Filling() const { return fFill != nullptr; }
    // Reads and shows the rest at once; nothing when no fill runs. Raises when the table refuses, and the rest
    // then stays to come.
    void P_Finish_Fill();

    // Runs the view's refresh action when it has a handler, else P_on_Action_Refresh; then event 2, the
    // first-load flag and the main window's inner panel shown.
    void PP_First_Load();
    // Frees the records, loads them from the table and fills the view; a load that yields nothing leaves the
    // view as it was. Errors are shown, not raised.
    void P_on_Action_Refresh(QObject* xcSender);
    // The panel view's deletion callbacks: delete all, and F_Delete_Data.
    void P_On_Delete_OJ_Datas(bool& xvResult);
    bool P_On_Delete_Data_By_Unique_ID(const QString& xcUnique_ID);
    void PP_Show_Refresh_Button();
    void PP_Message_For_Not_Found();
    // Whether a record other than the one with xcUnique_ID has exactly this _URL; with xcIs_Message it says so.
    bool FF_Is_Exist_URL(const QString& xcURL, const QString& xcUnique_ID, bool xcIs_Message);

protected:
    void P_Set_View_Type(TEnum_TreeView_o_ListView_Type xcView_Type) { fView_Type = xcView_Type; }
    // The panel view; raises EvnError before PP_Prepare or once the form has freed it.
    IObjectList_Panel_View& F_PV() const;
    // Raises the event through the panel view's hook with a fresh event record; nothing while no hook is set.
    void P_Raise_Event(TEnum_ObjectList_Event xcEvent, TData_Work_Mother* xcData = nullptr,
                       const QString& xcUnique_ID = QString(), TvnListItem* xcListItem = nullptr,
                       QTreeWidgetItem* xcTreeNode = nullptr);
    [[noreturn]] static void P_Raise_Abstract(const char* xcOperation);
    // The place in the list of the record of the id, found through the id table; -1 when no record has the id.
    int F_Place_Of_Unique_ID(const QString& xcUnique_ID);
    // Called by FF_Load_Datas after it appended the newest records: the rest come from the source, in slices
    // once the newest rows are shown. xcCount and xcChecked: how many records the table holds, the newest
    // included, and how many of them are checked (the table's counts).
    void P_Fill_Rest_In_Slices(std::unique_ptr<IOlder_Records> xcOlder, int xcCount, int xcChecked);
    // The row searched for is that of a record shown, while the fill goes on: no row still to come is needed.
    bool aIs_Shown_Row_Search() const { return fIs_Shown_Row_Search; }
    // Runs once the last slice's rows are shown, every record then in the list; the base does nothing.
    virtual void PP_After_Fill_In_Slices();
    // Whether PP_Before_Table_Change and PP_After_Change follow an add, or a change or delete of a record whose row
    // is shown, while a fill goes on, without the records still to come; the base: no.
    virtual bool FF_Is_Change_During_Fill() const;

private:
    // A query object on the list's database and table.
    std::unique_ptr<TvnSQLite> F_New_Query() const;
    void P_Fill_ListView();
    void P_Fill_TreeView();
    bool F_Has_Table() const { return !fd_Database.isEmpty() && !fTable_Name.isEmpty(); }
    // Runs the statement that changes the table, raising with its text when the table refuses, then compacts the
    // file (a compaction that fails changes nothing the program reads).
    void P_Change_Table(const QString& xcStatement) const;
    // The record's new row, on top and selected (list), or its node (tree).
    void P_Show_Added_Row(TData_Work_Mother* xcData);
    // Writes the record into its row or node again; the selected row or node stays selected.
    void P_Redraw_Row(TData_Work_Mother* xcData);
    void P_Free_Record_At(std::size_t xcIndex);
    // The slot of the record in foList; foList.end() when the list does not hold it.
    std::vector<std::unique_ptr<TData_Work_Mother>>::iterator F_Slot_Of(const TData_Work_Mother* xcData);
    // The hash follows a record that leaves the list.
    void P_Forget_Record(const TData_Work_Mother* xcData);
    // The next slice of a fill, run by its timer: records read, and their rows shown.
    void P_Fill_Next_Slice();
    // The records of the fill read so far become the view's rows, below those it holds.
    void P_Show_Filled_Rows();
    // The last slice's end: the fill stops, the totals are shown again and PP_After_Fill_In_Slices runs.
    void P_End_Fill();
    // Stops a fill: the records read so far go before the newest (oldest first), the rest is not read.
    void P_Stop_Fill();
    // The view's hook run before what needs every row: the fill ends first, inside the error boundary.
    void P_Follow_Need_Every_Row();
    // Whether an add, or the change of the record (none: no), is made while the fill goes on.
    bool F_Is_Add_During_Fill() const;
    bool F_Is_Change_During_Fill(const TData_Work_Mother* xcData) const;
    // Where the list or the fill keeps the record shown; nullptr when it is not shown.
    std::unique_ptr<TData_Work_Mother>* F_Shown_Holder_Of(const TData_Work_Mother* xcData);
    // Frees the record shown, from the list or the fill's records.
    void P_Free_Shown_Record(const TData_Work_Mother* xcData);
    // Runs the search of a shown record's row while the fill goes on: its row is among those shown.
    void P_Search_Shown_Row(const std::function<void()>& xcSearch);

    std::vector<std::unique_ptr<TData_Work_Mother>> foList;
    // Each id held by a record, to the first record in list order that holds it: found in the list itself while
    // the ids grow along it.
    TvnRecords_By_Unique_ID foBy_Unique_ID{foList};
    // How many records were appended while another record held their id (a table without unique ids); while
    // none were, the record of an id is the last one of the id too, so a delete finds it through the hash.
    int fShared_Unique_ID_Count = 0;
    QString fd_Database;
    QString fTable_Name;
    bool fIs_Use_Import_n_Export = false;
    QPointer<QWidget> fForm;
    QString fName;
    QPointer<QWidget> fWinControl_For_Parent;
    IObjectList_Panel_View* fvnPV = nullptr;
    QPointer<QWidget> fvnPV_Widget;
    std::unique_ptr<TvnUtil_For_ObjectList> fvnUtil;
    QPointer<QWidget> fTabSheet;
    bool fIs_vnGroupBox_Parent = true;
    bool fIs_Finished_First_Load = false;
    TEnum_TreeView_o_ListView_Type fView_Type = TEnum_TreeView_o_ListView_Type::tlt_ListView;
    bool fIs_Use_Key_Event = false;
    bool fIs_Use_Unique_ID_Query = false;
    bool fIs_Clear_Table_Record_When_Delete_All = false;
    int fFirst_Rows = 128;
    int fSlice_Rows = 2048;
    std::unique_ptr<TFill_In_Slices> fFill;
    // A shown record's row is searched while the fill goes on: the view's search needs no row still to come.
    bool fIs_Shown_Row_Search = false;
    TRecord_Change fChange_In_Hand;
    // Runs the next slice; single shot, started again after each slice (made with the first fill).
    std::unique_ptr<QTimer> fFill_Timer;
    // Callbacks handed to the panel view hold this token and run only while the list lives.
    std::shared_ptr<bool> fAlive = std::make_shared<bool>(true);
};
