// A family program for the tests, run as a process of its own beside the test program. It says what happens on
// its standard output, one line each.
//
//   velnor_test_peer listen <program name> [<start-up ms>]
//       Runs the start-up gate under the name ("second copy" and exit code 3 when the gate ends it; "passed the
//       gate" when it goes on), spends the start-up time answering nothing, as a program slow to build its window
//       does, then listens as that program's main window: "ready" once listening; "front" for a bring-to-front
//       request; "hi <sender>" for ae_Hi_I_m_Started; "received <event id> at <x>,<y> size <w>x<h>: <payload>"
//       for ae_Need_On_Received from "Velnor Host Manager" with the event id "10001", whose handling fails when
//       the payload holds "Fail"; "ended" when ae_Application_Terminate has ended it.
//   velnor_test_peer send <program name> <target> <event id> <payload>
//       Sends ae_Need_On_Received with the event id and payload to the target through the messenger, as the
//       named program.
//   velnor_test_peer front <window class>
//       Asks the window of the class to come to the front, as a family program does, and says how long the answer
//       took: "answered in <ms> ms" (exit code 0) or "no answer after <ms> ms" (exit code 1).

#include "app/program_entry.h"
#include "app/start_up_gate.h"
#include "core/globals.h"
#include "platform/window_listener.h"
#include "platform/window_probe.h"
#include "services/messenger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>
#include <QWidget>
#include <stdexcept>
#include <utility>

namespace {

void P_Say(const QString& xcLine)
{
    QTextStream out(stdout);
    out << xcLine << '\n';
    out.flush();
}

void P_Register_Handler()
{
    auto handler = std::make_unique<TData_Communicate_Application>();
    handler->aFrom_Application = cProgram_Name;
    handler->aEvent_ID = QStringLiteral("10001");
    handler->aOn_Receive = [](const TRecord_Application_Protocol& xcRecord) {
        const QString payload = TvnCommunicate_Application::F_Text(xcRecord);
        P_Say(QStringLiteral("received %1 at %2,%3 size %4x%5: %6")
                  .arg(xcRecord._Event_ID)
                  .arg(gForm_Mother_Main->x())
                  .arg(gForm_Mother_Main->y())
                  .arg(gForm_Mother_Main->width())
                  .arg(gForm_Mother_Main->height())
                  .arg(payload));
        if (payload.contains(QStringLiteral("Fail"))) {
            throw std::runtime_error("the peer was asked to fail");
        }
    };
    gvnCommunicate_Application->P_Add_Event(std::move(handler));
}

int F_Listen(const QString& xcProgram_Name, int xcStart_Up_ms)
{
    const TvnJustOneExecute gate(xcProgram_Name, cUnixTime_Version);
    if (gate.aIs_Need_Terminate()) {
        P_Say(QStringLiteral("second copy"));
        return 3;
    }
    P_Say(QStringLiteral("passed the gate"));
    QThread::msleep(xcStart_Up_ms);
    QWidget main_window;
    main_window.setGeometry(10, 20, 300, 200);
    gForm_Mother_Main = &main_window;
    P_Register_Handler();
    gOn_Hi_I_m_Started = [](const QString& xcFrom) { P_Say(QStringLiteral("hi ") + xcFrom); };
    TWindow_Listener listener(F_Main_Window_Class_Of(xcProgram_Name));
    listener.aOn_Copy_Data = [](TCopy_Data_Message& xvMessage) {
        gvnCommunicate_Application->P_Application_Receive_Data(xvMessage);
    };
    listener.aOn_Bring_To_Front = [] { P_Say(QStringLiteral("front")); };
    if (!listener.F_Listen()) {
        P_Say(QStringLiteral("no socket"));
        return 4;
    }
    P_Say(QStringLiteral("ready"));
    const int exit_code = QApplication::exec();
    P_Say(QStringLiteral("ended"));
    gForm_Mother_Main = nullptr;
    delete std::exchange(gvnCommunicate_Application, nullptr);
    return exit_code;
}

int F_Send(const QStringList& xcArguments)
{
    P_Set_Folder_Globals_From_Registry(xcArguments.at(0));
    TvnCommunicate_Application messenger;
    messenger.P_Init();
    messenger.P_Set_Target_Type(TEnum_Application_Target::at_Target_Application);
    messenger.P_Set_To(xcArguments.at(1));
    messenger.P_Set_Application_Event(TEnum_Application_Event::ae_Need_On_Received);
    messenger.P_Set_Event_ID(xcArguments.at(2));
    messenger.P_Set_Json(xcArguments.at(3));
    messenger.F_Send();
    return 0;
}

int F_Front(const QString& xcWindow_Class)
{
    QElapsedTimer clock;
    clock.start();
    const bool is_Answered = F_Bring_Window_To_Front(xcWindow_Class);
    const QString said = is_Answered ? QStringLiteral("answered in %1 ms") : QStringLiteral("no answer after %1 ms");
    P_Say(said.arg(clock.elapsed()));
    return is_Answered ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if ((arguments.size() == 2 || arguments.size() == 3) && arguments.at(0) == QLatin1String("listen")) {
        return F_Listen(arguments.at(1), arguments.value(2).toInt());
    }
    if (arguments.size() == 5 && arguments.at(0) == QLatin1String("send")) {
        return F_Send(arguments.mid(1));
    }
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("front")) {
        return F_Front(arguments.at(1));
    }
    P_Say(QStringLiteral("usage: velnor_test_peer listen <name> [<start-up ms>] | send <name> <target> <event id> "
                         "<payload> | front <window class>"));
    return 2;
}
