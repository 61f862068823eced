#include "platform/runtime_folder.h"
#include "platform/window_listener.h"
#include "platform/window_probe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString cListener_Class = QStringLiteral("TForm_Main_Host_Manager");

// Runs the request on another thread (a sender blocks until it has its answer) while this thread's event loop
// serves the listener, and gives the request's outcome.
template <class F>
auto F_Served(F xcRequest)
{
    auto outcome = std::async(std::launch::async, xcRequest);
    const QDeadlineTimer deadline(10000);
    while (outcome.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return outcome.get();
}

QByteArray F_Words(std::initializer_list<quint32> xcWords)
{
    QByteArray bytes;
    for (const quint32 word : xcWords) {
        char little_endian[sizeof(quint32)];
        qToLittleEndian<quint32>(word, little_endian);
        bytes.append(little_endian, sizeof(little_endian));
    }
    return bytes;
}

// Writes the raw bytes on a connection of its own, optionally closes it, and gives what came back until the
// listener closed the connection.
QByteArray F_Raw_Request(const QByteArray& xcBytes, bool xcIs_Close_After_Writing)
{
    QLocalSocket socket;
    socket.connectToServer(F_Runtime_Folder() + cListener_Class);
    if (!socket.waitForConnected(1000)) {
        return "no connection";
    }
    socket.write(xcBytes);
    socket.waitForBytesWritten(1000);
    if (xcIs_Close_After_Writing) {
        socket.disconnectFromServer();
        return QByteArray();
    }
    while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(6000)) {
    }
    return socket.readAll();
}

// The address of the window's socket, for connections made without Qt.
sockaddr_un F_Socket_Address()
{
    const QByteArray path = QFile::encodeName(F_Runtime_Folder() + cListener_Class);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    return address;
}

// A connection to the window made without Qt (-1 when it failed).
int F_Raw_Connection(const sockaddr_un& xcAddress)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto* address = reinterpret_cast<const sockaddr*>(&xcAddress);
    if (descriptor >= 0 && ::connect(descriptor, address, sizeof(xcAddress)) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Whether the listener has closed the connection: it reads as ended.
bool F_Is_Closed_By_Listener(int xcDescriptor)
{
    char byte = 0;
    return ::recv(xcDescriptor, &byte, 1, MSG_DONTWAIT) == 0;
}

// This process may open only a few more descriptors while the object lives.
class TDescriptor_Limit
{
public:
    explicit TDescriptor_Limit(int xcMore)
    {
        ::getrlimit(RLIMIT_NOFILE, &fSaved);
        rlimit lowered = fSaved;
        lowered.rlim_cur = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size() + xcMore;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~TDescriptor_Limit() { ::setrlimit(RLIMIT_NOFILE, &fSaved); }
    TDescriptor_Limit(const TDescriptor_Limit&) = delete;
    TDescriptor_Limit& operator=(const TDescriptor_Limit&) = delete;

private:
    rlimit fSaved{};
};

// Connections that send nothing, opened by a child process, so that they cost this process no descriptors of its
// own on the connecting side; the child holds them until the object goes. Made before this process's descriptors
// are limited, the child is not limited.
class TIdle_Connections
{
public:
    explicit TIdle_Connections(int xcCount)
    {
        const sockaddr_un address = F_Socket_Address();
        if (::pipe2(fReport, O_CLOEXEC) != 0) {
            return;
        }
        fChild = ::fork();
        if (fChild == 0) {
            // Only system calls in the child of a program with threads.
            int connected = 0;
            for (int index = 0; index < xcCount; ++index) {
                connected += F_Raw_Connection(address) >= 0 ? 1 : 0;
            }
            [[maybe_unused]] const auto written = ::write(fReport[1], &connected, sizeof(connected));
            while (true) {
                ::pause();
            }
        }
    }
    ~TIdle_Connections()
    {
        if (fChild > 0) {
            ::kill(fChild, SIGKILL);
            ::waitpid(fChild, nullptr, 0);
        }
        ::close(fReport[0]);
        ::close(fReport[1]);
    }
    TIdle_Connections(const TIdle_Connections&) = delete;
    TIdle_Connections& operator=(const TIdle_Connections&) = delete;

    // Serves the listener until the child has made its connections; how many it could make (-1: no report).
    int F_Connected()
    {
        int connected = -1;
        pollfd report{fReport[0], POLLIN, 0};
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (::poll(&report, 1, 0) == 1) {
                if (::read(fReport[0], &connected, sizeof(connected)) != static_cast<ssize_t>(sizeof(connected))) {
                    connected = -1;
                }
                break;
            }
        }
        return connected;
    }

private:
    int fReport[2] = {-1, -1};
    pid_t fChild = -1;
};

class Window_Listener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fListener.aOn_Copy_Data = [this](TCopy_Data_Message& xvMessage) {
            fReceived.append(xvMessage);
            if (xvMessage._lpData == "fail") {
                throw std::runtime_error("handling failed");
            }
            xvMessage._Result = 7;
        };
        fListener.aOn_Bring_To_Front = [this] { ++fFront_Requests; };
        ASSERT_TRUE(fListener.F_Listen());
    }

    // A well-formed message still goes through afterwards.
    void P_Expect_Listener_Still_Serves()
    {
        quint32 result = 0;
        EXPECT_TRUE(F_Served([&result] { return F_Send_Copy_Data(cListener_Class, 0, "after", result); }));
        EXPECT_EQ(result, 7u);
        ASSERT_FALSE(fReceived.isEmpty());
        EXPECT_EQ(fReceived.last()._lpData, QByteArray("after"));
    }

    TWindow_Listener fListener{cListener_Class};
    QList<TCopy_Data_Message> fReceived;
    int fFront_Requests = 0;
};

