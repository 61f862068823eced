#pragma once
// The copies of the live databases among the files of a backup: each SQLite database is copied through SQLite's
// online backup into a temporary folder first, so that the archive holds one consistent state of it even while
// the program writes to it. The copies live as long as this object; their folder is noted in the backup's ledger
// (services/backup_leftovers.h) before any copy is written, so that a kill in the middle leaves none for good.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TvnBackup_Ledger;

class TvnBackup_Database_Copies
{
public:
    // Copies every database among the files that the files and folders stand for (services/zip_names.h). A
    // database that cannot be copied raises its SQLite error.
    explicit TvnBackup_Database_Copies(const QStringList& xcList_For_File_o_Folder,
                                       TvnBackup_Ledger* xvLedger = nullptr);

    // Each database file -> its copy.
    const QHash<QString, QString>& aCopies() const { return fCopies; }

private:
    QTemporaryDir fFolder;
    QHash<QString, QString> fCopies;
};
