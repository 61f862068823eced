#include "windows/form_frame.h"

#include "controls/progress_bar.h"
#include "controls/skin_painting.h"
#include "core/skin_tables.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_environment.h"
#include "windows/form_frame_jpeg_loader.h"
#include "windows/form_frame_mover.h"
#include "windows/title_bar.h"
#include "windows/title_bar_geometry.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

// A form of 400 x 300 at (100, 100) with its frame, shown.
class FormFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        fForm = std::make_unique<QWidget>();
        fForm->setWindowTitle(QStringLiteral("Frame form"));
        fForm->setGeometry(100, 100, 400, 300);
        fFrame = new TvnForm(fForm.get());
    }

    void P_Show()
    {
        fForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
    }

    // Mouse events through the form's native window, as the window system delivers them.
    QWindow* Window() { return fForm->windowHandle(); }

    // A left-button drag by the travel from the point; the release lands where the mouse ended, wherever the
    // drag took the window.
    void P_Drag(const QPoint& xcPress, const QPoint& xcTravel)
    {
        const QPoint global_end = fForm->mapToGlobal(xcPress + xcTravel);
        QTest::mousePress(Window(), Qt::LeftButton, {}, xcPress);
        QTest::mouseMove(Window(), xcPress + xcTravel);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, fForm->mapFromGlobal(global_end));
    }

    QImage F_Render()
    {
        QImage image(fForm->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        fForm->render(&image);
        return image;
    }

    std::unique_ptr<QWidget> fForm;
    TvnForm* fFrame = nullptr;
};

TEST_F(FormFrame, MakesTheFormFramelessWithItsCaptionInTheTitleBar)
{
    EXPECT_TRUE(fForm->windowFlags().testFlag(Qt::FramelessWindowHint));
    ASSERT_NE(fFrame->aTitleBar(), nullptr);
    EXPECT_EQ(fFrame->Caption(), QStringLiteral("Frame form"));
    EXPECT_EQ(fFrame->objectName(), QStringLiteral("vnForm_Main"));

    fFrame->P_Set_Title(QStringLiteral("Hosts"));
    EXPECT_EQ(fFrame->aTitle(), QStringLiteral("Hosts"));
    EXPECT_EQ(fFrame->aTitleBar()->Caption(), QStringLiteral("Hosts"));
    EXPECT_EQ(fForm->windowTitle(), QStringLiteral("Hosts"));

    EXPECT_EQ(fFrame->geometry(), fForm->rect());
    EXPECT_EQ(fFrame->TitleBar_Height(), 27);
    EXPECT_EQ(fFrame->F_Body_Rect(), QRect(1, 27, 398, 272));
    EXPECT_EQ(fForm->minimumHeight(), 27);

    P_Show();
    fForm->resize(500, 200);
    EXPECT_EQ(fFrame->geometry(), fForm->rect());
    EXPECT_EQ(fFrame->aTitleBar()->geometry(), QRect(0, 3, 500, 24));

    fFrame->setIs_Mini_TitleBar(true);
    EXPECT_FALSE(fFrame->Is_Mini_TitleBar());
    EXPECT_EQ(fFrame->aTitleBar()->height(), 24);
    fFrame->setIs_TitleBar_Visible(false);
    EXPECT_EQ(fFrame->TitleBar_Height(), 0);
}

TEST_F(FormFrame, ASkinKeepsALargerMinimumHeightOfTheForm)
{
    fForm->setMinimumHeight(300);
    fFrame->P_Set_Program_Skin(TEnum_Program_Skin::ps_White_Snow);
    EXPECT_EQ(fForm->minimumHeight(), 300);
    fForm->setMinimumHeight(10);
    fFrame->P_Set_Program_Skin(TEnum_Program_Skin::ps_White_Snow);
    EXPECT_EQ(fForm->minimumHeight(), 27) << "never below the title bar";
}

TEST_F(FormFrame, SecondFrameOnTheSameFormStaysInert)
{
    auto* second = new TvnForm(fForm.get());
    EXPECT_EQ(second->aTitleBar(), nullptr);
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(second->F_Create_vnProgressBar(10, 1, TEnum_Progress_Design_Style::pds_Red), nullptr);
    second->setCaption(QStringLiteral("ignored"));
    EXPECT_EQ(fForm->windowTitle(), QStringLiteral("Frame form"));
    EXPECT_NE(fFrame->aTitleBar(), nullptr);
}

TEST_F(FormFrame, DragOnCaptionMovesTheFormByTheMouseTravel)
{
    P_Show();
    const QPoint start = fForm->pos();
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(60, 12));
    QTest::mouseMove(Window(), QPoint(90, 32));
    EXPECT_EQ(fForm->pos(), start + QPoint(30, 20));
    QTest::mouseMove(Window(), QPoint(50, 22));
    EXPECT_EQ(fForm->pos(), start + QPoint(20, 30));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(50, 22));
    EXPECT_FALSE(F_Form_Mover(fForm.get())->aIs_Following_Mouse());

    // After the release the mouse no longer drags the form.
    const QPoint released = fForm->pos();
    QTest::mouseMove(Window(), QPoint(150, 80));
    EXPECT_EQ(fForm->pos(), released);
    EXPECT_EQ(fForm->size(), QSize(400, 300));
}

