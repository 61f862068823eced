#pragma once
// TvnRow_Model: the flat model under a TvnRow_View. It holds the view's rows in their order and the header row, and
// answers the view's questions about a cell from the row's place, making a text it does not keep at that moment.
//
// A row lives in one place (TvnRow_Place): its record's id, check state, serial number and the view's bookkeeping.
// A row asked for as a TvnListItem gets one made, a handle onto its place that adds what few rows have (texts
// given, an icon, other roles, a data object); painting, counting, numbering, sorting and finding by id read the
// places and make nothing. A TvnListItem in no model keeps its place itself, and hands it over when it enters one.
// Made rows know their index, counted again only from the first place that changed.

#include <QAbstractItemModel>
#include <QList>
#include <functional>
#include <vector>

#include "controls/views/list_item.h"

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
    // The same for places: a place that comes with a row keeping its own place takes that place.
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
    bool F_Is_Made(int xcIndex) const
    {
        return xcIndex >= 0 && xcIndex < F_Count() && fRows[static_cast<size_t>(xcIndex)]._Item != nullptr;
    }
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
    // The serial number as the row's caption (see TvnListItem::P_Show_Serial).
    void P_Show_Serial(int xcIndex, int xcNumber);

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
    int F_Shown_Columns() const { return fColumn_Count > 0 ? fColumn_Count : 1; }
    void P_Changed_At(int xcIndex, int xcColumn, int xcRole);
    // The row of the place leaves the model with its place; deleted when xcIs_Deleted.
    static TvnListItem* F_Release(TvnRow_Place&& xvPlace, bool xcIs_Deleted);

    TvnRow_View& fView;
    TvnListItem fHeader;
    mutable std::vector<TvnRow_Place> fRows;
    int fColumn_Count = 0;
    // Rows from here on may carry an index that is no longer theirs.
    mutable int fFirst_Stale = 0;
};
