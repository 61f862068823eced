#include "core/storage/sqlite_engine.h"

#include "core/errors.h"
#include "core/private_modes.h"

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <sqlite3.h>

namespace {

// How long a connection waits for another connection's lock before the engine reports the file busy.
int gBusy_Timeout_ms = cDefault_SQLite_Busy_Timeout_ms;

[[noreturn]] void P_Raise(const QString& xcMessage, int xcResult)
{
    if (xcResult == SQLITE_CANTOPEN) {
        throw ESQLite_Open_Error(xcMessage, xcResult);
    }
    throw ESQLite_Error(xcMessage, xcResult);
}

[[noreturn]] void P_Raise_From(sqlite3* xcHandle, int xcResult)
{
    P_Raise(QString::fromUtf8(sqlite3_errmsg(xcHandle)), xcResult);
}

}  // namespace

void P_Set_SQLite_Busy_Timeout(int xcMilliseconds)
{
    gBusy_Timeout_ms = xcMilliseconds;
}

TvnSQLite_Statement::~TvnSQLite_Statement()
{
    sqlite3_finalize(fHandle);
}

void TvnSQLite_Statement::P_Check(int xcResult)
{
    if (xcResult != SQLITE_OK) {
        P_Raise_From(sqlite3_db_handle(fHandle), xcResult);
    }
}

bool TvnSQLite_Statement::F_Step()
{
    if (!fHandle) {
        return false;
    }
    const int result = sqlite3_step(fHandle);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        sqlite3_reset(fHandle);
        return false;
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(fHandle)));
    sqlite3_reset(fHandle);
    P_Raise(message, result);
}

void TvnSQLite_Statement::P_Reset()
{
    sqlite3_reset(fHandle);
}

QByteArrayView TvnSQLite_Statement::F_Column_Utf8(int xcColumn) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(fHandle, xcColumn));
    return {text, text ? sqlite3_column_bytes(fHandle, xcColumn) : 0};
}

bool TvnSQLite_Statement::F_Is_Column_Integer(int xcColumn) const
{
    return sqlite3_column_type(fHandle, xcColumn) == SQLITE_INTEGER;
}

QString TvnSQLite_Statement::F_Column_Text(int xcColumn) const
{
    const QByteArrayView text = F_Column_Utf8(xcColumn);
    return text.isNull() ? QString() : QString::fromUtf8(text);
}

int TvnSQLite_Statement::F_Column_Integer(int xcColumn) const
{
    return sqlite3_column_int(fHandle, xcColumn);
}

qint64 TvnSQLite_Statement::F_Column_Int64(int xcColumn) const
{
    return sqlite3_column_int64(fHandle, xcColumn);
}

QByteArray TvnSQLite_Statement::F_Column_Blob(int xcColumn) const
{
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(fHandle, xcColumn));
    const int bytes = sqlite3_column_bytes(fHandle, xcColumn);
    return blob ? QByteArray(blob, bytes) : QByteArray();
}

void TvnSQLite_Statement::P_Bind_Blob(int xcParameter, const QByteArray& xcBlob)
{
    P_Check(sqlite3_bind_blob(fHandle, xcParameter, xcBlob.constData(), static_cast<int>(xcBlob.size()),
                              SQLITE_TRANSIENT));
}

void TvnSQLite_Statement::P_Bind_Zero_Blob(int xcParameter, int xcSize)
{
    P_Check(sqlite3_bind_zeroblob(fHandle, xcParameter, xcSize));
}

TvnSQLite_Database::~TvnSQLite_Database()
{
    P_Close();
}

void TvnSQLite_Database::P_Open_With(const QString& xcd_Database, int xcFlags)
{
    P_Close();
    // A database this program makes is the user's alone (its journals take its mode).
    const bool is_New = (xcFlags & SQLITE_OPEN_CREATE) != 0 && !QFile::exists(xcd_Database);
    sqlite3* handle = nullptr;
    // A connection is used only by the thread that opened it: SQLite need not take a lock of its own on every call
    // (each column read of a long load among them).
    const int result =
        sqlite3_open_v2(xcd_Database.toUtf8().constData(), &handle, xcFlags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        const QString message =
            QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result)) + QStringLiteral(": ")
            + xcd_Database;
        sqlite3_close(handle);
        throw ESQLite_Open_Error(message, result);
    }
    sqlite3_busy_timeout(handle, gBusy_Timeout_ms);
    fHandle = std::shared_ptr<sqlite3>(handle, &sqlite3_close_v2);
    if (is_New) {
        P_Narrow_To_Owner(xcd_Database);
    }
}

