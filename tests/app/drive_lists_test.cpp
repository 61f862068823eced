// Which mounted volumes count as drives, the two drive lists and the default backup drive.

#include "app/drive_lists.h"

#include <gtest/gtest.h>

namespace {

TRecord_Mounted_Volume F_Volume(const char* xcRoot, const char* xcName, const char* xcDevice, const char* xcType,
                                bool xcIs_Read_Only = false, bool xcIs_Ready = true, qint64 xcBytes = 1 << 30)
{
    return {QString::fromUtf8(xcRoot), QString::fromUtf8(xcName), QByteArray(xcDevice), QByteArray(xcType), xcBytes,
            xcIs_Ready, xcIs_Read_Only};
}

// A desktop machine's mounts, in the order of their roots.
std::vector<TRecord_Mounted_Volume> F_Machine()
{
    return {
        F_Volume("/", "/", "/dev/nvme0n1p2", "ext4"),
        F_Volume("/boot/efi", "efi", "/dev/nvme0n1p1", "vfat"),
        F_Volume("/dev/shm", "/dev/shm", "tmpfs", "tmpfs"),
        F_Volume("/home", "home", "/dev/mapper/vg-home", "ext4"),
        F_Volume("/home2", "home2", "/dev/sdc1", "xfs"),
        F_Volume("/media/anna/STICK", "STICK", "/dev/sdb1", "vfat"),
        F_Volume("/mnt/dvd", "DVD", "/dev/sr0", "iso9660"),
        F_Volume("/mnt/nas", "nas", "nas:/export", "nfs4"),
        F_Volume("/run/media/anna/CARD", "CARD", "/dev/mmcblk0p1", "exfat"),
        F_Volume("/snap/core22/1033", "core22", "/dev/loop3", "squashfs", true),
        F_Volume("/srv/slow", "slow", "/dev/sdd1", "ext4", false, false),
        F_Volume("/srv/empty", "empty", "/dev/sde1", "ext4", false, true, 0),
        F_Volume("/srv/old", "old", "/dev/sdf1", "ext4", true),
    };
}

TEST(Drive_Lists, Only_Real_Ready_Writable_Volumes_That_Are_No_Removable_Media_Or_Disc_Are_Drives)
{
    QStringList drives;
    for (const TRecord_Mounted_Volume& volume : F_Machine()) {
        if (F_Is_Drive(volume)) {
            drives << volume._Root_Path;
        }
    }
    EXPECT_EQ(drives, (QStringList{"/", "/home", "/home2", "/mnt/nas"}));
}

TEST(Drive_Lists, The_Two_Lists_Hold_The_Drives_Names_And_Roots_With_A_Trailing_Slash)
{
    gsList_For_Drive_Name = QStringList{QStringLiteral("left over")};
    P_Assign_gsList_For_Drive(F_Machine());
    EXPECT_EQ(gsList_For_Drive_Name, (QStringList{"/", "home", "home2", "nas"}));
    EXPECT_EQ(gsList_For_Drive, (QStringList{"/", "/home/", "/home2/", "/mnt/nas/"}));
    P_Assign_gsList_For_Drive({});
    EXPECT_TRUE(gsList_For_Drive_Name.isEmpty());
    EXPECT_TRUE(gsList_For_Drive.isEmpty());
}

TEST(Drive_Lists, A_Path_Lies_On_The_Volume_Of_The_Longest_Root_It_Is_Inside)
{
    const std::vector<TRecord_Mounted_Volume> machine = F_Machine();
    const struct
    {
        const char* _Path;
        const char* _Root;
    } cases[] = {
        {"/home/anna/.local/share/Velnor/", "/home/"},
        {"/home", "/home/"},
        {"/home2/data", "/home2/"},
        {"/homework/data", "/"},
        {"/opt/Velnor/", "/"},
        {"/media/anna/STICK/Velnor", "/media/anna/STICK/"},
    };
    for (const auto& the_Case : cases) {
        EXPECT_EQ(F_Drive_Root_Of_Path(QString::fromUtf8(the_Case._Path), machine), QString::fromUtf8(the_Case._Root))
            << the_Case._Path;
    }
    EXPECT_EQ(F_Drive_Root_Of_Path(QStringLiteral("/home/x"), {}), QString());
}

TEST(Drive_Lists, The_Default_Backup_Drive_Is_The_First_Drive_Other_Than_The_Core_Folders)
{
    const std::vector<TRecord_Mounted_Volume> machine = F_Machine();
    EXPECT_EQ(F_Default_Backup_Drive(machine, QStringLiteral("/home/anna/.local/share/Velnor/")), QStringLiteral("/"));
    EXPECT_EQ(F_Default_Backup_Drive(machine, QStringLiteral("/opt/Velnor/")), QStringLiteral("/home/"));
    // A core folder on removable media: every drive is another one.
    EXPECT_EQ(F_Default_Backup_Drive(machine, QStringLiteral("/media/anna/STICK/Velnor/")), QStringLiteral("/"));
    // A machine with one drive (and pseudo file systems) has none to offer.
    const std::vector<TRecord_Mounted_Volume> one{F_Volume("/", "/", "/dev/sda1", "ext4"),
                                                  F_Volume("/proc", "proc", "proc", "proc"),
                                                  F_Volume("/tmp", "tmp", "tmpfs", "tmpfs")};
    EXPECT_EQ(F_Default_Backup_Drive(one, QStringLiteral("/home/anna/.local/share/Velnor/")), QString());
    // In a container the root is no drive of its own; a bind-mounted disk is.
    const std::vector<TRecord_Mounted_Volume> container{F_Volume("/", "/", "overlay", "overlay"),
                                                        F_Volume("/work", "work", "/dev/vdb", "ext4")};
    EXPECT_EQ(F_Default_Backup_Drive(container, QStringLiteral("/root/.local/share/Velnor/")), QStringLiteral("/work/"));
    EXPECT_EQ(F_Default_Backup_Drive(container, QStringLiteral("/work/Velnor/")), QString());
}

TEST(Drive_Lists, The_Machines_Own_Volumes_Come_In_The_Order_Of_Their_Roots)
{
    const std::vector<TRecord_Mounted_Volume> volumes = F_Mounted_Volumes();
    ASSERT_FALSE(volumes.empty()) << "the root file system at least";
    for (std::size_t index = 1; index < volumes.size(); ++index) {
        EXPECT_LE(volumes[index - 1]._Root_Path, volumes[index]._Root_Path);
    }
    P_Assign_gsList_For_Drive();
    EXPECT_EQ(gsList_For_Drive.size(), gsList_For_Drive_Name.size());
    for (const QString& root : gsList_For_Drive) {
        EXPECT_TRUE(root.endsWith(u'/')) << root.toStdString();
    }
    P_Assign_gsList_For_Drive({});
}

}  // namespace
