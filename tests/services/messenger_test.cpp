/*
 * Checks how the messenger sends fixed-size records to other programs' main windows and how it
 * handles those it receives. For sending, recording windows take the place of the targets and a
 * fake platform notes the programs that would be started. For receiving, a message is handed
 * straight to P_Application_Receive_Data, and handlers, hooks and the window's geometry show the
 * effect. A messenger that has broadcast its start also broadcasts ae_Close when it is destroyed,
 * so those tests hold it in an inner scope and read the records afterwards.
 */
#include "services/messenger.h"

#include "core/command_line.h"
#include "core/formats/json_parser.h"
#include "platform/lock_file_mutex.h"
#include "services/sibling_programs.h"
#include "tests/services/catalog_test_support.h"
#include "tests/services/recording_window.h"
#include "tests/support/test_environment.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using vntest::TCatalog_Row;
using vntest::TRecording_Window;

// The usual target in the sending tests and the usual sender in the receiving ones.
const QString cMessenger_Browser = QStringLiteral("Velnor Web Browser");

class Messenger : public ::testing::Test
{
protected:
    // Catalog and executables are looked up under the core folder; a temporary one keeps the tests
    // away from a real installation.
    void SetUp() override { vntest::P_Use_Temp_Core_Folder(); }

    // Sets the messenger up for one message to one program.
    static void P_Address(TvnCommunicate_Application& xvMessenger, const QString& xcTo,
                          TEnum_Application_Event xcEvent = TEnum_Application_Event::ae_Need_On_Received)
    {
        // P_Init must come before the setters, because it resets the target kind and the payload
        // of the message before.
        xvMessenger.P_Init();
        xvMessenger.P_Set_Target_Type(TEnum_Application_Target::at_Target_Application);
        xvMessenger.P_Set_To(xcTo);
        xvMessenger.P_Set_Application_Event(xcEvent);
    }

    // Reduces the received records to their events in order of arrival, so one comparison checks
    // kind, number and order.
    static QList<TEnum_Application_Event> F_Events(const TRecording_Window& xcWindow)
    {
        QList<TEnum_Application_Event> events;
        for (const TRecord_Application_Protocol& record : xcWindow.F_Records()) {
            events.append(record._Application_Event);
        }
        return events;
    }
};

// Only the whole word "Velnor" at the front is dropped, so "Velnorian Tool" keeps its first word.
// "Velnor Web Browser" and "Web_Browser" give the same class, which lets full and short names
// address the same window.
TEST(Messenger_Window_Class, Family_Word_Is_Dropped_And_Blanks_Become_Underscores)
{
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("Velnor Web Browser"), QStringLiteral("TForm_Main_Web_Browser")},
        {QStringLiteral("Velnor Host Manager"), QStringLiteral("TForm_Main_Host_Manager")},
        {QStringLiteral("Web_Browser"), QStringLiteral("TForm_Main_Web_Browser")},
        {QStringLiteral("Other Tool"), QStringLiteral("TForm_Main_Other_Tool")},
        {QStringLiteral("Velnorian Tool"), QStringLiteral("TForm_Main_Velnorian_Tool")},
    };
    for (const auto& [name, window_class] : cases) {
        EXPECT_EQ(F_Main_Window_Class_Of(name), window_class) << name.toStdString();
    }
}

