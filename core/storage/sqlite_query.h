#pragma once
// The query object: one SQLite file, one current table, the current statement and a pending list of column
// values from which it builds the next INSERT or UPDATE. Every database access of the program goes through it.
//
// A statement keeps no lock once it is done with: the single-row queries reset their statement as soon as they
// have read their row, a statement stepped through with F_Next is reset when its rows run out, and each query
// that prepares a statement frees the previous one first.

#include "core/compact_text.h"
#include "core/enums.h"
#include "core/storage/sqlite_engine.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class QImage;

class TvnSQLite
{
public:
    TvnSQLite() = default;
    virtual ~TvnSQLite();
    TvnSQLite(const TvnSQLite&) = delete;
    TvnSQLite& operator=(const TvnSQLite&) = delete;

    TvnSQLite_Database& aDatabase() { return fDatabase; }
    // The current statement, or nullptr before the first query that prepares one.
    TvnSQLite_Statement* aStatement() const { return fStatement.get(); }

    const QString& ad_Database() const { return fd_Database; }
    // Opens the file, creating it when it does not exist (its folder must exist), and sets the file's pragmas:
    // every write synced in full (a power loss must not damage the file), the rollback journal kept.
    // Any other failure to open raises ESQLite_Open_Error.
    void P_Set_d_Database(const QString& xcd_Database);
    // Uses a connection to the file that another object opened (and set the pragmas of) as above.
    void P_Share_d_Database(const QString& xcd_Database, const TvnSQLite_Database& xcConnection);

    const QString& aTable_Name() const { return fTable_Name; }
    // Makes the table current and empties the pending list.
    void P_Set_Table_Name(const QString& xcTable_Name);

    const QString& aQuery() const { return fQuery; }
    void P_Set_Query(const QString& xcQuery) { fQuery = xcQuery; }
    // The ORDER BY and WHERE parts of P_Execute_For_Next, without their keywords.
    const QString& aOrder_By() const { return fOrder_By; }
    void P_Set_Order_By(const QString& xcOrder_By) { fOrder_By = xcOrder_By; }
    const QString& aWhere() const { return fWhere; }
    void P_Set_Where(const QString& xcWhere) { fWhere = xcWhere; }
    const QString& aInsert_Query() const { return fInsert_Query; }
    void P_Set_Insert_Query(const QString& xcQuery) { fInsert_Query = xcQuery; }
    const QString& aUpdate_Query() const { return fUpdate_Query; }
    void P_Set_Update_Query(const QString& xcQuery) { fUpdate_Query = xcQuery; }
    const QString& aSelect_Query() const { return fSelect_Query; }
    void P_Set_Select_Query(const QString& xcQuery) { fSelect_Query = xcQuery; }

    // Runs the text as it stands.
    void P_Execute(const QString& xcQuery);
    // The first column of the first row as text (as stored, not decoded); empty when there is no row.
    QString F_Execute(const QString& xcQuery);
    // Whether the query yields a row.
    bool F_Is_Execute(const QString& xcQuery);
    // The first column of the first row as an integer; -1 when there is no row.
    int F_Execute_Integer(const QString& xcQuery);
    // Steps the query once and tells whether a row came back (also runs BEGIN, COMMIT and ALTER statements).
    bool F_Execute_Query(const QString& xcQuery);
    // Prepares the query without stepping; its rows come with F_Next.
    void P_Execute_Query(const QString& xcQuery);
    // Prepares "SELECT * FROM" the current table, with aWhere and aOrder_By when they are set.
    void P_Execute_For_Next();
    bool F_Next();
    // Starts the current statement again and steps to its first row.
    void P_Goto_First();

    // The columns of the current row: text decoded (backquote to double quote), Boolean exactly "1", integer.
    QString F_Text(int xcColumn) const;
    // The same text as a compact field keeps it, read from SQLite's bytes without a QString between.
    TvnCompact_Text F_Compact_Text(int xcColumn) const;
    bool F_Boolean(int xcColumn) const;
    int F_Integer(int xcColumn) const;

    void P_Create_Table(const QString& xcColumns);
    // An empty table name means the current table.
    void P_Drop_Table(const QString& xcTable_Name = QString());
    // Deletes every row and compacts the file; an error is shown to the user, not raised.
    void P_Clear_Table_Records(const QString& xcTable_Name = QString());
    // Deletes the rows whose key column holds the value; an error is shown to the user, not raised.
    void P_Delete_Field(const QString& xcTable_Name, const QString& xcKey, const QString& xcValue);
    bool F_Is_Exist(const QString& xcTable_Name, const QString& xcKey, const QString& xcValue);
    // Compaction happens with the deletions; this does nothing.
    void P_Vacuum() {}

    // Adds column=value to the pending list. The first value given for a column is kept; an empty value is not
    // added, so the statement leaves that column alone.
    void P_Set_Item(const QString& xcColumn, const QString& xcValue);
    void P_Clear();
    // Builds the INSERT or UPDATE of the pending list (in its order), empties the list and runs the statement.
    void P_Do_Query(TEnum_Query_Type xcQuery_Type, const QString& xcWhere = QString());

    // Loads the blob of the current row's column into the image.
    void P_Assign_Graphic(QImage& xvImage, int xcColumn) const;
    // Binds the image (as PNG) to parameter 1 of the current statement, steps it and yields the new row id.
    qint64 F_Write_From_TImage(const QImage& xcImage);
    // Prepares and steps the query, then binds an empty blob to its parameter 1 and steps it again.
    void P_Execute_Query_For_ZeroBlob(const QString& xcQuery);

protected:
    // Prepares the query (freeing the previous statement first), steps it once and resets it again: the first
    // column of the row as stored, or nothing when no row came back.
    std::optional<QString> F_Execute_Row(const QString& xcQuery);

private:
    // An integer column's decimal digits.
    struct TDigits
    {
        std::array<char, 24> _Characters{};
        qsizetype _Count = 0;

        explicit operator QLatin1StringView() const { return {_Characters.data(), _Count}; }
    };
    TDigits F_Integer_Digits(int xcColumn) const;

    void P_Prepare(const QString& xcQuery);
    void P_Prepare_UTF16(const QString& xcQuery);
    TvnSQLite_Statement& F_Current_Statement();
    // Runs the deletion and the compaction; shows an error with the operation's name and the SQL text.
    void P_Execute_Reported(const QString& xcQuery, const QString& xcOperation);
    QString F_Table_Or_Current(const QString& xcTable_Name) const;

    TvnSQLite_Database fDatabase;
    std::unique_ptr<TvnSQLite_Statement> fStatement;
    QString fd_Database;
    QString fTable_Name;
    QString fQuery;
    QString fOrder_By;
    QString fWhere;
    QString fInsert_Query;
    QString fUpdate_Query;
    QString fSelect_Query;
    QList<QPair<QString, QString>> fsList_For_Query;
};

// Each opens the file (an empty path means the program database) in a query object of its own, runs the
// operation and yields False.
bool F_SQLite_Clear_Table_Records(const QString& xcd_Database, const QString& xcTable_Name);
bool F_SQLite_Delete_Field(const QString& xcd_Database, const QString& xcTable_Name, const QString& xcKey,
                           const QString& xcValue);
