#include "hosts_writer/hosts_folder_write.h"

#include "hosts_writer/hosts_section_text.h"
#include "hosts_writer/hosts_writer_lock.h"
#include "hosts_writer/large_buffer.h"
#include "platform/file_replacement.h"
#include "platform/owned_descriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The largest hosts file that is read back to be spliced.
constexpr qint64 cMax_File_Size = qint64(1) << 30;
const char* const cSecurity_Label = "security.selinux";
constexpr mode_t cNew_File_Mode = 0644;

// The new file in its pieces: the bytes kept above the section, the section, the bytes kept below it.
struct TNew_File
{
    QByteArray _Above;
    const QByteArray& _Section;
    QByteArray _Below;

    bool F_Is_Same_As(const QByteArray& xcBytes) const
    {
        return xcBytes.size() == _Above.size() + _Section.size() + _Below.size() && xcBytes.startsWith(_Above)
               && QByteArrayView(xcBytes).sliced(_Above.size(), _Section.size()) == _Section
               && xcBytes.endsWith(_Below);
    }
};

std::string_view F_View(const QByteArray& xcBytes)
{
    return {xcBytes.constData(), static_cast<std::size_t>(xcBytes.size())};
}

int F_Write_New_File(int xcFile, const TNew_File& xcNew)
{
    return F_Write_Whole_File(xcFile, {F_View(xcNew._Above), F_View(xcNew._Section), F_View(xcNew._Below)});
}

// Whether the file (or folder) is marked immutable or append-only, which refuses its replacement even to root.
bool F_Is_Immutable(int xcFile)
{
    int flags = 0;
    return xcFile >= 0 && ::ioctl(xcFile, FS_IOC_GETFLAGS, &flags) == 0
           && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

// A write that the system refused, by its cause: a read-only file system or an immutable file or folder, a full
// disk or quota, or another.
THosts_Folder_Write_Result F_Write_Failure(const QString& xcReason, int xcCode, int xcFolder, int xcFile)
{
    using enum TEnum_Hosts_Writer_Exit;
    switch (xcCode) {
    case EROFS:
        return F_Hosts_Write_Failure(hwe_Read_Only, xcReason, xcCode);
    case ENOSPC:
    case EDQUOT:
        return F_Hosts_Write_Failure(hwe_Disk_Full, xcReason, xcCode);
    case EPERM:
    case EACCES:
        if (F_Is_Immutable(xcFile) || F_Is_Immutable(xcFolder)) {
            return F_Hosts_Write_Failure(hwe_Read_Only, xcReason + QStringLiteral(", being marked immutable"), xcCode);
        }
        break;
    default:
        break;
    }
    return F_Hosts_Write_Failure(hwe_Write_Failed, xcReason, xcCode);
}

// All bytes of the open file of that size; nothing, with errno, when a read fails or the file is too large.
std::optional<QByteArray> F_Read_All(int xcFile, off_t xcSize)
{
    if (xcSize > cMax_File_Size) {
        errno = EFBIG;
        return std::nullopt;
    }
    QByteArray bytes;
    P_Reserve_Large(bytes, static_cast<qsizetype>(xcSize) + 1);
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
            bytes.reserve(2 * (bytes.size() + count));  // grown meanwhile: by doubling, not by each piece
        }
        bytes.append(piece, count);
    }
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
                       const TNew_File& xcNew)
{
    const TvnOwned_Descriptor file(::openat(xcFolder, xcName.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status{};
    if (file.aDescriptor() < 0 || ::fstat(file.aDescriptor(), &status) != 0) {
        return errno;
    }
    if (status.st_dev != xcOld.st_dev || status.st_ino != xcOld.st_ino) {
        return ESTALE;
    }
    const int code = F_Write_New_File(file.aDescriptor(), xcNew);
    if (code != 0) {
        F_Write_Whole_File(file.aDescriptor(), xcOld_Bytes.constData(), static_cast<std::size_t>(xcOld_Bytes.size()));
    }
    return code;
}

}  // namespace

THosts_Folder_Write_Result F_Hosts_Write_Failure(TEnum_Hosts_Writer_Exit xcExit, const QString& xcReason, int xcCode)
{
    return {xcExit, xcCode == 0 ? xcReason
                                : xcReason + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(xcCode))};
}

