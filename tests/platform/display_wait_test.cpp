// The display is asked for before the application is made, so that a refused connection ends in an orderly way
// (or is tried again) instead of in Qt's abort.

#include "platform/display_wait.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Sets the environment values for the test's scope and puts the old ones back afterwards.
class TEnvironment_Values
{
public:
    TEnvironment_Values(const QByteArray& xcDisplay, const QByteArray& xcPlatform,
                        const QByteArray& xcWayland_Display = QByteArray())
        : fDisplay(qgetenv("DISPLAY")), fPlatform(qgetenv("QT_QPA_PLATFORM")),
          fWayland_Display(qgetenv("WAYLAND_DISPLAY"))
    {
        P_Set("DISPLAY", xcDisplay);
        P_Set("QT_QPA_PLATFORM", xcPlatform);
        P_Set("WAYLAND_DISPLAY", xcWayland_Display);
    }
    ~TEnvironment_Values()
    {
        P_Set("DISPLAY", fDisplay);
        P_Set("QT_QPA_PLATFORM", fPlatform);
        P_Set("WAYLAND_DISPLAY", fWayland_Display);
    }

private:
    static void P_Set(const char* xcName, const QByteArray& xcValue)
    {
        if (xcValue.isEmpty()) {
            qunsetenv(xcName);
        } else {
            qputenv(xcName, xcValue);
        }
    }

    QByteArray fDisplay;
    QByteArray fPlatform;
    QByteArray fWayland_Display;
};

TEST(Display_Wait, ADisplayThatNeverAnswersIsWaitedForThenReportedWithoutAnAbort)
{
    const TEnvironment_Values values(":987", "");
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(F_Wait_For_Display(400));
    EXPECT_GE(timer.elapsed(), 400) << "the display was asked again for the whole wait";
}

TEST(Display_Wait, AnswersAtOnceWhenTheXPlatformIsNotTheOneInUseOrNoDisplayIsNamed)
{
    const struct
    {
        const char* _Display;
        const char* _Platform;
        const char* _Wayland_Display;
        bool _Is_Started;
    } cases[] = {
        {":987", "offscreen", "", true},   // another platform: Qt's own business
        {":987", "wayland", "", true},
        {"", "", "wayland-0", true},       // Qt chooses the Wayland display
        {"", "", "", false},               // no display at all: Qt's X platform would abort
        {"", "xcb", "", false},
        {"", "xcb", "wayland-0", false},   // X asked for, but no X display
    };
    for (const auto& item : cases) {
        const TEnvironment_Values values(item._Display, item._Platform, item._Wayland_Display);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(F_Wait_For_Display(2000), item._Is_Started)
            << item._Display << " " << item._Platform << " " << item._Wayland_Display;
        EXPECT_LT(timer.elapsed(), 1000);
    }
}

}  // namespace
