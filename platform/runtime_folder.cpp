#include "platform/runtime_folder.h"

#include "platform/xdg_folders.h"

#include <QDir>
#include <QFileInfo>

QString F_Runtime_Folder()
{
    const QString runtime_dir = F_Xdg_Runtime_Dir();
    const QString folder = runtime_dir.isEmpty() ? F_Xdg_Config_Home() + QStringLiteral("/Velnor/run")
                                                 : runtime_dir + QStringLiteral("/Velnor");
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(QFileInfo(folder).path());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder + QLatin1Char('/');
}