void TvnSQLite_Database::P_Open(const QString& xcd_Database)
{
    P_Open_With(xcd_Database, SQLITE_OPEN_READWRITE);
}

void TvnSQLite_Database::P_Open_For_One_Pass(const QString& xcd_Database)
{
    // Enough for the path from the table's root to a leaf and the leaf read; every page read is then one the
    // pass no longer needs.
    constexpr int cOne_Pass_Cache_Pages = 16;
    P_Open(xcd_Database);
    P_Execute(QStringLiteral("PRAGMA cache_size=%1").arg(cOne_Pass_Cache_Pages));
}

void TvnSQLite_Database::P_Create(const QString& xcd_Database)
{
    P_Open_With(xcd_Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool TvnSQLite_Database::F_Is_Database()
{
    const int result = sqlite3_exec(F_Open_Handle(), "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (result == SQLITE_NOTADB) {
        return false;
    }
    if (result != SQLITE_OK) {
        P_Raise_From(F_Open_Handle(), result);
    }
    return true;
}

void TvnSQLite_Database::P_Copy_To(const QString& xcd_Target)
{
    sqlite3* handle = F_Open_Handle();
    // A read transaction: while its shared lock stands, no writer's commit reaches the file (a writer takes the
    // file's exclusive lock for that, and waits), and a journal left by a writer that died is rolled back first.
    bool is_Read_Ended = false;
    const auto end_Read = qScopeGuard([&] {
        if (!is_Read_Ended && !sqlite3_get_autocommit(handle)) {
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        }
    });
    P_Execute(QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master;"));
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr
        || file->pMethods == nullptr) {
        P_Raise(QStringLiteral("The database file cannot be read: ") + xcd_Target, SQLITE_IOERR);
    }
    // The file is read through the connection's own handle: opening and closing another one of the same file would
    // drop every lock this process holds on it.
    const auto read = [&](void* xvBuffer, int xcCount, sqlite3_int64 xcOffset) {
        const int result = file->pMethods->xRead(file, xvBuffer, xcCount, xcOffset);
        if (result != SQLITE_OK) {
            P_Raise(QStringLiteral("The database file cannot be read: ") + xcd_Target, result);
        }
    };
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
        P_Raise(QStringLiteral("The database file cannot be read: ") + xcd_Target, SQLITE_IOERR_FSTAT);
    }
    // In write-ahead mode what was committed lies partly in the log: the online backup gathers it.
    constexpr int cHeader_Bytes = 100;
    constexpr int cWrite_Version_Byte = 18;
    unsigned char header[cHeader_Bytes] = {};
    if (size >= cHeader_Bytes) {
        read(header, cHeader_Bytes, 0);
    }
    if (header[cWrite_Version_Byte] == 2) {
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        is_Read_Ended = true;
        P_Copy_Through_Backup(xcd_Target);
        return;
    }
    // Otherwise the file holds one committed state as it stands: its bytes are the copy, in large pieces.
    QFile::remove(xcd_Target);
    QFile target(xcd_Target);
    if (!target.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        P_Raise(target.errorString() + QStringLiteral(": ") + xcd_Target, SQLITE_CANTOPEN);
    }
    constexpr sqlite3_int64 cPiece_Bytes = 1024 * 1024;
    QByteArray piece(static_cast<qsizetype>(std::min(size, cPiece_Bytes)), Qt::Uninitialized);
    for (sqlite3_int64 at = 0; at < size; at += cPiece_Bytes) {
        const int count = static_cast<int>(std::min(cPiece_Bytes, size - at));
        read(piece.data(), count, at);
        if (target.write(piece.constData(), count) != count) {
            P_Raise(target.errorString() + QStringLiteral(": ") + xcd_Target, SQLITE_IOERR_WRITE);
        }
    }
    if (!target.flush()) {
        P_Raise(target.errorString() + QStringLiteral(": ") + xcd_Target, SQLITE_IOERR_WRITE);
    }
}

void TvnSQLite_Database::P_Copy_Through_Backup(const QString& xcd_Target)
{
    QFile::remove(xcd_Target);
    TvnSQLite_Database target;
    target.P_Create(xcd_Target);
    // A scratch copy: it keeps no journal and is not synced to the disk (a copy cut short is thrown away).
    target.P_Execute(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"));
    sqlite3* target_Handle = target.F_Open_Handle();
    sqlite3_backup* backup = sqlite3_backup_init(target_Handle, "main", F_Open_Handle(), "main");
    if (!backup) {
        throw ESQLite_Error(QString::fromUtf8(sqlite3_errmsg(target_Handle)), sqlite3_errcode(target_Handle));
    }
    // A writer holding its lock is waited for as long as any statement waits for one.
    constexpr int cRetry_ms = 50;
    int waited_ms = 0;
    int result = SQLITE_OK;
    do {
        result = sqlite3_backup_step(backup, -1);
        if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
            sqlite3_sleep(cRetry_ms);
            waited_ms += cRetry_ms;
        }
    } while ((result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED)
             && waited_ms < gBusy_Timeout_ms);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE) {
        throw ESQLite_Error(QString::fromUtf8(sqlite3_errstr(result)) + QStringLiteral(": ") + xcd_Target, result);
    }
}

