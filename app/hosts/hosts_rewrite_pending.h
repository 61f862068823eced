#pragma once
// The note that the hosts file may be behind the hosts table: a small file in the program's data folder, made and
// synced to the disk before a change is written to the table, and removed once the hosts file was rewritten from
// the entries. A kill between the two leaves it: the next start then rewrites the file, and when the file cannot be
// written the note stays, so every start says again that the file is behind.

#include <QString>

class TvnHosts_Rewrite_Pending
{
public:
    // The note's file is fixed when made: F_Hosts_Rewrite_Pending_File() unless another is given.
    explicit TvnHosts_Rewrite_Pending(const QString& xcd_Note = QString());

    // Notes a pending rewrite, on the disk; nothing when it is noted already.
    void P_Note();
    // The rewrite was done: the note goes.
    void P_Clear();
    // Whether a rewrite is noted (by this run or by one that ended before its rewrite).
    bool aIs_Noted() const { return fIs_Noted; }
    const QString& ad_Note() const { return fd_Note; }

private:
    QString fd_Note;
    bool fIs_Noted = false;
};

// The note's file in the program's data folder.
QString F_Hosts_Rewrite_Pending_File();
