#pragma once
// The platform object: the operations of the desktop that the program reaches outside its own process (starting
// programs, the file manager, the trash, the process list, power-off). The program installs the system platform
// at start; tests install one that records launches and power-off instead of performing them.

#include "platform/privileged_hosts_write.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// One running process of the current user, as /proc shows it.
struct TProcess_Info
{
    qint64 _Pid = 0;
    QString _Name;       // the executable's file name ("Velnor Web Browser")
    QString _d_Exe;      // the executable's full path; empty when it cannot be read
};

class IPlatform
{
public:
    virtual ~IPlatform() = default;

    // Starts a program detached, each argument passed as one argument. False when it could not be started.
    virtual bool F_Start_Program(const QString& xcd_File, const QStringList& xcArguments) = 0;
    // Opens a file, folder or web address with the desktop's handler.
    virtual bool F_Open_Url(const QUrl& xcUrl) = 0;
    // Shows the items selected in the file manager, or opens their folder when it cannot select.
    virtual bool F_Show_In_File_Manager(const QStringList& xcPaths) = 0;
    // Moves a file or folder to the trash.
    virtual bool F_Move_To_Trash(const QString& xcPath) = 0;

    // The current user's processes.
    virtual QList<TProcess_Info> F_Processes() = 0;
    // The full path of a process's executable; empty when it cannot be read.
    virtual QString F_Process_Path(qint64 xcPid) = 0;
    // Ends a process; whether the signal was delivered.
    virtual bool F_Kill_Process(qint64 xcPid) = 0;

    // Powers the machine off or restarts it; whether the request was accepted.
    virtual bool F_Power_Off(bool xcIs_Restart) = 0;

    // Hands a write of the hosts file at the path, which refused this user, to the privileged hosts writer with the
    // request (privileged_hosts_write.h) and returns at once: the run goes on beside the event loop and tells its
    // end through xcOn_End, unless it is dropped first. Only the system's hosts file is written so: for any other
    // file, or when the writer cannot be started, nothing starts, the answer is nullptr and xvNot_Started says why
    // (hwr_Not_Available).
    virtual std::unique_ptr<IHosts_Write_Run> F_Start_Write_Hosts_As_Administrator(
        const QString& xcd_File, const QByteArray& xcRequest, TOn_Hosts_Write_End xcOn_End,
        TRecord_Hosts_Write& xvNot_Started) = 0;
};

// The installed platform; the system platform when none is installed.
IPlatform& F_Platform();
// Installs a platform (not owned); nullptr returns to the system platform.
void P_Install_Platform(IPlatform* xcPlatform);
