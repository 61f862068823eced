#include "core/language_files.h"

#include "core/globals.h"
#include "core/language.h"
#include "core/program_functions.h"
#include "core/words.h"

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

// The folder of the shipped files inside the program.
const QString cShipped_Folder = QStringLiteral(":/language/");
}  // namespace

// The resource lives in a static library: registered before the first use (outside any namespace, as the resource
// system asks).
static void P_Register_Shipped_Files()
{
    Q_INIT_RESOURCE(velnor_language_files);
}

void P_Load_Shipped_Words(const QString& xcLanguage)
{
    if (!gsList_For_Word.isEmpty()) {
        return;
    }
    P_Register_Shipped_Files();
    P_Load_Word_File(cShipped_Folder, xcLanguage);
}

void P_Install_Language_Files()
{
    P_Register_Shipped_Files();
    if (gd_Language_Folder.isEmpty()) {
        return;
    }
    F_Check_n_Create_Folder(gd_Language_Folder);
    const QDir shipped(cShipped_Folder);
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
