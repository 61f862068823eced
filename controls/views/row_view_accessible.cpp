// What a screen reader learns of a TvnRow_View: a table whose children are the column headers, named by their
// accessible text (a picture-only header has one) or their caption, then the cells of the rows in sight, row by
// row. Only the rows in sight are told of, so a view of many rows costs a reader no more than a short one.

#include "controls/views/row_view_accessible.h"

#include "controls/views/row_view.h"

#include <QAbstractItemModel>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <map>

namespace {

// A header (row -1) or a cell at a place of the viewport: the row it stands for follows the scrolling.
class TvnRow_View_Accessible_Cell final : public QAccessibleInterface
{
public:
    // The cell keeps a place, not a model index, so a reader may hold it while rows scroll, enter
    // or leave: each question finds its row anew through F_Index.
    TvnRow_View_Accessible_Cell(TvnRow_View* xvView, int xcShown_Row, int xcColumn)
        : fView(xvView),
          fShown_Row(xcShown_Row),
          fColumn(xcColumn)
    {
    }

    // The QPointer turns null when the view is destroyed, so a cell held longer answers as
    // invalid. A header needs only the view; a cell also needs a row at its place.
    bool isValid() const override { return fView && (fShown_Row < 0 || F_Index().isValid()); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*X*/, int /*Y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(fView.data()); }
    QAccessibleInterface* child(int /*xcIndex*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*xcChild*/) const override { return -1; }
    void setText(QAccessible::Text /*xcText*/, const QString& /*xcValue*/) override {}
    QAccessible::Role role() const override
    {
        return fShown_Row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text xcText) const override
    {
        if (!fView || xcText != QAccessible::Name) {
            return {};
        }
        const QAbstractItemModel* rows = fView->model();
        if (fShown_Row < 0) {
            const QString name = rows->headerData(fColumn, Qt::Horizontal, Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? rows->headerData(fColumn, Qt::Horizontal, Qt::DisplayRole).toString() : name;
        }
        const QModelIndex index = F_Index();
        // A cell is named by the same rule as a header: its accessible text first, its shown text
        // when that is empty.
        const QString name = index.data(Qt::AccessibleTextRole).toString();
        return name.isEmpty() ? index.data(Qt::DisplayRole).toString() : name;
    }

    QRect rect() const override
    {
        if (!fView) {
            return {};
        }
        if (fShown_Row < 0) {
            const QHeaderView* head = fView->header();
            // Section positions count from the header's own viewport, so they are mapped to the
            // screen through it; a cell's rectangle below goes through the view's viewport.
            const QRect local(head->sectionViewportPosition(fColumn), 0, head->sectionSize(fColumn), head->height());
            return {head->viewport()->mapToGlobal(local.topLeft()), local.size()};
        }
        const QRect local = fView->visualRect(F_Index());
        return {fView->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QModelIndex index = F_Index();
        // A header, or a place with no row, reports no state: neither selectable nor checkable.
        if (fShown_Row < 0 || !index.isValid()) {
            return state;
        }
        state.selectable = true;
        state.selected = fView->selectionModel()->isSelected(index);
        const QVariant check = index.data(Qt::CheckStateRole);
        if (check.isValid()) {
            state.checkable = true;
            state.checked = check.toInt() == Qt::Checked;
        }
        return state;
    }

private:
    QModelIndex F_Index() const
    {
        if (!fView || fShown_Row < 0) {
            return {};
        }
        // The row at the viewport's top edge is the base: with row 30 on top, shown row 2 is row
        // 32, and after a scroll by one it is row 33.
        const QModelIndex top = fView->indexAt(QPoint(0, 0));
        return top.isValid() ? fView->model()->index(top.row() + fShown_Row, fColumn) : QModelIndex();
    }

    QPointer<TvnRow_View> fView;
    int fShown_Row;
    int fColumn;
};

class TvnRow_View_Accessible final : public QAccessibleWidget
{
public:
    explicit TvnRow_View_Accessible(TvnRow_View* xvView)
        : QAccessibleWidget(xvView, QAccessible::Table),
          fView(xvView)
    {
    }
    ~TvnRow_View_Accessible() override
    {
        // The cells have no QObject whose end would drop them from Qt's registry, so the table
        // that registered them deletes them by their ids.
        for (const auto& [index, id] : fCells) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    TvnRow_View_Accessible(const TvnRow_View_Accessible&) = delete;
    TvnRow_View_Accessible& operator=(const TvnRow_View_Accessible&) = delete;

    int childCount() const override
    {
        const int columns = fView->header()->count();
        const int rows = fView->model()->rowCount();
        const QModelIndex top = fView->indexAt(QPoint(0, 0));
        const QModelIndex bottom = fView->indexAt(QPoint(0, fView->viewport()->height() - 1));
        // A row cut off by the bottom edge counts as shown; when the rows end above that edge, the
        // last row closes the range. With 4 columns and rows 10 to 19 in sight there are 4 * (1 +
        // 10) = 44 children.
        const int shown = !top.isValid() ? 0 : (bottom.isValid() ? bottom.row() : rows - 1) - top.row() + 1;
        return columns * (1 + shown);
    }

    QAccessibleInterface* child(int xcIndex) const override
    {
        if (xcIndex < 0 || xcIndex >= childCount()) {
            return nullptr;
        }
        // A place asked for again gets the interface made for it before, so a reader sees one
        // identity per place.
        if (const auto found = fCells.find(xcIndex); found != fCells.end()) {
            return QAccessible::accessibleInterface(found->second);
        }
        const int columns = fView->header()->count();
        // The headers take the first indexes, then the rows follow. With 4 columns, child 2 is the
        // header of column 2 (2 / 4 - 1 = -1), and child 9 is column 1 of shown row 1.
        auto* cell = new TvnRow_View_Accessible_Cell(fView, xcIndex / columns - 1, xcIndex % columns);
        fCells.emplace(xcIndex, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface* xcChild) const override
    {
        // Only cells that child has already made can be found; any other interface gives -1.
        for (const auto& [index, id] : fCells) {
            if (QAccessible::accessibleInterface(id) == xcChild) {
                return index;
            }
        }
        return -1;
    }

private:
    TvnRow_View* fView;
    // The cells made so far, by their child index: at most the headers and the cells of one screenful.
    mutable std::map<int, QAccessible::Id> fCells;
};

QAccessibleInterface* F_Row_View_Accessible(const QString& xcClass_Name, QObject* xvObject)
{
    // Qt asks its factories for each class name up the object's inheritance, so a subclass reaches
    // this name too. A nullptr leaves the object to the other factories.
    if (xcClass_Name == QLatin1String("TvnRow_View")) {
        if (auto* view = qobject_cast<TvnRow_View*>(xvObject)) {
            return new TvnRow_View_Accessible(view);
        }
    }
    return nullptr;
}

}  // namespace

void P_Install_Row_View_Accessible()
{
    // The static's initializer runs once for the program, which keeps a second view from
    // installing the factory again.
    static const bool is_installed = [] {
        QAccessible::installFactory(F_Row_View_Accessible);
        return true;
    }();
    (void)is_installed;
}
