#include "controls/views/list_view.h"

#include "controls/caption_totals.h"
#include "controls/component_identity.h"
#include "controls/form_access.h"
#include "controls/image_list.h"
#include "controls/popup_menu.h"
#include "controls/vcl_colors.h"
#include "core/globals.h"
#include "core/number_functions.h"
#include "core/storage/settings_functions.h"
#include "core/storage/settings_store.h"
#include "core/string_lists.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <utility>

namespace {

constexpr int cRow_Height = 18;
constexpr int cHeader_Height = 18;
constexpr int cMinimum_Column_Width = 21;
constexpr int cNumber_Column_Tag = 10;  // marks a column sorted by number
constexpr int cDeclared_Index_Role = Qt::UserRole;
constexpr int cHeader_Image_Role = Qt::UserRole + 1;
constexpr int cNumber_Tag_Role = Qt::UserRole + 2;
constexpr int cKnown_Check_State_Role = Qt::UserRole + 3;
const QString cChecked_Delimiter = QStringLiteral("[]");
const QString cKey_Width = QStringLiteral("_W");
const QString cKey_Is_Show = QStringLiteral("_Is_Show");
const QString cKey_Last_SelectedIndex = QStringLiteral("_Last_SelectedIndex");
const QString cKey_Last_Selected_Item_Name = QStringLiteral("Last_Selected_Item_Name");
const QString cKey_sList_For_Checked = QStringLiteral("_sList_For_Checked");
// The header images of the declared kinds in the shared image list.
constexpr int cImage_Number = 141;
constexpr int cImage_IP = 41;
constexpr int cImage_URL = 8;

// Every row is 18 pixels high.
class TvnRow_Height_Delegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& xcOption, const QModelIndex& xcIndex) const override
    {
        return {QStyledItemDelegate::sizeHint(xcOption, xcIndex).width(), cRow_Height};
    }
};

// The check state read as a number: the same as checkState(0) == Qt::Checked, without the conversion of the
// state's type, which counts when every row of a long list is read.
bool F_Is_Row_Checked(const QTreeWidgetItem& xcRow)
{
    return xcRow.data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

// The row's serial number: 1 on top (st_Ascending) or the row count on top.
int F_Serial_Number(int xcRow, int xcCount, TEnum_Serial_Type xcSerial_Type)
{
    return xcSerial_Type == TEnum_Serial_Type::st_Ascending ? xcRow + 1 : xcCount - xcRow;
}

}  // namespace

TvnListView::TvnListView(QWidget* xcParent)
    : QTreeWidget(xcParent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new TvnRow_Height_Delegate(this));
    header()->setFixedHeight(cHeader_Height);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(cMinimum_Column_Width);
    setColumnCount(0);

    QPalette look = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        look.setColor(group, QPalette::Highlight, F_Color_From_BGR(0xFFDFDF));
        look.setColor(group, QPalette::HighlightedText, F_Color_From_BGR(0xFF0080));
    }
    setPalette(look);

    // The hand cursor and the row hints follow the mouse without a button held.
    viewport()->setMouseTracking(true);
    header()->viewport()->installEventFilter(this);
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (fIs_Header_Pressed) {
            fIs_Header_Resized_While_Pressed = true;
        }
    });
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int xcColumn) {
        if (fIs_Column_Sort) {
            P_on_Column_Click(this, xcColumn);
        }
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { P_On_Selection_Changed(); });
    connect(this, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* xcItem, int xcColumn) { P_On_Item_Changed(xcItem, xcColumn); });
    P_Follow_Row_Changes();
}

TvnListView::~TvnListView()
{
    if (fIs_Use_Last_Select) {
        P_Save_Last_Select();
    }
    if (fIs_Resize && fIs_Auto_Save_Column_Info) {
        P_Save_Column_Info();
    }
    fOn_Change = nullptr;
    fOn_Item_Checked = nullptr;
    delete std::exchange(fOther_PopUp, nullptr);
    delete std::exchange(fItem_PopUp, nullptr);
    P_Free_Column_with_No_Warning();
    P_Free_Data_with_No_Warning();
    qDeleteAll(std::exchange(fGathered_Rows, {}));
}

