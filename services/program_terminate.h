#pragma once
// TvnProgram_Terminate (gvnProgram_Terminate, owned by the data module) makes every shut-down orderly: asked to
// terminate, it stops the one-second tick, asks every other visible form to close and then closes the main window
// once no other form is left, checking every 300 ms.

#include <QObject>
#include <QPointer>
#include <memory>

class TvnTimer;

class TvnProgram_Terminate : public QObject
{
public:
    // Both flags off; the 300 ms poll, stopped.
    explicit TvnProgram_Terminate(QObject* xcOwner = nullptr);
    ~TvnProgram_Terminate() override;

    // True once the main window may close: set by the request when no other form had to be closed, and by the
    // poll when the last one has gone.
    bool aIs_Can_Terminate_Flag() const { return fIs_Can_Terminate; }
    // Whether no visible form other than the main window (gForm_Mother_Main) remains.
    bool aIs_Can_Terminate() const;
    bool aIs_Need_Terminate() const { return fIs_Need_Terminate; }
    // Stores the value; True sets gIs_Terminating, asks every visible form other than the main window to close
    // (the last screen form first; an error while closing one is passed over) and starts the poll.
    void P_Set_Is_Need_Terminate(bool xcIs_Need_Terminate);

    // The poll: once no other form is left, stops and closes the main window.
    void P_on_Timer_Poll();
    bool aIs_Polling() const;

private:
    bool fIs_Can_Terminate = false;
    bool fIs_Need_Terminate = false;
    std::unique_ptr<TvnTimer> fvnTimer;
};

inline QPointer<TvnProgram_Terminate> gvnProgram_Terminate;
