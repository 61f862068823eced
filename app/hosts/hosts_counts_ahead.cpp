#include "app/hosts/hosts_counts_ahead.h"

#include "core/storage/sqlite_engine.h"

#include <utility>

namespace {
// The count of changes that other connections have made to the database, as this connection sees it.
int F_Data_Version(TvnSQLite_Database& xvDatabase)
{
    const auto statement = xvDatabase.F_Prepare(QStringLiteral("PRAGMA data_version"));
    return statement->F_Step() ? statement->F_Column_Integer(0) : -1;
}
}  // namespace

struct TvnHost_Counts_Ahead::TRead
{
    TvnSQLite_Database _Database;
    int _Data_Version = -1;
    THost_Entry_Counts _Counts;
};

TvnHost_Counts_Ahead::TvnHost_Counts_Ahead(QString xcd_Database)
    : fd_Database(std::move(xcd_Database))
{
    fRead = std::async(std::launch::async, [d_Database = fd_Database]() -> std::unique_ptr<TRead> {
        // A table that cannot be read here is read by the first load itself, which shows why it cannot.
        try {
            auto read = std::make_unique<TRead>();
            read->_Database.P_Open(d_Database);
            read->_Data_Version = F_Data_Version(read->_Database);
            read->_Counts = F_Count_Host_Entries(read->_Database);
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
}

std::optional<THost_Entry_Counts> TvnHost_Counts_Ahead::F_Take(const QString& xcd_Database)
{
    if (!fRead.valid()) {
        return std::nullopt;
    }
    // The thread is done with the connection once its result is handed over: from here on it is this thread's.
    const std::unique_ptr<TRead> read = fRead.get();
    if (read == nullptr || xcd_Database != fd_Database) {
        return std::nullopt;
    }
    try {
        if (F_Data_Version(read->_Database) != read->_Data_Version) {
            return std::nullopt;
        }
    } catch (...) {
        return std::nullopt;
    }
    return read->_Counts;
}
