/*
 * Drives a memo inside a real, active window and checks its character count, key handling, hint
 * text, caret moves, clipboard clicks and naming. Much of the behaviour hangs on focus, so the
 * tests move it between the memo and a second button and send real key and mouse events. The count
 * appears when P_Show_Byte is called, in the memo's label or in a control chosen for it. Enter
 * handling and key lists take effect after P_Assign_Enter_Event, and while the memo handles Enter
 * it switches off the form's key preview until it loses the focus.
 */
#include "controls/form_access.h"
#include "controls/group_box.h"
#include "controls/memo.h"
#include "controls/vcl_colors.h"
#include "tests/controls/control_fakes.h"
#include "tests/controls/text_control_fakes.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using vntest::TEnter_Counter;
using vntest::TFake_Enter_Target;
using vntest::TFake_Sound_Player;

class Memo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fForm.resize(400, 400);
        // Turned on at the start so that a test can see the memo switch it off and restore it.
        P_Set_Form_Key_Preview(&fForm, true);
        fMemo = new TvnMemo(&fForm);
        fMemo->move(10, 40);
        fMemo->P_Set_Form(&fForm);
        fOther = new QPushButton(&fForm);
        fOther->move(10, 300);
        fForm.show();
        fForm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fForm));
        // The focus starts on the button, so P_Enter gives the memo a real focus-in event.
        P_Leave();
    }

    // This moves the focus without sending a click, so the memo's mouse handling stays out of it.
    void P_Enter() { fMemo->setFocus(Qt::MouseFocusReason); }
    void P_Leave() { fOther->setFocus(Qt::TabFocusReason); }

    // Declared before the form, so it is destroyed after the form and the memo in it.
    TFake_Sound_Player fSound_Player;
    QWidget fForm;
    TvnMemo* fMemo = nullptr;
    QPushButton* fOther = nullptr;
};

}  // namespace

TEST_F(Memo, Counts_Characters_Or_Korean_Ansi_Bytes)
{
    struct TCase
    {
        QString _Text;
        bool _Is_In_Bytes;
        QString _Except;
        QString _Shown;
    };
    // In bytes a Korean character counts 2 and the others here 1: "ab 한" is 1 + 1 + 1 + 2 = 5.
    // Outer spaces are not counted, so "  padded  " gives 6. The excluded string is taken out
    // whatever its case: "aXbxc" leaves abc, which is 3, and "[img][IMG]한" leaves 2 bytes. The
    // long texts show that counts of 65,536 and more do not wrap around.
    const TCase cases[] = {
        {QStringLiteral("한글"), false, QString(), QStringLiteral("2")},
        {QStringLiteral("한글"), true, QString(), QStringLiteral("4")},
        {QStringLiteral("ab 한"), true, QString(), QStringLiteral("5")},
        {QStringLiteral("  padded  "), false, QString(), QStringLiteral("6")},
        {QStringLiteral("aXbxc"), false, QStringLiteral("x"), QStringLiteral("3")},
        {QStringLiteral("[img][IMG]한"), true, QStringLiteral("[img]"), QStringLiteral("2")},
        {QString(70000, QLatin1Char('a')), false, QString(), QStringLiteral("70,000")},
        {QString(40000, QChar(0xD55C)), true, QString(), QStringLiteral("80,000")},
        {QString(65536, QLatin1Char('a')), false, QString(), QStringLiteral("65,536")},
    };
    // One memo serves all rows, so each row sets text, mode and excluded string again; a value
    // left from the row before would change the count.
    for (const TCase& c : cases) {
        fMemo->P_Set_Text(c._Text);
        fMemo->P_Set_Is_Consideration_Korean_2Byte_To_2Byte(c._Is_In_Bytes);
        fMemo->P_Set_Except_Count_String(c._Except);
        fMemo->P_Show_Byte();
        EXPECT_EQ(fMemo->aLabel(), c._Shown) << c._Text.left(20).toStdString() << " bytes " << c._Is_In_Bytes;
    }
}

