#include "windows/placement.h"

#include "core/configuration_records.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/storage/settings_functions.h"
#include "tests/controls/control_fakes.h"
#include "tests/support/test_environment.h"
#include "windows/form_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using enum TEnum_Form_Position_Style;

namespace {

const QString cForm_Name = QStringLiteral("Form_Placed");

// A frameless top-level form with its limiter, on settings of its own.
class Placement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vntest::P_Use_Temp_Core_Folder();
        gIs_Need_Table_Update = true;
        TvnCreate_Table().P_Create_Core_Tables();
    }

    // A new form of the name (a form made later with the same name reads what an earlier one saved).
    QWidget* F_New_Form(const QString& xcName = cForm_Name)
    {
        fForms.push_back(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint));
        QWidget* form = fForms.back().get();
        form->setObjectName(xcName);
        form->resize(300, 200);
        return form;
    }

    static QRect F_Screen() { return QGuiApplication::primaryScreen()->geometry(); }
    static QString F_Stored(const QString& xcKey, const QString& xcName = cForm_Name)
    {
        return F_Read_Component_String(xcName, xcKey, QStringLiteral("(none)"));
    }

    std::vector<std::unique_ptr<QWidget>> fForms;
};

}  // namespace

TEST_F(Placement, The_Limiter_Belongs_To_Its_Form)
{
    QWidget* form = F_New_Form();
    auto* limiter = new TvnLimit_Window_Position(form);
    EXPECT_EQ(TvnLimit_Window_Position::F_Of(form), limiter);
    EXPECT_EQ(limiter->aForm(), form);
    EXPECT_EQ(TvnLimit_Window_Position::F_Of(F_New_Form()), nullptr);
    EXPECT_EQ(limiter->aTarget_X(), -1);
    EXPECT_EQ(limiter->aTarget_Y(), -1);
}

TEST_F(Placement, Preparing_The_Size_Sets_Design_Size_Limits_And_Frame)
{
    struct TCase
    {
        const char* _What;
        quint16 _Min_W, _Min_H, _Max_W, _Max_H;
        QSize _Design;
        bool _Is_Fixed;
        bool _Is_Close_Only;
    };
    const TCase cases[] = {
        {"minimum only", 300, 200, 0, 0, QSize(300, 200), false, false},
        {"both maxima: a fixed dialog", 200, 100, 400, 300, QSize(400, 300), true, true},
        {"maximum width only", 200, 100, 400, 0, QSize(400, 100), false, false},
        {"equal heights", 200, 100, 400, 100, QSize(400, 100), true, true},
        {"equal heights without maximum width", 200, 0, 0, 0, QSize(200, 0), false, true},
        {"no limits at all", 0, 0, 0, 0, QSize(0, 0), false, true},
    };
    for (const TCase& c : cases) {
        QWidget* form = F_New_Form();
        TvnLimit_Window_Position limiter(form);
        int frame_changes = 0;
        limiter.aOn_Frame_Change = [&] { ++frame_changes; };
        limiter.P_Prepare_Form_Size(c._Min_W, c._Min_H, c._Max_W, c._Max_H);
        EXPECT_EQ(QSize(limiter.aForm_Width(), limiter.aForm_Height()), c._Design) << c._What;
        EXPECT_EQ(limiter.aIs_No_Resize_Form(), c._Is_Fixed) << c._What;
        EXPECT_EQ(limiter.aIs_Sizeable(), !c._Is_Fixed) << c._What;
        EXPECT_EQ(limiter.aIs_Close_Button_Only(), c._Is_Close_Only) << c._What;
        EXPECT_EQ(frame_changes, 1) << c._What;
    }
}

TEST_F(Placement, Limits_Above_Zero_Become_The_Forms_Tracking_Sizes)
{
    QWidget* form = F_New_Form();
    form->setMinimumSize(130, 27);
    TvnLimit_Window_Position limiter(form);
    limiter.P_Prepare_Form_Size(250, 0, 0, 500);
    EXPECT_EQ(form->minimumSize(), QSize(250, 27));
    EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, 500));

    QSize min_track(1, 2);
    QSize max_track(3000, 4000);
    limiter.P_WMGetMinMaxInfo(min_track, max_track);
    EXPECT_EQ(min_track, QSize(250, 2));
    EXPECT_EQ(max_track, QSize(3000, 500));
}

