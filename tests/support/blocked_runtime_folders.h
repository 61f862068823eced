#pragma once
// Runtime folders that cannot serve: a plain file stands where the folder would be.

#include "tests/support/file_helpers.h"

#include <QDir>
#include <QString>

namespace vntest {

inline QString F_Runtime_Folder_Place()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Velnor");
}

inline QString F_Fallback_Runtime_Folder_Place()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Velnor/run");
}

// $XDG_RUNTIME_DIR/Velnor; whether the file was written.
inline bool F_Is_Runtime_Folder_Blocked()
{
    return F_Write_File(F_Runtime_Folder_Place(), "not a folder");
}

// $XDG_CONFIG_HOME/Velnor/run; whether the file was written.
inline bool F_Is_Fallback_Runtime_Folder_Blocked()
{
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Velnor"));
    return F_Write_File(F_Fallback_Runtime_Folder_Place(), "not a folder");
}

}  // namespace vntest
