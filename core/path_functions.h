#pragma once
// Paths and their parts. Paths use "/" as the separator; folder paths of the program end with it.

#include <QString>

// Removes one trailing "/" and, when asked, appends one.
void P_Arrange_Last_Backslash(QString& xvPath, bool xcIs_Add);
QString F_Arrange_Last_Backslash(const QString& xcPath, bool xcIs_Add);

// The file name without its folder and without its extension (the text after the last dot, and the dot).
QString F_Pure_File_Name(const QString& xcPath);

// Whether the last part of the path has an extension (a dot after the last "/").
bool F_Has_Extension(const QString& xcPath);

// The extension of the path's last part with its dot ("a/b.tar.gz" gives ".gz"); empty when it has none.
QString F_File_Extension(const QString& xcPath);
