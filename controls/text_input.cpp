/*
 * Holds the keyboard, focus, input-method and clipboard rules that text editors share. The free
 * functions work on what they are passed, with a null QChar standing for "no character", while
 * TvnText_Input keeps one editor's settings and passes them on to these functions. Its fEditor
 * must be set before the input mode is written.
 */
#include "controls/text_input.h"

#include "controls/vcl_colors.h"
#include "core/event_sounds.h"
#include "core/system_functions.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

QChar F_Typed_Character(const QKeyEvent* xcEvent)
{
    const Qt::KeyboardModifiers modifiers = xcEvent->modifiers();
    const int key = xcEvent->key();
    // Ctrl with a letter gives the control characters 1 to 26, so Ctrl+C gives 3. Ctrl together
    // with Alt is left out because Windows reports AltGr that way, and AltGr types ordinary
    // characters.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QChar(key - Qt::Key_A + 1);
    }
    switch (key) {
    case Qt::Key_Backspace: return cKey_Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return cKey_Enter;
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Delete: return QChar();
    default: break;
    }
    const QString text = xcEvent->text();
    // Only the first character of the text counts; control characters and 127 give the null
    // character.
    return !text.isEmpty() && text.at(0) >= QLatin1Char(' ') && text.at(0) != QChar(127) ? text.at(0) : QChar();
}

void P_Filter_By_Key_Lists(QChar& xvKey, const QStringList& xcUnPermit_Keys, const QStringList& xcPermit_Keys)
{
    if (xvKey.isNull()) {
        return;
    }
    const QString key(xvKey);
    // A key on both lists is refused, and an empty permit list permits every key not refused.
    // Backspace and Enter are judged like the rest, so a permit list of digits alone drops them as
    // well.
    if (xcUnPermit_Keys.contains(key) || (!xcPermit_Keys.isEmpty() && !xcPermit_Keys.contains(key))) {
        xvKey = QChar();
    }
}

bool F_Is_Focus_Change_Of_The_Form(const QFocusEvent* xcEvent)
{
    // Switching windows or opening a popup moves the focus without the user leaving the field for
    // another one.
    return xcEvent->reason() != Qt::ActiveWindowFocusReason && xcEvent->reason() != Qt::PopupFocusReason;
}

void P_Set_Comment_Color(QWidget* xcEditor, bool xcIs_Showing_Comment)
{
    const QColor color = F_Color_From_BGR(xcIs_Showing_Comment ? clGray : clBlack);
    // Setting a palette sends a change event and repaints, so it is done only when the colour
    // differs.
    if (xcEditor->palette().color(QPalette::Text) != color) {
        QPalette colors = xcEditor->palette();
        colors.setColor(QPalette::Text, color);
        xcEditor->setPalette(colors);
    }
}

Qt::InputMethodHints F_IME_Input_Hints(Qt::InputMethodHints xcHints, TEnum_IME_Mode xcIME_Mode)
{
    return xcIME_Mode == TEnum_IME_Mode::ime_English ? xcHints | Qt::ImhLatinOnly : xcHints & ~Qt::ImhLatinOnly;
}

void P_Force_IME_Mode(TEnum_IME_Mode xcIME_Mode)
{
    // The only means used here is a toggle, so the current mode must be read first; toggling a
    // mode that already fits would switch it away. Modes other than these two leave the state
    // alone.
    const bool is_Korean = F_Is_IME_Korean_Mode();
    if ((xcIME_Mode == TEnum_IME_Mode::ime_Han_Geul && !is_Korean)
        || (xcIME_Mode == TEnum_IME_Mode::ime_English && is_Korean)) {
        P_Toggle_IME_Mode();
    }
}

void P_Clipboard_Click(Qt::MouseButton xcButton, Qt::KeyboardModifiers xcModifiers,
                       const TRecord_Clipboard_Click& xcClick)
{
    if (xcButton != Qt::LeftButton || !(xcModifiers & Qt::ControlModifier)) {
        return;
    }
    // Ctrl+Shift+click ends here even when copying is off or there is no text, so it never falls
    // through to pasting.
    if (xcModifiers & Qt::ShiftModifier) {
        if (xcClick._Is_Copy && !xcClick._Text.isEmpty()) {
            P_Copy_To_Clipboard(xcClick._Text);
            if (xcClick._On_Copy) {
                xcClick._On_Copy(xcClick._Text);
            }
        }
        return;
    }
    if (!xcClick._Is_Paste) {
        return;
    }
    const QString pasted = F_Clipboard_Text();
    if (pasted.isEmpty()) {
        return;
    }
    P_Play_Event_Sound(TEnum_Sound_Type::st_Copy_To_Clipboard);
    // _Set_Text must be set whenever _Is_Paste is, while both event handlers may be empty. The
    // handler runs after the editor has received the text.
    xcClick._Set_Text(pasted);
    if (xcClick._On_Paste) {
        xcClick._On_Paste(pasted);
    }
}

void TvnText_Input::P_Set_IME_Mode(TEnum_IME_Mode xcIME_Mode)
{
    fIME_Mode = xcIME_Mode;
    // Only the Latin hint changes; the editor's other hints are kept.
    fEditor->setInputMethodHints(F_IME_Input_Hints(fEditor->inputMethodHints(), xcIME_Mode));
}

void TvnText_Input::P_Set_Is_Paste_From_ClipBoard_on_MouseDown(bool xcValue)
{
    fIs_Paste_From_ClipBoard_on_MouseDown = xcValue;
    fIs_Clipboard_Handler_On = xcValue;
}

void TvnText_Input::P_Set_Is_Copy_To_ClipBoard_on_MouseDown(bool xcValue)
{
    fIs_Copy_To_ClipBoard_on_MouseDown = xcValue;
    fIs_Clipboard_Handler_On = xcValue;
}

void TvnText_Input::P_Clipboard_Mouse_Down(Qt::MouseButton xcButton, Qt::KeyboardModifiers xcModifiers,
                                           const QString& xcText,
                                           std::function<void(const QString& xcText)> xcSet_Text) const
{
    // The record is filled by position, so this order must stay that of its fields.
    P_Clipboard_Click(xcButton, xcModifiers,
                      {fIs_Copy_To_ClipBoard_on_MouseDown, fIs_Paste_From_ClipBoard_on_MouseDown, xcText,
                       std::move(xcSet_Text), fOn_Copy_To_Clipboard, fOn_Paste_From_Clipboard});
}
