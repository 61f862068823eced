/*
 * Answers with the installed clock's time, or the system's when there is none.
 */
#include "core/clock.h"

namespace {
const IClock* gInstalled_Clock = nullptr;
}

QDateTime F_Now()
{
    return gInstalled_Clock ? gInstalled_Clock->F_Now() : QDateTime::currentDateTime();
}

void P_Install_Clock(const IClock* xcClock)
{
    gInstalled_Clock = xcClock;
}
