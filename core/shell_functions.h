#pragma once
// The desktop shell: opening files, showing items in the file manager, the icons of files, and the properties
// that a control's class publishes.

#include <QString>
#include <QStringList>

class QObject;

// Opens an existing file with the desktop's handler; a missing file does nothing.
void P_Execute_File(const QString& xcd_File);

// An existing file is shown selected in the file manager (with the second path, when given); an existing folder
// is opened. A trailing "/" of the path is ignored. A path that does not exist, or a desktop that has nothing to
// show it with, is told to the user with the path; false then.
bool P_Open_Explorer_n_Select(const QString& xcPath, const QString& xcSecond_Path = QString());

// The index of the file's icon in the shared image list. With xcIs_By_Attributes the type is told by the name
// alone (the file need not exist), otherwise also by the content. Index 0 is the icon of an unknown type; a path
// without an extension of unknown type gets the system folder's icon.
int F_System_ImageIndex(const QString& xcd_File, bool xcIs_By_Attributes);

// The freedesktop icon name at an index of the shared image list; empty for an index outside it.
QString F_System_Image_Icon_Name(int xcIndex);
// Every icon name of that list so far, by index.
QStringList F_System_Image_Icon_Names();

// Whether the control's class declares a property of that name.
bool F_Is_Property_Exist(const QObject* xcControl, const QString& xcProperty_Name);