THosts_Folder_Write_Result F_Write_Hosts_In_Folder(const THosts_Folder_Place& xcPlace, const QByteArray& xcSection)
{
    using enum TEnum_Hosts_Writer_Exit;
    const QByteArray& name = xcPlace._File_Name;
    const TvnOwned_Descriptor folder(
        ::open(xcPlace._d_Folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat folder_Status{};
    if (folder.aDescriptor() < 0 || ::fstat(folder.aDescriptor(), &folder_Status) != 0) {
        return F_Hosts_Write_Failure(hwe_Refused_Target, QStringLiteral("the folder cannot be opened"), errno);
    }
    if (folder_Status.st_uid != xcPlace._Owner || (folder_Status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return F_Hosts_Write_Failure(hwe_Refused_Target,
                                     QStringLiteral("the folder may be changed by others than its owner"));
    }
    // One writer at a time: the next one reads what this one wrote.
    TvnOwned_Descriptor lock;
    if (THosts_Folder_Write_Result locking = F_Take_Hosts_Writer_Lock(xcPlace, lock); locking._Exit != hwe_Written) {
        return locking;
    }
    std::optional<struct stat> old_Status;
    std::optional<QByteArray> old_Bytes;
    TvnOwned_Descriptor old_File;
    struct stat status{};
    if (::fstatat(folder.aDescriptor(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(status.st_mode)) {
            return F_Hosts_Write_Failure(hwe_Refused_Target, QStringLiteral("the file is a symbolic link"));
        }
        if (!S_ISREG(status.st_mode)) {
            return F_Hosts_Write_Failure(hwe_Refused_Target, QStringLiteral("the file is not a regular file"));
        }
        if (status.st_uid != xcPlace._Owner) {
            return F_Hosts_Write_Failure(hwe_Refused_Target, QStringLiteral("the file has another owner"));
        }
        old_File.P_Hold(
            ::openat(folder.aDescriptor(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened{};
        if (old_File.aDescriptor() < 0 || ::fstat(old_File.aDescriptor(), &opened) != 0) {
            return F_Hosts_Write_Failure(hwe_Write_Failed, QStringLiteral("the file cannot be read"), errno);
        }
        if (opened.st_dev != status.st_dev || opened.st_ino != status.st_ino) {
            return F_Hosts_Write_Failure(hwe_Refused_Target,
                                         QStringLiteral("the file was replaced while it was opened"));
        }
        old_Status = opened;
        old_Bytes = F_Read_All(old_File.aDescriptor(), opened.st_size);
        if (!old_Bytes) {
            return F_Hosts_Write_Failure(hwe_Write_Failed, QStringLiteral("the file cannot be read"), errno);
        }
    } else if (errno != ENOENT) {
        return F_Hosts_Write_Failure(hwe_Write_Failed, QStringLiteral("the file cannot be looked at"), errno);
    }

    const TNew_File new_File{old_Bytes ? F_Hosts_Bytes_Above_Section(*old_Bytes) : F_Hosts_New_File_Head().toUtf8(),
                             xcSection, old_Bytes ? F_Hosts_Bytes_Below_Section(*old_Bytes) : QByteArray()};
    if (old_Bytes && new_File.F_Is_Same_As(*old_Bytes)) {
        return {};
    }
    const std::string name_Text = name.toStdString();
    P_Remove_Stale_Temporary_Files(folder.aDescriptor(), name_Text);
    std::string temp_Name;
    const TvnOwned_Descriptor temp(F_Open_Temporary_Beside(folder.aDescriptor(), name_Text, temp_Name));
    if (temp.aDescriptor() < 0) {
        return F_Write_Failure(QStringLiteral("no temporary file can be made beside the file"), errno,
                               folder.aDescriptor(), old_File.aDescriptor());
    }
    int code = F_Take_Over(temp.aDescriptor(), old_Status, old_File.aDescriptor(), xcPlace._Owner);
    if (code == 0) {
        code = F_Write_New_File(temp.aDescriptor(), new_File);
    }
    if (code == 0) {
        code = F_Name_Temporary(folder.aDescriptor(), temp.aDescriptor(), name_Text, temp_Name);
    }
    if (code == 0 && ::renameat(folder.aDescriptor(), temp_Name.c_str(), folder.aDescriptor(), name.constData()) != 0) {
        code = errno;
        if ((code == EBUSY || code == EXDEV) && old_Status) {
            code = F_Rewrite_In_Place(folder.aDescriptor(), name, *old_Status, *old_Bytes, new_File);
        }
        ::unlinkat(folder.aDescriptor(), temp_Name.c_str(), 0);
    } else if (code != 0 && !temp_Name.empty()) {
        ::unlinkat(folder.aDescriptor(), temp_Name.c_str(), 0);
    }
    if (code != 0) {
        return F_Write_Failure(QStringLiteral("the file cannot be written"), code, folder.aDescriptor(),
                               old_File.aDescriptor());
    }
    if (::fsync(folder.aDescriptor()) != 0 && errno != EINVAL) {
        return F_Write_Failure(QStringLiteral("the folder cannot be synced"), errno, folder.aDescriptor(), -1);
    }
    return {};
}
