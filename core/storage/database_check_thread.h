#pragma once
// TvnDatabase_Check_Thread: the check of every page of the program's database files while it runs, read on a
// thread of its own with connections of its own, so that the window goes on answering while a large file is read.
// Each file's result comes back to the thread that started the check, one queued call a file, inside the error
// boundary: there the damage found is noted and shown (P_Report_Check_While_Running). Freeing the check waits for
// the file being read and drops the results not yet reported.

#include "core/storage/damaged_database.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class TvnDatabase_Check_Thread
{
public:
    using TOn_Checked = std::function<void(const QString& xcd_Database, const TRecord_Database_Check& xcCheck)>;
    // Starts checking the files in order; xcOn_Checked runs on the starting thread for each.
    TvnDatabase_Check_Thread(const QStringList& xcd_Databases, TOn_Checked xcOn_Checked);
    ~TvnDatabase_Check_Thread();
    TvnDatabase_Check_Thread(const TvnDatabase_Check_Thread&) = delete;
    TvnDatabase_Check_Thread& operator=(const TvnDatabase_Check_Thread&) = delete;

    // Whether every file's result has been reported.
    bool aIs_Done() const { return fReported == fCount; }

private:
    // Lives on the starting thread: the queued results are delivered to it, and die with it.
    std::unique_ptr<QObject> fReceiver;
    TOn_Checked fOn_Checked;
    int fCount = 0;
    int fReported = 0;
    std::atomic<bool> fIs_Stopping{false};
    std::thread fThread;
};
