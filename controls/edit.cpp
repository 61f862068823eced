/*
 * Runs a text field through a cycle of entering, typing and leaving. P_on_Enter clears a showing
 * comment and installs the key handlers that are needed; a key then passes the one handler in
 * fKey_Press_Handler before QLineEdit sees it; P_on_Exit puts the comment back, applies the rule
 * of the edit type and raises the exit event. Whether the comment shows is not stored but found by
 * comparing the text with it, and aText then reads as empty. Text changes, typed or set by code,
 * reach the textChanged lambda, which updates the colour and raises OnChange.
 */
#include "controls/edit.h"

#include "controls/control_hooks.h"
#include "controls/editor_styles.h"
#include "controls/form_access.h"
#include "controls/text_input.h"
#include "controls/vcl_colors.h"
#include "core/email_functions.h"
#include "core/path_functions.h"
#include "core/text_functions.h"
#include "core/url_functions.h"
#include "core/words.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The example shown with the SIP-address hint.
const QString cSIP_Example = QStringLiteral("user@sip.example.com");
// QLineEdit's own limit, which stands for "no limit".
constexpr int cNo_Length_Limit = 32767;

// P_Set_Edit_Type and P_on_KeyPress_For_Enter use the key filter just for the types listed here,
// so a new case in P_on_KeyPress_For_Edit_Type needs an entry here too.
bool F_Is_Filtering_Type(TEnum_Edit_Type xcEdit_Type)
{
    switch (xcEdit_Type) {
    case TEnum_Edit_Type::et_Number:
    case TEnum_Edit_Type::et_Number_n_Point:
    case TEnum_Edit_Type::et_Number_n_Hyphone:
    case TEnum_Edit_Type::et_English_n_Number_n_UnderBar:
    case TEnum_Edit_Type::et_Korean_SSN: return true;
    default: return false;
    }
}

// Accepts the ASCII digits alone; QChar::isDigit would also take the digits of other scripts.
bool F_Is_Digit(QChar xcKey)
{
    return xcKey >= QLatin1Char('0') && xcKey <= QLatin1Char('9');
}

bool F_Is_English_Letter(QChar xcKey)
{
    return (xcKey >= QLatin1Char('A') && xcKey <= QLatin1Char('Z'))
           || (xcKey >= QLatin1Char('a') && xcKey <= QLatin1Char('z'));
}

}  // namespace

TvnEdit::TvnEdit(QWidget* xcParent)
    : TvnLabelled(xcParent), TvnText_Input(this)
{
    resize(200, height());
    connect(this, &QLineEdit::textChanged, this, [this] {
        P_Update_Font_Color();
        // The flag holds back OnChange while P_Set_Comment_Text runs; the colour is updated either
        // way.
        if (!fIs_Change_Parked && fOnChange) {
            fOnChange(this);
        }
    });
    P_Init();
}

TvnEdit::~TvnEdit() = default;

void TvnEdit::P_Init()
{
    P_Set_Style();
    fLabelled.P_Create_Label();
}

void TvnEdit::P_Set_Style()
{
    if (parentWidget()) {
        setFont(parentWidget()->font());
    }
    P_Set_Normal_Colors();
    fEdit_Type = TEnum_Edit_Type::et_Normal;
    fIME_Mode = TEnum_IME_Mode::ime_None;
}

void TvnEdit::P_Set_Normal_Colors()
{
    P_Apply_Style_Sheet();
}

void TvnEdit::P_Apply_Style_Sheet()
{
    // The password echo is "*", as the forms have always shown it.
    setStyleSheet(F_Editor_Style_Sheet(QStringLiteral("QLineEdit"), isReadOnly())
                  + QStringLiteral(" QLineEdit { lineedit-password-character: 42; }"));
}

void TvnEdit::changeEvent(QEvent* xcEvent)
{
    QLineEdit::changeEvent(xcEvent);
    // The style sheet is built from the read-only state, so it has to be rebuilt when that
    // changes. Setting a style sheet raises other change events than this one, so the call does
    // not loop.
    if (xcEvent->type() == QEvent::ReadOnlyChange) {
        P_Apply_Style_Sheet();
    }
}

