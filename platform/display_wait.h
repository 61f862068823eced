#pragma once
// The display is asked for before the application is made: Qt's X and Wayland platforms end the program with an
// abort (and a core) when they cannot connect, whether the platform was chosen by Qt or named on the command line,
// and a display that is busy for a moment (a killed client of the same session being cleaned up) refuses one now and
// then. The connection is tried again for a while instead; a display that stays unreachable ends the start with a
// message and a failure status.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

inline constexpr int cDisplay_Wait_ms = 5000;

// The value of a Qt option on the command line, "-NAME VALUE" or "--NAME VALUE" (as Qt reads "-platform" and
// "-display"); null when the option is not given with a value.
QString F_Qt_Option_Value(const QStringList& xcArguments, const QString& xcName);

// The platforms Qt tries, in its order, each without its options ("xcb:x=y" is "xcb"): the command line's
// "-platform" list, else QT_QPA_PLATFORM's (names separated by ";"), else Wayland in a Wayland session or with a
// Wayland display, then X.
QStringList F_Platforms_To_Try(const QStringList& xcArguments, const QProcessEnvironment& xcEnvironment);

// Whether one of those platforms can start within the time. X needs its display ("-display NAME", else DISPLAY) to
// accept a connection; Wayland needs its compositor's socket (WAYLAND_DISPLAY, by default "wayland-0", in
// XDG_RUNTIME_DIR unless it is a path) to accept one, or a socket handed over in WAYLAND_SOCKET; any other platform
// (offscreen, ...) needs no display. True at once for a platform without a display; false at once when none of the
// displays is named or there, since Qt's platform would end the program with an abort.
bool F_Wait_For_Display(const QStringList& xcArguments, const QProcessEnvironment& xcEnvironment,
                        int xcWait_ms = cDisplay_Wait_ms);
