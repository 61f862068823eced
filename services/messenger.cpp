#include "services/messenger.h"

#include "core/command_line.h"
#include "core/formats/json_parser.h"
#include "core/globals.h"
#include "core/path_functions.h"
#include "core/program_executable.h"
#include "core/program_functions.h"
#include "platform/window_probe.h"
#include "services/program_catalog.h"
#include "windows/placement_geometry.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

// A window takes no copy-data message larger than a family message record.
static_assert(cMax_Copy_Data_Size == cApplication_Protocol_Size);

namespace {
// The text of the object's member when it is a string; empty otherwise.
QString F_String_Member(TJSON_Object& xcObject, const QString& xcName)
{
    const TJSON_Base* member = xcObject.F_Get_Field(xcName);
    return member && member->F_Self_Type() == TEnum_JSON_Types::json_String ? member->aValue().toString()
                                                                            : QString();
}
}  // namespace

QString F_Main_Window_Class_Of(const QString& xcProgram_Name)
{
    QString name = xcProgram_Name;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (name.startsWith(QLatin1String("Velnor_"))) {
        name.remove(0, cFamily_Word_Length);
    }
    return QStringLiteral("TForm_Main_") + name;
}

TvnCommunicate_Application::TvnCommunicate_Application() = default;

TvnCommunicate_Application::~TvnCommunicate_Application()
{
    foList.clear();
    P_Init();
    fTarget_Type = TEnum_Application_Target::at_All;
    fApplication_Event = TEnum_Application_Event::ae_Close;
    try {
        F_Send();
    } catch (...) {
        // A catalog that cannot be read leaves no one to tell.
    }
}

void TvnCommunicate_Application::P_Init()
{
    fTarget_Type = TEnum_Application_Target::at_None;
    fApplication_Event = TEnum_Application_Event::ae_None;
    fTo.clear();
    fsList_For_Application.clear();
    fIs_Need_Execute = false;
    fEvent_ID.clear();
    fJson.clear();
    fX = 0;
    fY = 0;
    fWidth = 0;
    fHeight = 0;
}

void TvnCommunicate_Application::P_Add_To_Application(const QString& xcProgram_Name)
{
    if (!fsList_For_Application.contains(xcProgram_Name)) {
        fsList_For_Application.append(xcProgram_Name);
    }
}

void TvnCommunicate_Application::P_Add_Event(std::unique_ptr<TData_Communicate_Application> xcData)
{
    foList.push_back(std::move(xcData));
}

bool TvnCommunicate_Application::F_Send()
{
    bool result = false;
    switch (fTarget_Type) {
    case TEnum_Application_Target::at_All:
    case TEnum_Application_Target::at_Several_Application: {
        const QStringList targets = fTarget_Type == TEnum_Application_Target::at_All
                                        ? F_sList_For_All_Application()
                                        : fsList_For_Application;
        for (const QString& target : targets) {
            fTo = target;
            result = F_Send_Record();
        }
        break;
    }
    case TEnum_Application_Target::at_Target_Application:
        result = F_Send_Record();
        break;
    case TEnum_Application_Target::at_None:
        break;
    }
    return result;
}

QStringList TvnCommunicate_Application::F_sList_For_All_Application() const
{
    const TvnVelnor_Programs catalog;
    QStringList names;
    for (const TData_Velnor* entry : catalog.F_aoList_for_Exist_Velnor_Program(false)) {
        if (entry->_Program_Name == gProgram_Name) {
            continue;
        }
        QString name = entry->_Program_Name.mid(cFamily_Word_Length);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        names.append(name);
    }
    return names;
}

QString TvnCommunicate_Application::F_Command_Line_Object() const
{
    const std::unique_ptr<TJSON_Object> object = TJSON_Object::F_Generate();
    object->F_Add(QStringLiteral("From"), gProgram_Name);
    object->F_Add(QStringLiteral("Event_ID"), fEvent_ID);
    const std::pair<const char*, int> numbers[] = {{"X", fX}, {"Y", fY}, {"W", fWidth}, {"H", fHeight}};
    for (const auto& [name, value] : numbers) {
        if (value > 0) {
            object->F_Add(QString::fromLatin1(name), value);
        }
    }
    return TJSON::F_Generate_Text(object.get());
}

void TvnCommunicate_Application::P_Build_Application_Data()
{
    TRecord_Application_Protocol record;
    record._Application_Event = fApplication_Event;
    record._From_Application = gProgram_Name;
    record._Event_ID = fEvent_ID;
    record._X = fX;
    record._Y = fY;
    record._W = fWidth;
    record._H = fHeight;
    if (!fJson.isEmpty()) {
        P_Set_Payload(record, fJson);
    }
    fApplication_Data = {0, F_Application_Protocol_Bytes(record), 0};
}

bool TvnCommunicate_Application::F_Send_Record()
{
    if (fTo.isEmpty() || fApplication_Event == TEnum_Application_Event::ae_None || fTo == gProgram_Name) {
        return false;
    }
    try {
        if (fIs_Need_Execute && !F_Is_Running_By_Mutex(fTo, true)) {
            if (fStart_Guard.F_May_Start(fTo)) {
                fStart_Guard.P_Started(fTo);
                F_Execute_Program(F_d_Executable(fTo), F_Command_Line_Object());
            }
            return false;
        }
        fStart_Guard.P_Answered(fTo);
        P_Build_Application_Data();
        return F_Send_To_Program(fTo);
    } catch (...) {
        QApplication::beep();
        return false;
    }
}

