#include "lists/object_list_list_view.h"

#include "controls/views/list_view.h"
#include "core/data_classes.h"

TvnListView_ObjectList::TvnListView_ObjectList()
{
    P_Set_View_Type(TEnum_TreeView_o_ListView_Type::tlt_ListView);
}

TvnListView& TvnListView_ObjectList::F_ListView() const
{
    return *F_PV().avnListView();
}

TvnListItem* TvnListView_ObjectList::FF_Add(TData_Work_Mother* xcData, TvnListItem* xcListItem, int /*xcIndex*/)
{
    PP_Fill_ListItem(xcData, xcListItem);
    IObjectList_Panel_View& view = F_PV();
    if (view.aIs_Refresh()) {
        return nullptr;
    }
    view.P_Show_Total_n_Control();
    // The row filled is the record's row most likely, wherever a header sort placed it.
    TvnListItem* row = F_Row_Of_Unique_ID(xcData->_Unique_ID, xcListItem);
    F_ListView().P_Select_n_Scroll(row);
    P_Raise_Event(TEnum_ObjectList_Event::oe_After_Add_From_OJ_Child, nullptr, xcData->_Unique_ID, row);
    return row;
}

TData_Work_Mother* TvnListView_ObjectList::FF_Data_By_Current_Selected()
{
    return FF_Data_By_ListItem(FF_Current_Selected_ListItem());
}

void TvnListView_ObjectList::PP_Fill_ListItem(TData_Work_Mother* /*xcData*/, TvnListItem* /*xcListItem*/) {}

TvnListItem* TvnListView_ObjectList::FF_ListItem_By_Unique_ID(const QString& xcUnique_ID, bool xcIs_Select)
{
    TvnListItem* row = F_Row_Of_Unique_ID(xcUnique_ID, nullptr);
    if (xcIs_Select) {
        F_ListView().P_Select_n_Scroll(row);
    }
    return row;
}

TvnListItem* TvnListView_ObjectList::F_Row_Of_Unique_ID(const QString& xcUnique_ID, const TvnListItem* xcLikely_Row)
{
    // The row of a record shown is found among the rows shown.
    if (!aIs_Shown_Row_Search()) {
        P_Finish_Fill();
    }
    // The rows stand in the records' order, the newest on top, until a header click sorts them: the record's
    // place tells where its row most likely is, and the view looks there first.
    int likely = F_ListView().indexOfTopLevelItem(xcLikely_Row);
    if (likely < 0) {
        const int place = F_Place_Of_Unique_ID(xcUnique_ID);
        likely = place < 0 ? -1 : F_Count() - 1 - place;
    }
    return F_ListView().F_Search_By_Unique_ID(xcUnique_ID, false, likely);
}

TData_Work_Mother* TvnListView_ObjectList::FF_Data_By_ListItem(const TvnListItem* xcListItem) const
{
    return xcListItem && xcListItem->aHas_Data() ? FF_Data_By_Unique_ID(xcListItem->aUnique_ID()) : nullptr;
}

TvnListItem* TvnListView_ObjectList::FF_Current_Selected_ListItem() const
{
    return F_ListView().F_List_Of_Selected_ListItem().value(0);
}

bool TvnListView_ObjectList::FF_Is_Current_Selected_ListItem(const TvnListItem* xcListItem) const
{
    return xcListItem && xcListItem == FF_Current_Selected_ListItem();
}

QString TvnListView_ObjectList::FF_Current_Selected_Unique_ID()
{
    const TData_Work_Mother* data = FF_Data_By_Current_Selected();
    return data ? data->_Unique_ID.F_Text() : QString();
}

bool TvnListView_ObjectList::FF_Delete_Data_By_ListItem(const TvnListItem* xcListItem)
{
    const TData_ListItem* data = xcListItem ? TvnListView::F_Data(xcListItem) : nullptr;
    return data && FF_Delete_OJ_Data_By_Unique_ID(data->_Unique_ID);
}

TvnListItem* TvnListView_ObjectList::FF_ListItem_By_URL(const QString& xcURL)
{
    if (xcURL.isEmpty()) {
        return nullptr;
    }
    P_Finish_Fill();
    for (int index = 0; index < F_Count(); ++index) {
        if (F_Item(index)->_Seldom->_URL == xcURL) {
            return FF_ListItem_By_Unique_ID(F_Item(index)->_Unique_ID, false);
        }
    }
    return nullptr;
}
