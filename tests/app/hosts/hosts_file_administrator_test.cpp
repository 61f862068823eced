// A hosts file that this user may not write: the entries go to the privileged writer (a fake platform answers as
// it would, when the test ends the write), and each answer is shown in words naming its real cause while nothing is
// lost. One write waits at a time; a rewrite asked for meanwhile is told to the owner when it ends.

#include "app/hosts/hosts_file_text.h"
#include "app/hosts/hosts_file_writer.h"
#include "app/hosts/hosts_left_out_notice.h"
#include "core/globals.h"
#include "core/language_files.h"
#include "core/words.h"
#include "tests/app/hosts/hosts_test_texts.h"
#include "tests/support/fake_platform.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"
#include "tests/support/without_root_rights.h"

#include <QDir>
#include <QFile>
#include <deque>
#include <gtest/gtest.h>

namespace {

using enum TEnum_Hosts_Write_Result;

// Korean for "Saving requires administrator rights." It opens the messages whose cause has to do
// with those rights; refused, busy, read-only and disk full go without it.
const QString cFirst_Sentence = QStringLiteral("관리자 권한이 있어야 저장이 가능합니다.\r\n");
// The part of the hosts file that is not the program's own. It must come through each write
// unchanged, with the program's section after it.
const QByteArray cAdministrator_Above = "127.0.0.1 localhost\n";
// Without a write bit on the folder, no file can be created, renamed or removed in it. The bits
// for others let a user who is not the owner still enter the folder and read the hosts file.
const QFile::Permissions cRead_Only = QFile::ReadOwner | QFile::ReadOther | QFile::ExeOwner | QFile::ExeOther;
// Gives the owner full access again, which the tests need whenever they put a hosts file in place
// themselves.
const QFile::Permissions cOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Each test gets a hosts file of its own in a temporary folder, locked against the user the saves
// run as. A save then leaves a request with the fake platform, where it waits until the test calls
// F_End_Hosts_Write with the answer it wants to try.
class Hosts_File_Administrator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The writer's note of the file as written lies in the program's data folder.
        vntest::P_Use_Temp_Core_Folder();
        fd_Etc = vntest::F_Temp_Folder() + QStringLiteral("Windows/system32/drivers/etc");
        ASSERT_TRUE(QDir().mkpath(fd_Etc));
        // TvnHosts_File_Writer is given no path. COMSPEC names a cmd.exe in the same system32
        // folder that holds drivers/etc, so that the writer comes to the test's hosts file and not
        // to the machine's.
        qputenv("COMSPEC", (vntest::F_Temp_Folder() + QStringLiteral("Windows/system32/cmd.exe")).toUtf8());
        // The time goes into the request and into the section written to the file, so it has to
        // stand still for the bytes to be compared.
        gNow_Text = QStringLiteral("2013-12-19 14:30:00");
        // A short text of its own for each cause, so that a message with the wrong cause cannot
        // pass. Where the text has %1, the detail from the writer's answer goes in.
        P_Set_Word_Table({{QStringLiteral("WD2701"), QStringLiteral("cancelled")},
                          {QStringLiteral("WD2702"), QStringLiteral("not allowed")},
                          {QStringLiteral("WD2703"), QStringLiteral("no agent")},
                          {QStringLiteral("WD2704"), QStringLiteral("refused: %1")},
                          {QStringLiteral("WD2705"), QStringLiteral("may not write")},
                          {QStringLiteral("WD2706"), QStringLiteral("cannot start: %1")},
                          {QStringLiteral("WD2720"), QStringLiteral("immutable or read-only")},
                          {QStringLiteral("WD2721"), QStringLiteral("disk full")},
                          {QStringLiteral("WD2722"), QStringLiteral("busy")}});
        // The scheme and the slash are there on purpose: the file and the request must hold plain
        // site.example.
        fEntry._IP = QStringLiteral("10.0.0.1");
        fEntry._Domain = QStringLiteral("http://site.example/");
        fEntry._Is_Use = true;
        fOther._IP = QStringLiteral("10.0.0.2");
        fOther._Domain = QStringLiteral("other.example");
        // Neither the folder nor the file may be written by the user the saves run as.
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cAdministrator_Above));
        // The file is written first, then locked, and the folder last; once the folder is closed,
        // no new file could be made in it.
        ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::ReadOther));
        ASSERT_TRUE(QFile::setPermissions(fd_Etc, cRead_Only));
        F_Platform_Fake().aIs_Hosts_Writer_There = true;
    }
    void TearDown() override
    {
        // A folder without its write bit would keep its files from being removed, so it is opened
        // again for whatever clears the temporary folder. COMSPEC goes too, as it would otherwise
        // hold for the tests that follow.
        QFile::setPermissions(fd_Etc, cOpen);
        qunsetenv("COMSPEC");
    }

    QString F_Hosts() const { return fd_Etc + QStringLiteral("/hosts"); }
    static vntest::TFake_Platform& F_Platform_Fake() { return vntest::F_Fake_Platform(); }
    static bool F_Save(TvnHosts_File_Writer& xvWriter, const QList<const TData_Host_Manager*>& xcEntries)
    {
        bool is_written = false;
        // Root may write whatever the permission bits say, so the save has to run without those
        // rights for the lock to count. The result comes back through the captured variable, which
        // needs the helper to run the function in this process and to end before it returns.
        vntest::P_Run_Without_Root_Rights([&] { is_written = xvWriter.P_Save_Entries(xcEntries); });
        return is_written;
    }
    // The file as the writer makes it for the entries (in list order).
    static QByteArray F_File_For(const QList<const TData_Host_Manager*>& xcEntries)
    {
        // Takes gNow_Text as it is at the moment of the call, so a test that changes the time has
        // to do so before or after this call with care.
        return cAdministrator_Above + F_Hosts_Section(xcEntries, gNow_Text).toUtf8();
    }

    QString fd_Etc;
    TData_Host_Manager fEntry;
    TData_Host_Manager fOther;
};

