#include "controls/views/row_model.h"

#include "controls/views/row_view.h"
#include "core/number_functions.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <span>

namespace {

// How far from where it was last counted a row is looked for before the rows are counted again.
constexpr int cNear_Places = 4;

// The numbered places from xcFirst to xcEnd keep the numbers they show now.
void P_Keep_Serials(const TvnRow_Model& xcModel, TvnRow_Places& xvPlaces, int xcFirst, int xcEnd)
{
    for (int place = std::max(xcFirst, 0); place < xcEnd; ++place) {
        TvnRow_Place& held = xvPlaces[static_cast<size_t>(place)];
        if (held.F_Is_Serial_Caption()) {
            held._Kept_Serial = xcModel.F_Serial_Of(held);
        }
    }
}

// Whether the indexes name each of 0 to their count - 1 once.
bool F_Is_Permutation(const std::vector<int>& xcOrder)
{
    std::vector<bool> is_Named(xcOrder.size());
    for (const int index : xcOrder) {
        if (index < 0 || static_cast<size_t>(index) >= xcOrder.size() || is_Named[static_cast<size_t>(index)]) {
            return false;
        }
        is_Named[static_cast<size_t>(index)] = true;
    }
    return true;
}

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
    TvnListItem* row = xvPlace.aItem();
    if (row == nullptr) {
        return nullptr;
    }
    row->fModel = nullptr;
    row->fPlace = -1;
    row->fOwn_Place = std::make_unique<TvnRow_Place>(std::move(xvPlace));
    if (xcIs_Deleted) {
        delete row;
        return nullptr;
    }
    return row;
}

TvnListItem* TvnRow_Model::F_Row(int xcIndex)
{
    if (!F_Is_Row(xcIndex)) {
        return nullptr;
    }
    TvnRow_Place& place = F_Place_At(xcIndex);
    if (place.aItem() == nullptr) {
        // The row is a handle onto its place: it copies nothing of it.
        place.P_Set_Item(new TvnListItem(*this, F_Mirrored(xcIndex)));
    }
    return place.aItem();
}

TvnRow_Place& TvnRow_Model::F_Place_Of(const TvnListItem& xcRow) const
{
    const int place = F_Place_Index_Of(&xcRow);
    Q_ASSERT(place >= 0);
    return fRows[static_cast<size_t>(place)];
}

int TvnRow_Model::F_Index_Of(const TvnListItem* xcRow) const
{
    const int place = F_Place_Index_Of(xcRow);
    return place < 0 ? -1 : F_Mirrored(place);
}

int TvnRow_Model::F_Place_Index_Of(const TvnListItem* xcRow) const
{
    if (xcRow == nullptr || xcRow->fModel != this || xcRow == &fHeader) {
        return -1;
    }
    // Where the row was last counted, or a few places from there: a row or two inserted or taken below it moved it
    // by as many.
    const int known = xcRow->fPlace;
    for (int distance = 0; known >= 0 && distance <= cNear_Places; ++distance) {
        for (const int place : {known + distance, known - distance}) {
            if (place >= 0 && place < F_Count() && fRows[static_cast<size_t>(place)].aItem() == xcRow) {
                xcRow->fPlace = place;
                return place;
            }
        }
    }
    // Else the made rows from the first stale place on are counted again, once for every lookup that follows.
    for (int place = fFirst_Stale; place < F_Count(); ++place) {
        if (TvnListItem* row = fRows[static_cast<size_t>(place)].aItem()) {
            row->fPlace = place;
        }
    }
    fFirst_Stale = F_Count();
    const int place = xcRow->fPlace;
    return place >= 0 && place < F_Count() && fRows[static_cast<size_t>(place)].aItem() == xcRow ? place : -1;
}

bool TvnRow_Model::F_Is_In_Store(const TvnRow_Place& xcPlace) const
{
    // Compared as std::less does: a place elsewhere (a row's own) may lie anywhere in memory.
    const std::less<const TvnRow_Place*> is_Before;
    return !fRows.empty() && !is_Before(&xcPlace, fRows.data()) && is_Before(&xcPlace, fRows.data() + fRows.size());
}

