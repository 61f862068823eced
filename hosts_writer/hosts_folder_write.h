#pragma once
// The privileged hosts writer's work on the hosts file in its folder. The folder is opened once and everything happens
// relative to it; under the writers' lock (hosts_writer_lock.h) the current file is read, the request's section is
// spliced in (every byte above and below it kept), and the result replaces the file atomically and durably: written to
// a temporary file in the same folder (unnamed where the file system allows), given the old file's owner, mode and
// security label, synced, renamed over the file, the folder synced. A file that is a mount point of its own (a
// container's bind mount) cannot be renamed over: it is rewritten in place, and its old bytes are put back should that
// fail. A target that is a symbolic link, not a regular file or not owned by the expected owner is refused, and so is a
// folder that is not the owner's alone. Nothing is written when the bytes would not change. The new file is written
// from its pieces (the kept bytes and the section), never gathered into one more copy.

#include <QByteArray>
#include <QString>
#include <chrono>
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

// A refusal or failure, its reason followed by the text of the errno when one is given.
THosts_Folder_Write_Result F_Hosts_Write_Failure(TEnum_Hosts_Writer_Exit xcExit, const QString& xcReason,
                                                 int xcCode = 0);

// The writers' lock file and its folder: root's alone, where no other account can open, make or replace a file.
inline constexpr char cd_Hosts_Writer_Lock_Folder[] = "/run";
inline constexpr char cHosts_Writer_Lock_Name[] = "velnor-hosts-writer.lock";
// How long a writer waits while another one holds the lock.
inline constexpr std::chrono::milliseconds cHosts_Writer_Lock_Wait{3000};

// Where the writer writes: the hosts file by its folder and name, and the writers' lock file.
struct THosts_Folder_Place
{
    QByteArray _d_Folder;
    QByteArray _File_Name;
    uid_t _Owner = 0;  // who must own the folder, the file, the lock file and its folder
    QByteArray _d_Lock_Folder = cd_Hosts_Writer_Lock_Folder;
    QByteArray _Lock_Name = cHosts_Writer_Lock_Name;
    std::chrono::milliseconds _Lock_Wait = cHosts_Writer_Lock_Wait;
};

// Writes the section (a request's, hosts_request_reader.h) into the file in its folder.
THosts_Folder_Write_Result F_Write_Hosts_In_Folder(const THosts_Folder_Place& xcPlace, const QByteArray& xcSection);