TEST_F(FormFrame, TheWindowSystemGetsTheMoveOnTheFirstMotionNeverOnAClick)
{
    P_Show();
    TvnForm_Mover* mover = F_Form_Mover(fForm.get());
    int system_moves = 0;
    bool is_taken = true;
    mover->P_Set_System_Move([&](QWindow*) {
        ++system_moves;
        return is_taken;
    });
    const QPoint start = fForm->pos();

    // A quick click on the caption: nothing is handed over, nothing follows the mouse afterwards.
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(60, 12));
    EXPECT_EQ(system_moves, 0);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(60, 12));
    QTest::mouseMove(Window(), QPoint(120, 40));
    EXPECT_EQ(system_moves, 0);
    EXPECT_FALSE(mover->aIs_Following_Mouse());
    EXPECT_FALSE(mover->aIs_Move_Armed());
    EXPECT_EQ(fForm->pos(), start);

    // A drag: the first motion hands the move over, once.
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(60, 12));
    QTest::mouseMove(Window(), QPoint(70, 14));
    QTest::mouseMove(Window(), QPoint(80, 16));
    EXPECT_EQ(system_moves, 1);
    EXPECT_FALSE(mover->aIs_Following_Mouse());
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(80, 16));

    // Refused by the window system: the mover follows from the first motion on.
    is_taken = false;
    P_Drag(QPoint(60, 12), QPoint(15, 25));
    EXPECT_EQ(system_moves, 2);
    EXPECT_EQ(fForm->pos(), start + QPoint(15, 25));
}

TEST_F(FormFrame, DragOnButtonOrOfMaximisedFormDoesNotMove)
{
    P_Show();
    const QPoint start = fForm->pos();
    const QRect close = fFrame->aTitleBar()->F_Button_Rects().at(0).intersected(fFrame->aTitleBar()->rect());
    const QPoint on_close = fFrame->aTitleBar()->mapTo(fForm.get(), close.center());
    P_Drag(on_close, QPoint(-100, 40));
    EXPECT_EQ(fForm->pos(), start);
    EXPECT_TRUE(fForm->isVisible());

    fForm->showMaximized();
    QTest::qWait(50);
    const QRect maximised = fForm->geometry();
    P_Drag(QPoint(60, 12), QPoint(30, 30));
    QTest::qWait(50);
    EXPECT_EQ(fForm->geometry(), maximised);
}

struct TEdge_Case
{
    QPoint _Press;
    QPoint _Travel;
    QRect _Expected;  // relative to the form's bounds at the press
};

TEST_F(FormFrame, DragOnEdgesResizesTheForm)
{
    P_Show();
    const std::vector<TEdge_Case> cases = {
        {{399, 150}, {40, 7}, QRect(0, 0, 440, 300)},
        {{200, 299}, {7, -50}, QRect(0, 0, 400, 250)},
        {{0, 150}, {30, 0}, QRect(30, 0, 370, 300)},
        {{399, 299}, {-20, 10}, QRect(0, 0, 380, 310)},
        {{200, 1}, {0, 20}, QRect(0, 20, 400, 280)},
    };
    for (const TEdge_Case& edge_case : cases) {
        SCOPED_TRACE(testing::Message() << edge_case._Press.x() << "," << edge_case._Press.y());
        fForm->setGeometry(100, 100, 400, 300);
        const QRect start = fForm->geometry();
        P_Drag(edge_case._Press, edge_case._Travel);
        EXPECT_EQ(fForm->geometry(), edge_case._Expected.translated(start.topLeft()));
        EXPECT_TRUE(fForm->isVisible());
    }
}

TEST_F(FormFrame, FixedSizeFormIsNotResized)
{
    P_Show();
    fForm->setFixedSize(400, 300);
    P_Drag(QPoint(399, 150), QPoint(50, 0));
    EXPECT_EQ(fForm->size(), QSize(400, 300));
}

TEST_F(FormFrame, MaximisedFormKeepsTheFrameOverTheWholeForm)
{
    P_Show();
    fForm->showMaximized();
    QTest::qWait(20);
    EXPECT_TRUE(fForm->isMaximized());
    EXPECT_EQ(fFrame->geometry(), fForm->rect());
    EXPECT_EQ(fFrame->aTitleBar()->width(), fForm->width());
    fForm->showNormal();
    QTest::qWait(20);
    EXPECT_FALSE(fForm->isMaximized());
    EXPECT_EQ(fFrame->geometry(), fForm->rect());
}

