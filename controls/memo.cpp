/*
 * A multi-line edit with a comment text shown while it is empty, a character counter and
 * switchable key handling. The comment is real document text, not a placeholder, so aText returns
 * it too, and comparing the whole text with it decides whether it is showing. Focus events lead to
 * P_on_Enter and P_on_Exit, which swap the comment in and out and set the member-function pointers
 * for keys. keyPressEvent runs the key-down handler, then the key-press handler, and passes on to
 * Qt what neither stage stopped.
 */
#include "controls/memo.h"

#include "controls/editor_styles.h"
#include "controls/form_access.h"
#include "controls/group_box.h"
#include "controls/text_input.h"
#include "core/number_functions.h"
#include "core/text_functions.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

TvnMemo::TvnMemo(QWidget* xcParent)
    : TvnLabelled(xcParent), TvnText_Input(this)
{
    resize(200, 200);
    QFont font_9 = font();
    font_9.setPointSize(9);
    setFont(font_9);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    P_Apply_Style_Sheet();
    // textChanged also comes from setPlainText and clear, so the colour follows changes made by
    // code, and fOnChange hears of those as well as of typing.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        P_Update_Font_Color();
        if (fOnChange) {
            fOnChange(this);
        }
    });
}

TvnMemo::~TvnMemo() = default;

void TvnMemo::P_Apply_Style_Sheet()
{
    QString style = F_Editor_Style_Sheet(QStringLiteral("QPlainTextEdit"), false);
    if (!fIs_Show_Line) {
        // Appended last, because in a style sheet the later of two rules with equal weight wins.
        style += QStringLiteral(" QPlainTextEdit { border: none; }");
    }
    setStyleSheet(style);
}

void TvnMemo::P_Set_Is_Show_Line(bool xcValue)
{
    fIs_Show_Line = xcValue;
    P_Apply_Style_Sheet();
}

void TvnMemo::P_Set_Title(const QString& xcTitle)
{
    fTitle = xcTitle;
    // A group box or label that shows the counter takes the title in place of the memo's own
    // label. The QLabel cast covers TvnLabel too, which derives from it.
    if (qobject_cast<TvnGroupBox*>(fControl_For_Show_Byte) || qobject_cast<QLabel*>(fControl_For_Show_Byte)) {
        P_Show_Counter_Text(xcTitle);
    } else if (TvnLabel* label = avnLabel()) {
        label->P_Set_Caption(xcTitle);
    }
}

void TvnMemo::P_Set_Is_Use_Comment_Text(bool xcValue)
{
    fIs_Use_Comment_Text = xcValue;
    // Switching the comment off leaves the focus handling on, since P_Assign_Enter_Event sets the
    // same flag for other uses.
    if (xcValue) {
        fIs_Enter_Exit_On = true;
    }
}

void TvnMemo::P_Set_Comment_Text(const QString& xcComment_Text)
{
    // Stored before the text is set: the textChanged handler compares the two and would otherwise
    // pick the colour by the old comment.
    fComment_Text = xcComment_Text;
    setPlainText(xcComment_Text);
    setToolTip(xcComment_Text);
    P_Update_Font_Color();
}

bool TvnMemo::F_Is_Showing_Comment() const
{
    // Text typed by the user that equals the comment counts as the comment: it is coloured as such
    // and cleared on entry.
    return !fComment_Text.isEmpty() && toPlainText() == fComment_Text;
}

void TvnMemo::P_Update_Font_Color()
{
    P_Set_Comment_Color(this, F_Is_Showing_Comment());
}

void TvnMemo::P_Set_On_PressUp_With_ssCtrl_n_S(TEvent_For_None xcEvent)
{
    fOn_PressUp_With_ssCtrl_n_S = std::move(xcEvent);
    // There is one slot for key-down and one for key-up, so this replaces the handlers set before.
    fKey_Down_Handler = &TvnMemo::P_on_KeyDown_For_Ctrl_Keys;
    fKey_Up_Handler = &TvnMemo::P_on_KeyUp;
}

QString TvnMemo::aText() const
{
    return toPlainText().trimmed();
}

void TvnMemo::P_Set_Text(const QString& xcValue)
{
    setPlainText(xcValue);
}

void TvnMemo::P_Insert_First(const QString& xcText)
{
    // Read before the insertion, which makes the document non-empty. With "b" in the memo,
    // inserting "a" gives "a" and "b" on two lines; in an empty memo no second line is added.
    const bool is_Empty = document()->isEmpty();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(xcText);
    if (!is_Empty) {
        cursor.insertBlock();
    }
}

