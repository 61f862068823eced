#pragma once
// Saving a text file whole.

#include <QString>

// Replaces the file with the text in the system encoding (UTF-8, no byte-order mark). The text goes to a temporary
// file in the same folder that then takes the file's place, keeping its permission bits (and its owner where this
// process may set it), so a failed save leaves the old file as it was. Only when that replacement is refused (a
// file mounted on its own, as a container's hosts file is) is the file written in place. Returns True; raises
// EFile_Error naming the file and the reason when it cannot be saved.
bool F_Save_Text_To_File(const QString& xcd_File, const QString& xcText);
