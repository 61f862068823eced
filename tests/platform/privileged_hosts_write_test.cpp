// Handing a request to the privileged hosts writer, with stand-ins for pkexec that answer as pkexec does. The run
// goes on beside the event loop and tells its end once.

#include "platform/privileged_hosts_write.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

using enum TEnum_Hosts_Write_Result;

class Privileged_Hosts_Write : public ::testing::Test
{
protected:
    // A script with the body, executable, in the test's folder.
    QString F_Script(const QString& xcName, const QByteArray& xcBody) const
    {
        const QString d_file = fFolder.path() + QLatin1Char('/') + xcName;
        // Opening for writing empties an older script of the same name, so one test can replace
        // its pkexec from case to case. The file is closed before it is used, as Linux refuses to
        // execute a file that is open for writing.
        QFile file(d_file);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + xcBody);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return d_file;
    }
    // Starts the run and turns the event loop until its end is told (at most 10 s); how many times it was told.
    static std::optional<TRecord_Hosts_Write> F_Run(const QString& xcd_Pkexec, const QString& xcd_Writer,
                                                    const QByteArray& xcRequest, int* xvTold = nullptr)
    {
        // The callback refers to these locals. The run is declared after them and so is destroyed
        // first, which keeps it from calling into variables that are gone.
        std::optional<TRecord_Hosts_Write> end;
        QEventLoop loop;
        int told = 0;
        TRecord_Hosts_Write not_Started;
        const std::unique_ptr<IHosts_Write_Run> run = F_Start_Privileged_Hosts_Writer(
            xcd_Pkexec, xcd_Writer, xcRequest,
            [&](const TRecord_Hosts_Write& xcWrite) {
                ++told;
                end = xcWrite;
                loop.quit();
            },
            not_Started);
        EXPECT_NE(run, nullptr);
        // The end may only come through the event loop. Told from within the start, it would call
        // quit on a loop that is not yet running, and exec would then wait for the time limit.
        EXPECT_FALSE(end) << "never told from within the start";
        // At the time limit the loop ends with no result set, and the empty optional fails the
        // caller's ASSERT.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        // A second end would come now.
        QEventLoop().processEvents();
        if (xvTold != nullptr) {
            *xvTold = told;
        }
        return end;
    }

    QTemporaryDir fFolder;
};

TEST_F(Privileged_Hosts_Write, Each_Answer_Of_Pkexec_And_The_Writer_Is_Told_Apart)
{
    struct TCase
    {
        const char* _Name;
        QByteArray _Pkexec;
        TEnum_Hosts_Write_Result _Result;
        QString _Reason;
    };
    // 126 means dismissed, while 127 is split by its text into no agent and not authorised. The
    // codes from 11 are the writer's: 11 to 13 are refusals, 14 is busy, 15 read-only and 16 disk
    // full. The reason is the last line of standard error, as "busy" shows with its two lines, or
    // "exit code 12" when nothing was said. In the first case exec "$1" turns the script into the
    // writer, which keeps its input and exit code.
    const TCase cases[] = {
        {"written", "exec \"$1\"\n", hwr_Written, QString()},
        {"the dialog dismissed", "echo 'Error executing command as another user: Request dismissed' >&2; exit 126\n",
         hwr_Cancelled, QStringLiteral("Error executing command as another user: Request dismissed")},
        {"not authorised or a wrong password",
         "echo 'Error executing command as another user: Not authorized' >&2; exit 127\n", hwr_Not_Authorised,
         QStringLiteral("Error executing command as another user: Not authorized")},
        {"no agent", "echo 'Error executing command as another user: No authentication agent found.' >&2; exit 127\n",
         hwr_No_Agent, QStringLiteral("Error executing command as another user: No authentication agent found.")},
        {"the writer's refusal", "echo 'entry 1: not a dotted IPv4 address' >&2; exit 11\n", hwr_Refused,
         QStringLiteral("entry 1: not a dotted IPv4 address")},
        {"a refused target without words", "exit 12\n", hwr_Refused, QStringLiteral("exit code 12")},
        {"another write failure", "echo 'reading: Input/output error' >&2; exit 13\n", hwr_Refused,
         QStringLiteral("reading: Input/output error")},
        {"busy", "echo 'starting' >&2; echo 'the lock was held past 10 s' >&2; exit 14\n", hwr_Busy,
         QStringLiteral("the lock was held past 10 s")},
        {"immutable or read-only", "echo 'renaming: Operation not permitted' >&2; exit 15\n", hwr_Read_Only,
         QStringLiteral("renaming: Operation not permitted")},
        {"disk full", "echo 'writing: No space left on device' >&2; exit 16\n", hwr_Disk_Full,
         QStringLiteral("writing: No space left on device")},
        {"pkexec ended by a signal", "kill -9 $$\n", hwr_Refused, QString()},
    };
    // The writer stores its input beside itself. Only the "written" case runs it, so the file read
    // after the loop is from that case.
    const QString d_writer = F_Script(QStringLiteral("writer"), "cat > \"$(dirname \"$0\")/request\"\n");
    for (const TCase& test_Case : cases) {
        const QString d_pkexec = F_Script(QStringLiteral("pkexec"), test_Case._Pkexec);
        int told = 0;
        const std::optional<TRecord_Hosts_Write> write = F_Run(d_pkexec, d_writer, "the request\n", &told);
        ASSERT_TRUE(write) << test_Case._Name;
        EXPECT_EQ(told, 1) << test_Case._Name;
        EXPECT_EQ(write->_Result, test_Case._Result) << test_Case._Name;
        // An empty reason in the table means that the reason is not checked, as for the run ended
        // by a signal.
        if (!test_Case._Reason.isEmpty()) {
            EXPECT_EQ(write->_Reason, test_Case._Reason) << test_Case._Name;
        }
    }
    QFile request(fFolder.path() + QStringLiteral("/request"));
    ASSERT_TRUE(request.open(QIODevice::ReadOnly));
    EXPECT_EQ(request.readAll(), "the request\n");
}

