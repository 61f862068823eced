#include "core/language_files.h"

#include "core/globals.h"
#include "core/program_functions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {
// The "Update" stamp of a language file's root element; 0 when the file cannot be read.
qint64 F_Update_Stamp(const QString& xcd_File)
{
    QFile file(xcd_File);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    QXmlStreamReader reader(&file);
    return reader.readNextStartElement() ? reader.attributes().value(QStringLiteral("Update")).toLongLong() : 0;
}
}  // namespace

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
        const QString source = shipped.filePath(name);
        if (QFileInfo::exists(target)) {
            // An installed file stays unless this program ships a newer one (new or changed texts).
            if (F_Update_Stamp(target) >= F_Update_Stamp(source)) {
                continue;
            }
            QFile::remove(target);
        }
        if (!QFile::copy(source, target)) {
            qWarning().noquote() << "The language file" << target << "could not be installed.";
            continue;
        }
        // A copy of an embedded file is read-only; the user may edit the installed texts.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}
