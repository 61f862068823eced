#include "controls/views/row_model.h"

#include "controls/views/row_view.h"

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
    for (TvnListItem* row : std::exchange(fRows, {})) {
        row->fModel = nullptr;
        delete row;
    }
    fHeader.fModel = nullptr;
}

TvnListItem* TvnRow_Model::F_Row(int xcIndex) const
{
    return xcIndex >= 0 && xcIndex < F_Count() ? fRows[static_cast<size_t>(xcIndex)] : nullptr;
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
            if (place >= 0 && place < F_Count() && fRows[static_cast<size_t>(place)] == xcRow) {
                xcRow->fRow = place;
                return place;
            }
        }
    }
    // Else the rows from the first stale one are counted again, once for every lookup that follows.
    for (int index = fFirst_Stale; index < F_Count(); ++index) {
        fRows[static_cast<size_t>(index)]->fRow = index;
    }
    fFirst_Stale = F_Count();
    return xcRow->fRow;
}

void TvnRow_Model::P_Insert(int xcIndex, const QList<TvnListItem*>& xcRows)
{
    QList<TvnListItem*> rows;
    rows.reserve(xcRows.size());
    for (TvnListItem* row : xcRows) {
        if (row == nullptr || row == &fHeader) {
            continue;
        }
        if (row->fModel != nullptr) {
            row->fModel->F_Take(row->fModel->F_Index_Of(row));
        }
        rows << row;
    }
    if (rows.isEmpty()) {
        return;
    }
    const int at = xcIndex < 0 || xcIndex > F_Count() ? F_Count() : xcIndex;
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    fRows.insert(fRows.begin() + at, rows.cbegin(), rows.cend());
    for (TvnListItem* row : rows) {
        row->fModel = this;
    }
    fFirst_Stale = std::min(fFirst_Stale, at);
    endInsertRows();
}

TvnListItem* TvnRow_Model::F_Take(int xcIndex)
{
    TvnListItem* row = F_Row(xcIndex);
    if (row == nullptr) {
        return nullptr;
    }
    beginRemoveRows({}, xcIndex, xcIndex);
    fRows.erase(fRows.begin() + xcIndex);
    row->fModel = nullptr;
    row->fRow = -1;
    fFirst_Stale = std::min(fFirst_Stale, xcIndex);
    endRemoveRows();
    return row;
}

void TvnRow_Model::P_Clear()
{
    beginResetModel();
    const std::vector<TvnListItem*> rows = std::exchange(fRows, {});
    fFirst_Stale = 0;
    endResetModel();
    for (TvnListItem* row : rows) {
        row->fModel = nullptr;
        delete row;
    }
}

void TvnRow_Model::P_Sort(const std::function<bool(const TvnListItem*, const TvnListItem*)>& xcIs_Less)
{
    std::vector<TvnListItem*> rows = fRows;
    std::stable_sort(rows.begin(), rows.end(), xcIs_Less);
    P_Set_Order(std::move(rows));
}

void TvnRow_Model::P_Set_Order(std::vector<TvnListItem*> xvRows)
{
    if (xvRows.size() != fRows.size() || fRows.size() < 2) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<TvnListItem*> held;
    held.reserve(before.size());
    for (const QModelIndex& index : before) {
        held << F_Row(index.row());
    }
    fRows = std::move(xvRows);
    fFirst_Stale = 0;
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype place = 0; place < before.size(); ++place) {
        after << index(F_Index_Of(held.at(place)), before.at(place).column());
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
    const int first = xcColumn < 0 ? 0 : xcColumn;
    const int last = xcColumn < 0 ? std::max(fColumn_Count - 1, 0) : xcColumn;
    if (first < F_Shown_Columns()) {
        emit dataChanged(index(row, first), index(row, std::min(last, F_Shown_Columns() - 1)), {xcRole});
    }
    for (int column = first; column <= last; ++column) {
        emit fView.itemChanged(&xvRow, column);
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
    const TvnListItem* row = xcIndex.isValid() ? F_Row(xcIndex.row()) : nullptr;
    return row != nullptr ? row->data(xcIndex.column(), xcRole) : QVariant();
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
