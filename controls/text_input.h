#pragma once
// Keyboard and mouse rules shared by the framework's text controls (memo, combo box): what a key press types, the
// key lists, entering and leaving within a form, the input mode forced on entry, and copy or paste by Ctrl+click.

#include "controls/control_events.h"
#include "core/enums.h"

#include <QChar>
#include <QStringList>
#include <Qt>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class QWidget;

inline constexpr QChar cKey_Backspace(8);
inline constexpr QChar cKey_Enter(13);

// The character that the key types, as the controls' key-press handlers take it: Ctrl with a letter gives its control
// character, Backspace, Enter and Escape theirs; a key that types nothing (arrows, Delete, ...) gives the null
// character.
QChar F_Typed_Character(const QKeyEvent* xcEvent);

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
