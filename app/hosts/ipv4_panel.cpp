/*
 * Puts an IPv4 address into four number edits that sit beside the panel as children of its parent,
 * not inside it. Position, visibility, enabled state, layout direction and parent therefore do not
 * reach the edits by themselves, and event() passes each on. The panel is also the edits' event
 * filter: keys, focus changes, clicks and context menus come here first, so that a dot, an arrow
 * or a paste works across the parts as in one field. Three flags carry typing state between
 * events: the part entered automatically after three digits, a refused dot after part 4, and a
 * part 1 left unfinished. Text is checked for range only when F_Invalid_Part is asked or a whole
 * address is pasted.
 */
#include "app/hosts/ipv4_panel.h"

#include "controls/component_identity.h"
#include "controls/edit.h"
#include "core/string_lists.h"
#include "core/words.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <utility>

namespace {

constexpr int cPanel_Height = 21;
constexpr int cGap = 5;
constexpr int cPart_Length = 3;
constexpr int cPart_Tag = 99;
constexpr int cPart_Maximum = 255;

// The part's digits without leading zeros ("016" gives "16", "000" gives "0"); an empty part, or one that is not
// all digits (a stored value set from outside), stays as it is.
QString F_Part_Without_Leading_Zeros(const QString& xcPart)
{
    const auto is_digit = [](QChar xcChar) { return xcChar >= QLatin1Char('0') && xcChar <= QLatin1Char('9'); };
    if (!std::all_of(xcPart.cbegin(), xcPart.cend(), is_digit)) {
        return xcPart;
    }
    qsizetype first = 0;
    // Stops before the last digit, so a zero alone survives: "007" gives "7" and "000" gives "0".
    // With an empty part the loop does not run.
    while (first + 1 < xcPart.size() && xcPart.at(first) == QLatin1Char('0')) {
        ++first;
    }
    return xcPart.mid(first);
}

bool F_Is_Digits(const QString& xcText)
{
    return !xcText.isEmpty() && std::all_of(xcText.cbegin(), xcText.cend(), [](QChar xcChar) {
        return xcChar >= QLatin1Char('0') && xcChar <= QLatin1Char('9');
    });
}

// One to three digits of a number from 0 to 255.
bool F_Is_Part(const QString& xcText)
{
    // The length is tested first, so toInt() sees at most three digits and cannot overflow. "255"
    // passes, while "256", "0255" and an empty text do not.
    return xcText.size() <= cPart_Length && F_Is_Digits(xcText) && xcText.toInt() <= cPart_Maximum;
}

// Four parts joined with dots.
bool F_Is_Whole_Address(const QString& xcText)
{
    const QStringList parts = xcText.split(QLatin1Char('.'));
    // An empty piece fails F_Is_Part, so "1..2.3" is refused although it splits into four.
    return parts.size() == 4 && std::all_of(parts.cbegin(), parts.cend(), F_Is_Part);
}

}  // namespace

TvnPanel_IP::TvnPanel_IP(QWidget* xcParent)
    : TvnPanel(xcParent)
{
    for (int i = 0; i < 4; ++i) {
        // Made on the panel's parent, so the part's geometry is in the same coordinates as the
        // panel's own.
        auto* edit = new TvnEdit(parentWidget());
        if (i == 0) {
            edit->P_Set_Label("IP");
        }
        edit->P_Set_Edit_Type(TEnum_Edit_Type::et_Number);
        edit->P_Set_Max_Length(cPart_Length);
        P_Set_Tag(edit, cPart_Tag);
        edit->installEventFilter(this);
        fvnEdits[static_cast<size_t>(i)] = edit;
    }
    resize(width(), cPanel_Height);
    // Called directly because Qt holds back the resize event of a widget that is not visible until
    // it is about to be shown.
    P_Place_Parts();
    P_Name_Parts_For_Screen_Readers();
}

// The edits are not the panel's children, so Qt does not delete them with it. An edit that is
// already gone reads as null here, and deleting null does nothing.
TvnPanel_IP::~TvnPanel_IP()
{
    for (auto& edit : fvnEdits) {
        delete edit.data();
    }
}

