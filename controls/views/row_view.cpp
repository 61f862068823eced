/*
 * Gives an item view a row-pointer interface over its flat row model. Calls turn a row pointer
 * into its index in the model, or a QModelIndex back into a row, and leave the work to the model
 * or the selection model. The model makes a row object when one is asked for by index, so reading
 * rows here can create them, while the two sorts handle only indexes, texts and keys and end by
 * giving the model an order. The model is created with the view and deleted at the end of its
 * destructor.
 */
#include "controls/views/row_view.h"

#include "controls/views/list_item.h"
#include "controls/views/row_model.h"
#include "controls/views/row_view_accessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>
#include <utility>
#include <vector>

TvnRow_View::TvnRow_View(QWidget* xcParent)
    : QAbstractItemView(xcParent),
      fModel(new TvnRow_Model(*this)),
      fHeader(new QHeaderView(Qt::Horizontal, this))
{
    P_Install_Row_View_Accessible();
    fHeader->setSectionsClickable(true);
    fHeader->setSectionsMovable(true);
    fHeader->setStretchLastSection(true);
    fHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(fHeader, &QHeaderView::sectionResized, this, [this] {
        P_Update_Scroll_Bars();
        viewport()->update();
    });
    // Moving a section leaves the total width as it was, so a repaint is enough; resizing or
    // adding sections also changes the scroll range.
    connect(fHeader, &QHeaderView::sectionMoved, viewport(), qOverload<>(&QWidget::update));
    connect(fHeader, &QHeaderView::sectionCountChanged, this, [this] {
        P_Update_Scroll_Bars();
        viewport()->update();
    });
    connect(fHeader, &QHeaderView::geometriesChanged, this, &TvnRow_View::updateGeometries);
    connect(fHeader, &QHeaderView::sectionHandleDoubleClicked, this, &TvnRow_View::resizeColumnToContents);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setModel(fModel);
    // This must follow setModel, which gives the view the selection model connected here.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit itemSelectionChanged(); });
}

TvnRow_View::~TvnRow_View()
{
    // The header is a child, hidden and freed by the widget's own teardown after this view's part is gone: what it
    // signals then must no longer reach the view.
    disconnect(fHeader, nullptr, this, nullptr);
    // The rows go before the view: their changes must no longer reach it.
    disconnect(selectionModel(), nullptr, this, nullptr);
    disconnect(fModel, nullptr, this, nullptr);
    fHeader->setModel(nullptr);
    setModel(nullptr);
    // The pointer is null before the model's destructor runs, so nothing can reach a
    // half-destroyed model through it.
    delete std::exchange(fModel, nullptr);
}

int TvnRow_View::topLevelItemCount() const
{
    return fModel->F_Count();
}

TvnListItem* TvnRow_View::topLevelItem(int xcIndex) const
{
    return fModel->F_Row(xcIndex);
}

int TvnRow_View::indexOfTopLevelItem(const TvnListItem* xcRow) const
{
    return fModel->F_Index_Of(xcRow);
}

void TvnRow_View::insertTopLevelItem(int xcIndex, TvnListItem* xcRow)
{
    fModel->P_Insert(xcIndex, {xcRow});
}

void TvnRow_View::insertTopLevelItems(int xcIndex, const QList<TvnListItem*>& xcRows)
{
    fModel->P_Insert(xcIndex, xcRows);
}

void TvnRow_View::addTopLevelItem(TvnListItem* xcRow)
{
    // An index of -1 lies outside the rows, which makes the model append.
    fModel->P_Insert(-1, {xcRow});
}

void TvnRow_View::addTopLevelItems(const QList<TvnListItem*>& xcRows)
{
    fModel->P_Insert(-1, xcRows);
}

TvnListItem* TvnRow_View::takeTopLevelItem(int xcIndex)
{
    return fModel->F_Take(xcIndex);
}

void TvnRow_View::clear()
{
    // Cleared while the rows still exist, so handlers of itemSelectionChanged run before any row
    // is deleted.
    selectionModel()->clear();
    fModel->P_Clear();
}

TvnListItem* TvnRow_View::currentItem() const
{
    return itemFromIndex(currentIndex());
}

void TvnRow_View::setCurrentItem(TvnListItem* xcRow)
{
    // For null or a row of another view the index is invalid, which leaves the view with no
    // current row.
    setCurrentIndex(indexFromItem(xcRow));
}

