// TvnRow_View's geometry, painting, cursor moves and selection by rectangle. Every row has one height, so a row's
// place is its index times that height: nothing here walks the rows, and only the rows inside the viewport are
// asked for their cells.

#include "controls/views/row_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

// The horizontal scroll bar's step, in pixels.
constexpr int cHorizontal_Step = 20;

}  // namespace

// ---- The header and the columns ----

void TvnRow_View::setModel(QAbstractItemModel* xvModel)
{
    if (model()) {
        // A replaced model may live on; without these cuts its signals would still reach the view
        // and its viewport, through the connections made below as well.
        disconnect(model(), nullptr, this, nullptr);
        disconnect(model(), nullptr, viewport(), nullptr);
    }
    QAbstractItemView::setModel(xvModel);
    // The header reads the same model, so its logical sections are the model's columns; the
    // geometry below relies on that.
    fHeader->setModel(xvModel);
    fMeasured_Row_Height = -1;
    if (xvModel) {
        // This waits for the end of the removal, when rowCount already gives the smaller count the
        // scroll range needs. A move leaves the count as it is and only needs a repaint.
        connect(xvModel, &QAbstractItemModel::rowsRemoved, this, [this] {
            P_Update_Scroll_Bars();
            viewport()->update();
        });
        connect(xvModel, &QAbstractItemModel::rowsMoved, viewport(), qOverload<>(&QWidget::update));
    }
    updateGeometries();
}

bool TvnRow_View::isHeaderHidden() const
{
    return fHeader->isHidden();
}

void TvnRow_View::setHeaderHidden(bool xcIs_Hidden)
{
    fHeader->setHidden(xcIs_Hidden);
    // The header's height is the viewport's top margin, so hiding or showing it moves the rows and
    // changes how many fit.
    updateGeometries();
}

int TvnRow_View::columnWidth(int xcColumn) const
{
    return fHeader->sectionSize(xcColumn);
}

void TvnRow_View::setColumnWidth(int xcColumn, int xcWidth)
{
    fHeader->resizeSection(xcColumn, xcWidth);
}

void TvnRow_View::resizeColumnToContents(int xcColumn)
{
    if (xcColumn < 0 || xcColumn >= fHeader->count()) {
        return;
    }
    // With no rows the cells' hint is -1, so the header's hint decides the width.
    setColumnWidth(xcColumn, std::max(sizeHintForColumn(xcColumn), fHeader->sectionSizeHint(xcColumn)));
}

int TvnRow_View::sizeHintForColumn(int xcColumn) const
{
    const int count = model() ? model()->rowCount() : 0;
    if (count == 0 || xcColumn < 0) {
        return -1;
    }
    // The painted rows speak for the column: measuring every row would cost as many rows as the view holds.
    const int first = std::clamp(F_Row_At_Y(0), 0, count - 1);
    // F_Row_At_Y gives the count below the rows, which is no row to measure: with 5 rows of 20
    // pixels in a viewport of 400 it gives 5, and the clamp makes it 4.
    const int last = std::clamp(F_Row_At_Y(viewport()->height() - 1), first, count - 1);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = -1;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, xcColumn);
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return widest;
}

// ---- Rows and geometry ----

int TvnRow_View::F_Row_Height() const
{
    // A height set by the caller wins, then the measured one; measuring is the last resort, since
    // this is called for nearly every question of geometry.
    if (fRow_Height > 0) {
        return fRow_Height;
    }
    if (fMeasured_Row_Height > 0) {
        return fMeasured_Row_Height;
    }
    // An estimate from the font serves while there is no row. It is not stored, so the first row
    // to come is still measured.
    if (!model() || model()->rowCount() == 0) {
        return fontMetrics().height() + 4;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The tallest cell of row 0 sets the height for all rows. Starting at 1 keeps the result a
    // valid divisor for F_Row_At_Y and F_Page_Rows even if the delegate gives nothing.
    int height = 1;
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QModelIndex index = model()->index(0, column);
        height = std::max(height, itemDelegateForIndex(index)->sizeHint(option, index).height());
    }
    fMeasured_Row_Height = height;
    return height;
}

void TvnRow_View::P_Set_Row_Height(int xcHeight)
{
    // A negative height counts as 0 and returns the view to the measured height.
    fRow_Height = std::max(xcHeight, 0);
    fMeasured_Row_Height = -1;
    updateGeometries();
    viewport()->update();
}

int TvnRow_View::F_Page_Rows() const
{
    // A row cut off at the bottom is not counted: 210 pixels hold 10 rows of 20. The minimum of 1
    // keeps paging and scrolling moving in a viewport lower than one row.
    return std::max(1, viewport()->height() / F_Row_Height());
}