// ---- Naming ----

QString TvnListView::aName() const
{
    return F_Component_Name(this);
}

void TvnListView::P_Set_Name(const QString& xcValue)
{
    F_Set_Component_Name(this, xcValue);
}

QString TvnListView::aForm_Name()
{
    if (fForm_Name.isEmpty()) {
        if (const QWidget* form = F_Form_Of(this); form && form != this) {
            fForm_Name = form->objectName();
        }
    }
    return fForm_Name;
}

QString TvnListView::F_Settings_Section()
{
    return aForm_Name() + QLatin1Char('-') + objectName();
}

// ---- Declared columns ----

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
    const int index = F_Add_Column(QString(), xcWidth, Qt::AlignLeft, true, false);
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
    QTreeWidgetItem* head = headerItem();
    for (const int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole), int(Qt::DecorationRole),
                           cDeclared_Index_Role, cHeader_Image_Role, cNumber_Tag_Role}) {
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
    QTreeWidgetItem* head = headerItem();
    head->setText(xcVisible_Index, xcColumn._Caption);
    head->setTextAlignment(xcVisible_Index, xcColumn._Alignment | Qt::AlignVCenter);
    head->setData(xcVisible_Index, Qt::DecorationRole, QVariant());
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
        for (const auto& [visible, image] : {std::pair{number_column, cImage_Number}, std::pair{ip_column, cImage_IP},
                                             std::pair{url_column, cImage_URL}}) {
            if (visible >= 0) {
                headerItem()->setIcon(visible, fHeader_ImageList->F_Icon(image));
                headerItem()->setData(visible, cHeader_Image_Role, image);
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
    return QTreeWidget::eventFilter(xcWatched, xcEvent);
}

// ---- Rows ----

TData_ListItem* TvnListView::F_Data(const QTreeWidgetItem* xcListItem)
{
    const auto* row = dynamic_cast<const TvnListItem*>(xcListItem);
    return row ? row->aData() : nullptr;
}

TvnListItem* TvnListView::F_Item(int xcIndex) const
{
    return dynamic_cast<TvnListItem*>(topLevelItem(xcIndex));
}

TvnListItem* TvnListView::F_New_Row(int xcIndex)
{
    // The row is made complete before it enters the view: a change of a row in the view is announced to the view.
    // Its columns' alignments are the header's (TvnListItem::data).
    auto* row = new TvnListItem;
    row->P_Set_Data(std::make_unique<TData_ListItem>());
    if (fIs_Checkboxes) {
        row->setCheckState(0, Qt::Unchecked);
        row->setData(0, cKnown_Check_State_Role, row->data(0, Qt::CheckStateRole));
    }
    if (fImageIndex_for_UnSelect >= 0) {
        row->P_Set_Image(fImageIndex_for_UnSelect, F_Small_Image(fImageIndex_for_UnSelect));
    }
    if (fIs_Gathering) {
        fGathered_Rows.insert(xcIndex < 0 || xcIndex > fGathered_Rows.size() ? fGathered_Rows.size() : xcIndex, row);
        return row;
    }
    if (xcIndex < 0 || xcIndex > topLevelItemCount()) {
        addTopLevelItem(row);
    } else {
        insertTopLevelItem(xcIndex, row);
    }
    P_Place_By_Sort(row);
    return row;
}

QList<TvnListItem*> TvnListView::F_Rows() const
{
    QList<TvnListItem*> rows;
    for (int index = 0; index < F_Count(); ++index) {
        rows << F_Item(index);
    }
    return rows;
}

TvnListItem* TvnListView::F_Add(const QString& xcUnique_ID, int xcIndex)
{
    TvnListItem* row = F_New_Row(xcIndex);
    row->aData()->_Unique_ID = xcUnique_ID;
    return row;
}

TvnListItem* TvnListView::F_Add(const TParameter_ListItem& xcParameter, int xcIndex)
{
    TvnListItem* row = F_New_Row(xcIndex);
    row->setText(0, xcParameter._Name);
    TData_ListItem& row_data = *row->aData();
    row_data._Name = xcParameter._Name;
    row_data._Unique_ID = xcParameter._Unique_ID;
    row_data._ID = xcParameter._ID;
    row_data._Extra_Data = xcParameter._Extra_Data;
    row_data._Alias = xcParameter._Alias;
    row_data._Other_Text = xcParameter._Other_Text;
    row_data._Hint = xcParameter._Hint;
    return row;
}

TvnListItem* TvnListView::F_Add_Title(const QString& xcTitle, int xcImageIndex, int xcIndex)
{
    TParameter_ListItem parameter;
    parameter._Name = xcTitle;
    TvnListItem* row = F_Add(parameter, xcIndex);
    row->P_Set_ImageIndex(xcImageIndex);
    return row;
}

TvnListItem* TvnListView::F_Add_Title_n_Value(const QString& xcTitle, const QString& xcValue, int xcImageIndex,
                                              int xcIndex)
{
    TvnListItem* row = F_Add_Title(xcTitle, xcImageIndex, xcIndex);
    row->setText(1, xcValue);
    return row;
}

TvnListItem* TvnListView::F_Add_No_n_Title_n_Value(const QString& xcTitle, const QString& xcValue,
                                                   int xcImageIndex, int xcIndex)
{
    TvnListItem* row = F_Add_Title(xcTitle, xcImageIndex, xcIndex);
    row->setText(0, QString());
    row->setText(1, xcTitle);
    if (columnCount() > 2) {
        row->setText(2, xcValue);
    }
    return row;
}

bool TvnListView::F_Fill_By_sList(const QStringList& xcsList, int xcImageIndex)
{
    for (const QString& line : xcsList) {
        F_Add_Title(line, xcImageIndex, -1);
    }
    return false;
}

void TvnListView::P_Init(TEnum_Clear_Type xcClear_Type)
{
    fIs_On_Init = true;
    setUpdatesEnabled(false);
    if (xcClear_Type != TEnum_Clear_Type::ct_None) {
        P_Free_Data_with_No_Warning();
    }
    P_Null_on_Change();
}

void TvnListView::P_Gather_New_Rows()
{
    fIs_Gathering = true;
}

void TvnListView::P_Insert_Gathered_Rows(TEnum_Serial_Type xcShow_Serial)
{
    fIs_Gathering = false;
    const QList<QTreeWidgetItem*> rows = std::exchange(fGathered_Rows, {});
    if (rows.isEmpty()) {
        return;
    }
    const int first = topLevelItemCount();
    const int count = first + static_cast<int>(rows.size());
    const bool is_Numbered = xcShow_Serial != TEnum_Serial_Type::st_None && !fIs_Text_Sort;
    if (first == 0) {
        fTotal_of_Checked = 0;
    }
    // Each row is made ready here, where a change costs nothing, so that the insertion has nothing left to look at.
    int checked = 0;
    for (int index = 0; index < rows.size(); ++index) {
        QTreeWidgetItem* row = rows.at(index);
        // What the program set while the row waited is its known check state, as for a row filled in the view.
        row->setData(0, cKnown_Check_State_Role, row->data(0, Qt::CheckStateRole));
        checked += F_Count_Row(*row, +1);
        auto* list_Item = dynamic_cast<TvnListItem*>(row);
        if (is_Numbered) {
            const int number = F_Serial_Number(first + index, count, xcShow_Serial);
            row->setText(0, F_Number_With_Comma(number, true));
            if (list_Item) {
                list_Item->P_Note_Serial(number);
            }
        } else if (list_Item) {
            list_Item->P_Note_Serial(0);
        }
    }
    fIs_Inserting_Ready_Rows = true;
    addTopLevelItems(rows);
    fIs_Inserting_Ready_Rows = false;
    if (fTotal_of_Checked >= 0) {
        fTotal_of_Checked += checked;
    }
}

void TvnListView::P_Finish(bool xcIs_Show_Total, TEnum_Serial_Type xcShow_Serial)
{
    P_Insert_Gathered_Rows(xcShow_Serial);
    // The rows of the fill take their places in the order of the last header click.
    if (fIs_Text_Sort) {
        P_Sort_Rows([this](const QTreeWidgetItem* xcA, const QTreeWidgetItem* xcB) {
            return F_Is_Header_Sorted_Before(xcA, xcB);
        });
    }
    if (xcIs_Show_Total) {
        P_Show_Total(nullptr, QString(), -1, -1);
    }
    if (xcShow_Serial != TEnum_Serial_Type::st_None) {
        P_Show_Serial_on_Caption(xcShow_Serial);
    }
    fIs_On_Init = false;
    P_Assign_on_Change();
    setUpdatesEnabled(true);
}

void TvnListView::P_Free_Data_with_No_Warning()
{
    if (topLevelItemCount() == 0) {
        return;
    }
    P_With_Change_Parked(*this, [this] {
        fLast_ListItem = nullptr;
        fLast_Selected_ListItem = nullptr;
        // Each row frees its data (and the extra data) when it is deleted.
        clear();
    });
}

void TvnListView::P_Show_Serial_on_Caption(TEnum_Serial_Type xcSerial_Type)
{
    fIs_Text_Sort = false;
    P_With_Change_Parked(*this, [this, xcSerial_Type] {
        setSortingEnabled(false);
        const int count = topLevelItemCount();
        for (int row = 0; row < count; ++row) {
            QTreeWidgetItem* item = topLevelItem(row);
            const int number = F_Serial_Number(row, count, xcSerial_Type);
            // A row that still shows the number it was given last keeps its caption: only the rows whose numbers
            // moved are written (an addition on top of a count-down numbering changes one row only).
            auto* list_Item = dynamic_cast<TvnListItem*>(item);
            if (list_Item && list_Item->F_Is_Showing_Serial(number)) {
                continue;
            }
            item->setText(0, F_Number_With_Comma(number, true));
            if (list_Item) {
                list_Item->P_Note_Serial(number);
            }
        }
    });
}

void TvnListView::P_Re_Serial(bool xcIs_Ascending)
{
    const QList<TvnListItem*> rows = F_Rows();
    const auto count = rows.size();
    for (qsizetype row = 0; row < count; ++row) {
        rows[row]->setText(0, QString::number(xcIs_Ascending ? row + 1 : count - row));
    }
}

void TvnListView::P_Sort_Number()
{
    const QList<TvnListItem*> rows = F_Rows();
    for (int row = 0; row < rows.size(); ++row) {
        rows[row]->setText(0, F_Number_With_Comma(row + 1, false));
    }
}

void TvnListView::P_Clone_From_ListView(const TvnListView& xcSource_ListView)
{
    setUpdatesEnabled(false);
    P_Free_Data_with_No_Warning();
    for (int row = 0; row < xcSource_ListView.topLevelItemCount(); ++row) {
        addTopLevelItem(xcSource_ListView.topLevelItem(row)->clone());
    }
    setUpdatesEnabled(true);
}

void TvnListView::P_Assign_All_ImageIndex(int xcImageIndex)
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        F_Item(row)->P_Set_ImageIndex(xcImageIndex);
    }
}

