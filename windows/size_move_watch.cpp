#include "windows/size_move_watch.h"

#include <QEvent>
#include <QWidget>

TvnSize_Move_Watch::TvnSize_Move_Watch(QWidget* xcForm)
    : QObject(xcForm), fForm(xcForm), fSettle_Timer(cSettle_Milliseconds, [this](TvnTimer*) { P_Exit_Size_Move(); })
{
    fSettle_Timer.setAutoDisable(true);
    if (xcForm) {
        xcForm->installEventFilter(this);
    }
}

bool TvnSize_Move_Watch::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    const bool is_size_move = xcEvent->type() == QEvent::Move || xcEvent->type() == QEvent::Resize;
    if (xcWatched == fForm && is_size_move && fForm->isVisible()) {
        if (!fIs_In_Size_Move) {
            fIs_In_Size_Move = true;
            if (aOn_Enter_Size_Move) {
                aOn_Enter_Size_Move();
            }
        }
        fSettle_Timer.setEnabled(true);
    }
    return QObject::eventFilter(xcWatched, xcEvent);
}

void TvnSize_Move_Watch::P_Exit_Size_Move()
{
    fIs_In_Size_Move = false;
    if (aOn_Exit_Size_Move) {
        aOn_Exit_Size_Move();
    }
}
