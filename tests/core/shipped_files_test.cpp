#include "core/shipped_files.h"

#include "core/globals.h"
#include "tests/support/file_helpers.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

class Shipped_Files : public ::testing::Test
{
protected:
    void SetUp() override { vntest::P_Use_Temp_Core_Folder(); }
    static QString F_Logo() { return gd_Image_Folder + QStringLiteral("Head.jpg"); }
};

}  // namespace

TEST_F(Shipped_Files, The_Logo_Picture_Is_Installed_Into_The_Image_Folder_As_A_Picture_The_User_May_Change)
{
    P_Install_Image_Files();
    ASSERT_TRUE(QFileInfo::exists(F_Logo()));
    const QImage logo(F_Logo());
    EXPECT_FALSE(logo.isNull());
    EXPECT_LE(logo.height(), 35) << "it fits the banner's strip";
    EXPECT_TRUE(QFileInfo(F_Logo()).isWritable());
}

TEST_F(Shipped_Files, An_Installed_File_Stays_As_The_User_Left_It)
{
    ASSERT_TRUE(QDir().mkpath(gd_Image_Folder));
    ASSERT_TRUE(vntest::F_Write_File(F_Logo(), QByteArray("the user's own picture")));
    P_Install_Image_Files();
    EXPECT_EQ(vntest::F_Read_File(F_Logo()), QByteArray("the user's own picture"));
}
