/*
 * Runs a window listener inside a QThread and hands what it receives to the thread of the test.
 * The constructor starts run and waits on a semaphore, run stores whether listening worked and
 * enters its event loop, and callbacks and getters share the fields under one mutex.
 */
#include "tests/services/recording_window.h"

#include "services/messenger.h"

namespace vntest {

TRecording_Window::TRecording_Window(const QString& xcProgram_Name)
    : fClass_Name(F_Main_Window_Class_Of(xcProgram_Name))
{
    start();
    fStarted.acquire();
}

TRecording_Window::~TRecording_Window()
{
    // The thread must have ended before the fields that run and its callbacks use are destroyed.
    quit();
    wait();
}

bool TRecording_Window::F_Is_Listening() const
{
    QMutexLocker locker(&fMutex);
    return fIs_Listening;
}

QList<TRecord_Application_Protocol> TRecording_Window::F_Records() const
{
    QMutexLocker locker(&fMutex);
    return fRecords;
}

int TRecording_Window::F_Front_Requests() const
{
    QMutexLocker locker(&fMutex);
    return fFront_Requests;
}

void TRecording_Window::run()
{
    TWindow_Listener listener(fClass_Name);
    listener.aOn_Copy_Data = [this](TCopy_Data_Message& xvMessage) {
        const std::optional<TRecord_Application_Protocol> record =
            TvnCommunicate_Application::F_Receive(xvMessage);
        QMutexLocker locker(&fMutex);
        if (xvMessage._dwData == 0 && record) {
            fRecords.append(*record);
        }
    };
    listener.aOn_Bring_To_Front = [this] {
        QMutexLocker locker(&fMutex);
        ++fFront_Requests;
    };
    {
        QMutexLocker locker(&fMutex);
        fIs_Listening = listener.F_Listen();
    }
    fStarted.release();
    exec();
}

}  // namespace vntest