void TvnListView::P_Change_All_StateIndex(int xcStateIndex)
{
    const int state = xcStateIndex == -1 ? fDefault_StateIndex : xcStateIndex;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        F_Item(row)->P_Set_StateIndex(state);
    }
}

int TvnListView::F_Height(int xcLimit_Item)
{
    int rows = topLevelItemCount();
    if (rows > xcLimit_Item) {
        rows = xcLimit_Item;
    }
    if (rows == 0) {
        rows = 1;
    }
    const int height_for_rows = cRow_Height * rows + 30;
    resize(width(), height_for_rows);
    return height_for_rows;
}

void TvnListView::P_Height_Resize(QWidget* /*xcWinControl*/, bool /*xcIs_Always_View*/, int /*xcMax_Row*/)
{
}

// ---- Selection image and change event ----

void TvnListView::P_Null_on_Change()
{
    if (fOn_Change) {
        fOn_Change_Temp = fOn_Change;
    }
    fOn_Change = nullptr;
}

void TvnListView::P_Assign_on_Change()
{
    if (fOn_Change_Temp) {
        fOn_Change = fOn_Change_Temp;
    }
}

// A change event when a selection arises after none; the selected row carries the selection image.
void TvnListView::P_On_Selection_Changed()
{
    if (fIs_On_Init) {
        return;
    }
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty()) {
        fIs_Ready_To_Execute_Click = false;
        auto* row = dynamic_cast<TvnListItem*>(currentItem() && currentItem()->isSelected() ? currentItem()
                                                                                          : selected.first());
        if (!fLast_ListItem) {
            if (fImageIndex_for_Select >= 0 && row) {
                row->P_Set_ImageIndex(fImageIndex_for_Select);
            }
            if (fOn_Change) {
                fOn_Change(this, row);
            }
        }
        fLast_ListItem = row;
        return;
    }
    if (fLast_ListItem && fImageIndex_for_UnSelect >= 0) {
        fLast_ListItem->P_Set_ImageIndex(fImageIndex_for_UnSelect);
    }
    fLast_ListItem = nullptr;
}

