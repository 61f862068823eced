#pragma once
// TvnDM: the program-wide data module (gvnDM). The program entry creates it before any window exists; the main
// window's creation prepares it (P_Prepare) and the main window's close frees it. It sets the clock globals,
// decides whether the tables must be created or migrated, holds the long-lived services, loads the configuration
// records (core/configuration_rows.h), runs the one-second tick (app/one_second_tick.cpp) and offers the small
// services of services/data_module_services.h.

#include "app/owned_service.h"
#include "core/data_classes.h"
#include "services/program_info.h"
#include "services/shell_service_seams.h"

#include "core/storage/database_check_thread.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TvnAuto_Terminate;
class TvnBalloon_Hint;
class TvnAfter_Paint;
class TvnBasic_Action;
class TvnCreate_Table;
class TvnData_Backup;
class TvnImageList;
class TvnImport_n_Export;
class TvnLanguage;
class TvnMIDI;
class TvnMediaPlayer;
class TvnProgram_Info;
class TvnProgram_Terminate;
class TvnShell_Actions;
class TvnSound_Browse_Manage;
class TvnStay_On_Top;
class TvnTimer;
class TvnToast_Popup;
class TvnVelnor_Programs;

// The program's build stamp (cBuild_UnixTime_Version, services/program_info.h) is stored under this key once the
// tables exist.
inline const QString cLast_Modified_Version_Key = QStringLiteral("_Last_Modified_Version");

// The table maker while the data module lives (an alias: the data module owns it).
inline TvnCreate_Table* gvnCreate_Table = nullptr;
// Set by the program's own data module: its first load (instead of showing the main window's inner panel) and its
// per-second handler.
inline std::function<void()> gOn_Delay_Execute_For_DM_Main;
inline std::function<void(qint64 xcUnixTime)> gOn_Each_Second_For_DM_Main;
// Shows or hides the main window; installed by the data module, called by nothing in this program.
inline std::function<void(bool xcIs_Show)> gOn_Show_o_Hide_Form_Main;
// The columns a board of the family's programs may show, with their titles in the current language; filled by the
// data module's preparation, emptied when it goes. Nothing in this program reads it.
inline std::vector<TData_Board_Column> goList_For_Board_Column;

class TvnDM : public QObject
{
public:
    // Sets the clock globals and the flags, checks the database files and the build stamp, creates the settings
    // tables (when needed), reads the skin and the language, creates the terminator and the action
    // Auto_Execute_on_Program_Start. It touches no window.
    explicit TvnDM(QObject* xcOwner = nullptr);
    // Removes the hooks and installed services, frees the messenger and the key bindings; then the services go in
    // the reverse order of their making (the members' order), each global cleared before its object is freed.
    ~TvnDM() override;
    TvnDM(const TvnDM&) = delete;
    TvnDM& operator=(const TvnDM&) = delete;

    // Run once by the main window's creation, after the main-window globals are set: the balloon hint, P_Init, the
    // main status bar, the main menu, the hooks, the one-second tick and the start-up broadcast.
    void P_Prepare();
    // The catalog, the title texts, the shell actions, the configuration records, the folders and the scheduled
    // close.
    void P_Init();

    // Runs gOn_Delay_Execute_For_DM_Main when set, else shows the main window's inner panel.
    void P_on_Delay_Execute_For_Form_Main();
    bool aIs_Auto_Execute_In_Each_Second() const { return fIs_Auto_Execute_In_Each_Second; }
    // Stores the flag and starts or stops the one-second tick.
    void P_Set_Is_Auto_Execute_In_Each_Second(bool xcIs_Auto_Execute);
    // The main status bar, owned and parented by the main window, prepared, of type sbt_This_Program and hidden.
    void P_Create_vnStatusBar_Main();
    // Show: the main window restored, visible and in front; hide: minimised and hidden.
    void P_Show_o_Hide_Form_Main(bool xcIs_Show);
    // Puts the main window into the stay-on-top band or takes it out, and checks the stay-on-top action to match.
    void P_Set_Stay_on_The_Top(bool xcIs_On_Top);

    // Loads the basic configuration record (core/configuration_rows.h) and shows it on the actions: the automatic
    // start, the stay-on-top entry and the date/time choices; registers the program database for the backup.
    void P_Load_Basic_Configuration();

    // The tick (app/one_second_tick.cpp).
    void P_on_Timer_Each_Second();
    qint64 a60_After_Program_Start() const { return f60_After_Program_Start; }