TEST_F(Placement, A_Window_Size_Sets_Minimum_And_Design_Size_And_All_Buttons)
{
    QWidget* form = F_New_Form();
    TvnLimit_Window_Position limiter(form);
    limiter.P_Prepare_Form_Size(200, 100, 400, 300);
    limiter.P_Prepare_Form_Size(TEnum_Window_Size::ws_450x300);
    EXPECT_EQ(QSize(limiter.aMin_Width(), limiter.aMin_Height()), QSize(450, 300));
    EXPECT_EQ(QSize(limiter.aMax_Width(), limiter.aMax_Height()), QSize(0, 0));
    EXPECT_EQ(QSize(limiter.aForm_Width(), limiter.aForm_Height()), QSize(450, 300));
    EXPECT_FALSE(limiter.aIs_Close_Button_Only());
    EXPECT_TRUE(limiter.aIs_No_Resize_Form());
}

TEST_F(Placement, Saved_Size_And_Position_Come_Back)
{
    QWidget* saved = F_New_Form();
    TvnLimit_Window_Position saver(saved);
    saved->setGeometry(40, 30, 350, 250);
    saver.P_Save_Form_Position(-1, -1);
    saver.P_Save_Form_Size(-1, -1);
    EXPECT_EQ(F_Stored(QStringLiteral("_W")), QStringLiteral("350"));
    EXPECT_EQ(F_Stored(QStringLiteral("_WindowState")), QStringLiteral("(none)"));

    QWidget* restored = F_New_Form();
    TvnLimit_Window_Position restorer(restored);
    restorer.P_Get_Form_Size();
    restorer.P_Get_Form_Position();
    EXPECT_EQ(restored->pos(), QPoint(40, 30));
    EXPECT_EQ(restored->size(), QSize(350, 250));
    EXPECT_EQ(QSize(restorer.aForm_Width(), restorer.aForm_Height()), QSize(350, 250));
}

TEST_F(Placement, Explicit_Values_Are_Saved_As_Given)
{
    QWidget* form = F_New_Form();
    TvnLimit_Window_Position limiter(form);
    limiter.P_Save_Form_Position(-700, 12);
    EXPECT_EQ(F_Stored(QStringLiteral("_X")), QString::number(form->x())) << "a negative X saves Left and Top";
    limiter.P_Save_Form_Position(15, -20);
    limiter.P_Save_Form_Size(640, 480);
    EXPECT_EQ(F_Stored(QStringLiteral("_X")), QStringLiteral("15"));
    EXPECT_EQ(F_Stored(QStringLiteral("_Y")), QStringLiteral("-20"));
    EXPECT_EQ(F_Stored(QStringLiteral("_W")), QStringLiteral("640"));
    EXPECT_EQ(F_Stored(QStringLiteral("_H")), QStringLiteral("480"));
}

TEST_F(Placement, A_Maximised_Main_Window_Saves_Its_Normal_Place_And_Comes_Back_Maximised)
{
    QWidget* main_form = F_New_Form();
    TvnLimit_Window_Position saver(main_form);
    saver.P_Set_Is_Main_Form(true);
    main_form->setGeometry(40, 30, 350, 250);
    main_form->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_form));
    QTRY_VERIFY(main_form->size() != QSize(350, 250));
    saver.P_Save_Form_Position(-1, -1);
    saver.P_Save_Form_Size(-1, -1);
    EXPECT_EQ(F_Stored(QStringLiteral("_WindowState")), QStringLiteral("wsMaximized"));
    EXPECT_EQ(F_Stored(QStringLiteral("_W")), QStringLiteral("350"));
    EXPECT_EQ(F_Stored(QStringLiteral("_H")), QStringLiteral("250"));
    EXPECT_EQ(F_Stored(QStringLiteral("_X")), QStringLiteral("40"));
    EXPECT_EQ(F_Stored(QStringLiteral("_Y")), QStringLiteral("30"));
    main_form->close();

    QWidget* restored = F_New_Form();
    TvnLimit_Window_Position restorer(restored);
    restorer.P_Set_Is_Main_Form(true);
    restorer.P_Set_Position(nullptr, fps_Normal);
    EXPECT_TRUE(restored->windowState().testFlag(Qt::WindowMaximized));
    restored->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(restored));
    EXPECT_EQ(restored->normalGeometry(), QRect(40, 30, 350, 250));
    restored->showNormal();
    QTRY_COMPARE(restored->geometry(), QRect(40, 30, 350, 250));
}