TEST_F(Messenger, A_Record_Reaches_The_Target_With_Every_Field)
{
    // The window must be listening before F_Send, as the messenger looks for its target at that
    // moment.
    TRecording_Window browser(cMessenger_Browser);
    ASSERT_TRUE(browser.F_Is_Listening());
    TvnCommunicate_Application messenger;
    P_Address(messenger, cMessenger_Browser);
    messenger.P_Set_Event_ID(cWeb_Browser_Event_ID);
    messenger.P_Set_X(900);
    messenger.P_Set_Y(0);
    messenger.P_Set_Width(640);
    messenger.P_Set_Height(480);
    messenger.P_Set_Json(F_Web_Browser_Payload(QStringLiteral("www.example.com")));
    // The record arrives although F_Send returns false, so false must not be read as a failed
    // delivery.
    EXPECT_FALSE(messenger.F_Send());

    ASSERT_EQ(browser.F_Records().size(), 1);
    const TRecord_Application_Protocol record = browser.F_Records().front();
    // The test never sets a sender; the messenger fills in this program's own name.
    EXPECT_EQ(record._From_Application, QStringLiteral("Velnor Host Manager"));
    EXPECT_EQ(record._Event_ID, QStringLiteral("10001"));
    EXPECT_EQ(record._Application_Event, TEnum_Application_Event::ae_Need_On_Received);
    EXPECT_EQ(record._X, 900);
    EXPECT_EQ(record._Y, 0);
    EXPECT_EQ(record._W, 640);
    EXPECT_EQ(record._H, 480);
    EXPECT_EQ(TvnCommunicate_Application::F_Text(record), QStringLiteral("{\"URL\":\"www.example.com\"}"));
    // Receivers accept a record only with this number 0 and the exact record size, so both are
    // part of the format.
    EXPECT_EQ(messenger.aApplication_Data()._dwData, 0u);
    EXPECT_EQ(messenger.aApplication_Data()._lpData.size(), cApplication_Protocol_Size);
}

TEST_F(Messenger, Nothing_Goes_Without_A_Target_An_Event_Or_To_This_Program)
{
    // A window under this program's own name would reveal a message sent to itself.
    TRecording_Window self(QStringLiteral("Velnor Host Manager"));
    TRecording_Window browser(cMessenger_Browser);
    TvnCommunicate_Application messenger;
    // Four sends follow, each lacking one condition: the target is this program, the target is
    // empty, the event is ae_None, and the target kind was never set.
    P_Address(messenger, QStringLiteral("Velnor Host Manager"));
    messenger.F_Send();
    P_Address(messenger, QString());
    messenger.F_Send();
    P_Address(messenger, cMessenger_Browser, TEnum_Application_Event::ae_None);
    messenger.F_Send();
    messenger.P_Init();
    messenger.P_Set_To(cMessenger_Browser);
    messenger.P_Set_Application_Event(TEnum_Application_Event::ae_TTS);
    messenger.F_Send();  // target kind at_None
    EXPECT_TRUE(self.F_Records().isEmpty());
    EXPECT_TRUE(browser.F_Records().isEmpty());
    // An unusable message must not start a program either.
    EXPECT_TRUE(vntest::F_Fake_Platform().aLaunches.isEmpty());
}

TEST_F(Messenger, A_Missing_Target_Is_Started_With_The_Escaped_Command_Line_Object)
{
    // Quotes and blanks here and the backslash in the event id need escaping twice: once for JSON,
    // once for the command line.
    gProgram_Name = QStringLiteral("Velnor \"Quoted\" Host");
    TvnCommunicate_Application messenger;
    P_Address(messenger, cMessenger_Browser);
    // No window and no lock of the browser exist, so the messenger takes it as not running and
    // starts it instead of sending a record.
    messenger.P_Set_Is_Need_Execute(true);
    messenger.P_Set_Event_ID(QStringLiteral("id \\ 1"));
    messenger.P_Set_X(300);
    // Only positions and sizes above 0 are passed, so neither this Y nor the width, which is not
    // set, appears in the object.
    messenger.P_Set_Y(-4);
    messenger.P_Set_Height(200);
    // The payload stays out of the command line; the started program can ask for it by answering
    // with the event id.
    messenger.P_Set_Json(F_Web_Browser_Payload(QStringLiteral("not passed")));
    messenger.F_Send();

    const auto& launches = vntest::F_Fake_Platform().aLaunches;
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0]._d_File, gd_Core_Folder + cMessenger_Browser);
    ASSERT_EQ(launches[0]._Arguments.size(), 1);
    const QString argument = launches[0]._Arguments[0];
    // With no blank or quote left, the text stays one argument however it is split. A blank
    // travels as `^` between backticks and a quote as [::].
    EXPECT_FALSE(argument.contains(QLatin1Char(' ')));
    EXPECT_FALSE(argument.contains(QLatin1Char('"')));
    // The argument has to be decoded first, since the encoded form is not JSON.
    const std::unique_ptr<TJSON_Base> parsed = TJSON::F_Parse_Text(F_Decode_Command_Line(argument));
    // The cast gives null both when parsing failed and when the text is not an object, so one
    // check covers both.
    auto* object = dynamic_cast<TJSON_Object*>(parsed.get());
    ASSERT_NE(object, nullptr) << argument.toStdString();
    EXPECT_EQ(object->F_String(QStringLiteral("From")), gProgram_Name);
    EXPECT_EQ(object->F_String(QStringLiteral("Event_ID")), QStringLiteral("id \\ 1"));
    EXPECT_EQ(object->F_Integer(QStringLiteral("X")), 300);
    // An index of -1 means that the member is absent, which differs from being present with 0.
    EXPECT_EQ(object->F_Index_Of_Name(QStringLiteral("Y")), -1);
    EXPECT_EQ(object->F_Index_Of_Name(QStringLiteral("W")), -1);
    EXPECT_EQ(object->F_Integer(QStringLiteral("H")), 200);
    // The four are From, Event_ID, X and H; a payload, Y or W that slipped in would raise the
    // count.
    EXPECT_EQ(object->aCount(), 4);
}

