#pragma once
// What a failed scheduled backup tells the user, in the user's words: that the scheduled backup was not made,
// which backup (this program's data or the whole family's), which file, and the cause in plain words (a full disk,
// a folder that may not be written to, a folder that cannot be found or made, else that the file could not be
// written). The program's own names and the raw cause go to the log only. The notice has one button.

#include <QString>
#include <exception>

// The notice's text for the backup's archive and the error.
QString F_Backup_Failure_Text(bool xcIs_All_Velnor, const QString& xcd_Zip, const std::exception& xcError);

// Logs the error with the place it came from, then shows the notice.
void P_Report_Backup_Failure(bool xcIs_All_Velnor, const QString& xcd_Zip, const std::exception& xcError,
                             const QString& xcPlace);
