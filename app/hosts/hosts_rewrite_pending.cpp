#include "app/hosts/hosts_rewrite_pending.h"

#include "core/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Syncs the file or folder to the disk; a path that cannot be opened is left as it is.
void P_Sync(const QString& xcd_Path, int xcFlags)
{
    const int descriptor = ::open(QFile::encodeName(xcd_Path).constData(), xcFlags | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}
}  // namespace

QString F_Hosts_Rewrite_Pending_File()
{
    return gd_Program_Data_Folder + QStringLiteral("hosts.rewrite-pending");
}

TvnHosts_Rewrite_Pending::TvnHosts_Rewrite_Pending(const QString& xcd_Note)
    : fd_Note(xcd_Note.isEmpty() ? F_Hosts_Rewrite_Pending_File() : xcd_Note), fIs_Noted(QFileInfo::exists(fd_Note))
{
}

void TvnHosts_Rewrite_Pending::P_Note()
{
    if (fIs_Noted) {
        return;
    }
    const QString folder = QFileInfo(fd_Note).absolutePath();
    QDir().mkpath(folder);
    const int descriptor =
        ::open(QFile::encodeName(fd_Note).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return;
    }
    ::fsync(descriptor);
    ::close(descriptor);
    P_Sync(folder, O_RDONLY | O_DIRECTORY);
    fIs_Noted = true;
}

void TvnHosts_Rewrite_Pending::P_Clear()
{
    if (fIs_Noted) {
        QFile::remove(fd_Note);
        fIs_Noted = false;
    }
}
