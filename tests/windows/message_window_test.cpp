/*
 * Tests the modal message window, in which a message sent while the window is open joins the open
 * window instead of starting another one. The outer F_ShowModal blocks until the window closes, so
 * each window test first queues its checks with P_When_Shown and then opens the window. The checks
 * run inside the modal loop and have to end it themselves, by answering or closing, before the
 * test can go on. gForm_Message points to the open window during that time and is null again
 * afterwards. Tests that go through the general message functions install the window as the
 * message service and put the recording fake back at the end.
 */
#include "windows/message_window.h"

#include "controls/button.h"
#include "controls/page_control.h"
#include "controls/progress_bar.h"
#include "controls/views/list_view.h"
#include "core/globals.h"
#include "core/storage/create_table.h"
#include "core/words.h"
#include "tests/controls/accessible_names.h"
#include "tests/support/test_environment.h"
#include "windows/form_frame.h"
#include "windows/message_geometry.h"
#include "windows/message_page.h"
#include "windows/window_globals.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Fills in the text only. The other fields keep the record's defaults, so a test changes just the
// fields it is about.
TRecord_Message F_Message(const QString& xcText)
{
    TRecord_Message record;
    record._Text = xcText;
    return record;
}

// Runs the step once the message window is shown and its delayed set-up is done.
void P_When_Shown(std::function<void(TForm_Message&)> xcStep)
{
    // The timer fires once an event loop runs, which is the loop of the F_ShowModal call that
    // follows. The step is captured by copy because the parameter is gone by then.
    QTimer::singleShot(0, [xcStep] {
        // The global may still be null when the timer fires, so the pointer is tested before its
        // members in each round.
        const bool is_ready = QTest::qWaitFor([] {
            return gForm_Message && gForm_Message->mIs_Finished_Load && !gForm_Message->aIs_Delay_Execute_Pending();
        });
        if (!is_ready) {
            ADD_FAILURE() << "the message window did not finish its first activation";
            // The window has to be closed on this path too, otherwise the modal call would keep
            // the test from ever ending.
            if (gForm_Message) {
                gForm_Message->close();
            }
            return;
        }
        xcStep(*gForm_Message);
    });
}

TEST(Message_Geometry, page_heights_stay_between_150_and_the_limit)
{
    // The height for one line already lies between the bounds and passes unchanged. The next two
    // checks meet the bounds: fifty lines are cut to 400, and 20 is raised to 150.
    EXPECT_EQ(F_Message_Window_Height(F_Message_Base_Height(1), 400), 155);
    EXPECT_EQ(F_Message_Window_Height(F_Message_Base_Height(50), 400), 400);
    EXPECT_EQ(F_Message_Window_Height(20, 400), 150);
    // A list adds its own height to that of the page: 155 + 114 = 269 for three rows, and 155 + 55
    // = 210 for two paths.
    EXPECT_EQ(F_Message_Row_List_Height(155, 3), 155 + 54 + 60);
    EXPECT_EQ(F_Message_Path_List_Height(155, 2), 36 + 155 + 19);
    // A carriage return with its line feed counts as one break, so the two kinds of break mixed
    // here give three lines and not four.
    EXPECT_EQ(F_Message_Line_Count("a\r\nb\nc"), 3);
}

TEST(Message_Window, the_same_text_three_times_shows_one_page_with_its_count)
{
    P_When_Shown([](TForm_Message& xvForm) {
        // A call made while the window is open returns at once with mrNone, because only the outer
        // call waits for an answer.
        EXPECT_EQ(TForm_Message::F_ShowModal(F_Message("Same")), mrNone);
        EXPECT_EQ(TForm_Message::F_ShowModal(F_Message("Same")), mrNone);
        EXPECT_EQ(xvForm.F_Pages().size(), 1);
        // The count includes the message that opened the window: one plus two repeats gives 3. The
        // blank after the bracket is part of the tab text.
        EXPECT_EQ(xvForm.vnPageControl_Main->tabText(0), F_Word("WD0206") + "(3) ");
        xvForm.F_Pages().first()->vnButton_OK->click();
    });
    EXPECT_EQ(TForm_Message::F_ShowModal(F_Message("Same")), mrOk);
    EXPECT_EQ(gForm_Message, nullptr);
}

