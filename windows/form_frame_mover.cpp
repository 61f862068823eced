#include "windows/form_frame_mover.h"

#include "windows/title_bar_geometry.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

TvnForm_Mover::TvnForm_Mover(QWidget* xcForm) : QObject(xcForm), fForm(xcForm)
{
    fForm->installEventFilter(this);
    P_Watch_Native_Window();
}

void TvnForm_Mover::P_Start_Move(const QPoint& xcGlobal_Pos)
{
    P_Stop_Following();
    fIs_Move_Armed = true;
    fPress_Global_Pos = xcGlobal_Pos;
    fPress_Bounds = fForm->geometry();
}

void TvnForm_Mover::P_Begin_Armed_Move(const QPoint& xcGlobal_Pos)
{
    fIs_Move_Armed = false;
    QWindow* window = fForm->windowHandle();
    if (window != nullptr && fSystem_Move && fSystem_Move(window)) {
        return;
    }
    fIs_Moving = true;
    P_Follow_Mouse(xcGlobal_Pos);
}

void TvnForm_Mover::P_Start_Resize(Qt::Edges xcEdges, const QPoint& xcGlobal_Pos)
{
    P_Stop_Following();
    QWindow* window = fForm->windowHandle();
    if (xcEdges == Qt::Edges() || (window != nullptr && window->startSystemResize(xcEdges))) {
        return;
    }
    fEdges = xcEdges;
    fPress_Global_Pos = xcGlobal_Pos;
    fPress_Bounds = fForm->geometry();
}

bool TvnForm_Mover::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    if (xcWatched == fForm) {
        if (xcEvent->type() == QEvent::WinIdChange || xcEvent->type() == QEvent::Show) {
            P_Watch_Native_Window();
        }
        return false;
    }
    if (xcWatched == fWatched_Window) {
        return F_Handle_Window_Mouse(xcEvent);
    }
    return false;
}

void TvnForm_Mover::P_Watch_Native_Window()
{
    QWindow* window = fForm->windowHandle();
    if (window == nullptr || window == fWatched_Window) {
        return;
    }
    if (fWatched_Window != nullptr) {
        fWatched_Window->removeEventFilter(this);
    }
    fWatched_Window = window;
    window->installEventFilter(this);
}

bool TvnForm_Mover::F_Is_Resizable() const
{
    return fIs_Resize_Edges && !fForm->isMaximized() && !fForm->isFullScreen()
           && fForm->minimumSize() != fForm->maximumSize();
}

bool TvnForm_Mover::F_Handle_Window_Mouse(QEvent* xcEvent)
{
    const QEvent::Type type = xcEvent->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(xcEvent);
    const QPoint global_pos = mouse->globalPosition().toPoint();
    switch (type) {
    case QEvent::MouseButtonPress: {
        if (mouse->button() != Qt::LeftButton || !F_Is_Resizable()) {
            return false;
        }
        const TRecord_Frame_Hit hit = F_Frame_Hit_Test(QRect(QPoint(0, 0), fForm->size()),
                                                       mouse->position().toPoint(), cResize_Grip, QRect(), {});
        if (hit._Edges == Qt::Edges()) {
            return false;
        }
        P_Start_Resize(hit._Edges, global_pos);
        return true;
    }
    case QEvent::MouseMove:
        // Qt sends a mouse move of its own when the window moves under the pointer; only the user's moves count.
        if (fIs_Move_Armed && xcEvent->spontaneous()) {
            if (mouse->buttons().testFlag(Qt::LeftButton)) {
                P_Begin_Armed_Move(global_pos);
            } else {
                fIs_Move_Armed = false;
            }
        } else if (aIs_Following_Mouse() && xcEvent->spontaneous()) {
            if (mouse->buttons().testFlag(Qt::LeftButton)) {
                P_Follow_Mouse(global_pos);
            } else {
                P_Stop_Following();
            }
        }
        return false;
    default:
        if (mouse->button() == Qt::LeftButton) {
            P_Stop_Following();
        }
        return false;
    }
}

void TvnForm_Mover::P_Follow_Mouse(const QPoint& xcGlobal_Pos)
{
    const QPoint travel = xcGlobal_Pos - fPress_Global_Pos;
    if (fIs_Moving) {
        fForm->move(fPress_Bounds.topLeft() + travel);
        return;
    }
    fForm->setGeometry(F_Resized_Bounds(fPress_Bounds, fEdges, travel, fForm->minimumSize(), fForm->maximumSize()));
}

void TvnForm_Mover::P_Stop_Following()
{
    fIs_Move_Armed = false;
    fIs_Moving = false;
    fEdges = Qt::Edges();
}

TvnForm_Mover* F_Form_Mover(QWidget* xcForm)
{
    if (xcForm == nullptr) {
        return nullptr;
    }
    auto* mover = xcForm->findChild<TvnForm_Mover*>(QString(), Qt::FindDirectChildrenOnly);
    return mover != nullptr ? mover : new TvnForm_Mover(xcForm);
}
