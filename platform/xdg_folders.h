#pragma once
// The user's base folders as the XDG base-directory rules give them: a variable counts when it holds an absolute
// path, otherwise the folder below HOME stands in its place. No trailing "/".

#include <QString>

// $XDG_CONFIG_HOME, else ~/.config.
QString F_Xdg_Config_Home();
// $XDG_DATA_HOME, else ~/.local/share.
QString F_Xdg_Data_Home();
// $XDG_RUNTIME_DIR; empty when it is not set.
QString F_Xdg_Runtime_Dir();
