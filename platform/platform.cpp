/*
 * Hands callers the installed platform, or one shared system platform otherwise.
 */
#include "platform/platform.h"

#include "platform/system_platform.h"

namespace {
IPlatform* gInstalled_Platform = nullptr;
}

IPlatform& F_Platform()
{
    // Constructed at the first call, even when another platform is installed.
    static TSystem_Platform system_platform;
    return gInstalled_Platform ? *gInstalled_Platform : system_platform;
}

void P_Install_Platform(IPlatform* xcPlatform)
{
    gInstalled_Platform = xcPlatform;
}
