// The list view's declared columns: declaring, creating, showing and hiding them, their widths and saved state.

#include "controls/views/list_view.h"

#include "controls/image_list.h"
#include "controls/views/list_view_roles.h"
#include "core/storage/settings_functions.h"

#include <QHeaderView>
#include <algorithm>
#include <tuple>

namespace {

const QString cKey_Width = QStringLiteral("_W");
const QString cKey_Is_Show = QStringLiteral("_Is_Show");
// The header images of the declared kinds in the shared image list.
constexpr int cImage_Number = 141;
constexpr int cImage_IP = 41;
constexpr int cImage_URL = 8;
// What a screen reader reads for the header of a declared kind, which shows a picture only.
const QString cAccessible_Number = QStringLiteral("No.");
const QString cAccessible_IP = QStringLiteral("IP");
const QString cAccessible_URL = QStringLiteral("URL");

}  // namespace

int TvnListView::F_Add_Column(const QString& xcCaption, quint16 xcWidth, Qt::Alignment xcAlignment, bool xcIs_Show,
                              bool xcIs_Number)
{
    auto column = std::make_unique<TData_Column>();
    column->_Caption = xcCaption;
    column->_Width = xcWidth;
    column->_Alignment = xcAlignment;
    column->_Is_Show = xcIs_Show;
    column->_Column_Type = xcIs_Number ? TEnum_Column_Type::ct_Number : TEnum_Column_Type::ct_String;
    return F_Add_Column(std::move(column));
}

int TvnListView::F_Add_Column(std::unique_ptr<TData_Column> xcColumn)
{
    foList_for_Column.push_back(std::move(xcColumn));
    return static_cast<int>(foList_for_Column.size()) - 1;
}

int TvnListView::F_Add_Column_For_Last(const QString& xcCaption, quint16 xcWidth, Qt::Alignment xcAlignment,
                                       bool xcIs_Show, bool xcIs_Number)
{
    return F_Add_Column(xcCaption, xcWidth, xcAlignment, xcIs_Show, xcIs_Number);
}

int TvnListView::F_Add_Column_For_Number(quint16 xcWidth)
{
    return F_Add_Column(QString(), xcWidth, Qt::AlignRight, true, true);
}

int TvnListView::F_Add_Column_For_IP(quint16 xcWidth)
{
    // Never narrower than the longest dotted address in the view's font, with the cell's margins.
    constexpr int cCell_Margins = 16;
    const int widest = fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + cCell_Margins;
    const int index = F_Add_Column(QString(), static_cast<quint16>(std::max<int>(xcWidth, widest)), Qt::AlignLeft,
                                   true, false);
    foList_for_Column[index]->_Column_Type = TEnum_Column_Type::ct_IP;
    return index;
}

int TvnListView::F_Add_Column_For_URL(quint16 xcWidth)
{
    const int index = F_Add_Column(QString(), xcWidth, Qt::AlignLeft, true, false);
    foList_for_Column[index]->_Column_Type = TEnum_Column_Type::ct_URL;
    return index;
}

// The header of one visible column (caption, alignment, image, marks) and its width onto another.
void TvnListView::P_Copy_Column(int xcFrom, int xcTo)
{
    TvnListItem* head = headerItem();
    for (const int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole), int(Qt::DecorationRole),
                           int(Qt::AccessibleTextRole), cDeclared_Index_Role, cHeader_Image_Role, cNumber_Tag_Role}) {
        head->setData(xcTo, role, head->data(xcFrom, role));
    }
    setColumnWidth(xcTo, columnWidth(xcFrom));
}

void TvnListView::P_Add_Visible_Column(int xcVisible_Index, const TData_Column& xcColumn, int xcDeclared_Index,
                                       int xcWidth)
{
    // The header item grows with the column count; the new column is shifted into place from the end.
    const int old_count = columnCount();
    setColumnCount(old_count + 1);
    for (int column = old_count; column > xcVisible_Index; --column) {
        P_Copy_Column(column - 1, column);
    }
    TvnListItem* head = headerItem();
    head->setText(xcVisible_Index, xcColumn._Caption);
    head->setTextAlignment(xcVisible_Index, xcColumn._Alignment | Qt::AlignVCenter);
    head->setData(xcVisible_Index, Qt::DecorationRole, QVariant());
    head->setData(xcVisible_Index, Qt::AccessibleTextRole, QVariant());
    head->setData(xcVisible_Index, cDeclared_Index_Role, xcDeclared_Index);
    head->setData(xcVisible_Index, cHeader_Image_Role, -1);
    head->setData(xcVisible_Index, cNumber_Tag_Role,
                  xcColumn._Column_Type == TEnum_Column_Type::ct_Number ? cNumber_Column_Tag : 0);
    setColumnWidth(xcVisible_Index, qMax(xcWidth, cMinimum_Column_Width));
}