TEST_F(Hosts_File_Administrator, Each_Answer_Of_The_Writer_Is_Shown_In_Words_Of_Its_Own_And_Nothing_Is_Lost)
{
    struct TCase
    {
        const char* _Name;
        TRecord_Hosts_Write _Answer;
        QString _Text;  // empty: written, no message
    };
    // The second part of an answer is the writer's detail. It reaches the user only for a refusal
    // and for a failed start; for the other causes it must not turn up in the text, as with
    // "Request dismissed", where the message says just "cancelled".
    const TCase cases[] = {
        {"written", {hwr_Written, QString()}, QString()},
        {"cancelled", {hwr_Cancelled, QStringLiteral("Request dismissed")}, cFirst_Sentence + "cancelled"},
        {"not authorised or a wrong password", {hwr_Not_Authorised, QStringLiteral("Not authorized")},
         cFirst_Sentence + "not allowed"},
        {"no authentication agent", {hwr_No_Agent, QString()}, cFirst_Sentence + "no agent"},
        // Causes that no rights would mend say nothing of rights.
        {"refused by the writer", {hwr_Refused, QStringLiteral("the file has another owner")},
         QStringLiteral("refused: the file has another owner")},
        {"busy", {hwr_Busy, QStringLiteral("the lock was held past 10 s")}, QStringLiteral("busy")},
        {"immutable or read-only", {hwr_Read_Only, QStringLiteral("renaming: Operation not permitted")},
         QStringLiteral("immutable or read-only")},
        {"disk full", {hwr_Disk_Full, QStringLiteral("writing: No space left on device")}, QStringLiteral("disk full")},
        {"pkexec failed to start", {hwr_Not_Available, QStringLiteral("Permission denied")},
         cFirst_Sentence + "cannot start: Permission denied"},
    };
    for (const TCase& test_Case : cases) {
        // The case before may have changed the file, so it is put back to the administrator's
        // line. This needs the folder open for a moment; it must be locked again before the save,
        // or the writer could write the file itself.
        ASSERT_TRUE(QFile::setPermissions(fd_Etc, cOpen));
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cAdministrator_Above));
        ASSERT_TRUE(QFile::setPermissions(fd_Etc, cRead_Only));
        // Messages and requests live outside the loop, and the checks below count those of one
        // case.
        vntest::F_Messages().P_Reset();
        F_Platform_Fake().aHosts_Requests.clear();
        TvnHosts_File_Writer writer;
        QList<bool> told;
        // Set before the save, so that the end of the write finds it. The two flags say whether
        // the entries were written and whether another save was asked for while this one waited.
        writer.P_Set_On_Waited_Save_End([&](bool xcIs_Written, bool xcIs_Asked_Meanwhile) {
            told = {xcIs_Written, xcIs_Asked_Meanwhile};
        });
        // False means not written yet and is no failure by itself: aIs_Waiting_For_Administrator
        // tells the two apart, and no message may appear so far.
        EXPECT_FALSE(F_Save(writer, {&fEntry})) << test_Case._Name << ": nothing is written before the end";
        EXPECT_TRUE(writer.aIs_Waiting_For_Administrator()) << test_Case._Name;
        EXPECT_TRUE(writer.aIs_File_Behind()) << test_Case._Name << ": behind while the write waits";
        EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty()) << test_Case._Name;
        // The fake platform ends the waiting write with this answer and returns true because there
        // was one to end. With hwr_Written the hosts file is changed as well, which the check of
        // its bytes relies on.
        ASSERT_TRUE(F_Platform_Fake().F_End_Hosts_Write(test_Case._Answer)) << test_Case._Name;

        const bool is_written = test_Case._Text.isEmpty();
        EXPECT_FALSE(writer.aIs_Waiting_For_Administrator()) << test_Case._Name;
        EXPECT_EQ(told, (QList<bool>{is_written, false})) << test_Case._Name;
        EXPECT_EQ(writer.aIs_File_Behind(), !is_written) << test_Case._Name;
        // One request, whatever the answer: a failed write is not tried again by itself, which
        // would ask for the password once more.
        EXPECT_EQ(F_Platform_Fake().aHosts_Requests.size(), 1) << test_Case._Name;
        if (is_written) {
            EXPECT_EQ(vntest::F_Read_File(F_Hosts()), F_File_For({&fEntry})) << test_Case._Name;
            EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty()) << test_Case._Name;
            continue;
        }
        // A failed write must leave the file as it was, byte for byte.
        EXPECT_EQ(vntest::F_Read_File(F_Hosts()), cAdministrator_Above) << test_Case._Name;
        ASSERT_EQ(vntest::F_Messages().aShown().size(), 1) << test_Case._Name;
        const TRecord_Message& message = vntest::F_Messages().aShown().first();
        // The cause comes first and the path of the file on a line of its own after it. A
        // cancelled write thus gives three lines: the sentence on rights, "cancelled" and the
        // path.
        EXPECT_EQ(message._Text, test_Case._Text + QStringLiteral("\r\n") + F_Hosts()) << test_Case._Name;
        // A notice with its one button.
        EXPECT_EQ(message._Message_Type, TEnum_Message_Type::mt_Information) << test_Case._Name;
        EXPECT_EQ(message._Button_Type, TEnum_Message_Button_Type::bt_OK) << test_Case._Name;
    }
}

