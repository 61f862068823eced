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
constexpr quint32 cKind_Copy_Data = 1;
constexpr quint32 cKind_Bring_To_Front = 2;
// How long a connection may take to send its whole request.
constexpr int cRequest_Timeout_ms = 5000;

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
    : QObject(xcParent), fClass_Name(xcClass_Name), fServer(new QLocalServer(this))
{
    connect(fServer, &QLocalServer::newConnection, this, &TWindow_Listener::P_Accept);
}

TWindow_Listener::~TWindow_Listener() = default;

bool TWindow_Listener::F_Listen()
{
    if (fServer->isListening()) {
        return true;
    }
    const QString d_Socket = F_Runtime_Folder() + fClass_Name;
    if (QFileInfo::exists(d_Socket)) {
        if (F_Find_Window(fClass_Name)) {
            return false;
        }
        QLocalServer::removeServer(d_Socket);
    }
    return fServer->listen(d_Socket);
}

bool TWindow_Listener::F_Is_Listening() const
{
    return fServer->isListening();
}

void TWindow_Listener::P_Accept()
{
    while (QLocalSocket* socket = fServer->nextPendingConnection()) {
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket] {
            if (!socket->property("answered").toBool()) {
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

void TWindow_Listener::P_Read_Request(QLocalSocket* xcSocket)
{
    if (xcSocket->property("answered").toBool() || xcSocket->bytesAvailable() < cWord_Size) {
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
        constexpr qint64 header_size = 3 * cWord_Size;
        if (xcSocket->bytesAvailable() < header_size) {
            return;
        }
        const QByteArray header = xcSocket->peek(header_size);
        const qint64 data_size = F_Word_At(header, 2 * cWord_Size);
        if (data_size > cMax_Copy_Data_Size) {
            P_Drop(xcSocket);
            return;
        }
        if (xcSocket->bytesAvailable() < header_size + data_size) {
            return;
        }
        xcSocket->read(header_size);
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