// ---- Check boxes and totals ----

void TvnListView::P_Set_Is_Checkboxes(bool xcValue)
{
    fIs_Checkboxes = xcValue;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        if (xcValue) {
            item->setCheckState(0, Qt::Unchecked);
        } else {
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

bool TvnListView::F_Is_Checked(int xcIndex) const
{
    const QTreeWidgetItem* item = topLevelItem(xcIndex);
    return item && F_Is_Row_Checked(*item);
}

void TvnListView::P_Set_Checked(TvnListItem* xcListItem, bool xcIs_Checked)
{
    if (!xcListItem) {
        return;
    }
    // Not user input: the change is recorded but raises no check event.
    const int depth = fUser_Input_Depth;
    fUser_Input_Depth = 0;
    xcListItem->setCheckState(0, xcIs_Checked ? Qt::Checked : Qt::Unchecked);
    fUser_Input_Depth = depth;
}

void TvnListView::P_Set_On_Item_Checked(TEvent_For_Object_n_ListItem_n_Boolean xcEvent)
{
    fOn_Item_Checked = std::move(xcEvent);
    fIs_Assign_Checked_Amount_Event = true;
}

// itemChanged is raised for every change of a row (caption, sub-item, image, data); only a switch of the check
// box made by the user counts as a check.
void TvnListView::P_On_Item_Changed(QTreeWidgetItem* xcItem, int xcColumn)
{
    // The checked count first: the check event below shows it (correcting a row twice changes nothing).
    if (xcColumn == 0 && fTotal_of_Checked >= 0 && xcItem->parent() == nullptr) {
        const int change = F_Count_Row(*xcItem, 0);
        if (fTotal_of_Checked >= 0) {
            fTotal_of_Checked += change;
        }
    }
    if (xcColumn == fSorted_Column) {
        P_Place_By_Sort(dynamic_cast<TvnListItem*>(xcItem));
    }
    if (xcColumn != 0) {
        return;
    }
    const QVariant state = xcItem->data(0, Qt::CheckStateRole);
    const QVariant known = xcItem->data(0, cKnown_Check_State_Role);
    if (state == known) {
        return;
    }
    xcItem->setData(0, cKnown_Check_State_Role, state);
    if (fUser_Input_Depth == 0 || fIs_On_Init || !known.isValid() || !fIs_Assign_Checked_Amount_Event) {
        return;
    }
    auto* row = dynamic_cast<TvnListItem*>(xcItem);
    if (!row || row->text(0).isEmpty()) {
        return;
    }
    if (fOn_Item_Checked) {
        fOn_Item_Checked(this, row, row->checkState(0) == Qt::Checked);
    }
    P_Show_Total(nullptr, QString(), -1, -1);
}

int TvnListView::aTotal_of_Checked() const
{
    if (fTotal_of_Checked < 0) {
        int total = 0;
        for (int row = 0; row < topLevelItemCount(); ++row) {
            total += F_Count_Row(*topLevelItem(row), +1);
        }
        fTotal_of_Checked = total;
    }
    return fTotal_of_Checked;
}

// ---- What the view keeps of its rows: the checked count and the serial numbers ----
// Counted once and then kept by the model's changes: each row remembers whether it is counted as checked, so an
// added, removed or switched row corrects the count by itself. A change that cannot be followed (a row of another
// kind, rows below a row) lets the count be made anew at its next use.

int TvnListView::F_Count_Row(QTreeWidgetItem& xvRow, int xcSign) const
{
    const bool is_Checked = F_Is_Row_Checked(xvRow);
    auto* row = dynamic_cast<TvnListItem*>(&xvRow);
    if (row == nullptr) {
        fTotal_of_Checked = -1;
        return is_Checked ? 1 : 0;
    }
    int change = 0;
    if (xcSign > 0) {
        change = is_Checked ? 1 : 0;
        row->P_Set_Is_Counted_Checked(is_Checked);
    } else if (xcSign < 0) {
        change = row->aIs_Counted_Checked() ? -1 : 0;
    } else {
        change = (is_Checked ? 1 : 0) - (row->aIs_Counted_Checked() ? 1 : 0);
        row->P_Set_Is_Counted_Checked(is_Checked);
    }
    return change;
}

void TvnListView::P_Recount_Rows(const QModelIndex& xcParent, int xcFirst, int xcLast, int xcSign)
{
    if (fTotal_of_Checked < 0) {
        return;
    }
    if (xcParent.isValid()) {
        fTotal_of_Checked = -1;
        return;
    }
    int change = 0;
    for (int row = xcFirst; row <= xcLast && fTotal_of_Checked >= 0; ++row) {
        if (QTreeWidgetItem* item = topLevelItem(row)) {
            change += F_Count_Row(*item, xcSign);
        }
    }
    if (fTotal_of_Checked >= 0) {
        fTotal_of_Checked += change;
    }
}

void TvnListView::P_Forget_Serials(const QModelIndex& xcParent, int xcFirst, int xcLast)
{
    for (int row = xcFirst; row <= xcLast && !xcParent.isValid(); ++row) {
        if (auto* list_Item = dynamic_cast<TvnListItem*>(topLevelItem(row))) {
            list_Item->P_Note_Serial(0);
        }
    }
}

void TvnListView::P_Follow_Row_Changes()
{
    QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& xcParent, int xcFirst, int xcLast) {
                if (fIs_Inserting_Ready_Rows) {
                    return;
                }
                P_Forget_Serials(xcParent, xcFirst, xcLast);
                P_Recount_Rows(xcParent, xcFirst, xcLast, +1);
            });
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& xcParent, int xcFirst, int xcLast) {
                P_Recount_Rows(xcParent, xcFirst, xcLast, -1);
            });
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& xcTop_Left, const QModelIndex& xcBottom_Right, const QList<int>& xcRoles) {
                if (xcTop_Left.column() != 0) {
                    return;
                }
                if (xcRoles.isEmpty() || xcRoles.contains(Qt::DisplayRole) || xcRoles.contains(Qt::EditRole)) {
                    P_Forget_Serials(xcTop_Left.parent(), xcTop_Left.row(), xcBottom_Right.row());
                }
                if (xcRoles.isEmpty() || xcRoles.contains(Qt::CheckStateRole)) {
                    P_Recount_Rows(xcTop_Left.parent(), xcTop_Left.row(), xcBottom_Right.row(), 0);
                }
            });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { fTotal_of_Checked = -1; });
}