TEST_F(Memo, The_Count_Shows_With_The_Title_And_Format)
{
    fMemo->P_Set_Title(QStringLiteral("Memo"));
    EXPECT_EQ(fMemo->aLabel(), QStringLiteral("Memo"));
    // With an empty memo and no format string, showing the count leaves the title in place.
    fMemo->P_Show_Byte();
    EXPECT_EQ(fMemo->aLabel(), QStringLiteral("Memo"));

    fMemo->P_Set_Format_String(QStringLiteral(" (%1)"));
    fMemo->P_Set_Text(QStringLiteral("twelve chars"));
    fMemo->P_Show_Byte();
    // The format follows the title and its %1 takes the count: "twelve chars" is 6 + 1 + 5 = 12.
    EXPECT_EQ(fMemo->aLabel(), QStringLiteral("Memo (12)"));

    fMemo->P_Set_Text(QString(70000, QLatin1Char('a')));
    fMemo->P_Show_Byte();
    // Inside a format the number has no thousands separator.
    EXPECT_EQ(fMemo->aLabel(), QStringLiteral("Memo (70000)"));

    fMemo->P_Set_Format_String(QString());
    fMemo->P_Set_Text(QString(1234, QLatin1Char('a')));
    fMemo->P_Show_Byte();
    // With the format empty again the count takes the place of the title and gets its separator.
    EXPECT_EQ(fMemo->aLabel(), QStringLiteral("1,234"));
}

TEST_F(Memo, The_Count_Goes_To_A_Group_Box_Or_A_Label_Of_The_Callers_Choice)
{
    auto* group_Box = new TvnGroupBox(&fForm);
    auto* label = new QLabel(&fForm);
    auto* other = new QPushButton(QStringLiteral("kept"), &fForm);
    fMemo->P_Set_Label(QStringLiteral("Bound"));
    fMemo->P_Set_Text(QStringLiteral("abc"));

    // From here on the title and the count go to the group box, and the count replaces the title
    // there.
    fMemo->P_Set_Control_For_Show_Byte(group_Box);
    fMemo->P_Set_Title(QStringLiteral("Box"));
    EXPECT_EQ(group_Box->title(), QStringLiteral("Box"));
    fMemo->P_Show_Byte();
    EXPECT_EQ(group_Box->title(), QStringLiteral("3"));

    fMemo->P_Set_Control_For_Show_Byte(label);
    fMemo->P_Show_Byte();
    EXPECT_EQ(label->text(), QStringLiteral("3"));

    // A push button does not take the count: its text stays as it was, the title goes to the
    // memo's own label, and the count does not overwrite it.
    fMemo->P_Set_Control_For_Show_Byte(other);
    fMemo->P_Set_Title(QStringLiteral("Other"));
    fMemo->P_Show_Byte();
    EXPECT_EQ(other->text(), QStringLiteral("kept"));
    EXPECT_EQ(fMemo->aLabel(), QStringLiteral("Other"));
    // Choosing another target leaves the last count standing in the old one.
    EXPECT_EQ(group_Box->title(), QStringLiteral("3"));
}

TEST_F(Memo, Enter_Starts_A_New_Line_Until_Enter_Handling_Is_On)
{
    P_Enter();
    vntest::P_Type_Text(fMemo, QStringLiteral("a"));
    QTest::keyClick(fMemo, Qt::Key_Return);
    vntest::P_Type_Text(fMemo, QStringLiteral("b"));
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("a\nb"));

    int enter_Count = 0;
    fMemo->P_Set_On_Enter_Key([&] { ++enter_Count; });
    fMemo->P_Assign_Enter_Event();
    // Enter handling was switched on while the memo had the focus; leaving and coming back makes
    // the memo go through a focus-in with it on.
    P_Leave();
    EXPECT_TRUE(F_Form_Key_Preview(&fForm));
    P_Enter();
    // Preview is off just while the memo has the focus, and the check after P_Leave expects it on
    // again.
    EXPECT_FALSE(F_Form_Key_Preview(&fForm));
    QTest::keyClick(fMemo, Qt::Key_Return);
    EXPECT_EQ(enter_Count, 1);
    // Enter now runs the handler in place of breaking the line, so the text is the same as before.
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("a\nb"));
    P_Leave();
    EXPECT_TRUE(F_Form_Key_Preview(&fForm));
}