TEST_F(Messenger, A_Running_Target_Is_Brought_Forward_And_Gets_The_Record)
{
    // Holding the lock named after the browser makes it count as running. It has to stay held
    // until after F_Send, otherwise the messenger would start the program.
    const TLock_File_Mutex browser_lock(cMessenger_Browser);
    ASSERT_TRUE(browser_lock.aIs_Created_New());
    TRecording_Window browser(cMessenger_Browser);
    TvnCommunicate_Application messenger;
    P_Address(messenger, cMessenger_Browser);
    messenger.P_Set_Is_Need_Execute(true);
    messenger.P_Set_Event_ID(cWeb_Browser_Event_ID);
    messenger.F_Send();
    EXPECT_TRUE(vntest::F_Fake_Platform().aLaunches.isEmpty());
    // The wish to execute turns into one request to come to the front, and the record is still
    // delivered.
    EXPECT_EQ(browser.F_Front_Requests(), 1);
    EXPECT_EQ(F_Events(browser), QList<TEnum_Application_Event>{TEnum_Application_Event::ae_Need_On_Received});
}

// Five programs are catalogued and two qualify. The Host Manager is this program, Ghost has the
// type vpt_None and Absent has no executable.
TEST_F(Messenger, Broadcasts_Reach_Installed_Catalogued_Family_Programs_But_This_One)
{
    vntest::P_Write_Catalog({
        TCatalog_Row{cMessenger_Browser, QStringLiteral("vpt_Web"), QString(), QString(), QString(), QString(), QString()},
        TCatalog_Row{QStringLiteral("Velnor TTS"), QStringLiteral("vpt_Utility"), QString(), QString(), QString(),
                     QString(), QString()},
        TCatalog_Row{QStringLiteral("Velnor Host Manager"), QStringLiteral("vpt_Network"), QString(), QString(),
                     QString(), QString(), QString()},
        TCatalog_Row{QStringLiteral("Velnor Ghost"), QStringLiteral("vpt_None"), QString(), QString(), QString(),
                     QString(), QString()},
        TCatalog_Row{QStringLiteral("Velnor Absent"), QStringLiteral("vpt_Web"), QString(), QString(), QString(),
                     QString(), QString()},
    });
    // Absent is left out on purpose: it is in the catalog and even has a window, but is not
    // installed.
    for (const QString& name : {cMessenger_Browser, QStringLiteral("Velnor TTS"), QStringLiteral("Velnor Host Manager"),
                                QStringLiteral("Velnor Ghost")}) {
        vntest::F_Install_Executable(name);
    }
    // Every candidate gets a window, so an empty record list proves that the messenger left it
    // out, not that nobody was listening.
    TRecording_Window browser(cMessenger_Browser);
    TRecording_Window tts(QStringLiteral("Velnor TTS"));
    TRecording_Window self(QStringLiteral("Velnor Host Manager"));
    TRecording_Window ghost(QStringLiteral("Velnor Ghost"));
    TRecording_Window absent(QStringLiteral("Velnor Absent"));
    {
        TvnCommunicate_Application messenger;
        // The list holds short names without the family word and with underscores. TTS comes first
        // although the catalog names the browser first.
        EXPECT_EQ(messenger.F_sList_For_All_Application(), (QStringList{QStringLiteral("TTS"),
                                                                         QStringLiteral("Web_Browser")}));
        messenger.P_Init();
        messenger.P_Set_Target_Type(TEnum_Application_Target::at_All);
        messenger.P_Set_Application_Event(TEnum_Application_Event::ae_Hi_I_m_Started);
        messenger.F_Send();
    }
    // Leaving the inner scope destroyed the messenger, which sent the second event to the same
    // receivers.
    const QList<TEnum_Application_Event> hi_then_close = {TEnum_Application_Event::ae_Hi_I_m_Started,
                                                          TEnum_Application_Event::ae_Close};
    EXPECT_EQ(F_Events(browser), hi_then_close);
    EXPECT_EQ(F_Events(tts), hi_then_close);
    EXPECT_TRUE(self.F_Records().isEmpty());
    EXPECT_TRUE(ghost.F_Records().isEmpty());
    EXPECT_TRUE(absent.F_Records().isEmpty());
}

