#pragma once
// TvnMemo: the multi-line text field of the framework. It carries a caption label above itself (the
// labelled-control pattern) and can show a count of its characters, or of its bytes in the Korean ANSI code page,
// in that label or in a group box or label of the caller's choice. It shows a grey comment text while it is empty,
// forwards Enter and Ctrl+S to a bound button, filters keys by two key lists, copies or pastes on a Ctrl+click,
// and moves its caret and view by line or position.
//
// Entering and leaving change nothing until aIs_Use_Comment_Text is set or P_Assign_Enter_Event has run; from
// then on entering switches the Enter, Ctrl+S and key-list handling on and leaving switches it off again. While
// the Enter handling is on, Enter never starts a new line. Tab moves the focus on; it types no tab.

#include "controls/control_events.h"
#include "controls/labelled_control.h"
#include "controls/text_input.h"
#include "core/enums.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

class TvnMemo : public TvnLabelled<QPlainTextEdit>, public TvnText_Input
{
    Q_OBJECT

public:
    // 200 x 200, font size 9, the editors' look (editor_styles.h), a vertical scroll bar, counting in characters,
    // ime_None. No enter or exit handling yet.
    explicit TvnMemo(QWidget* xcParent = nullptr);
    ~TvnMemo() override;

    // The form whose key preview Enter handling switches; set by the caller (none after creation).
    QWidget* aForm() const { return fForm; }
    void P_Set_Form(QWidget* xcForm) { fForm = xcForm; }

    // The memo's own title: stored here, shown as the caption of the counter control, or of the bound label
    // without one (a new name sets aLabel and leaves the text).
    const QString& aTitle() const { return fTitle; }
    void P_Set_Title(const QString& xcTitle);

    // Removed (every occurrence, letters of either case) from the text before it is counted.
    const QString& aExcept_Count_String() const { return fExcept_Count_String; }
    void P_Set_Except_Count_String(const QString& xcValue) { fExcept_Count_String = xcValue; }
    // Count bytes of the Korean ANSI code page (a Hangul syllable counts 2) instead of characters.
    bool aIs_Consideration_Korean_2Byte_To_2Byte() const { return fIs_Consideration_Korean_2Byte_To_2Byte; }
    void P_Set_Is_Consideration_Korean_2Byte_To_2Byte(bool xcValue)
    {
        fIs_Consideration_Korean_2Byte_To_2Byte = xcValue;
    }
    // Where the count shows instead of the bound label: a TvnGroupBox (its caption) or a label (QLabel); a control
    // of any other class shows nothing.
    QWidget* aControl_For_Show_Byte() const { return fControl_For_Show_Byte; }
    void P_Set_Control_For_Show_Byte(QWidget* xcControl) { fControl_For_Show_Byte = xcControl; }
    // The text after the title that holds the count as %1 (" (%1)" shows "Memo (12)"); empty shows the count alone
    // with thousands separators.
    const QString& aFormat_String() const { return fFormat_String; }
    void P_Set_Format_String(const QString& xcValue) { fFormat_String = xcValue; }

    // Stores the flag; true switches the enter and exit handling on (false does not switch it off).
    void P_Set_Is_Use_Comment_Text(bool xcValue);
    // Shows the comment text in grey in place of any text, as the hint too.
    void P_Set_Comment_Text(const QString& xcComment_Text);

    // Raised by Ctrl+S; setting it also makes Ctrl+A select the whole text.
    const TEvent_For_None& aOn_PressUp_With_ssCtrl_n_S() const { return fOn_PressUp_With_ssCtrl_n_S; }
    void P_Set_On_PressUp_With_ssCtrl_n_S(TEvent_For_None xcEvent);

    // Raised with the memo when the user leaves it (with the enter and exit handling on).
    const TNotifyEvent& aOn_Exit() const { return fOn_Exit; }
    void P_Set_On_Exit(TNotifyEvent xcEvent) { fOn_Exit = std::move(xcEvent); }

    // Writes the Enter target (aWinControl_For_Enter_Event) directly; P_Assign_Enter_Event switches the enter
    // and exit handling on.
    void P_Set_WinControl_For_Enter_Event(QWidget* xcControl) { fWinControl_For_Enter_Event = xcControl; }
    // Raised by Ctrl+S while an Enter target is set (after the target's click).
    const TEvent_For_None& aOn_Control_n_Save_Key() const { return fOn_Control_n_Save_Key; }
    void P_Set_On_Control_n_Save_Key(TEvent_For_None xcEvent) { fOn_Control_n_Save_Key = std::move(xcEvent); }
    // Raised by Enter (after the target's click); with it set, Enter starts no new line.
    const TEvent_For_None& aOn_Enter_Key() const { return fOn_Enter_Key; }
    void P_Set_On_Enter_Key(TEvent_For_None xcEvent) { fOn_Enter_Key = std::move(xcEvent); }

