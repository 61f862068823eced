#include "core/program_functions.h"

#include "core/command_line.h"
#include "core/globals.h"
#include "core/path_functions.h"
#include "platform/lock_file_mutex.h"
#include "platform/platform.h"
#include "platform/window_probe.h"
#include "platform/xdg_folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <memory>
#include <vector>

namespace {
// How long a copy that finds the lock taken keeps asking the running copy's window to come forward, and the pause
// between two tries.
constexpr int cRunning_Copy_Wait_ms = 5000;
constexpr int cRunning_Copy_Retry_ms = 100;

// The locks that mark this copy as the running one; held until the process ends.
std::vector<std::unique_ptr<TLock_File_Mutex>>& F_Kept_Locks()
{
    static std::vector<std::unique_ptr<TLock_File_Mutex>> kept_locks;
    return kept_locks;
}

// "Velnor Host Manager" gives "TForm_Main_Host_Manager": blanks as "_", the family word and its "_" dropped.
QString F_Main_Window_Class(const QString& xcMutex_Name)
{
    QString name = xcMutex_Name;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("TForm_Main_") + name.mid(7);
}

// The program's file name without folder and extension, with "_" read as a blank: "Velnor Host Manager".
QString F_Mutex_Name(const QString& xcProgram_Name)
{
    QString name = F_Pure_File_Name(xcProgram_Name);
    return name.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString F_Upper_File_Name(const QString& xcPath)
{
    return QFileInfo(xcPath).fileName().toUpper();
}

// The upper-cased executable of this running program.
QString F_Own_Path()
{
    return QCoreApplication::applicationFilePath().toUpper();
}

// Whether the process's executable text (its full path when known, else its name) or its file name is one of the
// two upper-cased texts.
bool F_Is_Process_Of(const TProcess_Info& xcProcess, const QString& xcExecutable_Text, const QString& xcFile_Name)
{
    const QString executable_text = (xcProcess._d_Exe.isEmpty() ? xcProcess._Name : xcProcess._d_Exe).toUpper();
    const QString file_name = xcProcess._Name.toUpper();
    return executable_text == xcExecutable_Text || file_name == xcFile_Name;
}

// The processes whose executable text or file name equals the upper-cased file name.
QList<qint64> F_Processes_Named(const QString& xcUpper_File_Name)
{
    QList<qint64> pids;
    for (const TProcess_Info& process : F_Platform().F_Processes()) {
        if (F_Is_Process_Of(process, xcUpper_File_Name, xcUpper_File_Name)) {
            pids.append(process._Pid);
        }
    }
    return pids;
}
}  // namespace

bool F_Check_n_Create_Folder(const QString& xcd_Folder)
{
    if (xcd_Folder.isEmpty() || QFileInfo(xcd_Folder).isDir()) {
        return true;
    }
    QDir().mkpath(xcd_Folder);
    return false;
}

QString F_Program_Files_Folder()
{
    return F_Xdg_Data_Home();
}

bool F_Execute_Program(const QString& xcd_File, const QString& xcParameters)
{
    QStringList arguments;
    if (!xcParameters.isEmpty()) {
        arguments.append(F_Encode_Command_Line(xcParameters));
    }
    return F_Platform().F_Start_Program(xcd_File, arguments);
}

bool F_Is_Running_By_Mutex(const QString& xcProgram_Name, bool xcIs_Bring_Forward)
{
    const QString mutex_name = F_Mutex_Name(xcProgram_Name);
    const QString window_class = F_Main_Window_Class(mutex_name);
    const auto is_window_answering = [&window_class, xcIs_Bring_Forward] {
        return xcIs_Bring_Forward ? F_Bring_Window_To_Front(window_class) : F_Find_Window(window_class);
    };
    if (mutex_name != F_Mutex_Name(gProgram_Name)) {
        // Asking about a sibling must not take the sibling's lock away from it, so that one is let go at once.
        return !TLock_File_Mutex(mutex_name).aIs_Created_New() && is_window_answering();
    }
    // This program: the copy that takes the lock is the running one. Another copy that holds it may still be
    // starting, its window not listening yet, so it is asked again for a while; this copy ends either way.
    const QDeadlineTimer deadline(cRunning_Copy_Wait_ms);
    while (true) {
        auto mutex = std::make_unique<TLock_File_Mutex>(mutex_name);
        if (mutex->aIs_Created_New()) {
            F_Kept_Locks().push_back(std::move(mutex));
            return false;
        }
        if (is_window_answering()) {
            return true;
        }
        // With no folder that can hold the lock, only a window that answers tells of another copy.
        if (!mutex->aIs_Held_Elsewhere()) {
            return false;
        }
        if (deadline.hasExpired()) {
            return true;
        }
        QThread::msleep(cRunning_Copy_Retry_ms);
    }
}

bool F_Is_Running_Program(const QString& xcExecutable, bool xcIs_Exclude_Own_Copy)
{
    const QString own_path = F_Own_Path();
    const QString executable = xcExecutable.toUpper();
    if (executable == own_path) {
        return false;
    }
    const QString file_name = F_Upper_File_Name(xcExecutable);
    for (const TProcess_Info& process : F_Platform().F_Processes()) {
        if (!F_Is_Process_Of(process, executable, file_name)) {
            continue;
        }
        if (xcIs_Exclude_Own_Copy && F_Process_Path(process._Pid) == own_path) {
            continue;
        }
        return true;
    }
    return false;
}

QString F_Process_Path(qint64 xcProcess_ID)
{
    return F_Platform().F_Process_Path(xcProcess_ID).toUpper();
}

bool F_Kill_Program(const QString& xcExecutable)
{
    bool is_killed = false;
    for (const qint64 pid : F_Processes_Named(F_Upper_File_Name(xcExecutable))) {
        is_killed = F_Platform().F_Kill_Process(pid);
    }
    return is_killed;
}

bool F_Terminate_Program(const QString& xcExecutable)
{
    QString name = F_Upper_File_Name(xcExecutable);
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    bool is_terminated = true;
    for (const qint64 pid : F_Processes_Named(name)) {
        is_terminated = F_Platform().F_Kill_Process(pid);
        if (is_terminated) {
            break;
        }
    }
    return is_terminated;
}

void P_Kill_n_Replace_Program(const QString& xcExecutable, const QString& xcd_New_File,
                              const QString& xcd_Target_File)
{
    F_Kill_Program(xcExecutable);
    // Without a new file the installed program stays; a new file that cannot be moved stays where it is.
    if (xcd_New_File.isEmpty() || !QFileInfo::exists(xcd_New_File)) {
        return;
    }
    if (QFileInfo::exists(xcd_Target_File) && !QFile::remove(xcd_Target_File)) {
        return;
    }
    if (QFile::rename(xcd_New_File, xcd_Target_File)) {
        F_Execute_Program(xcd_Target_File);
    }
}
