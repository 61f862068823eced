/*
 * Checks file sizes and write times, name matching, folder listings, the newest file and a few
 * folder lookups, mostly against real files. The fixture makes a folder of its own, and its
 * helpers return full paths that are later compared with what the functions give back. Listings
 * are mostly compared as sets, so their order does not matter there. The tests at the end need no
 * files and work on path texts, the home folder and an environment variable.
 */
#include "core/file_functions.h"
#include "core/unix_time.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <utility>

namespace {
// A folder of the test in which files are made with a given size and write time.
class File_Functions : public ::testing::Test
{
protected:
    // The folder keeps its trailing "/", because names are simply appended to it.
    void SetUp() override
    {
        fd_Folder = vntest::F_Temp_Folder() + QStringLiteral("files/");
        ASSERT_TRUE(QDir().mkpath(fd_Folder));
    }

    // Writes xcSize bytes and returns the full path. Without a valid time, the file keeps the
    // moment it was written.
    QString F_Make_File(const QString& xcName, int xcSize, const QDateTime& xcWritten = QDateTime())
    {
        const QString d_file = fd_Folder + xcName;
        // A name such as "s1/1-Data.xml" needs its parent folder first.
        QDir().mkpath(QFileInfo(d_file).path());
        QFile file(d_file);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(xcSize, 'x'));
        if (xcWritten.isValid()) {
            // The bytes must reach the disk before the time is set. Written later, on closing,
            // they would move the write time to now.
            file.flush();
            EXPECT_TRUE(file.setFileTime(xcWritten, QFileDevice::FileModificationTime));
        }
        file.close();
        return d_file;
    }

    QString F_Make_Folder(const QString& xcName)
    {
        QDir().mkpath(fd_Folder + xcName);
        return fd_Folder + xcName;
    }

    static QSet<QString> F_Set(const QStringList& xcList) { return QSet<QString>(xcList.begin(), xcList.end()); }

    QString fd_Folder;
};

// Local times on one fixed day, so that files can be put in a known order.
QDateTime F_Moment(int xcHour, int xcMinute)
{
    return QDateTime(QDate(2013, 12, 19), QTime(xcHour, xcMinute));
}
}  // namespace

TEST_F(File_Functions, File_Size_Is_Zero_For_Missing_Files_And_Folders)
{
    // Only the file has a size to report. A folder gives 0 whatever the file system says about it,
    // and a missing path gives 0 instead of an error.
    EXPECT_EQ(F_File_Size(F_Make_File(QStringLiteral("five"), 5)), 5);
    EXPECT_EQ(F_File_Size(F_Make_Folder(QStringLiteral("folder"))), 0);
    EXPECT_EQ(F_File_Size(fd_Folder + QStringLiteral("missing")), 0);
}

TEST_F(File_Functions, File_UnixTime_Is_The_Local_Write_Time_Without_Milliseconds)
{
    // The 750 milliseconds lie past the half second, so cutting them off gives second 5 while
    // rounding would give 6.
    const QDateTime written(QDate(2013, 12, 19), QTime(14, 30, 5, 750));
    const QString d_file = F_Make_File(QStringLiteral("timed"), 1, written);
    EXPECT_EQ(F_File_UnixTime(d_file), F_UnixTime_From_DateTime(written));
    EXPECT_EQ(F_File_UnixTime(fd_Folder + QStringLiteral("missing")), 0);
}

