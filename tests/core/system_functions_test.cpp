#include "core/event_sounds.h"
#include "core/system_functions.h"
#include "tests/support/test_environment.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(System_Functions, Drive_Name_Forms_Move_Or_Drop_The_Last_Five_Characters)
{
    struct TCase
    {
        QString display_name;
        int form;
        QString expected;
    };
    const QString disk = QStringLiteral("Local Disk (C:)");
    const TCase cases[] = {
        {disk, 0, disk},
        {disk, 1, QStringLiteral(" (C:) Local Disk")},
        {disk, 2, QStringLiteral("Local Disk")},
        {QStringLiteral("ABCDE"), 1, QStringLiteral("ABCDE ")},
        {QStringLiteral("ABCDE"), 2, QString()},
        {QStringLiteral("/"), 1, QStringLiteral("/ ")},
        {QStringLiteral("/"), 2, QString()},
        {QString(), 2, QString()},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Drive_Name_In_Form(c.display_name, c.form), c.expected)
            << c.display_name.toStdString() << " form " << c.form;
    }
}

TEST(System_Functions, Drives_Are_The_Sorted_Mounted_Volumes)
{
    const QStringList drives = F_sList_For_Drives();
    EXPECT_TRUE(drives.contains(QStringLiteral("/")));
    QStringList sorted = drives;
    sorted.sort();
    EXPECT_EQ(drives, sorted);
    EXPECT_FALSE(F_Drive_Type(QStringLiteral("/")).isEmpty());
    EXPECT_TRUE(F_Drive_Type(QString()).isEmpty());
    EXPECT_TRUE(F_Drive_Name(QString(), 0).isEmpty());
}

TEST(System_Functions, Whole_Screen_Size_Side_By_Side_Or_Stacked)
{
    struct TCase
    {
        QList<QRect> monitors;
        QSize expected;
    };
    const TCase cases[] = {
        {{}, QSize()},
        {{QRect(0, 0, 1920, 1080)}, QSize(1920, 1080)},
        {{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}, QSize(3200, 1080)},
        {{QRect(0, 0, 1920, 1080), QRect(0, 1080, 1280, 1024)}, QSize(1920, 2104)},
        // One pair sharing a top makes the whole row side by side.
        {{QRect(0, 0, 100, 50), QRect(0, 50, 100, 50), QRect(100, 50, 200, 60)}, QSize(400, 50)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(F_Whole_Screen_Size(c.monitors), c.expected) << c.monitors.size();
    }
    QSize size;
    P_Get_Whole_Screen_Size(size);
    EXPECT_EQ(size, QGuiApplication::primaryScreen()->geometry().size());
}

TEST(System_Functions, Size_From_Every_Window_Size_Name)
{
    EXPECT_EQ(F_Size_From_Window_Size(TEnum_Window_Size::ws_1024x768), QSize(1024, 768));
    EXPECT_EQ(F_Size_From_Window_Size(TEnum_Window_Size::ws_450x300), QSize(450, 300));
    for (int value = 0; value < F_Enum_Count<TEnum_Window_Size>(); ++value) {
        const auto window_size = static_cast<TEnum_Window_Size>(value);
        const QSize size = F_Size_From_Window_Size(window_size);
        EXPECT_EQ(QStringLiteral("ws_%1x%2").arg(size.width()).arg(size.height()), F_Enum_Name(window_size));
    }
}

TEST(System_Functions, Shutdown_Asks_The_Platform_To_Power_Off_Or_Restart)
{
    EXPECT_TRUE(F_Shutdown_Windows(true));
    EXPECT_TRUE(F_Shutdown_Windows(false));
    EXPECT_EQ(vntest::F_Fake_Platform().aPower_Offs, QList<bool>({true, false}));
}

TEST(System_Functions, Input_Method_Is_Never_In_Hangul_Mode)
{
    P_Toggle_IME_Mode();
    EXPECT_FALSE(F_Is_IME_Korean_Mode());
}

namespace {
// Records each sound with the clipboard's text at the moment it plays.
class TClipboard_Sound_Recorder : public IEvent_Sound_Player
{
public:
    void P_Play_Sound(TEnum_Sound_Type xcSound_Type) override
    {
        aPlayed.append({xcSound_Type, F_Clipboard_Text()});
    }
    void P_Play_System_Sound(const QString&) override {}
    QList<std::pair<TEnum_Sound_Type, QString>> aPlayed;
};
}  // namespace

TEST(System_Functions, Copy_To_Clipboard_Plays_The_Sound_Then_Copies)
{
    TClipboard_Sound_Recorder recorder;
    P_Install_Event_Sound_Player(&recorder);
    P_Copy_To_Clipboard(QStringLiteral("before"));
    P_Copy_To_Clipboard(QStringLiteral("127.0.0.1 호스트"));
    P_Install_Event_Sound_Player(nullptr);
    EXPECT_EQ(F_Clipboard_Text(), QStringLiteral("127.0.0.1 호스트"));
    ASSERT_EQ(recorder.aPlayed.size(), 2);
    EXPECT_EQ(recorder.aPlayed.at(1).first, TEnum_Sound_Type::st_Copy_To_Clipboard);
    EXPECT_EQ(recorder.aPlayed.at(1).second, QStringLiteral("before"));
}
