#include "hosts_writer/hosts_folder_write.h"

#include "platform/file_replacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The largest hosts file that is read back to be spliced.
constexpr qint64 cMax_File_Size = qint64(1) << 30;
const char* const cSecurity_Label = "security.selinux";
constexpr mode_t cNew_File_Mode = 0644;

class TDescriptor
{
public:
    explicit TDescriptor(int xcDescriptor = -1) : aDescriptor(xcDescriptor) {}
    ~TDescriptor()
    {
        if (aDescriptor >= 0) {
            ::close(aDescriptor);
        }
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int aDescriptor;
};

THosts_Folder_Write_Result F_Failed(TEnum_Hosts_Writer_Exit xcExit, const QString& xcReason, int xcCode = 0)
{
    return {xcExit, xcCode == 0 ? xcReason
                                : xcReason + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(xcCode))};
}

// All bytes of the open file; nothing, with errno, when a read fails or the file is too large.
std::optional<QByteArray> F_Read_All(int xcFile)
{
    QByteArray bytes;
    char piece[65536];
    for (;;) {
        const ssize_t count = ::read(xcFile, piece, sizeof piece);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            return bytes;
        }
        if (bytes.size() + count > cMax_File_Size) {
            errno = EFBIG;
            return std::nullopt;
        }
        if (bytes.size() + count > bytes.capacity()) {
            bytes.reserve(2 * (bytes.size() + count));  // grows by doubling, not by each piece
        }
        bytes.append(piece, count);
    }
}

int F_Write_Whole(int xcFile, const QByteArray& xcBytes)
{
    return F_Write_Whole_File(xcFile, xcBytes.constData(), static_cast<std::size_t>(xcBytes.size()));
}

// Gives the new file the old one's owner, mode and security label (a new file: the owner's, rw-r--r--).
int F_Take_Over(int xcTemp, const std::optional<struct stat>& xcOld, int xcOld_File, uid_t xcOwner)
{
    const uid_t owner = xcOld ? xcOld->st_uid : xcOwner;
    const gid_t group = xcOld ? xcOld->st_gid : 0;
    if (::fchown(xcTemp, owner, group) != 0 || ::fchmod(xcTemp, xcOld ? xcOld->st_mode & 07777 : cNew_File_Mode) != 0) {
        return errno;
    }
    if (xcOld_File >= 0) {
        char label[1024];
        const ssize_t size = ::fgetxattr(xcOld_File, cSecurity_Label, label, sizeof label);
        if (size > 0 && ::fsetxattr(xcTemp, cSecurity_Label, label, static_cast<size_t>(size), 0) != 0) {
            return errno;
        }
    }
    return 0;
}

