/*
 * Works the path out from the process environment at each call, and falls back to the fixed path
 * when the variable is missing, empty or relative.
 */
#include "app/hosts/hosts_file_path.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {
QString F_Comspec()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.compare(QLatin1String("Comspec"), Qt::CaseInsensitive) == 0) {
            return environment.value(name);
        }
    }
    return QString();
}
}  // namespace

QString F_Hosts_File_Path()
{
    const QString comspec = F_Comspec();
    if (comspec.startsWith(QLatin1Char('/'))) {
        // A value of "/opt/sys/cmd" gives "/opt/sys/drivers/etc/hosts".
        return QFileInfo(comspec).path() + QStringLiteral("/drivers/etc/hosts");
    }
    return QStringLiteral("/etc/hosts");
}
