#pragma once
// The listening side of a main window: the local socket named exactly as the window's class in the runtime folder
// (platform/window_probe.h is the sending side). One request per connection: a 32-bit little-endian kind, its
// body, then the 32-bit little-endian result back, and the connection closes.
//   kind 1, a copy-data message: dwData and the byte count cbData (both 32-bit little-endian), then cbData bytes;
//           the result is what the copy-data handler sets.
//   kind 2, bring the window to the front: no body; result 0.
// A connection that closes before it has sent a whole request (the probe's "find" sends nothing at all), sends
// fewer bytes than it announces, announces more than cMax_Copy_Data_Size bytes, names another kind or has not sent
// its whole request within a few seconds is dropped without an answer. Requests are handled on the thread that
// owns the listener (the UI thread).
//
// What others can make the listener hold stays bounded: at most cMax_Window_Connections connections at once (a
// new one pushes out the oldest that has not sent its whole request) and no more buffered bytes each than the
// largest request. The socket is the user's own (mode 0700), in the private runtime folder. When the socket is
// lost (a failed accept, with descriptors run out, closes it) the listener listens again.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QSocketNotifier;
class QTimer;
class TWindow_Connection;

// A received copy-data message and the result its handler sets (0 unless the handler sets another).
struct TCopy_Data_Message
{
    quint32 _dwData = 0;
    QByteArray _lpData;  // cbData is its size
    quint32 _Result = 0;
};

// The largest body of a copy-data message that a window takes: a family message record (5,543 bytes).
constexpr qint64 cMax_Copy_Data_Size = 5543;
// How many connections a window serves at once.
constexpr int cMax_Window_Connections = 32;

class TWindow_Listener : public QObject
{
public:
    explicit TWindow_Listener(const QString& xcClass_Name, QObject* xcParent = nullptr);
    ~TWindow_Listener() override;

    // Starts listening. A socket file that no one answers on (left by a program that was killed) is removed
    // first; False when another window of the class answers or the socket cannot be made.
    bool F_Listen();
    bool F_Is_Listening() const;
    const QString& aClass_Name() const { return fClass_Name; }

    // The handler of kind 1; an error it raises makes the result 1.
    std::function<void(TCopy_Data_Message& xvMessage)> aOn_Copy_Data;
    // The handler of kind 2: raise and activate the window.
    std::function<void()> aOn_Bring_To_Front;

private:
    void P_Accept();
    // Stops listening and removes the socket file.
    void P_Close();
    // Makes room for one more connection; False when every connection is being answered.
    bool F_Is_Room_Made();
    // Listens again when the socket was lost.
    void P_Keep_Listening();
    // Handles the socket's request once all of it has arrived.
    void P_Read_Request(TWindow_Connection* xcConnection);
    // What the handlers answer; an error they raise answers 1.
    quint32 F_Copy_Data_Result(quint32 xcdwData, const QByteArray& xcData);
    quint32 F_Bring_To_Front_Result();

    QString fClass_Name;
    // The listening socket, -1 when not listening, and the notifier of its new connections.
    int fDescriptor = -1;
    QString fd_Socket;
    QSocketNotifier* fNew_Connections = nullptr;
    // The connections being served, oldest first.
    QList<QPointer<TWindow_Connection>> fConnections;
    QTimer* fKeep_Listening = nullptr;
};
