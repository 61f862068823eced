/*
 * Copies the files embedded under a resource path into a folder on disk. The image and sound
 * installers each register their resource, then hand its path and a global folder to the shared
 * copy loop, so those folder names must be set beforehand.
 */
#include "core/shipped_files.h"

#include "core/globals.h"
#include "core/program_functions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void P_Install_Shipped_Files(const QString& xcResource_Folder, const QString& xcTarget_Folder)
{
    // QDir takes an empty path as the current directory, so the files would land there.
    if (xcTarget_Folder.isEmpty()) {
        return;
    }
    F_Check_n_Create_Folder(xcTarget_Folder);
    const QDir shipped(xcResource_Folder);
    for (const QString& name : shipped.entryList(QDir::Files, QDir::Name)) {
        const QString target = QDir(xcTarget_Folder).filePath(name);
        // QFile::copy refuses to overwrite, so without this test each later start would log a
        // failure for every file already installed.
        if (QFileInfo::exists(target)) {
            continue;
        }
        if (!QFile::copy(shipped.filePath(name), target)) {
            qWarning().noquote() << "The file" << target << "could not be installed.";
            continue;
        }
        // A copy of an embedded file is read-only.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

void P_Install_Image_Files()
{
    // The resource lives in a static library: register it before the first use.
    Q_INIT_RESOURCE(velnor_image_files);
    P_Install_Shipped_Files(QStringLiteral(":/image"), gd_Image_Folder);
}

void P_Install_Sound_Files()
{
    Q_INIT_RESOURCE(velnor_sound_files);
    P_Install_Shipped_Files(QStringLiteral(":/sound"), gd_Sound_Folder);
}
