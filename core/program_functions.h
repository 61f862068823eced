#pragma once
// Folders of the family, starting, finding and stopping programs.

#include <QString>

// True when the folder name is empty or the folder exists; otherwise creates it with its parents and gives False.
bool F_Check_n_Create_Folder(const QString& xcd_Folder);

// The folder that holds installed programs' data on this platform (the XDG data folder), without a trailing "/".
QString F_Program_Files_Folder();

// Starts a program; non-empty parameters travel encoded as one argument. Whether it started.
bool F_Execute_Program(const QString& xcd_File, const QString& xcParameters = QString());

// The single-instance test: False when this copy now holds the program's lock; True when another copy holds it
// and its main window answers (brought to the front when asked).
bool F_Is_Running_By_Mutex(const QString& xcProgram_Name, bool xcIs_Bring_Forward);

bool F_Is_Running_Program(const QString& xcExecutable, bool xcIs_Exclude_Own_Copy);
QString F_Process_Path(qint64 xcProcess_ID);
bool F_Kill_Program(const QString& xcExecutable);
bool F_Terminate_Program(const QString& xcExecutable);
void P_Kill_n_Replace_Program(const QString& xcExecutable, const QString& xcd_New_File = QString(),
                              const QString& xcd_Target_File = QString());
