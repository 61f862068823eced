#pragma once
// The folder of the family's sockets and single-instance locks: $XDG_RUNTIME_DIR/Velnor/ when that variable is
// set, else $XDG_CONFIG_HOME/Velnor/run/. Only a private folder serves: a real folder (not a link) of the user's
// own with mode 0700. A missing one is created so; one that lets others in is closed to them; one that belongs to
// someone else or cannot be made private is refused, and the configuration folder's one serves in its place.

#include <QString>

// The folder's path with "/" at the end; empty when neither folder can serve.
QString F_Runtime_Folder();
// The configuration folder's one, $XDG_CONFIG_HOME/Velnor/run/, made private; empty when it cannot serve.
QString F_Fallback_Runtime_Folder();
