#include "core/file_descriptor_device.h"

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// The bytes read at a time when the system cannot copy from file to file.
constexpr qint64 cCopy_Piece = 256 * 1024;

// The system cannot copy between these files (another file system, a file system or kernel without the call), so
// the bytes are read and written instead.
bool F_Is_Copy_Unsupported(int xcError)
{
    return xcError == EXDEV || xcError == EINVAL || xcError == ENOSYS || xcError == EOPNOTSUPP || xcError == EBADF;
}
}  // namespace

TvnFile_Descriptor_Device::TvnFile_Descriptor_Device(int xcDescriptor)
    : fDescriptor(xcDescriptor)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 TvnFile_Descriptor_Device::readData(char* /*xvData*/, qint64 /*xcMax_Size*/)
{
    return -1;
}

qint64 TvnFile_Descriptor_Device::writeData(const char* xcData, qint64 xcSize)
{
    qint64 written = 0;
    while (written < xcSize) {
        const ssize_t count = ::write(fDescriptor, xcData + written, static_cast<size_t>(xcSize - written));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            F_Fail(errno);
            return written > 0 ? written : -1;
        }
        written += count;
    }
    return written;
}

bool TvnFile_Descriptor_Device::F_Copy_From(int xcSource, qint64 xcOffset, qint64 xcCount)
{
    auto offset = static_cast<off_t>(xcOffset);
    qint64 copied = 0;
    while (copied < xcCount) {
        const ssize_t count =
            ::copy_file_range(xcSource, &offset, fDescriptor, nullptr, static_cast<size_t>(xcCount - copied), 0);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (copied == 0 && F_Is_Copy_Unsupported(errno)) {
                return F_Copy_Through_Buffer(xcSource, xcOffset, xcCount);
            }
            return F_Fail(errno);
        }
        if (count == 0) {
            return F_Fail(EIO);
        }
        copied += count;
    }
    return true;
}

bool TvnFile_Descriptor_Device::F_Copy_Through_Buffer(int xcSource, qint64 xcOffset, qint64 xcCount)
{
    QByteArray piece(std::min(xcCount, cCopy_Piece), Qt::Uninitialized);
    qint64 copied = 0;
    while (copied < xcCount) {
        const qint64 count = std::min(xcCount - copied, cCopy_Piece);
        if (const int error = F_Read_Whole_At(xcSource, piece.data(), count, xcOffset + copied)) {
            return F_Fail(error);
        }
        if (writeData(piece.constData(), count) != count) {
            return false;
        }
        copied += count;
    }
    return true;
}

int F_Read_Whole_At(int xcDescriptor, char* xvRoom, qint64 xcCount, qint64 xcOffset)
{
    qint64 filled = 0;
    while (filled < xcCount) {
        const ssize_t count = ::pread(xcDescriptor, xvRoom + filled, static_cast<size_t>(xcCount - filled),
                                      static_cast<off_t>(xcOffset + filled));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? errno : EIO;
        }
        filled += count;
    }
    return 0;
}

bool TvnFile_Descriptor_Device::F_Fail(int xcError)
{
    fError = xcError;
    setErrorString(QString::fromLocal8Bit(std::strerror(fError)));
    return false;
}
