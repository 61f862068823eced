/*
 * Keeps a small text note of a file's status and section sizes, and later tells whether the file
 * still matches it. Writing and checking build the status part with the same function, so the
 * check compares bytes: the stored note must begin with one built afresh, and only then are the
 * two sizes after it parsed. A failure on the way ends as no note or no match.
 */
#include "app/hosts/hosts_file_mark.h"

#include "core/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// The note's form: a note of another form is never taken as this one.
constexpr QLatin1StringView cForm("hosts-written 2");

// The note of the file's status: one line of numbers after the form, then the path; the sizes around the section
// follow on a line of their own.
QByteArray F_Note_Of(const QString& xcd_File)
{
    struct stat status{};
    // stat follows a symbolic link, so the status noted is that of the file it leads to.
    if (::stat(QFile::encodeName(xcd_File).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    return QByteArray(cForm.data(), cForm.size()) + '\n' +
           QByteArray::number(static_cast<qulonglong>(status.st_dev)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(status.st_ino)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(status.st_size)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(status.st_mtim.tv_sec)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(status.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(status.st_ctim.tv_sec)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(status.st_ctim.tv_nsec)) + '\n' + xcd_File.toUtf8() + '\n';
}

}  // namespace

QString F_Hosts_File_Mark_File()
{
    return gd_Program_Data_Folder + QStringLiteral("hosts.written");
}

TvnHosts_File_Mark::TvnHosts_File_Mark(const QString& xcd_Note)
    : fd_Note(xcd_Note.isEmpty() ? F_Hosts_File_Mark_File() : xcd_Note)
{
}

void TvnHosts_File_Mark::P_Note_Written(const QString& xcd_File, TSides_Size xcSides) const
{
    // The status is read here, so this must be called after the last write to the file: a later
    // write moves its times and the note stops matching.
    QByteArray note = F_Note_Of(xcd_File);
    if (note.isEmpty()) {
        P_Forget();
        return;
    }
    // Sides of 120 and 0 bytes add the line "120 0".
    note += QByteArray::number(xcSides._Above) + ' ' + QByteArray::number(xcSides._Below) + '\n';
    QDir().mkpath(QFileInfo(fd_Note).absolutePath());
    QFile file(fd_Note);
    // A note written only in part is removed rather than left behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(note) != note.size()) {
        file.close();
        P_Forget();
    }
}

std::optional<TvnHosts_File_Mark::TSides_Size> TvnHosts_File_Mark::F_Sides_If_As_Written(const QString& xcd_File) const
{
    QFile file(fd_Note);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray stored = file.readAll();
    const QByteArray note = F_Note_Of(xcd_File);
    // The emptiness test must stay: any text starts with an empty one, so without it a missing
    // file would pass as matching.
    if (note.isEmpty() || !stored.startsWith(note)) {
        return std::nullopt;
    }
    const QList<QByteArray> sizes = stored.sliced(note.size()).trimmed().split(' ');
    bool is_Above = false;
    bool is_Below = false;
    const TSides_Size sides{sizes.value(0).toLongLong(&is_Above), sizes.value(1).toLongLong(&is_Below)};
    // A note cut off after the path gives one empty size, whose conversion fails, so it is refused
    // rather than read as 0.
    if (sizes.size() != 2 || !is_Above || !is_Below || sides._Above < 0 || sides._Below < 0) {
        return std::nullopt;
    }
    return sides;
}

void TvnHosts_File_Mark::P_Forget() const
{
    QFile::remove(fd_Note);
}
