#include "platform/runtime_folder.h"
#include "platform/window_probe.h"
#include "tests/support/fake_window.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString cProbe_Class = QStringLiteral("TForm_Main_Host_Manager");
}

TEST(Window_Probe, No_Window_Without_A_Listening_Socket)
{
    EXPECT_FALSE(F_Find_Window(cProbe_Class));
    EXPECT_FALSE(F_Bring_Window_To_Front(cProbe_Class));
    // A file left behind by a program that ended is no window.
    QFile stale(F_Runtime_Folder() + cProbe_Class);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_FALSE(F_Find_Window(cProbe_Class));
}

TEST(Window_Probe, Finds_The_Window_Of_Its_Class_Only)
{
    vntest::TFake_Window window(cProbe_Class);
    ASSERT_TRUE(window.F_Is_Listening());
    EXPECT_TRUE(F_Find_Window(cProbe_Class));
    EXPECT_FALSE(F_Find_Window(QStringLiteral("TForm_Main_Web_Browser")));
    EXPECT_TRUE(window.F_Kinds().isEmpty());
}

TEST(Window_Probe, Bring_To_Front_Sends_Kind_2_And_Reads_The_Result)
{
    vntest::TFake_Window window(cProbe_Class);
    ASSERT_TRUE(window.F_Is_Listening());
    EXPECT_TRUE(F_Bring_Window_To_Front(cProbe_Class));
    EXPECT_EQ(window.F_Kinds(), QList<quint32>{2});

    vntest::TFake_Window failing(QStringLiteral("TForm_Main_Web_Browser"), 1);
    ASSERT_TRUE(failing.F_Is_Listening());
    EXPECT_FALSE(F_Bring_Window_To_Front(QStringLiteral("TForm_Main_Web_Browser")));
    EXPECT_EQ(failing.F_Kinds(), QList<quint32>{2});
}
