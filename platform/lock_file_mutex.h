#pragma once
// A named mutex between the user's processes: an exclusive flock on "<name>.lock" in the runtime folder. The lock
// is held until it is released, the object is destroyed or the process ends; programs started meanwhile do not
// inherit it.

#include <QString>

class TLock_File_Mutex
{
public:
    // Tries to take the lock at once, without waiting.
    explicit TLock_File_Mutex(const QString& xcName);
    ~TLock_File_Mutex();
    TLock_File_Mutex(const TLock_File_Mutex&) = delete;
    TLock_File_Mutex& operator=(const TLock_File_Mutex&) = delete;

    // True when this object took the lock; False when another holder has it or the file could not be opened.
    bool aIs_Created_New() const { return fDescriptor >= 0; }
    void P_Release();

private:
    int fDescriptor = -1;
};
