#include "services/backup_database_copies.h"

#include "core/errors.h"
#include "core/storage/sqlite_engine.h"
#include "services/backup_leftovers.h"
#include "services/zip_names.h"

TvnBackup_Database_Copies::TvnBackup_Database_Copies(const QStringList& xcList_For_File_o_Folder,
                                                     TvnBackup_Ledger* xvLedger)
    : fFolder(F_Backup_Copies_Template())
{
    if (xvLedger != nullptr && fFolder.isValid()) {
        xvLedger->P_Note_Copy_Folder(fFolder.path());
    }
    for (const QString& mask : F_Zip_Masks(xcList_For_File_o_Folder)) {
        for (const QString& file : F_Files_Of_Mask(mask)) {
            if (fCopies.contains(file)) {
                continue;
            }
            // The file is looked at through SQLite alone: closing a handle of its own on a live database would drop
            // the locks that this program's connections hold on it.
            TvnSQLite_Database database;
            database.P_Open(file);
            if (!database.F_Is_Database()) {
                continue;
            }
            if (!fFolder.isValid()) {
                throw EFile_Error(fFolder.errorString());
            }
            const QString copy = fFolder.filePath(QString::number(fCopies.size()));
            database.P_Copy_To(copy);
            fCopies.insert(file, copy);
        }
    }
}
