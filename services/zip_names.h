#pragma once
// The names of the zip archiver: which files a list of files and folders stands for, the name a file gets in the
// archive, and where an entry of an archive may be extracted. Pure functions over paths and the file system.

#include "core/enums.h"

#include <QString>
#include <QStringList>

// The masks of a list of files and folders: an existing file is its own mask; otherwise one trailing "/" is
// removed and an existing folder gives the folder followed by "/*.*". An item that is neither is left out.
QStringList F_Zip_Masks(const QStringList& xcList_For_File_n_Folder);

// The files a mask stands for, sorted. A mask without "*" or "?" in its last part is one file (when it exists);
// otherwise every file below the mask's folder, sub-folders included, whose name matches the last part, where
// "*.*" matches every name (with or without a dot). Hidden files count; folders themselves are not files.
QStringList F_Files_Of_Mask(const QString& xcMask);

// The entry name of a file in the archive, with "/" between folders and never a leading "/":
// spt_No_Path the file name alone; spt_Relative_Path the path below the base folder (a file outside it keeps its
// full path); spt_Full_Path and spt_Full_Path_With_Drive the full path (this platform has no drive letters).
QString F_Zip_Entry_Name(const QString& xcd_File, const QString& xcd_Base_Folder,
                         TEnum_Store_Path_Type xcStore_Path_Type);

// Where an entry is extracted into the folder: with xcIs_Create_Folder below the folder along the entry's own
// path ("\" read as "/"), else the entry's file name directly in the folder. Empty for an entry that must not be
// written: an absolute name, a drive name ("C:..."), a ".." part, or no file name at all (a folder entry).
QString F_Extraction_Path(const QString& xcEntry_Name, const QString& xcd_Folder, bool xcIs_Create_Folder);
