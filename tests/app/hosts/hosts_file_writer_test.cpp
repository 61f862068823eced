/*
 * Runs the hosts file writer on real files in a temporary folder and checks the bytes on disk, the
 * messages shown and the note that the file is behind the list. The fixture points COMSPEC into
 * that folder before a test makes its writer, which keeps the system's own hosts file out of the
 * way. Refusals are real ones, from permission bits, file marks and mounts. Root goes past
 * permission bits, so saves that depend on them run without root's rights. What a case closes or
 * mounts has to be opened or unmounted again before the next one.
 */
#include "app/hosts/hosts_file_path.h"
#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_file_writer.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/words.h"
#include "tests/support/fake_platform.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"
#include "tests/support/without_root_rights.h"
#include "windows/statusbar/main_status_bar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The message for missing rights where nothing may write the file for this user: the cause is a word of the
// language file.
QString F_Rights_Message()
{
    // A function and not a constant, because F_Word reads the word table, which SetUp fills only
    // after the file's constants exist. The hosts file's path is not part of the text; callers
    // append it.
    return QStringLiteral("관리자 권한이 있어야 저장이 가능합니다.\r\n") + F_Word(QStringLiteral("WD2705"))
           + QStringLiteral("\r\n");
}
// A full disk and a file that no account may write are named in words of their own, without rights.
QString F_Disk_Full_Message()
{
    return F_Word(QStringLiteral("WD2721")) + QStringLiteral("\r\n");
}
QString F_Protected_Message()
{
    return F_Word(QStringLiteral("WD2720")) + QStringLiteral("\r\n");
}
// The sections below are built from these constants, so they have to stay above them: within one
// source file such objects are initialized from top to bottom.
const QByteArray cFile_Dashes = '#' + QByteArray(80, '-');
const QByteArray cFile_Closing_Line = "#\tEnd of the entries added by Velnor Host Manager\n";
const QByteArray cLocalhost = "127.0.0.1 localhost\n::1 localhost\n";
// The section the fixture's one entry gives.
const QByteArray cSection = cFile_Dashes + "\n#\tAdded by Velnor Host Manager : 2013-12-19 14:30:00\n" + cFile_Dashes
                            + "\n\n127.0.0.1             site.example\n" + cFile_Closing_Line;
// Has no closing line, so by itself it runs to the end of the file; cases that keep text below it
// add cFile_Closing_Line first.
const QByteArray cOld_Section = cFile_Dashes + "\n#\tAdded by Velnor Host Manager : yesterday\n" + cFile_Dashes
                                + "\n\n10.0.0.9             old.example\n";
// Without the write bit no file can be created, renamed or removed in the folder. Read and execute
// for others let the user without root's rights still enter it and reach the hosts file.
const QFile::Permissions cRead_Only_Folder =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions cOpen_Folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Points "Comspec" at a command interpreter in the test's folder, so the hosts file lies there too.
class Hosts_File_Writer : public ::testing::Test
{
protected:
    // Everything here has to be set before a test makes its writer: the path comes from COMSPEC,
    // the header's time from gNow_Text and the message texts from the word table. The entry's
    // domain carries a scheme and a slash, which are missing from the line expected in cSection.
    void SetUp() override
    {
        // The writer's note of the file as written lies in the program's data folder.
        vntest::P_Use_Temp_Core_Folder();
        fd_System = vntest::F_Temp_Folder() + QStringLiteral("Windows/system32/");
        ASSERT_TRUE(QDir().mkpath(fd_System + QStringLiteral("drivers/etc")));
        qputenv("COMSPEC", (fd_System + QStringLiteral("cmd.exe")).toUtf8());
        gNow_Text = QStringLiteral("2013-12-19 14:30:00");
        P_Set_Word_Table({{QStringLiteral("WD2705"), QStringLiteral("may not write")},
                          {QStringLiteral("WD2720"), QStringLiteral("immutable or read-only")},
                          {QStringLiteral("WD2721"), QStringLiteral("disk full")}});
        fEntry._IP = QStringLiteral("127.0.0.1");
        fEntry._Domain = QStringLiteral("http://site.example/");
        fEntry._Is_Use = true;
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion may leave the folder read-only, and then its
        // files could not be removed by an ordinary user.
        QFile::setPermissions(F_Etc(), cOpen_Folder);
        qunsetenv("COMSPEC");
    }