void TvnRow_Model::P_Insert(int xcIndex, const QList<TvnListItem*>& xcRows)
{
    std::vector<TvnRow_Place> places;
    places.reserve(static_cast<size_t>(xcRows.size()));
    // The store takes the bottom row first.
    for (auto at = xcRows.crbegin(); at != xcRows.crend(); ++at) {
        TvnListItem* row = *at;
        if (row == nullptr || row == &fHeader) {
            continue;
        }
        if (row->fModel != nullptr) {
            row->fModel->F_Take(row->fModel->F_Index_Of(row));
        }
        TvnRow_Place place;
        place.P_Set_Item(row);
        places.push_back(std::move(place));
    }
    P_Insert_Places(xcIndex, std::move(places));
}

void TvnRow_Model::P_Set_Rows_To_Come(int xcCount)
{
    fRows_To_Come = std::max(0, xcCount);
    // Below the places, room for the rows to come; above them, for some adds: the first add after a large load then
    // moves no place to new room. Room no place has used yet takes no memory of the machine's.
    const auto count = fRows.size() + static_cast<size_t>(fRows_To_Come);
    fRows.P_Reserve(static_cast<size_t>(fRows_To_Come), count / 16);
}

void TvnRow_Model::P_Settle(std::vector<TvnRow_Place>& xvPlaces)
{
    for (TvnRow_Place& place : xvPlaces) {
        if (TvnListItem* row = place.aItem(); row != nullptr && row->fOwn_Place) {
            place = std::move(*std::exchange(row->fOwn_Place, nullptr));
        }
    }
}

void TvnRow_Model::P_Insert_Places(int xcIndex, std::vector<TvnRow_Place> xvPlaces)
{
    if (xvPlaces.empty()) {
        return;
    }
    P_Settle(xvPlaces);
    const int count = F_Count();
    const int at = xcIndex < 0 || xcIndex > count ? count : xcIndex;
    const int entering = static_cast<int>(xvPlaces.size());
    // The places of the rows above the first one entering stay where they are (all of them for an add on top).
    const int first_Place = count - at;
    // Rows entering at the bottom while rows are still to come are some of those: their numbers were counted
    // already, and no other row's number moves.
    const bool is_Coming = at == count && fRows_To_Come > 0;
    beginInsertRows({}, at, at + entering - 1);
    if (is_Coming) {
        fRows_To_Come = std::max(0, fRows_To_Come - entering);
    } else {
        P_Keep_Moving_Serials(first_Place);
    }
    for (int offset = 0; offset < entering; ++offset) {
        const TvnRow_Place& place = xvPlaces[static_cast<size_t>(offset)];
        if (TvnListItem* row = place.aItem()) {
            row->fModel = this;
            row->fPlace = first_Place + offset;
        }
        fUnnumbered += place.F_Is_Serial_Caption() ? 0 : 1;
    }
    fRows.P_Insert(static_cast<size_t>(first_Place), std::move(xvPlaces));
    // The rows below the entering ones moved to other places.
    if (first_Place < count) {
        fFirst_Stale = std::min(fFirst_Stale, first_Place + entering);
    }
    endInsertRows();
}

TvnListItem* TvnRow_Model::F_Take(int xcIndex)
{
    if (F_Row(xcIndex) == nullptr) {
        return nullptr;
    }
    const int at = F_Mirrored(xcIndex);
    beginRemoveRows({}, xcIndex, xcIndex);
    P_Keep_Moving_Serials(at + 1);
    TvnRow_Place& taken = fRows[static_cast<size_t>(at)];
    if (taken.F_Is_Serial_Caption()) {
        // Out of the model the row keeps showing the number it had.
        taken._Kept_Serial = F_Serial_Of(taken);
    } else {
        --fUnnumbered;
    }
    TvnRow_Place place = std::move(taken);
    fRows.P_Erase(static_cast<size_t>(at));
    fFirst_Stale = std::min(fFirst_Stale, at);
    if (fFirst_Moved != cNone_Moved && fFirst_Moved > at) {
        --fFirst_Moved;
    }
    TvnListItem* row = F_Release(std::move(place), false);
    endRemoveRows();
    return row;
}

void TvnRow_Model::P_Clear()
{
    beginResetModel();
    TvnRow_Places places = std::exchange(fRows, {});
    fFirst_Stale = 0;
    fIs_Serial_Kept = false;
    fUnnumbered = 0;
    fFirst_Moved = cNone_Moved;
    endResetModel();
    for (TvnRow_Place& place : places) {
        F_Release(std::move(place), true);
    }
}