QWidget* TvnEdit::aForm() const
{
    // A form that has been destroyed reads as null through the QPointer, and the lookup by window
    // takes over.
    return fForm ? fForm.data() : F_Form_Of(this);
}

void TvnEdit::P_Set_Edit_Type(TEnum_Edit_Type xcEdit_Type)
{
    if (xcEdit_Type == fEdit_Type) {
        return;
    }
    fEdit_Type = xcEdit_Type;
    setEchoMode(xcEdit_Type == TEnum_Edit_Type::et_Password ? QLineEdit::Password : QLineEdit::Normal);
    // The field holds one handler at a time. Going to a type without a filter removes just this
    // filter; P_on_KeyPress_For_Enter stays if it is in place, as it checks the current type at
    // each key.
    if (F_Is_Filtering_Type(xcEdit_Type)) {
        fKey_Press_Handler = &TvnEdit::P_on_KeyPress_For_Edit_Type;
    } else if (fKey_Press_Handler == &TvnEdit::P_on_KeyPress_For_Edit_Type) {
        fKey_Press_Handler = nullptr;
    }
}

void TvnEdit::P_Set_Comment_Text(const QString& xcComment_Text)
{
    fIs_Change_Parked = true;
    // Stored before setText, because textChanged arrives inside that call and the colour check
    // there must compare with the new comment.
    fComment_Text = xcComment_Text;
    setText(xcComment_Text);
    setToolTip(xcComment_Text);
    // setText raises no textChanged when the text is already the same. If the user had typed
    // exactly the new comment, the colour would stay black without this call.
    P_Update_Font_Color();
    fIs_Change_Parked = false;
}

bool TvnEdit::F_Is_Showing_Comment() const
{
    // A user who types exactly the comment text counts as having typed nothing.
    return !fComment_Text.isEmpty() && text() == fComment_Text;
}

void TvnEdit::P_Show_Comment_Text()
{
    // OnChange is not parked here, so putting the comment back on leaving or in P_Clear raises it.
    setText(fComment_Text);
}

void TvnEdit::P_Update_Font_Color()
{
    const bool is_Grey = F_Is_Showing_Comment();
    // The palette is set only when the state flips, not at every key.
    if (is_Grey == fIs_Grey) {
        return;
    }
    fIs_Grey = is_Grey;
    QPalette colors = palette();
    colors.setColor(QPalette::Text, F_Color_From_BGR(is_Grey ? clGray : clBlack));
    setPalette(colors);
}

void TvnEdit::P_Set_Is_Not_Affect_Enable(bool xcValue)
{
    fIs_Not_Affect_Enable = xcValue;
    P_Set_Enabled(!xcValue);
}

void TvnEdit::P_Apply_Name(const QString& xcName)
{
    // This removes a showing comment too; it returns when the empty edit is left or P_Clear runs.
    clear();
    P_Set_Label(xcName);
}

void TvnEdit::P_Assign_Enter_Event(QWidget* xcControl)
{
    // The key handler is installed by the next P_on_Enter, so an edit that already has the focus
    // must be left and entered again before Enter clicks the target.
    fWinControl_For_Enter_Event = xcControl;
    setToolTip(F_Word(QStringLiteral("WD1025")));
}

void TvnEdit::P_Set_Max_Length(int xcMax_Length)
{
    fMax_Length = xcMax_Length;
    // QLineEdit would take 0 literally and hold no text, so 0 and negative values become its upper
    // limit.
    setMaxLength(xcMax_Length > 0 ? xcMax_Length : cNo_Length_Limit);
}