    QString F_Etc() const { return fd_System + QStringLiteral("drivers/etc"); }
    QString F_Hosts() const { return fd_System + QStringLiteral("drivers/etc/hosts"); }
    // The data folder, where the old bytes of a file rewritten in place are kept, open to the user the work runs as.
    static QString F_Data_Folder()
    {
        // The permission value has one hex digit each for owner, user, group and others, with 4
        // for read, 2 for write and 1 for execute, so 0x7777 opens the folder to everybody.
        // Without that, the user without root's rights could not put hosts.bak there.
        vntest::P_Use_Temp_Core_Folder();
        QDir().mkpath(gd_Program_Data_Folder);
        QFile::setPermissions(gd_Program_Data_Folder, QFile::Permissions(0x7777));
        return gd_Program_Data_Folder;
    }
    // Saves the entries without the rights of root; whether they were written.
    static bool F_Save_Without_Root_Rights(TvnHosts_File_Writer& xvWriter,
                                           const QList<const TData_Host_Manager*>& xcEntries)
    {
        // The result comes back through the captured variable, so the function has to run in this
        // process and end before the return. If it never runs, the save counts as not written.
        bool is_written = false;
        vntest::P_Run_Without_Root_Rights([&] { is_written = xvWriter.P_Save_Entries(xcEntries); });
        return is_written;
    }
    // The files in the hosts file's folder, hidden ones (a left temporary file) included.
    QStringList F_Etc_Files() const { return QDir(F_Etc()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QString fd_System;
    TData_Host_Manager fEntry;
};

// Where the hosts file stands when the entry is written.
enum class TPlace
{
    In_Its_Folder,
    Behind_A_Symbolic_Link,
    In_A_Read_Only_Folder_Writable_Itself,
};

// One row of the table test: without a value in _Old_File no file is made beforehand, which
// differs from an empty file. _Written is the whole file expected afterwards, at the link's target
// where there is a link.
struct THosts_File_Case
{
    const char* _Name;
    TPlace _Place;
    std::optional<QByteArray> _Old_File;
    QByteArray _Written;
};

}  // namespace

TEST(Hosts_File_Path, From_An_Absolute_Comspec_Else_The_System_File)
{
    // Only an absolute path by the rules of this system counts. A bare cmd.exe names no folder,
    // and a path with a drive letter is not absolute here, so both fall back to the system file,
    // as an empty value does.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("/opt/win/system32/cmd.exe"), QStringLiteral("/opt/win/system32/drivers/etc/hosts")},
        {QStringLiteral("cmd.exe"), QStringLiteral("/etc/hosts")},
        {QStringLiteral("C:\\Windows\\system32\\cmd.exe"), QStringLiteral("/etc/hosts")},
        {QString(), QStringLiteral("/etc/hosts")},
    };
    for (const auto& [comspec, expected] : cases) {
        qputenv("ComSpec", comspec.toUtf8());
        EXPECT_EQ(F_Hosts_File_Path(), expected) << comspec.toStdString();
        qunsetenv("ComSpec");
    }
    // After the loop the variable is not set at all, which is another case than the empty value in
    // the table.
    EXPECT_EQ(F_Hosts_File_Path(), QStringLiteral("/etc/hosts"));
}

