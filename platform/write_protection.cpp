/*
 * Tells whether a file is protected by its mount or by its own marks. The path version opens the
 * file and asks the descriptor version; when opening fails, the mount alone decides.
 */
#include "platform/write_protection.h"

#include <algorithm>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
bool F_Is_Read_Only_Mount(const struct statvfs& xcFile_System)
{
    return (xcFile_System.f_flag & ST_RDONLY) != 0;
}
}  // namespace

bool F_Is_Write_Protected(int xcDescriptor)
{
    struct statvfs file_System {};
    if (::fstatvfs(xcDescriptor, &file_System) == 0 && F_Is_Read_Only_Mount(file_System)) {
        return true;
    }
    int marks = 0;
    // A failed ioctl counts as no marks.
    return ::ioctl(xcDescriptor, FS_IOC_GETFLAGS, &marks) == 0 && (marks & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

bool F_Is_Write_Protected_Path(const char* xcd_File)
{
    // O_NONBLOCK keeps the opening of a FIFO from waiting for a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int descriptor = ::open(xcd_File, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor >= 0) {
        const bool is_Protected = F_Is_Write_Protected(descriptor);
        ::close(descriptor);
        return is_Protected;
    }
    // A missing file counts by the mount of the folder that would hold it.
    std::string path(xcd_File);
    struct statvfs file_System {};
    if (::statvfs(path.c_str(), &file_System) != 0) {
        const std::string::size_type slash = path.rfind('/');
        // "/x" has its slash at 0, so the minimum length of 1 keeps "/"; a bare "x" gives ".".
        path = slash == std::string::npos ? std::string(".")
                                          : path.substr(0, std::max<std::string::size_type>(slash, 1));
        if (::statvfs(path.c_str(), &file_System) != 0) {
            return false;
        }
    }
    return F_Is_Read_Only_Mount(file_System);
}
