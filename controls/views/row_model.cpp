#include "controls/views/row_model.h"

#include "controls/views/row_view.h"
#include "core/number_functions.h"

#include <algorithm>

namespace {

// How far from where it was last counted a row is looked for before the rows are counted again.
constexpr int cNear_Places = 4;

}  // namespace

TvnRow_Model::TvnRow_Model(TvnRow_View& xvView)
    : QAbstractItemModel(&xvView),
      fView(xvView)
{
    fHeader.fModel = this;
}

TvnRow_Model::~TvnRow_Model()
{
    for (TvnRow_Place& place : std::exchange(fRows, {})) {
        F_Release(std::move(place), true);
    }
    fHeader.fModel = nullptr;
}

TvnListItem* TvnRow_Model::F_Release(TvnRow_Place&& xvPlace, bool xcIs_Deleted)
{
    TvnListItem* row = xvPlace._Item;
    if (row == nullptr) {
        return nullptr;
    }
    row->fModel = nullptr;
    row->fRow = -1;
    row->fOwn_Place = std::make_unique<TvnRow_Place>(std::move(xvPlace));
    if (xcIs_Deleted) {
        delete row;
        return nullptr;
    }
    return row;
}

TvnListItem* TvnRow_Model::F_Row(int xcIndex)
{
    if (xcIndex < 0 || xcIndex >= F_Count()) {
        return nullptr;
    }
    TvnRow_Place& place = fRows[static_cast<size_t>(xcIndex)];
    if (place._Item == nullptr) {
        // The row is a handle onto its place: it copies nothing of it.
        place._Item = new TvnListItem(*this, xcIndex);
    }
    return place._Item;
}

TvnRow_Place& TvnRow_Model::F_Place_Of(const TvnListItem& xcRow) const
{
    const int index = F_Index_Of(&xcRow);
    Q_ASSERT(index >= 0);
    return fRows[static_cast<size_t>(index)];
}

int TvnRow_Model::F_Index_Of(const TvnListItem* xcRow) const
{
    if (xcRow == nullptr || xcRow->fModel != this || xcRow == &fHeader) {
        return -1;
    }
    // Where the row was last counted, or a few places from there: a row or two added or taken above it moved it
    // by as many.
    const int known = xcRow->fRow;
    for (int distance = 0; known >= 0 && distance <= cNear_Places; ++distance) {
        for (const int place : {known + distance, known - distance}) {
            if (place >= 0 && place < F_Count() && fRows[static_cast<size_t>(place)]._Item == xcRow) {
                xcRow->fRow = place;
                return place;
            }
        }
    }
    // Else the made rows from the first stale place on are counted again, once for every lookup that follows.
    for (int index = fFirst_Stale; index < F_Count(); ++index) {
        if (TvnListItem* row = fRows[static_cast<size_t>(index)]._Item) {
            row->fRow = index;
        }
    }
    fFirst_Stale = F_Count();
    const int place = xcRow->fRow;
    return place >= 0 && place < F_Count() && fRows[static_cast<size_t>(place)]._Item == xcRow ? place : -1;
}

void TvnRow_Model::P_Insert(int xcIndex, const QList<TvnListItem*>& xcRows)
{
    std::vector<TvnRow_Place> places;
    places.reserve(static_cast<size_t>(xcRows.size()));
    for (TvnListItem* row : xcRows) {
        if (row == nullptr || row == &fHeader) {
            continue;
        }
        if (row->fModel != nullptr) {
            row->fModel->F_Take(row->fModel->F_Index_Of(row));
        }
        TvnRow_Place place;
        place._Item = row;
        places.push_back(std::move(place));
    }
    P_Insert_Places(xcIndex, std::move(places));
}

void TvnRow_Model::P_Settle(std::vector<TvnRow_Place>& xvPlaces)
{
    for (TvnRow_Place& place : xvPlaces) {
        if (place._Item != nullptr && place._Item->fOwn_Place) {
            place = std::move(*std::exchange(place._Item->fOwn_Place, nullptr));
        }
    }
}

void TvnRow_Model::P_Insert_Places(int xcIndex, std::vector<TvnRow_Place> xvPlaces)
{
    if (xvPlaces.empty()) {
        return;
    }
    P_Settle(xvPlaces);
    const int at = xcIndex < 0 || xcIndex > F_Count() ? F_Count() : xcIndex;
    beginInsertRows({}, at, at + static_cast<int>(xvPlaces.size()) - 1);
    for (TvnRow_Place& place : xvPlaces) {
        if (place._Item != nullptr) {
            place._Item->fModel = this;
        }
    }
    if (fRows.empty()) {
        fRows = std::move(xvPlaces);
    } else {
        fRows.insert(fRows.begin() + at, std::make_move_iterator(xvPlaces.begin()),
                     std::make_move_iterator(xvPlaces.end()));
    }
    fFirst_Stale = std::min(fFirst_Stale, at);
    endInsertRows();
}