TEST_F(Hosts_File_Writer, Writes_The_Sample_Block_And_The_Entries_When_There_Is_No_File)
{
    TvnHosts_File_Writer writer;
    EXPECT_EQ(writer.ad_Host_File(), F_Hosts());
    EXPECT_TRUE(writer.P_Save_Entries({&fEntry}));
    // The expected text comes from F_Hosts_File_Text, so this checks that the writer passes on "no
    // file" and the current time, not the wording itself.
    EXPECT_EQ(QString::fromUtf8(vntest::F_Read_File(F_Hosts())), F_Hosts_File_Text(std::nullopt, {&fEntry}, gNow_Text));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Hosts_File_Writer, Each_Case_Gives_The_Expected_File)
{
    const QByteArray other_tool = "# added by another tool\n10.1.1.1 nas\n";
    const THosts_File_Case cases[] = {
        {"a block below the section is kept", TPlace::In_Its_Folder,
         cLocalhost + cOld_Section + cFile_Closing_Line + other_tool, cLocalhost + cSection + other_tool},
        {"a section written before the closing line runs to the end of the file", TPlace::In_Its_Folder,
         cLocalhost + cOld_Section + other_tool, cLocalhost + cSection},
        {"a file without a section keeps all of it above", TPlace::In_Its_Folder, other_tool, other_tool + cSection},
        {"no file: the sample block and the active localhost lines", TPlace::In_Its_Folder, std::nullopt,
         F_Hosts_Sample_Comment_Block().toUtf8() + cLocalhost + cSection},
        {"a symbolic link is written through to its file", TPlace::Behind_A_Symbolic_Link, cLocalhost,
         cLocalhost + cSection},
        {"a link to a file not there yet creates that file", TPlace::Behind_A_Symbolic_Link, std::nullopt,
         F_Hosts_Sample_Comment_Block().toUtf8() + cLocalhost + cSection},
        {"a folder that refuses a new file: the file is rewritten in place",
         TPlace::In_A_Read_Only_Folder_Writable_Itself,
         cLocalhost + cOld_Section + cFile_Closing_Line + other_tool, cLocalhost + cSection + other_tool},
    };
    // The link's target lies outside the etc folder, so the check for left temporary files there
    // sees the link alone.
    const QString d_real = vntest::F_Temp_Folder() + QStringLiteral("real/hosts");
    ASSERT_TRUE(QDir().mkpath(vntest::F_Temp_Folder() + QStringLiteral("real")));
    for (const THosts_File_Case& c : cases) {
        SCOPED_TRACE(c._Name);
        // The case before may have left the folder read-only, and an ordinary user could then not
        // remove the file in it. Removing the hosts path takes away a link and not its target, so
        // the target is removed by itself.
        QFile::setPermissions(F_Etc(), cOpen_Folder);
        QFile::remove(F_Hosts());
        QFile::remove(d_real);
        const QString d_file = c._Place == TPlace::Behind_A_Symbolic_Link ? d_real : F_Hosts();
        if (c._Place == TPlace::Behind_A_Symbolic_Link) {
            // A relative link is resolved from the folder it lies in: four steps up from
            // Windows/system32/drivers/etc is the temporary folder, and real/hosts below it is
            // d_real. Without an old file the link points to nothing until the writer creates its
            // target.
            ASSERT_TRUE(QFile::link(QStringLiteral("../../../../real/hosts"), F_Hosts()));
        }
        if (c._Old_File) {
            ASSERT_TRUE(vntest::F_Write_File(d_file, *c._Old_File));
        }
        TvnHosts_File_Writer writer;
        bool is_written = false;
        if (c._Place == TPlace::In_A_Read_Only_Folder_Writable_Itself) {
            const QString d_data = F_Data_Folder();
            // The file may be written by everybody but its folder takes no new file, so replacing
            // the file by a renamed temporary one is ruled out and writing into it is the way
            // left.
            ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::Permissions(0x6666)));
            ASSERT_TRUE(QFile::setPermissions(F_Etc(), cRead_Only_Folder));
            is_written = F_Save_Without_Root_Rights(writer, {&fEntry});
            // Writing in place destroys the old content as it goes, so the old bytes are expected
            // in the data folder, equal to the file before the save.
            EXPECT_EQ(vntest::F_Read_File(d_data + QStringLiteral("hosts.bak")), *c._Old_File) << "the old bytes kept";
            EXPECT_EQ(QFile::permissions(F_Hosts()) & QFile::Permissions(0x6666), QFile::Permissions(0x6666));
        } else {
            is_written = writer.P_Save_Entries({&fEntry});
        }
        EXPECT_TRUE(is_written);
        EXPECT_EQ(vntest::F_Read_File(d_file), c._Written);
        // A writer that renamed a new file over the link would leave a plain file here, and the
        // real file would keep its old text.
        EXPECT_EQ(QFileInfo(F_Hosts()).isSymLink(), c._Place == TPlace::Behind_A_Symbolic_Link);
        EXPECT_EQ(F_Etc_Files(), QStringList{QStringLiteral("hosts")}) << "no temporary file is left";
        EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList());
        EXPECT_FALSE(writer.aIs_File_Behind());
    }
}