TEST_F(Window_Listener, Copy_Data_Reaches_The_Handler_And_Its_Result_Comes_Back)
{
    quint32 result = 0;
    const QByteArray data("\x00\x01zwei\xff", 7);
    EXPECT_TRUE(F_Served([&] { return F_Send_Copy_Data(cListener_Class, 0x12345678, data, result); }));
    EXPECT_EQ(result, 7u);
    ASSERT_EQ(fReceived.size(), 1);
    EXPECT_EQ(fReceived[0]._dwData, 0x12345678u);
    EXPECT_EQ(fReceived[0]._lpData, data);

    EXPECT_TRUE(F_Served([&] { return F_Send_Copy_Data(cListener_Class, 0, QByteArray(), result); }));
    EXPECT_EQ(fReceived.size(), 2);
    EXPECT_TRUE(fReceived[1]._lpData.isEmpty());
}

TEST_F(Window_Listener, A_Handler_That_Fails_Answers_1)
{
    quint32 result = 0;
    EXPECT_TRUE(F_Served([&result] { return F_Send_Copy_Data(cListener_Class, 0, "fail", result); }));
    EXPECT_EQ(result, 1u);
    P_Expect_Listener_Still_Serves();
}

TEST_F(Window_Listener, Bring_To_Front_Calls_Its_Handler_And_Answers_0)
{
    EXPECT_TRUE(F_Served([] { return F_Bring_Window_To_Front(cListener_Class); }));
    EXPECT_EQ(fFront_Requests, 1);
    EXPECT_TRUE(fReceived.isEmpty());
}

TEST_F(Window_Listener, Incomplete_Or_Unknown_Requests_Are_Dropped_Without_An_Answer)
{
    // The probe's "find" connects and sends nothing.
    EXPECT_TRUE(F_Served([] { return F_Find_Window(cListener_Class); }));
    // Fewer bytes than announced, then the sender gives up.
    EXPECT_EQ(F_Served([] { return F_Raw_Request(F_Words({1, 0, 100}) + "short", true); }), QByteArray());
    // More than a window takes.
    EXPECT_EQ(F_Served([] { return F_Raw_Request(F_Words({1, 0, 0x7FFFFFFF}), false); }), QByteArray());
    // A kind that does not exist.
    EXPECT_EQ(F_Served([] { return F_Raw_Request(F_Words({3, 0, 0}), false); }), QByteArray());
    EXPECT_TRUE(fReceived.isEmpty());
    EXPECT_EQ(fFront_Requests, 0);
    P_Expect_Listener_Still_Serves();
}