void TvnRow_Model::P_Set_Order(const std::vector<int>& xcOrder)
{
    if (xcOrder.size() != fRows.size() || fRows.size() < 2 || !F_Is_Permutation(xcOrder)) {
        return;
    }
    // Rows already in the order stay where they are, as they would after the moves.
    const bool is_Unmoved = std::ranges::is_sorted(xcOrder);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // The rows take their numbers with them into the new order.
    if (!fIs_Serial_Kept) {
        for (TvnRow_Place& place : fRows) {
            if (place.F_Is_Serial_Caption()) {
                place._Kept_Serial = F_Serial_Of(place);
            }
        }
        fIs_Serial_Kept = true;
    }
    // Each place moves once, along the cycles of the order, within the store: a second store of every place would
    // be as large as the first, and the fresh memory's page faults would cost more than the moves.
    const int count = F_Count();
    const auto from_Place = [&](int xcPlace) {
        return F_Mirrored(xcOrder[static_cast<size_t>(F_Mirrored(xcPlace))]);
    };
    std::vector<bool> is_Placed(is_Unmoved ? 0 : fRows.size());
    for (int start = 0; start < count && !is_Unmoved; ++start) {
        if (is_Placed[static_cast<size_t>(start)]) {
            continue;
        }
        TvnRow_Place held = std::move(fRows[static_cast<size_t>(start)]);
        for (int place = start;;) {
            is_Placed[static_cast<size_t>(place)] = true;
            const int from = from_Place(place);
            if (from == start) {
                fRows[static_cast<size_t>(place)] = std::move(held);
                break;
            }
            fRows[static_cast<size_t>(place)] = std::move(fRows[static_cast<size_t>(from)]);
            place = from;
        }
    }
    fFirst_Stale = 0;
    fFirst_Moved = 0;
    // A few persistent indexes (the current row, a selection) find their rows in the order; many, through its
    // inverse.
    constexpr qsizetype cFew_Indexes = 32;
    std::vector<int> new_Index_Of;
    if (before.size() > cFew_Indexes) {
        new_Index_Of.resize(fRows.size());
        for (int index = 0; index < count; ++index) {
            new_Index_Of[static_cast<size_t>(xcOrder[static_cast<size_t>(index)])] = index;
        }
    }
    const auto new_Index = [&](int xcRow) {
        return new_Index_Of.empty()
                   ? static_cast<int>(std::find(xcOrder.begin(), xcOrder.end(), xcRow) - xcOrder.begin())
                   : new_Index_Of[static_cast<size_t>(xcRow)];
    };
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        after << this->index(new_Index(index.row()), index.column());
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
    return F_Is_Row(xcIndex) ? TvnListItem::F_Text_Of(F_Place_At(xcIndex), xcColumn, this) : QString();
}

int TvnRow_Model::F_Column_Count_Of(int xcIndex) const
{
    if (!F_Is_Row(xcIndex)) {
        return 0;
    }
    const TvnListItem* row = F_Place_At(xcIndex).aItem();
    const int given = row != nullptr && row->fExtras ? static_cast<int>(row->fExtras->_Texts.size()) : 0;
    return std::max(given, fView.aIs_Making_Row_Texts() ? fColumn_Count : 0);
}

int TvnRow_Model::F_Check_State(int xcIndex) const
{
    return F_Is_Row(xcIndex) ? F_Place_At(xcIndex)._Check_State : -1;
}

bool TvnRow_Model::F_Has_Data(int xcIndex) const
{
    if (!F_Is_Row(xcIndex)) {
        return false;
    }
    const TvnRow_Place& place = F_Place_At(xcIndex);
    const TvnListItem* row = place.aItem();
    return place.F_Is_Data_To_Come() || (row != nullptr && row->fData != nullptr);
}

QString TvnRow_Model::F_Unique_ID(int xcIndex) const
{
    return F_Is_Row(xcIndex) ? TvnListItem::F_Unique_ID_Of(F_Place_At(xcIndex)) : QString();
}

