#pragma once
// The language files that ship with the program: the Korean and English word files and the marker that makes
// English an installed language. They are embedded in the program and put into the Language folder.

// Copies every shipped language file that the folder gd_Language_Folder lacks into it (creating the folder); a
// file already there, changed or not, is kept. A file that cannot be copied is reported in the log only.
void P_Install_Language_Files();
