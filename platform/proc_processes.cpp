#include "platform/proc_processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The process's executable name: the file name of its executable, or, when that cannot be read, the name the
// kernel keeps for it (cut at 15 characters).
QString F_Process_Name(const QString& xcd_Proc, const QString& xcd_Exe)
{
    if (!xcd_Exe.isEmpty()) {
        return QFileInfo(xcd_Exe).fileName();
    }
    QFile comm(xcd_Proc + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly)) {
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    return QString();
}

// A process that has ended but was not yet reaped by its parent (state "Z") no longer runs.
bool F_Is_Zombie(const QString& xcd_Proc)
{
    QFile stat(xcd_Proc + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    // The state follows the command name, which is in parentheses and may itself hold ")".
    const QByteArray line = stat.readAll();
    const qsizetype end_of_name = line.lastIndexOf(')');
    return end_of_name >= 0 && line.mid(end_of_name + 2, 1) == "Z";
}
}  // namespace

QString F_Proc_Executable_Path(qint64 xcPid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(xcPid));
    // A replaced or deleted executable reads as "<path> (deleted)".
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted)) {
        target.chop(deleted.size());
    }
    return target;
}

QList<TProcess_Info> F_Proc_Processes()
{
    QList<TProcess_Info> processes;
    const uid_t own_user = ::getuid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool is_number = false;
        const qint64 pid = entry.toLongLong(&is_number);
        if (!is_number) {
            continue;
        }
        const QString d_proc = QStringLiteral("/proc/") + entry;
        struct stat status{};
        if (::stat(QFile::encodeName(d_proc).constData(), &status) != 0 || status.st_uid != own_user
            || F_Is_Zombie(d_proc)) {
            continue;
        }
        TProcess_Info info;
        info._Pid = pid;
        info._d_Exe = F_Proc_Executable_Path(pid);
        info._Name = F_Process_Name(d_proc, info._d_Exe);
        processes.append(info);
    }
    return processes;
}
