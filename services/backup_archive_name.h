#pragma once
// The name of a backup archive: the folder, the name word ("Velnor" for the whole family data, else the program
// name), "-Backup ", the date-and-time text of the last tick made fit for a file name, and ".zip".

#include <QString>
#include <QStringList>

// The text with every character that a file name cannot hold on any desktop (\ / : * ? " < > | and control
// characters) written as "-". "2013-12-19 오후 3:45:00" gives "2013-12-19 오후 3-45-00".
QString F_File_Name_Safe_Text(const QString& xcText);

// The archive's full name in the folder ("/" added when missing).
QString F_Backup_Archive_Name(const QString& xcd_Folder, const QString& xcName_Word, const QString& xcNow_Text);

// Whether the file name is that of a backup archive with one of the name words (or one of the temporary files
// written beside it: ".zip", "." and six letters or digits).
bool F_Is_Backup_Archive_Name(const QString& xcFile_Name, const QStringList& xcName_Words);
