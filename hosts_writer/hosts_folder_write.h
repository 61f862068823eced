#pragma once
// The privileged hosts writer's work on the hosts file in its folder. The folder is opened once and everything
// happens relative to it; under a lock on the folder the current file is read, the request's section is spliced
// in (every byte above and below it kept), and the result replaces the file atomically and durably: written to a
// temporary file in the same folder (unnamed where the file system allows), given the old file's owner, mode and
// security label, synced, renamed over the file, the folder synced. A file that is a mount point of its own (a
// container's bind mount) cannot be renamed over: it is rewritten in place, and its old bytes are put back should
// that fail. A target that is a symbolic link, not a regular file or not owned by the expected owner is refused,
// and so is a folder that is not the owner's alone. Nothing is written when the bytes would not change.

#include "hosts_writer/hosts_write_request.h"

#include <QString>
#include <sys/types.h>

// The writer's exit codes; pkexec itself uses 126 and 127.
enum class TEnum_Hosts_Writer_Exit : int {
    hwe_Written = 0,
    hwe_Not_Allowed_Caller = 10,  // not run as root through pkexec, or given arguments
    hwe_Refused_Request = 11,     // the entries or the time text are not allowed
    hwe_Refused_Target = 12,      // the file or its folder is not one to write
    hwe_Write_Failed = 13,        // the system refused a read or a write for another cause
    hwe_Busy = 14,                // another writer held the lock past the wait's bound
    hwe_Read_Only = 15,           // the file is immutable or its file system is mounted read-only
    hwe_Disk_Full = 16,           // no space left (or the quota reached) on the file's file system
};

struct THosts_Folder_Write_Result
{
    TEnum_Hosts_Writer_Exit _Exit = TEnum_Hosts_Writer_Exit::hwe_Written;
    QString _Reason;  // empty when written
};

// Writes the request's section into the file of that name in the folder, both owned by the owner.
THosts_Folder_Write_Result F_Write_Hosts_In_Folder(const QByteArray& xcd_Folder, const QByteArray& xcName, uid_t xcOwner,
                                                   const THosts_Write_Request& xcRequest);
