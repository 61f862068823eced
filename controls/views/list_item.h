#pragma once
// TvnListItem: one row of a TvnListView. The row owns its data object (TData_ListItem) and, through it, the
// object held in the data's _Extra_Data: both are freed with the row.
//
// The row's image (ImageIndex) is an index into the view's small image list; its state image (StateIndex) is kept
// with the row; -1 means none.

#include "core/data_classes.h"

#include <QTreeWidgetItem>
#include <memory>

class TvnListItem : public QTreeWidgetItem
{
public:
    TvnListItem();
    ~TvnListItem() override;
    TvnListItem(const TvnListItem&) = delete;
    TvnListItem& operator=(const TvnListItem&) = delete;

    // The row's data object; nullptr once the view has freed it.
    TData_ListItem* aData() const { return fData.get(); }
    void P_Set_Data(std::unique_ptr<TData_ListItem> xcData);
    // Frees the extra data (the field cleared first) and then the data object.
    void P_Free_Data();

    int aImageIndex() const { return fImageIndex; }
    // The icon of the caption column comes from the view's small image list.
    void P_Set_ImageIndex(int xcImageIndex);
    // An image that does not come from the view's list (the desktop's icon of a file): the index and its icon.
    void P_Set_Image(int xcImageIndex, const QIcon& xcIcon);
    int aStateIndex() const { return fStateIndex; }
    void P_Set_StateIndex(int xcStateIndex) { fStateIndex = xcStateIndex; }

    // A row without an alignment of its own in a column takes the column's, as the view's header holds it.
    QVariant data(int xcColumn, int xcRole) const override;

    // The check state the view last knew of the row (-1: none yet), so that only a real switch counts as one.
    int aKnown_Check_State() const { return fKnown_Check_State; }
    void P_Set_Known_Check_State(int xcState) { fKnown_Check_State = xcState; }

    // Whether the view's count of checked rows counts this row as checked.
    bool aIs_Counted_Checked() const { return fIs_Counted_Checked; }
    void P_Set_Is_Counted_Checked(bool xcValue) { fIs_Counted_Checked = xcValue; }

    // The serial number the view's numbering wrote into the caption; the view forgets it (0) whenever the caption
    // may have changed since.
    bool F_Is_Showing_Serial(int xcNumber) const { return xcNumber != 0 && fSerial_Number == xcNumber; }
    void P_Note_Serial(int xcNumber) { fSerial_Number = xcNumber; }

    // A copy of the row: captions, sub-items, check state, images and a copy of the data fields. The extra data
    // stays with the original row (each row owns what it holds).
    QTreeWidgetItem* clone() const override;

private:
    std::unique_ptr<TData_ListItem> fData;
    int fImageIndex = -1;
    int fStateIndex = -1;
    int fKnown_Check_State = -1;
    bool fIs_Counted_Checked = false;
    int fSerial_Number = 0;
};
