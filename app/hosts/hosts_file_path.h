#pragma once
// Where the system's hosts file lies.

#include <QString>

// The folder of the command interpreter that the environment value "Comspec" names (looked up without regard to
// case), followed by "drivers/etc/hosts", when that value is an absolute path; otherwise the system's "/etc/hosts".
// Never a relative path.
QString F_Hosts_File_Path();
