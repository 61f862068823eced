#include "platform/lock_file_mutex.h"

#include "platform/runtime_folder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TLock_File_Mutex::TLock_File_Mutex(const QString& xcName)
{
    const QString folder = F_Runtime_Folder();
    if (!F_Is_Lock_File_Opened(folder, xcName)) {
        const QString fallback = F_Fallback_Runtime_Folder();
        if (fallback != folder) {
            F_Is_Lock_File_Opened(fallback, xcName);
        }
    }
}

TLock_File_Mutex::~TLock_File_Mutex()
{
    P_Release();
}

bool TLock_File_Mutex::F_Is_Lock_File_Opened(const QString& xcd_Folder, const QString& xcName)
{
    if (xcd_Folder.isEmpty()) {
        return false;
    }
    const QByteArray path = QFile::encodeName(xcd_Folder + xcName + QStringLiteral(".lock"));
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        fDescriptor = descriptor;
        return true;
    }
    fIs_Held_Elsewhere = errno == EWOULDBLOCK;
    ::close(descriptor);
    return fIs_Held_Elsewhere;
}

void TLock_File_Mutex::P_Release()
{
    if (fDescriptor >= 0) {
        ::close(fDescriptor);
        fDescriptor = -1;
    }
}
