#include "core/text_file.h"

#include "core/errors.h"
#include "core/file_descriptor_device.h"
#include "core/private_modes.h"
#include "platform/owned_descriptor.h"
#include "platform/file_replacement.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Symbolic links are followed this many times at most, as the system does.
constexpr int cMax_Links = 40;
constexpr qint64 cRead_Piece = 64 * 1024;

QString F_Errno_Text(int xcCode)
{
    return QString::fromLocal8Bit(std::strerror(xcCode));
}

[[noreturn]] void P_Raise_Save_Error(const QString& xcd_File, int xcCode)
{
    throw EFile_Error(QStringLiteral("The file \"%1\" could not be saved: %2").arg(xcd_File, F_Errno_Text(xcCode)),
                      xcCode);
}

[[noreturn]] void P_Raise_Read_Error(const QString& xcd_File, int xcCode)
{
    throw EFile_Error(QStringLiteral("The file \"%1\" could not be read: %2").arg(xcd_File, F_Errno_Text(xcCode)),
                      xcCode);
}

// A temporary file's name in its folder removed when it goes out of scope, unless it was kept (renamed into place).
// An unnamed temporary file has no name until just before it is renamed.
class TTemporary_Name
{
public:
    explicit TTemporary_Name(int xcFolder) : fFolder(xcFolder) {}
    ~TTemporary_Name()
    {
        if (!fIs_Kept && !aName.empty()) {
            ::unlinkat(fFolder, aName.c_str(), 0);
        }
    }
    TTemporary_Name(const TTemporary_Name&) = delete;
    TTemporary_Name& operator=(const TTemporary_Name&) = delete;

    void P_Keep() { fIs_Kept = true; }

    std::string aName;

private:
    int fFolder;
    bool fIs_Kept = false;
};

// The file that the path names, its symbolic links followed (to a file that does not exist yet, too).
QString F_Link_Target(const QString& xcd_File)
{
    QString path = xcd_File;
    for (int count = 0; count < cMax_Links; ++count) {
        const QFileInfo info(path);
        if (!info.isSymLink()) {
            break;
        }
        path = info.symLinkTarget();
    }
    return path;
}

// The folder refused a new file in it or a rename over the file: the file itself may still take the bytes.
bool F_Is_Refused_By_Folder(int xcCode)
{
    return xcCode == EACCES || xcCode == EPERM || xcCode == EROFS || xcCode == EBUSY || xcCode == EXDEV;
}

// Gives the new file the mode and, where allowed, the owner of the file it replaces; a new file gets rw-r--r--.
void P_Take_Over_Attributes(int xcTemp, const QString& xcd_Target)
{
    struct stat old_status{};
    if (::stat(QFile::encodeName(xcd_Target).constData(), &old_status) != 0) {
        ::fchmod(xcTemp, 0644);
        return;
    }
    ::fchmod(xcTemp, old_status.st_mode & 07777);
    if (old_status.st_uid != ::geteuid() || old_status.st_gid != ::getegid()) {
        // Only a privileged process may hand a file to another owner; an ordinary one keeps its own.
        [[maybe_unused]] const int ignored = ::fchown(xcTemp, old_status.st_uid, old_status.st_gid);
    }
}