TvnListItem* TvnRow_Model::F_Take(int xcIndex)
{
    if (F_Row(xcIndex) == nullptr) {
        return nullptr;
    }
    beginRemoveRows({}, xcIndex, xcIndex);
    TvnRow_Place place = std::move(fRows[static_cast<size_t>(xcIndex)]);
    fRows.erase(fRows.begin() + xcIndex);
    fFirst_Stale = std::min(fFirst_Stale, xcIndex);
    TvnListItem* row = F_Release(std::move(place), false);
    endRemoveRows();
    return row;
}

void TvnRow_Model::P_Clear()
{
    beginResetModel();
    std::vector<TvnRow_Place> places = std::exchange(fRows, {});
    fFirst_Stale = 0;
    endResetModel();
    for (TvnRow_Place& place : places) {
        F_Release(std::move(place), true);
    }
}

void TvnRow_Model::P_Set_Order(const std::vector<int>& xcOrder)
{
    if (xcOrder.size() != fRows.size() || fRows.size() < 2) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> new_Place_Of(fRows.size());
    std::vector<TvnRow_Place> rows;
    rows.reserve(fRows.size());
    for (size_t place = 0; place < xcOrder.size(); ++place) {
        new_Place_Of[static_cast<size_t>(xcOrder[place])] = static_cast<int>(place);
        rows.push_back(std::move(fRows[static_cast<size_t>(xcOrder[place])]));
    }
    fRows = std::move(rows);
    fFirst_Stale = 0;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        after << this->index(new_Place_Of[static_cast<size_t>(index.row())], index.column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TvnRow_Model::P_Set_Column_Count(int xcCount)
{
    const int count = std::max(xcCount, 0);
    if (count == fColumn_Count) {
        return;
    }
    const int shown_Before = F_Shown_Columns();
    const int shown_After = std::max(count, 1);
    if (shown_After > shown_Before) {
        beginInsertColumns({}, shown_Before, shown_After - 1);
        fColumn_Count = count;
        endInsertColumns();
        return;
    }
    if (shown_After < shown_Before) {
        beginRemoveColumns({}, shown_After, shown_Before - 1);
    }
    fColumn_Count = count;
    // The header forgets the columns that are gone.
    if (TvnListItem::TExtras* header = fHeader.fExtras.get()) {
        if (header->_Texts.size() > count) {
            header->_Texts.resize(count);
        }
        std::erase_if(header->_Others, [count](const TvnListItem::TRole_Value& xcHeld) {
            return xcHeld._Column >= count;
        });
        if (count == 0) {
            header->_Icon = QIcon();
        }
    }
    if (shown_After < shown_Before) {
        endRemoveColumns();
    } else {
        emit headerDataChanged(Qt::Horizontal, 0, 0);
    }
}


// ---- What a row holds, without making it ----

QString TvnRow_Model::F_Text(int xcIndex, int xcColumn) const
{
    if (xcIndex < 0 || xcIndex >= F_Count()) {
        return {};
    }
    return TvnListItem::F_Text_Of(fRows[static_cast<size_t>(xcIndex)], xcColumn, this);
}

int TvnRow_Model::F_Column_Count_Of(int xcIndex) const
{
    if (xcIndex < 0 || xcIndex >= F_Count()) {
        return 0;
    }
    const TvnListItem* row = fRows[static_cast<size_t>(xcIndex)]._Item;
    const int given = row != nullptr && row->fExtras ? static_cast<int>(row->fExtras->_Texts.size()) : 0;
    return std::max(given, fView.aIs_Making_Row_Texts() ? fColumn_Count : 0);
}

int TvnRow_Model::F_Check_State(int xcIndex) const
{
    return xcIndex < 0 || xcIndex >= F_Count() ? -1 : fRows[static_cast<size_t>(xcIndex)]._Check_State;
}

bool TvnRow_Model::F_Has_Data(int xcIndex) const
{
    if (xcIndex < 0 || xcIndex >= F_Count()) {
        return false;
    }
    const TvnRow_Place& place = fRows[static_cast<size_t>(xcIndex)];
    return place._Is_Data_To_Come || (place._Item != nullptr && place._Item->fData != nullptr);
}

QString TvnRow_Model::F_Unique_ID(int xcIndex) const
{
    return xcIndex < 0 || xcIndex >= F_Count() ? QString()
                                               : TvnListItem::F_Unique_ID_Of(fRows[static_cast<size_t>(xcIndex)]);
}

bool TvnRow_Model::F_Has_Unique_ID(int xcIndex, QStringView xcUnique_ID) const
{
    if (xcIndex < 0 || xcIndex >= F_Count()) {
        return false;
    }
    const TvnRow_Place& place = fRows[static_cast<size_t>(xcIndex)];
    if (place._Is_Data_To_Come) {
        return place._Unique_ID == xcUnique_ID;
    }
    const TvnListItem* row = place._Item;
    return row != nullptr && row->fData != nullptr && row->fData->_Unique_ID == xcUnique_ID;
}

int TvnRow_Model::F_Find_Unique_ID(QStringView xcUnique_ID) const
{
    for (int index = 0; index < F_Count(); ++index) {
        if (F_Has_Unique_ID(index, xcUnique_ID)) {
            return index;
        }
    }
    return -1;
}

bool TvnRow_Model::F_Is_Counted_Checked(int xcIndex) const
{
    return fRows[static_cast<size_t>(xcIndex)]._Is_Counted_Checked;
}

void TvnRow_Model::P_Set_Is_Counted_Checked(int xcIndex, bool xcValue) const
{
    fRows[static_cast<size_t>(xcIndex)]._Is_Counted_Checked = xcValue;
}

void TvnRow_Model::P_Show_Serial(int xcIndex, int xcNumber)
{
    TvnRow_Place& place = fRows[static_cast<size_t>(xcIndex)];
    // Numbering passes every row: one that shows its number already is left at once.
    if (TvnListItem::F_Is_Showing_Serial(place, xcNumber) || !TvnListItem::F_Set_Serial_Caption(place, xcNumber)) {
        return;
    }
    if (place._Item != nullptr) {
        // A made row's change is announced as the row's, which the view follows.
        P_Changed(*place._Item, 0, Qt::DisplayRole);
    } else {
        P_Changed_At(xcIndex, 0, Qt::DisplayRole);
    }
}

void TvnRow_Model::P_Changed(TvnListItem& xvRow, int xcColumn, int xcRole)
{
    if (&xvRow == &fHeader) {
        if (fColumn_Count > 0) {
            const int first = xcColumn < 0 ? 0 : xcColumn;
            const int last = xcColumn < 0 ? fColumn_Count - 1 : xcColumn;
            emit headerDataChanged(Qt::Horizontal, first, std::min(last, fColumn_Count - 1));
        }
        return;
    }
    const int row = F_Index_Of(&xvRow);
    if (row < 0) {
        return;
    }
    P_Changed_At(row, xcColumn, xcRole);
    const int first = xcColumn < 0 ? 0 : xcColumn;
    const int last = xcColumn < 0 ? std::max(fColumn_Count - 1, 0) : xcColumn;
    for (int column = first; column <= last; ++column) {
        emit fView.itemChanged(&xvRow, column);
    }
}

void TvnRow_Model::P_Changed_At(int xcIndex, int xcColumn, int xcRole)
{
    const int first = xcColumn < 0 ? 0 : xcColumn;
    const int last = xcColumn < 0 ? std::max(fColumn_Count - 1, 0) : xcColumn;
    if (first < F_Shown_Columns()) {
        emit dataChanged(index(xcIndex, first), index(xcIndex, std::min(last, F_Shown_Columns() - 1)), {xcRole});
    }
}

QModelIndex TvnRow_Model::index(int xcRow, int xcColumn, const QModelIndex& xcParent) const
{
    if (xcParent.isValid() || xcRow < 0 || xcRow >= F_Count() || xcColumn < 0 || xcColumn >= F_Shown_Columns()) {
        return {};
    }
    return createIndex(xcRow, xcColumn);
}

QModelIndex TvnRow_Model::parent(const QModelIndex& /*xcChild*/) const
{
    return {};
}

int TvnRow_Model::rowCount(const QModelIndex& xcParent) const
{
    return xcParent.isValid() ? 0 : F_Count();
}

int TvnRow_Model::columnCount(const QModelIndex& xcParent) const
{
    return xcParent.isValid() ? 0 : F_Shown_Columns();
}

bool TvnRow_Model::hasChildren(const QModelIndex& xcParent) const
{
    return !xcParent.isValid() && !fRows.empty();
}

QVariant TvnRow_Model::data(const QModelIndex& xcIndex, int xcRole) const
{
    if (!xcIndex.isValid() || xcIndex.row() >= F_Count()) {
        return {};
    }
    return TvnListItem::F_Data_Of(fRows[static_cast<size_t>(xcIndex.row())], xcIndex.column(), xcRole, this);
}

bool TvnRow_Model::setData(const QModelIndex& xcIndex, const QVariant& xcValue, int xcRole)
{
    TvnListItem* row = xcIndex.isValid() ? F_Row(xcIndex.row()) : nullptr;
    if (row == nullptr) {
        return false;
    }
    row->setData(xcIndex.column(), xcRole, xcValue);
    return true;
}

Qt::ItemFlags TvnRow_Model::flags(const QModelIndex& xcIndex) const
{
    if (!xcIndex.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
           Qt::ItemNeverHasChildren;
}

QVariant TvnRow_Model::headerData(int xcSection, Qt::Orientation xcOrientation, int xcRole) const
{
    if (xcOrientation != Qt::Horizontal || xcSection < 0 || xcSection >= F_Shown_Columns()) {
        return {};
    }
    const QVariant value = fHeader.data(xcSection, xcRole);
    // The column a view without columns still has for its rows is captioned with nothing.
    return !value.isValid() && xcRole == Qt::DisplayRole ? QVariant(QString()) : value;
}
