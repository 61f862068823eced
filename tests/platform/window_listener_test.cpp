#include "platform/runtime_folder.h"
#include "platform/window_listener.h"
#include "platform/window_probe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString cClass = QStringLiteral("TForm_Main_Host_Manager");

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
    socket.connectToServer(F_Runtime_Folder() + cClass);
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
        EXPECT_TRUE(F_Served([&result] { return F_Send_Copy_Data(cClass, 0, "after", result); }));
        EXPECT_EQ(result, 7u);
        ASSERT_FALSE(fReceived.isEmpty());
        EXPECT_EQ(fReceived.last()._lpData, QByteArray("after"));
    }

    TWindow_Listener fListener{cClass};
    QList<TCopy_Data_Message> fReceived;
    int fFront_Requests = 0;
};

TEST_F(Window_Listener, Copy_Data_Reaches_The_Handler_And_Its_Result_Comes_Back)
{
    quint32 result = 0;
    const QByteArray data("\x00\x01zwei\xff", 7);
    EXPECT_TRUE(F_Served([&] { return F_Send_Copy_Data(cClass, 0x12345678, data, result); }));
    EXPECT_EQ(result, 7u);
    ASSERT_EQ(fReceived.size(), 1);
    EXPECT_EQ(fReceived[0]._dwData, 0x12345678u);
    EXPECT_EQ(fReceived[0]._lpData, data);

    EXPECT_TRUE(F_Served([&] { return F_Send_Copy_Data(cClass, 0, QByteArray(), result); }));
    EXPECT_EQ(fReceived.size(), 2);
    EXPECT_TRUE(fReceived[1]._lpData.isEmpty());
}

TEST_F(Window_Listener, A_Handler_That_Fails_Answers_1)
{
    quint32 result = 0;
    EXPECT_TRUE(F_Served([&result] { return F_Send_Copy_Data(cClass, 0, "fail", result); }));
    EXPECT_EQ(result, 1u);
    P_Expect_Listener_Still_Serves();
}

TEST_F(Window_Listener, Bring_To_Front_Calls_Its_Handler_And_Answers_0)
{
    EXPECT_TRUE(F_Served([] { return F_Bring_Window_To_Front(cClass); }));
    EXPECT_EQ(fFront_Requests, 1);
    EXPECT_TRUE(fReceived.isEmpty());
}

TEST_F(Window_Listener, Incomplete_Or_Unknown_Requests_Are_Dropped_Without_An_Answer)
{
    // The probe's "find" connects and sends nothing.
    EXPECT_TRUE(F_Served([] { return F_Find_Window(cClass); }));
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
        socket.connectToServer(F_Runtime_Folder() + cClass);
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

TEST(Window_Listener_Socket, A_Live_Window_Of_The_Class_Keeps_Its_Socket)
{
    TWindow_Listener first(cClass);
    ASSERT_TRUE(first.F_Listen());
    TWindow_Listener second(cClass);
    // The second listener's probe is answered by the first, so it backs off; the first still listens.
    EXPECT_FALSE(second.F_Listen());
    EXPECT_TRUE(first.F_Is_Listening());
    EXPECT_TRUE(F_Find_Window(cClass));
}

TEST(Window_Listener_Socket, A_Stale_Socket_File_Does_Not_Block_Listening)
{
    // A socket bound by a process that is gone: the file stays, no one accepts on it.
    const QByteArray path = QFile::encodeName(F_Runtime_Folder() + cClass);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(descriptor);
    ASSERT_TRUE(QFile::exists(QString::fromUtf8(path)));
    EXPECT_FALSE(F_Find_Window(cClass));

    TWindow_Listener listener(cClass);
    EXPECT_TRUE(listener.F_Listen());
    EXPECT_TRUE(F_Served([] { return F_Find_Window(cClass); }));
}

}  // namespace
