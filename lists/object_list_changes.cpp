// What the user does with an object list's records: add, change, switch, delete and delete all. Each is one
// operation inside the error boundary, in one order: the table first, so that a table that refuses (a dropped
// table, a database held by another program, a full disk) leaves the records, the rows and whatever follows the
// change as they were, with the error shown; then the record, its row, and once PP_After_Change.

#include "lists/object_list.h"

#include "controls/views/list_view.h"
#include "controls/views/tree_view.h"
#include "core/data_classes.h"
#include "core/error_boundary.h"
#include "core/errors.h"
#include "core/storage/sql_text.h"
#include "core/storage/sqlite_query.h"

#include <algorithm>

namespace {

// Names the records an operation changes while it runs, and nothing once it ends, thrown out or not.
class TChange_In_Hand
{
public:
    TChange_In_Hand(TvnObjectList::TRecord_Change& xvIn_Hand, const TData_Work_Mother* xcOld,
                    const TData_Work_Mother* xcNew)
        : fIn_Hand(xvIn_Hand)
    {
        fIn_Hand = {xcOld, xcNew};
    }
    ~TChange_In_Hand() { fIn_Hand = {}; }
    TChange_In_Hand(const TChange_In_Hand&) = delete;
    TChange_In_Hand& operator=(const TChange_In_Hand&) = delete;

private:
    TvnObjectList::TRecord_Change& fIn_Hand;
};

}  // namespace

void TvnObjectList::PP_Save_Data(const TData_Work_Mother* xcData)
{
    if (!F_Has_Table()) {
        return;
    }
    PP_Before_Table_Change();
    const std::unique_ptr<TvnSQLite> query = F_New_Query();
    if (fIs_Use_Unique_ID_Query) {
        query->P_Set_Item(QStringLiteral("_Unique_ID"), xcData->_Unique_ID);
    }
    PP_Query(xcData, *query, TEnum_Query_Type::qt_Insert);
}

void TvnObjectList::PP_Update_Data(const TData_Work_Mother* xcData)
{
    if (!F_Has_Table()) {
        return;
    }
    PP_Before_Table_Change();
    const std::unique_ptr<TvnSQLite> query = F_New_Query();
    PP_Query(xcData, *query, TEnum_Query_Type::qt_Update);
}

void TvnObjectList::PP_Query(const TData_Work_Mother* xcData, TvnSQLite& xvSQLite, TEnum_Query_Type xcType)
{
    if (xcType == TEnum_Query_Type::qt_Insert) {
        xvSQLite.P_Do_Query(TEnum_Query_Type::qt_Insert);
    } else if (fIs_Use_Unique_ID_Query) {
        xvSQLite.P_Do_Query(TEnum_Query_Type::qt_Update, QStringLiteral("_Unique_ID = ") + F_SQL_Value(xcData->_Unique_ID));
    }
}

void TvnObjectList::P_Change_Table(const QString& xcStatement) const
{
    TvnSQLite query;
    query.P_Set_d_Database(fd_Database);
    try {
        query.P_Execute(xcStatement);
    } catch (const ESQLite_Error& xcError) {
        // The engine's result code stays with the error, so its cause is told in words.
        throw ESQLite_Error(xcError.aMessage() + QStringLiteral("\r\n") + xcStatement, xcError.aCode());
    } catch (const EvnError& xcError) {
        throw EvnError(xcError.aMessage() + QStringLiteral("\r\n") + xcStatement);
    }
    try {
        query.P_Execute(QStringLiteral("VACUUM;"));
    } catch (const EvnError&) {
    }
}

void TvnObjectList::P_Show_Added_Row(TData_Work_Mother* xcData)
{
    if (fView_Type == TEnum_TreeView_o_ListView_Type::tlt_ListView) {
        FF_Add(xcData, nullptr, 0);
    } else {
        FF_Add(xcData, true);
    }
}

void TvnObjectList::P_Redraw_Row(TData_Work_Mother* xcData)
{
    if (fView_Type == TEnum_TreeView_o_ListView_Type::tlt_ListView) {
        TvnListView* list_View = F_PV().avnListView();
        list_View->P_Select_n_Scroll(list_View->F_List_Of_Selected_ListItem().value(0));
        if (TvnListItem* row = FF_ListItem_By_Unique_ID(xcData->_Unique_ID, false)) {
            PP_Fill_ListItem(xcData, row);
        }
    } else {
        TvnTreeView* tree_View = F_PV().avnTreeView();
        if (TvnTreeNode* selected = tree_View->F_Selected()) {
            tree_View->P_Select_n_Scroll(selected);
        }
        if (TvnTreeNode* node = FF_TreeNode_By_Unique_ID(xcData->_Unique_ID)) {
            PP_Fill_TreeNode(xcData, node);
        }
    }
}

bool TvnObjectList::F_Add_Data(std::unique_ptr<TData_Work_Mother> xcData)
{
    if (!xcData) {
        return false;
    }
    return P_Guard([&] {
        if (!F_Is_Add_During_Fill()) {
            P_Finish_Fill();
        }
        const TChange_In_Hand in_Hand(fChange_In_Hand, nullptr, xcData.get());
        PP_Save_Data(xcData.get());
        TData_Work_Mother* added = F_Append(std::move(xcData));
        P_Search_Shown_Row([&] { P_Show_Added_Row(added); });
        PP_After_Change();
    });
}

