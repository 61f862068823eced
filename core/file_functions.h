#pragma once
// Files and folders: sizes and times, file lists of a folder and its sub-folders, the newest file of a folder,
// whether a path lies in one of a list of folders, and the user's and the system's folders.

#include <QString>
#include <QStringList>
#include <QStringView>

// The size in bytes; 0 when the file does not exist or is a folder.
qint64 F_File_Size(const QString& xcd_File);

// Whether the path names an existing file (not a folder); False for an empty path.
bool F_Is_Existing_File(const QString& xcd_File);

// Makes the folder and the folders above it that are missing; nothing for an empty path.
void P_Ensure_Folder(const QString& xcd_Folder);

// Whether the path names an existing folder; False for an empty path.
bool F_Is_Existing_Folder(const QString& xcd_Folder);

// The last-write time in local Unix seconds, milliseconds dropped; 0 when the file does not exist.
qint64 F_File_UnixTime(const QString& xcd_File);

// Whether the name is the prefix, anything, then the suffix, as a folder's name filter "prefix*suffix" takes it
// (letters compared regardless of case), without the regular expression that a name filter becomes: a start that
// filters names so runs no regular expression engine.
bool F_Is_Name_Like(QStringView xcName, QStringView xcPrefix, QStringView xcSuffix);

// The full paths of the folder's entries named prefix + "*" + suffix (letters compared regardless of case, hidden
// entries included), in the order the file system gives them; folders and empty files are left out.
QStringList F_sList_For_Files(const QString& xcd_Folder, const QString& xcPrefix, const QString& xcSuffix);

// For every entry of the folder: the files that F_sList_For_Files lists in it (the entry taken as a folder) whose
// names end with the suffix, or, when it lists none, the entry itself when its name ends with the suffix and it is
// a non-empty file. The ending is compared exactly.
QStringList F_sList_For_Files_In_Sub_Folders(const QString& xcd_Folder, const QString& xcPrefix,
                                             const QString& xcSuffix);

// Walks the folder's files; each one written later than xvAge (local Unix seconds) sets xvAge to its time and
// xvd_File to its path. The caller sets xvAge first; on equal times the first file found stays.
void P_Latest_File_In_Folder(const QString& xcd_Folder, QString& xvd_File, qint64& xvAge);

// Whether the list holds (regardless of case) the path's folder or one of the folders above it, the root alone
// excepted. A path with an extension is taken as a file, its folder tested first with its trailing "/".
bool F_Is_Included_Folder(const QStringList& xcList, const QString& xcPath);

// The user's Documents folder, or with xcIs_Common the public folder that the user shares with everyone, with a
// trailing "/"; empty when the desktop does not name one.
QString F_Documents_Folder(bool xcIs_Common);

// The system folder without a trailing "/": the folder of the environment value "Comspec" when that holds an
// absolute path, otherwise "/etc".
QString F_System_Folder();
