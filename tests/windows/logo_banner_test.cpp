/*
 * Tests a banner strip that lies along the top of a form, shows a JPEG from the image folder and
 * opens a web address when its picture is clicked. The banner looks for its file while it is being
 * constructed, so each test that starts from a local picture writes it first and builds the banner
 * afterwards. P_Load is the second way in: it fetches a missing picture from the banner's address.
 * A local folder behind a file URL plays the server, so no test needs a network, and opened
 * addresses and shown messages are read back from the test environment's fakes.
 */
#include "windows/logo_banner.h"

#include "controls/control_align.h"
#include "controls/form_access.h"
#include "core/globals.h"
#include "platform/program_module.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A 400-wide form in the test's core folder, whose image folder may hold the logo.
class Logo_Banner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The helpers read gd_Image_Folder when they write a picture, so the switch to the
        // temporary folder has to come before any of them runs.
        vntest::P_Use_Temp_Core_Folder();
        fForm.resize(400, 300);
    }

    static void P_Make_Picture(const QString& xcd_File, QSize xcSize)
    {
        // QImage::save does not create missing folders, so the path is made first.
        QDir().mkpath(QFileInfo(xcd_File).path());
        QImage picture(xcSize, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        // An ASSERT leaves only the function it stands in, and that function must return void.
        // After a failed save the calling test therefore still runs on.
        ASSERT_TRUE(picture.save(xcd_File, "JPG"));
    }

    static void P_Make_Logo(QSize xcSize) { P_Make_Picture(gd_Image_Folder + QStringLiteral("Head.jpg"), xcSize); }

    QWidget fForm;
};

}  // namespace