TEST_F(Privileged_Hosts_Write, The_Event_Loop_Turns_While_Pkexec_Waits_And_A_Large_Request_Arrives_Whole)
{
    // pkexec asks for a password for a second before the writer reads its input.
    const QString d_pkexec = F_Script(QStringLiteral("pkexec"), "sleep 1\nexec \"$1\"\n");
    const QString d_writer = F_Script(QStringLiteral("writer"), "cat > \"$(dirname \"$0\")/request\"\n");
    // 4 MiB is far more than a pipe holds by default, and for the first second nobody reads. The
    // request can only arrive whole if the rest is written later, as the writer takes it.
    const QByteArray request(4 * 1024 * 1024, 'x');
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    const std::optional<TRecord_Hosts_Write> write = F_Run(d_pkexec, d_writer, request);
    ASSERT_TRUE(write);
    EXPECT_EQ(write->_Result, hwr_Written);
    EXPECT_GE(clock.elapsed(), 1000);
    // A 20 ms timer kept firing while the password was asked: nothing waited on the run.
    EXPECT_GE(ticks, 25);
    QFile written(fFolder.path() + QStringLiteral("/request"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), request);
}

TEST_F(Privileged_Hosts_Write, A_Run_Dropped_While_The_Password_Is_Asked_Stops_Pkexec_And_Tells_Nothing)
{
    const QString d_mark = fFolder.path() + QStringLiteral("/ran");
    // The script notes its process number before it sleeps, so the file shows that pkexec is
    // really running. With exec the sleep takes over that same process, and stopping it leaves no
    // child behind.
    const QString d_pkexec = F_Script(QStringLiteral("pkexec"), "echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 30\n");
    const QString d_writer = F_Script(QStringLiteral("writer"), "touch \"$(dirname \"$0\")/ran\"\n");
    bool is_Told = false;
    TRecord_Hosts_Write not_Started;
    std::unique_ptr<IHosts_Write_Run> run = F_Start_Privileged_Hosts_Writer(
        d_pkexec, d_writer, "r", [&](const TRecord_Hosts_Write&) { is_Told = true; }, not_Started);
    ASSERT_NE(run, nullptr);
    const QString d_pid = fFolder.path() + QStringLiteral("/pid");
    QElapsedTimer clock;
    clock.start();
    // The event loop is turned while waiting so that the run can go on, for 5 s at most.
    while (!QFile::exists(d_pid) && clock.elapsed() < 5000) {
        QEventLoop().processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(QFile::exists(d_pid));
    clock.restart();
    // Destroying the run is what cancels it. The sleep lasts 30 s, so an end within 2 s can't come
    // from waiting for it.
    run.reset();
    EXPECT_LT(clock.elapsed(), 2000) << "pkexec was stopped, not waited for";
    // Anything the dropped run had still queued would be delivered here, before the check that
    // nothing was told.
    QEventLoop().processEvents();
    EXPECT_FALSE(is_Told);
    EXPECT_FALSE(QFile::exists(d_mark));
}

TEST_F(Privileged_Hosts_Write, A_Missing_Pkexec_Or_Writer_Starts_Nothing)
{
    const QString d_script = F_Script(QStringLiteral("present"), "exit 0\n");
    const QString d_missing = fFolder.path() + QStringLiteral("/missing");
    // Each pair lacks one of the two programs, and the reason must name the one that is missing.
    for (const auto& [d_pkexec, d_writer] : {std::pair{d_missing, d_script}, std::pair{d_script, d_missing}}) {
        TRecord_Hosts_Write not_Started;
        bool is_Told = false;
        const std::unique_ptr<IHosts_Write_Run> run = F_Start_Privileged_Hosts_Writer(
            d_pkexec, d_writer, "r", [&](const TRecord_Hosts_Write&) { is_Told = true; }, not_Started);
        // A run that can't start is answered at once through not_Started and a null pointer. The
        // callback stays unused, even after the event loop has turned.
        EXPECT_EQ(run, nullptr);
        EXPECT_EQ(not_Started._Result, hwr_Not_Available);
        EXPECT_EQ(not_Started._Reason, d_missing + QStringLiteral(" is missing"));
        QEventLoop().processEvents();
        EXPECT_FALSE(is_Told);
    }
}

}  // namespace
