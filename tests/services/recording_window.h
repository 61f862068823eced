#pragma once
// Plays a family program's main window inside the test program: a window listener on a thread of its own (a
// sender blocks until the answer comes), recording the family records it receives and answering each with 0.

#include "platform/window_listener.h"
#include "services/application_protocol.h"

#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>

namespace vntest {

class TRecording_Window : public QThread
{
public:
    // Listens at the main-window class of the program before the constructor returns.
    explicit TRecording_Window(const QString& xcProgram_Name);
    ~TRecording_Window() override;

    bool F_Is_Listening() const;
    // The family records received so far, in order.
    QList<TRecord_Application_Protocol> F_Records() const;
    int F_Front_Requests() const;

protected:
    void run() override;

private:
    const QString fClass_Name;
    mutable QMutex fMutex;
    QList<TRecord_Application_Protocol> fRecords;
    int fFront_Requests = 0;
    bool fIs_Listening = false;
    QSemaphore fStarted;
};

}  // namespace vntest
