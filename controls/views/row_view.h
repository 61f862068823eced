#pragma once
// TvnRow_View: a view of a flat model of rows (TvnRow_Model), spoken to row by row: the rows are TvnListItem
// objects that the view owns, found by index or by point, inserted, taken, selected and scrolled to.
// The view paints only what is visible and asks each painted cell of its row; a row-text source makes the texts a
// row does not keep (TvnListItem), so a view of many records needs no copy of their texts, and a fill of records
// may leave its rows unmade until one is asked for (row_model.h).
//
// Its rows have no children and one height, so row i lies at y = i * height: the view keeps no geometry per row,
// and an insert, removal or move costs it the same at any count (row_view_layout.cpp). A horizontal header above
// the rows holds the columns' sizes and captions; the vertical scroll bar counts rows, the horizontal one pixels.
//
// itemChanged is raised for each change of a row's role in a column (not for a value set again unchanged);
// itemSelectionChanged for each change of the selection.

#include <QAbstractItemView>
#include <QAnyStringView>
#include <QList>
#include <functional>
#include <span>

#include "controls/views/sort_key.h"
#include "core/compact_text.h"

class QHeaderView;
class TvnListItem;
class TvnRow_Model;

class TvnRow_View : public QAbstractItemView
{
    Q_OBJECT

public:
    // The text a view makes for the column of the row of a record (by its id); a null text when it has none.
    using TRow_Texts = std::function<QString(const QString& xcUnique_ID, int xcColumn)>;
    // The same texts as the records hold them, for a header sort's keys: for each id in turn (as the rows keep them),
    // the text of its record in the column appended to the keys (TvnSort_Keys::P_Add_Text; an empty text for an id
    // without a record or a record without the text). Many ids come at once, so that the giver may read their
    // records together.
    using TSort_Texts = std::function<void(TvnSort_Keys& xvKeys, int xcColumn,
                                           std::span<const TvnCompact_Text* const> xcUnique_IDs)>;

    explicit TvnRow_View(QWidget* xcParent = nullptr);
    ~TvnRow_View() override;

    int topLevelItemCount() const;
    // nullptr outside the rows.
    TvnListItem* topLevelItem(int xcIndex) const;
    // -1 for a row that is not the view's.
    int indexOfTopLevelItem(const TvnListItem* xcRow) const;
    // Inserted at the index, appended when it lies beyond the rows.
    void insertTopLevelItem(int xcIndex, TvnListItem* xcRow);
    void insertTopLevelItems(int xcIndex, const QList<TvnListItem*>& xcRows);
    void addTopLevelItem(TvnListItem* xcRow);
    void addTopLevelItems(const QList<TvnListItem*>& xcRows);
    // The row leaves the view and becomes the caller's; nullptr outside the rows.
    TvnListItem* takeTopLevelItem(int xcIndex);
    // Clears the selection, then deletes every row.
    void clear();

    TvnListItem* currentItem() const;
    // The row becomes the current row and the selection; nullptr clears the current row.
    void setCurrentItem(TvnListItem* xcRow);
    // In row order.
    QList<TvnListItem*> selectedItems() const;
    bool F_Is_Selected(const TvnListItem& xcRow) const;
    void P_Set_Selected(const TvnListItem& xcRow, bool xcIs_Selected);
    // The row at the point of the viewport; nullptr where there is none.
    TvnListItem* itemAt(const QPoint& xcPoint) const;
    TvnListItem* itemAt(int X, int Y) const { return itemAt(QPoint(X, Y)); }
    // The row's rectangle in the viewport across every column; empty for a row not shown.
    QRect visualItemRect(const TvnListItem* xcRow) const;
    void scrollToItem(const TvnListItem* xcRow, ScrollHint xcHint = EnsureVisible);
    QModelIndex indexFromItem(const TvnListItem* xcRow, int xcColumn = 0) const;
    TvnListItem* itemFromIndex(const QModelIndex& xcIndex) const;

    // The header row: the columns' captions, alignments, images and marks.
    TvnListItem* headerItem() const;
    int columnCount() const;
    void setColumnCount(int xcCount);

