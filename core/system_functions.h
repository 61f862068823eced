#pragma once
// Volumes, screens, window sizes, power-off, the input method and the clipboard.

#include "core/enums.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The root paths of the mounted volumes that are ready, in alphabetical order. (This platform has no drive
// letters: a volume's root path stands for its drive.)
QStringList F_sList_For_Drives();
// The file system type of the volume that holds the path ("ext4", "vfat"); empty when there is none.
QString F_Drive_Type(const QString& xcDrive);
// The display name of the volume that holds the path, in one of the forms of F_Drive_Name_In_Form.
QString F_Drive_Name(const QString& xcDrive, int xcForm);
// Form 0: the display name as it is; 1: its last five characters, a blank, then the rest before them; 2: the name
// without its last five characters (empty when it has five or fewer).
QString F_Drive_Name_In_Form(const QString& xcDisplay_Name, int xcForm);

// The width and height covered by all monitors.
void P_Get_Whole_Screen_Size(QSize& xvSize);
// The same for given monitor geometries, the primary monitor first: its size alone for one monitor; for more, the
// sum of the widths with its height when some monitor has the same top as the one before it (side by side),
// otherwise its width with the sum of the heights (stacked).
QSize F_Whole_Screen_Size(const QList<QRect>& xcMonitors);

// The width and height that the value's name gives ("ws_450x300" gives 450 x 300).
QSize F_Size_From_Window_Size(TEnum_Window_Size xcWindow_Size);

// Asks the system to restart or to power off; whether it accepted.
bool F_Shutdown_Windows(bool xcIs_Restart);

// The input method of this platform has no conversion status to read or set: never in Hangul mode, and toggling
// does nothing.
bool F_Is_IME_Korean_Mode();
void P_Toggle_IME_Mode();

// The clipboard's text; empty when it holds none.
QString F_Clipboard_Text();
// Plays the copy sound, then puts the text on the clipboard.
void P_Copy_To_Clipboard(const QString& xcText);
