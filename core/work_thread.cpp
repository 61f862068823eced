#include "core/work_thread.h"

#include "core/error_boundary.h"

#include <QCoreApplication>
#include <utility>

// What the queued calls reach; once the thread's object is freed, they find nothing and do nothing.
struct TvnWork_Thread::TShared
{
    TOn_End _On_End;
    QString _Context;
};

void TvnWork_Thread::P_Queue(const std::weak_ptr<TShared>& xcShared, std::function<void(TShared&)> xcCall)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [xcShared, call = std::move(xcCall)] {
            // Held for the call: the end may free the thread's object.
            if (const std::shared_ptr<TShared> shared = xcShared.lock()) {
                P_Guard([&] { call(*shared); }, shared->_Context);
            }
        },
        Qt::QueuedConnection);
}

TvnWork_Thread::TvnWork_Thread(std::function<void(const TPost& xcPost)> xcWork, TOn_End xcOn_End,
                               const QString& xcContext)
    : fShared(std::make_shared<TShared>(TShared{std::move(xcOn_End), xcContext}))
{
    const std::weak_ptr<TShared> shared = fShared;
    fThread = std::thread([shared, work = std::move(xcWork)] {
        const TPost post = [shared](std::function<void()> xcShow) {
            P_Queue(shared, [show = std::move(xcShow)](TShared&) { show(); });
        };
        std::exception_ptr error;
        try {
            work(post);
        } catch (...) {
            error = std::current_exception();
        }
        P_Queue(shared, [error](TShared& xvShared) {
            // Told once: the end may start new work or free this object.
            const TOn_End on_End = std::exchange(xvShared._On_End, nullptr);
            if (on_End) {
                on_End(error);
            }
        });
    });
}

TvnWork_Thread::~TvnWork_Thread()
{
    P_Wait();
}

void TvnWork_Thread::P_Wait()
{
    if (fThread.joinable()) {
        fThread.join();
    }
}
