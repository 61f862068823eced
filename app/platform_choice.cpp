#include "app/platform_choice.h"

QString F_Preferred_Platform(const QStringList& xcArguments, const QProcessEnvironment& xcEnvironment)
{
    if (!xcEnvironment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) {
        return QString();
    }
    for (const QString& argument : xcArguments) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) {
            return QString();
        }
    }
    const bool is_Wayland = xcEnvironment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")
                            || !xcEnvironment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!is_Wayland || xcEnvironment.value(QStringLiteral("DISPLAY")).isEmpty()) {
        return QString();
    }
    return QStringLiteral("xcb");
}

void P_Prefer_X11_In_Wayland_Session(int xcArgc, char** xcArgv)
{
    QStringList arguments;
    for (int i = 1; i < xcArgc; ++i) {
        arguments.append(QString::fromLocal8Bit(xcArgv[i]));
    }
    const QString platform = F_Preferred_Platform(arguments, QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    }
}
