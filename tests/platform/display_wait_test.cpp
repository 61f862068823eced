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
    TEnvironment_Values(const QByteArray& xcDisplay, const QByteArray& xcPlatform)
        : fDisplay(qgetenv("DISPLAY")), fPlatform(qgetenv("QT_QPA_PLATFORM"))
    {
        P_Set("DISPLAY", xcDisplay);
        P_Set("QT_QPA_PLATFORM", xcPlatform);
    }
    ~TEnvironment_Values()
    {
        P_Set("DISPLAY", fDisplay);
        P_Set("QT_QPA_PLATFORM", fPlatform);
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
};

TEST(Display_Wait, ADisplayThatNeverAnswersIsWaitedForThenReportedWithoutAnAbort)
{
    const TEnvironment_Values values(":987", "");
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(F_Wait_For_Display(400));
    EXPECT_GE(timer.elapsed(), 400) << "the display was asked again for the whole wait";
}

TEST(Display_Wait, NoWaitWhenTheXPlatformIsNotTheOneInUse)
{
    const struct
    {
        const char* _Display;
        const char* _Platform;
    } cases[] = {{":987", "offscreen"}, {"", ""}, {":987", "wayland"}};
    for (const auto& item : cases) {
        const TEnvironment_Values values(item._Display, item._Platform);
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(F_Wait_For_Display(2000)) << item._Display << " " << item._Platform;
        EXPECT_LT(timer.elapsed(), 1000);
    }
}

}  // namespace