    // All lines as one text, trimmed; writing replaces all lines with the text.
    QString aText() const;
    void P_Set_Text(const QString& xcValue);
    // Whether the text differs from the comment text.
    bool aIs_Modified() const { return toPlainText() != fComment_Text; }
    // Write-only: true draws the single border, false none.
    void P_Set_Is_Show_Line(bool xcValue);

    // Raised with the memo whenever its text changes.
    const TNotifyEvent& OnChange() const { return fOnChange; }
    void setOnChange(TNotifyEvent xcEvent) { fOnChange = std::move(xcEvent); }

    // A line at the top, a line at the end, an empty line at the end. A line added to a memo without text becomes
    // its first line.
    void P_Insert_First(const QString& xcText);
    void P_Insert_Last(const QString& xcText);
    void P_Insert_Blank_Line();
    // Shows the comment text in grey (unless it already shows), or clears the text when there is none.
    void P_Clear();
    // Switches the enter and exit handling on (the Enter target itself is written through
    // P_Set_WinControl_For_Enter_Event).
    void P_Assign_Enter_Event();
    // Installs the key-up handler, which takes no action.
    void P_Set_Assign_KeyUp_For_Show_Count();

    // Shows the count of the text (aExcept_Count_String removed): the title alone for 0; else the title followed
    // by aFormat_String with the count, or without a format the count alone with thousands separators.
    void P_Show_Byte();

    // Puts the caret, without a selection, at the character index of the line (both from 0); a negative index
    // stands for the length of the last line.
    void P_Scroll(int xcLine, int xcIndex);
    // Puts the caret at the position (-1: the end of the text) and brings it into view; true when it got there.
    bool F_Scroll(int xcPosition);
    // Brings the caret into view without moving it.
    void P_Scroll_To_First_Line();
    // Scrolls down one line more than the memo has lines.
    void P_Scroll_To_Last_Line();

    // The memo's handlers, run by its focus, key and mouse events.
    void P_on_Enter();
    void P_on_Exit();
    // Enter clicks the Enter target and raises aOn_Enter_Key; then the key lists.
    void P_on_KeyPress_For_Enter_Key(QChar& xvKey);
    // Ctrl+S clicks the Enter target and raises aOn_Control_n_Save_Key.
    void P_on_KeyDown_For_Save_Key(int xcKey, Qt::KeyboardModifiers xcModifiers);
    // Ctrl+S raises aOn_PressUp_With_ssCtrl_n_S; Ctrl+A selects the whole text.
    void P_on_KeyDown_For_Ctrl_Keys(int xcKey, Qt::KeyboardModifiers xcModifiers);
    void P_on_KeyUp() {}
    void P_on_MouseDown_For_Clipboard(Qt::MouseButton xcButton, Qt::KeyboardModifiers xcModifiers);

protected:
    void focusInEvent(QFocusEvent* xcEvent) override;
    void focusOutEvent(QFocusEvent* xcEvent) override;
    void keyPressEvent(QKeyEvent* xcEvent) override;
    void keyReleaseEvent(QKeyEvent* xcEvent) override;
    void mousePressEvent(QMouseEvent* xcEvent) override;

private:
    using TKey_Press_Handler = void (TvnMemo::*)(QChar& xvKey);
    using TKey_Down_Handler = void (TvnMemo::*)(int xcKey, Qt::KeyboardModifiers xcModifiers);
    using TKey_Up_Handler = void (TvnMemo::*)();

    bool F_Is_Showing_Comment() const;
    // Grey while the comment text shows, black otherwise.
    void P_Update_Font_Color();
    void P_Apply_Style_Sheet();
    void P_Show_Counter_Text(const QString& xcText);
    bool F_Has_Enter_Handling() const { return fWinControl_For_Enter_Event || fOn_Enter_Key; }

    QPointer<QWidget> fForm;
    QString fTitle;
    QString fExcept_Count_String;
    bool fIs_Consideration_Korean_2Byte_To_2Byte = false;
    QPointer<QWidget> fControl_For_Show_Byte;
    QString fFormat_String;
    TEvent_For_None fOn_PressUp_With_ssCtrl_n_S;
    TNotifyEvent fOn_Exit;
    TEvent_For_None fOn_Control_n_Save_Key;
    TEvent_For_None fOn_Enter_Key;
    TNotifyEvent fOnChange;

    // The handlers in use, switched on entering and leaving; Ctrl-key and Ctrl+S handling share one key-down slot.
    bool fIs_Enter_Exit_On = false;
    TKey_Press_Handler fKey_Press_Handler = nullptr;
    TKey_Down_Handler fKey_Down_Handler = nullptr;
    TKey_Up_Handler fKey_Up_Handler = nullptr;
    bool fIs_Show_Line = true;
};
