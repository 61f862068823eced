#include "services/backup_database_copies.h"

#include "core/errors.h"
#include "core/storage/sqlite_engine.h"
#include "services/backup_leftovers.h"
#include "services/zip_names.h"

#include <QFile>

bool F_Is_SQLite_Database_File(const QString& xcd_File)
{
    static const QByteArray cHeader("SQLite format 3", 16);
    QFile file(xcd_File);
    return file.open(QIODevice::ReadOnly) && file.read(cHeader.size()) == cHeader;
}

TvnBackup_Database_Copies::TvnBackup_Database_Copies(const QStringList& xcList_For_File_o_Folder,
                                                     TvnBackup_Ledger* xvLedger)
    : fFolder(F_Backup_Copies_Template())
{
    if (xvLedger != nullptr && fFolder.isValid()) {
        xvLedger->P_Note_Copy_Folder(fFolder.path());
    }
    for (const QString& mask : F_Zip_Masks(xcList_For_File_o_Folder)) {
        for (const QString& file : F_Files_Of_Mask(mask)) {
            if (fCopies.contains(file) || !F_Is_SQLite_Database_File(file)) {
                continue;
            }
            if (!fFolder.isValid()) {
                throw EFile_Error(fFolder.errorString());
            }
            const QString copy = fFolder.filePath(QString::number(fCopies.size()));
            TvnSQLite_Database database;
            database.P_Open(file);
            database.P_Copy_To(copy);
            fCopies.insert(file, copy);
        }
    }
}
