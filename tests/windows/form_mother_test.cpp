#include "windows/form_mother.h"

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/panel.h"
#include "core/words.h"
#include "controls/progress_bar.h"
#include "tests/controls/active_form.h"
#include "tests/support/test_environment.h"
#include "windows/form_button_n_statusbar.h"
#include "windows/form_frame.h"
#include "windows/statusbar/framework_status_bar.h"
#include "windows/window_globals.h"

#include <QApplication>
#include <QLineEdit>
#include <QWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A dialog that counts its delayed set-ups and exposes the count-down tick.
class TTest_Dialog : public TForm_Mother
{
public:
    explicit TTest_Dialog(bool xcIs_Main = false)
    {
        mIs_Main_Form = xcIs_Main;
        fEdit = new QLineEdit(vnPanel_Main_Over);
        FormCreate();
    }
    QLineEdit* fEdit = nullptr;
    int fDelay_Executed = 0;
    int fEscape_Treated = 0;
    using TForm_Mother::P_on_Timer_Auto_Terminate;

protected:
    void PP_Delay_Execute() override { ++fDelay_Executed; }
    void PP_Treat_Escape_Key() override { ++fEscape_Treated; }
};

// Counts the key presses that reach a control.
class TKey_Spy : public QObject
{
public:
    explicit TKey_Spy(QWidget* xcControl) { xcControl->installEventFilter(this); }
    QList<int> fKeys;

protected:
    bool eventFilter(QObject*, QEvent* xcEvent) override
    {
        if (xcEvent->type() == QEvent::KeyPress) {
            fKeys << static_cast<QKeyEvent*>(xcEvent)->key();
        }
        return false;
    }
};

// Shows the dialog active and waits until its delayed set-up has run.
void P_Show_Set_Up(TTest_Dialog& xvDialog)
{
    ASSERT_TRUE(F_Show_Active(xvDialog));
    QTRY_VERIFY(!xvDialog.aIs_Delay_Execute_Pending());
}

TEST(Form_Mother, runs_the_delayed_set_up_once_after_the_first_activation)
{
    TTest_Dialog dialog;
    ASSERT_TRUE(F_Show_Active(dialog));
    EXPECT_TRUE(dialog.aIs_Delay_Execute_Pending());
    EXPECT_EQ(dialog.fDelay_Executed, 0);
    QTRY_COMPARE(dialog.fDelay_Executed, 1);

    dialog.hide();
    ASSERT_TRUE(F_Show_Active(dialog));
    QTest::qWait(30);
    EXPECT_EQ(dialog.fDelay_Executed, 1);
}

TEST(Form_Mother, the_delayed_set_up_runs_when_the_desktop_never_activates_the_window)
{
    // A desktop that never tells the window it is active.
    class TNo_Activation : public QObject
    {
    protected:
        bool eventFilter(QObject*, QEvent* xcEvent) override { return xcEvent->type() == QEvent::WindowActivate; }
    } no_Activation;
    TTest_Dialog dialog;
    dialog.installEventFilter(&no_Activation);
    dialog.show();
    QTRY_COMPARE(dialog.fDelay_Executed, 1);
    dialog.removeEventFilter(&no_Activation);
    ASSERT_TRUE(F_Show_Active(dialog));
    QTest::qWait(30);
    EXPECT_EQ(dialog.fDelay_Executed, 1) << "a later activation does not run it again";
}

TEST(Form_Mother, a_new_main_window_asks_for_the_keyboard_itself)
{
    TTest_Dialog main_window(true);
    main_window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main_window));
}

TEST(Form_Mother, a_modal_dialog_belongs_to_the_active_window_and_gives_the_keyboard_back_to_its_control)
{
    TTest_Dialog main_window(true);
    P_Show_Set_Up(main_window);
    main_window.fEdit->setFocus();
    TTest_Dialog dialog;
    dialog.P_Set_Mother_Form(&main_window);
    bool is_Transient = false;
    QTimer::singleShot(50, &dialog, [&] {
        is_Transient = dialog.windowHandle() && dialog.windowHandle()->transientParent() == main_window.windowHandle();
        dialog.fEdit->setFocus();
        dialog.close();
    });
    dialog.F_ShowModal();

    EXPECT_TRUE(is_Transient) << "the desktop keeps it with its owner";
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    QTRY_COMPARE(QApplication::activeWindow(), &main_window);
    EXPECT_EQ(QApplication::focusWidget(), main_window.fEdit);
}

