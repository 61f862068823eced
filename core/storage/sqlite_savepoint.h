#pragma once
// Several statements of one connection as one transaction: what they write reaches the file together, with one
// sync of the file and its journal, where each statement alone would sync them for itself. It is a savepoint, so
// that it also nests inside a transaction the connection holds already. A connection that is not open, or that
// cannot start one, runs each statement on its own as before.

class TvnSQLite_Database;

class TvnSQLite_Savepoint
{
public:
    explicit TvnSQLite_Savepoint(TvnSQLite_Database& xvDatabase);
    // Undoes what was not kept (an error left the scope first).
    ~TvnSQLite_Savepoint();
    TvnSQLite_Savepoint(const TvnSQLite_Savepoint&) = delete;
    TvnSQLite_Savepoint& operator=(const TvnSQLite_Savepoint&) = delete;

    // Keeps what the statements wrote. When it cannot be kept (another connection holds the file past the busy
    // wait), it is undone, so that the connection holds no lock afterwards, and the engine's error is raised.
    void P_Keep();

private:
    void P_Undo() noexcept;

    TvnSQLite_Database& fDatabase;
    bool fIs_Open = false;
    // Begun inside a transaction the connection held already.
    bool fIs_Nested = false;
};