TEST_F(File_Functions, A_Name_Is_Like_Prefix_Star_Suffix_Exactly_When_The_Folders_Name_Filter_Takes_It)
{
    // The names sit on the edges of the patterns. ".zip" fits "*.zip" with an empty star, and
    // "b.ZIP" differs only in case. "aba" starts with "ab" and ends with "ba", but is too short
    // for "ab*ba" because the two would overlap, whereas "abba" fits.
    for (const char* name : {"a.zip", ".zip", "b.ZIP", "a.zip.bak", "Velnor Host Manager", "velnor Host", "Velnor",
                             "Velnor x", ".backup-AbC123.ledger", ".backup-.ledger", ".backup.ledger", "aba", "abba",
                             "한글.zip"}) {
        F_Make_File(QString::fromUtf8(name), 1);
    }
    const QDir folder(fd_Folder);
    // Without Hidden the names starting with a dot would be missing from both lists and prove
    // nothing.
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks;
    for (const auto& [prefix, suffix] : {std::pair{"", ""}, {"", ".zip"}, {"Velnor ", ""}, {".backup-", ".ledger"},
                                         {"ab", "ba"}}) {
        const QString head = QString::fromUtf8(prefix);
        const QString tail = QString::fromUtf8(suffix);
        const QString like = head + QLatin1Char('*') + tail;
        QStringList names = folder.entryList(files);
        // Both lists come from the same folder with the same filters and sorting, so after the
        // removal they can be compared in order.
        names.removeIf([&](const QString& xcName) { return !F_Is_Name_Like(xcName, head, tail); });
        EXPECT_EQ(names, folder.entryList({like}, files)) << like.toStdString();
    }
}

TEST_F(File_Functions, Files_Matching_Prefix_And_Suffix_Leave_Out_Empty_Files_And_Folders)
{
    // Four names match, one of them only when case is ignored. The others each miss one condition:
    // content, suffix, prefix or being a file.
    const QString korean = F_Make_File(QStringLiteral("LANGUAGE_Korean.xml"), 10);
    const QString lower = F_Make_File(QStringLiteral("language_english.XML"), 10);
    const QString bracket = F_Make_File(QStringLiteral("LANGUAGE_[1].xml"), 10);
    const QString hidden = F_Make_File(QStringLiteral("LANGUAGE_.hidden.xml"), 10);
    F_Make_File(QStringLiteral("LANGUAGE_Empty.xml"), 0);
    F_Make_File(QStringLiteral("LANGUAGE_Korean.txt"), 10);
    F_Make_File(QStringLiteral("Other.xml"), 10);
    F_Make_Folder(QStringLiteral("LANGUAGE_Folder.xml"));

    // The folder may be given without its trailing "/".
    const QString d_folder = fd_Folder.chopped(1);
    EXPECT_EQ(F_Set(F_sList_For_Files(d_folder, QStringLiteral("LANGUAGE_"), QStringLiteral(".xml"))),
              QSet<QString>({korean, lower, bracket, hidden}));
    // "[" is an ordinary character of a name.
    EXPECT_EQ(F_sList_For_Files(d_folder, QStringLiteral("LANGUAGE_["), QStringLiteral(".xml")),
              QStringList({bracket}));
    // An empty prefix and suffix put no limit on the names, so the empty result comes from the
    // missing folder.
    EXPECT_TRUE(F_sList_For_Files(fd_Folder + QStringLiteral("missing"), QString(), QString()).isEmpty());
}

TEST_F(File_Functions, Files_In_Sub_Folders_Take_One_Level_And_Compare_The_Ending_Exactly)
{
    // Files directly in the folder and in its direct sub folders count, while "s1/deeper" is one
    // level too far. Unlike the listing above, "b-Data.XML" and "3-data.xml" are left out because
    // of their case.
    const QString top = F_Make_File(QStringLiteral("a-Data.xml"), 3);
    const QString in_sub = F_Make_File(QStringLiteral("s1/1-Data.xml"), 3);
    const QString in_other_sub = F_Make_File(QStringLiteral("s2/2-Data.xml"), 3);
    F_Make_File(QStringLiteral("b-Data.XML"), 3);
    F_Make_File(QStringLiteral("s1/empty-Data.xml"), 0);
    F_Make_File(QStringLiteral("s1/3-data.xml"), 3);
    F_Make_File(QStringLiteral("s1/deeper/4-Data.xml"), 3);
    F_Make_Folder(QStringLiteral("s3"));

    EXPECT_EQ(F_Set(F_sList_For_Files_In_Sub_Folders(fd_Folder, QString(), QStringLiteral("-Data.xml"))),
              QSet<QString>({top, in_sub, in_other_sub}));
}

