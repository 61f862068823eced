// The extraction of TvnZip: entries matching a mask are written into the base folder, each through a file that
// replaces its target only when the entry was read whole.

#include "services/zip_archiver.h"

#include "core/words.h"
#include "services/zip_calls.h"
#include "services/zip_names.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <limits>
#include <memory>

namespace {
constexpr qint64 cExtraction_Block_Size = 64 * 1024;

// Closes an entry when its unique_ptr goes, so an error thrown in the middle of reading still
// releases libzip's handle.
struct TZip_File_Closer
{
    void operator()(zip_file_t* xcFile) const { F_Zip().zip_fclose(xcFile); }
};

// Whether the entry's file name matches the mask's last part ("*.*": every name).
bool F_Is_Matching(const QString& xcEntry_Name, const QString& xcMask)
{
    QString pattern = xcMask.mid(xcMask.lastIndexOf(QLatin1Char('/')) + 1);
    if (pattern.isEmpty() || pattern == QStringLiteral("*.*")) {
        pattern = QStringLiteral("*");
    }
    const QString name = xcEntry_Name.mid(xcEntry_Name.lastIndexOf(QLatin1Char('/')) + 1);
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption)
        .match(name)
        .hasMatch();
}

QString F_Too_Large_Text(const QString& xcd_Zip, qint64 xcMax_Size)
{
    return xcd_Zip + QStringLiteral("\r\n") + F_Word(QStringLiteral("WD1261")) + QStringLiteral(" (")
           + QString::number(xcMax_Size / (1024 * 1024)) + QStringLiteral(" MB)");
}

// A total of 0, as with empty files, gives 100 rather than a division by zero.
double F_Percent(qint64 xcDone, qint64 xcTotal)
{
    return xcTotal > 0 ? 100.0 * static_cast<double>(xcDone) / static_cast<double>(xcTotal) : 100.0;
}
}  // namespace

// Works in two passes: the first walks the whole archive, picks the targets and adds up the stated
// sizes, the second unpacks the picked entries one by one. A refusal for size therefore comes
// before the first file is written.
void TvnZip::P_Extract_File(const QString& xcd_File)
{
    if (!fArchive) {
        throw EZip_Error(fd_Zip_File);
    }
    struct TEntry
    {
        qint64 _Index;
        QString _d_Target;
    };
    QList<TEntry> entries;
    fsSkipped_Entries.clear();
    qint64 total_Bytes = 0;
    const TZip_Library& zip = F_Zip();
    const zip_int64_t count = zip.zip_get_num_entries(fArchive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip.zip_stat_index(fArchive, static_cast<zip_uint64_t>(index), 0, &stat) < 0) {
            throw EZip_Error(F_Error_Text(fd_Zip_File));
        }
        const QString name = QString::fromUtf8(stat.name);
        if (!F_Is_Matching(name, xcd_File)) {
            continue;
        }
        const QString target = F_Extraction_Path(name, fDefault_Folder, fIs_Create_Folder);
        if (target.isEmpty()) {
            // A folder entry is no loss; any other name points outside the folder.
            if (!name.isEmpty() && !name.endsWith(QLatin1Char('/'))) {
                fsSkipped_Entries.append(name);
            }
            continue;
        }
        // Stands before the test for existing files, because QFileInfo::exists is false for a link
        // whose target is missing; such a link would otherwise pass as a free place.
        if (F_Is_Through_Link(target)) {
            fsSkipped_Entries.append(name);
            continue;
        }
        // A file that is kept is neither listed as skipped nor counted in the total.
        if (!fIs_Overwrite && QFileInfo::exists(target)) {
            continue;
        }
        entries.append({index, target});
        // The stated size is unsigned; cutting it to half the qint64 range keeps the cast from
        // going negative and, with the default limit, the sum from overflowing. Two entries of 200
        // MB there give 200, then 400 MB, which is over 256 and raises the error.
        total_Bytes += static_cast<qint64>(std::min<zip_uint64_t>(stat.size, std::numeric_limits<qint64>::max() / 2));
        if (total_Bytes > fMax_Unpacked_Size) {
            fWork_Result = TEnum_Work_Result::wr_Error;
            throw EZip_Error(F_Too_Large_Text(fd_Zip_File, fMax_Unpacked_Size));
        }
    }
    qint64 done_Bytes = 0;
    try {
        for (const TEntry& entry : entries) {
            // A cancel between entries keeps the files already finished and raises no error.
            if (fIs_Cancel) {
                break;
            }
            P_Extract_Entry(entry._Index, entry._d_Target, done_Bytes, total_Bytes);
        }
    } catch (const EZip_Error&) {
        fWork_Result = TEnum_Work_Result::wr_Error;
        throw;
    }
    if (!fIs_Cancel && !entries.isEmpty()) {
        P_on_Overall_Progress(100.0, TEnum_Progress_Phase::pp_End);
    }
}

