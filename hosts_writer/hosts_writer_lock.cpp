#include "hosts_writer/hosts_writer_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace {

// How often a lock file that is not as it should be is made anew before the writer gives up.
constexpr int cMax_Renewals = 3;
constexpr std::chrono::milliseconds cRetry_Pause{20};

// A regular file of the owner's alone, by one name, that nobody else may open.
bool F_Is_Sound_Lock_File(const struct stat& xcStatus, uid_t xcOwner)
{
    return S_ISREG(xcStatus.st_mode) && xcStatus.st_uid == xcOwner && (xcStatus.st_mode & 077) == 0
           && xcStatus.st_nlink == 1;
}

bool F_Is_Same_File(const struct stat& xcOne, const struct stat& xcOther)
{
    return xcOne.st_dev == xcOther.st_dev && xcOne.st_ino == xcOther.st_ino;
}

}  // namespace

THosts_Folder_Write_Result F_Take_Hosts_Writer_Lock(const THosts_Folder_Place& xcPlace, TvnOwned_Descriptor& xvLock)
{
    using enum TEnum_Hosts_Writer_Exit;
    const QString d_folder = QString::fromLocal8Bit(xcPlace._d_Lock_Folder);
    const TvnOwned_Descriptor folder(
        ::open(xcPlace._d_Lock_Folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat folder_Status{};
    if (folder.aDescriptor() < 0 || ::fstat(folder.aDescriptor(), &folder_Status) != 0) {
        const int code = errno;
        return F_Hosts_Write_Failure(hwe_Refused_Target,
                                     QStringLiteral("the lock's folder %1 cannot be opened").arg(d_folder), code);
    }
    if (folder_Status.st_uid != xcPlace._Owner || (folder_Status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return F_Hosts_Write_Failure(
            hwe_Refused_Target,
            QStringLiteral("the lock's folder %1 may be changed by others than its owner").arg(d_folder));
    }
    const char* const name = xcPlace._Lock_Name.constData();
    const auto deadline = std::chrono::steady_clock::now() + xcPlace._Lock_Wait;
    for (int renewals = 0;;) {
        struct stat status{};
        if (::fstatat(folder.aDescriptor(), name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && !F_Is_Sound_Lock_File(status, xcPlace._Owner)) {
            // Only the owner can have made it in that folder; whoever holds it open, it is no longer the lock.
            if (++renewals > cMax_Renewals || ::unlinkat(folder.aDescriptor(), name, 0) != 0) {
                return F_Hosts_Write_Failure(hwe_Refused_Target,
                                             QStringLiteral("the lock file %1/%2 is not a file of its owner's alone")
                                                 .arg(d_folder, QString::fromLocal8Bit(xcPlace._Lock_Name)));
            }
            continue;
        }
        xvLock.P_Hold(::openat(folder.aDescriptor(), name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                               S_IRUSR | S_IWUSR));
        if (xvLock.aDescriptor() < 0 || ::fstat(xvLock.aDescriptor(), &status) != 0) {
            return F_Hosts_Write_Failure(hwe_Write_Failed, QStringLiteral("the lock file cannot be opened"), errno);
        }
        if (!F_Is_Sound_Lock_File(status, xcPlace._Owner)) {
            xvLock.F_Close();
            continue;  // made or replaced meanwhile: looked at again above
        }
        while (::flock(xvLock.aDescriptor(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return F_Hosts_Write_Failure(hwe_Write_Failed, QStringLiteral("the lock file cannot be locked"), errno);
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                xvLock.F_Close();
                return F_Hosts_Write_Failure(
                    hwe_Busy,
                    QStringLiteral("another writer held the lock for more than %1 ms").arg(xcPlace._Lock_Wait.count()));
            }
            std::this_thread::sleep_for(cRetry_Pause);
        }
        // A writer that renewed the file meanwhile holds the new one: this one must be that one too.
        struct stat named{};
        if (::fstatat(folder.aDescriptor(), name, &named, AT_SYMLINK_NOFOLLOW) == 0 && F_Is_Same_File(named, status)) {
            return {};
        }
        xvLock.F_Close();
        if (std::chrono::steady_clock::now() >= deadline) {
            return F_Hosts_Write_Failure(hwe_Busy, QStringLiteral("the lock file was replaced while it was taken"));
        }
    }
}
