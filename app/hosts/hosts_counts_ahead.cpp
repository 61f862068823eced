#include "app/hosts/hosts_counts_ahead.h"

#include "app/hosts/hosts_id_stretches.h"
#include "core/storage/sqlite_engine.h"

#include <QScopeGuard>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace {
// The table is counted in about this many stretches of ids, each taken by whichever thread is free first.
constexpr int cMost_Stretches = 32;

// The count of changes that other connections have made to the database, as this connection sees it.
int F_Data_Version(TvnSQLite_Database& xvDatabase)
{
    const auto statement = xvDatabase.F_Prepare(QStringLiteral("PRAGMA data_version"));
    return statement->F_Step() ? statement->F_Column_Integer(0) : -1;
}

THost_Entry_Counts operator+(const THost_Entry_Counts& xcLeft, const THost_Entry_Counts& xcRight)
{
    return {xcLeft._Total + xcRight._Total, xcLeft._In_Use + xcRight._In_Use};
}
}  // namespace

// The stretches of ids still to count, taken one at a time by the counting threads and by the thread that waits for
// the counts.
struct TvnHost_Counts_Ahead::TStretches
{
    void P_Set(std::vector<std::pair<qint64, qint64>> xvStretches)
    {
        {
            const std::lock_guard lock(_Mutex);
            _Stretches = std::move(xvStretches);
            _Is_Known = true;
        }
        _Known.notify_all();
    }

    // Nothing to take (the table is empty, or could not be read), unless the stretches are already known.
    void P_Set_None()
    {
        {
            const std::lock_guard lock(_Mutex);
            _Is_Known = true;
        }
        _Known.notify_all();
    }

    // The ids of the next stretch not yet taken, once the stretches are known; nothing when every one is taken.
    std::optional<std::pair<qint64, qint64>> F_Next()
    {
        std::unique_lock lock(_Mutex);
        _Known.wait(lock, [this] { return _Is_Known; });
        if (_Next >= _Stretches.size()) {
            return std::nullopt;
        }
        return _Stretches[_Next++];
    }

    // Counts stretch after stretch until none is left.
    THost_Entry_Counts F_Count_Rest(TvnSQLite_Database& xvDatabase)
    {
        THost_Entry_Counts counts;
        while (const std::optional<std::pair<qint64, qint64>> ids = F_Next()) {
            counts = counts + F_Count_Host_Entries_Between(xvDatabase, ids->first, ids->second);
        }
        return counts;
    }

    std::mutex _Mutex;
    std::condition_variable _Known;
    bool _Is_Known = false;
    // Nothing to take until they are known.
    std::vector<std::pair<qint64, qint64>> _Stretches;
    size_t _Next = 0;
};

struct TvnHost_Counts_Ahead::TRead
{
    TvnSQLite_Database _Database;
    int _Data_Version = -1;
    THost_Entry_Counts _Counts;
};

int TvnHost_Counts_Ahead::F_Threads_Here()
{
    // The window's thread is busy while the table is counted, and counts what is left once it needs the counts: on
    // two CPUs or fewer a second counting thread would only take turns with the other two.
    return QThread::idealThreadCount() > 2 ? 2 : 1;
}

TvnHost_Counts_Ahead::TvnHost_Counts_Ahead(QString xcd_Database, int xcThreads)
    : fd_Database(std::move(xcd_Database)), fStretches(std::make_shared<TStretches>())
{
    fRead = std::async(
        std::launch::async, [d_Database = fd_Database, stretches = fStretches, xcThreads]() -> std::unique_ptr<TRead> {
            // However the count ends, the stretches are known then: the thread that takes the counts never waits for
            // them in vain.
            const auto known = qScopeGuard([&stretches] { stretches->P_Set_None(); });
            // A table that cannot be read here is read by the first load itself, which shows why it cannot.
            try {
                auto read = std::make_unique<TRead>();
                read->_Database.P_Open_For_One_Pass(d_Database);
                read->_Data_Version = F_Data_Version(read->_Database);
                const std::optional<std::pair<qint64, qint64>> ids = F_Host_Entry_Id_Range(read->_Database);
                if (!ids) {
                    return read;
                }
                stretches->P_Set(F_Host_Id_Stretches(read->_Database, ids->first, ids->second, cMost_Stretches));
                std::vector<std::future<THost_Entry_Counts>> helpers;
                for (int thread = 1; thread < xcThreads; ++thread) {
                    helpers.push_back(std::async(std::launch::async, [d_Database, stretches] {
                        TvnSQLite_Database database;
                        database.P_Open_For_One_Pass(d_Database);
                        return stretches->F_Count_Rest(database);
                    }));
                }
                read->_Counts = stretches->F_Count_Rest(read->_Database);
                for (std::future<THost_Entry_Counts>& helper : helpers) {
                    read->_Counts = read->_Counts + helper.get();
                }
                return read;
            } catch (...) {
                return nullptr;
            }
        });
}

TvnHost_Counts_Ahead::~TvnHost_Counts_Ahead()
{
    if (fRead.valid()) {
        fRead.wait();
    }
    if (fClose.valid()) {
        fClose.wait();
    }
}

std::optional<THost_Entry_Counts> TvnHost_Counts_Ahead::F_Take(const QString& xcd_Database,
                                                               TvnSQLite_Database& xvHelping)
{
    if (!fRead.valid()) {
        return std::nullopt;
    }
    // What the threads have not yet taken is counted here meanwhile, on this thread's own connection, instead of
    // waiting for them. A change made since the threads began is seen below, whichever connection read what.
    THost_Entry_Counts counted_Here;
    bool is_Counted_Here = xcd_Database == fd_Database;
    try {
        if (is_Counted_Here) {
            counted_Here = fStretches->F_Count_Rest(xvHelping);
        }
    } catch (...) {
        is_Counted_Here = false;
    }
    // The thread is done with the connection once its result is handed over: from here on it is this thread's.
    std::unique_ptr<TRead> read = fRead.get();
    std::optional<THost_Entry_Counts> counts;
    if (read != nullptr && is_Counted_Here) {
        try {
            if (F_Data_Version(read->_Database) == read->_Data_Version) {
                counts = read->_Counts + counted_Here;
            }
        } catch (...) {
            counts.reset();
        }
    }
    // Closing the connection (its pages let go) is done on a thread of its own while the rows are read and painted.
    if (read != nullptr) {
        fClose = std::async(std::launch::async, [read = std::move(read)]() mutable { read.reset(); });
    }
    return counts;
}