bool TvnRow_Model::F_Has_Unique_ID(int xcIndex, QStringView xcUnique_ID) const
{
    if (!F_Is_Row(xcIndex)) {
        return false;
    }
    const TvnRow_Place& place = F_Place_At(xcIndex);
    if (place.F_Is_Data_To_Come()) {
        return place.aUnique_ID() == xcUnique_ID;
    }
    const TvnListItem* row = place.aItem();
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
    return F_Place_At(xcIndex).F_Is_Counted_Checked();
}

void TvnRow_Model::P_Set_Is_Counted_Checked(int xcIndex, bool xcValue) const
{
    F_Place_At(xcIndex).P_Set_Is_Counted_Checked(xcValue);
}


// ---- Keys of a header sort ----

void TvnRow_Model::P_Add_Sort_Key(TvnSort_Keys& xvKeys, int xcIndex, int xcColumn) const
{
    P_Add_Sort_Keys(xvKeys, xcIndex, 1, xcColumn);
}

void TvnRow_Model::P_Add_Sort_Keys(TvnSort_Keys& xvKeys, int xcFirst, int xcCount, int xcColumn) const
{
    // The rows whose keys are their records' texts are gathered and their texts asked for a batch at a time, so
    // that the giver reads many records together; a row keyed otherwise sends the batch before it first.
    constexpr size_t cBatch = 256;
    std::array<const TvnCompact_Text*, cBatch> batch{};
    size_t gathered = 0;
    // The ids of made rows of the batch, which their data objects keep as texts of their own.
    std::deque<TvnCompact_Text> made_IDs;
    const bool is_Giving = fView.aIs_Giving_Sort_Texts();
    const auto send = [&] {
        if (gathered > 0) {
            fView.P_Add_Sort_Texts(xvKeys, xcColumn, std::span(batch.data(), gathered));
            gathered = 0;
            made_IDs.clear();
        }
    };
    for (int index = xcFirst; index < xcFirst + xcCount; ++index) {
        const TvnRow_Place& place = F_Place_At(index);
        // The order of TvnListItem::F_Text_Of: a given text, the serial caption, the record's text.
        if (const TvnListItem* row = place.aItem()) {
            if (const QString given = row->F_Given_Text(xcColumn); !given.isNull()) {
                send();
                xvKeys.P_Add_Number_Text(given);
                continue;
            }
        }
        if (xcColumn == 0 && place.F_Is_Serial_Caption()) {
            send();
            const int serial = F_Serial_Of(place);
            if (xvKeys.aKind() == TvnSort_Keys::TKind::Number) {
                xvKeys.P_Add_Number(serial);
            } else {
                xvKeys.P_Add_Text(F_Number_With_Comma(serial, true));
            }
            continue;
        }
        if (xcColumn < 0 || xcColumn >= fColumn_Count) {
            send();
            xvKeys.P_Add_Text(QStringView());
            continue;
        }
        if (!is_Giving) {
            xvKeys.P_Add_Number_Text(fView.F_Made_Text(TvnListItem::F_Unique_ID_Of(place), xcColumn));
            continue;
        }
        batch[gathered++] = place.F_Is_Data_To_Come() ? &place.aUnique_ID()
                                                       : &made_IDs.emplace_back(TvnListItem::F_Unique_ID_Of(place));
        if (gathered == cBatch) {
            send();
        }
    }
    send();
}

TvnSort_Keys TvnRow_Model::F_Sort_Keys(int xcColumn, TvnSort_Keys::TKind xcKind) const
{
    // Room for keys of texts as long as most domains, so that few keys move to a larger block.
    constexpr int cUnits_Each = 24;
    TvnSort_Keys keys(xcKind);
    keys.P_Reserve(F_Count(), cUnits_Each);
    P_Add_Sort_Keys(keys, 0, F_Count(), xcColumn);
    return keys;
}


// ---- Serial numbers as captions ----

int TvnRow_Model::F_Serial_Number(int xcIndex, int xcCount, TEnum_Serial_Type xcSerial_Type)
{
    return xcSerial_Type == TEnum_Serial_Type::st_Ascending ? xcIndex + 1 : xcCount - xcIndex;
}