void TvnSQLite_Database::P_Share(const TvnSQLite_Database& xcOther)
{
    fHandle = xcOther.fHandle;
    // It waits for other connections' locks as long as a connection opened now would.
    if (fHandle) {
        sqlite3_busy_timeout(fHandle.get(), gBusy_Timeout_ms);
    }
}

void TvnSQLite_Database::P_Close()
{
    // The last owner closes the connection; close_v2 lets a statement that is still alive keep it until it is
    // finalized.
    fHandle.reset();
}

sqlite3* TvnSQLite_Database::F_Open_Handle() const
{
    if (!fHandle) {
        throw ESQLite_Open_Error(QStringLiteral("no database file is open"), SQLITE_MISUSE);
    }
    return fHandle.get();
}

void TvnSQLite_Database::P_Execute(const QString& xcSQL)
{
    sqlite3* handle = F_Open_Handle();
    char* error = nullptr;
    const int result = sqlite3_exec(handle, xcSQL.toUtf8().constData(), nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(handle));
        sqlite3_free(error);
        P_Raise(message, result);
    }
}

std::unique_ptr<TvnSQLite_Statement> TvnSQLite_Database::F_Prepare(const QString& xcSQL)
{
    sqlite3* handle = F_Open_Handle();
    const QByteArray text = xcSQL.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &statement, nullptr);
    if (result != SQLITE_OK) {
        P_Raise_From(handle, result);
    }
    return std::make_unique<TvnSQLite_Statement>(statement);
}

std::unique_ptr<TvnSQLite_Statement> TvnSQLite_Database::F_Prepare_UTF16(const QString& xcSQL)
{
    sqlite3* handle = F_Open_Handle();
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare16_v2(handle, xcSQL.utf16(), static_cast<int>(xcSQL.size() * 2), &statement,
                                            nullptr);
    if (result != SQLITE_OK) {
        P_Raise_From(handle, result);
    }
    return std::make_unique<TvnSQLite_Statement>(statement);
}

qint64 TvnSQLite_Database::F_Last_Insert_RowID() const
{
    return sqlite3_last_insert_rowid(F_Open_Handle());
}

bool TvnSQLite_Database::F_Is_In_Transaction() const
{
    return sqlite3_get_autocommit(F_Open_Handle()) == 0;
}

qint64 TvnSQLite_Database::F_Cache_Used() const
{
    int used = 0;
    int highest = 0;
    sqlite3_db_status(F_Open_Handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}
