#pragma once
// What the list view's source files share: the item-data roles it keeps on header items and the narrowest
// column.

#include <Qt>

// On header items: the column's declared index, its header image and its number tag.
constexpr int cDeclared_Index_Role = Qt::UserRole;
constexpr int cHeader_Image_Role = Qt::UserRole + 1;
constexpr int cNumber_Tag_Role = Qt::UserRole + 2;

constexpr int cMinimum_Column_Width = 21;
