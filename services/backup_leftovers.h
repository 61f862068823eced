#pragma once
// What a backup leaves behind when the program is killed in the middle of it: the consistent copies of the
// databases in the temporary folder, and the archive that libzip writes beside the backup archive under a
// temporary name (the archive's name, "." and six characters) until it renames it. Each running backup keeps a
// ledger of these, a small file held locked (flock) while the backup runs. A ledger that no process holds belongs
// to a backup that ended without its own clean-up: what it names is removed, at start and before each backup.
// Nothing else is removed: only what a ledger names, and only under the backup's own names, so a running backup's
// files (its ledger held by its lock) and anything the user made are never touched.

#include <QString>

class TvnBackup_Ledger
{
public:
    // Starts a locked ledger in the folder (created when missing). A folder that refuses it leaves the backup
    // unrecorded: the backup still runs.
    explicit TvnBackup_Ledger(const QString& xcd_Folder);
    // The backup ended and cleaned up after itself: the ledger is removed.
    ~TvnBackup_Ledger();
    TvnBackup_Ledger(const TvnBackup_Ledger&) = delete;
    TvnBackup_Ledger& operator=(const TvnBackup_Ledger&) = delete;

    // Notes a folder of database copies (F_Backup_Copies_Template), removed whole when left behind. This note and
    // every one before it are on the disk when it returns (one sync for them all).
    void P_Note_Copy_Folder(const QString& xcd_Folder);
    // Notes the archive about to be written: its temporary files are removed when left behind, never the archive.
    // The note is written at once (a killed program keeps it) and reaches the disk with the next folder's note,
    // which the backup makes before the archive's first byte; the window's thread never waits for the disk here.
    void P_Note_Archive(const QString& xcd_Zip);
    // The ledger's file; empty when the folder refused it.
    const QString& ad_Ledger() const { return fd_Ledger; }

private:
    void P_Note(char xcKind, const QString& xcd_Path, bool xcIs_Synced);

    int fDescriptor = -1;
    QString fd_Ledger;
};

// The template (QTemporaryDir) of a backup's folder of database copies, in the temporary folder.
QString F_Backup_Copies_Template();

// Removes what each ledger in the folder that no running backup holds names, then that ledger. The count of the
// files and folders removed.
int F_Remove_Backup_Leftovers(const QString& xcd_Folder);
