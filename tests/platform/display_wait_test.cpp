// The display is asked for before the application is made, so that a refused connection ends in an orderly way
// (or is tried again) instead of in Qt's abort, whether Qt chooses the platform or the command line names it.

#include "platform/display_wait.h"

#include "platform/local_socket_address.h"
#include "platform/owned_descriptor.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>

namespace {

// A compositor's socket file in the folder: listening while the object lives (nobody accepts, the queue does), or
// left behind by a compositor that is gone.
class TWayland_Socket
{
public:
    // The steps are chained so that the first one that fails leaves fIs_Made false. A constructor
    // can't end a test with ASSERT, so the outcome is kept for SetUp to check.
    TWayland_Socket(const QString& xcd_File, bool xcIs_Listening)
    {
        sockaddr_un address{};
        fIs_Made = F_Local_Socket_Address(xcd_File, address);
        fDescriptor.P_Hold(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // bind puts the socket file in the folder, and listen gives it a queue of 16 in which a
        // connection succeeds without an accept. Both run even for the leftover, which needs the
        // file.
        fIs_Made = fIs_Made && fDescriptor.aDescriptor() >= 0
                   && ::bind(fDescriptor.aDescriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
                   && ::listen(fDescriptor.aDescriptor(), 16) == 0;
        // Closing a bound local socket does not remove its file. What is left is a path that
        // exists but refuses connections, which differs from a path that isn't there.
        if (!xcIs_Listening) {
            fDescriptor.F_Close();
        }
    }
    bool aIs_Made() const { return fIs_Made; }

private:
    TvnOwned_Descriptor fDescriptor;
    bool fIs_Made = false;
};

// The folders "@live" (its "wayland-0" listens), "@gone" (its "wayland-0" is a compositor's leftover) and "@empty",
// put in place of those names in NAME=value settings.
class Display_Wait : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here keeps the test's body from running, so no case is judged against a
        // folder or socket that was not made.
        for (const QTemporaryDir* folder : {&fLive, &fGone, &fEmpty}) {
            ASSERT_TRUE(folder->isValid());
        }
        ASSERT_TRUE(fLive_Socket.aIs_Made());
        ASSERT_TRUE(fGone_Socket.aIs_Made());
    }

