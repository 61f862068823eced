#pragma once
// The messenger between the family's programs. A message is the family message record
// (services/application_protocol.h) sent as a copy-data message with dwData 0 to the target's main window, which
// is found by its window class: "TForm_Main_" followed by the target's name with blanks written as "_" and a
// leading "Velnor_" dropped ("Velnor Web Browser" is reached at "TForm_Main_Web_Browser"). A target that is not
// running can be started instead, with a command-line object naming this program and the event id.
//
// One messenger, gvnCommunicate_Application, is created by the start-up gate and freed by the data module. Every
// messenger tells every installed family program ae_Close when it is freed.

#include "core/enums.h"
#include "platform/window_listener.h"
#include "services/application_protocol.h"
#include "services/program_start_guard.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A receive handler: called with each ae_Need_On_Received record whose sender and event id equal its own.
class TData_Communicate_Application
{
public:
    using TOn_Receive = std::function<void(const TRecord_Application_Protocol& xcRecord)>;

    QString aEvent_ID;
    QString aFrom_Application;
    TOn_Receive aOn_Receive;
};

class TvnCommunicate_Application
{
public:
    TvnCommunicate_Application();
    // Frees the handlers, then sends ae_Close to every installed family program.
    ~TvnCommunicate_Application();
    TvnCommunicate_Application(const TvnCommunicate_Application&) = delete;
    TvnCommunicate_Application& operator=(const TvnCommunicate_Application&) = delete;

    TEnum_Application_Target aTarget_Type() const { return fTarget_Type; }
    void P_Set_Target_Type(TEnum_Application_Target xcTarget_Type) { fTarget_Type = xcTarget_Type; }
    TEnum_Application_Event aApplication_Event() const { return fApplication_Event; }
    void P_Set_Application_Event(TEnum_Application_Event xcEvent) { fApplication_Event = xcEvent; }
    const QString& aEvent_ID() const { return fEvent_ID; }
    void P_Set_Event_ID(const QString& xcEvent_ID) { fEvent_ID = xcEvent_ID; }
    const QString& aTo() const { return fTo; }
    void P_Set_To(const QString& xcTo) { fTo = xcTo; }
    // The JSON payload text.
    const QString& aJson() const { return fJson; }
    void P_Set_Json(const QString& xcJson) { fJson = xcJson; }
    // Start the target when it is not running.
    bool aIs_Need_Execute() const { return fIs_Need_Execute; }
    void P_Set_Is_Need_Execute(bool xcIs_Need_Execute) { fIs_Need_Execute = xcIs_Need_Execute; }
    int aX() const { return fX; }
    void P_Set_X(int xcX) { fX = xcX; }
    int aY() const { return fY; }
    void P_Set_Y(int xcY) { fY = xcY; }
    int aWidth() const { return fWidth; }
    void P_Set_Width(int xcWidth) { fWidth = xcWidth; }
    int aHeight() const { return fHeight; }
    void P_Set_Height(int xcHeight) { fHeight = xcHeight; }
    // The copy-data message of the last send.
    const TCopy_Data_Message& aApplication_Data() const { return fApplication_Data; }
    const QStringList& asList_For_Application() const { return fsList_For_Application; }

    // Sends nothing to no one: no target, no event, no event id, no payload, no position or size, no start.
    void P_Init();
    // Adds a target name for at_Several_Application unless it is there.
    void P_Add_To_Application(const QString& xcProgram_Name);
    // Appends a receive handler; the messenger owns it.
    void P_Add_Event(std::unique_ptr<TData_Communicate_Application> xcData);

    // Sends by the target kind: at_All to every installed family program, at_Several_Application to each name of
    // the target list, at_Target_Application to aTo, at_None to no one. A send reports no success: always False.
    bool F_Send();
    // The installed family programs (catalog entries whose executable is in the core folder) except this program,
    // each without its family word and with blanks written as "_".
    QStringList F_sList_For_All_Application() const;
    // Sends the record to aTo; nothing for no target, no event or this program's own name. With aIs_Need_Execute
    // a target that is not running is started with the command-line object instead, unless a start of it has not
    // answered yet (services/program_start_guard.h). An error beeps. Always False.
    bool F_Send_Record();
    // Sends the last built copy-data message to the program's window when it is found. Always False.
    bool F_Send_To_Program(const QString& xcProgram_Name);
    // Asks one family program to end (ae_Application_Terminate); the name may be a file name with "_" for blanks.
    void P_Close_Application(const QString& xcProgram_Name);

    // The record of a received copy-data message; none unless its data is exactly one record.
    static std::optional<TRecord_Application_Protocol> F_Receive(const TCopy_Data_Message& xcData);
    // The received data as a UTF-16 text (up to its first null character), trimmed.
    static QString F_Receive_String(const QByteArray& xcPData);
    // _Text_1 to _Text_20 joined in order.
    static QString F_Text(const TRecord_Application_Protocol& xvRecord);

    // The main window's copy-data handler. A message with dwData other than 0 or of another size than the record
    // is ignored. Positions and sizes above 0 move and size the main window (gForm_Mother_Main), kept within the
    // available part of the screen (a larger size shrinks to it, a position off it is pulled onto it); then
    // ae_Hi_I_m_Started calls gOn_Hi_I_m_Started, ae_Application_Terminate ends the application, ae_Need_Load_Data
    // calls gOn_Need_Load_Data and ae_Need_On_Received calls the registered handlers of its sender and event id.
    // An error while handling makes the result 1.
    void P_Application_Receive_Data(TCopy_Data_Message& xvMsg);
    // Answers command-line parameter 1 of a program that a family program started: when it decodes into a JSON
    // object with a non-empty "From", ae_Need_On_Received with its "Event_ID" goes back to that program through a
    // temporary messenger. Anything else is ignored.
    void P_Do_Commend(const QString& xcParameter);

    // The command-line object of a start: {"From":this program,"Event_ID":aEvent_ID} and then "X", "Y", "W", "H",
    // each only when above 0.
    QString F_Command_Line_Object() const;

private:
    // Builds the record of the current fields and the copy-data message that carries it.
    void P_Build_Application_Data();
    void P_Move_Main_Window(const TRecord_Application_Protocol& xcRecord) const;
    void P_Dispatch(const TRecord_Application_Protocol& xcRecord) const;

    QStringList fsList_For_Application;
    TEnum_Application_Target fTarget_Type = TEnum_Application_Target::at_None;
    TEnum_Application_Event fApplication_Event = TEnum_Application_Event::ae_None;
    QString fEvent_ID;
    QString fTo;
    QString fJson;
    TCopy_Data_Message fApplication_Data;
    bool fIs_Need_Execute = false;
    int fX = 0;
    int fY = 0;
    int fWidth = 0;
    int fHeight = 0;
    std::vector<std::unique_ptr<TData_Communicate_Application>> foList;
    // Starts of targets that have not answered yet.
    TvnProgram_Start_Guard fStart_Guard;
};

// The window class at which a family program's main window listens.
QString F_Main_Window_Class_Of(const QString& xcProgram_Name);

// The program's messenger.
inline TvnCommunicate_Application* gvnCommunicate_Application = nullptr;

// Called with the sender's name when a family program says it started, and when one asks this program to load
// its data; nothing sets them in this program.
inline std::function<void(const QString& xcFrom_Application)> gOn_Hi_I_m_Started;
inline std::function<void(const QString& xcFrom_Application)> gOn_Need_Load_Data;