int TvnRow_View::F_Row_At_Y(int Y) const
{
    const int count = model() ? model()->rowCount() : 0;
    const int content_y = Y + verticalOffset();
    // The sign is tested before the division, which rounds toward zero and would put a point just
    // above the rows in row 0.
    if (content_y < 0) {
        return -1;
    }
    // With the scroll bar at 30 and rows of 20 pixels the offset is 600, so Y = 45 gives 645 / 20
    // = row 32.
    return std::min(content_y / F_Row_Height(), count);
}

QRect TvnRow_View::F_Row_Rect(int xcRow) const
{
    const int height = F_Row_Height();
    // The inverse of F_Row_At_Y: row 32 at an offset of 600 starts at y = 40. The row need not
    // exist or be in sight; rowsInserted uses this to learn where new rows begin.
    return {0, xcRow * height - verticalOffset(), viewport()->width(), height};
}

void TvnRow_View::P_Update_Row(int xcRow)
{
    if (xcRow >= 0) {
        viewport()->update(F_Row_Rect(xcRow));
    }
}

int TvnRow_View::horizontalOffset() const
{
    // The header's offset is the one record of the horizontal scroll that cells are placed by;
    // scrollContentsBy keeps it equal to the scroll bar.
    return fHeader->offset();
}

int TvnRow_View::verticalOffset() const
{
    // The bar counts rows, so the offset is a whole number of rows and the top row is never cut
    // off at its upper edge.
    return verticalScrollBar()->value() * F_Row_Height();
}

bool TvnRow_View::isIndexHidden(const QModelIndex& xcIndex) const
{
    return fHeader->isSectionHidden(xcIndex.column());
}

QRect TvnRow_View::visualRect(const QModelIndex& xcIndex) const
{
    // An index of another model would give a plausible but wrong place, and a hidden column has
    // none; both get an empty rectangle.
    if (!xcIndex.isValid() || xcIndex.model() != model() || isIndexHidden(xcIndex)) {
        return {};
    }
    const int height = F_Row_Height();
    return {fHeader->sectionViewportPosition(xcIndex.column()), xcIndex.row() * height - verticalOffset(),
            fHeader->sectionSize(xcIndex.column()), height};
}

QModelIndex TvnRow_View::indexAt(const QPoint& xcPoint) const
{
    const int row = F_Row_At_Y(xcPoint.y());
    const int column = fHeader->logicalIndexAt(xcPoint.x());
    // Below the rows the row equals the count, and beyond the last column the column is -1;
    // neither is a cell.
    if (row < 0 || row >= model()->rowCount() || column < 0) {
        return {};
    }
    return model()->index(row, column);
}

void TvnRow_View::scrollTo(const QModelIndex& xcIndex, ScrollHint xcHint)
{
    if (!xcIndex.isValid() || xcIndex.model() != model()) {
        return;
    }
    QScrollBar* rows = verticalScrollBar();
    const int row = xcIndex.row();
    const int page = F_Page_Rows();
    const int top = rows->value();
    // The bar limits each value to its range, so results below zero or past the end need no test:
    // row 2 at the bottom of a page of 10 asks for -7 and gets 0.
    switch (xcHint) {
    case PositionAtTop:
        rows->setValue(row);
        break;
    case PositionAtBottom:
        rows->setValue(row - page + 1);
        break;
    case PositionAtCenter:
        rows->setValue(row - page / 2);
        break;
    case EnsureVisible:
        if (row < top) {
            // The view moves no further than it must. With rows 30 to 39 in sight, row 42 sets the
            // bar to 33, which shows rows 33 to 42; a row already in sight moves nothing.
            rows->setValue(row);
        } else if (row >= top + page) {
            rows->setValue(row - page + 1);
        }
        break;
    }
    // Across, the cell's column comes into sight, its left edge first.
    const int column = xcIndex.column();
    if (fHeader->isSectionHidden(column)) {
        return;
    }
    const int left = fHeader->sectionPosition(column);
    const int width = fHeader->sectionSize(column);
    const int shown = viewport()->width();
    QScrollBar* across = horizontalScrollBar();
    // sectionPosition counts from the start of the columns, as the bar does, so the two compare
    // directly. A column wider than the viewport shows its left edge; one cut off at the right
    // moves just into sight: left 500, width 120 and 400 shown set the bar to 220.
    if (left < across->value() || width > shown) {
        across->setValue(left);
    } else if (left + width > across->value() + shown) {
        across->setValue(left + width - shown);
    }
}