TEST_F(File_Functions, Latest_File_Is_The_Newest_Strictly_After_The_Given_Age)
{
    // The newest file is made second of three, so neither the first nor the last one made is the
    // right answer.
    F_Make_File(QStringLiteral("old"), 1, F_Moment(10, 0));
    const QString newest = F_Make_File(QStringLiteral("new"), 1, F_Moment(12, 0));
    F_Make_File(QStringLiteral("middle"), 1, F_Moment(11, 0));
    // A folder written now is newer than every file, but folders do not count.
    F_Make_Folder(QStringLiteral("later_folder"));

    QString d_file;
    // Both variables go in and come out: the age is the limit a file must beat, and a newer file
    // replaces both. Starting from 0, each of these files qualifies.
    qint64 age = 0;
    P_Latest_File_In_Folder(fd_Folder, d_file, age);
    EXPECT_EQ(d_file, newest);
    EXPECT_EQ(age, F_UnixTime_From_DateTime(F_Moment(12, 0)));

    // Nothing newer than the given age: both stay.
    d_file = QStringLiteral("kept");
    // The age now equals the write time of "new". A comparison that accepted equal times would
    // replace the kept name.
    P_Latest_File_In_Folder(fd_Folder, d_file, age);
    EXPECT_EQ(d_file, QStringLiteral("kept"));
}

TEST(File_Functions_Folders, Included_Folder_Covers_The_Folder_And_Everything_Below_It)
{
    // One entry ends in a slash and the other does not, and both must cover their contents.
    const QStringList list = {QStringLiteral("/home/u/Music"), QStringLiteral("/data/Photos/")};
    // "Musical" begins with the listed name but is a different folder, so a bare comparison of
    // beginnings is not enough: the match has to end at a "/".
    const std::pair<const char*, bool> cases[] = {
        {"/home/u/Music/a/b/song.mp3", true},  // a file two levels below
        {"/home/u/Music/song.mp3", true},
        {"/home/u/Music", true},
        {"/home/u/Music/", true},
        {"/HOME/U/music/Song.mp3", true},  // case does not matter
        {"/home/u/Music/v1.0", true},      // taken as a file in the folder
        {"/home/u", false},                // the parent
        {"/home/u/Musical/song.mp3", false},
        {"/data/Photos/a.jpg", true},  // a file's folder is tested with its "/" first
        {"", false},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(F_Is_Included_Folder(list, QString::fromLatin1(path)), expected) << path;
    }
}

TEST(File_Functions_Folders, Documents_Folders_Lie_In_The_Home_With_A_Trailing_Slash)
{
    // The home folder is the temporary folder in these tests. The flag chooses between the user's
    // own and the shared documents.
    EXPECT_EQ(F_Documents_Folder(false), vntest::F_Temp_Folder() + QStringLiteral("Documents/"));
    EXPECT_EQ(F_Documents_Folder(true), vntest::F_Temp_Folder() + QStringLiteral("Public/"));
}

TEST(File_Functions_Folders, System_Folder_Follows_An_Absolute_Comspec)
{
    // qgetenv gives an empty value both for an unset and for an empty variable, so whether it was
    // set is remembered separately.
    const QByteArray saved = qgetenv("COMSPEC");
    const bool was_set = qEnvironmentVariableIsSet("COMSPEC");
    // Names of variables are case-sensitive on Unix, so COMSPEC could otherwise stand beside the
    // ComSpec set below and be found instead.
    qunsetenv("COMSPEC");
    // Only a value starting with "/" yields its folder. A bare name, a Windows path and an empty
    // value all fall back to "/etc".
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/system/cmd", "/opt/system"},
        {"cmd.exe", "/etc"},
        {"C:\\Windows\\System32\\cmd.exe", "/etc"},
        {"", "/etc"},
    };
    for (const auto& [value, expected] : cases) {
        // The name is looked up without regard to case.
        qputenv("ComSpec", value);
        EXPECT_EQ(F_System_Folder(), QString::fromLatin1(expected)) << value;
        // Removed after each case, so that the check after the loop sees no variable at all.
        qunsetenv("ComSpec");
    }
    EXPECT_EQ(F_System_Folder(), QStringLiteral("/etc"));
    // Setting it without this test would leave an empty variable where there was none.
    if (was_set) {
        qputenv("COMSPEC", saved);
    }
}
