#pragma once
// Files the program ships inside itself and installs into the core folder at start, where the user (and the
// family's other programs) find them: the logo banner's picture in the image folder and the event sounds in the
// sound folder.

#include <QString>

// Copies each file of the resource folder (":/...") into the target folder when no file of that name is there
// yet; an installed file, changed by the user or not, stays. The copies are the user's to change.
void P_Install_Shipped_Files(const QString& xcResource_Folder, const QString& xcTarget_Folder);

// The logo picture "Head.jpg" into gd_Image_Folder.
void P_Install_Image_Files();

// The event sounds ("st_Work_Done.wav", ...) into gd_Sound_Folder, where the event-sound table finds them as its
// default files.
void P_Install_Sound_Files();