TEST_F(Hosts_File_Administrator, A_Writer_That_Cannot_Start_Is_Named_At_Once_With_The_Rights_It_Lacks)
{
    // With no privileged writer to turn to, nothing can wait: the message comes during the save
    // itself, without any call of F_End_Hosts_Write, and the file stays behind.
    F_Platform_Fake().aIs_Hosts_Writer_There = false;
    TvnHosts_File_Writer writer;
    EXPECT_FALSE(F_Save(writer, {&fEntry}));
    EXPECT_FALSE(writer.aIs_Waiting_For_Administrator());
    EXPECT_TRUE(writer.aIs_File_Behind());
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{cFirst_Sentence + "may not write\r\n" + F_Hosts()});
}

TEST_F(Hosts_File_Administrator, One_Write_Waits_At_A_Time_And_A_Rewrite_Asked_Meanwhile_Is_Told_When_It_Ends)
{
    TvnHosts_File_Writer writer;
    QList<QList<bool>> told;
    writer.P_Set_On_Waited_Save_End(
        [&](bool xcIs_Written, bool xcIs_Asked_Meanwhile) { told.append({xcIs_Written, xcIs_Asked_Meanwhile}); });
    EXPECT_FALSE(F_Save(writer, {&fEntry}));
    // These two saves come while the first one waits. Their entries are not kept for later; all
    // that remains is the mark that something was asked meanwhile.
    EXPECT_FALSE(F_Save(writer, {&fEntry, &fOther}));
    EXPECT_FALSE(F_Save(writer, {&fOther}));
    EXPECT_EQ(F_Platform_Fake().aHosts_Requests.size(), 1) << "the rewrites asked meanwhile start nothing";
    EXPECT_EQ(F_Platform_Fake().F_Waiting_Hosts_Writes(), 1);
    ASSERT_TRUE(F_Platform_Fake().F_End_Hosts_Write({hwr_Written, QString()}));
    // One call for three saves. The first flag speaks of the write that ended, the second tells
    // the owner to save again.
    EXPECT_EQ(told, (QList<QList<bool>>{{true, true}}));
    EXPECT_TRUE(writer.aIs_File_Behind()) << "the file lacks what was asked meanwhile";
    // The owner rewrites from the list as it then stands: a write of its own.
    EXPECT_FALSE(F_Save(writer, {&fOther}));
    EXPECT_EQ(F_Platform_Fake().aHosts_Requests.size(), 2);
    ASSERT_TRUE(F_Platform_Fake().F_End_Hosts_Write({hwr_Written, QString()}));
    EXPECT_EQ(told.last(), (QList<bool>{true, false}));
    EXPECT_FALSE(writer.aIs_File_Behind());
    // The file holds what the last save gave it: fOther alone, without fEntry from the first
    // write.
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), F_File_For({&fOther}));
}