QString TvnEdit::aText() const
{
    if (F_Is_Showing_Comment()) {
        return QString();
    }
    QString result = text().trimmed();
    const bool is_Hyphen_Type = fEdit_Type == TEnum_Edit_Type::et_Number
                                || fEdit_Type == TEnum_Edit_Type::et_Number_n_Hyphone
                                || fEdit_Type == TEnum_Edit_Type::et_Korean_SSN;
    // For example "-02--123-" becomes "-02-123-" and then "02-123". A text of a single "-" ends up
    // empty.
    if (is_Hyphen_Type && !result.isEmpty()) {
        result = F_Replace(result, QStringLiteral("--"), QStringLiteral("-"), true);
        if (result.startsWith(QLatin1Char('-'))) {
            result.remove(0, 1);
        }
        if (result.endsWith(QLatin1Char('-'))) {
            result.chop(1);
        }
    }
    return result;
}

void TvnEdit::P_Set_Text(const QString& xcValue)
{
    setText(xcValue.trimmed());
}

QString TvnEdit::aHomepage() const
{
    return F_Valid_Homepage(aText(), true);
}

void TvnEdit::P_Set_Is_Visible(bool xcValue)
{
    setVisible(xcValue);
}

void TvnEdit::P_Set_Enabled(bool xcValue)
{
    setEnabled(xcValue);
}

QString TvnEdit::aPure_File_Name() const
{
    return F_Pure_File_Name(text());
}

void TvnEdit::P_Clear()
{
    if (fComment_Text.isEmpty()) {
        clear();
    } else if (text() != fComment_Text) {
        P_Show_Comment_Text();
    }
}

bool TvnEdit::F_Verify_Value() const
{
    // A relative path is looked up from the current directory of the process.
    const QFileInfo path(aText());
    switch (fBrowse_Type) {
    case TEnum_Browse_Type::bt_File_Open:
    case TEnum_Browse_Type::bt_File_Save: return !aText().isEmpty() && path.isFile();
    case TEnum_Browse_Type::bt_Folder_Open:
    case TEnum_Browse_Type::bt_Folder_Save: return !aText().isEmpty() && path.isDir();
    case TEnum_Browse_Type::bt_None: return false;
    }
    return false;
}

QString TvnEdit::F_Verify_Text()
{
    setText(text().trimmed());
    if (fEdit_Type == TEnum_Edit_Type::et_Password) {
        setEchoMode(QLineEdit::Password);
    }
    return text();
}

bool TvnEdit::F_Is_Valid_Email() const
{
    return F_Is_Valid_Email_Address(aText());
}

QString TvnEdit::F_Phone() const
{
    // "02-123 4567" gives "021234567".
    QString phone = text();
    phone.remove(QLatin1Char('-'));
    phone.remove(QLatin1Char(' '));
    return phone;
}

void TvnEdit::P_Select_All_n_Focus()
{
    selectAll();
    setFocus();
}

void TvnEdit::P_on_Enter()
{
    if (F_Is_Showing_Comment()) {
        clear();
    }
    QWidget* form = aForm();
    // The Enter target is tested first because its handler covers the key lists as well.
    // P_on_KeyPress_For_Enter takes the place of the edit type's filter in the field and therefore
    // runs that filter itself.
    if (fWinControl_For_Enter_Event) {
        P_Set_Form_Key_Preview(form, false);
        fKey_Press_Handler = &TvnEdit::P_on_KeyPress_For_Enter;
        if (fIs_Use_Control_Save_Key) {
            fIs_Save_Key_Handler_On = true;
        }
    } else if (!fsList_For_UnPermit_Key.isEmpty() || !fsList_For_Permit_Key.isEmpty()) {
        if (form) {
            P_Set_Form_Key_Preview(form, false);
            // Remembered so that P_on_Exit switches the preview on again even if the lists have
            // been emptied meanwhile.
            fIs_Key_Preview_Switched_Off = true;
        }
        fKey_Press_Handler = &TvnEdit::P_on_KeyPress_For_Enter;
    }
    P_Force_IME_Mode(fIME_Mode);
}

