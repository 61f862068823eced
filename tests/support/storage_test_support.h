#pragma once
// Helpers of the storage tests: a recorder of the statements the engine runs, and the rows of a query as texts.

#include "core/storage/sqlite_engine.h"
#include "core/storage/sqlite_query.h"
#include "tests/support/file_helpers.h"

#include <QStringList>
#include <sqlite3.h>

namespace vntest {

// Records the text of every statement that the engine starts on a connection opened while the recorder lives: an
// automatic extension installs a statement trace on each new connection.
class TStatement_Trace
{
public:
    TStatement_Trace()
    {
        gActive = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&F_Install));
    }
    ~TStatement_Trace()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&F_Install));
        gActive = nullptr;
    }
    TStatement_Trace(const TStatement_Trace&) = delete;
    TStatement_Trace& operator=(const TStatement_Trace&) = delete;

    const QStringList& aStatements() const { return fStatements; }
    void P_Clear() { fStatements.clear(); }
    // The statements without the three pragmas that every opening of a file runs.
    QStringList F_Statements_Besides_Opening() const
    {
        QStringList statements = fStatements;
        statements.removeAll(QStringLiteral("PRAGMA synchronous=FULL;"));
        statements.removeAll(QStringLiteral("PRAGMA count_changes=off;"));
        statements.removeAll(QStringLiteral("PRAGMA legacy_file_format=off;"));
        return statements;
    }

private:
    static int F_Install(sqlite3* xcHandle, char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(xcHandle, SQLITE_TRACE_STMT, &F_On_Statement, nullptr);
        return SQLITE_OK;
    }
    static int F_On_Statement(unsigned, void*, void*, void* xcText)
    {
        if (gActive) {
            gActive->fStatements.append(QString::fromUtf8(static_cast<const char*>(xcText)));
        }
        return 0;
    }

    static inline TStatement_Trace* gActive = nullptr;
    QStringList fStatements;
};

// Every row of the query on the file, its first columns joined with "|" (as stored, not decoded).
inline QStringList F_Rows(const QString& xcd_Database, const QString& xcQuery, int xcColumn_Count = 1)
{
    TvnSQLite query;
    query.P_Set_d_Database(xcd_Database);
    query.P_Execute_Query(xcQuery);
    QStringList rows;
    while (query.F_Next()) {
        QStringList columns;
        for (int column = 0; column < xcColumn_Count; ++column) {
            columns.append(query.aStatement()->F_Column_Text(column));
        }
        rows.append(columns.join(QLatin1Char('|')));
    }
    return rows;
}

// Another program's connection that holds an exclusive lock on the file while it lives; the program's connections
// opened meanwhile wait only a short while before the engine reports the file busy.
class TExclusive_Lock
{
public:
    explicit TExclusive_Lock(const QString& xcd_Database)
    {
        P_Set_SQLite_Busy_Timeout(cShort_Busy_Timeout_ms);
        sqlite3_open(xcd_Database.toUtf8().constData(), &fHandle);
        sqlite3_exec(fHandle, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
    }
    ~TExclusive_Lock()
    {
        sqlite3_exec(fHandle, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(fHandle);
        P_Set_SQLite_Busy_Timeout(cDefault_SQLite_Busy_Timeout_ms);
    }
    TExclusive_Lock(const TExclusive_Lock&) = delete;
    TExclusive_Lock& operator=(const TExclusive_Lock&) = delete;

    static constexpr int cShort_Busy_Timeout_ms = 50;

private:
    sqlite3* fHandle = nullptr;
};

// The ways a database file is found damaged.
enum class TDamage
{
    Truncated,
    Garbage_Header,
    Garbage_Last_Page,
};

// Damages the file: cut off in the middle of its pages, its first 100 bytes (the header) overwritten, or its last
// page (a table's, made after the schema) overwritten.
inline void P_Damage(const QString& xcd_Database, TDamage xcDamage)
{
    QByteArray bytes = F_Read_File(xcd_Database);
    if (xcDamage == TDamage::Truncated) {
        bytes.truncate(bytes.size() / 2 + 100);
    } else if (xcDamage == TDamage::Garbage_Header) {
        bytes.replace(0, 100, QByteArray(100, 'x'));
    } else {
        // The page size lies big-endian at offset 16 (1 stands for 65536).
        const int size_Field = (static_cast<unsigned char>(bytes.at(16)) << 8) | static_cast<unsigned char>(bytes.at(17));
        const qsizetype page_Size = size_Field == 1 ? 65536 : size_Field;
        bytes.replace(bytes.size() - page_Size, page_Size, QByteArray(page_Size, 'x'));
    }
    F_Write_File(xcd_Database, bytes);
}

}  // namespace vntest