TEST_F(Hosts_File_Administrator, A_Writer_Dropped_While_It_Waits_Hears_Nothing_Of_The_End)
{
    // Declared outside the block because the callback refers to it, and it has to outlive the
    // writer to be checked afterwards.
    bool is_Told = false;
    {
        TvnHosts_File_Writer writer;
        writer.P_Set_On_Waited_Save_End([&](bool, bool) { is_Told = true; });
        EXPECT_FALSE(F_Save(writer, {&fEntry}));
        EXPECT_EQ(F_Platform_Fake().F_Waiting_Hosts_Writes(), 1);
    }
    EXPECT_EQ(F_Platform_Fake().F_Waiting_Hosts_Writes(), 0) << "the run was dropped with its writer";
    // Returns false because no write is waiting any more; the answer hwr_Written therefore changes
    // no file either.
    EXPECT_FALSE(F_Platform_Fake().F_End_Hosts_Write({hwr_Written, QString()}));
    EXPECT_FALSE(is_Told);
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), cAdministrator_Above);
}

TEST_F(Hosts_File_Administrator, A_Change_After_A_Cancelled_One_Writes_Every_Entry)
{
    TvnHosts_File_Writer writer;
    EXPECT_FALSE(F_Save(writer, {&fEntry}));
    ASSERT_TRUE(F_Platform_Fake().F_End_Hosts_Write({hwr_Cancelled, QString()}));
    EXPECT_TRUE(writer.aIs_File_Behind());
    // The cancelled save left fEntry out of the file, so the next one has to bring the full list
    // and not just the newly added fOther.
    EXPECT_FALSE(F_Save(writer, {&fEntry, &fOther}));
    ASSERT_TRUE(F_Platform_Fake().F_End_Hosts_Write({hwr_Written, QString()}));
    EXPECT_FALSE(writer.aIs_File_Behind());
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), F_File_For({&fEntry, &fOther}));
}

