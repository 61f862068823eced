#include "platform/lock_file_mutex.h"

#include "platform/runtime_folder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TLock_File_Mutex::TLock_File_Mutex(const QString& xcName)
{
    const QByteArray path = QFile::encodeName(F_Runtime_Folder() + xcName + QStringLiteral(".lock"));
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return;
    }
    fDescriptor = descriptor;
}

TLock_File_Mutex::~TLock_File_Mutex()
{
    P_Release();
}

void TLock_File_Mutex::P_Release()
{
    if (fDescriptor >= 0) {
        ::close(fDescriptor);
        fDescriptor = -1;
    }
}