int TvnRow_Model::F_Serial_Of(const TvnRow_Place& xcPlace) const
{
    if (fIs_Serial_Kept || fSerial_Type == TEnum_Serial_Type::st_None || !F_Is_In_Store(xcPlace)) {
        return xcPlace._Kept_Serial;
    }
    const int place = F_Store_Index(xcPlace);
    return place >= fFirst_Moved ? xcPlace._Kept_Serial
                                 : F_Serial_Number(F_Mirrored(place), F_Numbered_Count(), fSerial_Type);
}

void TvnRow_Model::P_Keep_Moving_Serials(int xcFirst_Moving)
{
    const int count = F_Count();
    if (fIs_Serial_Kept || fSerial_Type == TEnum_Serial_Type::st_None || count == 0) {
        return;
    }
    // A row's data changes only when it is announced: rows that move, or whose number the change moves, show the
    // number they showed until the rows are numbered again. Counting down, those are the rows that move (a row's
    // number is its place + 1); counting up, a row added or taken moves the numbers of the rows below it, all kept.
    if (fSerial_Type == TEnum_Serial_Type::st_Ascending) {
        P_Keep_Serials(*this, fRows, 0, std::min(fFirst_Moved, count));
        fIs_Serial_Kept = true;
        return;
    }
    if (xcFirst_Moving < count) {
        P_Keep_Serials(*this, fRows, xcFirst_Moving, std::min(fFirst_Moved, count));
        fFirst_Moved = std::min(fFirst_Moved, xcFirst_Moving);
    }
}

void TvnRow_Model::P_Set_Is_Serial_Caption(TvnRow_Place& xvPlace, bool xcValue)
{
    if (xvPlace.F_Is_Serial_Caption() == xcValue) {
        return;
    }
    if (F_Is_In_Store(xvPlace)) {
        fUnnumbered += xcValue ? -1 : 1;
    }
    xvPlace.P_Set_Is_Serial_Caption(xcValue);
}

void TvnRow_Model::P_Number_Rows(TEnum_Serial_Type xcSerial_Type)
{
    const int count = F_Count();
    // The places whose rows show another number now (rows added since then are new to the view). Counting down, a
    // row's number is its place + 1, so only the rows that moved changed; counting up, rows added or taken change
    // every number. Another numbering changes every number.
    int first_Changed = std::min(fFirst_Moved, count);
    if (xcSerial_Type != fSerial_Type || fIs_Serial_Kept) {
        first_Changed = 0;
    }
    fSerial_Type = xcSerial_Type;
    fIs_Serial_Kept = false;
    fFirst_Moved = cNone_Moved;
    // The rows without their number as caption take it; rows added on top are found first.
    std::vector<int> numbered;
    for (int place = count - 1; place >= 0 && fUnnumbered > 0; --place) {
        TvnRow_Place& held = fRows[static_cast<size_t>(place)];
        if (!held.F_Is_Serial_Caption()) {
            TvnListItem::P_Set_Serial_Caption(held,
                                              F_Serial_Number(F_Mirrored(place), F_Numbered_Count(), xcSerial_Type));
            --fUnnumbered;
            if (place < first_Changed) {
                numbered.push_back(place);
            }
        }
    }
    for (const int place : numbered) {
        TvnRow_Place& held = fRows[static_cast<size_t>(place)];
        if (TvnListItem* row = held.aItem()) {
            P_Changed(*row, 0, Qt::DisplayRole);
        } else {
            P_Changed_At(F_Mirrored(place), 0, Qt::DisplayRole);
        }
    }
    P_Announce_Captions(first_Changed);
}

void TvnRow_Model::P_Announce_Captions(int xcFirst_Place)
{
    const int count = F_Count();
    if (xcFirst_Place >= count) {
        return;
    }
    // One announcement for the view; each made row's own for those that follow the rows.
    emit dataChanged(index(0, 0), index(F_Mirrored(xcFirst_Place), 0), {Qt::DisplayRole});
    for (int place = count - 1; place >= xcFirst_Place; --place) {
        if (TvnListItem* row = fRows[static_cast<size_t>(place)].aItem()) {
            emit fView.itemChanged(row, 0);
        }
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
    if (!xcIndex.isValid() || !F_Is_Row(xcIndex.row())) {
        return {};
    }
    return TvnListItem::F_Data_Of(F_Place_At(xcIndex.row()), xcIndex.column(), xcRole, this);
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
