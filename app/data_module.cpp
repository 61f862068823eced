#include "app/data_module.h"

#include "app/drive_lists.h"

#include "services/auto_terminate.h"
#include "services/data_module_services.h"
#include "app/one_second_tick.h"
#include "services/program_info.h"
#include "services/program_terminate.h"
#include "app/shell_actions.h"
#include "services/shell_service_seams.h"
#include "controls/after_paint.h"
#include "controls/basic_action.h"
#include "controls/image_list.h"
#include "core/configuration_records.h"
#include "core/configuration_rows.h"
#include "core/enum_names.h"
#include "core/database_types.h"
#include "core/error_boundary.h"
#include "core/event_sounds.h"
#include "core/file_functions.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/language_files.h"
#include "core/number_functions.h"
#include "core/program_version.h"
#include "core/shell_functions.h"
#include "core/storage/create_table.h"
#include "core/storage/damaged_database.h"
#include "core/storage/settings_connections.h"
#include "core/storage/settings_functions.h"
#include "core/storage/settings_store.h"
#include "core/timer.h"
#include "core/words.h"
#include "lists/import_export.h"
#include "lists/key_event.h"
#include "lists/object_list.h"
#include "services/backup_service.h"
#include "services/configuration_dialog.h"
#include "services/messenger.h"
#include "services/media_player.h"
#include "services/midi_player.h"
#include "services/program_catalog.h"
#include "services/sound_browse_manage.h"
#include "services/toast_popup.h"
#include "windows/statusbar/main_status_bar.h"
#include "windows/window_globals.h"

#include <QDir>
#include <QWidget>
#include <utility>

namespace {
// The language of a first start, and of the texts shown before the chosen one is loaded.
const QString cDefault_Language = QStringLiteral("Korean");

// Frees the object of a service global, clearing the global first.
template <class TGlobal>
void P_Free_Global(TGlobal& xvGlobal)
{
    delete std::exchange(xvGlobal, nullptr);
}
}  // namespace

TvnDM::TvnDM(QObject* xcOwner)
    : QObject(xcOwner),
      fCreate_Table(gvnCreate_Table),
      fProgram_Info(gvnProgram_Info),
      fLanguage(gvnLanguage),
      fProgram_Terminate(gvnProgram_Terminate),
      fMIDI(gvnMIDI),
      fSound_Browse_Manage(gvnSound_Browse_Manage),
      fBalloon_Hint(gBalloonHint),
      fToast_Popup(gvnToast_Popup),
      fData_Backup(gvnData_Backup),
      fVelnor_Programs(gvnVelnor_Programs),
      fAuto_Terminate(gvnAuto_Terminate),
      fImport_n_Export(gvnImport_n_Export),
      fMediaPlayer(gvnMediaPlayer)
{
    P_Set_Clock_Globals();
    gIs_Terminating = false;
    gIs_Close_Allowed = true;
    gd_Developer_Folder = QDir::homePath() + QStringLiteral("/Develop/Velnor/");
    gsList_For_Title.clear();
    gTitle_Index = 0;
    gTitle_Tick = 0;
    fShell_Actions = std::make_unique<TvnShell_Actions>(*this);
    P_Install_Shell_Actions_Service(fShell_Actions.get());
    QString documents = F_Documents_Folder(false);
    if (documents.isEmpty()) {
        documents = QDir::homePath() + QLatin1Char('/');
    }
    gd_Documents_Program_Folder = documents + QStringLiteral("Velnor/") + gProgram_Name + QLatin1Char('/');
    fvnTimer_For_Auto_Execute_In_Each_Second =
        std::make_unique<TvnTimer>(1000, [this](TvnTimer*) { P_on_Timer_Each_Second(); });
    f60_After_Program_Start = gNow_UnixTime + 60;
    f120_After_Start = gNow_UnixTime + 120;
    // The check's notice comes before the chosen language is loaded: its window takes the shipped words meanwhile.
    P_Load_Shipped_Words(cDefault_Language);
    const bool is_Damaged_Set_Aside = F_Check_Databases();
    P_Check_Build_Stamp();
    // A fresh file in place of a damaged one needs its tables, whatever the stamp says.
    gIs_Need_Table_Update = gIs_Need_Table_Update || is_Damaged_Set_Aside;
    fCreate_Table.P_Make();
    // A file that another program holds past the busy wait: the message, and the program starts without the tables
    // (its settings read as their defaults); the next start tries again.
    P_Guard(
        [this] {
            gvnCreate_Table->P_Create_Core_Tables();
            P_Store_Build_Stamp();
        },
        QStringLiteral("TvnCreate_Table.P_Create_Core_Tables"));
    P_Read_Program_Skin();
    fProgram_Info.P_Make();
    gvnProgram_Info->P_Set_Program_Name(gProgram_Name);
    fLanguage.P_Make();
    gvnLanguage->P_Set_Language(
        F_Read_Common_Configuration_String(QStringLiteral("_Default_Language"), cDefault_Language));
    P_Install_Configuration_Dialog_Service(F_Configuration_Dialog_Service());
    P_Load_Configuration();
    fProgram_Terminate.P_Make(this);
    F_Create_gvnKey_Event(this);
    fMIDI.P_Make();
    fSound_Browse_Manage.P_Make();
    P_Install_Sound_Table_Service(gvnSound_Browse_Manage);
    P_Install_Event_Sound_Player(gvnSound_Browse_Manage);
    gsList_For_Data_Backup.clear();
    P_Create_Auto_Execute_Action();
    gOn_Send_Text_To_Speech = [](const QString& xcText) { F_Send_Text_To_Speech_Program(xcText); };
}