// Unpacks one entry block by block through a QSaveFile, which writes to a temporary file and puts
// it in the target's place at commit; a throw or cancel before that leaves the target as it was.
// xvDone_Bytes runs on across the entries of one extraction, so the overall bar and the limit see
// their sum.
void TvnZip::P_Extract_Entry(qint64 xcIndex, const QString& xcd_Target, qint64& xvDone_Bytes, qint64 xcTotal_Bytes)
{
    const TZip_Library& zip = F_Zip();
    zip_stat_t stat;
    zip.zip_stat_index(fArchive, static_cast<zip_uint64_t>(xcIndex), 0, &stat);
    const QString name = QString::fromUtf8(stat.name);
    const std::unique_ptr<zip_file_t, TZip_File_Closer> entry(
        zip.zip_fopen_index(fArchive, static_cast<zip_uint64_t>(xcIndex), 0));
    if (!entry) {
        throw EZip_Error(F_Error_Text(name));
    }
    QDir().mkpath(QFileInfo(xcd_Target).absolutePath());
    QSaveFile target(xcd_Target);
    if (!target.open(QIODevice::WriteOnly)) {
        throw EZip_Error(xcd_Target + QStringLiteral("\r\n") + target.errorString());
    }
    P_on_File_Progress(name, 0, TEnum_Progress_Phase::pp_Start);
    const qint64 size = static_cast<qint64>(stat.size);
    qint64 written = 0;
    QByteArray block(cExtraction_Block_Size, Qt::Uninitialized);
    while (!fIs_Cancel) {
        const zip_int64_t read = zip.zip_fread(entry.get(), block.data(), static_cast<zip_uint64_t>(block.size()));
        if (read < 0) {
            throw EZip_Error(QString::fromUtf8(stat.name) + QStringLiteral("\r\n")
                             + QString::fromLocal8Bit(zip.zip_file_strerror(entry.get())));
        }
        if (read == 0) {
            break;
        }
        if (target.write(block.constData(), read) != read) {
            throw EZip_Error(xcd_Target + QStringLiteral("\r\n") + target.errorString());
        }
        written += read;
        xvDone_Bytes += read;
        // The sizes an archive states are checked above; one that unpacks to more than it said is stopped here.
        if (written > size || xvDone_Bytes > fMax_Unpacked_Size) {
            target.cancelWriting();
            throw EZip_Error(F_Too_Large_Text(fd_Zip_File, fMax_Unpacked_Size));
        }
        P_on_File_Progress(name, F_Percent(written, size), TEnum_Progress_Phase::pp_Process);
        P_on_Overall_Progress(F_Percent(xvDone_Bytes, xcTotal_Bytes), TEnum_Progress_Phase::pp_Process);
    }
    // The loop also ends on a cancel, and committing then would put a cut-off file in place of the
    // target.
    if (fIs_Cancel) {
        target.cancelWriting();
        return;
    }
    if (!target.commit()) {
        throw EZip_Error(xcd_Target + QStringLiteral("\r\n") + target.errorString());
    }
    // Done after the commit, on the file that now stands at the target. ReadWrite opens it without
    // emptying it; if it cannot be opened, it just keeps the time of extraction.
    if (stat.valid & ZIP_STAT_MTIME) {
        QFile file(xcd_Target);
        if (file.open(QIODevice::ReadWrite)) {
            file.setFileTime(QDateTime::fromSecsSinceEpoch(stat.mtime), QFileDevice::FileModificationTime);
        }
    }
    P_on_File_Progress(name, 100, TEnum_Progress_Phase::pp_End);
}

// Walks from the target up to the base folder: for base /out and target /out/a/b.txt it tests
// /out/a/b.txt, then /out/a, and stops at /out, so the base itself may be a link. Folders that do
// not exist yet are no links and pass.
bool TvnZip::F_Is_Through_Link(const QString& xcd_Target) const
{
    const QString base = QDir::cleanPath(QFileInfo(fDefault_Folder).absoluteFilePath());
    QString path = QDir::cleanPath(QFileInfo(xcd_Target).absoluteFilePath());
    while (path.size() > base.size() && path.startsWith(base)) {
        if (QFileInfo(path).isSymLink()) {
            return true;
        }
        path = QFileInfo(path).path();
    }
    return false;
}