// One messenger sends a text, a start broadcast and another text, then is destroyed. The two
// broadcasts must not repeat the text that was sent before them.
TEST_F(Messenger, Start_And_Close_Broadcasts_Carry_No_Earlier_Payload)
{
    vntest::P_Write_Catalog({TCatalog_Row{QStringLiteral("Velnor TTS"), QStringLiteral("vpt_Utility"), QString(),
                                          QString(), QString(), QString(), QString()}});
    vntest::F_Install_Executable(QStringLiteral("Velnor TTS"));
    TRecording_Window tts(QStringLiteral("Velnor TTS"));
    {
        TvnCommunicate_Application messenger;
        P_Address(messenger, cVelnor_TTS, TEnum_Application_Event::ae_TTS);
        messenger.P_Set_Json(F_TTS_Payload(QStringLiteral("저장했습니다")));
        messenger.F_Send();
        // Drops the first text; without it the start broadcast below would carry the payload
        // again.
        messenger.P_Init();
        messenger.P_Set_Target_Type(TEnum_Application_Target::at_All);
        messenger.P_Set_Application_Event(TEnum_Application_Event::ae_Hi_I_m_Started);
        messenger.F_Send();
        P_Address(messenger, cVelnor_TTS, TEnum_Application_Event::ae_TTS);
        messenger.P_Set_Json(F_TTS_Payload(QStringLiteral("마지막")));
        messenger.F_Send();
    }
    const QList<TRecord_Application_Protocol> records = tts.F_Records();
    // In order: first text, start, second text, and the close sent by the destructor. The count
    // must hold before the single records are read.
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(TvnCommunicate_Application::F_Text(records[0]), QStringLiteral("{\"Text\":\"저장했습니다\"}"));
    EXPECT_EQ(records[1]._Application_Event, TEnum_Application_Event::ae_Hi_I_m_Started);
    EXPECT_EQ(TvnCommunicate_Application::F_Text(records[1]), QString());
    EXPECT_EQ(records[3]._Application_Event, TEnum_Application_Event::ae_Close);
    // P_Init was not called after the second text, so the closing broadcast has to clear the
    // payload on its own.
    EXPECT_EQ(TvnCommunicate_Application::F_Text(records[3]), QString());
}

TEST_F(Messenger, Several_Targets_Each_Get_The_Record_Once)
{
    TRecording_Window browser(cMessenger_Browser);
    TRecording_Window tts(QStringLiteral("Velnor TTS"));
    TvnCommunicate_Application messenger;
    messenger.P_Init();
    messenger.P_Set_Target_Type(TEnum_Application_Target::at_Several_Application);
    messenger.P_Set_Application_Event(TEnum_Application_Event::ae_Backup);
    messenger.P_Add_To_Application(cMessenger_Browser);
    messenger.P_Add_To_Application(QStringLiteral("Velnor TTS"));
    // Adding a name a second time changes nothing, so the list stays at two and the browser gets
    // one record instead of two.
    messenger.P_Add_To_Application(cMessenger_Browser);
    EXPECT_EQ(messenger.asList_For_Application().size(), 2);
    messenger.F_Send();
    EXPECT_EQ(F_Events(browser), QList<TEnum_Application_Event>{TEnum_Application_Event::ae_Backup});
    EXPECT_EQ(F_Events(tts), QList<TEnum_Application_Event>{TEnum_Application_Event::ae_Backup});
}