void TvnPanel_IP::P_Set_Name(const QString& xcValue)
{
    TvnPanel::P_Set_Name(xcValue);
    for (int i = 0; i < 4; ++i) {
        if (TvnEdit* edit = fvnEdits[static_cast<size_t>(i)]) {
            edit->P_Set_Name(xcValue + QString::number(i + 1));
            // A name gives an edit its label; the parts keep theirs: the title (or "IP") on part 1, none after.
            edit->P_Set_Label(i == 0 ? F_Caption() : QString());
        }
    }
    P_Name_Parts_For_Screen_Readers();
}

QString TvnPanel_IP::F_Caption() const
{
    return fTitle.isEmpty() ? QStringLiteral("IP") : fTitle;
}

void TvnPanel_IP::P_Name_Parts_For_Screen_Readers()
{
    // Only part 1 shows a label: each part is read out as the caption and its place ("IP, part 2 of 4").
    const QString form = F_Word(QStringLiteral("WD2780"));
    for (int i = 0; i < 4; ++i) {
        if (TvnEdit* edit = fvnEdits[static_cast<size_t>(i)]) {
            const QString place = QString::number(i + 1);
            // Both values go into one arg() call, so a "%2" inside the title is not taken for the
            // place. A form without "%2" cannot carry the place, and the caption and number are
            // joined instead, as in "IP 2".
            edit->setAccessibleName(form.contains(QLatin1String("%2")) ? form.arg(F_Caption(), place)
                                                                       : F_Caption() + QLatin1Char(' ') + place);
        }
    }
}

// Counts parts from 1, unlike the indexes from 0 used elsewhere in the panel; gives null outside 1
// to 4.
TvnEdit* TvnPanel_IP::avnEdit(int xcPart) const
{
    return xcPart >= 1 && xcPart <= 4 ? fvnEdits[static_cast<size_t>(xcPart - 1)].data() : nullptr;
}

// Zeros are dropped only in the returned text, the edits keep theirs. Nothing is validated: an
// empty part stays empty between its dots, as in "10..0.1".
QString TvnPanel_IP::aIP() const
{
    QStringList parts;
    for (const auto& edit : fvnEdits) {
        if (edit) {
            parts << F_Part_Without_Leading_Zeros(edit->aText());
        }
    }
    return parts.join('.');
}

void TvnPanel_IP::P_Set_IP(const QString& xcIP)
{
    fIP = xcIP;
    // Typing state belongs to the text being replaced. If it were kept, the next dot, digit or
    // Backspace could be swallowed because of the old address.
    fIs_First_Part_Left_Unfinished = false;
    fMoved_On_Part = -1;
    fIs_Last_Part_Ended = false;
    const QStringList pieces = F_Split_To_sList(xcIP, ".");
    // Pieces after the fourth are ignored, and a part without a piece keeps its text. The pieces
    // go in unchecked; F_Invalid_Part finds the bad ones.
    for (int i = 0; i < 4 && i < pieces.size(); ++i) {
        if (TvnEdit* edit = fvnEdits[static_cast<size_t>(i)]) {
            edit->P_Set_Text(pieces[i]);
        }
    }
}

void TvnPanel_IP::P_Set_Title(const QString& xcTitle)
{
    fTitle = xcTitle;
    if (fvnEdits[0]) {
        fvnEdits[0]->P_Set_Label(xcTitle);
    }
    P_Name_Parts_For_Screen_Readers();
}

void TvnPanel_IP::F_Set_Focus()
{
    if (fvnEdits[0]) {
        fvnEdits[0]->setFocus();
    }
}

// Gives the first part that is empty, not all digits or above 255, or null when there is none.
// Zeros are dropped before the test, so "0016" counts as 16.
TvnEdit* TvnPanel_IP::F_Invalid_Part() const
{
    for (const auto& edit : fvnEdits) {
        if (edit && !F_Is_Part(F_Part_Without_Leading_Zeros(edit->aText()))) {
            return edit.data();
        }
    }
    return nullptr;
}

// Gives 0 to 3, or 4 for an edit that is not one of the parts; eventFilter relies on that 4 to let
// other objects through.
int TvnPanel_IP::F_Part_Index(const TvnEdit* xcEdit) const
{
    return static_cast<int>(std::find(fvnEdits.begin(), fvnEdits.end(), xcEdit) - fvnEdits.begin());
}

