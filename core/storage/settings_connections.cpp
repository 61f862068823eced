#include "core/storage/settings_connections.h"

#include "core/storage/sqlite_query.h"

#include <QFile>
#include <algorithm>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// As many files as the program's settings live in (its own, the family's, the programs' list), and one more.
constexpr size_t cKept_Connections = 4;

// Which file a path names: its device and inode.
struct TFile_Identity
{
    dev_t _Device = 0;
    ino_t _Inode = 0;

    bool operator==(const TFile_Identity&) const = default;
};

std::optional<TFile_Identity> F_File_Identity(const QString& xcd_File)
{
    struct stat status{};
    if (::stat(QFile::encodeName(xcd_File).constData(), &status) != 0) {
        return std::nullopt;
    }
    return TFile_Identity{status.st_dev, status.st_ino};
}

struct TKept_Connection
{
    QString _d_Database;
    TFile_Identity _File;
    TvnSQLite_Database _Connection;
};

// The most recently used first. The connections are used by this thread alone, as each was opened.
std::vector<std::unique_ptr<TKept_Connection>>& F_Kept()
{
    thread_local std::vector<std::unique_ptr<TKept_Connection>> kept;
    return kept;
}

}  // namespace

bool F_Use_Kept_Settings_Connection(TvnSQLite& xvStore, const QString& xcd_Database)
{
    auto& kept = F_Kept();
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& xcKept) {
        return xcKept->_d_Database == xcd_Database;
    });
    if (found == kept.end()) {
        return false;
    }
    if (F_File_Identity(xcd_Database) != (*found)->_File) {
        kept.erase(found);
        return false;
    }
    std::rotate(kept.begin(), found, found + 1);
    xvStore.P_Share_d_Database(xcd_Database, kept.front()->_Connection);
    return true;
}

void P_Keep_Settings_Connection(TvnSQLite& xvStore)
{
    TvnSQLite_Database& connection = xvStore.aDatabase();
    const std::optional<TFile_Identity> file = F_File_Identity(xvStore.ad_Database());
    if (!connection.F_Is_Open() || !file) {
        return;
    }
    auto& kept = F_Kept();
    std::erase_if(kept, [&](const auto& xcKept) { return xcKept->_d_Database == xvStore.ad_Database(); });
    auto entry = std::make_unique<TKept_Connection>();
    entry->_d_Database = xvStore.ad_Database();
    entry->_File = *file;
    entry->_Connection.P_Share(connection);
    kept.insert(kept.begin(), std::move(entry));
    if (kept.size() > cKept_Connections) {
        kept.resize(cKept_Connections);
    }
}

void P_Close_Kept_Settings_Connections()
{
    F_Kept().clear();
}