TEST_F(Placement, A_Minimised_Main_Window_Comes_Back_Normal)
{
    P_Write_Component_String(cForm_Name, QStringLiteral("_WindowState"), QStringLiteral("wsMinimized"));
    QWidget* form = F_New_Form();
    form->setWindowState(Qt::WindowMaximized);
    TvnLimit_Window_Position limiter(form);
    limiter.P_Set_Is_Main_Form(true);
    limiter.P_Get_Form_Size();
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
}

TEST_F(Placement, Only_The_Main_Window_Reads_And_Writes_Its_Window_State)
{
    P_Write_Component_String(cForm_Name, QStringLiteral("_WindowState"), QStringLiteral("wsMaximized"));
    QWidget* form = F_New_Form();
    TvnLimit_Window_Position limiter(form);
    limiter.P_Get_Form_Size();
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
    form->setWindowState(Qt::WindowMinimized);
    limiter.P_Save_Form_Size(-1, -1);
    EXPECT_EQ(F_Stored(QStringLiteral("_WindowState")), QStringLiteral("wsMaximized"));
}

TEST_F(Placement, Stored_Values_That_Are_No_Numbers_Count_As_Missing)
{
    P_Write_Component_String(cForm_Name, QStringLiteral("_W"), QStringLiteral("wide"));
    P_Write_Component_String(cForm_Name, QStringLiteral("_H"), QStringLiteral("123"));
    P_Write_Component_String(cForm_Name, QStringLiteral("_X"), QStringLiteral("1e3"));
    P_Write_Component_String(cForm_Name, QStringLiteral("_Y"), QStringLiteral("17"));
    QWidget* form = F_New_Form();
    TvnLimit_Window_Position limiter(form);
    limiter.P_Prepare_Form_Size(260, 90, 0, 0);
    limiter.P_Get_Form_Size();
    limiter.P_Get_Form_Position();
    EXPECT_EQ(form->size(), QSize(260, 123));
    EXPECT_EQ(form->pos(), QPoint(F_Screen().width() / 2 - 130, 17));
}

TEST_F(Placement, Without_Saved_Values_The_Form_Gets_Its_Design_Size_Centred_On_The_Primary_Screen)
{
    QWidget* form = F_New_Form();
    TvnLimit_Window_Position limiter(form);
    limiter.P_Prepare_Form_Size(301, 201, 0, 0);
    limiter.P_Set_Position(nullptr, fps_Normal);
    EXPECT_EQ(form->size(), QSize(301, 201));
    EXPECT_EQ(form->pos(), F_Centered_Position(F_Screen(), QSize(301, 201)));
    EXPECT_EQ(QPoint(limiter.aTarget_X(), limiter.aTarget_Y()), form->pos());
}

TEST_F(Placement, A_Stored_Size_Beyond_All_Monitors_Is_Cut_To_Leave_Room)
{
    P_Write_Component_Integer(cForm_Name, QStringLiteral("_W"), 5000);
    P_Write_Component_Integer(cForm_Name, QStringLiteral("_H"), 4000);
    QWidget* form = F_New_Form();
    TvnLimit_Window_Position limiter(form);
    limiter.P_Get_Form_Size();
    EXPECT_EQ(form->size(), F_Screen().size() - QSize(40, 40));
}

TEST_F(Placement, A_Fixed_Size_Form_Neither_Restores_Nor_Stores_A_Size)
{
    P_Write_Component_Integer(cForm_Name, QStringLiteral("_W"), 500);
    QWidget* form = F_New_Form();
    form->resize(380, 280);
    TvnLimit_Window_Position limiter(form);
    limiter.P_Prepare_Form_Size(200, 100, 400, 300);
    limiter.P_Set_Position(nullptr, fps_Normal);
    EXPECT_EQ(form->size(), QSize(380, 280));
    limiter.P_Save_Form_Size(-1, -1);
    EXPECT_EQ(F_Stored(QStringLiteral("_W")), QStringLiteral("500"));
    EXPECT_EQ(F_Stored(QStringLiteral("_H")), QStringLiteral("(none)"));
}

TEST_F(Placement, The_Message_Window_Keeps_Its_Size_When_Placed)
{
    const QString name = QStringLiteral("Form_Message");
    P_Write_Component_Integer(name, QStringLiteral("_W"), 500);
    QWidget* form = F_New_Form(name);
    TvnLimit_Window_Position limiter(form);
    limiter.P_Set_Position(nullptr, fps_Main_Monitor_Center);
    EXPECT_EQ(form->size(), QSize(300, 200));
}

