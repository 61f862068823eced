#pragma once
// The program's parts that only some actions need (the sound player, the zip archiver, the banner's download) are
// modules of their own, loaded on their first use, so that the libraries behind them are not loaded at every start.
// A module is looked for beside the running program, then in the installed program folder; it stays loaded once
// found.

#include <QString>
#include <QStringList>
#include <functional>

// The module's file name ("velnor_media" -> "libvelnor_media.so").
QString F_Program_Module_File_Name(const QString& xcModule);

// The module's exported function; nullptr when the module is in none of the folders, cannot be loaded or lacks the
// function. A module that was not found is not looked for again.
QFunctionPointer F_Program_Module_Function(const QString& xcModule, const char* xcFunction);

// The folders looked in, in order: the running program's folder, then the installed program folder.
QStringList F_Program_Module_Folders();
// Replaces the folders looked in (an empty list returns to the program's own) and forgets what was looked for.
void P_Set_Program_Module_Folders(const QStringList& xcd_Folders);
// Counts those replacements: what a caller keeps of a module found at one count (a function of it) stands until
// the count changes. Read without waiting for a module that another thread loads meanwhile.
int F_Program_Module_Folders_Generation();

// Called with the module's file each time a module is loaded (tests count the loads); nullptr for none.
void P_Set_Program_Module_Load_Observer(std::function<void(const QString& xcd_File)> xcObserver);