TEST_F(Messenger, Close_Application_Asks_The_Program_Of_A_File_Name_To_End)
{
    TRecording_Window browser(cMessenger_Browser);
    TvnCommunicate_Application messenger;
    // Folder and extension are removed, leaving Velnor_Web_Browser. Without the family word that
    // gives the class TForm_Main_Web_Browser, at which the recording window listens.
    messenger.P_Close_Application(QStringLiteral("/opt/Velnor/Velnor_Web_Browser.exe"));
    ASSERT_EQ(browser.F_Records().size(), 1);
    // The request to end has an event of its own, distinct from ae_Close, which tells others that
    // the sender is closing.
    EXPECT_EQ(browser.F_Records()[0]._Application_Event, TEnum_Application_Event::ae_Application_Terminate);
    EXPECT_EQ(browser.F_Records()[0]._From_Application, QStringLiteral("Velnor Host Manager"));
}

// Receiving, without a socket: the main window's handler is called with the message.
class Messenger_Receive : public Messenger
{
protected:
    void SetUp() override
    {
        // The base SetUp is replaced by this override and has to be called for the temporary
        // folder.
        Messenger::SetUp();
        // The starting geometry that the move tests expect wherever a record leaves a part
        // unchanged.
        fMain_Window.setGeometry(50, 60, 300, 200);
        // The messenger moves the window this global points to.
        gForm_Mother_Main = &fMain_Window;
        // The first and fourth handlers share sender and event id, so both must be called, in this
        // order. The second differs in the id and the third in the sender, so a match on one of
        // the two alone would show in fCalls.
        P_Register(cMessenger_Browser, cWeb_Browser_Event_ID, QStringLiteral("browser"));
        P_Register(cMessenger_Browser, QStringLiteral("10002"), QStringLiteral("other id"));
        P_Register(QStringLiteral("Velnor TTS"), cWeb_Browser_Event_ID, QStringLiteral("other sender"));
        P_Register(cMessenger_Browser, cWeb_Browser_Event_ID, QStringLiteral("browser again"));
    }
    void TearDown() override
    {
        // The window is a member and dies with the fixture, and the hooks may refer to variables
        // of a finished test, so no global may keep them.
        gForm_Mother_Main = nullptr;
        gOn_Hi_I_m_Started = nullptr;
        gOn_Need_Load_Data = nullptr;
    }

    // Adds a handler that notes its name and the text it got, and throws when the text is "fail".
    // The name tells handlers with equal keys apart.
    void P_Register(const QString& xcFrom, const QString& xcEvent_ID, const QString& xcName)
    {
        auto handler = std::make_unique<TData_Communicate_Application>();
        handler->aFrom_Application = xcFrom;
        handler->aEvent_ID = xcEvent_ID;
        handler->aOn_Receive = [this, xcName](const TRecord_Application_Protocol& xcRecord) {
            // Noted before the throw, so a failing call is counted as well.
            fCalls.append(xcName + QLatin1Char(':') + TvnCommunicate_Application::F_Text(xcRecord));
            if (TvnCommunicate_Application::F_Text(xcRecord) == QLatin1String("fail")) {
                throw std::runtime_error("handler failed");
            }
        };
        // The messenger becomes the owner of the handler; the local pointer is empty afterwards.
        fMessenger.P_Add_Event(std::move(handler));
    }

    // Wraps a record as the listener would deliver it: number 0, the whole record as bytes, and a
    // result of 0 that the receiver may change.
    static TCopy_Data_Message F_Message(const TRecord_Application_Protocol& xcRecord)
    {
        return {0, F_Application_Protocol_Bytes(xcRecord), 0};
    }

