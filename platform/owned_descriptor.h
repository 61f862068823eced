#pragma once
// A file descriptor closed when it goes out of scope. No Qt: the privileged hosts writer uses it too.

#include <cerrno>
#include <unistd.h>

class TvnOwned_Descriptor
{
public:
    explicit TvnOwned_Descriptor(int xcDescriptor = -1) : fDescriptor(xcDescriptor) {}
    ~TvnOwned_Descriptor() { F_Close(); }
    TvnOwned_Descriptor(const TvnOwned_Descriptor&) = delete;
    TvnOwned_Descriptor& operator=(const TvnOwned_Descriptor&) = delete;

    int aDescriptor() const { return fDescriptor; }
    // Closes the one it holds and holds this one.
    void P_Hold(int xcDescriptor)
    {
        F_Close();
        fDescriptor = xcDescriptor;
    }
    // Gives the one it holds up to the caller, who closes it; -1 when none.
    int F_Let_Go()
    {
        const int descriptor = fDescriptor;
        fDescriptor = -1;
        return descriptor;
    }
    // Closes it now; the errno of a failed close, else 0.
    int F_Close()
    {
        const int result = fDescriptor >= 0 ? ::close(fDescriptor) : 0;
        fDescriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fDescriptor;
};