void TvnEdit::P_on_Exit()
{
    if (text().isEmpty() && !fComment_Text.isEmpty()) {
        P_Show_Comment_Text();
    }
    if (fWinControl_For_Enter_Event) {
        P_Set_Form_Key_Preview(aForm(), true);
        fKey_Press_Handler = nullptr;
        if (fIs_Use_Control_Save_Key) {
            fIs_Save_Key_Handler_On = false;
        }
    } else if (fIs_Key_Preview_Switched_Off) {
        P_Set_Form_Key_Preview(aForm(), true);
        fIs_Key_Preview_Switched_Off = false;
    }
    // Runs before the exit event, so that its handler reads the normalised text.
    P_Apply_Edit_Type_On_Exit();
    if (fOn_Exit) {
        fOn_Exit();
    }
}

void TvnEdit::P_Apply_Edit_Type_On_Exit()
{
    switch (fEdit_Type) {
    case TEnum_Edit_Type::et_Email:
        if (!F_Is_Valid_Email()) {
            P_Show_Balloon_Hint_For_Edit(this, F_Word(QStringLiteral("WD0789")), 2000);
            P_Set_Form_Show_Hint(aForm(), true);
        }
        break;
    case TEnum_Edit_Type::et_SIP:
        if (!F_Is_Valid_Email()) {
            P_Show_Balloon_Hint_For_Edit(this, F_Word(QStringLiteral("WD1187")) + QStringLiteral("\r\n") + cSIP_Example,
                                         4000);
            P_Set_Form_Show_Hint(aForm(), true);
        }
        break;
    case TEnum_Edit_Type::et_Homepage: P_Normalize_Text(F_Valid_Homepage(aText(), true)); break;
    case TEnum_Edit_Type::et_FTP_n_FTPS: P_Normalize_Text(F_Valid_FTP(aText(), true)); break;
    // The number passed to F_Normalize_URL picks the scheme: 0 http, 1 https, 2 ftp, 3 ftps.
    case TEnum_Edit_Type::et_FTP: P_Normalize_Text(F_Normalize_URL(aText(), 2)); break;
    case TEnum_Edit_Type::et_FTPS: P_Normalize_Text(F_Normalize_URL(aText(), 3)); break;
    case TEnum_Edit_Type::et_HTTP: P_Normalize_Text(F_Normalize_URL(aText(), 0)); break;
    case TEnum_Edit_Type::et_HTTPS: P_Normalize_Text(F_Normalize_URL(aText(), 1)); break;
    default: break;
    }
}

void TvnEdit::P_Normalize_Text(const QString& xcNormalized)
{
    // The caller normalised aText, which is empty while the comment shows; writing that result
    // would wipe the comment.
    if (F_Is_Showing_Comment()) {
        return;
    }
    setText(xcNormalized);
    if (xcNormalized.isEmpty() && !fComment_Text.isEmpty()) {
        P_Show_Comment_Text();
    }
}

void TvnEdit::P_on_KeyPress_For_Edit_Type(QChar& xvKey)
{
    bool is_Accepted = true;
    switch (fEdit_Type) {
    case TEnum_Edit_Type::et_Number: is_Accepted = F_Is_Digit(xvKey) || xvKey == cKey_Backspace; break;
    case TEnum_Edit_Type::et_Number_n_Point:
        // The check reads the text as it was before this key: "3" still takes a ".", "3.1" does
        // not.
        is_Accepted = F_Is_Digit(xvKey) || xvKey == cKey_Backspace
                      || (xvKey == QLatin1Char('.') && !aText().contains(QLatin1Char('.')));
        break;
    case TEnum_Edit_Type::et_Number_n_Hyphone:
    case TEnum_Edit_Type::et_Korean_SSN:
        is_Accepted = F_Is_Digit(xvKey) || xvKey == cKey_Backspace || xvKey == QLatin1Char('-');
        break;
    case TEnum_Edit_Type::et_English_n_Number_n_UnderBar:
        is_Accepted = F_Is_Digit(xvKey) || F_Is_English_Letter(xvKey) || xvKey == cKey_Backspace
                      || xvKey == QLatin1Char('_');
        break;
    default: break;
    }
    if (!is_Accepted) {
        xvKey = QChar();
    }
}