    // The defaults match the first and fourth handlers. Position, size and payload are left as a
    // new record has them.
    static TRecord_Application_Protocol F_Record(TEnum_Application_Event xcEvent, const QString& xcFrom = cMessenger_Browser,
                                                 const QString& xcEvent_ID = cWeb_Browser_Event_ID)
    {
        TRecord_Application_Protocol record;
        record._Application_Event = xcEvent;
        record._From_Application = xcFrom;
        record._Event_ID = xcEvent_ID;
        return record;
    }

    QWidget fMain_Window;
    TvnCommunicate_Application fMessenger;
    QStringList fCalls;
};

TEST_F(Messenger_Receive, Need_On_Received_Calls_The_Handlers_Of_Its_Sender_And_Event_ID_In_Order)
{
    TRecord_Application_Protocol record = F_Record(TEnum_Application_Event::ae_Need_On_Received);
    P_Set_Payload(record, QStringLiteral("{\"URL\":\"x\"}"));
    TCopy_Data_Message message = F_Message(record);
    fMessenger.P_Application_Receive_Data(message);
    EXPECT_EQ(message._Result, 0u);
    EXPECT_EQ(fCalls, (QStringList{QStringLiteral("browser:{\"URL\":\"x\"}"),
                                   QStringLiteral("browser again:{\"URL\":\"x\"}")}));

    fCalls.clear();
    // Sender names are compared with regard to case, so the lower-case name finds no handler.
    TCopy_Data_Message other_case = F_Message(F_Record(TEnum_Application_Event::ae_Need_On_Received,
                                                       QStringLiteral("velnor web browser")));
    fMessenger.P_Application_Receive_Data(other_case);
    // Sender and id match here, but only ae_Need_On_Received leads to the handlers.
    TCopy_Data_Message other_event = F_Message(F_Record(TEnum_Application_Event::ae_Download));
    fMessenger.P_Application_Receive_Data(other_event);
    EXPECT_TRUE(fCalls.isEmpty());
}

TEST_F(Messenger_Receive, A_Failing_Handler_Gives_Result_1)
{
    TRecord_Application_Protocol record = F_Record(TEnum_Application_Event::ae_Need_On_Received);
    P_Set_Payload(record, QStringLiteral("fail"));
    TCopy_Data_Message message = F_Message(record);
    fMessenger.P_Application_Receive_Data(message);
    // The exception does not leave P_Application_Receive_Data; the sender learns of it through the
    // result 1.
    EXPECT_EQ(message._Result, 1u);
    // Two handlers match, yet only the first was called: a failure ends the round.
    EXPECT_EQ(fCalls.size(), 1);
}

// The handlers would match the record in these bytes, so an empty fCalls shows that number and
// size are checked before anything is read from it.
TEST_F(Messenger_Receive, Other_Data_Or_Other_Sizes_Are_Ignored_Without_Reading_Past_Them)
{
    const QByteArray whole = F_Application_Protocol_Bytes(F_Record(TEnum_Application_Event::ae_Need_On_Received));
    // One message has a right size but the number 1. The others have the number 0 and no bytes,
    // 402 bytes, one byte too few or one too many.
    for (const TCopy_Data_Message& sent : {TCopy_Data_Message{1, whole, 0}, TCopy_Data_Message{0, QByteArray(), 0},
                                           TCopy_Data_Message{0, whole.left(402), 0},
                                           TCopy_Data_Message{0, whole.left(cApplication_Protocol_Size - 1), 0},
                                           TCopy_Data_Message{0, whole + '\0', 0}}) {
        // The receiver may write the result, so it gets a changeable copy of the constant loop
        // element.
        TCopy_Data_Message message = sent;
        fMessenger.P_Application_Receive_Data(message);
        EXPECT_EQ(message._Result, 0u) << message._lpData.size();
    }
    EXPECT_TRUE(fCalls.isEmpty());
    EXPECT_EQ(fMain_Window.geometry(), QRect(50, 60, 300, 200));
}

