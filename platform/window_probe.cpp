#include "platform/window_probe.h"

#include "platform/runtime_folder.h"

#include <QLocalSocket>
#include <QtEndian>

namespace {
constexpr int cConnect_Timeout_ms = 1000;
constexpr int cAnswer_Timeout_ms = 3000;
constexpr quint32 cKind_Bring_To_Front = 2;

bool F_Connect(QLocalSocket& xvSocket, const QString& xcClass_Name)
{
    xvSocket.connectToServer(F_Runtime_Folder() + xcClass_Name);
    return xvSocket.waitForConnected(cConnect_Timeout_ms);
}

// Reads exactly the 32-bit little-endian result; none when the window closed or did not answer in time.
bool F_Read_Result(QLocalSocket& xvSocket, quint32& xvResult)
{
    constexpr qint64 size = sizeof(quint32);
    while (xvSocket.bytesAvailable() < size) {
        if (!xvSocket.waitForReadyRead(cAnswer_Timeout_ms)) {
            break;
        }
    }
    if (xvSocket.bytesAvailable() < size) {
        return false;
    }
    const QByteArray bytes = xvSocket.read(size);
    xvResult = qFromLittleEndian<quint32>(bytes.constData());
    return true;
}
}  // namespace

bool F_Find_Window(const QString& xcClass_Name)
{
    QLocalSocket socket;
    const bool is_found = F_Connect(socket, xcClass_Name);
    socket.abort();
    return is_found;
}

bool F_Bring_Window_To_Front(const QString& xcClass_Name)
{
    QLocalSocket socket;
    if (!F_Connect(socket, xcClass_Name)) {
        return false;
    }
    char kind[sizeof(quint32)];
    qToLittleEndian<quint32>(cKind_Bring_To_Front, kind);
    socket.write(kind, sizeof(kind));
    if (!socket.waitForBytesWritten(cAnswer_Timeout_ms) && socket.bytesToWrite() > 0) {
        return false;
    }
    quint32 result = 1;
    return F_Read_Result(socket, result) && result == 0;
}