bool TvnCommunicate_Application::F_Send_To_Program(const QString& xcProgram_Name)
{
    quint32 result = 0;
    F_Send_Copy_Data(F_Main_Window_Class_Of(xcProgram_Name), fApplication_Data._dwData, fApplication_Data._lpData,
                     result);
    return false;
}

void TvnCommunicate_Application::P_Close_Application(const QString& xcProgram_Name)
{
    QString name = F_Pure_File_Name(xcProgram_Name);
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    TRecord_Application_Protocol record;
    record._Application_Event = TEnum_Application_Event::ae_Application_Terminate;
    record._From_Application = gProgram_Name;
    fApplication_Data = {0, F_Application_Protocol_Bytes(record), 0};
    F_Send_To_Program(name);
}

std::optional<TRecord_Application_Protocol> TvnCommunicate_Application::F_Receive(const TCopy_Data_Message& xcData)
{
    return F_Application_Protocol_From_Bytes(xcData._lpData);
}

QString TvnCommunicate_Application::F_Receive_String(const QByteArray& xcPData)
{
    const auto* characters = reinterpret_cast<const char16_t*>(xcPData.constData());
    const qsizetype count = xcPData.size() / qsizetype(sizeof(char16_t));
    qsizetype length = 0;
    while (length < count && characters[length] != u'\0') {
        ++length;
    }
    return QString::fromUtf16(characters, length).trimmed();
}

QString TvnCommunicate_Application::F_Text(const TRecord_Application_Protocol& xvRecord)
{
    return F_Payload(xvRecord);
}

void TvnCommunicate_Application::P_Move_Main_Window(const TRecord_Application_Protocol& xcRecord) const
{
    QWidget* main_window = gForm_Mother_Main;
    if (!main_window) {
        return;
    }
    const bool is_moved = xcRecord._X > 0 || xcRecord._Y > 0;
    if (!is_moved && xcRecord._W <= 0 && xcRecord._H <= 0) {
        return;
    }
    const QPoint position = is_moved ? QPoint(xcRecord._X, xcRecord._Y) : main_window->pos();
    const QSize size(xcRecord._W > 0 ? xcRecord._W : main_window->width(),
                     xcRecord._H > 0 ? xcRecord._H : main_window->height());
    // A sender's numbers are not trusted: the window stays within the available part of the screen it lands on.
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen) {
        screen = main_window->screen();
    }
    if (!screen || screen->availableGeometry().isEmpty()) {
        return;
    }
    const QRect fitted = F_Fitted_In_Area(position, size, screen->availableGeometry());
    if (is_moved) {
        main_window->move(fitted.topLeft());
    }
    main_window->resize(fitted.size());
}

void TvnCommunicate_Application::P_Dispatch(const TRecord_Application_Protocol& xcRecord) const
{
    switch (xcRecord._Application_Event) {
    case TEnum_Application_Event::ae_Hi_I_m_Started:
        if (gOn_Hi_I_m_Started) {
            gOn_Hi_I_m_Started(xcRecord._From_Application);
        }
        break;
    case TEnum_Application_Event::ae_Application_Terminate:
        QCoreApplication::quit();
        break;
    case TEnum_Application_Event::ae_Need_Load_Data:
        if (gOn_Need_Load_Data) {
            gOn_Need_Load_Data(xcRecord._From_Application);
        }
        break;
    case TEnum_Application_Event::ae_Need_On_Received:
        // By position: a handler may register another one while it runs.
        for (std::size_t index = 0; index < foList.size(); ++index) {
            const TData_Communicate_Application& handler = *foList[index];
            if (handler.aFrom_Application == xcRecord._From_Application && handler.aEvent_ID == xcRecord._Event_ID
                && handler.aOn_Receive) {
                handler.aOn_Receive(xcRecord);
            }
        }
        break;
    default:
        break;
    }
}

void TvnCommunicate_Application::P_Application_Receive_Data(TCopy_Data_Message& xvMsg)
{
    if (xvMsg._dwData != 0) {
        return;
    }
    const std::optional<TRecord_Application_Protocol> record = F_Receive(xvMsg);
    if (!record) {
        return;
    }
    try {
        P_Move_Main_Window(*record);
        P_Dispatch(*record);
    } catch (...) {
        xvMsg._Result = 1;
    }
}

void TvnCommunicate_Application::P_Do_Commend(const QString& xcParameter)
{
    if (xcParameter.isEmpty()) {
        return;
    }
    const std::unique_ptr<TJSON_Base> parsed = TJSON::F_Parse_Text(F_Decode_Command_Line(xcParameter));
    auto* object = dynamic_cast<TJSON_Object*>(parsed.get());
    if (!object) {
        return;
    }
    const QString from = F_String_Member(*object, QStringLiteral("From"));
    if (from.isEmpty()) {
        return;
    }
    TvnCommunicate_Application answer;
    answer.P_Init();
    answer.fTarget_Type = TEnum_Application_Target::at_Target_Application;
    answer.fTo = from;
    answer.fApplication_Event = TEnum_Application_Event::ae_Need_On_Received;
    answer.fEvent_ID = F_String_Member(*object, QStringLiteral("Event_ID"));
    answer.F_Send();
}
