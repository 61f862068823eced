#pragma once
// The hosts table's two counts, read on a thread of their own while the main window is made and first painted:
// the list's first load takes them instead of counting every row while the user waits for the rows. Reading is
// all the threads do (where there are CPUs to spare, two threads, each on a connection of its own), stretch of ids
// after stretch; the window's thread counts the stretches still left when it needs the counts, and takes the first
// connection back with them. The threads' connections keep a few pages each (a count reads every page once), so
// that they hold no cache's room and do not grow their heaps beside the window's thread while it makes the window.

#include "app/hosts/hosts_table.h"

#include <QString>
#include <future>
#include <memory>
#include <optional>

class TvnSQLite_Database;

class TvnHost_Counts_Ahead
{
public:
    // How many threads count the table on this machine: two when the process may run on more than two CPUs.
    static int F_Threads_Here();
    // Starts counting the table of the database file, which must exist, on that many threads.
    explicit TvnHost_Counts_Ahead(QString xcd_Database, int xcThreads = F_Threads_Here());
    // Waits for the count, and for its connection's closing once taken.
    ~TvnHost_Counts_Ahead();
    TvnHost_Counts_Ahead(const TvnHost_Counts_Ahead&) = delete;
    TvnHost_Counts_Ahead& operator=(const TvnHost_Counts_Ahead&) = delete;

    // The counts, once read, when they are of that database and no connection has changed it since they were
    // read; else nothing (the table could not be read, or it has changed), and the caller counts for itself. The
    // counts are taken once. What the threads have not yet begun to count is counted meanwhile on the caller's
    // connection to that database (xvHelping), rather than waited for.
    std::optional<THost_Entry_Counts> F_Take(const QString& xcd_Database, TvnSQLite_Database& xvHelping);

private:
    struct TStretches;
    struct TRead;
    QString fd_Database;
    std::shared_ptr<TStretches> fStretches;
    std::future<std::unique_ptr<TRead>> fRead;
    // The taken connection's closing.
    std::future<void> fClose;
};
