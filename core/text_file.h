#pragma once
// Saving a file whole, so that neither a failure nor a power loss leaves it torn, and reading one back.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Replaces the file with what the writer writes. A symbolic link is written through to the file it names. The
// writer writes to a temporary file in that file's folder (unnamed while it is written where the file system
// allows, so that a process killed meanwhile leaves nothing behind), which is synced to the disk, takes the file's
// permission bits (and its owner where this process may set it) and then takes the file's place; the folder is
// synced last, so True means the new bytes are on the disk. A failed save leaves the old file as it was.
//
// When the folder refuses the temporary file or the replacement (a folder the user may not write, a file mounted
// on its own as a container's hosts file is) but the file itself may be written, and xcd_Copy names where: the old
// bytes are first kept in that copy, then the file is rewritten in place and synced; should that write fail, the
// old bytes are put back. Without xcd_Copy the file is never rewritten in place.
//
// Raises EFile_Error naming the file and the reason, with the system's error number of the cause.
bool F_Save_To_File(const QString& xcd_File, const std::function<void(QIODevice& xvFile)>& xcWriter,
                    const QString& xcd_Copy = QString());

// Removes the temporary files that writers of this file killed while they wrote left in its folder (a symbolic
// link followed), as far as this process may.
void P_Remove_Stale_Temporary_Files_Of(const QString& xcd_File);

// Writes all the bytes; raises EFile_Error when the device takes fewer.
void P_Write_Bytes(QIODevice& xvFile, const QByteArray& xcBytes);

// Replaces the file with the text in the system encoding (UTF-8, no byte-order mark), as F_Save_To_File does.
bool F_Save_Text_To_File(const QString& xcd_File, const QString& xcText, const QString& xcd_Copy = QString());

// The file's bytes; nothing when there is no such file. Raises EFile_Error, with the system's error number, when
// it exists but cannot be read.
std::optional<QByteArray> F_Read_File_If_Exists(const QString& xcd_File);
