#pragma once
// The services of the application shell that the data module reaches but that are built elsewhere: the data
// backup, the configuration dialog, the sound table and the shell actions with the main menu. Each is an abstract
// class (or, for opening the configuration dialog, a function) that its service installs; until one is installed,
// its free functions do nothing (and its questions answer False).

#include <QString>
#include <functional>

class QWidget;

class IData_Backup_Service
{
public:
    virtual ~IData_Backup_Service() = default;
    // The automatic backup's check of the seconds after the last tick's up to this tick's, run on every tick that
    // reaches a multiple of ten, so that a tick that skips seconds loses no target.
    virtual void P_Data_Backup_In_Each_Second(qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime) = 0;
    // Registers a data file or folder for the backup (once) and ensures its folder.
    virtual void P_Add_Data_File_o_Folder(const QString& xcd_File_o_Folder) = 0;
};

class IConfiguration_Dialog_Service
{
public:
    virtual ~IConfiguration_Dialog_Service() = default;
    // Opens this program's configuration store.
    virtual void P_Load_Configuration() = 0;
    // Whether the configuration dialog exists (a running countdown pauses meanwhile).
    virtual bool F_Is_Configuration_Open() = 0;
    // Opens the configuration dialog over the mother form on the named tab sheet (empty: the page last selected)
    // and returns once it has closed.
    virtual void P_Show_Configuration(QWidget* xcMother_Form, const QString& xcTabSheet_Name) = 0;
};

class ISound_Table_Service
{
public:
    virtual ~ISound_Table_Service() = default;
    // Loads the sound table's rows.
    virtual void P_Load_Datas() = 0;
    // Plays the file through the media player.
    virtual void P_Play_Sound_File(const QString& xcd_File) = 0;
};

class IShell_Actions_Service
{
public:
    virtual ~IShell_Actions_Service() = default;
    // The shell actions of the data module, with their captions, images and handlers.
    virtual void P_Create_Shell_Actions() = 0;
    // The main menu with its styler on the main window's menu tool bar.
    virtual void P_Create_Main_Menu() = 0;
    // Marks the current date/time display choices of gBasic_Configuration on their actions, without saving.
    virtual void P_Show_DateTime_Choices() = 0;
    // Checks the stay-on-top action to match.
    virtual void P_Show_Stay_on_The_Top(bool xcIs_On_Top) = 0;
    // Runs the screen-snap action: the main window snaps as the settings say.
    virtual void P_Apply_Snap_Effect() = 0;
};

void P_Install_Data_Backup_Service(IData_Backup_Service* xcService);
void P_Data_Backup_In_Each_Second(qint64 xcLast_Tick_UnixTime, qint64 xcUnixTime);
void P_Add_Data_File_o_Folder(const QString& xcd_File_o_Folder);

void P_Install_Configuration_Dialog_Service(IConfiguration_Dialog_Service* xcService);
void P_Load_Configuration();
bool F_Is_Configuration_Open();
// Opens the installed configuration dialog over the mother form, on the named tab sheet when one is given
// (nothing without a dialog).
void P_Open_Configuration_Dialog(QWidget* xcMother_Form, const QString& xcTabSheet_Name = QString());

void P_Install_Sound_Table_Service(ISound_Table_Service* xcService);
void P_Load_Sound_Datas();
void P_Play_Sound_File(const QString& xcd_File);

void P_Install_Shell_Actions_Service(IShell_Actions_Service* xcService);
void P_Create_Shell_Actions();
void P_Create_Main_Menu();
void P_Show_DateTime_Choices();
void P_Show_Stay_on_The_Top_Action(bool xcIs_On_Top);
void P_Apply_Snap_Effect();
