/*
 * Checks database files one after another on a worker thread and hands each result to a callback
 * on the thread that built the object. Results travel as queued calls to a receiver living on that
 * thread, so its event loop must run for them to arrive, and the object should be destroyed there
 * too.
 */
#include "core/storage/database_check_thread.h"

#include "core/error_boundary.h"

#include <utility>

TvnDatabase_Check_Thread::TvnDatabase_Check_Thread(const QStringList& xcd_Databases, TOn_Checked xcOn_Checked)
    : fReceiver(std::make_unique<QObject>()),
      fOn_Checked(std::move(xcOn_Checked)),
      fCount(static_cast<int>(xcd_Databases.size()))
{
    QObject* receiver = fReceiver.get();
    fThread = std::thread([this, receiver, xcd_Databases] {
        for (const QString& file : xcd_Databases) {
            if (fIs_Stopping) {
                return;
            }
            const TRecord_Database_Check check = F_Check_Database(file, TEnum_Database_Check_Depth::cd_Every_Page);
            QMetaObject::invokeMethod(
                receiver,
                [this, file, check] {
                    // Counted on the receiver's thread, not by the worker, so a plain int is
                    // enough.
                    ++fReported;
                    P_Guard([&] { fOn_Checked(file, check); },
                            QStringLiteral("TvnDatabase_Check_Thread.On_Checked"));
                },
                Qt::QueuedConnection);
        }
    });
}

TvnDatabase_Check_Thread::~TvnDatabase_Check_Thread()
{
    // The worker looks at the flag only between files. It posts through a raw pointer to the
    // receiver, so the join must come before the receiver is freed.
    fIs_Stopping = true;
    if (fThread.joinable()) {
        fThread.join();
    }
    // The results still queued go with their receiver.
    fReceiver.reset();
}