void TvnMemo::P_Insert_Last(const QString& xcText)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block, which the text fills; a new block there would leave
    // a blank first line.
    if (!document()->isEmpty()) {
        cursor.insertBlock();
    }
    cursor.insertText(xcText);
}

void TvnMemo::P_Insert_Blank_Line()
{
    P_Insert_Last(QString());
}

void TvnMemo::P_Clear()
{
    if (fComment_Text.isEmpty()) {
        // When the comment is already showing, the text is left alone, so no textChanged and no
        // fOnChange follow.
        clear();
    } else if (toPlainText() != fComment_Text) {
        setPlainText(fComment_Text);
    }
}

void TvnMemo::P_Assign_Enter_Event()
{
    fIs_Enter_Exit_On = true;
}

void TvnMemo::P_Set_Assign_KeyUp_For_Show_Count()
{
    fKey_Up_Handler = &TvnMemo::P_on_KeyUp;
}

void TvnMemo::P_Show_Byte()
{
    QString text = aText();
    if (!fExcept_Count_String.isEmpty()) {
        text = F_Replace(text, fExcept_Count_String, QString(), false);
    }
    // Counted in a full-width integer: a text of more than 65,535 characters keeps its true count.
    const int count = F_Text_Length(text, fIs_Consideration_Korean_2Byte_To_2Byte);
    QString shown;
    if (count == 0) {
        shown = fTitle;
    } else if (!fFormat_String.isEmpty()) {
        // arg works on the format alone, so a "%1" inside the title stays as it is. Title "Note",
        // format " (%1)" and 12 characters give "Note (12)"; a count of 0 gives just "Note".
        shown = fTitle + fFormat_String.arg(count);
    } else {
        shown = F_Number_With_Comma(count, false);
    }
    P_Show_Counter_Text(shown);
}

void TvnMemo::P_Show_Counter_Text(const QString& xcText)
{
    if (!fControl_For_Show_Byte) {
        P_Set_Label(xcText);
    } else if (auto* group_Box = qobject_cast<TvnGroupBox*>(fControl_For_Show_Byte)) {
        // TvnLabel is tested before QLabel because it is one as well: P_Set_Caption also resizes
        // it, while setText on a plain label does not.
        group_Box->setTitle(xcText);
    } else if (auto* label = qobject_cast<TvnLabel*>(fControl_For_Show_Byte)) {
        label->P_Set_Caption(xcText);
    } else if (auto* plain_Label = qobject_cast<QLabel*>(fControl_For_Show_Byte)) {
        plain_Label->setText(xcText);
    }
}

void TvnMemo::P_Scroll(int xcLine, int xcIndex)
{
    const QTextBlock line = document()->findBlockByNumber(qBound(0, xcLine, document()->blockCount() - 1));
    const int index = xcIndex < 0 ? document()->lastBlock().length() - 1 : xcIndex;
    QTextCursor cursor(document());
    cursor.setPosition(qMin(line.position() + index, document()->characterCount() - 1));
    setTextCursor(cursor);
}

