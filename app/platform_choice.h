#pragma once
// The window-system platform in a Wayland session. The window code places its frameless windows itself, restores
// their stored places and brings the family's windows to the front, which a Wayland compositor does not allow a
// client; so in a Wayland session the program asks for the X11 platform (served there by XWayland), unless a
// platform was asked for (QT_QPA_PLATFORM or "-platform") or no X display is there.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// "xcb" when the program should ask for the X11 platform; empty when it leaves the choice to Qt.
QString F_Preferred_Platform(const QStringList& xcArguments, const QProcessEnvironment& xcEnvironment);

// Sets QT_QPA_PLATFORM to the preferred platform, when there is one; run before the application object exists.
void P_Prefer_X11_In_Wayland_Session(const QStringList& xcArguments);