TvnDM::~TvnDM()
{
    gOn_Send_Text_To_Speech = nullptr;
    gOn_First_Load = nullptr;
    gOn_Show_o_Hide_Form_Main = nullptr;
    P_Install_Configuration_Dialog_Service(nullptr);
    P_Install_Data_Backup_Service(nullptr);
    if (fBalloon_Hint.get()) {
        P_Install_Balloon_Hint(nullptr);
    }
    if (fStay_On_Top) {
        P_Install_Stay_On_Top(nullptr);
    }
    P_Install_Event_Sound_Player(nullptr);
    P_Install_Sound_Table_Service(nullptr);
    P_Install_Shell_Actions_Service(nullptr);
    goList_For_Board_Column.clear();
    gsList_For_Drive_Name.clear();
    gsList_For_Drive.clear();
    gsList_For_Title.clear();
    gsList_For_Data_Backup.clear();
    // Made by the start-up gate, handed to the data module.
    P_Free_Global(gvnCommunicate_Application);
    // The key bindings clear their global and the base forms' hook themselves.
    delete gvnKey_Event;
    // The settings files kept open since the start close with the data module (a member that still writes a setting
    // opens its file again). The members free the services that the data module made.
    P_Close_Kept_Settings_Connections();
}

void TvnDM::P_Load_Basic_Configuration()
{
    P_Load_Basic_Configuration_Record();
    const TRecord_Basic_Configuration& record = gBasic_Configuration;
    if (Auto_Execute_on_Program_Start) {
        Auto_Execute_on_Program_Start->P_Set_Checked(record._Is_Auto_Execute_on_Program_Start);
    }
    // The main window enters the band at its first activation; its menu entry shows the setting from the start.
    P_Show_Stay_on_The_Top_Action(record._Is_Stay_on_The_Top);
    P_Show_DateTime_Choices();
    P_Add_Data_File_o_Folder(gd_Program_Database);
}

QStringList TvnDM::F_Database_Files()
{
    QStringList files;
    for (const TEnum_DB_Type type : {TEnum_DB_Type::dt_Configuration, TEnum_DB_Type::dt_Common_Configuration,
                                     TEnum_DB_Type::dt_Velnor_Programs}) {
        files.append(F_Database_n_Table_By_DB_Type(type)._d_Database);
    }
    files.removeDuplicates();
    return files;
}

