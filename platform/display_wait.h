#pragma once
// The X display is asked for before the application is made: Qt's X platform ends the program with an abort (and a
// core) when its first connection fails, and a display that is busy for a moment (a killed client of the same
// session being cleaned up) refuses one now and then. The connection is tried again for a while instead; a display
// that stays unreachable ends the start with a message and a failure status.

#include <QtGlobal>

inline constexpr int cDisplay_Wait_ms = 5000;

// Whether the display that the platform will use accepts a connection within the time. True at once when another
// platform than X is asked for (QT_QPA_PLATFORM), or when no X display is named but a Wayland display is and no
// platform is asked for (Qt then chooses for itself); false at once when no display is named at all, since Qt's X
// platform would end the program with an abort.
bool F_Wait_For_Display(int xcWait_ms = cDisplay_Wait_ms);