void TvnListView::P_Create_Column()
{
    TvnSQLite_INI store;
    store.P_Set_DB_Type(TEnum_DB_Type::dt_Component);
    store.P_Set_Component_Name(F_Settings_Section());
    setUpdatesEnabled(false);
    setColumnCount(0);
    int number_column = -1;
    int ip_column = -1;
    int url_column = -1;
    for (int declared = 0; declared < static_cast<int>(foList_for_Column.size()); ++declared) {
        const TData_Column& column = *foList_for_Column[declared];
        const QString suffix = QString::number(declared);
        if (!store.F_Read(cKey_Is_Show + suffix, column._Is_Show)) {
            continue;
        }
        const int width = store.F_Read(cKey_Width + suffix, int(column._Width));
        const int visible = columnCount();
        P_Add_Visible_Column(visible, column, declared, width);
        if (column._Column_Type == TEnum_Column_Type::ct_Number) {
            number_column = visible;
        } else if (column._Column_Type == TEnum_Column_Type::ct_IP) {
            ip_column = visible;
        } else if (column._Column_Type == TEnum_Column_Type::ct_URL) {
            url_column = visible;
        }
    }
    if (fHeader_ImageList && fHeader_ImageList == F_vnImageList_Mother()) {
        for (const auto& [visible, image, name] :
             {std::tuple{number_column, cImage_Number, cAccessible_Number}, std::tuple{ip_column, cImage_IP, cAccessible_IP},
              std::tuple{url_column, cImage_URL, cAccessible_URL}}) {
            if (visible >= 0) {
                headerItem()->setIcon(visible, fHeader_ImageList->F_Icon(image));
                headerItem()->setData(visible, cHeader_Image_Role, image);
                if (headerItem()->text(visible).isEmpty()) {
                    headerItem()->setData(visible, Qt::AccessibleTextRole, name);
                }
            }
        }
    }
    if (!foList_for_Column.empty()) {
        header()->setStretchLastSection(true);
    }
    setUpdatesEnabled(true);
    P_Set_Is_Column_Sort(true);
}

int TvnListView::F_Declared_Index(int xcVisible_Column) const
{
    if (xcVisible_Column < 0 || xcVisible_Column >= columnCount()) {
        return -1;
    }
    return headerItem()->data(xcVisible_Column, cDeclared_Index_Role).toInt();
}

int TvnListView::F_Column_Tag(int xcVisible_Column) const
{
    return headerItem()->data(xcVisible_Column, cNumber_Tag_Role).toInt();
}

int TvnListView::F_Header_ImageIndex(int xcVisible_Column) const
{
    const QVariant image = headerItem()->data(xcVisible_Column, cHeader_Image_Role);
    return image.isValid() ? image.toInt() : -1;
}

void TvnListView::P_Set_Is_Show_Column(const QString& xcCaption, bool xcIs_Show)
{
    if (xcIs_Show) {
        for (int declared = 0; declared < static_cast<int>(foList_for_Column.size()); ++declared) {
            TData_Column& column = *foList_for_Column[declared];
            if (column._Caption != xcCaption) {
                continue;
            }
            column._Is_Show = true;
            if (column._Index >= columnCount()) {
                column._Index = static_cast<quint16>(columnCount());
            }
            P_Add_Visible_Column(column._Index, column, declared, column._Width);
            return;
        }
        return;
    }
    for (int visible = 0; visible < columnCount(); ++visible) {
        if (headerItem()->text(visible) != xcCaption) {
            continue;
        }
        for (const auto& column : foList_for_Column) {
            if (column->_Caption == xcCaption) {
                column->_Is_Show = false;
                break;
            }
        }
        // Removing a column: the header's later sections move down by one.
        for (int column = visible; column < columnCount() - 1; ++column) {
            P_Copy_Column(column + 1, column);
        }
        setColumnCount(columnCount() - 1);
        return;
    }
}

void TvnListView::P_Width_Resize()
{
    const int count = columnCount();
    if (count < 2 || foList_for_Column.empty()) {
        return;
    }
    int others = 0;
    for (int column = 0; column <= count - 3; ++column) {
        others += columnWidth(column);
    }
    const int last_width = foList_for_Column.back()->_Width;
    setColumnWidth(count - 1, last_width);
    setColumnWidth(count - 2, width() - last_width - others - 16);
}

void TvnListView::P_Free_Column_with_No_Warning()
{
    foList_for_Column.clear();
    setColumnCount(0);
    viewport()->update();
}

void TvnListView::P_Set_Is_Show_Column_Headers(bool xcValue)
{
    setHeaderHidden(!xcValue);
    P_Set_Is_Column_Sort(xcValue);
}

void TvnListView::P_Set_Is_Column_Sort(bool xcValue)
{
    fIs_Column_Sort = xcValue;
    if (xcValue) {
        fIs_Text_Sort = false;
    }
}

void TvnListView::P_Assign_DM_Mother_vnImageList_For_Header()
{
    P_Set_Header_ImageList(F_vnImageList_Mother());
}

void TvnListView::P_Assign_DM_Mother_vnImageList()
{
    P_Set_Small_Images(F_vnImageList_Mother());
}

QIcon TvnListView::F_Small_Image(int xcImageIndex) const
{
    return fSmall_Images ? fSmall_Images->F_Icon(xcImageIndex) : QIcon();
}

void TvnListView::P_Set_Is_Multi_Select(bool xcValue)
{
    setSelectionMode(xcValue ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Column widths are saved by declared index, the same index P_Create_Column reads them by, so a hidden column
// never hands its width to the next one.
void TvnListView::P_Save_Column_Info()
{
    TvnSQLite_INI store;
    store.P_Set_DB_Type(TEnum_DB_Type::dt_Component);
    store.P_Set_Component_Name(F_Settings_Section());
    for (int visible = 0; visible < columnCount(); ++visible) {
        const QString suffix = QString::number(F_Declared_Index(visible));
        store.P_Write(cKey_Width + suffix, columnWidth(visible));
        store.P_Write(cKey_Is_Show + suffix, true);
    }
}

bool TvnListView::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched == header()->viewport()) {
        if (xcEvent->type() == QEvent::MouseButtonPress) {
            fIs_Header_Pressed = true;
            fIs_Header_Resized_While_Pressed = false;
        } else if (xcEvent->type() == QEvent::MouseButtonRelease) {
            // The end of a column drag by the user.
            fIs_Resize = fIs_Resize || fIs_Header_Resized_While_Pressed;
            fIs_Header_Pressed = false;
        }
    }
    return TvnRow_View::eventFilter(xcWatched, xcEvent);
}
