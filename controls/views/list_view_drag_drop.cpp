// Dragging rows of TvnListView (with Alt and the left button), dropping rows and files on it, the hand cursor
// and the hint of the row under the mouse.

#include "controls/views/list_view.h"

#include "controls/views/tree_view.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QUrl>
#include <algorithm>

namespace {

// A drag of rows carries no data of its own: the drop reads the selected rows of its source.
const QString cRows_Mime_Type = QStringLiteral("application/x-velnor-list-rows");
// A drag starts once the mouse has moved this far with the button held.
constexpr int cRow_Drag_Threshold = 10;

QStringList F_Local_Files(const QMimeData* xcMimeData)
{
    QStringList files;
    if (!xcMimeData) {
        return files;
    }
    for (const QUrl& url : xcMimeData->urls()) {
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

}  // namespace

// ---- Mouse over the rows ----

void TvnListView::mouseMoveEvent(QMouseEvent* xcEvent)
{
    const QPoint point = xcEvent->position().toPoint();
    if (fIs_Drag_Armed && (xcEvent->buttons() & Qt::LeftButton)) {
        if ((point - fDrag_Start_Point).manhattanLength() >= cRow_Drag_Threshold) {
            fIs_Drag_Armed = false;
            P_Start_Drag();
        }
        return;
    }
    TvnRow_View::mouseMoveEvent(xcEvent);
    const bool is_on_row = F_Count() > 0 && itemAt(point) != nullptr;
    viewport()->setCursor(is_on_row ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (is_on_row && fIs_Use_Hint) {
        P_Hint(point.x(), point.y());
    }
}

void TvnListView::P_Hint(int X, int Y)
{
    const TData_ListItem* row_data = F_Data(itemAt(X, Y));
    if (!row_data || row_data->_Hint.isEmpty()) {
        return;
    }
    setToolTip(row_data->_Hint);
    QToolTip::showText(QCursor::pos(), row_data->_Hint, this);
}

// ---- Dragging rows out ----

void TvnListView::P_Start_Drag()
{
    auto* drag = new QDrag(this);
    auto* mime_data = new QMimeData;
    mime_data->setData(cRows_Mime_Type, QByteArray());
    drag->setMimeData(mime_data);
    drag->exec(Qt::MoveAction);
    if (fIs_Use_Drag_Out) {
        P_End_Drag(mapFromGlobal(QCursor::pos()));
    }
}

void TvnListView::P_End_Drag(const QPoint& xcCursor)
{
    QList<TvnListItem*> rows = F_List_Of_Selected_ListItem();
    const bool is_inside =
        xcCursor.x() >= 0 && xcCursor.x() <= width() && xcCursor.y() >= 0 && xcCursor.y() <= height();
    const TEvent_on_Drag_In_n_Outside& event = is_inside ? aOn_Drag_Inside : aOn_Drag_Outside;
    if (event) {
        event(rows);
    }
}

// ---- Dropping ----

void TvnListView::P_Set_Is_Use_Drag_In(bool xcValue)
{
    fIs_Use_Drag_In = xcValue;
    if (xcValue) {
        // Drops arrive at the viewport.
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
    }
}

bool TvnListView::F_Is_Drop_Accepted(QObject* Source, const QMimeData* xcMimeData) const
{
    if (Source == this) {
        return fIs_DragDrop_Itself;
    }
    const bool is_listed = std::any_of(fList_For_DragDrop.cbegin(), fList_For_DragDrop.cend(),
                                       [Source](const QPointer<QWidget>& xcControl) { return xcControl == Source; });
    if (Source && is_listed) {
        return !qobject_cast<TvnTreeView*>(Source);
    }
    return !Source && !F_Local_Files(xcMimeData).isEmpty();
}

// The rows, in their order, go before the target (to the end without one); each keeps its data and check state.
void TvnListView::P_Move_Rows_Before(const QList<TvnListItem*>& xcRows, TvnListItem* xcTarget)
{
    P_With_Change_Parked(*this, [&] {
        for (TvnListItem* row : xcRows) {
            takeTopLevelItem(indexOfTopLevelItem(row));
            if (xcTarget) {
                insertTopLevelItem(indexOfTopLevelItem(xcTarget), row);
            } else {
                addTopLevelItem(row);
            }
        }
        fLast_ListItem = nullptr;
    });
}

void TvnListView::P_Drop(QObject* Source, const QMimeData* xcMimeData, const QPoint& xcPoint)
{
    if (Source == this) {
        if (!fIs_DragDrop_Itself) {
            return;
        }
        const QList<TvnListItem*> rows = F_List_Of_Selected_ListItem();
        auto* target = itemAt(xcPoint);
        // Rows dropped on one of themselves stay where they are.
        if (rows.isEmpty() || rows.contains(target)) {
            return;
        }
        P_Move_Rows_Before(rows, target);
        P_Select_n_Scroll(rows.first());
        if (aOn_Swap_ListItem) {
            aOn_Swap_ListItem(rows.first(), target);
        }
        return;
    }
    if (auto* source_view = qobject_cast<TvnListView*>(Source)) {
        QList<TvnListItem*> rows = source_view->F_List_Of_Selected_ListItem();
        if (!rows.isEmpty() && aOn_Drag_In) {
            aOn_Drag_In(Source, rows);
        }
        return;
    }
    const QStringList files = F_Local_Files(xcMimeData);
    if (!Source && !files.isEmpty()) {
        P_Insert_Files(files, false, true);
    }
}

void TvnListView::dragEnterEvent(QDragEnterEvent* xcEvent)
{
    dragMoveEvent(xcEvent);
}

void TvnListView::dragMoveEvent(QDragMoveEvent* xcEvent)
{
    if (F_Is_Drop_Accepted(xcEvent->source(), xcEvent->mimeData())) {
        xcEvent->acceptProposedAction();
    } else {
        xcEvent->ignore();
    }
}

void TvnListView::dropEvent(QDropEvent* xcEvent)
{
    if (!F_Is_Drop_Accepted(xcEvent->source(), xcEvent->mimeData())) {
        xcEvent->ignore();
        return;
    }
    P_Drop(xcEvent->source(), xcEvent->mimeData(), xcEvent->position().toPoint());
    xcEvent->acceptProposedAction();
}
