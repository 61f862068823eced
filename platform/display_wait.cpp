#include "platform/display_wait.h"

#include "platform/local_socket_address.h"
#include "platform/owned_descriptor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <functional>
#include <sys/socket.h>
#include <vector>
#include <xcb/xcb.h>

namespace {
constexpr int cRetry_ms = 100;

bool F_Is_X_Display_Answering(const QByteArray& xcDisplay_Name)
{
    xcb_connection_t* connection = xcb_connect(xcDisplay_Name.constData(), nullptr);
    const bool is_Answering = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return is_Answering;
}

// A socket that is full for now (EAGAIN) counts as not answering yet.
bool F_Is_Socket_Answering(const QString& xcd_Socket)
{
    sockaddr_un address{};
    if (!F_Local_Socket_Address(xcd_Socket, address)) {
        return false;
    }
    const TvnOwned_Descriptor descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    return descriptor.aDescriptor() >= 0
           && ::connect(descriptor.aDescriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

// The Wayland compositor's socket file, as the Wayland client library finds it; empty without a runtime folder.
QString F_Wayland_Socket_File(const QProcessEnvironment& xcEnvironment)
{
    const QString name = xcEnvironment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    if (QDir::isAbsolutePath(name)) {
        return name;
    }
    const QString runtime_Folder = xcEnvironment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime_Folder.isEmpty() ? QString() : runtime_Folder + QLatin1Char('/') + name;
}
}  // namespace

QString F_Qt_Option_Value(const QStringList& xcArguments, const QString& xcName)
{
    for (qsizetype index = 0; index + 1 < xcArguments.size(); ++index) {
        const QString& argument = xcArguments.at(index);
        if (argument == QLatin1Char('-') + xcName || argument == QLatin1String("--") + xcName) {
            return xcArguments.at(index + 1);
        }
    }
    return QString();
}

QStringList F_Platforms_To_Try(const QStringList& xcArguments, const QProcessEnvironment& xcEnvironment)
{
    QString asked = F_Qt_Option_Value(xcArguments, QStringLiteral("platform"));
    if (asked.isEmpty()) {
        asked = xcEnvironment.value(QStringLiteral("QT_QPA_PLATFORM"));
    }
    QStringList platforms;
    if (asked.isEmpty()) {
        if (xcEnvironment.contains(QStringLiteral("WAYLAND_DISPLAY"))
            || xcEnvironment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")) {
            platforms.append(QStringLiteral("wayland"));
        }
        platforms.append(QStringLiteral("xcb"));
        return platforms;
    }
    for (const QString& platform : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        platforms.append(platform.section(QLatin1Char(':'), 0, 0));
    }
    return platforms;
}

bool F_Wait_For_Display(const QStringList& xcArguments, const QProcessEnvironment& xcEnvironment, int xcWait_ms)
{
    // The displays worth asking, one check each.
    std::vector<std::function<bool()>> displays;
    for (const QString& platform : F_Platforms_To_Try(xcArguments, xcEnvironment)) {
        if (platform.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0) {
            QString name = F_Qt_Option_Value(xcArguments, QStringLiteral("display"));
            if (name.isEmpty()) {
                name = xcEnvironment.value(QStringLiteral("DISPLAY"));
            }
            if (!name.isEmpty()) {
                displays.emplace_back([display = name.toLocal8Bit()] { return F_Is_X_Display_Answering(display); });
            }
        } else if (platform.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive)) {
            if (!xcEnvironment.value(QStringLiteral("WAYLAND_SOCKET")).isEmpty()) {
                return true;
            }
            const QString d_Socket = F_Wayland_Socket_File(xcEnvironment);
            if (!d_Socket.isEmpty() && QFileInfo::exists(d_Socket)) {
                displays.emplace_back([d_Socket] { return F_Is_Socket_Answering(d_Socket); });
            }
        } else {
            return true;
        }
    }
    if (displays.empty()) {
        return false;
    }
    const QDeadlineTimer deadline(xcWait_ms);
    for (;;) {
        for (const std::function<bool()>& is_Answering : displays) {
            if (is_Answering()) {
                return true;
            }
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(cRetry_ms);
    }
}
