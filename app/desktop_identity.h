#pragma once
// How the desktop knows the program: its application id (the name of its desktop entry, metainfo and icons), the
// class of its windows (the program name, which the desktop entry's StartupWMClass names, whatever name it was
// started by) and its window icon, drawn from its logo.

#include <QString>

inline const QString cApplication_Id = QStringLiteral("org.velnor.HostManager");
// The window icon embedded in the program.
inline const QString cWindow_Icon_File = QStringLiteral(":/icon/org.velnor.HostManager.png");

// Sets the application name, the desktop file name and the window icon; run before the first window.
void P_Set_Desktop_Identity(const QString& xcProgram_Name);
