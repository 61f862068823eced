#include "app/hosts/ipv4_panel.h"

#include "controls/component_identity.h"
#include "controls/edit.h"
#include "core/string_lists.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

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
    return xcText.size() <= cPart_Length && F_Is_Digits(xcText) && xcText.toInt() <= cPart_Maximum;
}

// Four parts joined with dots.
bool F_Is_Whole_Address(const QString& xcText)
{
    const QStringList parts = xcText.split(QLatin1Char('.'));
    return parts.size() == 4 && std::all_of(parts.cbegin(), parts.cend(), F_Is_Part);
}

}  // namespace

TvnPanel_IP::TvnPanel_IP(QWidget* xcParent)
    : TvnPanel(xcParent)
{
    for (int i = 0; i < 4; ++i) {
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
    P_Place_Parts();
}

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
            edit->P_Set_Label(i == 0 ? (fTitle.isEmpty() ? QStringLiteral("IP") : fTitle) : QString());
        }
    }
}

TvnEdit* TvnPanel_IP::avnEdit(int xcPart) const
{
    return xcPart >= 1 && xcPart <= 4 ? fvnEdits[static_cast<size_t>(xcPart - 1)].data() : nullptr;
}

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
    fIs_First_Part_Left_Unfinished = false;
    const QStringList pieces = F_Split_To_sList(xcIP, ".");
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
}

void TvnPanel_IP::F_Set_Focus()
{
    if (fvnEdits[0]) {
        fvnEdits[0]->setFocus();
    }
}

TvnEdit* TvnPanel_IP::F_Invalid_Part() const
{
    for (const auto& edit : fvnEdits) {
        if (edit && !F_Is_Part(F_Part_Without_Leading_Zeros(edit->aText()))) {
            return edit.data();
        }
    }
    return nullptr;
}

int TvnPanel_IP::F_Part_Index(const TvnEdit* xcEdit) const
{
    return static_cast<int>(std::find(fvnEdits.begin(), fvnEdits.end(), xcEdit) - fvnEdits.begin());
}

void TvnPanel_IP::P_Place_Parts()
{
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
        if (F_on_KeyDown_For_Part(edit, static_cast<QKeyEvent*>(xcEvent))) {
            return true;
        }
        break;
    case QEvent::KeyRelease: P_on_KeyUp_For_Part(edit, static_cast<QKeyEvent*>(xcEvent)); break;
    case QEvent::FocusOut: P_on_Leave_Part(edit, static_cast<QFocusEvent*>(xcEvent)->reason()); break;
    case QEvent::ContextMenu:
        P_Popup_Part_Menu(edit, static_cast<QContextMenuEvent*>(xcEvent)->globalPos());
        return true;
    default: break;
    }
    return TvnPanel::eventFilter(xcWatched, xcEvent);
}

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
    if (xcEvent->text() != QStringLiteral(".")) {
        return false;
    }
    // A dot ends the part: after its digits it moves on (and the next part's text is selected, to be typed over);
    // in an empty part, or in the last one, it does nothing.
    const int part = F_Part_Index(xcEdit);
    if (!xcEdit->text().isEmpty() && part < 3 && fvnEdits[static_cast<size_t>(part + 1)]) {
        TvnEdit* next = fvnEdits[static_cast<size_t>(part + 1)];
        fIs_Leaving_By_Dot = true;
        next->setFocus(Qt::TabFocusReason);
        fIs_Leaving_By_Dot = false;
        next->selectAll();
    }
    return true;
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
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The edit's own Paste entry (found by its caption) takes the panel's rule instead of the edit's.
    const QString paste_Caption = QCoreApplication::translate("QLineEdit", "&Paste");
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(actions.cbegin(), actions.cend(), [&paste_Caption](const QAction* xcAction) {
        return xcAction->text().startsWith(paste_Caption);
    });
    if (found != actions.cend()) {
        QAction* paste = *found;
        paste->setObjectName(QStringLiteral("edit-paste"));
        paste->disconnect();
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
    typed.replace(start, xcEdit->hasSelectedText() ? xcEdit->selectedText().size() : 0, pasted);
    if (F_Is_Digits(pasted) && typed.size() <= cPart_Length) {
        xcEdit->insert(pasted);
        return;
    }
    QApplication::beep();
}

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
        }
    } else if (part == 3 && fvnEdits[0] && (fvnEdits[0]->text().isEmpty() || fIs_First_Part_Left_Unfinished)) {
        // Back to a first part that is still to be filled: empty, or left unfinished while typing.
        fvnEdits[0]->setFocus();
    }
}
