#pragma once
// TvnRow_Model: the flat model under a TvnRow_View. It holds the view's rows in their order and the header row, and
// answers the view's questions about a cell from the row's place, making a text it does not keep at that moment.
//
// A row lives in one place (TvnRow_Place): its record's id, check state, serial number and the view's bookkeeping.
// A row asked for as a TvnListItem gets one made, a handle onto its place that adds what few rows have (texts
// given, an icon, other roles, a data object); painting, counting, numbering, sorting and finding by id read the
// places and make nothing. A TvnListItem in no model keeps its place itself, and hands it over when it enters one.
// Made rows know their place, counted again only from the first place that changed.
//
// The places are kept newest last: row i of the view lies at place count - 1 - i of the store (F_Place_At), so a
// row added on top is appended and no other place moves. A row whose caption is its serial number keeps no number:
// the number is counted from its place when it is read (F_Serial_Of), so numbering the rows again after an add on
// top changes nothing but the new row.

#include <QAbstractItemModel>
#include <QList>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "controls/views/list_item.h"
#include "controls/views/row_places.h"
#include "controls/views/sort_key.h"
#include "core/enums.h"

class TvnRow_View;

class TvnRow_Model : public QAbstractItemModel
{
public:
    explicit TvnRow_Model(TvnRow_View& xvView);
    ~TvnRow_Model() override;

    TvnRow_View& aView() const { return fView; }
    TvnListItem& aHeader() { return fHeader; }
    const TvnListItem& aHeader() const { return fHeader; }
    int F_Count() const { return static_cast<int>(fRows.size()); }
    // The row at the index, made when it was not; nullptr outside the rows.
    TvnListItem* F_Row(int xcIndex);
    // -1 for a row of another model or none.
    int F_Index_Of(const TvnListItem* xcRow) const;
    // The rows enter at the index (appended when beyond the rows); a row still in a view leaves it first.
    void P_Insert(int xcIndex, const QList<TvnListItem*>& xcRows);
    // The same for places, given bottom row first (as the store keeps them): a place that comes with a row keeping its
    // own place takes that place.
    void P_Insert_Places(int xcIndex, std::vector<TvnRow_Place> xvPlaces);
    // Each place that comes with a row keeping its own place takes that place (done by P_Insert_Places as well).
    static void P_Settle(std::vector<TvnRow_Place>& xvPlaces);
    // The row leaves the model, now the caller's; nullptr outside the rows.
    TvnListItem* F_Take(int xcIndex);
    // Deletes every row.
    void P_Clear();
    // The rows in the order of the indexes given, each index once (nothing when they are not as many as the rows);
    // selection and current row stay with their rows.
    void P_Set_Order(const std::vector<int>& xcOrder);
    // The columns the view declares; a view without any still shows its rows in one column.
    int F_Column_Count() const { return fColumn_Count; }
    void P_Set_Column_Count(int xcCount);

    // ---- What a row holds, read or set without making it ----
    bool F_Is_Made(int xcIndex) const { return F_Is_Row(xcIndex) && F_Place_At(xcIndex).aItem() != nullptr; }
    // The place of a made row of this model.
    TvnRow_Place& F_Place_Of(const TvnListItem& xcRow) const;
    QString F_Text(int xcIndex, int xcColumn) const;
    // The columns the row has texts for (TvnListItem::columnCount).
    int F_Column_Count_Of(int xcIndex) const;
    int F_Check_State(int xcIndex) const;
    bool F_Has_Data(int xcIndex) const;
    QString F_Unique_ID(int xcIndex) const;
    // Whether the row's record has the id, compared where the row holds it.
    bool F_Has_Unique_ID(int xcIndex, QStringView xcUnique_ID) const;
    // The first row whose record has the id; -1 for none.
    int F_Find_Unique_ID(QStringView xcUnique_ID) const;
    // Bookkeeping of the view's checked count, kept with the row.
    bool F_Is_Counted_Checked(int xcIndex) const;
    void P_Set_Is_Counted_Checked(int xcIndex, bool xcValue) const;

    // ---- Keys of a header sort ----
    // The row's key in the column, appended to the keys: in a number column the number its text shows (a serial
    // caption's number itself), in a text column its text folded in case. A text the row was given is read from
    // the row; a record's text from the record as the view's sort texts give it (TvnRow_View::P_Set_Sort_Texts),
    // so that no text is made for it, many records' at once; a view without them makes the row's text.
    void P_Add_Sort_Key(TvnSort_Keys& xvKeys, int xcIndex, int xcColumn) const;
    // The keys of that many rows from the first, in row order.
    void P_Add_Sort_Keys(TvnSort_Keys& xvKeys, int xcFirst, int xcCount, int xcColumn) const;
    // Every row's key in the column, in row order.
    TvnSort_Keys F_Sort_Keys(int xcColumn, TvnSort_Keys::TKind xcKind) const;