void TvnDM::P_Check_Databases_While_Running()
{
    fIs_Databases_Checked = true;
    fDatabase_Check = std::make_unique<TvnDatabase_Check_Thread>(F_Database_Files(), &P_Report_Check_While_Running);
}

bool TvnDM::F_Check_Databases()
{
    const QStringList files = F_Database_Files();
    bool is_Damaged = false;
    for (const QString& file : files) {
        is_Damaged = F_Check_Database_At_Start(file)._State == TEnum_Database_State::ds_Damaged || is_Damaged;
    }
    return is_Damaged;
}

void TvnDM::P_Check_Build_Stamp()
{
    // No settings table yet (or an unreadable stamp) reads as 0: the tables are created or migrated.
    gIs_Need_Table_Update = F_Read_Configuration_Integer(cLast_Modified_Version_Key, 0) != cBuild_UnixTime_Version;
}

void TvnDM::P_Store_Build_Stamp()
{
    // Stored only once the tables exist, so that a start that fails before them tries again next time.
    if (gIs_Need_Table_Update) {
        P_Write_Configuration_Integer(cLast_Modified_Version_Key, cBuild_UnixTime_Version);
    }
}

void TvnDM::P_Read_Program_Skin()
{
    gCommon_Configuration = TRecord_Common_Configuration{};
    TvnSQLite_INI store;
    store.P_Set_DB_Type(TEnum_DB_Type::dt_Common_Configuration);
    const QString skin = store.F_Read(QStringLiteral("_Program_Skin"), F_Enum_Name(TEnum_Program_Skin::ps_White_Snow));
    gCommon_Configuration._Program_Skin = F_Enum_Value(skin, TEnum_Program_Skin::ps_White_Snow);
}

void TvnDM::P_Create_Auto_Execute_Action()
{
    Auto_Execute_on_Program_Start = std::make_unique<TvnBasic_Action>();
    const QString caption = F_Word(QStringLiteral("WD0171"));
    Auto_Execute_on_Program_Start->P_Set_Caption(caption);
    Auto_Execute_on_Program_Start->P_Set_Hint(caption);
    Auto_Execute_on_Program_Start->P_Set_On_Execute([this](QObject*) {
        // Stored first: a setting that cannot be stored stays as it was, and the error rises to the boundary.
        const bool is_Auto_Execute = !gBasic_Configuration._Is_Auto_Execute_on_Program_Start;
        P_Write_Configuration_Boolean(QStringLiteral("_Is_Auto_Execute_on_Program_Start"), is_Auto_Execute);
        gBasic_Configuration._Is_Auto_Execute_on_Program_Start = is_Auto_Execute;
        Auto_Execute_on_Program_Start->P_Set_Checked(is_Auto_Execute);
    });
}

void TvnDM::P_Prepare()
{
    if (gForm_Mother_Main) {
        gForm_Mother_Main->setAcceptDrops(true);
    }
    P_Install_Balloon_Hint(fBalloon_Hint.P_Make());
    fStay_On_Top = std::make_unique<TvnStay_On_Top>();
    P_Install_Stay_On_Top(fStay_On_Top.get());
    // The backup service exists before the configuration load, which registers the program's database with it.
    P_Install_Data_Backup_Service(fData_Backup.P_Make());
    P_Init();
    fImport_n_Export.P_Make()->P_Prepare();
    fMediaPlayer.P_Make();
    P_Create_vnStatusBar_Main();
    P_Create_Main_Menu();
    gOn_Show_o_Hide_Form_Main = [this](bool xcIs_Show) { P_Show_o_Hide_Form_Main(xcIs_Show); };
    P_Apply_Snap_Effect();
    P_Set_Is_Auto_Execute_In_Each_Second(true);
    gOn_First_Load = [this] { P_on_Delay_Execute_For_Form_Main(); };
    if (TvnCommunicate_Application* messenger = gvnCommunicate_Application) {
        messenger->P_Init();
        messenger->P_Set_Target_Type(TEnum_Application_Target::at_All);
        messenger->P_Set_Application_Event(TEnum_Application_Event::ae_Hi_I_m_Started);
        messenger->F_Send();
    }
}

