#pragma once
// TvnRow_Model: the flat model under a TvnRow_View. It holds the view's rows (TvnListItem, owned) in their order
// and the header row, and answers the view's questions about a cell by asking the row, which makes a text it does
// not keep at that moment. Rows know their index, counted again only from the first place that changed.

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
    int F_Count() const { return static_cast<int>(fRows.size()); }
    // nullptr outside the rows.
    TvnListItem* F_Row(int xcIndex) const;
    // -1 for a row of another model or none.
    int F_Index_Of(const TvnListItem* xcRow) const;
    // The rows enter at the index (appended when beyond the rows); a row still in a view leaves it first.
    void P_Insert(int xcIndex, const QList<TvnListItem*>& xcRows);
    // The row leaves the model, now the caller's; nullptr outside the rows.
    TvnListItem* F_Take(int xcIndex);
    // Deletes every row.
    void P_Clear();
    // Orders the rows (equal rows keep their order); selection and current row stay with their rows.
    void P_Sort(const std::function<bool(const TvnListItem*, const TvnListItem*)>& xcIs_Less);
    // The same rows in the order given (nothing when they are not as many as the model's).
    void P_Set_Order(std::vector<TvnListItem*> xvRows);
    // The columns the view declares; a view without any still shows its rows in one column.
    int F_Column_Count() const { return fColumn_Count; }
    void P_Set_Column_Count(int xcCount);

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

    TvnRow_View& fView;
    TvnListItem fHeader;
    std::vector<TvnListItem*> fRows;
    int fColumn_Count = 0;
    // Rows from here on may carry an index that is no longer theirs.
    mutable int fFirst_Stale = 0;
};