void TvnEdit::P_on_KeyPress_For_Enter(QChar& xvKey)
{
    if (fWinControl_For_Enter_Event && xvKey == cKey_Enter) {
        xvKey = QChar();
        P_Click_Enter_Target(fWinControl_For_Enter_Event, this);
        return;
    }
    // A key has to pass both the lists and the filter of the edit type. Enter without a target
    // comes this way too, and a filtering type refuses it.
    P_Filter_By_Key_Lists(xvKey, fsList_For_UnPermit_Key, fsList_For_Permit_Key);
    if (!xvKey.isNull() && F_Is_Filtering_Type(fEdit_Type)) {
        P_on_KeyPress_For_Edit_Type(xvKey);
    }
}

void TvnEdit::P_on_KeyDown_For_Save_Key(int xcKey, Qt::KeyboardModifiers xcModifiers)
{
    if (xcModifiers & Qt::ControlModifier) {
        if (xcKey == Qt::Key_S) {
            P_Click_Enter_Target(fWinControl_For_Enter_Event, this);
        }
        // Every key with Ctrl ends here, so Ctrl+Up does not move the row.
        return;
    }
    // The edit holds a plain pointer and does not own the list, so the pointer must be reset
    // before the list is destroyed.
    if (!fvnListView_For_Move) {
        return;
    }
    if (xcKey == Qt::Key_PageUp || xcKey == Qt::Key_Up) {
        fvnListView_For_Move->P_Before();
    } else if (xcKey == Qt::Key_PageDown || xcKey == Qt::Key_Down) {
        fvnListView_For_Move->P_Next();
    }
}

void TvnEdit::P_on_MouseDown_For_Clipboard(Qt::MouseButton xcButton, Qt::KeyboardModifiers xcModifiers)
{
    // Handing over aText keeps a showing comment from being copied as if it were a value.
    P_Clipboard_Mouse_Down(xcButton, xcModifiers, aText(), [this](const QString& xcText) { setText(xcText); });
}

void TvnEdit::focusInEvent(QFocusEvent* xcEvent)
{
    QLineEdit::focusInEvent(xcEvent);
    // When the focus returns from another window or a popup, the edit was not left in between, so
    // P_on_Enter must not run a second time.
    if (!fIs_Entered) {
        fIs_Entered = true;
        P_on_Enter();
    }
}

void TvnEdit::focusOutEvent(QFocusEvent* xcEvent)
{
    QLineEdit::focusOutEvent(xcEvent);
    if (fIs_Entered && F_Is_Focus_Change_Of_The_Form(xcEvent)) {
        fIs_Entered = false;
        P_on_Exit();
    }
}

void TvnEdit::keyPressEvent(QKeyEvent* xcEvent)
{
    // Comes before the filter, since Ctrl+S gives a control character that the filtering types
    // refuse, and the return below would then skip the click.
    if (fIs_Save_Key_Handler_On) {
        P_on_KeyDown_For_Save_Key(xcEvent->key(), xcEvent->modifiers());
    }
    if (F_Is_Key_Swallowed(this, fKey_Press_Handler, xcEvent)) {
        return;
    }
    QLineEdit::keyPressEvent(xcEvent);
}

void TvnEdit::mousePressEvent(QMouseEvent* xcEvent)
{
    if (fIs_Clipboard_Handler_On) {
        P_on_MouseDown_For_Clipboard(xcEvent->button(), xcEvent->modifiers());
    }
    QLineEdit::mousePressEvent(xcEvent);
}

QString F_Get_Trimmed_Text(const QLineEdit* xcEdit)
{
    // Reads the field as a plain QLineEdit, so the comment text of a TvnEdit is returned here,
    // while aText gives an empty string for it.
    return xcEdit ? xcEdit->text().trimmed() : QString();
}