void TvnDM::P_Init()
{
    fVelnor_Programs.P_Make();
    P_Add_Title_Text(gProgram_Name);
    P_Add_Title_Text(QStringLiteral("v. ") + F_Program_Version());
    fIs_System_Icon_Lists_Wanted = true;
    P_Load_Sound_Datas();
    P_Create_Shell_Actions();
    P_Load_Basic_Configuration();
    P_Load_Common_Configuration();
    P_Ensure_Program_Folders();
    P_Create_Board_Columns();
    fAuto_Terminate.P_Make();
}

TvnImageList* TvnDM::aTemp_Small_ImageList() const
{
    P_Create_System_Icon_Lists();
    return fTemp_Small_ImageList.get();
}

TvnImageList* TvnDM::aTemp_Large_ImageList() const
{
    P_Create_System_Icon_Lists();
    return fTemp_Large_ImageList.get();
}

void TvnDM::P_Create_System_Icon_Lists() const
{
    if (!fIs_System_Icon_Lists_Wanted || fTemp_Small_ImageList) {
        return;
    }
    // The lists hold icon names only: a theme look-up waits until an icon is painted.
    const QStringList system_Icons = F_System_Image_Icon_Names();
    QStringList small_Icons = system_Icons;
    const TvnImageList* shared = F_vnImageList_Mother();
    for (int index = 0; index < shared->F_Count(); ++index) {
        small_Icons.append(shared->F_Icon_Name(index));
    }
    fTemp_Small_ImageList = std::make_unique<TvnImageList>(small_Icons, nullptr, QSize(16, 16));
    fTemp_Large_ImageList = std::make_unique<TvnImageList>(system_Icons, nullptr, QSize(32, 32));
}

void TvnDM::P_Create_Board_Columns()
{
    const auto F_Title = [](const char* xcWord_ID, const char* xcSecond_Word_ID = nullptr) {
        const QString first = F_Word(QLatin1String(xcWord_ID));
        return xcSecond_Word_ID ? first + QStringLiteral(" (") + F_Word(QLatin1String(xcSecond_Word_ID))
                                      + QLatin1Char(')')
                                : first;
    };
    goList_For_Board_Column = {
        {F_Title("WD0394"), QStringLiteral("NO"), true, 40},
        {F_Title("WD0101"), QStringLiteral("MID"), true, 80},
        {F_Title("WD0237"), QStringLiteral("N"), true, 80},
        {F_Title("WD0151"), QStringLiteral("NK"), true, 80},
        {F_Title("WD0237", "WD0101"), QStringLiteral("N-MID"), true, 160},
        {F_Title("WD0151", "WD0101"), QStringLiteral("NK-MID"), true, 160},
        {F_Title("WD0151", "WD0237"), QStringLiteral("NK-N"), true, 160},
        {F_Title("WD0188"), QStringLiteral("CLA"), true, 100},
        {F_Title("WD0104"), QStringLiteral("SJ"), true, 250},
        {F_Title("WD0190"), QStringLiteral("EXP"), true, 55},
        {QStringLiteral("IP"), QStringLiteral("IP"), true, 80},
        {F_Title("WD0193"), QStringLiteral("ATT"), true, 50},
        {F_Title("WD0194"), QStringLiteral("CMTS"), true, 55},
        {F_Title("WD0114"), QStringLiteral("HIT"), true, 50},
        {F_Title("WD0195"), QStringLiteral("REM"), true, 50},
        {F_Title("WD0114", "WD0195"), QStringLiteral("HIT-REM"), true, 100},
        {F_Title("WD0195"), QStringLiteral("W_TM"), true, 130},
        {F_Title("WD0028"), QStringLiteral("MF_TM"), true, 120},
    };
}

