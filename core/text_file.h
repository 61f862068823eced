#pragma once
// Saving a file whole.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Replaces the file with what the writer writes. The writer writes to a temporary file in the same folder that then
// takes the file's place, keeping its permission bits (and its owner where this process may set it), so a failed
// save leaves the old file as it was. Only when that replacement is refused (a file mounted on its own, as a
// container's hosts file is) is the writer run again on the file itself. Returns True; raises EFile_Error naming
// the file and the reason when it cannot be saved.
bool F_Save_To_File(const QString& xcd_File, const std::function<void(QIODevice& xvFile)>& xcWriter);

// Writes all the bytes; raises EFile_Error when the device takes fewer.
void P_Write_Bytes(QIODevice& xvFile, const QByteArray& xcBytes);

// Replaces the file with the text in the system encoding (UTF-8, no byte-order mark), as F_Save_To_File does.
bool F_Save_Text_To_File(const QString& xcd_File, const QString& xcText);
