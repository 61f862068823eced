#pragma once
// Every reading of the wall clock goes through this seam, so that tests can fix the time.

#include <QDateTime>

class IClock
{
public:
    virtual ~IClock() = default;
    // The current local date and time.
    virtual QDateTime F_Now() const = 0;
};

// The installed clock's time; the system clock when none is installed.
QDateTime F_Now();

// Installs a clock (not owned); nullptr returns to the system clock.
void P_Install_Clock(const IClock* xcClock);
