#pragma once
// The note that the hosts file may be behind the hosts table: a small file in the program's data folder, marked
// pending and synced to the disk before a change is written to the table, and marked written once the hosts file was
// rewritten from the entries. A kill between the two leaves it pending: the next start then rewrites the file, and
// when the file cannot be written the note stays pending, so every start says again that the file is behind.
// The file stays once made, holding one word of fixed size: marking it again rewrites that word in place, which one
// sync of its data makes durable (no new name in the folder to sync). Any other content (an empty file among them,
// as an earlier build left its note) counts as pending. The written mark is not synced: a crash that loses it costs
// the next start a rewrite of a file that holds the entries already, never a change.

#include <QString>

class TvnHosts_Rewrite_Pending
{
public:
    // The note's file is fixed when made: F_Hosts_Rewrite_Pending_File() unless another is given.
    explicit TvnHosts_Rewrite_Pending(const QString& xcd_Note = QString());

    // Notes a pending rewrite, on the disk; nothing when it is noted already.
    void P_Note();
    // The rewrite was done: the note says so.
    void P_Clear();
    // Whether a rewrite is noted (by this run or by one that ended before its rewrite).
    bool aIs_Noted() const { return fIs_Noted; }
    const QString& ad_Note() const { return fd_Note; }

    // Whether the note's file says that a rewrite is pending: it exists and is not marked written.
    static bool F_Is_Noted_In(const QString& xcd_Note);

private:
    QString fd_Note;
    bool fIs_Noted = false;
};

// The note's file in the program's data folder.
QString F_Hosts_Rewrite_Pending_File();
