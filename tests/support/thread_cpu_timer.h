#pragma once
// Counts the processor time the calling thread spends, not the time on the wall: a check that some work is "done at
// once" (refused before it is parsed, say) then holds on a loaded or small machine as well as on an idle one.

#include <ctime>

namespace vntest {

class TThread_Cpu_Timer
{
public:
    TThread_Cpu_Timer() { P_Restart(); }
    void P_Restart() { fStart = F_Now_Ms(); }
    double F_Elapsed_Ms() const { return F_Now_Ms() - fStart; }

private:
    static double F_Now_Ms()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
    }

    double fStart = 0;
};

}  // namespace vntest
