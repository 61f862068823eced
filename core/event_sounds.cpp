#include "core/event_sounds.h"

namespace {
IEvent_Sound_Player* gEvent_Sound_Player = nullptr;
}

void P_Install_Event_Sound_Player(IEvent_Sound_Player* xcPlayer)
{
    gEvent_Sound_Player = xcPlayer;
}

void P_Play_Event_Sound(TEnum_Sound_Type xcSound_Type)
{
    if (gEvent_Sound_Player) {
        gEvent_Sound_Player->P_Play_Sound(xcSound_Type);
    }
}

void P_Play_System_Sound(int xcIndex)
{
    static const char* const aliases[] = {"SYSTEMHAND", "SYSTEMEXIT", "SYSTEMASTERIX", "SYSTEMEXCLAMATION",
                                          "SYSTEMQUESTION"};
    if (gEvent_Sound_Player && xcIndex >= 0 && xcIndex < 5) {
        gEvent_Sound_Player->P_Play_System_Sound(QString::fromLatin1(aliases[xcIndex]));
    }
}