TEST(Message_Window, a_warning_asks_yes_or_no_with_no_first_and_enter_answers_no)
{
    P_When_Shown([](TForm_Message& xvForm) {
        TFrame_For_Message* page = xvForm.F_Pages().first();
        EXPECT_FALSE(page->vnButton_No->isHidden());
        EXPECT_TRUE(page->vnButton_Cancel->isHidden());
        // If the focus is elsewhere, the failure text names the widget that has it.
        EXPECT_TRUE(page->vnButton_No->hasFocus())
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        QTest::keyClick(page->vnButton_No, Qt::Key_Return);
    });
    P_Install_Message_Window();
    EXPECT_FALSE(F_Show_Delete_Question(nullptr, 0));
    // The message service is global. Without the fake back in place, a message in a later test
    // would open a real modal window and wait for an answer.
    P_Install_Message_Service(&vntest::F_Messages());
}

TEST(Message_Window, a_question_while_another_message_is_open_is_a_new_page_answered_no)
{
    P_When_Shown([](TForm_Message& xvForm) {
        TRecord_Message question = F_Message("Delete?");
        question._Button_Type = TEnum_Message_Button_Type::bt_YesNo;
        // The question cannot wait for its answer here. Its caller gets mrNone, which is not a
        // yes, so nothing is confirmed by accident.
        EXPECT_EQ(TForm_Message::F_ShowModal(question), mrNone);
        ASSERT_EQ(xvForm.F_Pages().size(), 2);
        EXPECT_FALSE(xvForm.F_Pages()[1]->vnButton_No->isHidden());
        // Closing without pressing a button makes the outer call return mrCancel.
        xvForm.close();
    });
    EXPECT_EQ(TForm_Message::F_ShowModal(F_Message("First")), mrCancel);
}

TEST(Message_Window, heights_follow_the_text_and_never_pass_half_the_screen)
{
    const int half_screen = QGuiApplication::primaryScreen()->geometry().height() / 2;
    P_When_Shown([half_screen](TForm_Message& xvForm) {
        EXPECT_EQ(xvForm.height(), 155);
        QStringList lines;
        for (int i = 0; i < 50; ++i) {
            lines << QString::number(i);
        }
        // The window shows a single line at first, so this second message proves that the height
        // is worked out again for an open window.
        TForm_Message::F_ShowModal(F_Message(lines.join("\r\n")));
        EXPECT_LE(xvForm.height(), half_screen);
        // The limit is exactly half the primary screen's height. The check above alone would also
        // accept a window that had not grown at all.
        EXPECT_EQ(xvForm.height(), F_Message_Window_Height(F_Message_Base_Height(50), half_screen));
        xvForm.close();
    });
    TForm_Message::F_ShowModal(F_Message("One line"));
}

TEST(Message_Window, an_auto_closing_message_counts_five_seconds_and_a_new_message_stops_it)
{
    P_When_Shown([](TForm_Message& xvForm) {
        TvnProgressBar* bar = xvForm.vnForm_Main->avnProgressBar();
        ASSERT_NE(bar, nullptr);
        // The bar's maximum is the countdown in seconds.
        EXPECT_EQ(qRound(bar->aMaximum()), 5);
        // A new message ends the countdown and removes its bar, so the window does not close
        // before the added text can be read.
        TForm_Message::F_ShowModal(F_Message("Another"));
        EXPECT_EQ(xvForm.vnForm_Main->avnProgressBar(), nullptr);
        xvForm.close();
    });
    TRecord_Message record = F_Message("Closing by itself");
    record._Is_Auto_Terminate = true;
    TForm_Message::F_ShowModal(record);
}

TEST(Message_Window, every_text_reaches_the_speech_relay_even_when_the_window_is_open)
{
    QStringList spoken;
    // The relay is global and holds a reference to the local list, so it has to be cleared before
    // the list goes out of scope.
    gOn_Send_Text_To_Speech = [&](const QString& xcText) { spoken << xcText; };
    P_When_Shown([](TForm_Message& xvForm) {
        TForm_Message::F_ShowModal(F_Message("Second"));
        xvForm.close();
    });
    TForm_Message::F_ShowModal(F_Message("First"));
    gOn_Send_Text_To_Speech = nullptr;
    // Each text is passed on exactly once and in the order of the calls.
    EXPECT_EQ(spoken, QStringList({"First", "Second"}));
}