void TvnPanel_IP::P_Place_Parts()
{
    // Three gaps lie between four parts: a width of 215 gives (215 - 15) / 4 = 50, with the parts
    // at 0, 55, 110 and 165 from the panel's left edge. The division rounds down, so up to three
    // pixels stay free on the right.
    const int part_width = (width() - 3 * cGap) / 4;
    int left = x();
    for (auto& edit : fvnEdits) {
        if (edit) {
            edit->setGeometry(left, y(), part_width, edit->height());
            left += part_width + cGap;
        }
    }
}

void TvnPanel_IP::P_Follow_Parent()
{
    for (auto& edit : fvnEdits) {
        if (edit && edit->parentWidget() != parentWidget()) {
            edit->setParent(parentWidget());
            // setParent() hides a widget in Qt, so the visibility has to be set again after the
            // move.
            edit->setVisible(!isHidden());
        }
    }
    P_Place_Parts();
}

bool TvnPanel_IP::event(QEvent* xcEvent)
{
    const bool result = TvnPanel::event(xcEvent);
    switch (xcEvent->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        P_Place_Parts();
        break;
    case QEvent::ParentChange:
        P_Follow_Parent();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        for (auto& edit : fvnEdits) {
            if (edit) {
                // isHidden() tells the panel's own state. When only the parent is hidden it stays
                // false, so the edits are not marked hidden themselves and come back together with
                // the parent.
                edit->setVisible(!isHidden());
            }
        }
        break;
    case QEvent::EnabledChange:
        for (auto& edit : fvnEdits) {
            if (edit) {
                edit->setEnabled(isEnabled());
            }
        }
        break;
    case QEvent::LayoutDirectionChange:
        for (auto& edit : fvnEdits) {
            if (edit) {
                edit->setLayoutDirection(layoutDirection());
            }
        }
        break;
    default:
        break;
    }
    return result;
}

bool TvnPanel_IP::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    auto* edit = qobject_cast<TvnEdit*>(xcWatched);
    if (edit == nullptr || F_Part_Index(edit) >= 4) {
        return TvnPanel::eventFilter(xcWatched, xcEvent);
    }
    switch (xcEvent->type()) {
    case QEvent::KeyPress:
        // True keeps the key from the edit; false lets the edit handle it in its usual way.
        if (F_on_KeyDown_For_Part(edit, static_cast<QKeyEvent*>(xcEvent))) {
            return true;
        }
        break;
    case QEvent::KeyRelease: P_on_KeyUp_For_Part(edit, static_cast<QKeyEvent*>(xcEvent)); break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(xcEvent)->reason();
        // The part is still being typed in when another window or a popup takes the focus, so its
        // pending state survives. On a real departure only the state tied to this part is cleared.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            fIs_Last_Part_Ended = fIs_Last_Part_Ended && edit != fvnEdits[3];
            fMoved_On_Part = fMoved_On_Part == F_Part_Index(edit) ? -1 : fMoved_On_Part;
        }
        P_on_Leave_Part(edit, reason);
        break;
    }
    case QEvent::MouseButtonPress:
        // A click places the cursor anew: no dot or digits pending before it.
        fMoved_On_Part = -1;
        fIs_Last_Part_Ended = false;
        break;
    case QEvent::ContextMenu:
        P_Popup_Part_Menu(edit, static_cast<QContextMenuEvent*>(xcEvent)->globalPos());
        // Handled here, so the edit does not open its own menu as well.
        return true;
    default: break;
    }
    return TvnPanel::eventFilter(xcWatched, xcEvent);
}

