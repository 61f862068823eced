#pragma once
// Keyboard and mouse rules shared by the framework's text controls (edit, memo, combo box): what a key press types,
// the key lists, entering and leaving within a form, the input mode forced on entry, and copy or paste by Ctrl+click.

#include "controls/control_events.h"
#include "core/enums.h"

#include <QChar>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <Qt>
#include <functional>

class QFocusEvent;
class QWidget;

inline constexpr QChar cKey_Backspace(8);
inline constexpr QChar cKey_Enter(13);

// The character that the key types, as the controls' key-press handlers take it: Ctrl with a letter gives its control
// character, Backspace, Enter and Escape theirs; a key that types nothing (arrows, Delete, ...) gives the null
// character.
QChar F_Typed_Character(const QKeyEvent* xcEvent);

// Runs the control's key-press handler, when it has one, on the character the key types. Whether the handler
// swallowed the key (made it the null character); the event is then accepted and goes no further.
template <class TControl>
bool F_Is_Key_Swallowed(TControl* xcControl, void (TControl::*xcHandler)(QChar&), QKeyEvent* xvEvent)
{
    QChar key = F_Typed_Character(xvEvent);
    if (key.isNull() || !xcHandler) {
        return false;
    }
    (xcControl->*xcHandler)(key);
    if (!key.isNull()) {
        return false;
    }
    xvEvent->accept();
    return true;
}

// The key lists of a text control (one character per entry): a character in the refused list becomes the null
// character, and so does one missing from a non-empty accepted list. The null character stays as it is.
void P_Filter_By_Key_Lists(QChar& xvKey, const QStringList& xcUnPermit_Keys, const QStringList& xcPermit_Keys);

// Whether the focus change enters or leaves the control within its form; switching to another window or opening a
// popup is neither.
bool F_Is_Focus_Change_Of_The_Form(const QFocusEvent* xcEvent);

// The text colour of an editor: grey while it shows its comment text, black otherwise.
void P_Set_Comment_Color(QWidget* xcEditor, bool xcIs_Showing_Comment);

// The input-method hints for the mode: ime_English asks for Latin input only.
Qt::InputMethodHints F_IME_Input_Hints(Qt::InputMethodHints xcHints, TEnum_IME_Mode xcIME_Mode);
// Switches the input method into the mode on entering a field (ime_None leaves it as it is).
void P_Force_IME_Mode(TEnum_IME_Mode xcIME_Mode);

// What a Ctrl+click of a text control may do, and the control's side of it.
struct TRecord_Clipboard_Click
{
    bool _Is_Copy = false;  // Ctrl+Shift+left click copies the text
    bool _Is_Paste = false; // Ctrl+left click pastes the clipboard's text
    QString _Text;          // the text that a copy puts on the clipboard
    std::function<void(const QString& xcText)> _Set_Text; // takes the pasted text
    TEvent_For_String _On_Copy;
    TEvent_For_String _On_Paste;
};

// Only the left button with Ctrl held acts. With Shift too, a non-empty text is copied (the copy sound first) and
// _On_Copy raised with it; without Shift, a non-empty clipboard text plays the copy sound, is given to _Set_Text,
// and _On_Paste is raised with it.
void P_Clipboard_Click(Qt::MouseButton xcButton, Qt::KeyboardModifiers xcModifiers,
                       const TRecord_Clipboard_Click& xcClick);

// The properties that the edit and the memo share: the input mode, the Enter target, the Ctrl+S key, the key
// lists, the comment text and copy or paste by Ctrl+click. The control passes itself as the editor.
class TvnText_Input
{
public:
    virtual ~TvnText_Input() = default;

    TvnText_Input(const TvnText_Input&) = delete;
    TvnText_Input& operator=(const TvnText_Input&) = delete;

    // Forced on entering: ime_English asks for Latin input only.
    TEnum_IME_Mode aIME_Mode() const { return fIME_Mode; }
    void P_Set_IME_Mode(TEnum_IME_Mode xcIME_Mode);

    bool aIs_Use_Comment_Text() const { return fIs_Use_Comment_Text; }
    const QString& aComment_Text() const { return fComment_Text; }

    // The Enter target (an IEnter_Target, the typed button).
    QWidget* aWinControl_For_Enter_Event() const { return fWinControl_For_Enter_Event; }
    bool aIs_Use_Control_Save_Key() const { return fIs_Use_Control_Save_Key; }
    void P_Set_Is_Use_Control_Save_Key(bool xcValue) { fIs_Use_Control_Save_Key = xcValue; }

    // One character per entry: refused characters, and, when not empty, the only characters accepted.
    QStringList& asList_For_UnPermit_Key() { return fsList_For_UnPermit_Key; }
    QStringList& asList_For_Permit_Key() { return fsList_For_Permit_Key; }

    const TEvent_For_String& aOn_Paste_From_Clipboard() const { return fOn_Paste_From_Clipboard; }
    void P_Set_On_Paste_From_Clipboard(TEvent_For_String xcEvent) { fOn_Paste_From_Clipboard = std::move(xcEvent); }
    const TEvent_For_String& aOn_Copy_To_Clipboard() const { return fOn_Copy_To_Clipboard; }
    void P_Set_On_Copy_To_Clipboard(TEvent_For_String xcEvent) { fOn_Copy_To_Clipboard = std::move(xcEvent); }
    // Ctrl+click pastes the clipboard's text, Ctrl+Shift+click copies the text. Switching either flag on starts
    // listening to the mouse; switching either off stops it, whatever the other flag says.
    bool aIs_Paste_From_ClipBoard_on_MouseDown() const { return fIs_Paste_From_ClipBoard_on_MouseDown; }
    void P_Set_Is_Paste_From_ClipBoard_on_MouseDown(bool xcValue);
    bool aIs_Copy_To_ClipBoard_on_MouseDown() const { return fIs_Copy_To_ClipBoard_on_MouseDown; }
    void P_Set_Is_Copy_To_ClipBoard_on_MouseDown(bool xcValue);

protected:
    explicit TvnText_Input(QWidget* xcEditor)
        : fEditor(xcEditor)
    {
    }

    // A Ctrl+click with the control's text and its way of taking a pasted text (P_Clipboard_Click).
    void P_Clipboard_Mouse_Down(Qt::MouseButton xcButton, Qt::KeyboardModifiers xcModifiers, const QString& xcText,
                                std::function<void(const QString& xcText)> xcSet_Text) const;

    TEnum_IME_Mode fIME_Mode = TEnum_IME_Mode::ime_None;
    bool fIs_Use_Comment_Text = false;
    QString fComment_Text;
    QPointer<QWidget> fWinControl_For_Enter_Event;
    bool fIs_Use_Control_Save_Key = false;
    QStringList fsList_For_UnPermit_Key;
    QStringList fsList_For_Permit_Key;
    // Whether Ctrl+clicks are listened to.
    bool fIs_Clipboard_Handler_On = false;

private:
    QWidget* fEditor;
    TEvent_For_String fOn_Paste_From_Clipboard;
    TEvent_For_String fOn_Copy_To_Clipboard;
    bool fIs_Paste_From_ClipBoard_on_MouseDown = false;
    bool fIs_Copy_To_ClipBoard_on_MouseDown = false;
};