int TvnListView::aTotal_of_Selected() const
{
    return static_cast<int>(selectedItems().size());
}

void TvnListView::P_Show_Total(QWidget* xcControl, const QString& xcTitle, int xcTotal, int xcItem_Total)
{
    TRecord_For_Total record;
    record._Control = xcControl ? xcControl : fControl_For_Show_Total.data();
    record._Total = xcTotal < 0 ? topLevelItemCount() : xcTotal;
    record._Item_Total = xcItem_Total;
    if (xcItem_Total < 0) {
        record._Item_Total = fIs_Checkboxes ? aTotal_of_Checked() : -1;
    }
    record._Title = xcTitle;
    P_Show_Total_on_Control(record);
}

void TvnListView::mousePressEvent(QMouseEvent* xcEvent)
{
    fUnixTime_For_Left_Click = 0;
    const QPoint point = xcEvent->position().toPoint();
    fIs_Drag_Armed = xcEvent->button() == Qt::LeftButton && (xcEvent->modifiers() & Qt::AltModifier) &&
                     itemAt(point) != nullptr;
    fDrag_Start_Point = point;
    ++fUser_Input_Depth;
    if (!F_Ctrl_Gesture(xcEvent)) {
        QTreeWidget::mousePressEvent(xcEvent);
        F_PopupMenu(xcEvent->button(), point.x(), point.y());
    }
    --fUser_Input_Depth;
    viewport()->update();
}

