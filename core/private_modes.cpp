#include "core/private_modes.h"

#include "core/file_functions.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {
constexpr mode_t cGroup_n_Other_Bits = S_IRWXG | S_IRWXO;
}  // namespace

void P_Narrow_To_Owner(const QString& xcd_Path)
{
    const QByteArray path = QFile::encodeName(xcd_Path);
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || S_ISLNK(status.st_mode)
        || (status.st_mode & cGroup_n_Other_Bits) == 0) {
        return;
    }
    ::chmod(path.constData(), status.st_mode & 07777 & ~cGroup_n_Other_Bits);
}

void P_Make_Private_Folder(const QString& xcd_Folder)
{
    if (xcd_Folder.isEmpty()) {
        return;
    }
    QDir().mkpath(xcd_Folder);
    P_Narrow_To_Owner(xcd_Folder);
}

void P_Narrow_Files_To_Owner(const QString& xcd_Folder, const QString& xcSuffix)
{
    const QDir folder(xcd_Folder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (F_Is_Name_Like(name, {}, xcSuffix)) {
            P_Narrow_To_Owner(folder.filePath(name));
        }
    }
}
