#include "platform/window_listener.h"

#include "platform/local_socket_address.h"
#include "platform/window_probe.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 cWord_Size = sizeof(quint32);
constexpr qint64 cCopy_Data_Header_Size = 3 * cWord_Size;
// The largest request a connection may send: nothing beyond it is taken in.
constexpr qint64 cMax_Request_Size = cCopy_Data_Header_Size + cMax_Copy_Data_Size;
// How long a connection may take to send its whole request.
constexpr int cRequest_Timeout_ms = 5000;
// How often a listener whose socket was lost tries to listen again.
constexpr int cListen_Again_Interval_ms = 1000;
// How many connections wait in the socket's queue until they are accepted.
constexpr int cListen_Backlog = 50;

quint32 F_Word_At(const QByteArray& xcBytes, qint64 xcOffset)
{
    return qFromLittleEndian<quint32>(xcBytes.constData() + xcOffset);
}

void P_Close_Descriptor(int xcDescriptor)
{
    // The descriptor is gone even when close is interrupted (Linux): it is never closed twice.
    ::close(xcDescriptor);
}
}  // namespace

// One accepted connection: its socket, the bytes of its request that have come so far and its deadline.
class TWindow_Connection : public QObject
{
public:
    TWindow_Connection(int xcDescriptor, QObject* xcParent)
        : QObject(xcParent), fDescriptor(xcDescriptor),
          fReadable(new QSocketNotifier(xcDescriptor, QSocketNotifier::Read, this))
    {
        auto* deadline = new QTimer(this);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this] {
            if (!fIs_Answered) {
                P_Drop();
            }
        });
        deadline->start(cRequest_Timeout_ms);
    }
    ~TWindow_Connection() override { P_Close(); }
    TWindow_Connection(const TWindow_Connection&) = delete;
    TWindow_Connection& operator=(const TWindow_Connection&) = delete;

    QSocketNotifier* aReadable() const { return fReadable; }
    const QByteArray& aRequest() const { return fRequest; }
    bool F_Is_Answered() const { return fIs_Answered; }
    // Whether the sender has closed its side: no more of the request comes.
    bool F_Has_Ended() const { return fHas_Ended; }

    // Takes in what has arrived, up to the largest request.
    void P_Receive()
    {
        while (fDescriptor >= 0 && !fHas_Ended && fRequest.size() < cMax_Request_Size) {
            char bytes[1024];
            const std::size_t room = static_cast<std::size_t>(
                std::min<qint64>(static_cast<qint64>(sizeof(bytes)), cMax_Request_Size - fRequest.size()));
            const ssize_t count = ::recv(fDescriptor, bytes, room, 0);
            if (count > 0) {
                fRequest.append(bytes, count);
            } else if (count == 0) {
                fHas_Ended = true;
            } else if (errno == EINTR) {
                continue;
            } else {
                // EAGAIN: all that came is in; any other error ends the connection.
                fHas_Ended = errno != EAGAIN && errno != EWOULDBLOCK;
                return;
            }
        }
    }

    // The request is taken: no further bytes are read and no deadline drops the connection while it is handled.
    void P_Set_Answered()
    {
        fIs_Answered = true;
        fReadable->setEnabled(false);
    }

    // Writes the 32-bit little-endian result at once (so that it leaves even when the handler has just ended the
    // event loop) and closes the connection.
    void P_Answer(quint32 xcResult)
    {
        char result[cWord_Size];
        qToLittleEndian<quint32>(xcResult, result);
        if (fDescriptor >= 0) {
            // An empty socket takes four bytes whole; a sender that has gone away just does not read them.
            while (::send(fDescriptor, result, cWord_Size, MSG_NOSIGNAL) < 0 && errno == EINTR) {
            }
        }
        P_Drop();
    }

    // Closes the connection without an answer.
    void P_Drop()
    {
        P_Close();
        deleteLater();
    }

private:
    void P_Close()
    {
        if (fDescriptor < 0) {
            return;
        }
        // The notifier goes before its descriptor.
        delete fReadable;
        fReadable = nullptr;
        P_Close_Descriptor(fDescriptor);
        fDescriptor = -1;
    }

    int fDescriptor;
    QSocketNotifier* fReadable;
    QByteArray fRequest;
    bool fIs_Answered = false;
    bool fHas_Ended = false;
};

TWindow_Listener::TWindow_Listener(const QString& xcClass_Name, QObject* xcParent)
    : QObject(xcParent), fClass_Name(xcClass_Name), fKeep_Listening(new QTimer(this))
{
    fKeep_Listening->setInterval(cListen_Again_Interval_ms);
    connect(fKeep_Listening, &QTimer::timeout, this, &TWindow_Listener::P_Keep_Listening);
}