void TvnListView::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    fIs_Drag_Armed = false;
    ++fUser_Input_Depth;
    QTreeWidget::mouseReleaseEvent(xcEvent);
    --fUser_Input_Depth;
    P_Run_Click(xcEvent);
    fIs_Ready_To_Execute_Click = true;
}

void TvnListView::mouseDoubleClickEvent(QMouseEvent* xcEvent)
{
    // As the second press of a double click, after the double-click action: a double click right after a
    // Ctrl+left-click action (within the same second) runs nothing.
    if (aAction_DoubleClick && fUnixTime_For_Left_Click + 1 < gNow_UnixTime) {
        aAction_DoubleClick->trigger();
    }
    fUnixTime_For_Left_Click = 0;
    ++fUser_Input_Depth;
    if (!F_Ctrl_Gesture(xcEvent)) {
        QTreeWidget::mouseDoubleClickEvent(xcEvent);
    }
    --fUser_Input_Depth;
}

void TvnListView::keyPressEvent(QKeyEvent* xcEvent)
{
    if (xcEvent->key() == Qt::Key_S && (xcEvent->modifiers() & Qt::ControlModifier) && aAction_Save) {
        aAction_Save->trigger();
    }
    ++fUser_Input_Depth;
    if (xcEvent->key() == Qt::Key_A && xcEvent->modifiers() == Qt::ControlModifier) {
        selectAll();
    } else {
        QTreeWidget::keyPressEvent(xcEvent);
    }
    --fUser_Input_Depth;
}