// The order of the tests matters: a later one relies on the earlier ones having returned. Called
// only through eventFilter, so the edit is one of the four parts.
bool TvnPanel_IP::F_on_KeyDown_For_Part(TvnEdit* xcEdit, QKeyEvent* xcEvent)
{
    if (xcEvent->matches(QKeySequence::Paste)) {
        P_Paste_Into(xcEdit);
        return true;
    }
    if (xcEvent->matches(QKeySequence::SelectAll)) {
        xcEdit->selectAll();
        return true;
    }
    const int key = xcEvent->key();
    // A modifier pressed alone must not use up the moved-on state, or a dot typed with Shift would
    // no longer be seen as following the three digits.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta) {
        return false;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && fOn_Enter) {
        fOn_Enter();
        return true;
    }
    const int part = F_Part_Index(xcEdit);
    // Read and cleared in one step: the state counts only for the first key after the automatic
    // move, and only in the part moved to.
    const bool is_Just_Moved_On = std::exchange(fMoved_On_Part, -1) == part;
    // Keypad keys carry a modifier of their own; without masking it, the keypad's arrows and
    // Delete would be taken for key combinations below.
    const Qt::KeyboardModifiers modifiers = xcEvent->modifiers() & ~Qt::KeypadModifier;
    if (xcEvent->text() == QStringLiteral(".")) {
        return F_on_Dot(part, is_Just_Moved_On);
    }
    if (fIs_Last_Part_Ended && part == 3) {
        const bool is_Digit = xcEvent->text().size() == 1 && xcEvent->text().at(0).isDigit();
        // The flag stays set here, so further digits are refused until another key, a click or
        // leaving the part clears it.
        if (is_Digit || key == Qt::Key_Delete) {
            QApplication::beep();
            return true;
        }
        // Backspace takes the refused dot back; any other key moves away from it.
        fIs_Last_Part_Ended = false;
        if (key == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
            return true;
        }
    }
    // With a selection or a modifier the edit's own behaviour is right, such as deleting the
    // selected digits or extending the selection with Shift.
    if (modifiers != Qt::NoModifier || xcEdit->hasSelectedText()) {
        return false;
    }
    switch (key) {
    case Qt::Key_Backspace: return F_on_Delete_Key(part, true, is_Just_Moved_On);
    case Qt::Key_Delete: return F_on_Delete_Key(part, false, is_Just_Moved_On);
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: return F_on_Move_Key(part, key);
    default: return false;
    }
}

bool TvnPanel_IP::F_on_Dot(int xcPart, bool xcIs_Just_Moved_On)
{
    TvnEdit* edit = fvnEdits[static_cast<size_t>(xcPart)];
    // Tested before the rest: after "192" has moved on to an empty part 2, the dot typed out of
    // habit would otherwise end part 2 too and land in part 3.
    if (xcIs_Just_Moved_On) {
        // The dot that ends the three digits which moved on by themselves.
        return true;
    }
    // Selected text does not count as digits after the cursor, so a dot typed over a selection
    // ends the part. An empty part can be ended as well.
    const bool is_Before_Digits = !edit->hasSelectedText() && edit->cursorPosition() < edit->text().size();
    if (xcPart == 3 || is_Before_Digits) {
        // Splitting a part's digits, or a dot after the last part, would make a fifth part.
        fIs_Last_Part_Ended = xcPart == 3 && !is_Before_Digits;
        QApplication::beep();
        return true;
    }
    // A dot ends the part: the next part's text is selected, to be typed over.
    TvnEdit* next = fvnEdits[static_cast<size_t>(xcPart + 1)];
    if (next) {
        // The focus-out event arrives inside setFocus(), so the flag is up just while
        // P_on_Leave_Part runs.
        fIs_Leaving_By_Dot = true;
        next->setFocus(Qt::TabFocusReason);
        fIs_Leaving_By_Dot = false;
        next->selectAll();
    }
    return true;
}

// Lets Backspace at the start of a part and Delete at its end work across the dot. False leaves
// the deletion to the edit.
bool TvnPanel_IP::F_on_Delete_Key(int xcPart, bool xcIs_Backspace, bool xcIs_Just_Moved_On)
{
    TvnEdit* edit = fvnEdits[static_cast<size_t>(xcPart)];
    if (xcIs_Backspace && xcPart > 0 && (xcIs_Just_Moved_On || edit->cursorPosition() == 0)) {
        if (xcIs_Just_Moved_On) {
            // The digits moved on before their dot was typed: Backspace deletes the last of them.
            P_Enter_Part(xcPart - 1, -1, Qt::BacktabFocusReason);
            if (TvnEdit* previous = fvnEdits[static_cast<size_t>(xcPart - 1)]) {
                previous->backspace();
            }
            return true;
        }
        // Deletes the dot before the cursor: with "19", "2", "3", "4" and the cursor before the 2,
        // the parts become "192", "3", "4" and an empty one.
        P_Join_With_Next(xcPart - 1);
        return true;
    }
    if (!xcIs_Backspace && xcPart < 3 && edit->cursorPosition() == edit->text().size()) {
        P_Join_With_Next(xcPart);
        return true;
    }
    return false;
}

