#include "platform/display_wait.h"

#include <QDeadlineTimer>
#include <QThread>
#include <xcb/xcb.h>

namespace {
constexpr int cRetry_ms = 100;

bool F_Is_Display_Answering()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool is_Answering = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return is_Answering;
}
}  // namespace

bool F_Wait_For_Display(int xcWait_ms)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        return true;
    }
    if (qgetenv("DISPLAY").isEmpty()) {
        // No X display: only a Wayland display is left for Qt to choose, when no platform was asked for.
        return platform.isEmpty() && !qgetenv("WAYLAND_DISPLAY").isEmpty();
    }
    const QDeadlineTimer deadline(xcWait_ms);
    while (!F_Is_Display_Answering()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(cRetry_ms);
    }
    return true;
}
