#pragma once
// TvnForm_Mover: moves and resizes a frameless form with the mouse. A move or resize is handed to the window
// system (QWindow::startSystemMove, startSystemResize); where the window system refuses, the mover follows the
// mouse itself until the left button is released: a move shifts the form by the mouse's travel, a resize moves
// the dragged edges by it within the form's minimum and maximum size. A move starts on the first motion with the
// left button held, not on the press: a click whose release comes before the window manager's grab would leave
// the window following the pointer.
//
// The mover watches the mouse on the form's native window, before any control sees it, so a drag runs on
// whatever control it started from. With edge resizing on, a left press within the grip of a side of a form that
// is neither maximised nor of fixed size starts a resize of those sides and reaches no control.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWindow>
#include <functional>

class QWidget;

class TvnForm_Mover : public QObject
{
    Q_OBJECT

public:
    // The width of the band along each side in which a press starts a resize.
    static constexpr int cResize_Grip = 4;

    // A mover of the form, owned by it.
    explicit TvnForm_Mover(QWidget* xcForm);

    // The left button was pressed at the global point to move the form: the move starts on the first motion with
    // the button held; a release first moves nothing.
    void P_Start_Move(const QPoint& xcGlobal_Pos);
    bool aIs_Move_Armed() const { return fIs_Move_Armed; }
    // What hands a move to the window system (QWindow::startSystemMove unless replaced): true when it took it.
    void P_Set_System_Move(std::function<bool(QWindow*)> xcSystem_Move) { fSystem_Move = std::move(xcSystem_Move); }
    // Starts resizing the form by the edges with the mouse pressed at the global point.
    void P_Start_Resize(Qt::Edges xcEdges, const QPoint& xcGlobal_Pos);
    // Whether the mover follows the mouse itself (the window system refused the drag) until the release.
    bool aIs_Following_Mouse() const { return fEdges != Qt::Edges() || fIs_Moving; }

    bool aIs_Resize_Edges() const { return fIs_Resize_Edges; }
    void P_Set_Is_Resize_Edges(bool xcValue) { fIs_Resize_Edges = xcValue; }

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    void P_Watch_Native_Window();
    bool F_Is_Resizable() const;
    // Press, move and release on the native window; true when the event is used up.
    bool F_Handle_Window_Mouse(QEvent* xcEvent);
    // The first motion after P_Start_Move: the window system takes the move, or the mover follows the mouse.
    void P_Begin_Armed_Move(const QPoint& xcGlobal_Pos);
    void P_Follow_Mouse(const QPoint& xcGlobal_Pos);
    void P_Stop_Following();

    QWidget* fForm;
    QPointer<QWindow> fWatched_Window;
    bool fIs_Resize_Edges = false;
    bool fIs_Moving = false;
    bool fIs_Move_Armed = false;
    std::function<bool(QWindow*)> fSystem_Move = [](QWindow* xcWindow) { return xcWindow->startSystemMove(); };
    Qt::Edges fEdges;
    QPoint fPress_Global_Pos;
    QRect fPress_Bounds;
};

// The mover of the form: the one it owns, made on first use; nullptr for no form.
TvnForm_Mover* F_Form_Mover(QWidget* xcForm);