TEST_F(Hosts_File_Writer, Keeps_Foreign_Lines_And_The_File_Mode)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n::1 localhost\n"));
    // Owner read and write with group read is unlike the usual mode of a new file, so a
    // replacement that did not take over the old mode would show.
    ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    TvnHosts_File_Writer writer;
    ASSERT_TRUE(writer.P_Save_Entries({&fEntry}));
    fEntry._Is_Use = false;
    // The second save meets the section of the first and has to replace it, which is why "Added
    // by" may occur just once below.
    ASSERT_TRUE(writer.P_Save_Entries({&fEntry}));
    const QString text = QString::fromUtf8(vntest::F_Read_File(F_Hosts()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("127.0.0.1 localhost\n::1 localhost\n#---")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n# 127.0.0.1             site.example\n") + cFile_Closing_Line));
    EXPECT_EQ(text.count(QStringLiteral("Added by")), 1);
    // The mask drops the digit for the current user, which Qt derives from who runs the test and
    // which is not part of the file's stored mode.
    EXPECT_EQ(QFile::permissions(F_Hosts()) & ~QFile::Permissions(0x0F00), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(Hosts_File_Writer, A_Refused_Write_Shows_The_Rights_Warning_And_Leaves_The_Old_File)
{
    // Neither the folder nor the file may be written: there is no way in, and the old file stays whole.
    F_Data_Folder();
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n"));
    // Others may still read the file, so the save gets past reading the old text and is refused at
    // the writing.
    ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(F_Etc(), cRead_Only_Folder));
    TvnHosts_File_Writer writer;
    EXPECT_FALSE(F_Save_Without_Root_Rights(writer, {&fEntry}));
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), QByteArray("127.0.0.1 localhost\n"));
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{F_Rights_Message() + F_Hosts()});
    EXPECT_EQ(vntest::F_Messages().aShown().first()._Message_Type, TEnum_Message_Type::mt_Information);
    EXPECT_EQ(F_Etc_Files(), QStringList{QStringLiteral("hosts")});
    // The data folder was opened to this user at the start, so a copy could have been made; none
    // may be left when the file itself was never rewritten.
    EXPECT_FALSE(QFile::exists(gd_Program_Data_Folder + QStringLiteral("hosts.bak")));
}

TEST_F(Hosts_File_Writer, An_Unreadable_Old_File_Is_Not_Overwritten)
{
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "10.0.0.1 private\n"));
    // With the write bit alone the old text cannot be read. Going on as if there were no file
    // would lose the foreign line, so the save has to fail.
    ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::WriteOwner));
    TvnHosts_File_Writer writer;
    const bool is_written = F_Save_Without_Root_Rights(writer, {&fEntry});
    // The file has to be readable again before the check below, since the test itself may run as
    // an ordinary user.
    QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(is_written);
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), QByteArray("10.0.0.1 private\n"));
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{F_Rights_Message() + F_Hosts()});
}

TEST_F(Hosts_File_Writer, A_Missing_Folder_Is_Named_As_The_Cause_With_The_Hosts_Path)
{
    TvnHosts_File_Writer writer(vntest::F_Temp_Folder() + QStringLiteral("no/such/folder/hosts"));
    EXPECT_FALSE(writer.P_Save_Entries({}));
    // Another target file still names the hosts file in the message.
    EXPECT_FALSE(writer.P_Write_Hosts_Text(QStringLiteral("x"), vntest::F_Temp_Folder() + QStringLiteral("gone/x.txt")));
    // Both calls expect the same text, with the path of ad_Host_File at its end, although the
    // second one was to write another file.
    const QString message = QStringLiteral("저장하지 못했습니다 : %1\r\n").arg(QString::fromLocal8Bit(std::strerror(ENOENT)))
                            + writer.ad_Host_File();
    EXPECT_EQ(vntest::F_Messages().F_Texts(), (QStringList{message, message}));
}

