#pragma once
// TvnRow_View: a tree view over a flat model of rows (TvnRow_Model), spoken to row by row: the rows are
// TvnListItem objects that the view owns, found by index or by point, inserted, taken, selected and scrolled to.
// The view paints only what is visible and asks each painted cell of its row; a row-text source makes the texts a
// row does not keep (TvnListItem), so a view of many records needs no copy of their texts, and a fill of records
// may leave its rows unmade until one is asked for (row_model.h).
//
// itemChanged is raised for each change of a row's role in a column (not for a value set again unchanged);
// itemSelectionChanged for each change of the selection.

#include <QList>
#include <QTreeView>
#include <functional>

class TvnListItem;
class TvnRow_Model;

class TvnRow_View : public QTreeView
{
    Q_OBJECT

public:
    // The text a view makes for the column of the row of a record (by its id); a null text when it has none.
    using TRow_Texts = std::function<QString(const QString& xcUnique_ID, int xcColumn)>;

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

    // The rows as the model holds them, made or not (row_model.h): what a row holds is read there without making
    // the row.
    TvnRow_Model& aRow_Model() const { return *fModel; }

    void P_Set_Row_Texts(TRow_Texts xcRow_Texts) { fRow_Texts = std::move(xcRow_Texts); }
    bool aIs_Making_Row_Texts() const { return static_cast<bool>(fRow_Texts); }
    QString F_Made_Text(const QString& xcUnique_ID, int xcColumn) const;

signals:
    void itemChanged(TvnListItem* xcRow, int xcColumn);
    void itemSelectionChanged();

private:
    TvnRow_Model* fModel = nullptr;
    TRow_Texts fRow_Texts;
};