TEST(Message_Window, a_list_page_shows_one_row_per_item)
{
    // The list's columns keep their widths in the settings tables.
    vntest::P_Use_Temp_Core_Folder();
    gIs_Need_Table_Update = true;
    TvnCreate_Table().P_Create_Core_Tables();
    P_When_Shown([](TForm_Message& xvForm) {
        TFrame_For_Message* page = xvForm.F_Pages().first();
        ASSERT_NE(page->avnListView(), nullptr);
        EXPECT_EQ(page->avnListView()->F_Count(), 2);
        // Rows keep the order of the record's list, so index 1 is the second item.
        EXPECT_EQ(page->avnListView()->topLevelItem(1)->text(0), "Domain");
        xvForm.close();
    });
    TRecord_Message record = F_Message("Check these");
    record._Message_Component_Type = TEnum_Message_Component_Type::mct_ListView;
    record._List = {{"IP", QString(), nullptr}, {"Domain", QString(), nullptr}};
    TForm_Message::F_ShowModal(record);
}

TEST(Message_Window, a_screen_reader_names_every_control_and_the_answer_that_has_the_keyboard_shows_it)
{
    // A list page has the most controls: its list, its tabs and three answers.
    vntest::P_Use_Temp_Core_Folder();
    gIs_Need_Table_Update = true;
    TvnCreate_Table().P_Create_Core_Tables();
    vntest::P_Load_Program_Words();
    vntest::TAccessible_Walk walk;
    // The colours and the walk are kept outside the step, because the window is gone by the time
    // they are compared.
    QColor focused_Edge;
    QColor unfocused_Edge;
    P_When_Shown([&](TForm_Message& xvForm) {
        walk = vntest::F_Walk_Accessible(&xvForm);
        TFrame_For_Message* page = xvForm.F_Pages().first();
        // Return answers the default button: the user sees which one has the keyboard.
        ASSERT_TRUE(page->vnButton_No->hasFocus());
        const auto edge = [](QWidget* xcButton) {
            // Samples the leftmost column at half height, where the focus ring crosses the
            // button's edge.
            return xcButton->grab().toImage().pixelColor(0, xcButton->height() / 2);
        };
        focused_Edge = edge(page->vnButton_No);
        unfocused_Edge = edge(page->vnButton_OK);
        page->vnButton_OK->setFocus();
        EXPECT_EQ(edge(page->vnButton_OK), focused_Edge) << "the ring moves with the keyboard";
        EXPECT_EQ(edge(page->vnButton_No), unfocused_Edge);
        xvForm.close();
    });
    TRecord_Message record = F_Message("Delete these?");
    record._Button_Type = TEnum_Message_Button_Type::bt_YesNoCancel;
    record._Default_vnButton = TEnum_Default_vnButton::db_No;
    record._Message_Component_Type = TEnum_Message_Component_Type::mct_ListView;
    record._List = {{"IP", QString(), nullptr}, {"Domain", QString(), nullptr}};
    TForm_Message::F_ShowModal(record);
    // The list and the three answers alone make four.
    EXPECT_GE(walk._Interactive, 4);
    EXPECT_EQ(walk._Unnamed, QStringList());
    // Without a visible ring both colours would be equal, and the comparisons made inside the step
    // would pass without proving anything.
    EXPECT_NE(focused_Edge, unfocused_Edge);
}

TEST(Message_Window, installed_behind_the_message_functions)
{
    P_Install_Message_Window();
    // OK is the answer that F_Show_Question reports as true.
    P_When_Shown([](TForm_Message& xvForm) { xvForm.F_Pages().first()->vnButton_OK->click(); });
    EXPECT_TRUE(F_Show_Question("Go on?"));
    P_Install_Message_Service(&vntest::F_Messages());
}

}  // namespace