TEST_F(FormFrame, ProgressBarIsReusedAndOnlyReinitialised)
{
    TvnProgressBar* bar = fFrame->F_Create_vnProgressBar(300, 10, TEnum_Progress_Design_Style::pds_Purple);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), fFrame->aTitleBar());
    EXPECT_EQ(bar->geometry(), QRect(0, 1, 40, 20));
    EXPECT_EQ(bar->aShow_Type(), TEnum_Progress_Show_Type::pst_Number);
    bar->P_Set_Position(120);

    EXPECT_EQ(fFrame->F_Create_vnProgressBar(5, 1, TEnum_Progress_Design_Style::pds_Red), bar);
    EXPECT_EQ(bar->aPosition(), 0);
    EXPECT_EQ(bar->aMaximum(), 5);
    EXPECT_EQ(bar->aStyle(), TEnum_Progress_Design_Style::pds_Red);
    EXPECT_FALSE(bar->isHidden());

    TvnProgressBar* second = fFrame->F_Create_vnProgressBar_2(7, 1, TEnum_Progress_Design_Style::pds_Lime);
    EXPECT_NE(second, bar);
    EXPECT_EQ(second->geometry(), bar->geometry());

    fFrame->P_Hide_vnProgressBar();
    EXPECT_EQ(fFrame->avnProgressBar(), nullptr);
    EXPECT_EQ(fFrame->avnProgressBar_2(), nullptr);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->parentWidget(), fFrame->aTitleBar());
}

TEST_F(FormFrame, WindowSizeSetsTheFormSize)
{
    fFrame->P_Set_Window_Size(TEnum_Window_Size::ws_500x400);
    EXPECT_EQ(fForm->size(), QSize(500, 400));
    EXPECT_EQ(fFrame->aForm_Width(), 500);
    fFrame->P_Set_Form_Height(320);
    EXPECT_EQ(fFrame->aForm_Height(), 320);
    EXPECT_EQ(fFrame->aWindow_Type(), TEnum_Window_Type::wt_Default);
}

TEST_F(FormFrame, PaintsBorderInTheSkinColours)
{
    for (TEnum_Program_Skin skin : {TEnum_Program_Skin::ps_White_Snow, TEnum_Program_Skin::ps_Dark_Night}) {
        SCOPED_TRACE(F_Enum_Name(skin).toStdString());
        fFrame->P_Set_Program_Skin(skin);
        const QColor border = F_Skin_Color(skin, cSkin_Item_Border_Color);
        ASSERT_EQ(fFrame->Border_Width(), 1);
        const QImage image = F_Render();
        for (const QPoint& on_border : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 150), QPoint(399, 150),
                                        QPoint(200, 299), QPoint(0, 10)}) {
            EXPECT_EQ(image.pixelColor(on_border), border) << on_border.x() << "," << on_border.y();
        }
        // Inside a border under 4 pixels wide, 2 columns and 2 rows of the frame colour.
        for (const QPoint& inside : {QPoint(2, 150), QPoint(397, 150), QPoint(200, 297), QPoint(200, 150)}) {
            EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white)) << inside.x() << "," << inside.y();
        }
    }

    // Without a title bar the top row is the border and the two below it the frame colour.
    fFrame->setIs_TitleBar_Visible(false);
    fFrame->setColor(QColor(Qt::yellow));
    const QImage image = F_Render();
    EXPECT_EQ(image.pixelColor(200, 0), fFrame->Border_Color());
    EXPECT_EQ(image.pixelColor(200, 1), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(200, 2), QColor(Qt::yellow));
}

TEST_F(FormFrame, FrameMouseEventsReachTheirHandlers)
{
    P_Show();
    std::vector<QString> seen;
    fFrame->OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int xcX, int xcY) {
        seen.push_back(QStringLiteral("down %1,%2").arg(xcX).arg(xcY));
    };
    fFrame->OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        seen.push_back(QStringLiteral("up"));
    };
    fFrame->OnClick = [&](QObject* xcSender) { seen.push_back(xcSender == fFrame ? "click" : "other"); };
    QTest::mouseClick(fFrame, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_THAT(seen, ElementsAre(QStringLiteral("down 200,150"), QStringLiteral("up"), QStringLiteral("click")));
}

TEST(FormFrameJpeg, MissingFileIsReportedAndPictureIsLoaded)
{
    QLabel image;
    const QString missing = vntest::F_Temp_Folder() + QStringLiteral("Head.jpg");
    P_Load_Jpeg_To_Image(missing, &image);
    EXPECT_THAT(vntest::F_Messages().F_Texts(),
                ElementsAre(QStringLiteral("다음 파일이 존재하지 않습니다.\r\n") + missing));

    QImage picture(31, 17, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(missing, "JPEG"));
    P_Load_Jpeg_To_Image(missing, &image);
    EXPECT_EQ(image.size(), QSize(31, 17));
    EXPECT_EQ(image.pixmap().size(), QSize(31, 17));
}

}  // namespace