void TvnRow_View::P_Update_Scroll_Bars()
{
    const int count = model() ? model()->rowCount() : 0;
    const int page = F_Page_Rows();
    QScrollBar* rows = verticalScrollBar();
    // The range ends where the last page fills the viewport: 1000 rows at 10 a page give 0 to 990,
    // and 990 shows rows 990 to 999. When all rows fit, the range is 0 to 0.
    rows->setRange(0, std::max(0, count - page));
    rows->setPageStep(page);
    rows->setSingleStep(1);
    const int shown = viewport()->width();
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(0, fHeader->length() - shown));
    across->setPageStep(shown);
    across->setSingleStep(cHorizontal_Step);
}

void TvnRow_View::updateGeometries()
{
    // Placing the header resizes the viewport, which may ask for the geometry again.
    if (fIs_Placing_Header) {
        return;
    }
    fIs_Placing_Header = true;
    int height = 0;
    if (!fHeader->isHidden()) {
        height = std::clamp(fHeader->sizeHint().height(), fHeader->minimumHeight(), fHeader->maximumHeight());
    }
    // The margin comes first because it moves the viewport, and the header is then placed in the
    // gap above it from the viewport's new geometry. A hidden header has height 0 and leaves no
    // gap.
    setViewportMargins(0, height, 0, 0);
    const QRect shown = viewport()->geometry();
    fHeader->setGeometry(shown.left(), shown.top() - height, shown.width(), height);
    P_Update_Scroll_Bars();
    fIs_Placing_Header = false;
    QAbstractItemView::updateGeometries();
}

void TvnRow_View::doItemsLayout()
{
    // The height is forgotten before the base lays out, since the base asks for the geometries
    // again and would otherwise use the old height.
    fMeasured_Row_Height = -1;
    QAbstractItemView::doItemsLayout();
}

void TvnRow_View::reset()
{
    // After a reset row 0 may be a different row, so its measured height no longer holds; the
    // scroll range follows once the base has dropped its old state.
    fMeasured_Row_Height = -1;
    QAbstractItemView::reset();
    P_Update_Scroll_Bars();
    viewport()->update();
}

void TvnRow_View::rowsInserted(const QModelIndex& xcParent, int xcFirst, int xcLast)
{
    QAbstractItemView::rowsInserted(xcParent, xcFirst, xcLast);
    P_Update_Scroll_Bars();
    // Rows that enter below the viewport move no row it shows: only the scroll bar changes (a fill's slices).
    if (F_Row_Rect(xcFirst).top() < viewport()->height()) {
        viewport()->update();
    }
}

void TvnRow_View::dataChanged(const QModelIndex& xcTop_Left, const QModelIndex& xcBottom_Right,
                              const QList<int>& xcRoles)
{
    // A single row costs little, so the base takes it as it is. Indexes of a foreign model also go
    // there, since their rows mean nothing to the clipping below.
    if (xcTop_Left.row() == xcBottom_Right.row() || xcTop_Left.model() != model() ||
        xcBottom_Right.model() != model()) {
        QAbstractItemView::dataChanged(xcTop_Left, xcBottom_Right, xcRoles);
        return;
    }
    // The base joins the rectangle of every row of the range: a renumbering of a million rows would ask a million
    // rows. The view opens no editor on its rows, so what the change asks of the view is to paint the rows it shows.
    const int first = std::max(xcTop_Left.row(), F_Row_At_Y(0));
    // A change of rows 0 to 999999 with rows 30 to 50 in sight reaches the base as 30 to 50; a
    // range wholly out of sight ends with first above last and asks nothing.
    const int last = std::min(xcBottom_Right.row(), F_Row_At_Y(viewport()->height() - 1));
    if (first <= last) {
        QAbstractItemView::dataChanged(xcTop_Left.siblingAtRow(first), xcBottom_Right.siblingAtRow(last), xcRoles);
    }
}

void TvnRow_View::scrollContentsBy(int xcDx, int /*xcDy*/)
{
    if (xcDx != 0) {
        // The header's offset must follow before the repaint, because the cells' places are read
        // from it. A vertical scroll needs no such step: verticalOffset reads the bar itself.
        fHeader->setOffset(horizontalScrollBar()->value());
    }
    viewport()->update();
}

bool TvnRow_View::viewportEvent(QEvent* xcEvent)
{
    // The page size and both ranges depend on the viewport's size. This also covers the resize
    // caused by placing the header, where the nested updateGeometries returns at once.
    if (xcEvent->type() == QEvent::Resize) {
        P_Update_Scroll_Bars();
    }
    return QAbstractItemView::viewportEvent(xcEvent);
}

