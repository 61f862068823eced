#include "core/program_executable.h"

#include "core/globals.h"

#include <QCoreApplication>
#include <QFileInfo>

QString F_Executable_Name(const QString& xcProgram_Name)
{
    return xcProgram_Name;
}

QString F_d_Program_Folder()
{
    if (QCoreApplication::instance() == nullptr) {
        return QString();
    }
    const QString d_Folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // A copy started from the upgrade folder is on its way to its installed place, which is not that folder.
    return d_Folder == gd_Upgrade_Folder ? QString() : d_Folder;
}

QString F_d_Executable(const QString& xcProgram_Name)
{
    const QString d_Program_Folder = F_d_Program_Folder();
    if (!d_Program_Folder.isEmpty()) {
        const QString d_Installed = d_Program_Folder + F_Executable_Name(xcProgram_Name);
        if (QFileInfo(d_Installed).isFile()) {
            return d_Installed;
        }
    }
    return gd_Core_Folder + F_Executable_Name(xcProgram_Name);
}