TEST_F(Placement, A_Form_Is_Placed_Against_Its_Mothers_Recorded_Position)
{
    QWidget* mother = F_New_Form(QStringLiteral("Form_Mother"));
    mother->setGeometry(100, 80, 400, 300);
    TvnLimit_Window_Position mother_limiter(mother);
    mother_limiter.P_Set_Target_X(120);
    mother_limiter.P_Set_Target_Y(90);
    QWidget* child = F_New_Form();
    TvnLimit_Window_Position limiter(child);
    limiter.P_Prepare_Form_Size(100, 60, 0, 0);
    limiter.P_Set_Position(mother, fps_Child_Center_over_Mother);
    EXPECT_EQ(child->pos(), QPoint(120 + 200 - 50, 90 + 150 - 30));
    EXPECT_EQ(limiter.aMother_Form(), mother);

    QWidget* other = F_New_Form(QStringLiteral("Form_Other"));
    TvnLimit_Window_Position other_limiter(other);
    other_limiter.P_Set_Margin_X(5);
    other_limiter.P_Set_Margin_Y(-5);
    other_limiter.P_Set_Position(mother, fps_Child_RT);
    EXPECT_EQ(other->pos(), QPoint(120 + 400 + 5, 90 - 5));
}

TEST_F(Placement, A_Mother_Without_Limiter_Counts_Where_It_Is)
{
    QWidget* mother = F_New_Form(QStringLiteral("Form_Mother"));
    mother->setGeometry(100, 80, 400, 300);
    QWidget* child = F_New_Form();
    TvnLimit_Window_Position limiter(child);
    limiter.P_Set_Position(mother, fps_Child_Inside_LT);
    EXPECT_EQ(child->pos(), QPoint(100, 80));
}

TEST_F(Placement, A_Target_Wins_Over_The_Style)
{
    QWidget* mother = F_New_Form(QStringLiteral("Form_Mother"));
    QWidget* child = F_New_Form();
    TvnLimit_Window_Position limiter(child);
    limiter.P_Set_Target_X(33);
    limiter.P_Set_Target_Y(44);
    limiter.P_Set_Position(mother, fps_Child_RB);
    EXPECT_EQ(child->pos(), QPoint(33, 44));
}

TEST_F(Placement, The_Normal_Style_Restores_The_Saved_Position)
{
    P_Write_Component_Integer(cForm_Name, QStringLiteral("_X"), 70);
    P_Write_Component_Integer(cForm_Name, QStringLiteral("_Y"), 60);
    QWidget* mother = F_New_Form(QStringLiteral("Form_Mother"));
    QWidget* child = F_New_Form();
    TvnLimit_Window_Position limiter(child);
    limiter.P_Set_Position(mother, fps_Normal);
    EXPECT_EQ(child->pos(), QPoint(70, 60));
}

TEST_F(Placement, A_Form_Placed_Against_A_Mother_Before_Any_Exists_Is_Centred_On_The_Primary_Screen)
{
    QWidget* child = F_New_Form();
    TvnLimit_Window_Position limiter(child);
    limiter.P_Set_Position(nullptr, fps_Child_Center_over_Mother);
    EXPECT_EQ(child->pos(), F_Centered_Position(F_Screen(), child->size()));
}

TEST_F(Placement, The_Mother_Centre_Styles_Move_The_Mother)
{
    QWidget* mother = F_New_Form(QStringLiteral("Form_Mother"));
    mother->setGeometry(10, 80, 400, 300);
    QWidget* child = F_New_Form();
    child->resize(100, 60);
    TvnLimit_Window_Position limiter(child);
    limiter.P_Set_Position(mother, fps_Mother_Center_n_Child_Right);
    const int mother_left = F_Screen().width() / 2 - 200 - 50;
    EXPECT_EQ(mother->pos(), QPoint(mother_left, 80));
    EXPECT_EQ(child->pos(), QPoint(mother_left + 400, 80));
}