bool TvnPanel_IP::F_on_Move_Key(int xcPart, int xcKey)
{
    TvnEdit* edit = fvnEdits[static_cast<size_t>(xcPart)];
    const bool is_Back = xcKey == Qt::Key_Left || xcKey == Qt::Key_Home;
    const Qt::FocusReason reason = is_Back ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    switch (xcKey) {
    // Home and End span the whole address, from whichever part they are pressed in.
    case Qt::Key_Home: P_Enter_Part(0, 0, reason); return true;
    case Qt::Key_End: P_Enter_Part(3, -1, reason); return true;
    case Qt::Key_Left:
        if (xcPart > 0 && edit->cursorPosition() == 0) {
            P_Enter_Part(xcPart - 1, -1, reason);
            return true;
        }
        return false;
    // Only Right gets here, as the caller passes just the four move keys.
    default:
        if (xcPart < 3 && edit->cursorPosition() == edit->text().size()) {
            P_Enter_Part(xcPart + 1, 0, reason);
            return true;
        }
        return false;
    }
}

// Removes the dot after the part, which must be 0 to 2 since the following one is read. The joined
// digits stay in this part and the later parts each shift down by one. All four edits must exist,
// or nothing changes.
void TvnPanel_IP::P_Join_With_Next(int xcPart)
{
    TvnEdit* edit = fvnEdits[static_cast<size_t>(xcPart)];
    if (edit == nullptr || std::any_of(fvnEdits.cbegin(), fvnEdits.cend(), [](const auto& xcEdit) { return !xcEdit; })) {
        return;
    }
    const QString kept = edit->text();
    const QString joined = kept + fvnEdits[static_cast<size_t>(xcPart + 1)]->text();
    // "192" and "168" would make six digits: the texts stay as they are and the cursor goes to the
    // dot that could not be removed.
    if (joined.size() > cPart_Length) {
        QApplication::beep();
        P_Enter_Part(xcPart, static_cast<int>(kept.size()), Qt::BacktabFocusReason);
        return;
    }
    edit->setText(joined);
    // Runs upwards, so each text is read from the next part before that part is overwritten; the
    // last part ends up empty.
    for (size_t i = static_cast<size_t>(xcPart) + 1; i < fvnEdits.size(); ++i) {
        fvnEdits[i]->setText(i + 1 < fvnEdits.size() ? fvnEdits[i + 1]->text() : QString());
    }
    // The cursor goes to the seam, right after the digits that were there before the join.
    P_Enter_Part(xcPart, static_cast<int>(kept.size()), Qt::BacktabFocusReason);
}

// A negative position means the end of the part's text.
void TvnPanel_IP::P_Enter_Part(int xcPart, int xcPosition, Qt::FocusReason xcReason)
{
    TvnEdit* edit = fvnEdits[static_cast<size_t>(xcPart)];
    if (edit == nullptr) {
        return;
    }
    if (!edit->hasFocus()) {
        // Leaving part 1 by a key counts as ending it, as Tab does.
        edit->setFocus(xcReason);
    }
    // Focus given with a Tab or Backtab reason selects the whole text in a line edit, so the
    // selection is dropped and the cursor placed only after the focus has moved.
    edit->deselect();
    edit->setCursorPosition(xcPosition < 0 ? static_cast<int>(edit->text().size()) : xcPosition);
}

void TvnPanel_IP::P_on_Leave_Part(TvnEdit* xcEdit, Qt::FocusReason xcReason)
{
    // Switching to another window or opening a menu does not leave the part.
    if (xcReason == Qt::ActiveWindowFocusReason || xcReason == Qt::PopupFocusReason) {
        return;
    }
    // Whether part 1 is finished is told by what was typed, before its zeros are dropped below.
    if (xcEdit == fvnEdits[0]) {
        const bool is_Ended_By_User = fIs_Leaving_By_Dot || xcReason == Qt::TabFocusReason ||
                                      xcReason == Qt::BacktabFocusReason;
        // "19" left by a click is unfinished, but left by Tab or a dot it is finished.
        // P_on_KeyUp_For_Part uses this to decide whether a full part 4 leads back to part 1.
        fIs_First_Part_Left_Unfinished = !is_Ended_By_User && xcEdit->text().length() < cPart_Length;
    }
    const QString part = F_Part_Without_Leading_Zeros(xcEdit->aText());
    if (part != xcEdit->aText()) {
        xcEdit->P_Set_Text(part);
    }
}

