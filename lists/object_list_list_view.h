#pragma once
// TvnListView_ObjectList: the object list whose panel view shows its records as list-view rows. A descendant
// makes a record's row (at the index it is given) and then calls the inherited FF_Add, which fills it through
// PP_Fill_ListItem and, outside a refill, selects it.

#include "lists/object_list.h"

class TvnListView;

class TvnListView_ObjectList : public TvnObjectList
{
public:
    TvnListView_ObjectList();

    using TvnObjectList::FF_Add;
    // Fills the row; outside a refill also refreshes the totals, selects and scrolls to the record's row, raises
    // oe_After_Add_From_OJ_Child and returns the row (nullptr during a refill).
    TvnListItem* FF_Add(TData_Work_Mother* xcData, TvnListItem* xcListItem, int xcIndex) override;
    // The record of the selected row; nullptr when no row is selected.
    TData_Work_Mother* FF_Data_By_Current_Selected() override;
    // Does nothing here.
    void PP_Fill_ListItem(TData_Work_Mother* xcData, TvnListItem* xcListItem) override;
    // The first row from the top whose data carries exactly the id, selected and scrolled to with xcIs_Select.
    TvnListItem* FF_ListItem_By_Unique_ID(const QString& xcUnique_ID, bool xcIs_Select) override;

    TData_Work_Mother* FF_Data_By_ListItem(const TvnListItem* xcListItem) const;
    TvnListItem* FF_Current_Selected_ListItem() const;
    bool FF_Is_Current_Selected_ListItem(const TvnListItem* xcListItem) const;
    // The id of the selected row's record; empty when there is none.
    QString FF_Current_Selected_Unique_ID();
    bool FF_Delete_Data_By_ListItem(const TvnListItem* xcListItem);
    // The row of the first record whose _URL is exactly the text; nullptr for an empty text.
    TvnListItem* FF_ListItem_By_URL(const QString& xcURL);

protected:
    TvnListView& F_ListView() const;

private:
    // The first row from the top whose data carries exactly the id, looked for first at the likely row (a row of
    // the view), else where the record's place in the list puts it.
    TvnListItem* F_Row_Of_Unique_ID(const QString& xcUnique_ID, const TvnListItem* xcLikely_Row);
};