QList<TvnListItem*> TvnRow_View::selectedItems() const
{
    QList<int> indexes;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        // A range counts when it covers column 0 at the top level, the same column F_Is_Selected
        // tests.
        if (!range.parent().isValid() && range.left() <= 0 && range.right() >= 0) {
            for (int index = range.top(); index <= range.bottom(); ++index) {
                indexes << index;
            }
        }
    }
    // Ranges come in the order they were selected and unique drops only neighbours, so sorting
    // comes first: ranges 5-6, 2-3 and 3-3 give 5, 6, 2, 3, 3 and end as 2, 3, 5, 6, the rows from
    // top to bottom.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    QList<TvnListItem*> rows;
    rows.reserve(indexes.size());
    for (const int index : indexes) {
        rows << fModel->F_Row(index);
    }
    return rows;
}

bool TvnRow_View::F_Is_Selected(const TvnListItem& xcRow) const
{
    const QModelIndex index = indexFromItem(&xcRow);
    return index.isValid() && selectionModel()->isSelected(index);
}

void TvnRow_View::P_Set_Selected(const TvnListItem& xcRow, bool xcIs_Selected)
{
    const QModelIndex index = indexFromItem(&xcRow);
    if (!index.isValid()) {
        return;
    }
    // Rows widens the one index to the whole row. Without a Clear flag, other selected rows stay
    // selected, even when the view is in single selection mode.
    selectionModel()->select(index, (xcIs_Selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                        QItemSelectionModel::Rows);
}

TvnListItem* TvnRow_View::itemAt(const QPoint& xcPoint) const
{
    return itemFromIndex(indexAt(xcPoint));
}

QRect TvnRow_View::visualItemRect(const TvnListItem* xcRow) const
{
    const QModelIndex first = indexFromItem(xcRow, 0);
    if (!first.isValid()) {
        return {};
    }
    QRect rect = visualRect(first);
    const int last = columnCount() - 1;
    // The declared count may be 0 while one column is still shown; with 0 or 1 the first cell is
    // the whole row.
    if (last > 0) {
        rect |= visualRect(indexFromItem(xcRow, last));
    }
    return rect;
}

void TvnRow_View::scrollToItem(const TvnListItem* xcRow, ScrollHint xcHint)
{
    const QModelIndex index = indexFromItem(xcRow);
    if (index.isValid()) {
        scrollTo(index, xcHint);
    }
}

QModelIndex TvnRow_View::indexFromItem(const TvnListItem* xcRow, int xcColumn) const
{
    return fModel->index(fModel->F_Index_Of(xcRow), xcColumn);
}

TvnListItem* TvnRow_View::itemFromIndex(const QModelIndex& xcIndex) const
{
    // A row number from another model would name an unrelated row here, so such an index gives
    // nullptr.
    return xcIndex.isValid() && xcIndex.model() == fModel ? fModel->F_Row(xcIndex.row()) : nullptr;
}

TvnListItem* TvnRow_View::headerItem() const
{
    return &fModel->aHeader();
}

int TvnRow_View::columnCount() const
{
    return fModel->F_Column_Count();
}

void TvnRow_View::setColumnCount(int xcCount)
{
    fModel->P_Set_Column_Count(xcCount);
}

void TvnRow_View::P_Sort_Items_By_Text(int xcColumn,
                                       const std::function<bool(const QString&, const QString&)>& xcIs_Less)
{
    const int count = fModel->F_Count();
    std::vector<std::pair<QString, int>> keyed;
    keyed.reserve(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        // Each text is fetched once, before sorting, rather than at every comparison.
        keyed.emplace_back(fModel->F_Text(index, xcColumn), index);
    }
    // Rows with equal texts keep their present order. Texts b, a, b give the order 1, 0, 2: each
    // entry is the old index of the row that goes there. The comparison must be a strict ordering,
    // false for equal texts.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&xcIs_Less](const auto& xcA, const auto& xcB) { return xcIs_Less(xcA.first, xcB.first); });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& [text, index] : keyed) {
        order.push_back(index);
    }
    fModel->P_Set_Order(order);
}

void TvnRow_View::P_Sort_Items_By_Key(int xcColumn, TvnSort_Keys::TKind xcKind, bool xcIs_Descending)
{
    std::vector<int> order;
    // The keys go before the rows move: the sort's peak holds them or the new order's places, not both.
    {
        const TvnSort_Keys keys = fModel->F_Sort_Keys(xcColumn, xcKind);
        order = keys.F_Order(xcIs_Descending);
    }
    fModel->P_Set_Order(order);
}

QString TvnRow_View::F_Made_Text(const QString& xcUnique_ID, int xcColumn) const
{
    // With three columns declared, 0 to 2 reach the callback and 3 gives an empty text; with none
    // declared, even column 0 does.
    if (!fRow_Texts || xcColumn < 0 || xcColumn >= columnCount()) {
        return {};
    }
    return fRow_Texts(xcUnique_ID, xcColumn);
}