TEST_F(Hosts_File_Administrator, The_Writer_Gets_The_Entries_That_The_Program_Would_Write_Itself)
{
    fOther._Is_Use = false;
    fOther._Domain = QStringLiteral("https://한국.example/");
    TvnHosts_File_Writer writer;
    EXPECT_FALSE(F_Save(writer, {&fEntry, &fOther}));
    ASSERT_TRUE(F_Platform_Fake().F_End_Hosts_Write({hwr_Written, QString()}));
    ASSERT_EQ(F_Platform_Fake().aHosts_Requests.size(), 1);
    // After the heading, the time and the count comes a line for each entry: 1 or 0 for in use or
    // not, the IP and the bare name. The entries go in reverse list order, so fOther, the last in
    // the list, stands first. Its Korean name is in the ASCII form.
    EXPECT_EQ(F_Platform_Fake().aHosts_Requests.first(),
              "velnor-hosts-request 1\ntime 2013-12-19 14:30:00\ncount 2\n"
              "0 10.0.0.2 xn--3e0b707e.example\n1 10.0.0.1 site.example\n");
    // The same bytes as the program's own writer gives when it may write the file.
    const QByteArray by_Writer = vntest::F_Read_File(F_Hosts());
    // Read the privileged result first, then put the file back to its starting state and make it
    // writable. Both writers thus begin with the same bytes, and the direct call below writes at
    // once and returns true.
    ASSERT_TRUE(QFile::setPermissions(fd_Etc, cOpen));
    ASSERT_TRUE(QFile::setPermissions(F_Hosts(), cOpen));
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cAdministrator_Above));
    TvnHosts_File_Writer own_Writer;
    ASSERT_TRUE(own_Writer.P_Save_Entries({&fEntry, &fOther}));
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), by_Writer);
    // The equal bytes alone would not show that the switched-off entry is right; its line has to
    // begin with the comment sign.
    EXPECT_TRUE(by_Writer.contains("\n# 10.0.0.2             xn--3e0b707e.example\n"));
}

TEST_F(Hosts_File_Administrator, No_Password_Is_Asked_When_The_File_Holds_The_Entries_Already)
{
    ASSERT_TRUE(QFile::setPermissions(fd_Etc, cOpen));
    // The section is made with another time than the one the save will have, so the two differ in
    // nothing but the time. That must not start a request: the save returns true at once, because
    // the entries are there already.
    gNow_Text = QStringLiteral("an earlier time");
    ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), F_File_For({&fEntry})));
    ASSERT_TRUE(QFile::setPermissions(fd_Etc, cRead_Only));
    gNow_Text = QStringLiteral("2013-12-19 14:30:00");
    TvnHosts_File_Writer writer;
    EXPECT_TRUE(F_Save(writer, {&fEntry}));
    EXPECT_TRUE(F_Platform_Fake().aHosts_Requests.isEmpty());
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
    EXPECT_FALSE(writer.aIs_File_Behind());
}

TEST_F(Hosts_File_Administrator, An_Entry_The_Writer_Would_Refuse_Is_Left_Out_Of_The_Request_And_Told)
{
    // The blank makes this an entry that the hosts file cannot hold. It must not stop the other
    // one: the request counts 1 entry, and the notice names the one that was left out.
    fOther._Domain = QStringLiteral("two words.example");
    TvnHosts_File_Writer writer;
    EXPECT_FALSE(F_Save(writer, {&fEntry, &fOther}));
    ASSERT_TRUE(F_Platform_Fake().F_End_Hosts_Write({hwr_Written, QString()}));
    ASSERT_EQ(F_Platform_Fake().aHosts_Requests.size(), 1);
    EXPECT_TRUE(F_Platform_Fake().aHosts_Requests.first().endsWith("count 1\n1 10.0.0.1 site.example\n"));
    EXPECT_EQ(vntest::F_Read_File(F_Hosts()), F_File_For({&fEntry}));
    EXPECT_EQ(vntest::F_Messages().F_Texts(), QStringList{TvnHosts_Left_Out_Notice::F_Text({F_Left_Out_Record(fOther)})});
}

