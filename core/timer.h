#pragma once
// The program's lightweight timer. Every timer runs on one shared hidden object (TvnTimerHandler), which exists
// while at least one timer exists; events arrive on the UI thread through the event loop.

#include <QObject>
#include <QHash>
#include <functional>

class TvnTimer;

class TvnTimerHandler : public QObject
{
public:
    // The shared handler, or nullptr when no timer exists.
    static TvnTimerHandler* F_Instance();

    int RefCount() const { return fRefCount; }
    int ActiveCount() const { return fActiveCount; }

    // The tests' clock: fires, once each, every armed timer whose interval is at most that many milliseconds, as
    // though that much time had passed since it was armed. How many fired.
    int F_Elapse(quint32 xcMilliseconds);

private:
    friend class TvnTimer;

    static TvnTimerHandler* AddTimer();
    static void RemoveTimer();

    // Arms a platform timer for the timer object; its id, or 0 when it could not be armed.
    int F_Set_Timer(TvnTimer* xcTimer, quint32 xcInterval);
    // Whether the platform timer existed and was killed.
    bool F_Kill_Timer(int xcId);

    void timerEvent(QTimerEvent* xcEvent) override;
    // Fires the live timer of the id; whether there was one.
    bool P_Dispatch(int xcId);

    int fRefCount = 0;
    int fActiveCount = 0;
    bool fIs_Dispatching = false;
    QHash<int, TvnTimer*> fTimers;
};

class TvnTimer
{
public:
    using TNotifyEvent = std::function<void(TvnTimer* xcSender)>;

    TvnTimer();
    TvnTimer(quint32 xcInterval, TNotifyEvent xcOnTimer);
    ~TvnTimer();
    TvnTimer(const TvnTimer&) = delete;
    TvnTimer& operator=(const TvnTimer&) = delete;

    bool Enabled() const { return FEnabled; }
    // True starts (or restarts) the period; False stops it.
    void setEnabled(bool xcValue);

    quint32 Interval() const { return FInterval; }
    // A running timer restarts with the new interval; 0 silences it while it stays enabled.
    void setInterval(quint32 xcValue);

    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    // Removing the handler of a running timer silences it while it stays enabled.
    void setOnTimer(TNotifyEvent xcValue);

    // Stops the timer before each event, so that it fires once.
    bool AutoDisable() const { return FAutoDisable; }
    void setAutoDisable(bool xcValue) { FAutoDisable = xcValue; }

    int Tag() const { return FTag; }
    void setTag(int xcValue) { FTag = xcValue; }

private:
    friend class TvnTimerHandler;

    void P_Start();
    void P_Stop();
    void P_Kill_Platform_Timer();
    void P_Fire();

    int FId = 0;  // the platform timer's id on the shared handler while armed
    bool FEnabled = false;
    quint32 FInterval = 1000;
    bool FAutoDisable = false;
    int FTag = 0;
    TNotifyEvent FOnTimer;
    TvnTimerHandler* fHandler = nullptr;
};