TEST(Form_Mother, escape_before_the_delayed_set_up_reaches_the_focused_control)
{
    TTest_Dialog dialog;
    ASSERT_TRUE(F_Show_Active(dialog));
    dialog.fEdit->setFocus();
    ASSERT_TRUE(dialog.aIs_Delay_Execute_Pending());
    TKey_Spy spy(dialog.fEdit);
    QTest::keyClick(dialog.fEdit, Qt::Key_Escape);
    EXPECT_EQ(spy.fKeys, QList<int>{Qt::Key_Escape});
    QTest::qWait(150);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(Form_Mother, escape_closes_a_dialog_100_ms_later_and_a_second_escape_restarts_the_delay)
{
    TTest_Dialog dialog;
    P_Show_Set_Up(dialog);
    dialog.fEdit->setFocus();
    QTest::keyClick(dialog.fEdit, Qt::Key_Escape);
    QTest::qWait(60);
    QTest::keyClick(dialog.fEdit, Qt::Key_Escape);
    QTest::qWait(60);
    EXPECT_TRUE(dialog.isVisible()) << "the second Escape restarted the 100 ms";
    QTRY_VERIFY(!dialog.isVisible());
}

TEST(Form_Mother, escape_on_the_main_window_goes_to_its_escape_hook)
{
    TTest_Dialog main_window(true);
    P_Show_Set_Up(main_window);
    main_window.fEdit->setFocus();
    QTest::keyClick(main_window.fEdit, Qt::Key_Escape);
    EXPECT_EQ(main_window.fEscape_Treated, 1);
    QTest::qWait(150);
    EXPECT_TRUE(main_window.isVisible());
}

TEST(Form_Mother, ctrl_s_raises_its_event_and_ctrl_keys_never_reach_the_key_bindings)
{
    QList<int> bound_keys;
    gOn_Key_Down_For_Bindings = [&](QWidget*, QKeyEvent* xcEvent) {
        bound_keys << xcEvent->key();
        return false;
    };
    TTest_Dialog dialog;
    P_Show_Set_Up(dialog);
    dialog.fEdit->setFocus();
    int saves = 0;

    QTest::keyClick(dialog.fEdit, Qt::Key_S, Qt::ControlModifier);  // no handler yet: nothing happens
    dialog.aOn_Key_Press_Control_n_S = [&] { ++saves; };
    QTest::keyClick(dialog.fEdit, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(dialog.fEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog.fEdit, Qt::Key_F5);

    EXPECT_EQ(saves, 1);
    EXPECT_EQ(bound_keys, QList<int>{Qt::Key_F5});
    gOn_Key_Down_For_Bindings = nullptr;
}

TEST(Form_Mother, a_dialog_gets_a_save_button_and_a_main_window_none)
{
    TTest_Dialog dialog;
    ASSERT_TRUE(dialog.mvnForm_Button_n_StatusBar);
    EXPECT_NE(dialog.mvnForm_Button_n_StatusBar->avnButton_Save(), nullptr);
    TTest_Dialog main_window(true);
    EXPECT_FALSE(main_window.mvnForm_Button_n_StatusBar);
}

TEST(Form_Mother, the_body_stays_above_the_button_row_however_the_dialog_is_resized)
{
    TTest_Dialog dialog;
    dialog.P_Set_Bottom_Type(TEnum_Body_Type::bt_Auto);
    for (const QSize size : {QSize(300, 200), QSize(500, 420), QSize(260, 170)}) {
        dialog.resize(size);
        P_Show_Set_Up(dialog);
        const QWidget* save = dialog.mvnForm_Button_n_StatusBar->avnButton_Save();
        const QRect body(dialog.vnPanel_Main->mapTo(&dialog, QPoint(0, 0)), dialog.vnPanel_Main->size());
        const QRect row(save->mapTo(&dialog, QPoint(0, 0)), save->size());
        EXPECT_LT(body.bottom(), row.top()) << size.width() << "x" << size.height() << ": nothing under the row";
        EXPECT_GT(body.height(), 0);
    }
}

TEST(Form_Mother, the_body_ends_above_a_status_bar_along_the_window_bottom_while_it_shows)
{
    TTest_Dialog window(true);
    window.resize(400, 300);
    P_Show_Set_Up(window);
    const QRect whole(window.vnPanel_Main->mapTo(&window, QPoint(0, 0)), window.vnPanel_Main->size());
    auto* bar = new TvnStatusBar(&window);
    bar->show();
    QApplication::processEvents();
    const QRect body(window.vnPanel_Main->mapTo(&window, QPoint(0, 0)), window.vnPanel_Main->size());
    EXPECT_EQ(bar->geometry().bottom(), window.height() - 1);
    EXPECT_LT(body.bottom(), bar->geometry().top()) << "the body's last rows are not under the bar";
    EXPECT_EQ(body.height(), whole.height() - (whole.bottom() - bar->geometry().top() + 1));

    window.resize(420, 360);
    QApplication::processEvents();
    EXPECT_LT(window.vnPanel_Main->mapTo(&window, QPoint(0, window.vnPanel_Main->height() - 1)).y(), bar->geometry().top());

    bar->hide();
    QApplication::processEvents();
    EXPECT_EQ(window.vnPanel_Main->height(), window.vnForm_Main->F_Body_Rect().height());
}

TEST(Form_Mother, save_ends_a_modal_dialog_with_ok_and_closing_gives_cancel)
{
    TTest_Dialog dialog;
    QTimer::singleShot(50, &dialog, [&] { dialog.mvnForm_Button_n_StatusBar->avnButton_Save()->click(); });
    EXPECT_EQ(dialog.F_ShowModal(), mrOk);
    EXPECT_FALSE(dialog.isVisible());

    TTest_Dialog second;
    QTimer::singleShot(50, &second, [&] { second.close(); });
    EXPECT_EQ(second.F_ShowModal(), mrCancel);
}

TEST(Form_Mother, a_button_with_a_modal_result_ends_the_modal_loop_with_it)
{
    TTest_Dialog dialog;
    dialog.mvnForm_Button_n_StatusBar->P_Create_vnButton_Cancel(mrNo);
    QTimer::singleShot(50, &dialog, [&] { dialog.mvnForm_Button_n_StatusBar->avnButton_Cancel()->click(); });
    EXPECT_EQ(dialog.F_ShowModal(), mrNo);
}

TEST(Form_Mother, save_and_new_keeps_the_form_open_with_save_enabled_and_clears_the_flag)
{
    TTest_Dialog dialog;
    P_Show_Set_Up(dialog);
    dialog.P_Set_Is_Save_n_New(true);
    TvnButton* save = dialog.mvnForm_Button_n_StatusBar->avnButton_Save();
    save->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(dialog.aIs_Save_n_New());

    save->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Form_Mother, enter_in_the_enter_to_save_edit_clicks_save_and_is_consumed_without_a_row)
{
    TTest_Dialog dialog;
    auto* edit = new TvnEdit(dialog.vnPanel_Main_Over);
    edit->show();
    dialog.mControl_for_Enter_Key_To_Save = edit;
    P_Show_Set_Up(dialog);
    edit->setFocus();
    int clicks = 0;
    dialog.mvnForm_Button_n_StatusBar->avnButton_Save()->setOnClick([&](QObject*) { ++clicks; });
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);

    TTest_Dialog main_window(true);  // no button row
    auto* main_edit = new TvnEdit(main_window.vnPanel_Main_Over);
    main_edit->show();
    main_window.mControl_for_Enter_Key_To_Save = main_edit;
    P_Show_Set_Up(main_window);
    main_edit->setFocus();
    TKey_Spy spy(main_edit);
    QTest::keyClick(main_edit, Qt::Key_Return);
    EXPECT_TRUE(spy.fKeys.isEmpty()) << "the form consumed the Enter key";
    EXPECT_TRUE(main_window.isVisible());
}

TEST(Form_Mother, the_auto_close_count_down_closes_after_exactly_its_seconds_and_pauses)
{
    TTest_Dialog dialog;
    P_Show_Set_Up(dialog);
    dialog.PP_Set_Auto_Terminate(3);
    TvnProgressBar* bar = dialog.vnForm_Main->avnProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->aShow_Type(), TEnum_Progress_Show_Type::pst_Count_Down);
    dialog.PP_Pause_Auto_Terminate();
    dialog.P_on_Timer_Auto_Terminate();
    dialog.P_on_Timer_Auto_Terminate();
    EXPECT_TRUE(dialog.isVisible());
    dialog.PP_Continue_Auto_Terminate();
    EXPECT_EQ(bar->aPosition(), 2);
    dialog.P_on_Timer_Auto_Terminate();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Form_Mother, edit_mode_titles_the_form)
{
    TTest_Dialog dialog;
    dialog.P_Set_Edit_Mode(TEnum_Edit_Mode::em_Insert);
    EXPECT_EQ(dialog.aForm_Title(), F_Word("WD0025"));
    EXPECT_EQ(dialog.windowTitle(), F_Word("WD0025"));
    dialog.P_Set_Edit_Mode(TEnum_Edit_Mode::em_Modify);
    EXPECT_EQ(dialog.vnForm_Main->aTitle(), F_Word("WD0024"));
    dialog.P_Set_Edit_Mode(TEnum_Edit_Mode::em_Show);
    EXPECT_EQ(dialog.aForm_Title(), F_Word("WD0024"));
}

TEST(Form_Mother, the_main_window_runs_the_first_load_hook_after_its_set_up)
{
    int loads = 0;
    gOn_First_Load = [&] { ++loads; };
    TTest_Dialog main_window(true);
    P_Show_Set_Up(main_window);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(gIs_Main_Form_Started);
    gOn_First_Load = nullptr;
    gIs_Main_Form_Started = false;
}

}  // namespace
