/*
 * Reads volumes, screens and the clipboard through Qt and hands the power-off to the platform
 * object. Screens and clipboard are touched only when a QGuiApplication exists; otherwise their
 * functions give empty results. The name and size calculations are kept apart from the functions
 * that query the machine, so they work on any values passed in.
 */
#include "core/system_functions.h"

#include "core/event_sounds.h"
#include "platform/platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>

namespace {
constexpr qsizetype cDrive_Part_Length = 5;

// The volume that holds the path; an invalid one for an empty path.
QStorageInfo F_Volume(const QString& xcDrive)
{
    return xcDrive.isEmpty() ? QStorageInfo() : QStorageInfo(xcDrive);
}

bool F_Is_Gui_Application()
{
    // The cast also yields null when no application object exists yet.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QClipboard* F_Clipboard()
{
    return F_Is_Gui_Application() ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

QStringList F_sList_For_Drives()
{
    QStringList drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Several mounts can share one root path, which is listed once.
        if (volume.isValid() && volume.isReady() && !drives.contains(volume.rootPath())) {
            drives.append(volume.rootPath());
        }
    }
    drives.sort();
    return drives;
}

QString F_Drive_Type(const QString& xcDrive)
{
    const QStorageInfo volume = F_Volume(xcDrive);
    return volume.isValid() ? QString::fromUtf8(volume.fileSystemType()) : QString();
}

QString F_Drive_Name(const QString& xcDrive, int xcForm)
{
    const QStorageInfo volume = F_Volume(xcDrive);
    return F_Drive_Name_In_Form(volume.isValid() ? volume.displayName() : QString(), xcForm);
}

QString F_Drive_Name_In_Form(const QString& xcDisplay_Name, int xcForm)
{
    // The last five characters count as the drive part: "Data (C:)" splits into "Data" and "
    // (C:)". For a shorter name qMax gives 0, since left() with a negative length would return the
    // whole text.
    const QString rest = xcDisplay_Name.left(qMax<qsizetype>(0, xcDisplay_Name.size() - cDrive_Part_Length));
    switch (xcForm) {
    case 1:
        return xcDisplay_Name.right(cDrive_Part_Length) + QLatin1Char(' ') + rest;
    case 2:
        return rest;
    default:
        return xcDisplay_Name;
    }
}

void P_Get_Whole_Screen_Size(QSize& xvSize)
{
    QList<QRect> monitors;
    if (F_Is_Gui_Application()) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            monitors.append(screen->geometry());
        }
    }
    xvSize = F_Whole_Screen_Size(monitors);
}

QSize F_Whole_Screen_Size(const QList<QRect>& xcMonitors)
{
    if (xcMonitors.isEmpty()) {
        return QSize();
    }
    const QSize screen = xcMonitors.first().size();
    if (xcMonitors.size() < 2) {
        return screen;
    }
    // One pair of neighbours in the list with equal tops makes the whole row side by side.
    // 1920x1080 and 1280x1024 then give 3200x1080, otherwise 1920x2104; the other dimension is the
    // first monitor's.
    bool is_side_by_side = false;
    int width_sum = 0;
    int height_sum = 0;
    for (qsizetype at = 0; at < xcMonitors.size(); ++at) {
        width_sum += xcMonitors.at(at).width();
        height_sum += xcMonitors.at(at).height();
        if (at > 0 && xcMonitors.at(at).top() == xcMonitors.at(at - 1).top()) {
            is_side_by_side = true;
        }
    }
    return is_side_by_side ? QSize(width_sum, screen.height()) : QSize(screen.width(), height_sum);
}

QSize F_Size_From_Window_Size(TEnum_Window_Size xcWindow_Size)
{
    // The name's first three characters are dropped, and 800x600 after them gives QSize(800, 600).
    // A name without exactly one x gives an invalid size.
    const QStringList parts = F_Enum_Name(xcWindow_Size).mid(3).split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts.at(0).toInt(), parts.at(1).toInt()) : QSize();
}

bool F_Shutdown_Windows(bool xcIs_Restart)
{
    return F_Platform().F_Power_Off(xcIs_Restart);
}

bool F_Is_IME_Korean_Mode()
{
    return false;
}

void P_Toggle_IME_Mode()
{
}

QString F_Clipboard_Text()
{
    const QClipboard* clipboard = F_Clipboard();
    return clipboard ? clipboard->text() : QString();
}

void P_Copy_To_Clipboard(const QString& xcText)
{
    // The sound is requested even when there is no clipboard to fill.
    P_Play_Event_Sound(TEnum_Sound_Type::st_Copy_To_Clipboard);
    if (QClipboard* clipboard = F_Clipboard()) {
        clipboard->setText(xcText);
    }
}
