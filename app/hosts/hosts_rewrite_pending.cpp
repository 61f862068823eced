#include "app/hosts/hosts_rewrite_pending.h"

#include "core/globals.h"
#include "platform/owned_descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The two marks, of the same size, so that either is written over the other in place.
constexpr char cPending_Mark[] = "pending\n";
constexpr char cWritten_Mark[] = "written\n";
constexpr ssize_t cMark_Size = sizeof(cPending_Mark) - 1;
static_assert(sizeof(cPending_Mark) == sizeof(cWritten_Mark));

// Writes the mark at the file's start, whole. Whether it was.
bool F_Write_Mark(int xcDescriptor, const char* xcMark)
{
    ssize_t count = 0;
    do {
        count = ::pwrite(xcDescriptor, xcMark, cMark_Size, 0);
    } while (count < 0 && errno == EINTR);
    return count == cMark_Size;
}

// Syncs the folder to the disk; a folder that cannot be opened is left as it is.
void P_Sync_Folder(const QString& xcd_Folder)
{
    const TvnOwned_Descriptor folder(
        ::open(QFile::encodeName(xcd_Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.aDescriptor() >= 0) {
        ::fsync(folder.aDescriptor());
    }
}
}  // namespace

QString F_Hosts_Rewrite_Pending_File()
{
    return gd_Program_Data_Folder + QStringLiteral("hosts.rewrite-pending");
}

bool TvnHosts_Rewrite_Pending::F_Is_Noted_In(const QString& xcd_Note)
{
    const TvnOwned_Descriptor note(::open(QFile::encodeName(xcd_Note).constData(), O_RDONLY | O_CLOEXEC));
    if (note.aDescriptor() < 0) {
        // A note that cannot be read is taken as pending: a rewrite too many is never a change lost.
        return errno != ENOENT;
    }
    char read[cMark_Size + 1] = {};
    ssize_t count = 0;
    do {
        count = ::pread(note.aDescriptor(), read, sizeof(read), 0);
    } while (count < 0 && errno == EINTR);
    return count != cMark_Size || std::memcmp(read, cWritten_Mark, cMark_Size) != 0;
}

TvnHosts_Rewrite_Pending::TvnHosts_Rewrite_Pending(const QString& xcd_Note)
    : fd_Note(xcd_Note.isEmpty() ? F_Hosts_Rewrite_Pending_File() : xcd_Note), fIs_Noted(F_Is_Noted_In(fd_Note))
{
}

void TvnHosts_Rewrite_Pending::P_Note()
{
    if (fIs_Noted) {
        return;
    }
    const QString folder = QFileInfo(fd_Note).absolutePath();
    QDir().mkpath(folder);
    const TvnOwned_Descriptor note(
        ::open(QFile::encodeName(fd_Note).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (note.aDescriptor() < 0) {
        return;
    }
    struct stat status{};
    // A note of the mark's size (marked written) takes the pending mark in place: its data alone is synced. A new
    // one (or one of another size) gets the mark, its size and its name in the folder synced too.
    const bool is_In_Place = ::fstat(note.aDescriptor(), &status) == 0 && status.st_size == cMark_Size;
    if (!F_Write_Mark(note.aDescriptor(), cPending_Mark)) {
        return;
    }
    if (is_In_Place) {
        ::fdatasync(note.aDescriptor());
    } else {
        // A longer note cut short; the mark at its start is pending either way.
        [[maybe_unused]] const int cut = ::ftruncate(note.aDescriptor(), cMark_Size);
        ::fsync(note.aDescriptor());
        P_Sync_Folder(folder);
    }
    fIs_Noted = true;
}

void TvnHosts_Rewrite_Pending::P_Clear()
{
    if (!fIs_Noted) {
        return;
    }
    fIs_Noted = false;
    const TvnOwned_Descriptor note(::open(QFile::encodeName(fd_Note).constData(), O_WRONLY | O_CLOEXEC));
    if (note.aDescriptor() < 0) {
        return;
    }
    // Of the mark's size, so that the next note is written in place.
    struct stat status{};
    if (F_Write_Mark(note.aDescriptor(), cWritten_Mark) && ::fstat(note.aDescriptor(), &status) == 0 &&
        status.st_size != cMark_Size) {
        [[maybe_unused]] const int cut = ::ftruncate(note.aDescriptor(), cMark_Size);
    }
}
