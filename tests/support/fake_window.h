#pragma once
// Plays another program's main window: listens on the local socket named as a window class in the runtime
// folder, on a thread of its own (the caller blocks while it waits for the answer), records the kind of every
// request and answers each with a set result.

#include <QList>
#include <QMutex>
#include <QString>
#include <QSemaphore>
#include <QThread>

namespace vntest {

class TFake_Window : public QThread
{
public:
    // Listens before the constructor returns.
    explicit TFake_Window(const QString& xcClass_Name, quint32 xcResult = 0);
    ~TFake_Window() override;

    bool F_Is_Listening() const;
    // The kinds received so far, in order; a connection that sent no kind adds nothing.
    QList<quint32> F_Kinds() const;

protected:
    void run() override;

private:
    void P_Add_Kind(quint32 xcKind);

    const QString fd_Socket;
    const quint32 fResult;
    mutable QMutex fMutex;
    QList<quint32> fKinds;
    bool fIs_Listening = false;
    QSemaphore fStarted;
};

}  // namespace vntest
