#pragma once
// A named mutex between the user's processes: an exclusive flock on "<name>.lock" in the runtime folder, or in the
// configuration folder's one when the runtime folder cannot hold the file. The lock is held until it is released,
// the object is destroyed or the process ends; programs started meanwhile do not inherit it.

#include <QString>

class TLock_File_Mutex
{
public:
    // Tries to take the lock at once, without waiting.
    explicit TLock_File_Mutex(const QString& xcName);
    ~TLock_File_Mutex();
    TLock_File_Mutex(const TLock_File_Mutex&) = delete;
    TLock_File_Mutex& operator=(const TLock_File_Mutex&) = delete;

    // True when this object took the lock.
    bool aIs_Created_New() const { return fDescriptor >= 0; }
    // True when another holder has the lock; when neither this object nor another has it, no folder could hold the
    // lock file.
    bool aIs_Held_Elsewhere() const { return fIs_Held_Elsewhere; }
    void P_Release();

private:
    // Takes the lock in the folder; False when the folder cannot hold it (no file, or no lock on it).
    bool F_Is_Lock_File_Opened(const QString& xcd_Folder, const QString& xcName);

    int fDescriptor = -1;
    bool fIs_Held_Elsewhere = false;
};
