#include "core/timer.h"

#include "core/error_boundary.h"

#include <QTimerEvent>

namespace {
TvnTimerHandler* gTimer_Handler = nullptr;
}

TvnTimerHandler* TvnTimerHandler::F_Instance()
{
    return gTimer_Handler;
}

TvnTimerHandler* TvnTimerHandler::AddTimer()
{
    if (!gTimer_Handler) {
        gTimer_Handler = new TvnTimerHandler;
    }
    ++gTimer_Handler->fRefCount;
    return gTimer_Handler;
}

void TvnTimerHandler::RemoveTimer()
{
    if (!gTimer_Handler) {
        return;
    }
    if (gTimer_Handler->fRefCount > 0) {
        --gTimer_Handler->fRefCount;
    }
    if (gTimer_Handler->fRefCount == 0) {
        // The last timer may be freed by its own event handler, while the shared object is still dispatching.
        if (gTimer_Handler->fIs_Dispatching) {
            gTimer_Handler->deleteLater();
        } else {
            delete gTimer_Handler;
        }
        gTimer_Handler = nullptr;
    }
}

int TvnTimerHandler::F_Set_Timer(TvnTimer* xcTimer, quint32 xcInterval)
{
    const int id = startTimer(static_cast<int>(xcInterval), Qt::PreciseTimer);
    if (id != 0) {
        fTimers.insert(id, xcTimer);
        ++fActiveCount;
    }
    return id;
}

bool TvnTimerHandler::F_Kill_Timer(int xcId)
{
    if (xcId == 0 || !fTimers.remove(xcId)) {
        return false;
    }
    killTimer(xcId);
    if (fActiveCount > 0) {
        --fActiveCount;
    }
    return true;
}

void TvnTimerHandler::timerEvent(QTimerEvent* xcEvent)
{
    P_Dispatch(xcEvent->timerId());
}

bool TvnTimerHandler::P_Dispatch(int xcId)
{
    // An id that no longer belongs to a live timer is ignored.
    TvnTimer* timer = fTimers.value(xcId);
    if (!timer) {
        return false;
    }
    const bool was_dispatching = fIs_Dispatching;
    fIs_Dispatching = true;
    timer->P_Fire();
    fIs_Dispatching = was_dispatching;
    return true;
}

int TvnTimerHandler::F_Elapse(quint32 xcMilliseconds)
{
    QList<int> due;
    for (auto it = fTimers.cbegin(); it != fTimers.cend(); ++it) {
        if (it.value()->Interval() <= xcMilliseconds) {
            due.append(it.key());
        }
    }
    // A handler may free other timers (or this handler, with the last one): each id is looked up again.
    int fired = 0;
    for (const int id : std::as_const(due)) {
        if (gTimer_Handler != this) {
            break;
        }
        fired += P_Dispatch(id) ? 1 : 0;
    }
    return fired;
}

TvnTimer::TvnTimer() : fHandler(TvnTimerHandler::AddTimer()) {}

TvnTimer::TvnTimer(quint32 xcInterval, TNotifyEvent xcOnTimer)
    : FInterval(xcInterval), FOnTimer(std::move(xcOnTimer)), fHandler(TvnTimerHandler::AddTimer())
{
}

TvnTimer::~TvnTimer()
{
    if (FEnabled) {
        P_Stop();
    }
    P_Kill_Platform_Timer();
    TvnTimerHandler::RemoveTimer();
}

void TvnTimer::setEnabled(bool xcValue)
{
    if (xcValue) {
        P_Start();
    } else {
        P_Stop();
    }
}

void TvnTimer::setInterval(quint32 xcValue)
{
    if (xcValue == FInterval) {
        return;
    }
    FInterval = xcValue;
    if (!FEnabled) {
        return;
    }
    if (FInterval == 0) {
        P_Kill_Platform_Timer();
    } else {
        P_Start();
    }
}

void TvnTimer::setOnTimer(TNotifyEvent xcValue)
{
    FOnTimer = std::move(xcValue);
    if (!FOnTimer && FEnabled) {
        P_Kill_Platform_Timer();
    }
}

void TvnTimer::P_Start()
{
    if (FInterval == 0) {
        return;
    }
    if (FEnabled) {
        P_Stop();
    }
    if (!fHandler) {
        return;
    }
    FId = fHandler->F_Set_Timer(this, FInterval);
    FEnabled = FId != 0;
}

void TvnTimer::P_Stop()
{
    FEnabled = false;
    P_Kill_Platform_Timer();
}

void TvnTimer::P_Kill_Platform_Timer()
{
    if (fHandler && FId != 0) {
        fHandler->F_Kill_Timer(FId);
    }
    FId = 0;
}

void TvnTimer::P_Fire()
{
    if (FAutoDisable) {
        P_Stop();
    }
    if (FOnTimer) {
        // The handler may free this timer; copy it first and touch nothing afterwards.
        const TNotifyEvent handler = FOnTimer;
        P_Guard([&] { handler(this); }, QStringLiteral("TvnTimer.OnTimer"));
    }
}