    // ---- Serial numbers as captions ----
    // The row's serial number: 1 on top (st_Ascending) or the row count on top.
    static int F_Serial_Number(int xcIndex, int xcCount, TEnum_Serial_Type xcSerial_Type);
    // The number a place with the serial caption shows: counted from its row in the numbering last given, or the
    // number it keeps (TvnRow_Place::_Kept_Serial) while the rows are in another order or it is in no model.
    int F_Serial_Of(const TvnRow_Place& xcPlace) const;
    // Every row's caption becomes its serial number, counted from its row from now on. Only the rows whose caption
    // changed are announced: with the count going down from the top, none but those added or moved.
    void P_Number_Rows(TEnum_Serial_Type xcSerial_Type);
    // Rows a fill in slices has still to insert below the last: the numbers count them already, so that no number
    // moves while they come. Rows inserted at the bottom come from them. The store takes room for all of them below
    // its places (and for some adds above) at once, so that no place moves while they come.
    void P_Set_Rows_To_Come(int xcCount);
    int aRows_To_Come() const { return fRows_To_Come; }
    // Sets or clears the serial caption of a place of the model or of a row in none.
    void P_Set_Is_Serial_Caption(TvnRow_Place& xvPlace, bool xcValue);

    // Announced by a row of the model (or the header) whose role in the column changed; -1: every column.
    void P_Changed(TvnListItem& xvRow, int xcColumn, int xcRole);

    QModelIndex index(int xcRow, int xcColumn, const QModelIndex& xcParent = {}) const override;
    QModelIndex parent(const QModelIndex& xcChild) const override;
    int rowCount(const QModelIndex& xcParent = {}) const override;
    int columnCount(const QModelIndex& xcParent = {}) const override;
    bool hasChildren(const QModelIndex& xcParent = {}) const override;
    QVariant data(const QModelIndex& xcIndex, int xcRole) const override;
    bool setData(const QModelIndex& xcIndex, const QVariant& xcValue, int xcRole) override;
    Qt::ItemFlags flags(const QModelIndex& xcIndex) const override;
    QVariant headerData(int xcSection, Qt::Orientation xcOrientation, int xcRole) const override;

private:
    // The count the serial numbers are counted in: the rows and those still to come.
    int F_Numbered_Count() const { return F_Count() + fRows_To_Come; }
    int F_Shown_Columns() const { return fColumn_Count > 0 ? fColumn_Count : 1; }
    bool F_Is_Row(int xcIndex) const { return xcIndex >= 0 && xcIndex < F_Count(); }
    // Rows are kept newest last: the row at an index lies at the mirrored place of the store, and the place at an
    // index holds the row at the mirrored index. The one thing that knows the order of the store.
    int F_Mirrored(int xcIndex) const { return F_Count() - 1 - xcIndex; }
    TvnRow_Place& F_Place_At(int xcIndex) const { return fRows[static_cast<size_t>(F_Mirrored(xcIndex))]; }
    // The place (index into the store) of a made row of this model; -1 for none.
    int F_Place_Index_Of(const TvnListItem* xcRow) const;
    // Whether the place lies in the store; its index there when it does.
    bool F_Is_In_Store(const TvnRow_Place& xcPlace) const;
    int F_Store_Index(const TvnRow_Place& xcPlace) const { return static_cast<int>(&xcPlace - fRows.data()); }
    // Before rows enter or leave: the rows from the place on move, and the rows whose numbers that changes keep
    // showing the numbers they had until the next numbering.
    void P_Keep_Moving_Serials(int xcFirst_Moving);
    // The rows of the places from xcFirst_Place on (to the top row) are announced as changed in their caption.
    void P_Announce_Captions(int xcFirst_Place);
    void P_Changed_At(int xcIndex, int xcColumn, int xcRole);
    // The row of the place leaves the model with its place; deleted when xcIs_Deleted.
    static TvnListItem* F_Release(TvnRow_Place&& xvPlace, bool xcIs_Deleted);

    TvnRow_View& fView;
    TvnListItem fHeader;
    mutable TvnRow_Places fRows;
    int fColumn_Count = 0;
    // Made rows of places from here on may carry a place that is no longer theirs.
    mutable int fFirst_Stale = 0;

    // The numbering the serial captions are counted in (P_Number_Rows); none before the first.
    TEnum_Serial_Type fSerial_Type = TEnum_Serial_Type::st_None;
    // Since the rows were put in another order, the serial captions show the numbers they kept.
    bool fIs_Serial_Kept = false;
    // Places of the store whose caption is not the serial number.
    int fUnnumbered = 0;
    // The first place that moved since the last numbering: from there on the rows show the numbers they kept.
    static constexpr int cNone_Moved = std::numeric_limits<int>::max();
    int fFirst_Moved = cNone_Moved;
    int fRows_To_Come = 0;
};