bool TvnObjectList::F_Change_Data(std::unique_ptr<TData_Work_Mother> xcChanged)
{
    TData_Work_Mother* old_Data = xcChanged ? FF_Data_By_Unique_ID(xcChanged->_Unique_ID) : nullptr;
    // A change waits for a fill in slices (every record is in the list before one changes), unless it is made at once.
    if (!F_Is_Change_During_Fill(old_Data)) {
        if (!P_Guard([this] { P_Finish_Fill(); })) {
            return false;
        }
        old_Data = xcChanged ? FF_Data_By_Unique_ID(xcChanged->_Unique_ID) : nullptr;
    }
    std::unique_ptr<TData_Work_Mother>* found = F_Shown_Holder_Of(old_Data);
    if (found == nullptr) {
        return false;
    }
    const bool is_Done = P_Guard([&] {
        {
            const TChange_In_Hand in_Hand(fChange_In_Hand, old_Data, xcChanged.get());
            PP_Update_Data(xcChanged.get());
        }
        // The changed copy takes the record's place, and its id in the hash: whatever was made from the record
        // and kept with it (such as its line of a file) is made again from the copy.
        foBy_Unique_ID.P_Set(xcChanged.get());
        *found = std::move(xcChanged);
        P_Search_Shown_Row([&] { P_Redraw_Row(found->get()); });
        PP_After_Change();
    });
    if (!is_Done) {
        P_Guard([&] { P_Search_Shown_Row([&] { P_Redraw_Row(found->get()); }); });
    }
    return is_Done;
}

bool TvnObjectList::F_Switch_Data(const QString& xcUnique_ID, bool xcIs_On)
{
    if (!F_Is_Change_During_Fill(FF_Data_By_Unique_ID(xcUnique_ID)) && !P_Guard([this] { P_Finish_Fill(); })) {
        return false;
    }
    const TData_Work_Mother* data = FF_Data_By_Unique_ID(xcUnique_ID);
    if (!data) {
        return false;
    }
    std::unique_ptr<TData_Work_Mother> switched;
    if (!P_Guard([&] { switched = FF_Switched_Data(*data, xcIs_On); })) {
        return false;
    }
    return F_Change_Data(std::move(switched));
}

bool TvnObjectList::F_Delete_Data(const QString& xcUnique_ID)
{
    return P_Guard([&] {
        const TData_Work_Mother* data = FF_Data_By_Unique_ID(xcUnique_ID);
        const bool is_During_Fill = F_Is_Change_During_Fill(data);
        if (!is_During_Fill) {
            P_Finish_Fill();
            data = FF_Data_By_Unique_ID(xcUnique_ID);
        }
        if (F_Has_Table()) {
            const TChange_In_Hand in_Hand(fChange_In_Hand, data, nullptr);
            PP_Before_Table_Change();
            P_Change_Table(QStringLiteral("DELETE FROM ") + fTable_Name + QStringLiteral(" WHERE _Unique_ID=")
                           + F_SQL_Value(xcUnique_ID) + QLatin1Char(';'));
        }
        if (is_During_Fill) {
            P_Free_Shown_Record(data);
        } else {
            FF_Delete_OJ_Data_By_Unique_ID(xcUnique_ID);
        }
        if (IObjectList_Panel_View* view = avnPV()) {
            P_Search_Shown_Row([&] { view->P_Remove_Row(xcUnique_ID); });
        }
        PP_After_Change();
    });
}

bool TvnObjectList::FF_Delete_Datas()
{
    if (!P_Guard([this] { P_Finish_Fill(); })) {
        return false;
    }
    if (foList.empty()) {
        return false;
    }
    return P_Guard([this] {
        if (fIs_Clear_Table_Record_When_Delete_All && F_Has_Table()) {
            PP_Before_Table_Change();
            P_Change_Table(QStringLiteral("DELETE FROM ") + fTable_Name + QLatin1Char(';'));
        }
        P_Raise_Event(TEnum_ObjectList_Event::oe_Before_Delete_All_From_PV);
        PP_Free_Datas();
        if (IObjectList_Panel_View* view = avnPV()) {
            view->P_Show_Total_n_Control();
        }
        PP_After_Change();
    });
}

std::unique_ptr<TData_Work_Mother> TvnObjectList::FF_Switched_Data(const TData_Work_Mother& /*xcData*/,
                                                                   bool /*xcIs_On*/) const
{
    P_Raise_Abstract("FF_Switched_Data");
}

void TvnObjectList::PP_Before_Table_Change() {}

void TvnObjectList::PP_After_Change() {}

void TvnObjectList::P_On_Delete_OJ_Datas(bool& xvResult)
{
    xvResult = FF_Delete_Datas();
}

bool TvnObjectList::P_On_Delete_Data_By_Unique_ID(const QString& xcUnique_ID)
{
    return F_Delete_Data(xcUnique_ID);
}
