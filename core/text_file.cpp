#include "core/text_file.h"

#include "core/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
[[noreturn]] void P_Raise_Save_Error(const QString& xcd_File, const QString& xcReason)
{
    throw EFile_Error(QStringLiteral("The file \"%1\" could not be saved: %2").arg(xcd_File, xcReason));
}

QString F_Errno_Text()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Gives the new file the mode and, where allowed, the owner of the file it replaces; a new file gets rw-r--r--.
void P_Take_Over_Attributes(QTemporaryFile& xvTemp, const QString& xcd_File)
{
    struct stat old_status{};
    if (::stat(QFile::encodeName(xcd_File).constData(), &old_status) != 0) {
        ::fchmod(xvTemp.handle(), 0644);
        return;
    }
    ::fchmod(xvTemp.handle(), old_status.st_mode & 07777);
    if (old_status.st_uid != ::geteuid() || old_status.st_gid != ::getegid()) {
        // Only a privileged process may hand a file to another owner; an ordinary one keeps its own.
        [[maybe_unused]] const int ignored = ::fchown(xvTemp.handle(), old_status.st_uid, old_status.st_gid);
    }
}

void P_Write_In_Place(const QString& xcd_File, const std::function<void(QIODevice&)>& xcWriter)
{
    QFile file(xcd_File);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        P_Raise_Save_Error(xcd_File, file.errorString());
    }
    xcWriter(file);
    if (!file.flush()) {
        P_Raise_Save_Error(xcd_File, file.errorString());
    }
}
}  // namespace

void P_Write_Bytes(QIODevice& xvFile, const QByteArray& xcBytes)
{
    if (xvFile.write(xcBytes) != xcBytes.size()) {
        const auto* file = qobject_cast<QFile*>(&xvFile);
        P_Raise_Save_Error(file ? file->fileName() : QString(), xvFile.errorString());
    }
}

bool F_Save_To_File(const QString& xcd_File, const std::function<void(QIODevice& xvFile)>& xcWriter)
{
    const QFileInfo info(xcd_File);
    if (info.isDir()) {
        P_Raise_Save_Error(xcd_File, QStringLiteral("it is a folder"));
    }
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        P_Raise_Save_Error(xcd_File, temp.errorString());
    }
    try {
        xcWriter(temp);
    } catch (const EFile_Error&) {
        // Named after the file being saved, not after its temporary stand-in.
        P_Raise_Save_Error(xcd_File, temp.errorString());
    }
    if (!temp.flush()) {
        P_Raise_Save_Error(xcd_File, temp.errorString());
    }
    P_Take_Over_Attributes(temp, xcd_File);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(xcd_File).constData()) == 0) {
        temp.setAutoRemove(false);
        return true;
    }
    const int rename_error = errno;
    if (rename_error != EBUSY && rename_error != EXDEV) {
        P_Raise_Save_Error(xcd_File, F_Errno_Text());
    }
    P_Write_In_Place(xcd_File, xcWriter);
    return true;
}

bool F_Save_Text_To_File(const QString& xcd_File, const QString& xcText)
{
    const QByteArray bytes = xcText.toUtf8();
    return F_Save_To_File(xcd_File, [&bytes](QIODevice& xvFile) { P_Write_Bytes(xvFile, bytes); });
}
