#include "app/drive_lists.h"

#include "core/globals.h"

#include <QStorageInfo>
#include <algorithm>

namespace {

// File systems that live on another machine.
bool F_Is_Network_File_System(const QByteArray& xcType)
{
    static const QList<QByteArray> cNetwork_Types{"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
    return cNetwork_Types.contains(xcType);
}

bool F_Is_Optical_File_System(const QByteArray& xcType)
{
    return xcType == "iso9660" || xcType == "udf";
}

// Where the desktop mounts removable media (udisks: /media/<user>/<label>, /run/media/<user>/<label>).
bool F_Is_Removable_Mount(const QString& xcRoot)
{
    return xcRoot.startsWith(QLatin1String("/media/")) || xcRoot.startsWith(QLatin1String("/run/media/"));
}

// The boot loader's partitions (/boot, /boot/efi): the system's, no place for data.
bool F_Is_Boot_Mount(const QString& xcRoot)
{
    return xcRoot == QLatin1String("/boot") || xcRoot.startsWith(QLatin1String("/boot/"));
}

}  // namespace

std::vector<TRecord_Mounted_Volume> F_Mounted_Volumes()
{
    std::vector<TRecord_Mounted_Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid()) {
            continue;
        }
        volumes.push_back({storage.rootPath(), storage.displayName(), storage.device(), storage.fileSystemType(),
                           storage.bytesTotal(), storage.isReady(), storage.isReadOnly()});
    }
    std::sort(volumes.begin(), volumes.end(), [](const TRecord_Mounted_Volume& xcA, const TRecord_Mounted_Volume& xcB) {
        return xcA._Root_Path < xcB._Root_Path;
    });
    return volumes;
}

bool F_Is_Drive(const TRecord_Mounted_Volume& xcVolume)
{
    const bool is_Real = xcVolume._Bytes_Total > 0 && (xcVolume._Device.startsWith("/dev/")
                                                        || F_Is_Network_File_System(xcVolume._File_System_Type));
    return is_Real && xcVolume._Is_Ready && !xcVolume._Is_Read_Only
           && !F_Is_Optical_File_System(xcVolume._File_System_Type) && !F_Is_Removable_Mount(xcVolume._Root_Path)
           && !F_Is_Boot_Mount(xcVolume._Root_Path);
}

QString F_Drive_Root(const TRecord_Mounted_Volume& xcVolume)
{
    return xcVolume._Root_Path.endsWith(QLatin1Char('/')) ? xcVolume._Root_Path
                                                          : xcVolume._Root_Path + QLatin1Char('/');
}

QString F_Drive_Root_Of_Path(const QString& xcPath, const std::vector<TRecord_Mounted_Volume>& xcVolumes)
{
    const QString path = xcPath.endsWith(QLatin1Char('/')) ? xcPath : xcPath + QLatin1Char('/');
    QString found;
    for (const TRecord_Mounted_Volume& volume : xcVolumes) {
        const QString root = F_Drive_Root(volume);
        if (path.startsWith(root) && root.size() > found.size()) {
            found = root;
        }
    }
    return found;
}

void P_Assign_gsList_For_Drive(const std::vector<TRecord_Mounted_Volume>& xcVolumes)
{
    gsList_For_Drive_Name.clear();
    gsList_For_Drive.clear();
    for (const TRecord_Mounted_Volume& volume : xcVolumes) {
        if (F_Is_Drive(volume)) {
            gsList_For_Drive_Name.append(volume._Display_Name);
            gsList_For_Drive.append(F_Drive_Root(volume));
        }
    }
}

void P_Assign_gsList_For_Drive()
{
    P_Assign_gsList_For_Drive(F_Mounted_Volumes());
}

QString F_Default_Backup_Drive(const std::vector<TRecord_Mounted_Volume>& xcVolumes, const QString& xcd_Core_Folder)
{
    const QString core_Root = F_Drive_Root_Of_Path(xcd_Core_Folder, xcVolumes);
    for (const TRecord_Mounted_Volume& volume : xcVolumes) {
        if (F_Is_Drive(volume) && F_Drive_Root(volume) != core_Root) {
            return F_Drive_Root(volume);
        }
    }
    return QString();
}

QString F_Default_Backup_Drive()
{
    return F_Default_Backup_Drive(F_Mounted_Volumes(), gd_Core_Folder);
}
