#include "platform/media_control.h"

#include "platform/module_media_control.h"

namespace {
IMedia_Control* gInstalled_Media_Control = nullptr;
}

IMedia_Control& F_Media_Control()
{
    static TModule_Media_Control system_media_control;
    return gInstalled_Media_Control ? *gInstalled_Media_Control : system_media_control;
}

void P_Install_Media_Control(IMedia_Control* xcMedia_Control)
{
    gInstalled_Media_Control = xcMedia_Control;
}
