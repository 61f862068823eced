#pragma once
// The current user's processes as /proc lists them.

#include "platform/platform.h"

QList<TProcess_Info> F_Proc_Processes();
// The full path of a process's executable (the target of /proc/<pid>/exe); empty when it cannot be read.
QString F_Proc_Executable_Path(qint64 xcPid);
