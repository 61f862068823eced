/*
 * Runs the hosts file writer on real files in temporary folders. A test arranges the target and
 * the lock folder through TFolder, calls F_Write_Hosts_In_Folder, and then checks the exit code
 * together with what is on the disk: bytes, mode, inode and the names left in the folder. The
 * expected section comes from F_Hosts_Request_Section, which also makes the input, so these tests
 * check where the section lands and not how it is worded. Changing an owner and marking a file
 * immutable take root.
 */
#include "hosts_writer/hosts_folder_write.h"
#include "hosts_writer/hosts_section_text.h"
#include "hosts_writer/hosts_write_request.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const THosts_Write_Request cFolder_Request{"2013-12-19 14:30:00", {{true, "10.0.0.1", "new.example"}}};
const QByteArray cFolder_Above = "127.0.0.1 localhost\n# the system's own comment\n";
const QByteArray cFolder_Below = "10.9.9.9 other-tool.example\n";
// Holds an earlier section between lines of others, so a right result must replace the middle and
// keep both sides byte for byte.
const QByteArray cFolder_Old_File =
    cFolder_Above + F_Hosts_Request_Section({"then", {{false, "10.0.0.2", "old.example"}}}) + cFolder_Below;
// Has to differ from the owner that F_Place names. The case that uses it runs as root, whose
// number is 0.
constexpr uid_t cForeign_Owner = 65534;

