#include "app/hosts/ipv4_panel.h"

#include "controls/component_identity.h"
#include "controls/edit.h"
#include "core/string_lists.h"

#include <QKeyEvent>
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

TvnEdit* TvnPanel_IP::F_Part_Above_255() const
{
    for (const auto& edit : fvnEdits) {
        if (edit && !edit->aText().isEmpty() && edit->aText().toInt() > cPart_Maximum) {
            return edit.data();
        }
    }
    return nullptr;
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
    if (xcEvent->type() == QEvent::KeyRelease) {
        if (auto* edit = qobject_cast<TvnEdit*>(xcWatched)) {
            P_on_KeyUp_For_Part(edit, static_cast<QKeyEvent*>(xcEvent));
        }
    } else if (xcEvent->type() == QEvent::FocusOut) {
        if (auto* edit = qobject_cast<TvnEdit*>(xcWatched)) {
            const QString part = F_Part_Without_Leading_Zeros(edit->aText());
            if (part != edit->aText()) {
                edit->P_Set_Text(part);
            }
        }
    }
    return TvnPanel::eventFilter(xcWatched, xcEvent);
}

void TvnPanel_IP::P_on_KeyUp_For_Part(TvnEdit* xcEdit, QKeyEvent* xcEvent)
{
    // Only the digits of the top row move on; the numeric keypad's do not.
    const bool is_top_row_digit = xcEvent->key() >= Qt::Key_0 && xcEvent->key() <= Qt::Key_9 &&
                                  !(xcEvent->modifiers() & Qt::KeypadModifier);
    if (!is_top_row_digit || xcEdit->text().length() != cPart_Length) {
        return;
    }
    const auto part = std::find(fvnEdits.begin(), fvnEdits.end(), xcEdit) - fvnEdits.begin();
    if (part < 3) {
        if (TvnEdit* next = fvnEdits[static_cast<size_t>(part + 1)]) {
            next->setFocus();
        }
    } else if (part == 3 && fvnEdits[0] && fvnEdits[0]->text().length() < cPart_Length) {
        fvnEdits[0]->setFocus();
    }
}