TWindow_Listener::~TWindow_Listener()
{
    P_Close();
}

bool TWindow_Listener::F_Listen()
{
    if (F_Is_Listening()) {
        return true;
    }
    const QString d_Socket = F_Window_Socket_File(fClass_Name);
    sockaddr_un address{};
    if (!F_Local_Socket_Address(d_Socket, address)) {
        return false;
    }
    if (QFileInfo::exists(d_Socket)) {
        if (F_Find_Window(fClass_Name)) {
            return false;
        }
        QFile::remove(d_Socket);
    }
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return false;
    }
    // The mode is the user's own before anyone can connect: a bound socket that does not listen yet refuses.
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        P_Close_Descriptor(descriptor);
        return false;
    }
    if (::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(descriptor, cListen_Backlog) != 0) {
        P_Close_Descriptor(descriptor);
        ::unlink(address.sun_path);
        return false;
    }
    fDescriptor = descriptor;
    fd_Socket = d_Socket;
    fNew_Connections = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(fNew_Connections, &QSocketNotifier::activated, this, &TWindow_Listener::P_Accept);
    fKeep_Listening->start();
    return true;
}

void TWindow_Listener::P_Close()
{
    if (fDescriptor < 0) {
        return;
    }
    delete fNew_Connections;
    fNew_Connections = nullptr;
    P_Close_Descriptor(fDescriptor);
    fDescriptor = -1;
    QFile::remove(fd_Socket);
}

void TWindow_Listener::P_Keep_Listening()
{
    if (!F_Is_Listening() && !F_Listen()) {
        // Another window of the class took the socket meanwhile; it is that one's now.
        if (F_Find_Window(fClass_Name)) {
            fKeep_Listening->stop();
        }
    }
}

bool TWindow_Listener::F_Is_Listening() const
{
    return fDescriptor >= 0;
}

void TWindow_Listener::P_Accept()
{
    while (F_Is_Listening()) {
        const int descriptor = ::accept4(fDescriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Descriptors or memory run out: the socket is given up and listened on again later.
                P_Close();
            }
            return;
        }
        auto* connection = new TWindow_Connection(descriptor, this);
        if (!F_Is_Room_Made()) {
            connection->P_Drop();
            continue;
        }
        fConnections.append(connection);
        connect(connection->aReadable(), &QSocketNotifier::activated, this,
                [this, connection] { P_Read_Request(connection); });
        P_Read_Request(connection);
    }
}

bool TWindow_Listener::F_Is_Room_Made()
{
    fConnections.removeIf([](const QPointer<TWindow_Connection>& xcConnection) {
        return xcConnection.isNull() || xcConnection->aReadable() == nullptr;
    });
    if (fConnections.size() < cMax_Window_Connections) {
        return true;
    }
    for (qsizetype index = 0; index < fConnections.size(); ++index) {
        TWindow_Connection* oldest = fConnections[index];
        if (!oldest->F_Is_Answered()) {
            fConnections.removeAt(index);
            oldest->P_Drop();
            return true;
        }
    }
    return false;
}

void TWindow_Listener::P_Read_Request(TWindow_Connection* xcConnection)
{
    if (xcConnection->F_Is_Answered() || xcConnection->aReadable() == nullptr) {
        return;
    }
    xcConnection->P_Receive();
    const QByteArray& request = xcConnection->aRequest();
    // A handler may run an event loop of its own, in which the listener may close its connections.
    const QPointer<TWindow_Connection> connection(xcConnection);
    if (request.size() < cWord_Size) {
        if (xcConnection->F_Has_Ended()) {
            xcConnection->P_Drop();
        }
        return;
    }
    const quint32 kind = F_Word_At(request, 0);
    quint32 result = 0;
    if (kind == cKind_Bring_To_Front) {
        xcConnection->P_Set_Answered();
        result = F_Bring_To_Front_Result();
    } else if (kind == cKind_Copy_Data) {
        const qint64 data_size = request.size() >= cCopy_Data_Header_Size ? F_Word_At(request, 2 * cWord_Size) : 0;
        if (data_size > cMax_Copy_Data_Size) {
            xcConnection->P_Drop();
            return;
        }
        if (request.size() < cCopy_Data_Header_Size || request.size() < cCopy_Data_Header_Size + data_size) {
            if (xcConnection->F_Has_Ended()) {
                xcConnection->P_Drop();
            }
            return;
        }
        xcConnection->P_Set_Answered();
        result = F_Copy_Data_Result(F_Word_At(request, cWord_Size), request.mid(cCopy_Data_Header_Size, data_size));
    } else {
        xcConnection->P_Drop();
        return;
    }
    if (connection) {
        connection->P_Answer(result);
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
