// In a Wayland session the program asks for the X11 platform, unless a platform was asked for or there is no X
// display to ask.

#include "app/platform_choice.h"

#include <gtest/gtest.h>

namespace {

struct Platform_Case
{
    const char* _Situation;
    QStringList _Environment;  // NAME=value
    QStringList _Arguments;
    QString _Expected;
};

QProcessEnvironment F_Environment(const QStringList& xcSettings)
{
    QProcessEnvironment environment;
    for (const QString& setting : xcSettings) {
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    }
    return environment;
}

const QString cX11 = QStringLiteral("xcb");

const Platform_Case cPlatform_Cases[] = {
    {"a Wayland session by its session type asks for X11", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}, {}, cX11},
    {"a Wayland display alone asks for X11", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"}, {}, cX11},
    {"an X11 session leaves the choice to Qt", {"XDG_SESSION_TYPE=x11", "DISPLAY=:0"}, {}, QString()},
    {"no session at all leaves the choice to Qt", {}, {}, QString()},
    {"a platform asked for in the environment stands",
     {"XDG_SESSION_TYPE=wayland", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}, {}, QString()},
    {"an empty platform variable counts as none asked for",
     {"XDG_SESSION_TYPE=wayland", "DISPLAY=:0", "QT_QPA_PLATFORM="}, {}, cX11},
    {"a platform asked for on the command line stands", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"},
     {"-platform", "wayland"}, QString()},
    {"so does the double-dash form", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, {"--platform", "wayland"}, QString()},
    {"a Wayland session without an X display (no XWayland) stays on Wayland", {"XDG_SESSION_TYPE=wayland"}, {},
     QString()},
};

TEST(Platform_Choice, Follows_The_Case_Table)
{
    for (const Platform_Case& check : cPlatform_Cases) {
        EXPECT_EQ(F_Preferred_Platform(check._Arguments, F_Environment(check._Environment)), check._Expected)
            << check._Situation;
    }
}

}  // namespace