TEST_F(Hosts_File_Writer, The_Message_Names_The_Cause)
{
    const TvnHosts_File_Writer writer;
    const auto other = [](const QString& xcCause) { return QStringLiteral("저장하지 못했습니다 : ") + xcCause + "\r\n"; };
    // Codes with the same remedy share a text: EPERM reads like EACCES, and EDQUOT like ENOSPC.
    // Others are shown in the system's words. No hosts file was made here, and EROFS then stays a
    // plain system text; on a real read-only mount the next test expects the protected message.
    const struct
    {
        const char* _Cause;
        int _Code;
        QString _Text;
    } cases[] = {
        {"no rights", EACCES, F_Rights_Message()},
        {"an operation not permitted", EPERM, F_Rights_Message()},
        {"a full disk", ENOSPC, F_Disk_Full_Message()},
        {"the user's disk quota used up", EDQUOT, F_Disk_Full_Message()},
        {"a read-only file system", EROFS, other(QString::fromLocal8Bit(std::strerror(EROFS)))},
        {"a failing disk", EIO, other(QString::fromLocal8Bit(std::strerror(EIO)))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writer.F_Failure_Text(EFile_Error(QStringLiteral("any"), c._Code)), c._Text + F_Hosts()) << c._Cause;
    }
    // An error without a system cause is named by its own text.
    EXPECT_EQ(writer.F_Failure_Text(EvnError(QStringLiteral("database is locked"))),
              other(QStringLiteral("database is locked")) + F_Hosts());
}

TEST_F(Hosts_File_Writer, A_File_No_Account_May_Write_Is_Named_As_Such_And_Asks_For_No_Password)
{
    // Root meets the same refusal as a user here: EPERM from a marked file, EROFS from a read-only mount.
    struct TCase
    {
        const char* _Name;
        std::function<bool()> _Protect;  // false: this system cannot protect the file so (the case is left out)
        std::function<void()> _Release;
    };
    // Sets the file's immutable and append-only marks to the mark alone; whether it could.
    const auto set_Mark = [this](int xcMark) {
        // Reading rights are enough to open the file for its marks, and this matters for the
        // release: an immutable file could not be opened for writing to clear them.
        const int descriptor = ::open(QFile::encodeName(F_Hosts()).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            return false;
        }
        int marks = 0;
        bool is_Set = ::ioctl(descriptor, FS_IOC_GETFLAGS, &marks) == 0;
        // Both marks are cleared before the wanted one is set, and the file's other flags stay as
        // read. With 0 the file is simply released.
        marks = (marks & ~(FS_IMMUTABLE_FL | FS_APPEND_FL)) | xcMark;
        // If the flags could not be read, marks does not hold the file's flags, so nothing is
        // written back.
        is_Set = is_Set && ::ioctl(descriptor, FS_IOC_SETFLAGS, &marks) == 0;
        ::close(descriptor);
        return is_Set;
    };
    const QByteArray old_File = "127.0.0.1 localhost\n";
    const TCase cases[] = {
        {"immutable", [&] { return set_Mark(FS_IMMUTABLE_FL); }, [&] { set_Mark(0); }},
        {"append-only", [&] { return set_Mark(FS_APPEND_FL); }, [&] { set_Mark(0); }},
        {"a read-only mount",
         [&] {
             // The new mount hides the folder's content, so the file is written again inside it,
             // and this has to happen before the remount makes it read-only. The release detaches
             // the mount, and the file written before it shows again.
             return ::mount("tmpfs", QFile::encodeName(F_Etc()).constData(), "tmpfs", 0, "size=64k") == 0
                    && vntest::F_Write_File(F_Hosts(), old_File)
                    && ::mount(nullptr, QFile::encodeName(F_Etc()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                               nullptr) == 0;
         },
         [&] { ::umount2(QFile::encodeName(F_Etc()).constData(), MNT_DETACH); }},
    };
    int run = 0;
    for (const TCase& test_Case : cases) {
        vntest::F_Messages().P_Reset();
        vntest::F_Fake_Platform().P_Reset();
        // With a hosts writer present a password could be asked for, so the empty list of requests
        // checked below means that the save chose not to ask.
        vntest::F_Fake_Platform().aIs_Hosts_Writer_There = true;
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), old_File));
        const bool is_Protected = test_Case._Protect();
        // Set before the result is looked at, so that a half-done protection, such as a mount
        // whose remount failed, is undone too. It runs at the end of each pass, which lets the
        // next one write the file again.
        const auto release = qScopeGuard(test_Case._Release);
        if (!is_Protected) {
            continue;
        }
        ++run;
        TvnHosts_File_Writer writer;
        // Three ways in are tried: as the user running the test, without root's rights, and as
        // memo text. Each has to end in the same message, hence the three equal texts expected
        // below.
        EXPECT_FALSE(writer.P_Save_Entries({&fEntry})) << test_Case._Name;
        EXPECT_FALSE(F_Save_Without_Root_Rights(writer, {&fEntry})) << test_Case._Name;
        EXPECT_FALSE(writer.P_Write_Hosts_Text(QStringLiteral("by hand\n"))) << test_Case._Name;
        EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList(3, F_Protected_Message() + F_Hosts())) << test_Case._Name;
        EXPECT_TRUE(vntest::F_Fake_Platform().aHosts_Requests.isEmpty()) << test_Case._Name << ": no password asked";
        EXPECT_TRUE(writer.aIs_File_Behind()) << test_Case._Name;
        EXPECT_EQ(vntest::F_Read_File(F_Hosts()), old_File) << test_Case._Name;
    }
    // If no protection could be set up, nothing was checked, and a pass would say otherwise.
    if (run == 0) {
        GTEST_SKIP() << "this user can neither mark a file nor mount a file system";
    }
}

