#include "platform/window_probe.h"

#include "platform/runtime_folder.h"

#include <QLocalSocket>
#include <QtEndian>

namespace {
constexpr int cConnect_Timeout_ms = 1000;
constexpr int cAnswer_Timeout_ms = 3000;

bool F_Connect(QLocalSocket& xvSocket, const QString& xcClass_Name)
{
    const QString folder = F_Runtime_Folder();
    if (folder.isEmpty()) {
        return false;
    }
    xvSocket.connectToServer(folder + xcClass_Name);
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

void P_Append_Word(QByteArray& xvBytes, quint32 xcWord)
{
    char word[sizeof(quint32)];
    qToLittleEndian<quint32>(xcWord, word);
    xvBytes.append(word, sizeof(word));
}

// Sends one request (its kind, then its body) to the window of the class and reads the result it answers.
bool F_Request(const QString& xcClass_Name, quint32 xcKind, const QByteArray& xcBody, quint32& xvResult)
{
    QLocalSocket socket;
    if (!F_Connect(socket, xcClass_Name)) {
        return false;
    }
    QByteArray request;
    P_Append_Word(request, xcKind);
    request.append(xcBody);
    socket.write(request);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(cAnswer_Timeout_ms)) {
            return false;
        }
    }
    return F_Read_Result(socket, xvResult);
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
    quint32 result = 1;
    return F_Request(xcClass_Name, cKind_Bring_To_Front, QByteArray(), result) && result == 0;
}

bool F_Send_Copy_Data(const QString& xcClass_Name, quint32 xcdwData, const QByteArray& xcData, quint32& xvResult)
{
    QByteArray body;
    P_Append_Word(body, xcdwData);
    P_Append_Word(body, static_cast<quint32>(xcData.size()));
    body.append(xcData);
    return F_Request(xcClass_Name, cKind_Copy_Data, body, xvResult);
}
