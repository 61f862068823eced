#pragma once
// TvnSize_Move_Watch: tells when a move or resize of a shown form starts and when it has ended, in place of the
// system's enter/exit size-move messages (a window moved by the window manager reports only its new places). The
// first move or resize of the shown form starts a size-move; it ends once the form has kept its place and size
// for cSettle_Milliseconds. The program's own moves and resizes of a shown form count as well.
//
// The base form's use: start -> hide the attached children; end -> the limiter's target becomes the form's Left
// and Top, the attached children are placed again, the placement is saved.

#include "core/timer.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class TvnSize_Move_Watch : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 cSettle_Milliseconds = 250;

    // Watches the form (and belongs to it).
    explicit TvnSize_Move_Watch(QWidget* xcForm);

    bool aIs_In_Size_Move() const { return fIs_In_Size_Move; }
    std::function<void()> aOn_Enter_Size_Move;
    std::function<void()> aOn_Exit_Size_Move;

protected:
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    void P_Exit_Size_Move();

    QPointer<QWidget> fForm;
    bool fIs_In_Size_Move = false;
    TvnTimer fSettle_Timer;
};
