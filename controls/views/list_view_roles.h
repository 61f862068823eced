#pragma once
// What the list view's source files share: the item-data roles it keeps on header items, the narrowest
// column, and the fast read of a row's check state.

#include "controls/views/list_item.h"

// On header items: the column's declared index, its header image and its number tag.
constexpr int cDeclared_Index_Role = Qt::UserRole;
constexpr int cHeader_Image_Role = Qt::UserRole + 1;
constexpr int cNumber_Tag_Role = Qt::UserRole + 2;

constexpr int cMinimum_Column_Width = 21;

// The check state read as a number: the same as checkState(0) == Qt::Checked, without a QVariant, which counts
// when every row of a long list is read.
inline bool F_Is_Row_Checked(const TvnListItem& xcRow)
{
    return xcRow.aCheck_State() == Qt::Checked;
}

// The row's check state as the view keeps it: -1 for a row without a check box.
inline int F_Known_State_Of(const TvnListItem& xcRow)
{
    return xcRow.aCheck_State();
}
