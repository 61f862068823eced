// The floor of one add and of one check-box switch, in a fresh process: one INSERT, then one UPDATE, of the hosts
// table with the program's connection settings (synchronous=FULL, the rollback journal), each followed by the
// program's atomic write (temporary file synced, rename, folder synced, the bytes in the program's pieces) of the
// hosts file's bytes as the program last wrote them, over a copy beside the hosts file. The copy was written by an
// earlier process (the driver makes it once, then each run's switch), as the hosts file the program's first change
// replaces was: a write of the same file just before the timed one would hand the timed one the pages it had just
// freed, which the program's first change never finds. With --idle-ms the add waits that long first, as the
// program's first add waits out its idle time: the disk's first flush after a quiet spell carries what every other
// process wrote meanwhile, and both adds must meet the same.
//
// With --delete-all, the floor of delete all instead: every row deleted with one DELETE, the file made small again
// with VACUUM, then the program's atomic write of the hosts file's bytes as the program's delete all wrote them
// (--emptied), over the hosts file with every entry, as the program's delete all replaces it.
//
//   change_floor --database <file> --hosts <file> --results <file> [--idle-ms <ms>]
//   change_floor --delete-all --database <file> --hosts <file> --emptied <file> --results <file>
//
// The results: the add and the switch, or delete all, in milliseconds.

#include "bench/bench_child.h"
#include "core/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <sqlite3.h>
#include <unistd.h>

namespace {

void P_Execute(sqlite3* xvHandle, const char* xcStatement)
{
    if (sqlite3_exec(xvHandle, xcStatement, nullptr, nullptr, nullptr) != SQLITE_OK) {
        qFatal("%s: %s", xcStatement, sqlite3_errmsg(xvHandle));
    }
}

// Runs the statement with its text values bound in order.
void P_Run(sqlite3* xvHandle, const char* xcStatement, const QList<QByteArray>& xcValues)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(xvHandle, xcStatement, -1, &statement, nullptr) != SQLITE_OK) {
        qFatal("%s: %s", xcStatement, sqlite3_errmsg(xvHandle));
    }
    for (int index = 0; index < xcValues.size(); ++index) {
        sqlite3_bind_text(statement, index + 1, xcValues[index].constData(), static_cast<int>(xcValues[index].size()),
                          SQLITE_STATIC);
    }
    if (sqlite3_step(statement) != SQLITE_DONE || sqlite3_changes(xvHandle) != 1) {
        qFatal("%s: %s", xcStatement, sqlite3_errmsg(xvHandle));
    }
    sqlite3_finalize(statement);
}

// The bytes go to the file in pieces of 256 KB, as the program writes its rewrites, straight from the buffer the
// file was read into: one write of the whole 9 MB or 47 MB is slower, and far less steady, than the same bytes in
// pieces (the system makes the file's pages in other sizes), so a floor written whole would flatter the program.
void P_Atomic_Write(const QString& xcd_File, const QByteArray& xcBytes)
{
    constexpr qsizetype cPiece_Bytes = 256 * 1024;
    const auto write_Pieces = [&](QIODevice& xvFile) {
        for (qsizetype at = 0; at < xcBytes.size(); at += cPiece_Bytes) {
            const qint64 count = std::min(cPiece_Bytes, xcBytes.size() - at);
            if (xvFile.write(xcBytes.constData() + at, count) != count) {
                qFatal("the write of %s stopped short", qPrintable(xcd_File));
            }
        }
    };
    if (!F_Save_To_File(xcd_File, write_Pieces)) {
        qFatal("the write of %s failed", qPrintable(xcd_File));
    }
}

double F_Since_ms(qint64 xcStart_ns)
{
    return static_cast<double>(F_Monotonic_ns() - xcStart_ns) / 1e6;
}

// The database opened for writing, synced fully as the program's connection is.
sqlite3* F_Open_As_Program(const QString& xcd_Database)
{
    sqlite3* handle = nullptr;
    if (sqlite3_open(QFile::encodeName(xcd_Database).constData(), &handle) != SQLITE_OK) {
        qFatal("cannot open %s", qPrintable(xcd_Database));
    }
    P_Execute(handle, "PRAGMA synchronous=FULL;");
    return handle;
}

// Every row deleted, the file made small again and the hosts file without entries written, timed.
int F_Delete_All(const QStringList& xcArguments)
{
    const QString d_hosts = F_Argument(xcArguments, QStringLiteral("--hosts"));
    const QByteArray emptied = F_Read_File_If_Exists(F_Argument(xcArguments, QStringLiteral("--emptied"))).value_or(QByteArray());
    sqlite3* handle = F_Open_As_Program(F_Argument(xcArguments, QStringLiteral("--database")));
    const qint64 start = F_Monotonic_ns();
    P_Execute(handle, "DELETE FROM vnHost_Manager;");
    P_Execute(handle, "VACUUM;");
    P_Atomic_Write(d_hosts, emptied);
    const double deleted = F_Since_ms(start);
    sqlite3_close(handle);
    P_Write_Results(F_Argument(xcArguments, QStringLiteral("--results")),
                    {QStringLiteral("delete_all_ms %1").arg(deleted, 0, 'f', 3)});
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--delete-all"))) {
        return F_Delete_All(arguments);
    }
    const QString d_hosts = F_Argument(arguments, QStringLiteral("--hosts"));
    const QByteArray bytes = F_Read_File_If_Exists(d_hosts).value_or(QByteArray());
    const QString d_copy = d_hosts + QStringLiteral(".floor");
    if (!QFile::exists(d_copy)) {
        qFatal("the driver makes %s before the first run", qPrintable(d_copy));
    }

    sqlite3* handle = F_Open_As_Program(F_Argument(arguments, QStringLiteral("--database")));
    P_Execute(handle, "PRAGMA count_changes=off;");
    P_Execute(handle, "PRAGMA legacy_file_format=off;");
    // An id of this process's own, after every seeded one.
    const QByteArray id = QByteArray::number(2000000000LL + getpid());
    if (const std::optional<QString> idle = F_Option(arguments, QStringLiteral("--idle-ms"))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(idle->toLongLong()));
    }

    qint64 start = F_Monotonic_ns();
    P_Run(handle, "INSERT INTO vnHost_Manager (_Unique_ID, _IP, _Domain, _Is_Use) VALUES (?, ?, ?, '1')",
          {id, "10.250.0.1", "floor.example.com"});
    P_Atomic_Write(d_copy, bytes);
    const double add = F_Since_ms(start);

    start = F_Monotonic_ns();
    P_Run(handle, "UPDATE vnHost_Manager SET _IP = ?, _Domain = ?, _Is_Use = '0' WHERE _Unique_ID = ?",
          {"10.250.0.1", "floor.example.com", id});
    P_Atomic_Write(d_copy, bytes);
    const double switched = F_Since_ms(start);
    sqlite3_close(handle);

    P_Write_Results(F_Argument(arguments, QStringLiteral("--results")),
                    {QStringLiteral("add_ms %1").arg(add, 0, 'f', 3), QStringLiteral("switch_ms %1").arg(switched, 0, 'f', 3)});
    return 0;
}
