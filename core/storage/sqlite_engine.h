#pragma once
// The thin layer over the SQLite engine: one connection and its prepared statements, each released with its
// object. Every failing engine call raises ESQLite_Error with the engine's own message; a file that cannot be
// opened and a connection that is not open raise ESQLite_Open_Error. A file that is no database or is damaged
// opens, and its first use raises ESQLite_Error (SQLITE_NOTADB, SQLITE_CORRUPT).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// How long a new connection waits for another connection's lock before the engine reports the file busy.
constexpr int cDefault_SQLite_Busy_Timeout_ms = 5000;
// Sets that wait for the connections opened from now on (tests shorten it).
void P_Set_SQLite_Busy_Timeout(int xcMilliseconds);

class TvnSQLite_Statement
{
public:
    explicit TvnSQLite_Statement(sqlite3_stmt* xcHandle) : fHandle(xcHandle) {}
    ~TvnSQLite_Statement();
    TvnSQLite_Statement(const TvnSQLite_Statement&) = delete;
    TvnSQLite_Statement& operator=(const TvnSQLite_Statement&) = delete;

    // True while a row is available. When the rows run out the statement is reset, so that it holds no lock;
    // on an error it is reset before the error rises.
    bool F_Step();
    void P_Reset();

    // The UTF-8 text SQLite keeps for the value (a blob's bytes), valid until the next step; null for NULL. Taken
    // without a conversion or a copy inside SQLite.
    QByteArrayView F_Column_Utf8(int xcColumn) const;
    // Whether SQLite keeps the value as an integer: its text is then made from the number, since SQLite would make
    // and keep a text of its own for it.
    bool F_Is_Column_Integer(int xcColumn) const;
    QString F_Column_Text(int xcColumn) const;
    int F_Column_Integer(int xcColumn) const;
    qint64 F_Column_Int64(int xcColumn) const;
    QByteArray F_Column_Blob(int xcColumn) const;

    // Parameters count from 1.
    void P_Bind_Blob(int xcParameter, const QByteArray& xcBlob);
    void P_Bind_Zero_Blob(int xcParameter, int xcSize);

private:
    void P_Check(int xcResult);

    sqlite3_stmt* fHandle;
};

class TvnSQLite_Database
{
public:
    TvnSQLite_Database() = default;
    ~TvnSQLite_Database();
    TvnSQLite_Database(const TvnSQLite_Database&) = delete;
    TvnSQLite_Database& operator=(const TvnSQLite_Database&) = delete;

    // Opens an existing file; P_Create also creates a missing one (its folder must exist). Either closes the
    // previous file first and sets the busy timeout on the new connection. A connection is for the thread that
    // opens it alone.
    void P_Open(const QString& xcd_Database);
    void P_Create(const QString& xcd_Database);
    // Opens an existing file for a read that visits each page once (a count over a whole table on a thread of its
    // own): the connection keeps a few pages, not a cache that grows page by page to its full size. Such a read
    // then neither holds that room nor grows its thread's heap page after page, each growth taking the process's
    // memory map lock that the window's thread needs for its own page faults while it makes its first window.
    void P_Open_For_One_Pass(const QString& xcd_Database);
    // Uses the other object's open connection (nothing when it has none), with the busy wait of a connection opened
    // now; the connection is closed when the last object that uses it closes it.
    void P_Share(const TvnSQLite_Database& xcOther);
    void P_Close();
    bool F_Is_Open() const { return fHandle != nullptr; }

    // Runs every statement of the text; no result.
    void P_Execute(const QString& xcSQL);
    // The statement of the text's first command, handed to the engine as UTF-8 or as UTF-16.
    std::unique_ptr<TvnSQLite_Statement> F_Prepare(const QString& xcSQL);
    std::unique_ptr<TvnSQLite_Statement> F_Prepare_UTF16(const QString& xcSQL);

    qint64 F_Last_Insert_RowID() const;
    // Whether a transaction is open on the connection (begun and not yet ended).
    bool F_Is_In_Transaction() const;
    // The bytes the connection's page cache holds now.
    qint64 F_Cache_Used() const;

    // Whether the open file is a database (an empty file is one, with no tables): false when SQLite finds another
    // kind of file. The file is read through the connection: nothing else opens it.
    bool F_Is_Database();
    // Writes a consistent copy of the open database into the file (created or replaced, the user's alone), also
    // while other connections write to it: the file's bytes as one committed state, read under a read transaction
    // (so a writer's commit waits only for that reading); a database in write-ahead mode through SQLite's online
    // backup. The copy is a scratch file: not synced to the disk, it is meant to be read soon and removed.
    void P_Copy_To(const QString& xcd_Target);

private:
    // The copy through the online backup, written without a journal.
    void P_Copy_Through_Backup(const QString& xcd_Target);
    void P_Open_With(const QString& xcd_Database, int xcFlags);
    sqlite3* F_Open_Handle() const;

    // The connection, shared with the objects that use it too: the last one closes it.
    std::shared_ptr<sqlite3> fHandle;
};