    // Run after a date/time display choice.
    std::function<void()> aOn_Show_DateTime;
    // The shell actions, the main menu and the date/time display actions (app/shell_actions.h).
    TvnShell_Actions* avnShell_Actions() const { return fShell_Actions.get(); }

    // "name (yyyy.m.d)".
    static QString F_Program_Name_n_Version(const QString& xcProgram_Name, qint64 xcVersion);

    // The desktop's icons of file types met so far (core/shell_functions.h) by their index, at 16 pixels followed by
    // the shared image list's icons, and at 32 pixels; none before P_Init. Nothing in this program reads them: they
    // are made at their first read, so that the start does not load the desktop's database of file types for them.
    TvnImageList* aTemp_Small_ImageList() const;
    TvnImageList* aTemp_Large_ImageList() const;
    // For a timer of the application's inactivity: plays the desktop's exclamation sound. No such timer runs here.
    void P_on_Timer_Application_Inactive();

private:
    // Checks the program's, the family's and the catalog's database files: a damaged one is set aside, so that the
    // start goes on with a fresh file; each finding is shown. Whether a file was found damaged.
    bool F_Check_Databases();
    // The files F_Check_Databases checks.
    static QStringList F_Database_Files();
    // Every page of those files, once the first load's rows stand (database_check_tick in one_second_tick.cpp), read
    // on a thread of its own; damage found is shown when its file's result comes back.
    void P_Check_Databases_While_Running();
    // Reads "_Last_Modified_Version": a different stamp (or a failed read) sets gIs_Need_Table_Update.
    void P_Check_Build_Stamp();
    // Stores this build's stamp once the settings tables exist.
    void P_Store_Build_Stamp();
    void P_Read_Program_Skin();
    void P_Create_Auto_Execute_Action();
    void P_Ensure_Program_Folders();
    // The title change one minute after the start: the program name without the family word.
    void P_Shorten_Title_Once();
    // Makes the two lists of system icons once, after P_Init.
    void P_Create_System_Icon_Lists() const;
    // Fills goList_For_Board_Column.
    void P_Create_Board_Columns();

    qint64 f60_After_Program_Start = 0;
    qint64 f120_After_Start = 0;
    bool fIs_Title_Shortened = false;
    // When every page of the databases is read: a few seconds after the first load, once; 0 before the first load.
    qint64 fDatabase_Check_UnixTime = 0;
    bool fIs_Databases_Checked = false;
    std::unique_ptr<TvnDatabase_Check_Thread> fDatabase_Check;
    bool fIs_Auto_Execute_In_Each_Second = false;

    // The services the data module makes, in the order it makes them (the constructor's, then P_Prepare's with
    // P_Init's); each global named here is an alias of its member.
    std::unique_ptr<TvnShell_Actions> fShell_Actions;
    bool fIs_System_Icon_Lists_Wanted = false;
    mutable std::unique_ptr<TvnImageList> fTemp_Small_ImageList;
    mutable std::unique_ptr<TvnImageList> fTemp_Large_ImageList;
    std::unique_ptr<TvnTimer> fvnTimer_For_Auto_Execute_In_Each_Second;
    TOwned_Service<TvnCreate_Table> fCreate_Table;
    TOwned_Service<TvnProgram_Info> fProgram_Info;
    TOwned_Service<TvnLanguage, QPointer<TvnLanguage>> fLanguage;
    TOwned_Service<TvnProgram_Terminate, QPointer<TvnProgram_Terminate>> fProgram_Terminate;
    TOwned_Service<TvnMIDI> fMIDI;
    TOwned_Service<TvnSound_Browse_Manage> fSound_Browse_Manage;

public:
    // Flips the stored auto-execute setting.
    std::unique_ptr<TvnBasic_Action> Auto_Execute_on_Program_Start;

private:
    TOwned_Service<TvnBalloon_Hint> fBalloon_Hint;
    TOwned_Service<TvnToast_Popup> fToast_Popup;
    // Makes the toast popup once the window has painted the first load.
    std::unique_ptr<TvnAfter_Paint> fToast_After_Paint;
    std::unique_ptr<TvnStay_On_Top> fStay_On_Top;
    TOwned_Service<TvnData_Backup> fData_Backup;
    TOwned_Service<TvnVelnor_Programs> fVelnor_Programs;
    TOwned_Service<TvnAuto_Terminate> fAuto_Terminate;
    TOwned_Service<TvnImport_n_Export> fImport_n_Export;
    TOwned_Service<TvnMediaPlayer> fMediaPlayer;
};