// Rewrites the file itself, which cannot be replaced (a mount point); the old bytes go back when that fails.
int F_Rewrite_In_Place(int xcFolder, const QByteArray& xcName, const struct stat& xcOld, const QByteArray& xcOld_Bytes,
                       const QByteArray& xcNew_Bytes)
{
    const TDescriptor file(::openat(xcFolder, xcName.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status{};
    if (file.aDescriptor < 0 || ::fstat(file.aDescriptor, &status) != 0) {
        return errno;
    }
    if (status.st_dev != xcOld.st_dev || status.st_ino != xcOld.st_ino) {
        return ESTALE;
    }
    const int code = F_Write_Whole(file.aDescriptor, xcNew_Bytes);
    if (code != 0) {
        F_Write_Whole(file.aDescriptor, xcOld_Bytes);
    }
    return code;
}

}  // namespace

THosts_Folder_Write_Result F_Write_Hosts_In_Folder(const QByteArray& xcd_Folder, const QByteArray& xcName, uid_t xcOwner,
                                                   const THosts_Write_Request& xcRequest)
{
    using enum TEnum_Hosts_Writer_Exit;
    const TDescriptor folder(::open(xcd_Folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat folder_Status{};
    if (folder.aDescriptor < 0 || ::fstat(folder.aDescriptor, &folder_Status) != 0) {
        return F_Failed(hwe_Refused_Target, QStringLiteral("the folder cannot be opened"), errno);
    }
    if (folder_Status.st_uid != xcOwner || (folder_Status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return F_Failed(hwe_Refused_Target, QStringLiteral("the folder may be changed by others than its owner"));
    }
    // One writer at a time: the next one reads what this one wrote.
    while (::flock(folder.aDescriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return F_Failed(hwe_Write_Failed, QStringLiteral("the folder cannot be locked"), errno);
        }
    }
    std::optional<struct stat> old_Status;
    std::optional<QByteArray> old_Bytes;
    TDescriptor old_File;
    struct stat status{};
    if (::fstatat(folder.aDescriptor, xcName.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(status.st_mode)) {
            return F_Failed(hwe_Refused_Target, QStringLiteral("the file is a symbolic link"));
        }
        if (!S_ISREG(status.st_mode)) {
            return F_Failed(hwe_Refused_Target, QStringLiteral("the file is not a regular file"));
        }
        if (status.st_uid != xcOwner) {
            return F_Failed(hwe_Refused_Target, QStringLiteral("the file has another owner"));
        }
        old_File.aDescriptor =
            ::openat(folder.aDescriptor, xcName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat opened{};
        if (old_File.aDescriptor < 0 || ::fstat(old_File.aDescriptor, &opened) != 0) {
            return F_Failed(hwe_Write_Failed, QStringLiteral("the file cannot be read"), errno);
        }
        if (opened.st_dev != status.st_dev || opened.st_ino != status.st_ino) {
            return F_Failed(hwe_Refused_Target, QStringLiteral("the file was replaced while it was opened"));
        }
        old_Status = opened;
        old_Bytes = F_Read_All(old_File.aDescriptor);
        if (!old_Bytes) {
            return F_Failed(hwe_Write_Failed, QStringLiteral("the file cannot be read"), errno);
        }
    } else if (errno != ENOENT) {
        return F_Failed(hwe_Write_Failed, QStringLiteral("the file cannot be looked at"), errno);
    }

    const QByteArray new_Bytes = F_Spliced_Hosts_File(old_Bytes, F_Hosts_Request_Section(xcRequest));
    if (old_Bytes && *old_Bytes == new_Bytes) {
        return {};
    }
    const std::string name = xcName.toStdString();
    P_Remove_Stale_Temporary_Files(folder.aDescriptor, name);
    std::string temp_Name;
    const TDescriptor temp(F_Open_Temporary_Beside(folder.aDescriptor, name, temp_Name));
    if (temp.aDescriptor < 0) {
        return F_Failed(hwe_Write_Failed, QStringLiteral("no temporary file can be made beside the file"), errno);
    }
    int code = F_Take_Over(temp.aDescriptor, old_Status, old_File.aDescriptor, xcOwner);
    if (code == 0) {
        code = F_Write_Whole(temp.aDescriptor, new_Bytes);
    }
    if (code == 0) {
        code = F_Name_Temporary(folder.aDescriptor, temp.aDescriptor, name, temp_Name);
    }
    if (code == 0 && ::renameat(folder.aDescriptor, temp_Name.c_str(), folder.aDescriptor, xcName.constData()) != 0) {
        code = errno;
        if ((code == EBUSY || code == EXDEV) && old_Status) {
            code = F_Rewrite_In_Place(folder.aDescriptor, xcName, *old_Status, *old_Bytes, new_Bytes);
        }
        ::unlinkat(folder.aDescriptor, temp_Name.c_str(), 0);
    } else if (code != 0 && !temp_Name.empty()) {
        ::unlinkat(folder.aDescriptor, temp_Name.c_str(), 0);
    }
    if (code != 0) {
        return F_Failed(hwe_Write_Failed, QStringLiteral("the file cannot be written"), code);
    }
    if (::fsync(folder.aDescriptor) != 0 && errno != EINVAL) {
        return F_Failed(hwe_Write_Failed, QStringLiteral("the folder cannot be synced"), errno);
    }
    return {};
}