TEST_F(Logo_Banner, Without_The_Picture_The_Banner_Is_An_Empty_White_Strip)
{
    auto* banner = new TvnLogo_Banner(&fForm);
    EXPECT_EQ(banner->aFile_Name(), QStringLiteral("Head.jpg"));
    // The label is absent rather than present and empty, so null is how a caller recognises a
    // banner without a picture.
    EXPECT_EQ(banner->aImage_Logo(), nullptr);
    EXPECT_EQ(F_Align(banner), TAlign::alTop);
    EXPECT_EQ(banner->geometry(), QRect(0, 0, 400, TvnLogo_Banner::cBanner_Height));
    EXPECT_TRUE(banner->autoFillBackground());
    EXPECT_EQ(banner->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(banner->aURL(), TvnLogo_Banner::cDefault_URL);
}

TEST_F(Logo_Banner, A_File_That_Holds_No_Picture_Shows_Nothing)
{
    QDir().mkpath(gd_Image_Folder);
    QFile file(gd_Image_Folder + QStringLiteral("Head.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists but cannot be decoded as an image. This must end the same way as a missing
    // file, with a null label.
    file.write("not a picture");
    file.close();
    TvnLogo_Banner banner(&fForm);
    EXPECT_EQ(banner.aImage_Logo(), nullptr);
}

TEST_F(Logo_Banner, The_Picture_Is_Centred_With_The_Address_As_Hint)
{
    P_Make_Logo(QSize(120, 30));
    auto* banner = new TvnLogo_Banner(&fForm);
    QLabel* logo = banner->aImage_Logo();
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->isHidden());
    // The label takes the picture's own size and is centred only sideways: (400 - 120) / 2 = 140,
    // with the top at 0.
    EXPECT_EQ(logo->geometry(), QRect(140, 0, 120, 30));
    EXPECT_EQ(banner->height(), TvnLogo_Banner::cBanner_Height);
    EXPECT_EQ(logo->toolTip(), banner->aURL());
    EXPECT_EQ(logo->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(F_Form_Show_Hint(&fForm));
}

TEST_F(Logo_Banner, A_Picture_Wider_Than_The_Window_Is_Still_Centred)
{
    P_Make_Logo(QSize(600, 30));
    TvnLogo_Banner banner(&fForm);
    ASSERT_NE(banner.aImage_Logo(), nullptr);
    // (400 - 600) / 2 = -100, so an equal part is cut off at both sides. Limiting x to 0 would cut
    // off the right side only.
    EXPECT_EQ(banner.aImage_Logo()->x(), -100);
}

TEST_F(Logo_Banner, A_Resize_Centres_The_Picture_Again_And_Tells_The_Form)
{
    P_Make_Logo(QSize(120, 30));
    auto* banner = new TvnLogo_Banner(&fForm);
    QObject* sender = nullptr;
    banner->aOn_Form_Resize = [&](QObject* xcSender) { sender = xcSender; };
    fForm.show();
    // Qt holds back the resize events of a hidden widget until it is shown, so the form must be on
    // screen for the resize below to take effect at once.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));
    fForm.resize(600, 300);
    EXPECT_EQ(banner->width(), 600);
    // Centred anew for the new width: (600 - 120) / 2 = 240.
    EXPECT_EQ(banner->aImage_Logo()->x(), 240);
    EXPECT_EQ(sender, banner);
}

TEST_F(Logo_Banner, Clicking_The_Picture_Opens_The_Address)
{
    P_Make_Logo(QSize(120, 30));
    auto* banner = new TvnLogo_Banner(&fForm);
    banner->P_Set_URL(QStringLiteral("https://logo.velnor.example/home"));
    // The right button comes first, while the list of opened addresses is still empty, so a
    // wrongly accepted click cannot hide behind the left one.
    QTest::mouseClick(banner->aImage_Logo(), Qt::RightButton);
    EXPECT_TRUE(vntest::F_Fake_Platform().aOpened_Urls.isEmpty());
    QTest::mouseClick(banner->aImage_Logo(), Qt::LeftButton);
    EXPECT_EQ(vntest::F_Fake_Platform().aOpened_Urls,
              QList<QUrl>{QUrl(QStringLiteral("https://logo.velnor.example/home"))});
}

TEST_F(Logo_Banner, Another_File_Name_Shows_That_Picture)
{
    P_Make_Picture(gd_Image_Folder + QStringLiteral("Other.jpg"), QSize(50, 20));
    auto* banner = new TvnLogo_Banner(&fForm);
    // Only Other.jpg exists, so the banner still has no picture here. The name is put behind a
    // fixed prefix to form the object name.
    banner->P_Set_Name(QStringLiteral("Main"));
    EXPECT_EQ(banner->objectName(), QStringLiteral("vnLogo_Banner_Main"));
    EXPECT_EQ(banner->aImage_Logo(), nullptr);
    // The new file name takes effect at once, without a call to P_Load.
    banner->P_Set_File_Name(QStringLiteral("Other.jpg"));
    ASSERT_NE(banner->aImage_Logo(), nullptr);
    EXPECT_EQ(banner->aImage_Logo()->size(), QSize(50, 20));
}

TEST_F(Logo_Banner, Loading_Fetches_A_Missing_Picture_From_The_Address)
{
    const QString server = vntest::F_Temp_Folder() + QStringLiteral("server");
    // The fetch has to arrive at this same path: the address, a slash, the default server image
    // folder and the file name.
    P_Make_Picture(server + QLatin1Char('/') + TvnLogo_Banner::cDefault_Server_Image_Folder + QStringLiteral("/Head.jpg"),
                   QSize(100, 30));
    auto* banner = new TvnLogo_Banner(&fForm);
    banner->P_Set_URL(QUrl::fromLocalFile(server).toString());
    banner->P_Load();
    // The picture arrives through the event loop some time after P_Load, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(banner->aImage_Logo() != nullptr);
    EXPECT_TRUE(QFileInfo::exists(gd_Image_Folder + QStringLiteral("Head.jpg")));
    EXPECT_EQ(banner->aImage_Logo()->geometry(), QRect(150, 0, 100, 30));
}

TEST_F(Logo_Banner, A_Failed_Fetch_Leaves_The_Banner_Empty)
{
    auto* banner = new TvnLogo_Banner(&fForm);
    banner->P_Set_URL(QUrl::fromLocalFile(vntest::F_Temp_Folder() + QStringLiteral("nowhere")).toString());
    banner->P_Load();
    // A failed fetch gives nothing to wait for, so a fixed pause leaves time for a wrong result to
    // appear.
    QTest::qWait(200);
    EXPECT_EQ(banner->aImage_Logo(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(gd_Image_Folder + QStringLiteral("Head.jpg")));
}

TEST_F(Logo_Banner, Without_The_Net_Module_The_Picture_Stays_Missing_And_Nothing_Is_Reported)
{
    const QString server = vntest::F_Temp_Folder() + QStringLiteral("server");
    P_Make_Picture(server + QLatin1Char('/') + TvnLogo_Banner::cDefault_Server_Image_Folder + QStringLiteral("/Head.jpg"),
                   QSize(100, 30));
    const QString d_Empty = vntest::F_Temp_Folder() + QStringLiteral("empty");
    QDir().mkpath(d_Empty);
    // The picture is on the server just as in the successful fetch. The empty module folder is
    // what makes the difference, so the missing module must be the cause of the missing picture.
    P_Set_Program_Module_Folders({d_Empty});
    auto* banner = new TvnLogo_Banner(&fForm);
    banner->P_Set_URL(QUrl::fromLocalFile(server).toString());
    banner->P_Load();
    QTest::qWait(200);
    EXPECT_EQ(banner->aImage_Logo(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(gd_Image_Folder + QStringLiteral("Head.jpg")));
    EXPECT_TRUE(vntest::F_Messages().aShown().isEmpty());
}

TEST_F(Logo_Banner, Hiding_Waits_Until_The_Pointer_Has_Left_The_Window)
{
    auto* banner = new TvnLogo_Banner(&fForm);
    fForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fForm));

    // The pointer away from the window: the banner goes at once.
    fForm.setAttribute(Qt::WA_UnderMouse, false);
    banner->P_Hide_Out_Of_The_Way();
    EXPECT_FALSE(banner->isVisible());

    // The pointer on the window: what stands below the banner would move under it, so it stays until the
    // pointer leaves.
    banner->show();
    fForm.setAttribute(Qt::WA_UnderMouse);
    banner->P_Hide_Out_Of_The_Way();
    // Asking twice while the pointer is on the window must not leave a second hide waiting, which
    // the last leave of this test would set off.
    banner->P_Hide_Out_Of_The_Way();
    EXPECT_TRUE(banner->isVisible());
    QEvent leave(QEvent::Leave);
    fForm.setAttribute(Qt::WA_UnderMouse, false);
    // sendEvent delivers before it returns, so the result can be checked without waiting.
    QCoreApplication::sendEvent(&fForm, &leave);
    EXPECT_FALSE(banner->isVisible());
    // Once gone it does not come back with later leaves.
    banner->show();
    QCoreApplication::sendEvent(&fForm, &leave);
    EXPECT_TRUE(banner->isVisible());
}
