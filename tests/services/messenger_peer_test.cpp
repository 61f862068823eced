// The messenger between two real processes: this test program and the test peer, each listening at its own main
// window's socket.

#include "services/messenger.h"

#include "platform/window_probe.h"
#include "services/sibling_programs.h"
#include "tests/services/catalog_test_support.h"
#include "tests/services/peer_process.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

namespace {

// Serves as the peer's own name, as the target of messages and as the sender a handler is
// registered for. The window class is derived from it, so both processes must use the same text.
const QString cPeer = QStringLiteral("Velnor Test Peer");

class Messenger_Between_Processes : public ::testing::Test
{
protected:
    void SetUp() override { vntest::P_Use_Temp_Core_Folder(); }

    // Addresses the peer with the browser event id. P_Init goes first because it clears what an
    // earlier message left; payload, position and size are left to the test.
    static void P_Address(TvnCommunicate_Application& xvMessenger, TEnum_Application_Event xcEvent)
    {
        xvMessenger.P_Init();
        xvMessenger.P_Set_Target_Type(TEnum_Application_Target::at_Target_Application);
        xvMessenger.P_Set_To(cPeer);
        xvMessenger.P_Set_Application_Event(xcEvent);
        xvMessenger.P_Set_Event_ID(cWeb_Browser_Event_ID);
    }
};

TEST_F(Messenger_Between_Processes, A_Peers_Message_Reaches_The_Registered_Handler)
{
    TvnCommunicate_Application messenger;
    QStringList received;
    auto handler = std::make_unique<TData_Communicate_Application>();
    // Sender and event id must both equal what the peer is told to send below, otherwise the
    // handler is not called.
    handler->aFrom_Application = cPeer;
    handler->aEvent_ID = QStringLiteral("10001");
    handler->aOn_Receive = [&received](const TRecord_Application_Protocol& xcRecord) {
        received.append(TvnCommunicate_Application::F_Text(xcRecord));
    };
    messenger.P_Add_Event(std::move(handler));
    TWindow_Listener main_window(F_Main_Window_Class_Of(QStringLiteral("Velnor Host Manager")));
    // The listener only takes in the bytes; passing them on to the messenger is what leads to the
    // handler.
    main_window.aOn_Copy_Data = [&messenger](TCopy_Data_Message& xvMessage) {
        messenger.P_Application_Receive_Data(xvMessage);
    };
    // Listening has to begin before the peer starts, since the peer sends to this window's socket.
    ASSERT_TRUE(main_window.F_Listen());

    // Korean letters show that text outside ASCII survives both the process argument and the
    // record.
    const QString payload = F_Web_Browser_Payload(QStringLiteral("한글 도메인.example"));
    vntest::TPeer_Process peer(
        {QStringLiteral("send"), cPeer, QStringLiteral("Velnor Host Manager"), QStringLiteral("10001"), payload});
    ASSERT_TRUE(peer.F_Wait_For_End());
    EXPECT_EQ(peer.F_Exit_Code(), 0);
    EXPECT_EQ(received, QStringList{payload});
}

TEST_F(Messenger_Between_Processes, The_Peer_Handles_Records_And_Answers_With_Its_Result)
{
    vntest::TPeer_Process peer({QStringLiteral("listen"), cPeer});
    // The peer prints "ready" once it can be reached; a record sent earlier could find no
    // listener.
    ASSERT_TRUE(peer.F_Wait_For_Line(QStringLiteral("ready"))) << peer.F_Lines().join('\n').toStdString();
    const QString window_class = F_Main_Window_Class_Of(cPeer);

    TvnCommunicate_Application messenger;
    P_Address(messenger, TEnum_Application_Event::ae_Need_On_Received);
    // Only Y and width are given. A position with one part above 0 sets both, hence 0,200; the
    // width becomes 640 and the height stays at the peer's 200.
    messenger.P_Set_Y(200);
    messenger.P_Set_Width(640);
    messenger.P_Set_Json(F_Web_Browser_Payload(QStringLiteral("www.example.com")));
    messenger.F_Send();
    EXPECT_TRUE(peer.F_Wait_For_Line(
        QStringLiteral("received 10001 at 0,200 size 640x200: {\"URL\":\"www.example.com\"}")))
        << peer.F_Lines().join('\n').toStdString();

    // The result of the peer's handler comes back: 0 when it went well, 1 when it failed.
    TRecord_Application_Protocol record;
    record._Application_Event = TEnum_Application_Event::ae_Need_On_Received;
    record._From_Application = QStringLiteral("Velnor Host Manager");
    record._Event_ID = QStringLiteral("10001");
    P_Set_Payload(record, QStringLiteral("{\"Fail\":true}"));
    quint32 result = 0;
    // Sent directly instead of through the messenger, because the test needs the result that the
    // peer's handler gives back.
    ASSERT_TRUE(F_Send_Copy_Data(window_class, 0, F_Application_Protocol_Bytes(record), result));
    EXPECT_EQ(result, 1u);
    // This record sets no position or size, so the window keeps the values from the first message.
    EXPECT_TRUE(peer.F_Wait_For_Line(QStringLiteral("received 10001 at 0,200 size 640x200: {\"Fail\":true}")));
    P_Set_Payload(record, QStringLiteral("{}"));
    ASSERT_TRUE(F_Send_Copy_Data(window_class, 0, F_Application_Protocol_Bytes(record), result));
    EXPECT_EQ(result, 0u);
    // A record of another size is ignored with result 0.
    result = 1;
    // The result was set to 1 just before, so the 0 checked next must come from this call.
    ASSERT_TRUE(F_Send_Copy_Data(window_class, 0, F_Application_Protocol_Bytes(record).left(5000), result));
    EXPECT_EQ(result, 0u);

    // Asks the peer to end by its program name; the exit code and the last line then show an
    // orderly end.
    messenger.P_Close_Application(cPeer);
    ASSERT_TRUE(peer.F_Wait_For_End());
    EXPECT_EQ(peer.F_Exit_Code(), 0);
    // Three records count: the messenger's, the failing one and the empty object. The one cut to
    // 5000 bytes never reached the handler.
    EXPECT_EQ(peer.F_Lines().filter(QStringLiteral("received")).size(), 3);
    EXPECT_EQ(peer.F_Lines().last(), QStringLiteral("ended"));
}

TEST_F(Messenger_Between_Processes, The_Start_Broadcast_Reaches_A_Running_Installed_Peer)
{
    // A broadcast takes its receivers from the catalog and needs an installed executable too, so
    // both are prepared before the peer starts.
    vntest::P_Write_Catalog({vntest::TCatalog_Row{cPeer, QStringLiteral("vpt_Utility"), QString(), QString(),
                                                  QString(), QString(), QString()}});
    vntest::F_Install_Executable(cPeer);
    vntest::TPeer_Process peer({QStringLiteral("listen"), cPeer});
    ASSERT_TRUE(peer.F_Wait_For_Line(QStringLiteral("ready")));

    // Declared after the peer and therefore destroyed before it, so the messenger goes away while
    // the peer object still exists.
    TvnCommunicate_Application messenger;
    messenger.P_Init();
    messenger.P_Set_Target_Type(TEnum_Application_Target::at_All);
    messenger.P_Set_Application_Event(TEnum_Application_Event::ae_Hi_I_m_Started);
    messenger.F_Send();
    EXPECT_TRUE(peer.F_Wait_For_Line(QStringLiteral("hi Velnor Host Manager")))
        << peer.F_Lines().join('\n').toStdString();
}

}  // namespace