TEST_F(Hosts_File_Writer, A_Full_Disk_Is_Named_And_Leaves_The_Old_File)
{
    // Covers the folder with a file system of 64 KB, so the disk is really full. Mounting needs
    // rights that an ordinary user lacks, hence the skip.
    if (::mount("tmpfs", QFile::encodeName(F_Etc()).constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "this user may not mount a small file system";
    }
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), "127.0.0.1 localhost\n"));
    // Each line takes 9 characters of IP, 13 blanks, 12 of domain and a line feed, 35 bytes; 4000
    // of them make 140000, more than twice the 65536 bytes there are. The deque owns the entries
    // and must outlive the list of pointers.
    std::deque<TData_Host_Manager> entries(4000, fEntry);
    QList<const TData_Host_Manager*> list;
    for (const TData_Host_Manager& entry : entries) {
        list.append(&entry);
    }
    TvnHosts_File_Writer writer;
    const bool is_written = writer.P_Save_Entries(list);
    // The file and the folder's list are read while the mount stands; after it is detached the
    // same paths lead to the folder beneath. The checks come last.
    const QByteArray after = vntest::F_Read_File(F_Hosts());
    const QStringList files = F_Etc_Files();
    ::umount2(QFile::encodeName(F_Etc()).constData(), MNT_DETACH);
    EXPECT_FALSE(is_written);
    EXPECT_EQ(after, QByteArray("127.0.0.1 localhost\n"));
    EXPECT_EQ(files, QStringList{QStringLiteral("hosts")});
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{F_Disk_Full_Message() + F_Hosts()});
    EXPECT_EQ(vntest::F_Messages().aShown().first()._Message_Type, TEnum_Message_Type::mt_Information);
}