TEST_F(Memo, Enter_And_Ctrl_S_Click_The_Bound_Button)
{
    auto* button = new TFake_Enter_Target(&fForm);
    TEnter_Counter counter;
    // Qt passes a key event on to the parent when the widget leaves it unaccepted, so a filter on
    // the form can notice keys that the memo lets through.
    fForm.installEventFilter(&counter);
    QStringList raised;
    fMemo->P_Set_WinControl_For_Enter_Event(button);
    fMemo->P_Set_Is_Use_Control_Save_Key(true);
    fMemo->P_Set_On_Enter_Key([&] { raised.append(QStringLiteral("enter")); });
    fMemo->P_Set_On_Control_n_Save_Key([&] { raised.append(QStringLiteral("save")); });
    fMemo->P_Assign_Enter_Event();

    P_Enter();
    QTest::keyClick(fMemo, Qt::Key_Return);
    QTest::keyClick(fMemo, Qt::Key_S, Qt::ControlModifier);
    // One entry comes from Enter and one from Ctrl+S, both with the memo as sender. The memo's own
    // handlers run as well, as the next check shows.
    EXPECT_EQ(button->aSenders, (QList<QObject*>{fMemo, fMemo}));
    EXPECT_EQ(raised, QStringList({QStringLiteral("enter"), QStringLiteral("save")}));
    EXPECT_EQ(counter.aCount, 0);
    EXPECT_TRUE(fMemo->toPlainText().isEmpty());

    P_Leave();
    // keyClick delivers to the given widget even when it lacks the focus, so this shows that the
    // save key is ignored after leaving.
    QTest::keyClick(fMemo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(button->aSenders.size(), 2);
}

TEST_F(Memo, The_Key_Lists_Act_Only_Once_Entering_Is_Handled)
{
    // The accessor returns a reference, so the list is replaced in place. It has no effect yet,
    // and the x is still typed.
    fMemo->asList_For_UnPermit_Key() = QStringList({QStringLiteral("x")});
    P_Enter();
    vntest::P_Type_Text(fMemo, QStringLiteral("axb"));
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("axb"));

    fMemo->clear();
    fMemo->P_Assign_Enter_Event();
    P_Leave();
    P_Enter();
    vntest::P_Type_Text(fMemo, QStringLiteral("axb"));
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("ab"));
    // Key lists alone leave the form's key preview as it is.
    EXPECT_TRUE(F_Form_Key_Preview(&fForm));

    fMemo->clear();
    fMemo->asList_For_UnPermit_Key().clear();
    // The refusing list is emptied first so that the permitting one is tested alone: of "1a2b"
    // just 1 and 2 get through. The change works at once, without leaving the memo.
    fMemo->asList_For_Permit_Key() = QStringList({QStringLiteral("1"), QStringLiteral("2")});
    vntest::P_Type_Text(fMemo, QStringLiteral("1a2b"));
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("12"));
}

TEST_F(Memo, The_Comment_Text_Shows_In_Grey_While_The_Memo_Is_Empty)
{
    QStringList left;
    fMemo->P_Set_On_Exit([&](QObject* xcSender) { left.append(xcSender->objectName()); });
    fMemo->setObjectName(QStringLiteral("memo"));
    fMemo->P_Set_Comment_Text(QStringLiteral("Type here"));
    fMemo->P_Set_Is_Use_Comment_Text(true);
    // The hint is put in as the editor's real text, so toPlainText() returns it. Code that reads
    // the text this way cannot tell it from typed input.
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("Type here"));
    EXPECT_EQ(fMemo->toolTip(), QStringLiteral("Type here"));
    EXPECT_EQ(fMemo->palette().color(QPalette::Text), F_Color_From_BGR(clGray));
    // Showing the hint must not count as a change by the user.
    EXPECT_FALSE(fMemo->aIs_Modified());

    P_Enter();
    // Entering takes the hint away and sets the text colour back to black, so typing starts in an
    // empty memo.
    EXPECT_TRUE(fMemo->toPlainText().isEmpty());
    EXPECT_EQ(fMemo->palette().color(QPalette::Text), F_Color_From_BGR(clBlack));
    P_Leave();
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("Type here"));
    EXPECT_EQ(left, QStringList({QStringLiteral("memo")}));

    fMemo->P_Set_Text(QStringLiteral("mine"));
    EXPECT_TRUE(fMemo->aIs_Modified());
    // The memo does not have the focus here, so emptying it brings the hint straight back.
    fMemo->P_Clear();
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("Type here"));
}

TEST_F(Memo, Ctrl_A_Selects_All_Only_Once_The_Ctrl_S_Event_Is_Set)
{
    fMemo->P_Set_Text(QStringLiteral("some text"));
    P_Enter();
    QTest::keyClick(fMemo, Qt::Key_A, Qt::ControlModifier);
    // Without the Ctrl+S handler the memo does not even act on Ctrl+A, which Qt's editors normally
    // answer by selecting the text.
    EXPECT_FALSE(fMemo->textCursor().hasSelection());

    int saved = 0;
    fMemo->P_Set_On_PressUp_With_ssCtrl_n_S([&] { ++saved; });
    QTest::keyClick(fMemo, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fMemo->textCursor().selectedText(), QStringLiteral("some text"));
    QTest::keyClick(fMemo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
}

TEST_F(Memo, Tab_Moves_The_Focus_And_Types_Nothing)
{
    P_Enter();
    // Qt's text editors type a tab character by default; here the key has to move the focus on
    // instead.
    QTest::keyClick(fMemo, Qt::Key_Tab);
    EXPECT_TRUE(fMemo->toPlainText().isEmpty());
    EXPECT_FALSE(fMemo->hasFocus());
}

TEST_F(Memo, Lines_Go_In_At_The_Top_And_At_The_End)
{
    fMemo->P_Insert_Last(QStringLiteral("second"));
    fMemo->P_Insert_First(QStringLiteral("first"));
    // The blank line goes in at the end, after second, so the next insertion becomes the fourth
    // line.
    fMemo->P_Insert_Blank_Line();
    fMemo->P_Insert_Last(QStringLiteral("fourth"));
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("first\nsecond\n\nfourth"));

    fMemo->P_Set_Text(QStringLiteral("  \n body \n  "));
    // Trimming works on the text as a whole, so the blank first and last lines go along with the
    // spaces around body.
    EXPECT_EQ(fMemo->aText(), QStringLiteral("body"));
}

