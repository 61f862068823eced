#include "tests/support/fake_window.h"

#include "platform/runtime_folder.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

namespace vntest {

TFake_Window::TFake_Window(const QString& xcClass_Name, quint32 xcResult)
    : fd_Socket(F_Runtime_Folder() + xcClass_Name), fResult(xcResult)
{
    start();
    fStarted.acquire();
}

TFake_Window::~TFake_Window()
{
    quit();
    wait();
}

bool TFake_Window::F_Is_Listening() const
{
    QMutexLocker locker(&fMutex);
    return fIs_Listening;
}

QList<quint32> TFake_Window::F_Kinds() const
{
    QMutexLocker locker(&fMutex);
    return fKinds;
}

void TFake_Window::P_Add_Kind(quint32 xcKind)
{
    QMutexLocker locker(&fMutex);
    fKinds.append(xcKind);
}

void TFake_Window::run()
{
    QLocalServer server;
    QLocalServer::removeServer(fd_Socket);
    {
        QMutexLocker locker(&fMutex);
        fIs_Listening = server.listen(fd_Socket);
    }
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this, &server] {
        QLocalSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->bytesAvailable() < qint64(sizeof(quint32))) {
                return;
            }
            P_Add_Kind(qFromLittleEndian<quint32>(socket->read(sizeof(quint32)).constData()));
            char result[sizeof(quint32)];
            qToLittleEndian<quint32>(fResult, result);
            socket->write(result, sizeof(result));
            socket->disconnectFromServer();
        });
    });
    fStarted.release();
    exec();
}

}  // namespace vntest