// ---- Saved state ----

void TvnListView::P_Save_Last_Select()
{
    auto* row = dynamic_cast<TvnListItem*>(currentItem());
    if (topLevelItemCount() == 0 || !row || !row->isSelected()) {
        return;
    }
    fLast_Selected_Item_Name = row->aData() ? row->aData()->_Name : QString();
    fLast_SelectedIndex = indexOfTopLevelItem(row);
    fLast_Selected_ListItem = row;
    const QString section = F_Settings_Section();
    P_Write_Component_String(section, cKey_Last_Selected_Item_Name, fLast_Selected_Item_Name);
    P_Write_Component_Integer(section, cKey_Last_SelectedIndex, fLast_SelectedIndex);
}

TvnListItem* TvnListView::F_Last_Selected()
{
    const int index = F_Read_Component_Integer(F_Settings_Section(), cKey_Last_SelectedIndex, -1);
    if (index < 0) {
        return nullptr;
    }
    TvnListItem* row = F_Item(index);
    P_Select_n_Scroll(row);
    return row;
}

TvnListItem* TvnListView::F_Select_Last_Selected(bool xcIs_Last_Item)
{
    TvnListItem* row = F_Last_Selected();
    if (row) {
        fLast_Selected_ListItem = row;
        return row;
    }
    if (topLevelItemCount() > 0) {
        P_Select_n_Scroll(F_Item(xcIs_Last_Item ? topLevelItemCount() - 1 : 0));
    }
    return nullptr;
}

void TvnListView::P_Save_Checked()
{
    QStringList checked;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (F_Is_Checked(row)) {
            checked << QString::number(row);
        }
    }
    if (!checked.isEmpty()) {
        P_Write_Component_String(F_Settings_Section(), cKey_sList_For_Checked, checked.join(cChecked_Delimiter));
    }
}

void TvnListView::P_Load_Checked()
{
    const QString stored = F_Read_Component_String(F_Settings_Section(), cKey_sList_For_Checked, QString());
    if (stored.isEmpty()) {
        return;
    }
    for (const QString& number : F_Split_To_sList(stored, cChecked_Delimiter)) {
        bool is_number = false;
        const int index = number.toInt(&is_number);
        if (is_number) {
            P_Set_Checked(F_Item(index), true);
        }
    }
}