TEST_F(Window_Listener, A_Request_Split_Into_Chunks_Is_Handled_Once_Whole)
{
    const QByteArray answer = F_Served([] {
        QLocalSocket socket;
        socket.connectToServer(F_Runtime_Folder() + cListener_Class);
        socket.waitForConnected(1000);
        const QByteArray request = F_Words({1, 5, 3}) + "abc";
        for (const char byte : request) {
            socket.write(&byte, 1);
            socket.waitForBytesWritten(1000);
            QThread::msleep(2);
        }
        while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(3000)) {
        }
        return socket.readAll();
    });
    EXPECT_EQ(answer, F_Words({7}));
    ASSERT_EQ(fReceived.size(), 1);
    EXPECT_EQ(fReceived[0]._dwData, 5u);
    EXPECT_EQ(fReceived[0]._lpData, QByteArray("abc"));
}

TEST_F(Window_Listener, A_Copy_Data_Message_Larger_Than_A_Family_Message_Is_Dropped)
{
    quint32 result = 0;
    // A family message record is 5,543 bytes.
    const QByteArray record(5543, 'r');
    EXPECT_TRUE(F_Served([&] { return F_Send_Copy_Data(cListener_Class, 0, record, result); }));
    EXPECT_EQ(result, 7u);
    // One byte more, all of it sent: no answer, and nothing reaches the handler.
    EXPECT_FALSE(F_Served([&] { return F_Send_Copy_Data(cListener_Class, 0, record + 'r', result); }));
    // Announced and never sent.
    EXPECT_EQ(F_Served([] { return F_Raw_Request(F_Words({1, 0, 1 << 20}), false); }), QByteArray());
    EXPECT_EQ(fReceived.size(), 1);
    P_Expect_Listener_Still_Serves();
}

TEST_F(Window_Listener, A_Connection_That_Sends_Nothing_Is_Closed_After_A_While)
{
    const int idle = F_Raw_Connection(F_Socket_Address());
    ASSERT_GE(idle, 0);
    EXPECT_TRUE(QTest::qWaitFor([idle] { return F_Is_Closed_By_Listener(idle); }, 8000));
    ::close(idle);
}