    // Orders the rows by their texts in the column, each text made once (equal rows keep their order); the selection
    // and the current row stay with their rows.
    void P_Sort_Items_By_Text(int xcColumn, const std::function<bool(const QString&, const QString&)>& xcIs_Less);
    // Orders the rows by their keys in the column, each made once (TvnRow_Model::P_Add_Sort_Key), ascending or
    // descending; equal rows keep their order, and the selection and the current row stay with their rows.
    void P_Sort_Items_By_Key(int xcColumn, TvnSort_Keys::TKind xcKind, bool xcIs_Descending);

    // ---- The columns' header and the rows' geometry ----
    QHeaderView* header() const { return fHeader; }
    bool isHeaderHidden() const;
    void setHeaderHidden(bool xcIs_Hidden);
    int columnWidth(int xcColumn) const;
    void setColumnWidth(int xcColumn, int xcWidth);
    // The width of the column's header caption or of its widest painted cell, whichever is wider.
    void resizeColumnToContents(int xcColumn);
    // Every row's height; 0 (the default): the height the item delegate gives the first row.
    int F_Row_Height() const;
    void P_Set_Row_Height(int xcHeight);

    QRect visualRect(const QModelIndex& xcIndex) const override;
    void scrollTo(const QModelIndex& xcIndex, ScrollHint xcHint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& xcPoint) const override;
    void setModel(QAbstractItemModel* xvModel) override;
    void reset() override;
    void doItemsLayout() override;

    // The rows as the model holds them, made or not (row_model.h): what a row holds is read there without making
    // the row.
    TvnRow_Model& aRow_Model() const { return *fModel; }

    void P_Set_Row_Texts(TRow_Texts xcRow_Texts) { fRow_Texts = std::move(xcRow_Texts); }
    bool aIs_Making_Row_Texts() const { return static_cast<bool>(fRow_Texts); }
    QString F_Made_Text(const QString& xcUnique_ID, int xcColumn) const;
    void P_Set_Sort_Texts(TSort_Texts xcSort_Texts) { fSort_Texts = std::move(xcSort_Texts); }
    bool aIs_Giving_Sort_Texts() const { return static_cast<bool>(fSort_Texts); }
    void P_Add_Sort_Texts(TvnSort_Keys& xvKeys, int xcColumn, std::span<const TvnCompact_Text* const> xcUnique_IDs) const
    {
        fSort_Texts(xvKeys, xcColumn, xcUnique_IDs);
    }

signals:
    void itemChanged(TvnListItem* xcRow, int xcColumn);
    void itemSelectionChanged();

protected:
    void paintEvent(QPaintEvent* xcEvent) override;
    void scrollContentsBy(int xcDx, int xcDy) override;
    bool viewportEvent(QEvent* xcEvent) override;
    void changeEvent(QEvent* xcEvent) override;
    QModelIndex moveCursor(CursorAction xcCursor_Action, Qt::KeyboardModifiers xcModifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& xcIndex) const override;
    void setSelection(const QRect& xcRect, QItemSelectionModel::SelectionFlags xcCommand) override;
    QRegion visualRegionForSelection(const QItemSelection& xcSelection) const override;
    int sizeHintForColumn(int xcColumn) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& xcParent, int xcFirst, int xcLast) override;
    // A change of many rows is the change of those the viewport shows: the base would measure every row of it.
    void dataChanged(const QModelIndex& xcTop_Left, const QModelIndex& xcBottom_Right,
                     const QList<int>& xcRoles = QList<int>()) override;
    void currentChanged(const QModelIndex& xcCurrent, const QModelIndex& xcPrevious) override;

private:
    // The rows wholly inside the viewport; at least 1.
    int F_Page_Rows() const;
    // The row at the viewport's height; -1 above the rows, the count below them.
    int F_Row_At_Y(int Y) const;
    // The row's rectangle across the viewport's width.
    QRect F_Row_Rect(int xcRow) const;
    void P_Update_Row(int xcRow);
    void P_Update_Scroll_Bars();
    void P_Paint_Row(QPainter& xvPainter, const QStyleOptionViewItem& xcOption, int xcRow, int xcFirst_Visual,
                     int xcLast_Visual) const;

    TvnRow_Model* fModel = nullptr;
    QHeaderView* fHeader = nullptr;
    int fRow_Height = 0;
    bool fIs_Placing_Header = false;
    // The delegate's height of the first row, measured once while fRow_Height is 0 (-1: not yet measured).
    mutable int fMeasured_Row_Height = -1;
    TRow_Texts fRow_Texts;
    TSort_Texts fSort_Texts;
};