TEST_F(Messenger_Receive, Positions_And_Sizes_Above_0_Move_The_Main_Window_Within_The_Screen)
{
    // The screen differs between machines, so the expected values that depend on it are computed
    // from its available part.
    const QRect area = fMain_Window.screen()->availableGeometry();
    // Adding a position and a size of this value would overflow 32 bits; the last row expects the
    // plain clamped rectangle all the same.
    constexpr qint32 cLargest = std::numeric_limits<qint32>::max();
    struct TCase
    {
        int _X, _Y, _W, _H;
        QRect _Expected;
    };
    // Size is limited first, then the position is pulled in so that the window fits.
    // QRect::right() is left plus width minus 1, hence the + 1: on an area of 800 by 600 at 0,0 a
    // far-off window of 300 by 200 lands at 799 + 1 - 300 = 500 and 599 + 1 - 200 = 400.
    const TCase cases[] = {
        {0, 200, 0, 0, QRect(0, 200, 300, 200)},      // one of the two above 0 sets both
        {70, 0, 0, 0, QRect(70, 0, 300, 200)},
        {0, 0, 400, 0, QRect(50, 60, 400, 200)},
        {0, 0, 0, 150, QRect(50, 60, 300, 150)},
        {-5, -5, -1, -1, QRect(50, 60, 300, 200)},    // nothing above 0: nothing moves
        // A size larger than the screen's available part shrinks to it; without a position the window stays.
        {0, 0, 20000, 20000, QRect(QPoint(50, 60), area.size())},
        {0, 0, 20000, 0, QRect(50, 60, area.width(), 200)},
        {1, 1, 20000, 20000, QRect(area.topLeft(), area.size())},
        // A position off the screen is pulled onto it.
        {20000, 20000, 0, 0, QRect(area.right() + 1 - 300, area.bottom() + 1 - 200, 300, 200)},
        {cLargest, cLargest, cLargest, cLargest, QRect(area.topLeft(), area.size())},
    };
    for (const TCase& test_case : cases) {
        // Every row starts from the same geometry; otherwise the result of the row before would
        // pass for the unchanged parts.
        fMain_Window.setGeometry(50, 60, 300, 200);
        // This event calls no registered handler, which shows that the window is moved whatever
        // the event is.
        TRecord_Application_Protocol record = F_Record(TEnum_Application_Event::ae_Close);
        record._X = test_case._X;
        record._Y = test_case._Y;
        record._W = test_case._W;
        record._H = test_case._H;
        TCopy_Data_Message message = F_Message(record);
        fMessenger.P_Application_Receive_Data(message);
        EXPECT_EQ(fMain_Window.geometry(), test_case._Expected)
            << test_case._X << ',' << test_case._Y << ' ' << test_case._W << 'x' << test_case._H;
    }
}

TEST_F(Messenger_Receive, The_Hooks_Get_The_Senders_Name)
{
    QStringList calls;
    // The hook refers to the local list; TearDown clears the global before another test could call
    // it.
    gOn_Hi_I_m_Started = [&calls](const QString& xcFrom) { calls.append(QStringLiteral("hi ") + xcFrom); };
    gOn_Need_Load_Data = [&calls](const QString& xcFrom) { calls.append(QStringLiteral("load ") + xcFrom); };
    for (const auto event : {TEnum_Application_Event::ae_Hi_I_m_Started, TEnum_Application_Event::ae_Need_Load_Data}) {
        TCopy_Data_Message message = F_Message(F_Record(event, QStringLiteral("Velnor TTS")));
        fMessenger.P_Application_Receive_Data(message);
    }
    // Each event reaches its own hook once, with the sender's name taken from the record.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("hi Velnor TTS"), QStringLiteral("load Velnor TTS")}));
    // Without hooks nothing happens.
    gOn_Hi_I_m_Started = nullptr;
    // An empty std::function throws when called, so the messenger has to test the hook first; the
    // result stays 0.
    TCopy_Data_Message message = F_Message(F_Record(TEnum_Application_Event::ae_Hi_I_m_Started));
    fMessenger.P_Application_Receive_Data(message);
    EXPECT_EQ(message._Result, 0u);
}