    QProcessEnvironment F_Environment(const QStringList& xcSettings) const
    {
        // A default-made environment is empty, so the DISPLAY or WAYLAND_DISPLAY of the session
        // that runs the tests can't change a case.
        QProcessEnvironment environment;
        // Each setting is copied because replace works in place and the list is const.
        for (QString setting : xcSettings) {
            setting.replace(QLatin1String("@live"), fLive.path())
                .replace(QLatin1String("@gone"), fGone.path())
                .replace(QLatin1String("@empty"), fEmpty.path());
            // The name is what stands before the first '=', the value everything after it, further
            // '=' included. "WAYLAND_DISPLAY=@live/wayland-0" thus gives WAYLAND_DISPLAY the full
            // path of the listening socket.
            environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        }
        return environment;
    }

private:
    // The folders must stay above the sockets: members are made in this order, and the sockets'
    // initialisers need the folders' paths. In the reverse order of destruction the sockets close
    // before their folders are removed.
    QTemporaryDir fLive;
    QTemporaryDir fGone;
    QTemporaryDir fEmpty;
    TWayland_Socket fLive_Socket{fLive.filePath(QStringLiteral("wayland-0")), true};
    TWayland_Socket fGone_Socket{fGone.filePath(QStringLiteral("wayland-0")), false};
};

struct TWait_Case
{
    const char* _Situation;
    QStringList _Environment;  // NAME=value
    QStringList _Arguments;
};

TEST_F(Display_Wait, ADisplayThatNeverAnswersIsWaitedForThenReportedWithoutAnAbort)
{
    // In each case a display is named but refuses, which may still change, so it is worth waiting
    // for. The cases rely on no X server being display 987. The third has a socket file without a
    // listener; the same setting with "@empty" is answered at once in the next test.
    const TWait_Case cases[] = {
        {"the X display of the environment", {"DISPLAY=:987"}, {}},
        {"the X display of the command line", {}, {"-platform", "xcb", "-display", ":987"}},
        {"a Wayland socket nobody listens on", {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=@gone"}, {}},
    };
    for (const TWait_Case& check : cases) {
        SCOPED_TRACE(check._Situation);
        QElapsedTimer timer;
        timer.start();
        // The timer starts before the call, so a result below 400 ms can only mean that the wait
        // was given up early.
        EXPECT_FALSE(F_Wait_For_Display(check._Arguments, F_Environment(check._Environment), 400));
        EXPECT_GE(timer.elapsed(), 400) << "the display was asked again for the whole wait";
    }
}

// The arguments begin with the first option, without the program's name. _Is_Started is the
// expected answer: true when the application may be made.
struct TStart_Case
{
    const char* _Situation;
    QStringList _Environment;  // NAME=value
    QStringList _Arguments;
    bool _Is_Started;
};

TEST_F(Display_Wait, AnswersAtOnceForAPlatformWithoutADisplayOrWhenNoDisplayIsThere)
{
    // The answer follows from the platform asked for and what is there for it. With "wayland;xcb"
    // one usable entry is enough: "@live" has the default "wayland-0" and gives true, "@empty" has
    // neither display and gives false. With QT_QPA_PLATFORM=offscreen and "-platform xcb" the
    // command line decides, and as no X display is named the answer is false.
    const TStart_Case cases[] = {
        {"another platform needs no display", {"DISPLAY=:987", "QT_QPA_PLATFORM=offscreen"}, {}, true},
        {"Wayland asked for without a compositor", {"DISPLAY=:987", "QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=@empty"},
         {}, false},
        {"Qt chooses the Wayland display, which answers", {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=@live"}, {},
         true},
        {"a Wayland display named but not there", {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=@empty"}, {}, false},
        {"a Wayland display by its path", {"WAYLAND_DISPLAY=@live/wayland-0"}, {}, true},
        {"a Wayland session finds the default display", {"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=@live"}, {}, true},
        {"no display at all: Qt's X platform would abort", {"XDG_RUNTIME_DIR=@live"}, {}, false},
        {"X asked for without an X display", {"QT_QPA_PLATFORM=xcb"}, {}, false},
        {"X asked for, a Wayland display does not help",
         {"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=@live"}, {}, false},
        {"a list of platforms, none with its display", {"QT_QPA_PLATFORM=wayland;xcb", "XDG_RUNTIME_DIR=@empty"}, {},
         false},
        {"a list of platforms, one with its display", {"QT_QPA_PLATFORM=wayland;xcb", "XDG_RUNTIME_DIR=@live"}, {},
         true},
        {"-platform xcb without an X display", {}, {"-platform", "xcb"}, false},
        {"--platform xcb alike", {}, {"--platform", "xcb"}, false},
        {"the platform's options do not change its display", {}, {"-platform", "xcb:nograb"}, false},
        {"the command line's platform stands over the environment's", {"QT_QPA_PLATFORM=offscreen"},
         {"-platform", "xcb"}, false},
        {"-platform offscreen needs no display", {}, {"-platform", "offscreen"}, true},
        {"-platform wayland without a compositor", {"XDG_RUNTIME_DIR=@empty"}, {"-platform", "wayland"}, false},
        {"-platform wayland without a runtime folder", {}, {"-platform", "wayland"}, false},
        {"-platform wayland with its compositor", {"XDG_RUNTIME_DIR=@live"}, {"-platform", "wayland"}, true},
        {"-platform wayland with a socket handed over", {"WAYLAND_SOCKET=5"}, {"-platform", "wayland"}, true},
        {"another Wayland platform without a compositor", {"XDG_RUNTIME_DIR=@empty"}, {"-platform", "wayland-egl"},
         false},
    };
    for (const TStart_Case& check : cases) {
        SCOPED_TRACE(check._Situation);
        QElapsedTimer timer;
        timer.start();
        // Up to 2000 ms are offered, and an answer within 1000 shows that the wait was not used
        // up. This matters most for the false answers, which the first test gets only after the
        // whole wait.
        EXPECT_EQ(F_Wait_For_Display(check._Arguments, F_Environment(check._Environment), 2000), check._Is_Started);
        EXPECT_LT(timer.elapsed(), 1000);
    }
}

}  // namespace
