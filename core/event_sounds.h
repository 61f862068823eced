#pragma once
// Event sounds are played by the sound table of the services; the core and the controls reach it through this
// seam. Without an installed player nothing plays.

#include "core/enums.h"

class IEvent_Sound_Player
{
public:
    virtual ~IEvent_Sound_Player() = default;
    virtual void P_Play_Sound(TEnum_Sound_Type xcSound_Type) = 0;
};

void P_Install_Event_Sound_Player(IEvent_Sound_Player* xcPlayer);
void P_Play_Event_Sound(TEnum_Sound_Type xcSound_Type);