TEST_F(Hosts_File_Writer, The_Status_Bar_Says_The_File_Is_Behind_Until_A_Write_Succeeds)
{
    QWidget form;
    auto* bar = new TvnStatusBar_Main(&form);
    bar->P_Prepare();
    // The writer is handed no status bar in this test, so the bar is made known through the global
    // before the first save.
    gvnStatusBar_Main = bar;
    const QString d_etc_moved = fd_System + QStringLiteral("drivers/etc.moved");
    TvnHosts_File_Writer writer;
    ASSERT_TRUE(writer.P_Save_Entries({&fEntry}));
    // The panel is made only when there is something to say, so callers have to expect null until
    // a first failure.
    EXPECT_EQ(writer.avnBehind_Panel(), nullptr) << "nothing to say while the file follows the list";

    // Moving the folder away makes the save fail for root as well, so this test needs no change of
    // rights. The old file goes along and is back in its place after the second rename.
    ASSERT_TRUE(QDir().rename(F_Etc(), d_etc_moved));
    EXPECT_FALSE(writer.P_Save_Entries({&fEntry}));
    EXPECT_TRUE(writer.aIs_File_Behind());
    ASSERT_NE(writer.avnBehind_Panel(), nullptr);
    EXPECT_TRUE(writer.avnBehind_Panel()->Visible());
    EXPECT_EQ(writer.avnBehind_Panel()->Text(), QStringLiteral("hosts 파일이 목록보다 뒤처져 있습니다"));
    // The hint's clearing does not take the note away.
    bar->P_Clear_Hint(true);
    EXPECT_TRUE(writer.avnBehind_Panel()->Visible());

    ASSERT_TRUE(QDir().rename(d_etc_moved, F_Etc()));
    EXPECT_TRUE(writer.P_Save_Entries({&fEntry}));
    EXPECT_FALSE(writer.aIs_File_Behind());
    // After a success the panel stays and is hidden, unlike at the start, when there was none.
    EXPECT_FALSE(writer.avnBehind_Panel()->Visible());
}

TEST_F(Hosts_File_Writer, Memo_Text_Goes_Unchanged_To_The_Chosen_File)
{
    const TvnHosts_File_Writer writer;
    const QString d_other = vntest::F_Temp_Folder() + QStringLiteral("hosts copy.txt");
    EXPECT_TRUE(writer.P_Write_Hosts_Text(QStringLiteral("edited by hand\n"), d_other));
    EXPECT_EQ(vntest::F_Read_File(d_other), QByteArray("edited by hand\n"));
    // The chosen path replaces the default target for this call, so no hosts file may appear
    // beside the copy.
    EXPECT_FALSE(QFile::exists(F_Hosts()));
}

// Between two rewrites the writer keeps the lines around its section as it wrote them; whatever another program
// did to the file meanwhile must still be kept by the next rewrite.
TEST_F(Hosts_File_Writer, Another_Programs_Edit_Between_Two_Rewrites_Is_Kept)
{
    const QByteArray above = "127.0.0.1 localhost\n";
    const QByteArray below = "# another tool\n10.1.1.1 nas\n";
    struct TEdit_Case
    {
        const char* _Name;
        std::function<void(const QString& xcd_File)> _Edit;
        QByteArray _Above;
        QByteArray _Below;
    };
    // Opening for reading and writing does not truncate, so the same file is changed from its
    // start and not replaced by a new one. The resize would cut off a rest if the new bytes were
    // fewer.
    const auto rewrite_In_Place = [](const QString& xcd_File, const QByteArray& xcFrom, const QByteArray& xcTo) {
        QByteArray bytes = vntest::F_Read_File(xcd_File);
        bytes.replace(xcFrom, xcTo);
        QFile file(xcd_File);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(bytes);
        file.resize(bytes.size());
    };
    // The edits in place swap text of equal length, such as localhost for localhosT, so neither
    // the size nor the file's identity tells of them. A writer that trusted its kept lines on
    // those signs would put the old text back. The file put in place of the old one has no
    // section, so all of it belongs above and nothing below.
    const TEdit_Case cases[] = {
        {"nothing changed", [](const QString&) {}, above, below},
        {"the same size, in place, above the section",
         [&](const QString& xcd_File) { rewrite_In_Place(xcd_File, "localhost", "localhosT"); },
         "127.0.0.1 localhosT\n", below},
        {"the same size, in place, below the section",
         [&](const QString& xcd_File) { rewrite_In_Place(xcd_File, "10.1.1.1", "10.2.2.2"); }, above,
         "# another tool\n10.2.2.2 nas\n"},
        {"the file replaced by another",
         [&](const QString& xcd_File) {
             QFile::remove(xcd_File);
             ASSERT_TRUE(vntest::F_Write_File(xcd_File, "10.9.9.9 other\n"));
         },
         "10.9.9.9 other\n", QByteArray()},
    };
    // The writer knows the lines around the section from its own rewrite, or from the file read when the list was
    // loaded.
    for (const bool is_Prepared : {false, true}) {
        for (const TEdit_Case& edit : cases) {
            const std::string name = std::string(edit._Name) + (is_Prepared ? ", prepared at a load" : ", after a rewrite");
            // Each pass starts from the same file and a new writer, so nothing known from an
            // earlier edit can help or spoil this one.
            ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), above + cOld_Section + cFile_Closing_Line + below));
            TvnHosts_File_Writer writer;
            if (is_Prepared) {
                // Notes the sides without a rewrite, so the edit meets the old section; on the
                // other path it meets the section just written. Both have to end in the same file.
                writer.P_Note_File_Sides();
            } else {
                ASSERT_TRUE(writer.P_Save_Records({&fEntry})) << name;
            }
            edit._Edit(F_Hosts());
            ASSERT_TRUE(writer.P_Save_Records({&fEntry})) << name;
            EXPECT_EQ(vntest::F_Read_File(F_Hosts()), edit._Above + cSection + edit._Below) << name;
        }
    }
}