// Syncs the folder, so that the file's new entry in it survives a power loss. A file system that cannot sync a
// folder, or a folder this process may not open, leaves the entry as the system keeps it.
void P_Sync_Folder(const QString& xcd_Folder, const QString& xcd_File)
{
    const TvnOwned_Descriptor folder(::open(QFile::encodeName(xcd_Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.aDescriptor() < 0) {
        if (const int code = errno; code != EACCES) {
            P_Raise_Save_Error(xcd_File, code);
        }
        return;
    }
    if (::fsync(folder.aDescriptor()) != 0) {
        if (const int code = errno; code != EINVAL && code != ENOTSUP) {
            P_Raise_Save_Error(xcd_File, code);
        }
    }
}

// The folder refused something, with the system's error number: it is left to the caller when the file itself
// may still take the bytes, else raised.
bool F_Leave_To_Caller(const QString& xcd_File, int xcCode, int& xvFolder_Error)
{
    if (!F_Is_Refused_By_Folder(xcCode)) {
        P_Raise_Save_Error(xcd_File, xcCode);
    }
    xvFolder_Error = xcCode;
    return false;
}

// Writes the new file beside the target and renames it into place. False, with the folder's errno, when the folder
// refuses the temporary file or the rename; any other failure raises. The temporary file stays unnamed while it is
// written where the file system allows (file_replacement.h).
bool F_Replace_File(const QString& xcd_File, const QString& xcd_Target,
                    const std::function<void(QIODevice&)>& xcWriter, int& xvFolder_Error)
{
    const QFileInfo info(xcd_Target);
    const TvnOwned_Descriptor folder(
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.aDescriptor() < 0) {
        return F_Leave_To_Caller(xcd_File, errno, xvFolder_Error);
    }
    const std::string name = QFile::encodeName(info.fileName()).toStdString();
    TTemporary_Name temp_name(folder.aDescriptor());
    TvnOwned_Descriptor temp(F_Open_Temporary_Beside(folder.aDescriptor(), name, temp_name.aName));
    if (temp.aDescriptor() < 0) {
        return F_Leave_To_Caller(xcd_File, errno, xvFolder_Error);
    }
    TvnFile_Descriptor_Device device(temp.aDescriptor());
    try {
        xcWriter(device);
    } catch (const EFile_Error& error) {
        // Named after the file being saved, not after its temporary stand-in.
        const int code = device.aError() != 0 ? device.aError() : error.aCode();
        P_Raise_Save_Error(xcd_File, code != 0 ? code : EIO);
    }
    P_Take_Over_Attributes(temp.aDescriptor(), xcd_Target);
    if (::fsync(temp.aDescriptor()) != 0) {
        P_Raise_Save_Error(xcd_File, errno);
    }
    if (const int code = F_Name_Temporary(folder.aDescriptor(), temp.aDescriptor(), name, temp_name.aName);
        code != 0) {
        return F_Leave_To_Caller(xcd_File, code, xvFolder_Error);
    }
    if (const int code = temp.F_Close(); code != 0) {
        P_Raise_Save_Error(xcd_File, code);
    }
    if (::renameat(folder.aDescriptor(), temp_name.aName.c_str(), folder.aDescriptor(), name.c_str()) != 0) {
        return F_Leave_To_Caller(xcd_File, errno, xvFolder_Error);
    }
    temp_name.P_Keep();
    P_Sync_Folder(info.absolutePath(), xcd_File);
    return true;
}

// All bytes of an open file from its start.
QByteArray F_Read_All(int xcDescriptor, const QString& xcd_File)
{
    // Read straight into room for the whole file as its size stands now; a file that grows meanwhile gets more.
    struct stat status{};
    const qint64 expected = ::fstat(xcDescriptor, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
    QByteArray bytes(std::max(expected + 1, cRead_Piece), Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t count = ::read(xcDescriptor, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            P_Raise_Read_Error(xcd_File, errno);
        }
        if (count == 0) {
            bytes.truncate(filled);
            return bytes;
        }
        filled += count;
    }
}

// Rewrites the target itself after keeping its old bytes in the copy; the old bytes go back when the write fails.
// A target that cannot be opened for writing leaves the folder's refusal as the cause.
void P_Rewrite_In_Place(const QString& xcd_File, const QString& xcd_Target,
                        const std::function<void(QIODevice&)>& xcWriter, const QString& xcd_Copy, int xcFolder_Error)
{
    const TvnOwned_Descriptor file(::open(QFile::encodeName(xcd_Target).constData(), O_RDWR | O_CLOEXEC));
    if (file.aDescriptor() < 0) {
        P_Raise_Save_Error(xcd_File, xcFolder_Error);
    }
    const QByteArray old_bytes = F_Read_All(file.aDescriptor(), xcd_File);
    QDir().mkpath(QFileInfo(xcd_Copy).absolutePath());
    F_Save_To_File(xcd_Copy, [&old_bytes](QIODevice& xvCopy) { P_Write_Bytes(xvCopy, old_bytes); });
    // The kept copy is the user's alone, whatever the file's own mode.
    P_Narrow_To_Owner(xcd_Copy);
    QBuffer new_bytes;
    new_bytes.open(QIODevice::WriteOnly);
    xcWriter(new_bytes);
    const QByteArray& bytes = new_bytes.data();
    if (const int code = F_Write_Whole_File(file.aDescriptor(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        code != 0) {
        F_Write_Whole_File(file.aDescriptor(), old_bytes.constData(), static_cast<std::size_t>(old_bytes.size()));
        P_Raise_Save_Error(xcd_File, code);
    }
}

}  // namespace

void P_Write_Bytes(QIODevice& xvFile, const QByteArray& xcBytes)
{
    if (xvFile.write(xcBytes) != xcBytes.size()) {
        const auto* file = qobject_cast<QFile*>(&xvFile);
        throw EFile_Error(QStringLiteral("The file \"%1\" could not be saved: %2")
                              .arg(file ? file->fileName() : QString(), xvFile.errorString()));
    }
}

bool F_Save_To_File(const QString& xcd_File, const std::function<void(QIODevice& xvFile)>& xcWriter,
                    const QString& xcd_Copy)
{
    const QString target = F_Link_Target(xcd_File);
    if (QFileInfo(target).isDir()) {
        P_Raise_Save_Error(xcd_File, EISDIR);
    }
    int folder_error = 0;
    if (F_Replace_File(xcd_File, target, xcWriter, folder_error)) {
        return true;
    }
    if (xcd_Copy.isEmpty()) {
        P_Raise_Save_Error(xcd_File, folder_error);
    }
    P_Rewrite_In_Place(xcd_File, target, xcWriter, xcd_Copy, folder_error);
    return true;
}

bool F_Save_Text_To_File(const QString& xcd_File, const QString& xcText, const QString& xcd_Copy)
{
    const QByteArray bytes = xcText.toUtf8();
    return F_Save_To_File(xcd_File, [&bytes](QIODevice& xvFile) { P_Write_Bytes(xvFile, bytes); }, xcd_Copy);
}

std::optional<QByteArray> F_Read_File_If_Exists(const QString& xcd_File)
{
    const TvnOwned_Descriptor file(::open(QFile::encodeName(xcd_File).constData(), O_RDONLY | O_CLOEXEC));
    if (file.aDescriptor() < 0) {
        const int code = errno;
        if (code == ENOENT) {
            return std::nullopt;
        }
        P_Raise_Read_Error(xcd_File, code);
    }
    return F_Read_All(file.aDescriptor(), xcd_File);
}

void P_Remove_Stale_Temporary_Files_Of(const QString& xcd_File)
{
    const QFileInfo info(F_Link_Target(xcd_File));
    const TvnOwned_Descriptor folder(
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.aDescriptor() >= 0) {
        P_Remove_Stale_Temporary_Files(folder.aDescriptor(), QFile::encodeName(info.fileName()).toStdString());
    }
}
