#include "app/platform_choice.h"

#include "platform/display_wait.h"

namespace {
// The arguments ask for a platform themselves ("-platform NAME").
bool F_Is_Platform_Argument(const QStringList& xcArguments)
{
    return !F_Qt_Option_Value(xcArguments, QStringLiteral("platform")).isNull();
}
}  // namespace

QString F_Preferred_Platform(const QStringList& xcArguments, const QProcessEnvironment& xcEnvironment)
{
    if (!xcEnvironment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) {
        return QString();
    }
    if (F_Is_Platform_Argument(xcArguments)) {
        return QString();
    }
    const bool is_Wayland = xcEnvironment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")
                            || !xcEnvironment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!is_Wayland || xcEnvironment.value(QStringLiteral("DISPLAY")).isEmpty()) {
        return QString();
    }
    return QStringLiteral("xcb");
}

void P_Prefer_X11_In_Wayland_Session(const QStringList& xcArguments)
{
    const QString platform = F_Preferred_Platform(xcArguments, QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    }
}