// A temporary folder that stands for the hosts file's folder, with a folder of its own for the writers' lock.
class TFolder
{
public:
    // Sets both modes outright, so that every test starts from folders that only their owner may
    // write, which the writer accepts. Tests that want a refusal loosen a mode afterwards.
    TFolder() : fd_Folder(QFile::encodeName(fFolder.path()))
    {
        ::chmod(fd_Folder.constData(), 0755);
        ::chmod(fd_Lock_Folder.constData(), 0755);
    }
    QByteArray F_Path(const char* xcName) const { return fd_Folder + '/' + xcName; }
    QByteArray F_Lock_Path() const { return fd_Lock_Folder + '/' + cHosts_Writer_Lock_Name; }
    // A failed ASSERT leaves only this helper, not the test that called it; the macro also needs a
    // function that returns void.
    void P_Write(const char* xcName, const QByteArray& xcBytes) const
    {
        QFile file(QFile::decodeName(F_Path(xcName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(xcBytes), xcBytes.size());
    }
    // A file that cannot be opened reads as "<missing>", so a comparison can tell it from an empty
    // file.
    QByteArray F_Read(const char* xcName) const
    {
        QFile file(QFile::decodeName(F_Path(xcName)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Returns a new value each time, which a test may alter before writing. The owner is the
    // account running the test, because that account owns the files made here.
    THosts_Folder_Place F_Place() const
    {
        return {._d_Folder = fd_Folder, ._File_Name = "hosts", ._Owner = ::geteuid(), ._d_Lock_Folder = fd_Lock_Folder};
    }
    THosts_Folder_Write_Result F_Write() const
    {
        return F_Write_Hosts_In_Folder(F_Place(), F_Hosts_Request_Section(cFolder_Request));
    }
    // Hidden and system entries are included so that temporary files with a leading dot, named
    // pipes and dangling links show up too. QDir sorts by name, which lets tests compare with a
    // fixed list.
    QStringList F_Files() const
    {
        return QDir(fFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Members are set up in the order they are declared, so each temporary folder must stay above
    // the path taken from it. Its destructor deletes the folder with its contents.
    QTemporaryDir fFolder;
    QByteArray fd_Folder;
    QTemporaryDir fLock_Folder;
    QByteArray fd_Lock_Folder = QFile::encodeName(fLock_Folder.path());
};

// Gives each test a folder of its own by inheritance. Tests that loop over cases make a further
// TFolder for each one, so that no case sees files of the one before.
class Hosts_Folder_Write : public ::testing::Test, public TFolder
{
};

TEST_F(Hosts_Folder_Write, Each_Target_That_Is_Not_The_Owners_Regular_File_Is_Refused_Untouched)
{
    struct TCase
    {
        const char* _Name;
        std::function<bool(TFolder&)> _Arrange;  // false: the case cannot be made here
    };
    const TCase cases[] = {
        {"a symbolic link to another file",
         [](TFolder& xvTest) {
             // The link leads to a file that would be accepted on its own, so only the link can be
             // the cause of the refusal.
             xvTest.P_Write("target", cFolder_Old_File);
             return ::symlink("target", xvTest.F_Path("hosts").constData()) == 0;
         }},
        {"a folder", [](TFolder& xvTest) { return ::mkdir(xvTest.F_Path("hosts").constData(), 0755) == 0; }},
        {"a named pipe", [](TFolder& xvTest) { return ::mkfifo(xvTest.F_Path("hosts").constData(), 0644) == 0; }},
        {"a file of another owner",
         [](TFolder& xvTest) {
             xvTest.P_Write("hosts", cFolder_Old_File);
             // Giving a file away takes root. Under another account this returns false, and the
             // loop reports the case as a failure.
             return ::geteuid() == 0 && ::chown(xvTest.F_Path("hosts").constData(), cForeign_Owner, 0) == 0;
         }},
        {"a folder that others may write",
         [](TFolder& xvTest) {
             xvTest.P_Write("hosts", cFolder_Old_File);
             // The file itself is in order here; anyone who may write the folder could put another
             // file in its place.
             return ::chmod(xvTest.fd_Folder.constData(), 0777) == 0;
         }},
    };
    for (const TCase& test_Case : cases) {
        TFolder test;
        if (!test_Case._Arrange(test)) {
            ADD_FAILURE() << "cannot arrange " << test_Case._Name;
            continue;
        }
        // Taken after the arranging, so the later comparison shows whether the refused write left
        // or removed anything.
        const QStringList files = test.F_Files();
        const THosts_Folder_Write_Result result = test.F_Write();
        EXPECT_EQ(result._Exit, TEnum_Hosts_Writer_Exit::hwe_Refused_Target) << test_Case._Name;
        EXPECT_FALSE(result._Reason.isEmpty()) << test_Case._Name;
        EXPECT_EQ(test.F_Files(), files) << test_Case._Name;
        // Only the symbolic link case makes a "target"; its bytes show that the writer did not
        // write through the link.
        if (QFileInfo::exists(QFile::decodeName(test.F_Path("target")))) {
            EXPECT_EQ(test.F_Read("target"), cFolder_Old_File) << test_Case._Name;
        }
    }
}

TEST_F(Hosts_Folder_Write, The_Section_Is_Spliced_Between_The_Kept_Lines_With_Owner_And_Mode_Kept)
{
    P_Write("hosts", cFolder_Old_File);
    // Differs from the 0644 that a new file gets, so the check below can tell a mode that was kept
    // from a default one.
    ASSERT_EQ(::chmod(F_Path("hosts").constData(), 0640), 0);
    const THosts_Folder_Write_Result result = F_Write();
    ASSERT_EQ(result._Exit, TEnum_Hosts_Writer_Exit::hwe_Written) << result._Reason.toStdString();
    EXPECT_EQ(F_Read("hosts"), cFolder_Above + F_Hosts_Request_Section(cFolder_Request) + cFolder_Below);
    struct stat status{};
    ASSERT_EQ(::stat(F_Path("hosts").constData(), &status), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(F_Files(), QStringList{"hosts"});
}

TEST_F(Hosts_Folder_Write, A_Missing_File_Gets_The_New_Files_Head)
{
    ASSERT_EQ(F_Write()._Exit, TEnum_Hosts_Writer_Exit::hwe_Written);
    EXPECT_EQ(F_Read("hosts"), F_Hosts_New_File_Head().toUtf8() + F_Hosts_Request_Section(cFolder_Request));
    struct stat status{};
    ASSERT_EQ(::stat(F_Path("hosts").constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST_F(Hosts_Folder_Write, Bytes_That_Would_Not_Change_Are_Not_Written_Again)
{
    P_Write("hosts", cFolder_Above + F_Hosts_Request_Section(cFolder_Request));
    struct stat before{};
    ASSERT_EQ(::stat(F_Path("hosts").constData(), &before), 0);
    ASSERT_EQ(F_Write()._Exit, TEnum_Hosts_Writer_Exit::hwe_Written);
    struct stat after{};
    ASSERT_EQ(::stat(F_Path("hosts").constData(), &after), 0);
    // A new file moved over the old one would have another inode number, so equal numbers show
    // that the file was not replaced.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(Hosts_Folder_Write, Temporary_Files_Left_By_A_Killed_Writer_Are_Removed)
{
    P_Write("hosts", cFolder_Old_File);
    // Only this name carries the writer's own mark. The two below merely begin with ".hosts." and
    // must survive, since they may belong to others.
    P_Write(".hosts.velnor-Ab12Cd", "half a file");
    P_Write(".hosts.keep", "not a temporary name of the writer");
    P_Write(".hosts.backup", "another tool's copy");
    ASSERT_EQ(F_Write()._Exit, TEnum_Hosts_Writer_Exit::hwe_Written);
    EXPECT_EQ(F_Files(), (QStringList{".hosts.backup", ".hosts.keep", "hosts"}));
}

TEST_F(Hosts_Folder_Write, A_Lock_File_That_Another_Could_Hold_Is_Made_Anew_And_Nothing_It_Names_Is_Touched)
{
    struct TCase
    {
        const char* _Name;
        std::function<bool(TFolder&)> _Arrange;
    };
    const TCase cases[] = {
        {"readable by everyone",
         [](TFolder& xvTest) {
             // The process's umask can take bits away from the mode given to open, so chmod sets
             // it again.
             return ::close(::open(xvTest.F_Lock_Path().constData(), O_CREAT | O_WRONLY, 0644)) == 0
                    && ::chmod(xvTest.F_Lock_Path().constData(), 0644) == 0;
         }},
        {"a symbolic link to another file",
         [](TFolder& xvTest) {
             // The link needs the full path, because the lock file lies in another folder than the
             // target.
             xvTest.P_Write("target", "another file");
             return ::symlink(xvTest.F_Path("target").constData(), xvTest.F_Lock_Path().constData()) == 0;
         }},
        {"a second name of another file",
         [](TFolder& xvTest) {
             xvTest.P_Write("target", "another file");
             ::chmod(xvTest.F_Path("target").constData(), 0600);
             // The target was given mode 0600 first, so that the second name is the only thing
             // wrong with this lock file.
             return ::link(xvTest.F_Path("target").constData(), xvTest.F_Lock_Path().constData()) == 0;
         }},
    };
    for (const TCase& test_Case : cases) {
        TFolder test;
        test.P_Write("hosts", cFolder_Old_File);
        ASSERT_TRUE(test_Case._Arrange(test)) << test_Case._Name;
        const THosts_Folder_Write_Result result = test.F_Write();
        EXPECT_EQ(result._Exit, TEnum_Hosts_Writer_Exit::hwe_Written) << result._Reason.toStdString();
        struct stat status{};
        // Uses lstat because stat would follow a link left in place and report on the file behind
        // it.
        ASSERT_EQ(::lstat(test.F_Lock_Path().constData(), &status), 0) << test_Case._Name;
        EXPECT_TRUE(S_ISREG(status.st_mode)) << test_Case._Name;
        EXPECT_EQ(status.st_mode & 07777, 0600u) << test_Case._Name;
        // One name only: a lock file still shared with "target" would count two.
        EXPECT_EQ(status.st_nlink, 1u) << test_Case._Name;
        if (QFileInfo::exists(QFile::decodeName(test.F_Path("target")))) {
            EXPECT_EQ(test.F_Read("target"), "another file") << test_Case._Name;
        }
    }
}

TEST_F(Hosts_Folder_Write, A_Lock_Folder_That_Is_Missing_Or_Not_The_Owners_Alone_Refuses_The_Write)
{
    P_Write("hosts", cFolder_Old_File);
    THosts_Folder_Place place = F_Place();
    // The first folder does not exist; the second exists, but is open to every account.
    for (const QByteArray& d_lock_folder : {fd_Lock_Folder + "/missing", fd_Lock_Folder}) {
        ASSERT_EQ(::chmod(fd_Lock_Folder.constData(), 0777), 0);  // any account could make the lock file there
        place._d_Lock_Folder = d_lock_folder;
        const THosts_Folder_Write_Result result = F_Write_Hosts_In_Folder(place, "#section\n");
        EXPECT_EQ(result._Exit, TEnum_Hosts_Writer_Exit::hwe_Refused_Target) << d_lock_folder.constData();
        // An unfit target gives the same exit code, so the reason has to show that the lock was
        // the cause.
        EXPECT_TRUE(result._Reason.contains(QStringLiteral("lock"))) << result._Reason.toStdString();
        EXPECT_EQ(F_Read("hosts"), cFolder_Old_File);
    }
}

TEST_F(Hosts_Folder_Write, A_Writer_Holding_The_Lock_Past_The_Wait_Makes_The_Next_One_Busy_Without_Writing)
{
    P_Write("hosts", cFolder_Old_File);
    // A flock belongs to one opening of the file, so this descriptor shuts out the writer's own
    // even within the same process. Mode 0600 makes the lock file one that the writer accepts as
    // it is; otherwise it would make a new one and not meet this lock.
    const int held = ::open(F_Lock_Path().constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    THosts_Folder_Place place = F_Place();
    place._Lock_Wait = std::chrono::milliseconds(300);
    QElapsedTimer timer;
    timer.start();
    const THosts_Folder_Write_Result result = F_Write_Hosts_In_Folder(place, F_Hosts_Request_Section(cFolder_Request));
    EXPECT_EQ(result._Exit, TEnum_Hosts_Writer_Exit::hwe_Busy);
    EXPECT_FALSE(result._Reason.isEmpty());
    // The lower bound shows that the writer waited its 300 ms before giving up; the upper one
    // leaves room for a slow machine but catches a wait that ignores _Lock_Wait.
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(F_Read("hosts"), cFolder_Old_File);
    // Once the other writer is done, the lock is free again.
    ::close(held);
    EXPECT_EQ(F_Write_Hosts_In_Folder(place, F_Hosts_Request_Section(cFolder_Request))._Exit,
              TEnum_Hosts_Writer_Exit::hwe_Written);
}

TEST_F(Hosts_Folder_Write, An_Immutable_File_Or_Folder_Is_Named_Read_Only_And_Left_As_It_Is)
{
    // "." stands for the folder itself. Marked immutable, it lets no entry be made, renamed or
    // removed, even though the file in it is not marked.
    for (const char* marked : {"hosts", "."}) {
        TFolder test;
        test.P_Write("hosts", cFolder_Old_File);
        const int file = ::open(test.F_Path(marked).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(file, 0);
        int flags = 0;
        // Reads the present flags first and adds the mark to them, so that writing them back does
        // not clear the others.
        if (::ioctl(file, FS_IOC_GETFLAGS, &flags) != 0
            || (flags |= FS_IMMUTABLE_FL, ::ioctl(file, FS_IOC_SETFLAGS, &flags)) != 0) {
            ::close(file);
            GTEST_SKIP() << "files cannot be marked immutable here (it takes root on a file system that has the mark)";
        }
        const THosts_Folder_Write_Result result = test.F_Write();
        // The mark has to go before the TFolder is destroyed, since an immutable file or folder
        // cannot be deleted. Doing it before the checks keeps the clean-up independent of their
        // outcome.
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(file, FS_IOC_SETFLAGS, &flags);
        ::close(file);
        EXPECT_EQ(result._Exit, TEnum_Hosts_Writer_Exit::hwe_Read_Only)
            << marked << ": " << result._Reason.toStdString();
        EXPECT_TRUE(result._Reason.contains(QStringLiteral("immutable"))) << result._Reason.toStdString();
        EXPECT_EQ(test.F_Read("hosts"), cFolder_Old_File) << marked;
        EXPECT_EQ(test.F_Files(), QStringList{"hosts"}) << marked;
    }
}

}  // namespace
