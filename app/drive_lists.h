#pragma once
// The drives of this machine as the family's programs list them: the mounted file systems that can hold the
// program's data. This platform has no drive letters; a drive is a mounted volume, named by its root folder (with
// a trailing "/").
//
// A volume counts as a drive when it is
// - real: a file system on a block device ("/dev/...") or on the network (NFS, SMB/CIFS, SSHFS), of some size;
//   not a memory or virtual file system (tmpfs, proc, overlay, ...), whose contents do not outlast the session;
// - ready and writable;
// - neither removable media (the desktop mounts those under /media/ and /run/media/) nor an optical disc (ISO 9660,
//   UDF), nor a partition of the boot loader (/boot, /boot/efi).
// The program itself calls none of this; the family's other programs offer the drives as backup targets.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// One mounted volume, as the drive lists look at it.
struct TRecord_Mounted_Volume
{
    QString _Root_Path;
    QString _Display_Name;
    QByteArray _Device;
    QByteArray _File_System_Type;
    qint64 _Bytes_Total = 0;
    bool _Is_Ready = false;
    bool _Is_Read_Only = false;
};

// The display names and the root folders of the drives, in the order of their roots; filled by
// P_Assign_gsList_For_Drive, emptied when the data module goes.
inline QStringList gsList_For_Drive_Name;
inline QStringList gsList_For_Drive;

// The volumes mounted now (QStorageInfo::mountedVolumes), in the order of their root folders.
std::vector<TRecord_Mounted_Volume> F_Mounted_Volumes();
// Whether the volume counts as a drive (see above).
bool F_Is_Drive(const TRecord_Mounted_Volume& xcVolume);
// The root folder of the volume, with a trailing "/".
QString F_Drive_Root(const TRecord_Mounted_Volume& xcVolume);
// The root folder (with "/") of the volume that holds the path: the longest root the path lies in; empty when none.
QString F_Drive_Root_Of_Path(const QString& xcPath, const std::vector<TRecord_Mounted_Volume>& xcVolumes);

// Fills the two lists with the drives among the volumes.
void P_Assign_gsList_For_Drive(const std::vector<TRecord_Mounted_Volume>& xcVolumes);
void P_Assign_gsList_For_Drive();
// The root folder of the first drive other than the one that holds the core folder (gd_Core_Folder): the place
// where a backup survives the loss of the program's own drive. Empty when there is no other drive.
QString F_Default_Backup_Drive(const std::vector<TRecord_Mounted_Volume>& xcVolumes, const QString& xcd_Core_Folder);
QString F_Default_Backup_Drive();
