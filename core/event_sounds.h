#pragma once
// Event sounds are played by the sound table of the services; the core and the controls reach it through this
// seam. Without an installed player nothing plays.

#include "core/enums.h"

#include <QString>

class IEvent_Sound_Player
{
public:
    virtual ~IEvent_Sound_Player() = default;
    virtual void P_Play_Sound(TEnum_Sound_Type xcSound_Type) = 0;
    // A sound of the desktop by its alias ("SYSTEMHAND", "SYSTEMQUESTION", ...).
    virtual void P_Play_System_Sound(const QString& xcAlias) = 0;
};

void P_Install_Event_Sound_Player(IEvent_Sound_Player* xcPlayer);
void P_Play_Event_Sound(TEnum_Sound_Type xcSound_Type);

// Plays a desktop sound without waiting: 0 "SYSTEMHAND", 1 "SYSTEMEXIT", 2 "SYSTEMASTERIX",
// 3 "SYSTEMEXCLAMATION", 4 "SYSTEMQUESTION"; any other index plays nothing.
void P_Play_System_Sound(int xcIndex);
