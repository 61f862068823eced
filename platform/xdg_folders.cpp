/*
 * Reads the base folders from environment variables and puts a folder below home in place of an
 * unusable value, except for the runtime folder.
 */
#include "platform/xdg_folders.h"

#include <QDir>

namespace {
// The variable's value when it is an absolute path, without a trailing "/"; empty otherwise.
QString F_Absolute_Variable(const char* xcVariable)
{
    const QString value = qEnvironmentVariable(xcVariable);
    // An unset variable reads as empty, which is not absolute, so it ends here like a relative
    // path.
    if (!QDir::isAbsolutePath(value)) {
        return QString();
    }
    return QDir::cleanPath(value);
}

QString F_Variable_Or_Home(const char* xcVariable, const QString& xcBelow_Home)
{
    const QString value = F_Absolute_Variable(xcVariable);
    return value.isEmpty() ? QDir::homePath() + xcBelow_Home : value;
}
}  // namespace

QString F_Xdg_Config_Home()
{
    return F_Variable_Or_Home("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString F_Xdg_Data_Home()
{
    return F_Variable_Or_Home("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString F_Xdg_Runtime_Dir()
{
    // There is no fallback here, so callers must handle an empty result.
    return F_Absolute_Variable("XDG_RUNTIME_DIR");
}
