#include "core/language_files.h"

#include "core/globals.h"
#include "core/program_functions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void P_Install_Language_Files()
{
    // The resource lives in a static library: register it before the first use.
    Q_INIT_RESOURCE(velnor_language_files);
    if (gd_Language_Folder.isEmpty()) {
        return;
    }
    F_Check_n_Create_Folder(gd_Language_Folder);
    const QDir shipped(QStringLiteral(":/language"));
    for (const QString& name : shipped.entryList(QDir::Files, QDir::Name)) {
        const QString target = gd_Language_Folder + name;
        if (QFileInfo::exists(target)) {
            continue;
        }
        if (!QFile::copy(shipped.filePath(name), target)) {
            qWarning().noquote() << "The language file" << target << "could not be installed.";
            continue;
        }
        // A copy of an embedded file is read-only; the user may edit the installed texts.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}