void TvnPanel_IP::P_Popup_Part_Menu(TvnEdit* xcEdit, const QPoint& xcGlobal_Pos)
{
    QMenu* menu = xcEdit->createStandardContextMenu();
    // popup() returns at once, so the menu cannot be deleted here and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The edit's own Paste entry (found by its caption) takes the panel's rule instead of the edit's.
    const QString paste_Caption = QCoreApplication::translate("QLineEdit", "&Paste");
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(actions.cbegin(), actions.cend(), [&paste_Caption](const QAction* xcAction) {
        // Compared by its beginning, because the entry's text may go on with the shortcut after
        // the caption.
        return xcAction->text().startsWith(paste_Caption);
    });
    if (found != actions.cend()) {
        QAction* paste = *found;
        paste->setObjectName(QStringLiteral("edit-paste"));
        // Cuts the edit's own paste off the entry; otherwise both pastes would run on one click.
        paste->disconnect();
        // The menu stays open after this method returns, so the edit is held by a guarded pointer
        // that turns null if it is deleted meanwhile.
        connect(paste, &QAction::triggered, this, [this, edit = QPointer<TvnEdit>(xcEdit)] {
            if (edit) {
                P_Paste_Into(edit);
            }
        });
    }
    menu->popup(xcGlobal_Pos);
}

void TvnPanel_IP::P_Paste_Into(TvnEdit* xcEdit)
{
    const QString pasted = QApplication::clipboard()->text().trimmed();
    // A whole address replaces all four parts, whichever part it is pasted into.
    if (F_Is_Whole_Address(pasted)) {
        P_Set_IP(pasted);
        if (TvnEdit* last = fvnEdits[3]) {
            last->setFocus();
            last->end(false);
        }
        return;
    }
    // Digits that fit the part go in where the cursor is, over the selection.
    QString typed = xcEdit->text();
    const int start = xcEdit->hasSelectedText() ? xcEdit->selectionStart() : xcEdit->cursorPosition();
    // Works out the result beforehand, because insert() would cut the text at the maximum length
    // instead of refusing it. Pasting "2" after "19" fits as "192"; pasting "68" there would make
    // four digits and only beeps.
    typed.replace(start, xcEdit->hasSelectedText() ? xcEdit->selectedText().size() : 0, pasted);
    if (F_Is_Digits(pasted) && typed.size() <= cPart_Length) {
        xcEdit->insert(pasted);
        return;
    }
    QApplication::beep();
}

// Runs on release because by then the edit already holds the typed digit.
void TvnPanel_IP::P_on_KeyUp_For_Part(TvnEdit* xcEdit, QKeyEvent* xcEvent)
{
    // Only the digits of the top row move on; the numeric keypad's do not.
    const bool is_top_row_digit = xcEvent->key() >= Qt::Key_0 && xcEvent->key() <= Qt::Key_9 &&
                                  !(xcEvent->modifiers() & Qt::KeypadModifier);
    if (!is_top_row_digit || xcEdit->text().length() != cPart_Length) {
        return;
    }
    const int part = F_Part_Index(xcEdit);
    if (part < 3) {
        if (TvnEdit* next = fvnEdits[static_cast<size_t>(part + 1)]) {
            next->setFocus();
            // Tells the next key press that this move was automatic, so a dot is swallowed and
            // Backspace returns to the previous part's last digit.
            fMoved_On_Part = part + 1;
        }
    } else if (part == 3 && fvnEdits[0] && (fvnEdits[0]->text().isEmpty() || fIs_First_Part_Left_Unfinished)) {
        // Back to a first part that is still to be filled: empty, or left unfinished while typing.
        fvnEdits[0]->setFocus();
    }
}