bool TvnMemo::F_Scroll(int xcPosition)
{
    // characterCount includes the closing paragraph separator, so the last valid cursor position
    // is one less: "abc" counts 4 and ends at 3. Positions beyond it are pulled back, and -1 asks
    // for the end.
    const int end = document()->characterCount() - 1;
    QTextCursor cursor(document());
    cursor.setPosition(xcPosition == -1 ? end : qBound(0, xcPosition, end));
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void TvnMemo::P_Scroll_To_First_Line()
{
    ensureCursorVisible();
}

void TvnMemo::P_Scroll_To_Last_Line()
{
    for (int line = 0; line <= document()->blockCount(); ++line) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
}

void TvnMemo::P_on_Enter()
{
    // The comment leaves before the user types, so that new text does not mix with it.
    if (F_Is_Showing_Comment()) {
        clear();
    }
    P_Force_IME_Mode(fIME_Mode);
    // Form key preview is off while the memo handles Enter itself; P_on_Exit turns it on again
    // under the same condition, so the two must stay paired.
    if (F_Has_Enter_Handling()) {
        P_Set_Form_Key_Preview(fForm, false);
        fKey_Press_Handler = &TvnMemo::P_on_KeyPress_For_Enter_Key;
        if (fIs_Use_Control_Save_Key) {
            fKey_Down_Handler = &TvnMemo::P_on_KeyDown_For_Save_Key;
        }
    } else if (!fsList_For_UnPermit_Key.isEmpty() || !fsList_For_Permit_Key.isEmpty()) {
        // The same handler serves for the key lists alone; P_on_Exit does not take it off in this
        // case, and the next entry just sets it again.
        fKey_Press_Handler = &TvnMemo::P_on_KeyPress_For_Enter_Key;
    }
}

void TvnMemo::P_on_Exit()
{
    // The comment returns before fOn_Exit runs, so a handler that reads the text of an emptied
    // memo gets the comment.
    if (toPlainText().isEmpty() && !fComment_Text.isEmpty()) {
        setPlainText(fComment_Text);
    }
    if (fOn_Exit) {
        fOn_Exit(this);
    }
    if (F_Has_Enter_Handling()) {
        P_Set_Form_Key_Preview(fForm, true);
        fKey_Press_Handler = nullptr;
        if (fIs_Use_Control_Save_Key) {
            fKey_Down_Handler = nullptr;
        }
    }
}

void TvnMemo::P_on_KeyPress_For_Enter_Key(QChar& xvKey)
{
    if (xvKey == cKey_Enter) {
        // The key is emptied first, so the list filter below no longer sees an Enter; the target
        // is clicked before fOn_Enter_Key runs.
        xvKey = QChar();
        P_Click_Enter_Target(fWinControl_For_Enter_Event, this);
        if (fOn_Enter_Key) {
            fOn_Enter_Key();
        }
    }
    P_Filter_By_Key_Lists(xvKey, fsList_For_UnPermit_Key, fsList_For_Permit_Key);
}

void TvnMemo::P_on_KeyDown_For_Save_Key(int xcKey, Qt::KeyboardModifiers xcModifiers)
{
    // Both the click and fOn_Control_n_Save_Key need a bound target; without one Ctrl+S does
    // nothing here.
    if (fWinControl_For_Enter_Event && (xcModifiers & Qt::ControlModifier) && xcKey == Qt::Key_S) {
        P_Click_Enter_Target(fWinControl_For_Enter_Event, this);
        if (fOn_Control_n_Save_Key) {
            fOn_Control_n_Save_Key();
        }
    }
}

void TvnMemo::P_on_KeyDown_For_Ctrl_Keys(int xcKey, Qt::KeyboardModifiers xcModifiers)
{
    if (!(xcModifiers & Qt::ControlModifier)) {
        return;
    }
    if (xcKey == Qt::Key_S && fOn_PressUp_With_ssCtrl_n_S) {
        fOn_PressUp_With_ssCtrl_n_S();
    } else if (xcKey == Qt::Key_A) {
        selectAll();
    }
}

void TvnMemo::P_on_MouseDown_For_Clipboard(Qt::MouseButton xcButton, Qt::KeyboardModifiers xcModifiers)
{
    // The clipboard handling works on the trimmed text and writes back through the lambda, which
    // replaces the whole content of the memo.
    P_Clipboard_Mouse_Down(xcButton, xcModifiers, aText(), [this](const QString& xcText) { setPlainText(xcText); });
}

void TvnMemo::focusInEvent(QFocusEvent* xcEvent)
{
    QPlainTextEdit::focusInEvent(xcEvent);
    if (fIs_Enter_Exit_On && F_Is_Focus_Change_Of_The_Form(xcEvent)) {
        P_on_Enter();
    }
}

void TvnMemo::focusOutEvent(QFocusEvent* xcEvent)
{
    QPlainTextEdit::focusOutEvent(xcEvent);
    if (fIs_Enter_Exit_On && F_Is_Focus_Change_Of_The_Form(xcEvent)) {
        P_on_Exit();
    }
}

void TvnMemo::keyPressEvent(QKeyEvent* xcEvent)
{
    // Runs before the select-all test, which returns early; placed after it, the handler would
    // never see Ctrl+A.
    if (fKey_Down_Handler) {
        (this->*fKey_Down_Handler)(xcEvent->key(), xcEvent->modifiers());
    }
    // Ctrl+A selects the whole text only through the Ctrl-key handler, not by itself.
    if (xcEvent->matches(QKeySequence::SelectAll)) {
        xcEvent->accept();
        return;
    }
    if (F_Is_Key_Swallowed(this, fKey_Press_Handler, xcEvent)) {
        return;
    }
    QPlainTextEdit::keyPressEvent(xcEvent);
}

void TvnMemo::keyReleaseEvent(QKeyEvent* xcEvent)
{
    if (fKey_Up_Handler) {
        (this->*fKey_Up_Handler)();
    }
    QPlainTextEdit::keyReleaseEvent(xcEvent);
}

void TvnMemo::mousePressEvent(QMouseEvent* xcEvent)
{
    if (fIs_Clipboard_Handler_On) {
        // The press still goes on to Qt afterwards, so the caret and the selection react as usual.
        P_on_MouseDown_For_Clipboard(xcEvent->button(), xcEvent->modifiers());
    }
    QPlainTextEdit::mousePressEvent(xcEvent);
}
