// The time comparisons of TvnZip: which of an archive's plain files is newest, which local file beside the
// archived ones is newest, and which listed local files the archive holds at least as new.

#include "services/zip_archiver.h"

#include "core/path_functions.h"
#include "core/unix_time.h"
#include "services/zip_calls.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

struct TPlain_Entry
{
    QString _Name;
    qint64 _UnixTime = 0;
};

struct TZip_Discarder
{
    void operator()(zip_t* xcArchive) const { F_Zip().zip_discard(xcArchive); }
};

// The entries that are plain files (no folder entries), with their stored names and modification times.
QList<TPlain_Entry> F_Plain_Entries(zip_t* xcArchive)
{
    QList<TPlain_Entry> entries;
    const zip_int64_t count = F_Zip().zip_get_num_entries(xcArchive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (F_Zip().zip_stat_index(xcArchive, static_cast<zip_uint64_t>(index), 0, &stat) < 0
            || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_MTIME)) {
            continue;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (name.isEmpty() || name.endsWith(QLatin1Char('/'))) {
            continue;
        }
        entries.append({name, F_UnixTime_From_DateTime(QDateTime::fromSecsSinceEpoch(stat.mtime))});
    }
    return entries;
}

qint64 F_UnixTime_Of_File(const QFileInfo& xcFile)
{
    return F_UnixTime_From_DateTime(xcFile.lastModified());
}

// Takes the name and time when the time is newer than the one kept.
void P_Keep_Newer(const QString& xcName, qint64 xcUnixTime, QString& xvName, qint64& xvUnixTime)
{
    if (xcUnixTime > xvUnixTime) {
        xvName = xcName;
        xvUnixTime = xcUnixTime;
    }
}

}  // namespace

void TvnZip::F_At_Last_DateTime_on_Zip_File(const QString& xcd_Zip_File, QString& xvd_File_on_Zip,
                                            QString& xvd_File_on_Local, qint64& xvMaxTime_on_Zip,
                                            qint64& xvMaxTime_on_Local)
{
    int error_Code = 0;
    const std::unique_ptr<zip_t, TZip_Discarder> archive(
        F_Zip(xcd_Zip_File).zip_open(QFile::encodeName(xcd_Zip_File).constData(), ZIP_RDONLY, &error_Code));
    if (!archive) {
        throw EZip_Error(xcd_Zip_File);
    }
    // A full path is stored without its leading "/"; this platform has no drives, so every full path names its
    // local file.
    const bool is_Full_Path = fStore_Path_Type == TEnum_Store_Path_Type::spt_Full_Path
                              || fStore_Path_Type == TEnum_Store_Path_Type::spt_Full_Path_With_Drive;
    QSet<QString> folders_Seen;
    for (const TPlain_Entry& entry : F_Plain_Entries(archive.get())) {
        P_Keep_Newer(entry._Name, entry._UnixTime, xvd_File_on_Zip, xvMaxTime_on_Zip);
        if (is_Full_Path) {
            const QFileInfo local(QLatin1Char('/') + entry._Name);
            if (local.isFile()) {
                P_Keep_Newer(local.filePath(), F_UnixTime_Of_File(local), xvd_File_on_Local, xvMaxTime_on_Local);
            }
            continue;
        }
        const QString folder = F_Arrange_Last_Backslash(fDefault_Folder, true)
                               + entry._Name.left(entry._Name.lastIndexOf(QLatin1Char('/')) + 1);
        if (folders_Seen.contains(folder)) {
            continue;
        }
        folders_Seen.insert(folder);
        const QFileInfoList files =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
        if (!files.isEmpty()) {
            P_Keep_Newer(files.constFirst().filePath(), F_UnixTime_Of_File(files.constFirst()), xvd_File_on_Local,
                         xvMaxTime_on_Local);
        }
    }
}

void TvnZip::F_sList_of_Compare_Local_Time(QStringList& xvList_of_Local)
{
    std::unique_ptr<zip_t, TZip_Discarder> own_Archive;
    zip_t* archive = fArchive;
    if (!archive) {
        int error_Code = 0;
        own_Archive.reset(F_Open_Archive(fd_Zip_File, ZIP_RDONLY, error_Code));
        archive = own_Archive.get();
    }
    if (!archive) {
        throw EZip_Error(fd_Zip_File);
    }
    for (const TPlain_Entry& entry : F_Plain_Entries(archive)) {
        const QString prefix = entry._Name + QLatin1Char('=');
        for (qsizetype line = 0; line < xvList_of_Local.size(); ++line) {
            if (!xvList_of_Local.at(line).startsWith(prefix)) {
                continue;
            }
            bool is_Number = false;
            const qint64 local_Time = xvList_of_Local.at(line).mid(prefix.size()).toLongLong(&is_Number);
            if (is_Number && entry._UnixTime >= local_Time) {
                xvList_of_Local.removeAt(line);
            }
            break;
        }
    }
}
