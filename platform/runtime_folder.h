#pragma once
// The folder of the family's sockets and single-instance locks: $XDG_RUNTIME_DIR/Velnor/ when that variable is
// set, else $XDG_CONFIG_HOME/Velnor/run/. Created readable only by the user when missing.

#include <QString>

// The folder's path with "/" at the end; the folder exists afterwards unless it could not be created.
QString F_Runtime_Folder();