TEST_F(Memo, The_Caret_Moves_By_Line_And_Position)
{
    fMemo->P_Set_Text(QStringLiteral("abc\ndefg\nhi"));
    fMemo->P_Scroll(1, 2);
    EXPECT_EQ(fMemo->textCursor().position(), 6);
    EXPECT_FALSE(fMemo->textCursor().hasSelection());
    // A negative index stands for the length of the last line.
    fMemo->P_Scroll(0, -1);
    EXPECT_EQ(fMemo->textCursor().position(), 2);

    EXPECT_TRUE(fMemo->F_Scroll(-1));
    // -1 goes to the end of the text: 3 + 1 + 4 + 1 + 2 = 11. Other values are positions in the
    // whole text, as 5 below.
    EXPECT_EQ(fMemo->textCursor().position(), 11);
    EXPECT_TRUE(fMemo->F_Scroll(5));
    EXPECT_EQ(fMemo->textCursor().position(), 5);

    QStringList lines;
    // 200 lines overflow the memo and give the scroll bar a range. With a short text, value and
    // maximum would both be 0 and the check would prove nothing.
    for (int line = 0; line < 200; ++line) {
        lines.append(QString::number(line));
    }
    fMemo->P_Set_Text(lines.join(QLatin1Char('\n')));
    fMemo->P_Scroll_To_Last_Line();
    EXPECT_EQ(fMemo->verticalScrollBar()->value(), fMemo->verticalScrollBar()->maximum());
}

TEST_F(Memo, Ctrl_Click_Pastes_And_Ctrl_Shift_Click_Copies)
{
    QStringList copied;
    QStringList pasted;
    fMemo->P_Set_On_Copy_To_Clipboard([&](const QString& xcText) { copied.append(xcText); });
    fMemo->P_Set_On_Paste_From_Clipboard([&](const QString& xcText) { pasted.append(xcText); });
    fMemo->P_Set_Is_Paste_From_ClipBoard_on_MouseDown(true);
    fMemo->P_Set_Is_Copy_To_ClipBoard_on_MouseDown(true);

    QApplication::clipboard()->setText(QStringLiteral("from clipboard"));
    // The click goes to the viewport because that is the widget which receives the mouse in a Qt
    // scroll area.
    QTest::mouseClick(fMemo->viewport(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("from clipboard"));
    EXPECT_EQ(pasted, QStringList({QStringLiteral("from clipboard")}));

    fMemo->P_Set_Text(QStringLiteral(" copy me "));
    QTest::mouseClick(fMemo->viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    // The copy is trimmed, both on the clipboard and in what the handler receives.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("copy me"));
    EXPECT_EQ(copied, QStringList({QStringLiteral("copy me")}));
    // One sound for the paste and one for the copy.
    EXPECT_EQ(fSound_Player.aPlayed.size(), 2);

    // Neither a plain click nor a Ctrl+click with copying switched off may paste or play a sound
    // here, so the counts stay at 1 and 2.
    QTest::mouseClick(fMemo->viewport(), Qt::LeftButton);
    fMemo->P_Set_Is_Copy_To_ClipBoard_on_MouseDown(false);
    QTest::mouseClick(fMemo->viewport(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(pasted.size(), 1);
    EXPECT_EQ(fSound_Player.aPlayed.size(), 2);
}

TEST_F(Memo, The_Name_Rule_Names_The_Memo_And_Labels_It)
{
    // The text is set first to show that naming the memo changes its object name and label but not
    // its content.
    fMemo->P_Set_Text(QStringLiteral("kept"));
    fMemo->P_Set_Name(QStringLiteral(" Host File "));
    EXPECT_EQ(fMemo->objectName(), QStringLiteral("vnMemo_Host_File"));
    EXPECT_EQ(fMemo->aName(), QStringLiteral("Host File"));
    EXPECT_EQ(fMemo->aLabel(), QStringLiteral("Host File"));
    EXPECT_EQ(fMemo->toPlainText(), QStringLiteral("kept"));
}
