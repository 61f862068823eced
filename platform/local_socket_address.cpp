#include "platform/local_socket_address.h"

#include "platform/runtime_folder.h"

#include <QFile>
#include <algorithm>
#include <sys/socket.h>

QString F_Window_Socket_File(const QString& xcClass_Name)
{
    const QString folder = F_Runtime_Folder();
    return folder.isEmpty() ? QString() : folder + xcClass_Name;
}

bool F_Local_Socket_Address(const QString& xcd_File, sockaddr_un& xvAddress)
{
    const QByteArray path = QFile::encodeName(xcd_File);
    xvAddress = sockaddr_un{};
    xvAddress.sun_family = AF_UNIX;
    // The path and its ending zero must fit.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(xvAddress.sun_path)) {
        return false;
    }
    std::copy(path.cbegin(), path.cend(), xvAddress.sun_path);
    return true;
}