// This is the other half of starting a program with a command line: the started one reports back
// to From with the same event id, so the starter can match the answer to its request.
TEST_F(Messenger, Command_Line_Answer_Goes_To_The_Program_Named_By_From)
{
    TRecording_Window browser(cMessenger_Browser);
    TvnCommunicate_Application messenger;
    messenger.P_Do_Commend(F_Encode_Command_Line(
        QStringLiteral("{\"From\":\"Velnor Web Browser\",\"Event_ID\":\"10001\",\"X\":5}")));
    ASSERT_EQ(browser.F_Records().size(), 1);
    const TRecord_Application_Protocol record = browser.F_Records().front();
    EXPECT_EQ(record._Application_Event, TEnum_Application_Event::ae_Need_On_Received);
    EXPECT_EQ(record._Event_ID, QStringLiteral("10001"));
    EXPECT_EQ(record._From_Application, QStringLiteral("Velnor Host Manager"));
    // The X of 5 was meant for this program's own window and is not sent back.
    EXPECT_EQ(record._X, 0);
    EXPECT_EQ(TvnCommunicate_Application::F_Text(record), QString());
}

TEST_F(Messenger, Malformed_Command_Lines_Are_Ignored)
{
    TRecording_Window browser(cMessenger_Browser);
    TvnCommunicate_Application messenger;
    // In order: empty, no JSON, cut off, an array, then objects whose From is missing, empty, a
    // number, an object or missing beside an event id. The last two are 600 nested brackets, which
    // must not exhaust the stack, and half of a surrogate pair as the name.
    const QStringList parameters = {
        QString(),
        QStringLiteral("DF[$]/opt/Velnor/Upgrade/Velnor`^`Host`^`Manager"),
        QStringLiteral("{[::]From[::]:"),
        QStringLiteral("[[::]Velnor`^`Web`^`Browser[::]]"),
        QStringLiteral("{}"),
        QStringLiteral("{[::]From[::]:[::][::]}"),
        QStringLiteral("{[::]From[::]:42}"),
        QStringLiteral("{[::]From[::]:{[::]a[::]:1}}"),
        QStringLiteral("{[::]Event_ID[::]:[::]10001[::]}"),
        QString(600, u'[') + QString(600, u']'),
        QStringLiteral("{[::]From[::]:[::]\\ud800[::]}"),
    };
    // One messenger takes all of them in turn, so a bad parameter must not disturb the handling of
    // the next.
    for (const QString& parameter : parameters) {
        messenger.P_Do_Commend(parameter);
    }
    EXPECT_TRUE(browser.F_Records().isEmpty());
    EXPECT_TRUE(vntest::F_Fake_Platform().aLaunches.isEmpty());

    // "Event_ID" of another type than a string answers with an empty id.
    messenger.P_Do_Commend(QStringLiteral("{[::]From[::]:[::]Velnor`^`Web`^`Browser[::],[::]Event_ID[::]:7}"));
    ASSERT_EQ(browser.F_Records().size(), 1);
    EXPECT_EQ(browser.F_Records()[0]._Event_ID, QString());
}

TEST(Sibling_Programs, Payloads_Are_Escaped_JSON_Objects)
{
    // A quote, a backslash and a line break are characters that JSON does not allow unescaped
    // inside a string.
    const QString text = QStringLiteral("say \"hi\" \\ then\nstop");
    // Both builders get the same text and differ only in the member name under which the receiver
    // looks for it.
    for (const auto& [payload, member] : {std::pair{F_TTS_Payload(text), QStringLiteral("Text")},
                                          std::pair{F_Web_Browser_Payload(text), QStringLiteral("URL")}}) {
        const std::unique_ptr<TJSON_Base> parsed = TJSON::F_Parse_Text(payload);
        auto* object = dynamic_cast<TJSON_Object*>(parsed.get());
        ASSERT_NE(object, nullptr) << payload.toStdString();
        // A quote left unescaped would end the string early, so exactly one member and the
        // unchanged text together prove the escaping.
        EXPECT_EQ(object->aCount(), 1);
        EXPECT_EQ(object->F_String(member), text);
    }
}

}  // namespace