TEST_F(Placement, A_Main_Window_Saved_Off_Every_Monitor_Comes_Back_On_The_Primary_Screen)
{
    P_Write_Component_Integer(cForm_Name, QStringLiteral("_X"), -5000);
    P_Write_Component_Integer(cForm_Name, QStringLiteral("_Y"), 40);
    QWidget* form = F_New_Form();
    TvnLimit_Window_Position limiter(form);
    limiter.P_Set_Is_Main_Form(true);
    limiter.P_Set_Position(nullptr, fps_Normal);
    EXPECT_EQ(form->pos(), QPoint(-5000, 40));
    limiter.P_Check_Limit();
    EXPECT_EQ(form->pos(), F_Centered_Position(F_Screen(), form->size()));
    EXPECT_EQ(QPoint(limiter.aTarget_X(), limiter.aTarget_Y()), form->pos());
}

TEST_F(Placement, The_Limit_Check_Pulls_A_Form_Up_Onto_The_Screen)
{
    QWidget* form = F_New_Form();
    TvnLimit_Window_Position limiter(form);
    form->move(20, F_Screen().height() - 50);
    limiter.P_Check_Limit();
    EXPECT_EQ(form->pos(), QPoint(20, F_Screen().height() - 200));
}

TEST_F(Placement, Placing_Puts_The_Form_On_Top_When_Asked)
{
    vntest::TFake_Stay_On_Top band;
    QWidget* asked = F_New_Form();
    TvnLimit_Window_Position asked_limiter(asked);
    asked_limiter.P_Set_Is_Stay_on_The_Top(true);
    asked_limiter.P_Set_Position(nullptr, fps_Normal);
    QWidget* not_asked = F_New_Form(QStringLiteral("Form_Other"));
    TvnLimit_Window_Position not_asked_limiter(not_asked);
    not_asked_limiter.P_Set_Position(nullptr, fps_Normal);
    EXPECT_EQ(band.aOn_Top, QList<QWidget*>{asked});

    gBasic_Configuration._Is_Stay_on_The_Top = true;
    not_asked_limiter.P_Set_Position(nullptr, fps_Normal);
    gBasic_Configuration._Is_Stay_on_The_Top = false;
    EXPECT_TRUE(band.aOn_Top.contains(not_asked));

    band.aOn_Top.clear();
    asked_limiter.P_Set_Top();
    EXPECT_EQ(band.aOn_Top, QList<QWidget*>{asked});
}

TEST_F(Placement, A_Dialog_Placed_Over_Its_Mother_Is_In_The_Top_Band_And_Belongs_To_Its_Mother)
{
    vntest::TFake_Stay_On_Top band;
    QWidget* mother = F_New_Form(QStringLiteral("Form_Mother_Window"));
    mother->show();
    QWidget* dialog = F_New_Form();
    TvnLimit_Window_Position limiter(dialog);
    limiter.P_Set_Is_Stay_on_The_Top(true);
    limiter.P_Set_Position(mother, fps_Child_Center_over_Mother);
    EXPECT_EQ(band.aOn_Top, QList<QWidget*>{dialog});
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), mother->windowHandle());
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);

    // A form not asked to stay in sight is neither.
    QWidget* other = F_New_Form(QStringLiteral("Form_Other"));
    TvnLimit_Window_Position other_limiter(other);
    other_limiter.P_Set_Position(mother, fps_Child_Center_over_Mother);
    EXPECT_EQ(band.aOn_Top, QList<QWidget*>{dialog});
    EXPECT_TRUE(!other->windowHandle() || other->windowHandle()->transientParent() == nullptr);
}

TEST_F(Placement, A_Framed_Main_Window_Stores_The_Normal_Bounds_It_Kept_While_Maximised)
{
    QWidget* main_form = F_New_Form();
    main_form->setGeometry(70, 60, 420, 280);
    new TvnForm(main_form);
    TvnLimit_Window_Position saver(main_form);
    saver.P_Set_Is_Main_Form(true);
    main_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_form));
    main_form->showMaximized();
    QTRY_VERIFY(main_form->size() != QSize(420, 280));
    saver.P_Save_Form_Position(-1, -1);
    saver.P_Save_Form_Size(-1, -1);
    EXPECT_EQ(F_Stored(QStringLiteral("_WindowState")), QStringLiteral("wsMaximized"));
    EXPECT_EQ(F_Stored(QStringLiteral("_X")) + F_Stored(QStringLiteral("_Y")), QStringLiteral("7060"));
    EXPECT_EQ(F_Stored(QStringLiteral("_W")) + F_Stored(QStringLiteral("_H")), QStringLiteral("420280"));
}