// A rewrite that fails leaves nothing behind: the next one writes every line of the list as it then stands, and the
// lines' places are known only after a rewrite that was written.
TEST_F(Hosts_File_Writer, A_Failed_Rewrite_Writes_Every_Line_Of_The_List_The_Next_Time)
{
    F_Data_Folder();
    TData_Host_Manager second = fEntry;
    second._Domain = QStringLiteral("second.example");
    TvnHosts_File_Writer writer;
    // Takes the entries in the file's order, which is the reverse of the list's: the last record
    // saved stands first. Saving fEntry and then second therefore gives second's line above
    // fEntry's.
    const auto section_Of = [](const TData_Host_Manager& xcFirst, const TData_Host_Manager& xcSecond) {
        return F_Hosts_Entry_Line_Bytes(xcFirst) + F_Hosts_Entry_Line_Bytes(xcSecond);
    };
    ASSERT_TRUE(writer.P_Save_Records({&fEntry, &second}));
    EXPECT_TRUE(vntest::F_Read_File(F_Hosts()).contains(section_Of(second, fEntry)));
    EXPECT_TRUE(writer.aHas_Line_Places());

    ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(F_Etc(), cRead_Only_Folder));
    // Starts as true, so the assertion below also fails if the save was never run.
    bool is_written = true;
    // The list changed: a file that held these entries already would need no write at all.
    vntest::P_Run_Without_Root_Rights([&] { is_written = writer.P_Save_Records({&second, &fEntry}); });
    ASSERT_FALSE(is_written);
    EXPECT_FALSE(writer.aHas_Line_Places()) << "no places of lines that were not written";
    QFile::setPermissions(F_Etc(), cOpen_Folder);
    // Both modes are opened again, the folder's and the file's, so that the next save can succeed
    // for an ordinary user too.
    QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{F_Rights_Message() + F_Hosts()});
    vntest::F_Messages().P_Reset();

    TData_Host_Manager changed = second;
    changed._Is_Use = !changed._Is_Use;
    // The order is that of the first save and one entry differs, while the file still holds the
    // first save's lines. Finding the changed line there shows that the failed order in between
    // left no mark on what is written.
    ASSERT_TRUE(writer.P_Save_Records({&fEntry, &changed}));
    EXPECT_TRUE(vntest::F_Read_File(F_Hosts()).contains(section_Of(changed, fEntry)));
    EXPECT_TRUE(writer.aHas_Line_Places());
}
