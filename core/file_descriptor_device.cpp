#include "core/file_descriptor_device.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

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
            fError = errno;
            setErrorString(QString::fromLocal8Bit(std::strerror(fError)));
            return written > 0 ? written : -1;
        }
        written += count;
    }
    return written;
}