void TvnRow_View::changeEvent(QEvent* xcEvent)
{
    if (xcEvent->type() == QEvent::FontChange || xcEvent->type() == QEvent::StyleChange) {
        // The delegate's height depends on font and style, so it is dropped before the scroll bars
        // ask for it again.
        fMeasured_Row_Height = -1;
        P_Update_Scroll_Bars();
    }
    QAbstractItemView::changeEvent(xcEvent);
}

// ---- The current row and the selection ----

QModelIndex TvnRow_View::moveCursor(CursorAction xcCursor_Action, Qt::KeyboardModifiers /*xcModifiers*/)
{
    const int count = model()->rowCount();
    if (count == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    // With no current cell, whatever the key, the cursor enters at row 0 in the leftmost place of
    // the header's order; logicalIndex gives -1 for a header without sections, and column 0 stands
    // in.
    if (!current.isValid()) {
        const int first_column = fHeader->logicalIndex(0);
        return model()->index(0, first_column < 0 ? 0 : first_column);
    }
    const int row = current.row();
    const int column = current.column();
    const int page = F_Page_Rows();
    switch (xcCursor_Action) {
    case MoveUp:
        return model()->index(std::max(row - 1, 0), column);
    case MoveDown:
        return model()->index(std::min(row + 1, count - 1), column);
    case MovePageUp:
        return model()->index(std::max(row - page, 0), column);
    case MovePageDown:
        return model()->index(std::min(row + page, count - 1), column);
    case MoveHome:
        return model()->index(0, column);
    case MoveEnd:
        return model()->index(count - 1, column);
    case MoveLeft:
    case MoveRight: {
        // The next shown column in the header's order; at the edge the view scrolls across instead.
        const int step = (xcCursor_Action == MoveLeft) != isRightToLeft() ? -1 : 1;
        for (int visual = fHeader->visualIndex(column) + step; visual >= 0 && visual < fHeader->count();
             visual += step) {
            const int next = fHeader->logicalIndex(visual);
            if (!fHeader->isSectionHidden(next)) {
                return model()->index(row, next);
            }
        }
        QScrollBar* across = horizontalScrollBar();
        // Returning the current index keeps the cursor where it is, while the columns scroll by
        // one step of 20 pixels.
        across->setValue(across->value() + step * across->singleStep());
        return current;
    }
    case MoveNext:
    case MovePrevious:
        return current;
    }
    return current;
}

void TvnRow_View::setSelection(const QRect& xcRect, QItemSelectionModel::SelectionFlags xcCommand)
{
    const QRect rect = xcRect.normalized();
    const QModelIndex top_left = indexAt(rect.topLeft());
    const QModelIndex bottom_right = indexAt(rect.bottomRight());
    const int count = model()->rowCount();
    // With no cell at either corner nothing is selected. A command that carries Clear, such as a
    // plain click on empty space, empties the selection, and the selection model's clear drops the
    // current index too.
    if ((!top_left.isValid() && !bottom_right.isValid()) || count == 0 || fHeader->count() == 0) {
        if (xcCommand & QItemSelectionModel::Clear) {
            selectionModel()->clear();
        }
        return;
    }
    const int first = top_left.isValid() ? top_left.row() : 0;
    const int last = bottom_right.isValid() ? bottom_right.row() : count - 1;
    // The range runs from column 0 to the last, so a rectangle over one column still selects whole
    // rows.
    const QItemSelection rows(model()->index(first, 0), model()->index(last, model()->columnCount() - 1));
    selectionModel()->select(rows, xcCommand);
}

QRegion TvnRow_View::visualRegionForSelection(const QItemSelection& xcSelection) const
{
    const int first_shown = std::max(F_Row_At_Y(0), 0);
    const int last_shown = F_Row_At_Y(viewport()->height() - 1);
    QRegion region;
    for (const QItemSelectionRange& range : xcSelection) {
        // Each range is cut to the rows in sight before it becomes a rectangle, so selecting a
        // million rows makes a region no higher than the viewport needs.
        const int top = std::max(range.top(), first_shown);
        const int bottom = std::min(range.bottom(), last_shown);
        if (range.isValid() && !range.parent().isValid() && top <= bottom) {
            region += F_Row_Rect(top).united(F_Row_Rect(bottom));
        }
    }
    return region;
}

void TvnRow_View::currentChanged(const QModelIndex& xcCurrent, const QModelIndex& xcPrevious)
{
    // The focus frame runs across the whole row.
    P_Update_Row(xcPrevious.isValid() ? xcPrevious.row() : -1);
    QAbstractItemView::currentChanged(xcCurrent, xcPrevious);
    P_Update_Row(xcCurrent.isValid() ? xcCurrent.row() : -1);
}

// ---- Painting ----

void TvnRow_View::paintEvent(QPaintEvent* xcEvent)
{
    const int count = model()->rowCount();
    if (count == 0 || fHeader->count() == 0) {
        return;
    }
    QPainter painter(viewport());
    const QRect area = xcEvent->rect();
    const int first_row = std::max(F_Row_At_Y(area.top()), 0);
    // Only rows touched by the damaged area are painted; the limit drops the count that F_Row_At_Y
    // gives below the last row.
    const int last_row = std::min(F_Row_At_Y(area.bottom()), count - 1);
    int first_visual = fHeader->visualIndexAt(area.left());
    int last_visual = fHeader->visualIndexAt(area.right());
    if (first_visual < 0) {
        first_visual = 0;
    }
    // visualIndexAt gives -1 where no section lies, as to the right of the last column; the loop
    // then runs to the last section.
    if (last_visual < 0) {
        last_visual = fHeader->count() - 1;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = first_row; row <= last_row; ++row) {
        P_Paint_Row(painter, option, row, first_visual, last_visual);
    }
}

void TvnRow_View::P_Paint_Row(QPainter& xvPainter, const QStyleOptionViewItem& xcOption, int xcRow,
                              int xcFirst_Visual, int xcLast_Visual) const
{
    const QRect row_rect = F_Row_Rect(xcRow);
    const QModelIndex current = currentIndex();
    const bool has_focus = (hasFocus() || viewport()->hasFocus()) && current.isValid() && current.row() == xcRow;
    const bool is_enabled = (xcOption.state & QStyle::State_Enabled) != 0;
    const QPalette::ColorGroup group = !is_enabled                                 ? QPalette::Disabled
                                       : (xcOption.state & QStyle::State_Active) != 0 ? QPalette::Active
                                                                                      : QPalette::Inactive;
    const int last_shown = fHeader->count() - 1;
    bool is_row_selected = false;
    for (int visual = xcFirst_Visual; visual <= xcLast_Visual; ++visual) {
        const int column = fHeader->logicalIndex(visual);
        if (fHeader->isSectionHidden(column)) {
            continue;
        }
        const QModelIndex index = model()->index(xcRow, column);
        // Each cell works on its own copy, so a disabled or selected state does not pass to the
        // next cell.
        QStyleOptionViewItem option = xcOption;
        option.rect = QRect(fHeader->sectionViewportPosition(column), row_rect.y(), fHeader->sectionSize(column),
                            row_rect.height());
        option.showDecorationSelected = true;
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Selected);
        // One disabled item greys its own cell even in an enabled view; the other cells take the
        // group of the view's state.
        if (is_enabled && !(model()->flags(index) & Qt::ItemIsEnabled)) {
            option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        } else {
            option.palette.setCurrentColorGroup(group);
        }
        if (selectionModel()->isSelected(index)) {
            option.state |= QStyle::State_Selected;
            is_row_selected = true;
        }
        // The stripes follow the row's index, not its place in the viewport, so they travel with
        // the rows when scrolling: rows 1, 3 and 5 are the alternate ones.
        if (alternatingRowColors() && (xcRow & 1) != 0) {
            option.features |= QStyleOptionViewItem::Alternate;
        }
        option.viewItemPosition = last_shown == 0     ? QStyleOptionViewItem::OnlyOne
                                  : visual == 0          ? QStyleOptionViewItem::Beginning
                                  : visual == last_shown ? QStyleOptionViewItem::End
                                                         : QStyleOptionViewItem::Middle;
        // The style's row panel goes first, since the delegate paints the cell over it.
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &xvPainter, this);
        itemDelegateForIndex(index)->paint(&xvPainter, option, index);
    }
    // The frame is drawn after the cells, or their backgrounds would cover it.
    if (has_focus) {
        QStyleOptionFocusRect frame;
        // Only the common part is copied (state, palette, direction and the like); the frame keeps
        // its own option type, by which the style recognizes it.
        frame.QStyleOption::operator=(xcOption);
        // Some styles draw the frame only when this flag says that the focus came by keyboard.
        frame.state |= QStyle::State_KeyboardFocusChange;
        frame.backgroundColor = xcOption.palette.color(group, is_row_selected ? QPalette::Highlight : QPalette::Base);
        // The frame spans all columns, not just the repainted ones, so its ends fall at the row's
        // true ends: at an offset of 120 with columns 900 wide it starts at x = -120.
        frame.rect = QRect(-fHeader->offset(), row_rect.y(), fHeader->length(), row_rect.height());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &xvPainter, this);
    }
}
