#pragma once
// Folders of the family, starting, finding and stopping programs.

#include <QString>

// True when the folder name is empty or the folder exists; otherwise creates it with its parents and gives False.
bool F_Check_n_Create_Folder(const QString& xcd_Folder);

// The folder that holds installed programs' data on this platform (the XDG data folder), without a trailing "/".
QString F_Program_Files_Folder();

// Starts a program; non-empty parameters travel encoded as one argument. Whether it started.
bool F_Execute_Program(const QString& xcd_File, const QString& xcParameters = QString());

// The single-instance test. For this program (gProgram_Name): False when this copy now holds the program's lock
// for the rest of its life; True when another copy holds it. That copy's main window is asked to come forward,
// again and again for a few seconds while it may still be starting; the answer only ends the wait. When no folder
// can hold the lock, True only when a main window of the program answers. For a sibling: True when its lock is
// held and its main window answers (brought to the front when asked); its lock is never kept.
bool F_Is_Running_By_Mutex(const QString& xcProgram_Name, bool xcIs_Bring_Forward);

// The process functions compare texts without case. A process is one of an executable when its executable's full
// path equals the given text or its file name equals the given file name.

// Whether a process of the executable runs; never for this program's own path, and with the own copy excluded
// no process running from this program's own path counts.
bool F_Is_Running_Program(const QString& xcExecutable, bool xcIs_Exclude_Own_Copy);
// The upper-cased full path of the process's executable; empty when it cannot be read.
QString F_Process_Path(qint64 xcProcess_ID);
// Ends every process of the executable's file name; whether the last attempt succeeded (False when none).
bool F_Kill_Program(const QString& xcExecutable);
// Ends the first process of the executable's file name ("_" read as a blank) that can be ended; True when one
// was ended or none runs.
bool F_Terminate_Program(const QString& xcExecutable);
// Ends every process of the executable's file name; with a new file, moves it over the target and starts the
// target. Without the new file the target stays; a new file that cannot be moved stays where it is.
void P_Kill_n_Replace_Program(const QString& xcExecutable, const QString& xcd_New_File = QString(),
                              const QString& xcd_Target_File = QString());
