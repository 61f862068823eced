#pragma once
// The hosts table's two counts, read on a thread of their own while the main window is made and first painted:
// the list's first load takes them instead of counting every row while the user waits for the rows. Reading is
// all the threads do (the lower and the upper half of the ids at once, each on a connection of its own); the
// window's thread takes the first connection back with the counts.

#include "app/hosts/hosts_table.h"

#include <QString>
#include <future>
#include <memory>
#include <optional>

class TvnSQLite_Database;

class TvnHost_Counts_Ahead
{
public:
    // Starts counting the table of the database file, which must exist.
    explicit TvnHost_Counts_Ahead(QString xcd_Database);
    // Waits for the count.
    ~TvnHost_Counts_Ahead();
    TvnHost_Counts_Ahead(const TvnHost_Counts_Ahead&) = delete;
    TvnHost_Counts_Ahead& operator=(const TvnHost_Counts_Ahead&) = delete;

    // The counts, once read, when they are of that database and no connection has changed it since they were
    // read; else nothing (the table could not be read, or it has changed), and the caller counts for itself.
    std::optional<THost_Entry_Counts> F_Take(const QString& xcd_Database);

private:
    struct TRead;
    QString fd_Database;
    std::future<std::unique_ptr<TRead>> fRead;
};
