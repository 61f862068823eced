#include "core/sound_files.h"

#include "core/globals.h"
#include "core/program_functions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void P_Install_Sound_Files()
{
    // The resource lives in a static library: register it before the first use.
    Q_INIT_RESOURCE(velnor_sound_files);
    if (gd_Sound_Folder.isEmpty()) {
        return;
    }
    F_Check_n_Create_Folder(gd_Sound_Folder);
    const QDir shipped(QStringLiteral(":/sound"));
    for (const QString& name : shipped.entryList(QDir::Files, QDir::Name)) {
        const QString target = gd_Sound_Folder + name;
        if (QFileInfo::exists(target)) {
            continue;
        }
        if (!QFile::copy(shipped.filePath(name), target)) {
            qWarning().noquote() << "The sound file" << target << "could not be installed.";
            continue;
        }
        // A copy of an embedded file is read-only; the user may replace the installed sound.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}
