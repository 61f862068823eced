#pragma once
// The language files that ship with the program: the Korean and English word files and the marker that makes
// English an installed language. They are embedded in the program and put into the Language folder.

#include <QString>

// Copies every shipped language file into the folder gd_Language_Folder (creating the folder) that the folder
// lacks, or holds only in an older version (a smaller "Update" stamp, or no readable stamp); a file of the same or a
// later stamp is kept, so texts the user edited stay. A file that cannot be copied is reported in the log only.
// The shipped files' stamp is raised whenever their texts change.
void P_Install_Language_Files();

// Fills an empty word table (no language loaded yet) with the words of the language's file that ships inside the
// program, so that what is shown before the language is loaded (the damaged-database notice) has its texts. A
// table that holds words stays as it is.
void P_Load_Shipped_Words(const QString& xcLanguage);
