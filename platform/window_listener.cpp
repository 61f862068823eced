#include "platform/window_listener.h"

#include "platform/runtime_folder.h"
#include "platform/window_probe.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

namespace {
constexpr qint64 cWord_Size = sizeof(quint32);
constexpr qint64 cCopy_Data_Header_Size = 3 * cWord_Size;
// How long a connection may take to send its whole request.
constexpr int cRequest_Timeout_ms = 5000;
// How often a listener whose socket was lost tries to listen again.
constexpr int cListen_Again_Interval_ms = 1000;

bool F_Is_Answered(const QLocalSocket* xcSocket)
{
    return xcSocket->property("answered").toBool();
}

quint32 F_Word_At(const QByteArray& xcBytes, qint64 xcOffset)
{
    return qFromLittleEndian<quint32>(xcBytes.constData() + xcOffset);
}

void P_Drop(QLocalSocket* xcSocket)
{
    xcSocket->abort();
    xcSocket->deleteLater();
}

void P_Answer(QLocalSocket* xcSocket, quint32 xcResult)
{
    char result[cWord_Size];
    qToLittleEndian<quint32>(xcResult, result);
    xcSocket->write(result, cWord_Size);
    // Written at once, so that the answer leaves even when the handler has just ended the event loop.
    xcSocket->flush();
    xcSocket->disconnectFromServer();
}
}  // namespace

TWindow_Listener::TWindow_Listener(const QString& xcClass_Name, QObject* xcParent)
    : QObject(xcParent), fClass_Name(xcClass_Name), fServer(new QLocalServer(this)), fKeep_Listening(new QTimer(this))
{
    fServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(fServer, &QLocalServer::newConnection, this, &TWindow_Listener::P_Accept);
    fKeep_Listening->setInterval(cListen_Again_Interval_ms);
    connect(fKeep_Listening, &QTimer::timeout, this, &TWindow_Listener::P_Keep_Listening);
}

TWindow_Listener::~TWindow_Listener() = default;

bool TWindow_Listener::F_Listen()
{
    if (fServer->isListening()) {
        return true;
    }
    const QString folder = F_Runtime_Folder();
    if (folder.isEmpty()) {
        return false;
    }
    const QString d_Socket = folder + fClass_Name;
    if (QFileInfo::exists(d_Socket)) {
        if (F_Find_Window(fClass_Name)) {
            return false;
        }
        QLocalServer::removeServer(d_Socket);
    }
    if (!fServer->listen(d_Socket)) {
        return false;
    }
    fKeep_Listening->start();
    return true;
}

void TWindow_Listener::P_Keep_Listening()
{
    if (!fServer->isListening() && !F_Listen()) {
        // Another window of the class took the socket meanwhile; it is that one's now.
        if (F_Find_Window(fClass_Name)) {
            fKeep_Listening->stop();
        }
    }
}

bool TWindow_Listener::F_Is_Listening() const
{
    return fServer->isListening();
}

void TWindow_Listener::P_Accept()
{
    while (QLocalSocket* socket = fServer->nextPendingConnection()) {
        if (!F_Is_Room_Made()) {
            P_Drop(socket);
            continue;
        }
        fConnections.append(socket);
        // Nothing beyond the largest request is taken in before the request has been handled.
        socket->setReadBufferSize(cCopy_Data_Header_Size + cMax_Copy_Data_Size);
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket] {
            if (!F_Is_Answered(socket)) {
                P_Drop(socket);
            }
        });
        deadline->start(cRequest_Timeout_ms);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { P_Read_Request(socket); });
        if (socket->bytesAvailable() > 0) {
            P_Read_Request(socket);
        }
    }
}

bool TWindow_Listener::F_Is_Room_Made()
{
    fConnections.removeIf([](const QPointer<QLocalSocket>& xcSocket) { return xcSocket.isNull(); });
    if (fConnections.size() < cMax_Window_Connections) {
        return true;
    }
    for (qsizetype index = 0; index < fConnections.size(); ++index) {
        QLocalSocket* oldest = fConnections[index];
        if (!F_Is_Answered(oldest)) {
            fConnections.removeAt(index);
            P_Drop(oldest);
            return true;
        }
    }
    return false;
}

void TWindow_Listener::P_Read_Request(QLocalSocket* xcSocket)
{
    if (F_Is_Answered(xcSocket) || xcSocket->bytesAvailable() < cWord_Size) {
        return;
    }
    const quint32 kind = F_Word_At(xcSocket->peek(cWord_Size), 0);
    // A handler may run an event loop of its own, in which the sender may give up and its socket go away.
    const QPointer<QLocalSocket> socket(xcSocket);
    quint32 result = 0;
    if (kind == cKind_Bring_To_Front) {
        xcSocket->read(cWord_Size);
        xcSocket->setProperty("answered", true);
        result = F_Bring_To_Front_Result();
    } else if (kind == cKind_Copy_Data) {
        if (xcSocket->bytesAvailable() < cCopy_Data_Header_Size) {
            return;
        }
        const QByteArray header = xcSocket->peek(cCopy_Data_Header_Size);
        const qint64 data_size = F_Word_At(header, 2 * cWord_Size);
        if (data_size > cMax_Copy_Data_Size) {
            P_Drop(xcSocket);
            return;
        }
        if (xcSocket->bytesAvailable() < cCopy_Data_Header_Size + data_size) {
            return;
        }
        xcSocket->read(cCopy_Data_Header_Size);
        xcSocket->setProperty("answered", true);
        result = F_Copy_Data_Result(F_Word_At(header, cWord_Size), xcSocket->read(data_size));
    } else {
        P_Drop(xcSocket);
        return;
    }
    if (socket) {
        P_Answer(socket, result);
    }
}

quint32 TWindow_Listener::F_Copy_Data_Result(quint32 xcdwData, const QByteArray& xcData)
{
    TCopy_Data_Message message{xcdwData, xcData, 0};
    try {
        if (aOn_Copy_Data) {
            aOn_Copy_Data(message);
        }
    } catch (...) {
        return 1;
    }
    return message._Result;
}

quint32 TWindow_Listener::F_Bring_To_Front_Result()
{
    try {
        if (aOn_Bring_To_Front) {
            aOn_Bring_To_Front();
        }
    } catch (...) {
        return 1;
    }
    return 0;
}
