#include "services/backup_leftovers.h"

#include "core/file_functions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QString cLedger_Prefix = QStringLiteral(".backup-");
const QString cLedger_Suffix = QStringLiteral(".ledger");
const QString cCopies_Prefix = QStringLiteral("velnor-backup-copies-");
constexpr char cCopy_Folder = 'C';
constexpr char cArchive = 'A';

// The temporary files libzip leaves beside the archive: its name, "." and six letters or digits.
QStringList F_Archive_Leftovers(const QString& xcd_Zip)
{
    const QFileInfo zip(xcd_Zip);
    const QRegularExpression own_Name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(zip.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QStringList files;
    const QDir folder = zip.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (own_Name.match(name).hasMatch()) {
            files.append(folder.filePath(name));
        }
    }
    return files;
}

// Removes what one line of a ledger names; the count removed.
int F_Remove_Noted(const QString& xcLine)
{
    if (xcLine.size() < 3 || xcLine.at(1) != QLatin1Char(' ')) {
        return 0;
    }
    const QString path = xcLine.mid(2);
    const QFileInfo info(path);
    if (xcLine.at(0) == QLatin1Char(cCopy_Folder)) {
        const bool is_Own = info.fileName().startsWith(cCopies_Prefix) && info.isAbsolute();
        return is_Own && info.isDir() && !info.isSymLink() && QDir(path).removeRecursively() ? 1 : 0;
    }
    int count = 0;
    if (xcLine.at(0) == QLatin1Char(cArchive) && info.isAbsolute()) {
        for (const QString& file : F_Archive_Leftovers(path)) {
            count += QFile::remove(file) ? 1 : 0;
        }
    }
    return count;
}
}  // namespace

TvnBackup_Ledger::TvnBackup_Ledger(const QString& xcd_Folder)
{
    QDir().mkpath(xcd_Folder);
    // Made under another name and locked first, so that no clean-up takes it for a dead backup's ledger.
    QByteArray name = QFile::encodeName(QDir(xcd_Folder).filePath(QStringLiteral(".new-backup-XXXXXX")));
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    const QString d_New = QFile::decodeName(name);
    const QString d_Ledger = QDir(xcd_Folder).filePath(cLedger_Prefix + d_New.right(6) + cLedger_Suffix);
    if (::flock(descriptor, LOCK_EX) != 0
        || ::rename(name.constData(), QFile::encodeName(d_Ledger).constData()) != 0) {
        ::unlink(name.constData());
        ::close(descriptor);
        return;
    }
    fDescriptor = descriptor;
    fd_Ledger = d_Ledger;
}

TvnBackup_Ledger::~TvnBackup_Ledger()
{
    if (fDescriptor >= 0) {
        ::unlink(QFile::encodeName(fd_Ledger).constData());
        ::close(fDescriptor);
    }
}

void TvnBackup_Ledger::P_Note(char xcKind, const QString& xcd_Path, bool xcIs_Synced)
{
    if (fDescriptor < 0) {
        return;
    }
    // Written before the thing it names exists: a kill right after leaves nothing unnoted.
    const QByteArray line = QByteArray(1, xcKind) + ' ' + xcd_Path.toUtf8() + '\n';
    if (::write(fDescriptor, line.constData(), static_cast<size_t>(line.size())) == line.size() && xcIs_Synced) {
        ::fsync(fDescriptor);
    }
}

void TvnBackup_Ledger::P_Note_Copy_Folder(const QString& xcd_Folder)
{
    P_Note(cCopy_Folder, QFileInfo(xcd_Folder).absoluteFilePath(), true);
}

void TvnBackup_Ledger::P_Note_Archive(const QString& xcd_Zip)
{
    P_Note(cArchive, QFileInfo(xcd_Zip).absoluteFilePath(), false);
}

QString F_Backup_Copies_Template()
{
    return QDir::tempPath() + QLatin1Char('/') + cCopies_Prefix + QStringLiteral("XXXXXX");
}

int F_Remove_Backup_Leftovers(const QString& xcd_Folder)
{
    int count = 0;
    const QDir folder(xcd_Folder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!F_Is_Name_Like(name, cLedger_Prefix, cLedger_Suffix)) {
            continue;
        }
        const QString d_Ledger = folder.filePath(name);
        QFile ledger(d_Ledger);
        if (!ledger.open(QIODevice::ReadOnly)) {
            continue;
        }
        // A ledger that its backup still holds is left alone, and so is all it names.
        if (::flock(ledger.handle(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        for (const QByteArray& line : ledger.readAll().split('\n')) {
            count += F_Remove_Noted(QString::fromUtf8(line));
        }
        QFile::remove(d_Ledger);
    }
    return count;
}