TEST_F(Window_Listener, The_Oldest_Unfinished_Connection_Makes_Room_For_A_New_One)
{
    const sockaddr_un address = F_Socket_Address();
    QList<int> connections;
    for (int index = 0; index < cMax_Window_Connections + 1; ++index) {
        connections.append(F_Raw_Connection(address));
        ASSERT_GE(connections.last(), 0);
        ::send(connections.last(), "\x01\x00", 2, MSG_NOSIGNAL);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(QTest::qWaitFor([&connections] { return F_Is_Closed_By_Listener(connections.first()); }, 2000));
    for (qsizetype index = 1; index < connections.size(); ++index) {
        EXPECT_FALSE(F_Is_Closed_By_Listener(connections[index])) << index;
    }
    P_Expect_Listener_Still_Serves();
    for (const int connection : connections) {
        ::close(connection);
    }
}

TEST_F(Window_Listener, Many_Idle_Connections_Leave_The_Window_Reachable)
{
    // Far more connections than this process may open descriptors for.
    TIdle_Connections idle(300);
    const TDescriptor_Limit limit(100);
    EXPECT_GT(idle.F_Connected(), 100);
    EXPECT_TRUE(fListener.F_Is_Listening());
    P_Expect_Listener_Still_Serves();
}

TEST_F(Window_Listener, After_A_Failed_Accept_It_Listens_Again)
{
    const int waiting = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(waiting, 0);
    const sockaddr_un address = F_Socket_Address();
    {
        // Every descriptor taken: accepting the connection fails, and the socket goes with it.
        const TDescriptor_Limit limit(0);
        QList<int> fillers;
        for (int filler = ::dup(waiting); filler >= 0; filler = ::dup(waiting)) {
            fillers.append(filler);
        }
        EXPECT_EQ(::connect(waiting, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        QTest::qWait(200);
        EXPECT_FALSE(fListener.F_Is_Listening());
        for (const int filler : fillers) {
            ::close(filler);
        }
    }
    ::close(waiting);
    EXPECT_TRUE(QTest::qWaitFor([this] { return fListener.F_Is_Listening(); }, 5000));
    P_Expect_Listener_Still_Serves();
}

TEST_F(Window_Listener, Only_The_User_May_Connect)
{
    struct stat status{};
    ASSERT_EQ(::stat(QFile::encodeName(F_Runtime_Folder() + cListener_Class).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 077, 0u);
    EXPECT_EQ(status.st_uid, ::geteuid());
}

TEST(Window_Listener_Socket, A_Live_Window_Of_The_Class_Keeps_Its_Socket)
{
    TWindow_Listener first(cListener_Class);
    ASSERT_TRUE(first.F_Listen());
    TWindow_Listener second(cListener_Class);
    // The second listener's probe is answered by the first, so it backs off; the first still listens.
    EXPECT_FALSE(second.F_Listen());
    EXPECT_TRUE(first.F_Is_Listening());
    EXPECT_TRUE(F_Find_Window(cListener_Class));
}

TEST(Window_Listener_Socket, A_Stale_Socket_File_Does_Not_Block_Listening)
{
    // A socket bound by a process that is gone: the file stays, no one accepts on it.
    const QByteArray path = QFile::encodeName(F_Runtime_Folder() + cListener_Class);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(descriptor);
    ASSERT_TRUE(QFile::exists(QString::fromUtf8(path)));
    EXPECT_FALSE(F_Find_Window(cListener_Class));

    TWindow_Listener listener(cListener_Class);
    EXPECT_TRUE(listener.F_Listen());
    EXPECT_TRUE(F_Served([] { return F_Find_Window(cListener_Class); }));
}

TEST_F(Window_Listener, A_Sender_Waits_While_The_Queue_Of_New_Connections_Is_Full)
{
    // While this thread does not serve the listener, connections fill the socket's queue until one is refused.
    const sockaddr_un address = F_Socket_Address();
    QList<int> queued;
    int refusal = 0;
    while (refusal == 0 && queued.size() < 1000) {
        queued.append(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        ASSERT_GE(queued.last(), 0);
        if (::connect(queued.last(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            refusal = errno;
        }
    }
    ASSERT_EQ(refusal, EAGAIN);
    // The sender tries again until the listener, served again, has taken the queued connections.
    EXPECT_TRUE(F_Served([] { return F_Find_Window(cListener_Class); }));
    for (const int connection : queued) {
        ::close(connection);
    }
    P_Expect_Listener_Still_Serves();
}

TEST(Window_Listener_Socket, The_Socket_File_Goes_With_The_Listener)
{
    const QString d_Socket = F_Runtime_Folder() + cListener_Class;
    {
        TWindow_Listener listener(cListener_Class);
        ASSERT_TRUE(listener.F_Listen());
        EXPECT_TRUE(QFile::exists(d_Socket));
    }
    EXPECT_FALSE(QFile::exists(d_Socket));
    EXPECT_FALSE(F_Find_Window(cListener_Class));
}

TEST(Window_Listener_Socket, A_Class_Name_Too_Long_For_A_Socket_Address_Is_Neither_Listened_On_Nor_Found)
{
    const QString name(200, QLatin1Char('T'));
    TWindow_Listener listener(name);
    EXPECT_FALSE(listener.F_Listen());
    EXPECT_FALSE(listener.F_Is_Listening());
    EXPECT_FALSE(F_Find_Window(name));
}

}  // namespace