void TvnDM::P_on_Timer_Application_Inactive()
{
    // The fade timer such a timer would stop is never made here; whether a child form is open changes nothing.
    P_Play_System_Sound(3);
}

void TvnDM::P_Ensure_Program_Folders()
{
    gd_Buddy_Folder = gd_Database_Folder + QStringLiteral("Buddy/");
    gd_Database_Database_Folder = gd_Database_Folder + QStringLiteral("Database/");
    gd_Buddy_Map = gd_Buddy_Folder + QStringLiteral("Map");
    P_Ensure_Folder(gd_Documents_Program_Folder);
    P_Ensure_Folder(gd_Buddy_Map);
}

void TvnDM::P_on_Delay_Execute_For_Form_Main()
{
    // The start read only the databases' headers and schemas; every page is read once the rows stand, when the
    // user no longer waits for them.
    constexpr qint64 cSeconds_Before_Database_Check = 5;
    fDatabase_Check_UnixTime = gNow_UnixTime + cSeconds_Before_Database_Check;
    if (gOn_Delay_Execute_For_DM_Main) {
        gOn_Delay_Execute_For_DM_Main();
    } else if (gvnPanel_Main_Over) {
        gvnPanel_Main_Over->show();
    }
    // The toast popup's window is made once the window has painted what the first load shows: nothing posts to it
    // before, and the user waits for the rows, not for it.
    if (fToast_Popup.get() == nullptr && !fToast_After_Paint) {
        fToast_After_Paint = std::make_unique<TvnAfter_Paint>(gForm_Mother_Main, [this] {
            if (fToast_Popup.get() == nullptr) {
                fToast_Popup.P_Make(gForm_Mother_Main);
            }
        });
    }
}

void TvnDM::P_Set_Is_Auto_Execute_In_Each_Second(bool xcIs_Auto_Execute)
{
    fIs_Auto_Execute_In_Each_Second = xcIs_Auto_Execute;
    fvnTimer_For_Auto_Execute_In_Each_Second->setEnabled(xcIs_Auto_Execute);
}

void TvnDM::P_Create_vnStatusBar_Main()
{
    if (!gForm_Mother_Main) {
        return;
    }
    auto* bar = new TvnStatusBar_Main_For_This(gForm_Mother_Main);
    bar->P_Set_Form(gForm_Mother_Main);
    bar->P_Set_Is_Assign_DM_Mother_vnImageList(true);
    bar->P_Prepare();
    bar->P_Set_StatusBar_Type(TEnum_StatusBar_Type::sbt_This_Program);
    bar->P_Set_Visible(false);
    gvnStatusBar_Main = bar;
}

void TvnDM::P_Show_o_Hide_Form_Main(bool xcIs_Show)
{
    QWidget* form = gForm_Mother_Main;
    if (!form) {
        return;
    }
    if (xcIs_Show) {
        P_Play_System_Sound(2);
        if (form->isMinimized()) {
            form->showNormal();
        }
        form->show();
        form->raise();
        form->activateWindow();
    } else {
        form->showMinimized();
        form->hide();
    }
}

void TvnDM::P_Set_Stay_on_The_Top(bool xcIs_On_Top)
{
    P_Show_Stay_on_The_Top_Action(xcIs_On_Top);
    ::P_Set_Stay_on_The_Top(gForm_Mother_Main, xcIs_On_Top);
}

QString TvnDM::F_Program_Name_n_Version(const QString& xcProgram_Name, qint64 xcVersion)
{
    return xcProgram_Name + QStringLiteral(" (") + F_Version_Text(xcVersion, true) + QLatin1Char(')');
}