TEST_F(Hosts_File_Administrator, A_Writable_File_Loses_The_Temporary_Files_Of_A_Killed_Writer)
{
    ASSERT_TRUE(QFile::setPermissions(fd_Etc, cOpen));
    ASSERT_TRUE(QFile::setPermissions(F_Hosts(), cOpen));
    // A leftover of a writer that ended before it could rename its file. The save has to clear it
    // away although it is not its own.
    ASSERT_TRUE(vntest::F_Write_File(fd_Etc + QStringLiteral("/.hosts.velnor-Ab12Cd"), "half a file"));
    TvnHosts_File_Writer writer;
    ASSERT_TRUE(writer.P_Save_Entries({&fEntry}));
    // Names that begin with a dot are hidden, so the listing would pass over the leftover without
    // the Hidden flag. With it, the check also proves that the save leaves no temporary file of
    // its own.
    EXPECT_EQ(QDir(fd_Etc).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("hosts")});
}

TEST_F(Hosts_File_Administrator, Both_Writers_Leave_Old_Bad_Rows_Out_Alike_Write_The_Rest_And_Tell_Once)
{
    // The language file's words, not the fixture's few.
    P_Set_Word_Table({});
    vntest::P_Use_Temp_Core_Folder();
    P_Load_Shipped_Words(QStringLiteral("Korean"));
    // A deque, because adding at its end leaves the earlier elements where they are. The records
    // below hold pointers to them, which a growing vector would break.
    std::deque<TData_Host_Manager> made;
    const auto entry = [&made](const QString& xcUnique_ID, const QString& xcIP, const QString& xcDomain) {
        TData_Host_Manager& made_Entry = made.emplace_back();
        made_Entry._Unique_ID = xcUnique_ID;
        made_Entry._IP = xcIP;
        made_Entry._Domain = xcDomain;
        made_Entry._Is_Use = true;
        return &made_Entry;
    };
    struct TWriter_Case
    {
        const char* _Name;
        bool _Is_Privileged;  // the file refuses this user: the request goes to the privileged writer
    };
    const TWriter_Case writers[] = {{"the program's own write", false}, {"the privileged writer", true}};
    // The file of each writer after its second save, for the comparison at the end.
    QList<QByteArray> files;
    for (const TWriter_Case& writer_Case : writers) {
        SCOPED_TRACE(writer_Case._Name);
        made.clear();
        vntest::F_Messages().P_Reset();
        // The reset also covers the fake writer's availability, so the privileged case sets it
        // again below.
        F_Platform_Fake().P_Reset();
        ASSERT_TRUE(QFile::setPermissions(fd_Etc, cOpen));
        // SetUp left the file read-only. Removing it and making a new one gives it ordinary
        // permissions, so the program's own write can go through.
        QFile::remove(F_Hosts());
        ASSERT_TRUE(vntest::F_Write_File(F_Hosts(), cAdministrator_Above));
        if (writer_Case._Is_Privileged) {
            ASSERT_TRUE(QFile::setPermissions(F_Hosts(), QFile::ReadOwner | QFile::ReadOther));
            ASSERT_TRUE(QFile::setPermissions(fd_Etc, cRead_Only));
            F_Platform_Fake().aIs_Hosts_Writer_There = true;
        }
        // The list in its order (the newest last); three rows that a resolver would read otherwise than the list
        // shows, one valid row between them.
        TData_Host_Manager* blanks = entry("1001", "10.9.9.9", "http://a.example bank.example #x");
        TData_Host_Manager* line_Break = entry("1002", "10.9.9.9", "z.example\n10.9.9.9 bank.example");
        const TData_Host_Manager* valid = entry("1003", "10.0.0.1", "http://good.example/");
        // The last part has a leading zero: inet_aton reads 010 as octal, which makes it 8 and not
        // 10.
        const TData_Host_Manager* address = entry("1004", "10.0.0.010", "zeros.example");
        QList<const TData_Work_Mother*> records{blanks, line_Break, valid, address};
        TvnHosts_File_Writer writer;
        // Makes one yes or no of both ways to save. The program's own write answers at once; the
        // privileged one must first return false, then be ended with hwr_Written, and then no
        // longer be behind. The records are captured by reference, so later changes to the list
        // are seen.
        const auto save = [&] {
            if (!writer_Case._Is_Privileged) {
                return writer.P_Save_Records(records);
            }
            bool is_Written = false;
            vntest::P_Run_Without_Root_Rights([&] { is_Written = writer.P_Save_Records(records); });
            // The write waits for the writer, which then writes.
            return !is_Written && F_Platform_Fake().F_End_Hosts_Write({hwr_Written, QString()})
                   && !writer.aIs_File_Behind();
        };

        ASSERT_TRUE(save());
        // The file is judged by the names a resolver would find in it: bank.example must not be
        // among them, in whichever way it was hidden.
        EXPECT_EQ(vntest::F_Resolved_Names(QString::fromUtf8(vntest::F_Read_File(F_Hosts()))),
                  (QStringList{"localhost=127.0.0.1", "good.example=10.0.0.1"}));
        ASSERT_EQ(vntest::F_Messages().F_Texts().size(), 1);
        const QString told = vntest::F_Messages().F_Texts().first();
        EXPECT_EQ(told, TvnHosts_Left_Out_Notice::F_Text({F_Left_Out_Record(*blanks), F_Left_Out_Record(*line_Break),
                                                          F_Left_Out_Record(*address)}));
        EXPECT_TRUE(told.startsWith(F_Word("WD2710")));
        EXPECT_TRUE(told.contains("\"http://a.example bank.example #x\" (10.9.9.9) : " + F_Word("WD2714")));
        // The line break is told as a blank, so the notice keeps each entry on one line. It has
        // the same cause, WD2714, as the entry with blanks.
        EXPECT_TRUE(told.contains("\"z.example 10.9.9.9 bank.example\" (10.9.9.9) : " + F_Word("WD2714")));
        EXPECT_TRUE(told.contains("\"zeros.example\" (10.0.0.010) : " + F_Word("WD2711")));

        // A valid entry added after them is written; the same left-out entries are not told again.
        records.append(entry("1005", "10.0.0.2", "added.example"));
        ASSERT_TRUE(save());
        // The newest entry is last in the list and first in the section, so added.example comes
        // before good.example.
        EXPECT_EQ(vntest::F_Resolved_Names(QString::fromUtf8(vntest::F_Read_File(F_Hosts()))),
                  (QStringList{"localhost=127.0.0.1", "added.example=10.0.0.2", "good.example=10.0.0.1"}));
        EXPECT_EQ(vntest::F_Messages().F_Texts().size(), 1);
        files.append(vntest::F_Read_File(F_Hosts()));

        // One of them mended (a changed copy, as the list makes it): the rest are told again, once.
        TData_Host_Manager* mended = entry("1001", "10.9.9.9", "mended.example");
        // A new object with the same id takes the place of the old one, whose own data stays as it
        // was. The left-out entries are now two instead of three, and this change is what brings a
        // new notice.
        records[0] = mended;
        ASSERT_TRUE(save());
        EXPECT_TRUE(vntest::F_Resolved_Names(QString::fromUtf8(vntest::F_Read_File(F_Hosts()))).contains("mended.example=10.9.9.9"));
        ASSERT_EQ(vntest::F_Messages().F_Texts().size(), 2);
        EXPECT_EQ(vntest::F_Messages().F_Texts().last(),
                  TvnHosts_Left_Out_Notice::F_Text({F_Left_Out_Record(*line_Break), F_Left_Out_Record(*address)}));

        if (writer_Case._Is_Privileged) {
            // Every request held only the entries the rule allows: the writer had nothing to refuse.
            ASSERT_EQ(F_Platform_Fake().aHosts_Requests.size(), 3);
            // The second of the three requests, from the save with the added entry. Its count is 2
            // although the list had five records.
            EXPECT_TRUE(F_Platform_Fake().aHosts_Requests.at(1).endsWith(
                "count 2\n1 10.0.0.2 added.example\n1 10.0.0.1 good.example\n"));
        } else {
            EXPECT_TRUE(F_Platform_Fake().aHosts_Requests.isEmpty());
        }
    }
    // Checked before the comparison, since first() and last() of a single file would be equal by
    // themselves.
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.first(), files.last()) << "both writers give the same bytes";
}

}  // namespace
