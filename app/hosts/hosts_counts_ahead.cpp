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

// The table's counts, the upper half of its ids counted on a thread and connection of their own meanwhile: the
// two halves take half the time of one pass.
THost_Entry_Counts F_Count_In_Two_Halves(TvnSQLite_Database& xvDatabase, const QString& xcd_Database)
{
    const std::optional<std::pair<qint64, qint64>> ids = F_Host_Entry_Id_Range(xvDatabase);
    if (!ids || ids->first == ids->second) {
        return F_Count_Host_Entries(xvDatabase);
    }
    // Halfway between the ends, reckoned without overflow whatever their signs.
    const qint64 middle = ids->first + static_cast<qint64>((static_cast<quint64>(ids->second) -
                                                            static_cast<quint64>(ids->first)) / 2);
    auto upper = std::async(std::launch::async, [xcd_Database, middle, last = ids->second] {
        TvnSQLite_Database database;
        database.P_Open(xcd_Database);
        return F_Count_Host_Entries_Between(database, middle + 1, last);
    });
    const THost_Entry_Counts lower = F_Count_Host_Entries_Between(xvDatabase, ids->first, middle);
    const THost_Entry_Counts higher = upper.get();
    return {lower._Total + higher._Total, lower._In_Use + higher._In_Use};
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
            read->_Counts = F_Count_In_Two_Halves(read->_Database, d_Database);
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
