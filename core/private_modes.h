#pragma once
// Modes that keep the user's data to the user: a folder of the data 0700, a file of it 0600. A mode is only ever
// narrowed (the group's and others' bits taken away), never widened, and a symbolic link is left alone, so nothing
// is changed through it.

#include <QString>

// Creates the folder (and its parents) when missing and narrows the folder itself to the owner.
void P_Make_Private_Folder(const QString& xcd_Folder);
// Narrows the file or folder to the owner; nothing for a missing path or a link.
void P_Narrow_To_Owner(const QString& xcd_Path);
// Narrows every regular file directly in the folder whose name ends with the suffix, letter case aside (every
// file for none).
void P_Narrow_Files_To_Owner(const QString& xcd_Folder, const QString& xcSuffix = QString());
