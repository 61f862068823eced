#include "platform/window_probe.h"

#include "platform/local_socket_address.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtEndian>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int cConnect_Timeout_ms = 1000;
constexpr int cAnswer_Timeout_ms = 3000;
// How long the sender waits before it tries again to reach a window whose queue of new connections is full.
constexpr int cConnect_Retry_ms = 10;

// A connected socket to a window, closed when it goes.
class TProbe_Socket
{
public:
    TProbe_Socket() = default;
    ~TProbe_Socket()
    {
        if (fDescriptor >= 0) {
            ::close(fDescriptor);
        }
    }
    TProbe_Socket(const TProbe_Socket&) = delete;
    TProbe_Socket& operator=(const TProbe_Socket&) = delete;

    // Connects to the window of the class within the connect timeout.
    bool F_Connect(const QString& xcClass_Name)
    {
        sockaddr_un address{};
        if (!F_Local_Socket_Address(F_Window_Socket_File(xcClass_Name), address)) {
            return false;
        }
        fDescriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fDescriptor < 0) {
            return false;
        }
        const QDeadlineTimer deadline(cConnect_Timeout_ms);
        for (;;) {
            if (::connect(fDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
                errno == EISCONN) {
                return true;
            }
            // EAGAIN: the window's queue of new connections is full for now.
            if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) {
                return false;
            }
            QThread::msleep(cConnect_Retry_ms);
        }
    }

    // Waits until the socket is ready for the events; False on a timeout or a failed wait.
    bool F_Is_Ready(short xcEvents) const
    {
        pollfd waited{fDescriptor, xcEvents, 0};
        for (;;) {
            const int count = ::poll(&waited, 1, cAnswer_Timeout_ms);
            if (count > 0) {
                return true;
            }
            if (count == 0 || errno != EINTR) {
                return false;
            }
        }
    }

    bool F_Write_All(const QByteArray& xcBytes) const
    {
        const auto size = static_cast<std::size_t>(xcBytes.size());
        return F_Move_All(size, POLLOUT, [&](std::size_t xcDone) {
            return ::send(fDescriptor, xcBytes.constData() + xcDone, size - xcDone, MSG_NOSIGNAL);
        });
    }

    // Reads exactly the 32-bit little-endian result; none when the window closed or did not answer in time.
    bool F_Read_Result(quint32& xvResult) const
    {
        char bytes[sizeof(quint32)];
        if (!F_Move_All(sizeof(bytes), POLLIN, [&](std::size_t xcDone) {
                return ::recv(fDescriptor, bytes + xcDone, sizeof(bytes) - xcDone, 0);
            })) {
            return false;
        }
        xvResult = qFromLittleEndian<quint32>(bytes);
        return true;
    }

private:
    // Moves all the bytes through the step (a send or a receive of those past the count done), waiting while the
    // socket is not ready for the events; False when the window closed, failed or did not answer in time.
    template <typename TStep>
    bool F_Move_All(std::size_t xcSize, short xcEvents, TStep xcStep) const
    {
        std::size_t done = 0;
        while (done < xcSize) {
            const ssize_t count = xcStep(done);
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else if (count < 0 && (errno == EINTR || (errno == EAGAIN && F_Is_Ready(xcEvents)))) {
                continue;
            } else {
                return false;
            }
        }
        return true;
    }

    int fDescriptor = -1;
};

void P_Append_Word(QByteArray& xvBytes, quint32 xcWord)
{
    char word[sizeof(quint32)];
    qToLittleEndian<quint32>(xcWord, word);
    xvBytes.append(word, sizeof(word));
}

// Sends one request (its kind, then its body) to the window of the class and reads the result it answers.
bool F_Request(const QString& xcClass_Name, quint32 xcKind, const QByteArray& xcBody, quint32& xvResult)
{
    TProbe_Socket socket;
    if (!socket.F_Connect(xcClass_Name)) {
        return false;
    }
    QByteArray request;
    P_Append_Word(request, xcKind);
    request.append(xcBody);
    return socket.F_Write_All(request) && socket.F_Read_Result(xvResult);
}
}  // namespace

bool F_Find_Window(const QString& xcClass_Name)
{
    TProbe_Socket socket;
    return socket.F_Connect(xcClass_Name);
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
