#include "platform/runtime_folder.h"

#include "platform/xdg_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t cPrivate_Mode = S_IRWXU;

// Whether the folder is the user's own real folder with mode 0700 afterwards: created when missing, its rights
// for others taken away when it has any. Opened without following a link, so the folder checked is the folder
// changed.
bool F_Is_Made_Private(const QString& xcd_Folder)
{
    QDir().mkpath(QFileInfo(xcd_Folder).path());
    const QByteArray path = QFile::encodeName(xcd_Folder);
    ::mkdir(path.constData(), cPrivate_Mode);
    const int descriptor = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat status{};
    const bool is_private = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)
                            && status.st_uid == ::geteuid()
                            && ((status.st_mode & 07777) == cPrivate_Mode || ::fchmod(descriptor, cPrivate_Mode) == 0);
    ::close(descriptor);
    return is_private;
}

QString F_Private_Or_Empty(const QString& xcd_Folder)
{
    return F_Is_Made_Private(xcd_Folder) ? xcd_Folder + QLatin1Char('/') : QString();
}
}  // namespace

QString F_Runtime_Folder()
{
    const QString runtime_dir = F_Xdg_Runtime_Dir();
    if (!runtime_dir.isEmpty()) {
        const QString folder = F_Private_Or_Empty(runtime_dir + QStringLiteral("/Velnor"));
        if (!folder.isEmpty()) {
            return folder;
        }
    }
    return F_Fallback_Runtime_Folder();
}

QString F_Fallback_Runtime_Folder()
{
    return F_Private_Or_Empty(F_Xdg_Config_Home() + QStringLiteral("/Velnor/run"));
}
