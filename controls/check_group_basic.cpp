#include "controls/check_group_basic.h"

#include "controls/check_group_basic_button.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

constexpr int cCheck_Row_Height = 25;

}  // namespace

TvnCheckGroup_Basic::TvnCheckGroup_Basic(QWidget* xcParent)
    : TvnCustomGroupBox(xcParent)
{
    setFocusPolicy(Qt::StrongFocus);
    setTransparent(false);
    setFontColor(clBlack);
}

void TvnCheckGroup_Basic::setItems(const QStringList& xcItems)
{
    fItems = xcItems;
    P_Rebuild_Buttons();
}

void TvnCheckGroup_Basic::setColumns(int xcColumns)
{
    if (xcColumns < 1) {
        return;
    }
    fColumns = xcColumns;
    P_Arrange_Buttons();
}

void TvnCheckGroup_Basic::setTopMargin(int xcTopMargin)
{
    if (xcTopMargin < 0) {
        return;
    }
    fTopMargin = xcTopMargin;
    P_Arrange_Buttons();
}

TvnCheckBox_Basic* TvnCheckGroup_Basic::F_Button(int xcIndex) const
{
    return xcIndex >= 0 && xcIndex < fButtons.size() ? fButtons.at(xcIndex) : nullptr;
}

bool TvnCheckGroup_Basic::Checked(int xcIndex) const
{
    const TvnCheckBox_Basic* button = F_Button(xcIndex);
    return button != nullptr && button->Checked();
}

void TvnCheckGroup_Basic::setChecked(int xcIndex, bool xcValue)
{
    if (TvnCheckBox_Basic* button = F_Button(xcIndex)) {
        button->setChecked(xcValue);
    }
}

bool TvnCheckGroup_Basic::ItemEnabled(int xcIndex) const
{
    const TvnCheckBox_Basic* button = F_Button(xcIndex);
    return button != nullptr && button->isEnabledTo(this);
}

void TvnCheckGroup_Basic::setItemEnabled(int xcIndex, bool xcValue)
{
    if (TvnCheckBox_Basic* button = F_Button(xcIndex)) {
        button->setEnabled(xcValue);
    }
}

TvnCheckBox_Basic* TvnCheckGroup_Basic::FF_Create_Button()
{
    return new TvnCheckGroup_Basic_Button(this);
}

bool TvnCheckGroup_Basic::F_Can_Focus(const TvnCheckBox_Basic* xcButton)
{
    return xcButton != nullptr && xcButton->isEnabled() && xcButton->isVisible()
           && (xcButton->focusPolicy() & Qt::ClickFocus) != 0;
}

void TvnCheckGroup_Basic::PP_Focus_Button()
{
    TvnCheckBox_Basic* first = F_Button(0);
    if (F_Can_Focus(first)) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

void TvnCheckGroup_Basic::P_Rebuild_Buttons()
{
    while (fButtons.size() > fItems.size()) {
        delete fButtons.takeLast();
    }
    while (fButtons.size() < fItems.size()) {
        TvnCheckBox_Basic* button = FF_Create_Button();
        button->setAutoSize(true);
        button->setProgram_Skin(Program_Skin());
        button->setFocusPolicy(Qt::ClickFocus);
        button->setOnClick([this](QObject*) { P_on_Button_Click(); });
        button->setCursor(fCursor);
        button->show();
        fButtons.append(button);
    }
    for (int index = 0; index < fButtons.size(); ++index) {
        fButtons.at(index)->setCaption(fItems.at(index));
    }
    P_Arrange_Buttons();
    update();
}

void TvnCheckGroup_Basic::P_Arrange_Buttons()
{
    if (fButtons.isEmpty()) {
        return;
    }
    const int button_Count = static_cast<int>(fButtons.size());
    const int inner_Top = fontMetrics().height();
    const int inner_Bottom = height() - 2;
    const int rows = (button_Count + fColumns - 1) / fColumns;
    const int column_Width = (width() - 10) / fColumns;
    const int available_Height = inner_Bottom - (inner_Top + fTopMargin);
    const int first_Top = inner_Top + fTopMargin + (available_Height % rows) / 2;
    const bool is_Right_To_Left = layoutDirection() == Qt::RightToLeft;
    for (int index = 0; index < button_Count; ++index) {
        TvnCheckBox_Basic* button = fButtons.at(index);
        const int column_Left = (index / rows) * column_Width;
        const int left = is_Right_To_Left ? width() - column_Left - button->width() : column_Left;
        button->move(left, first_Top + (index % rows) * cCheck_Row_Height);
    }
}

void TvnCheckGroup_Basic::P_on_Button_Click()
{
    PP_Click();
    if (fOnClick) {
        fOnClick(this);
    }
}

bool TvnCheckGroup_Basic::F_Move_Focus(int xcStep)
{
    const auto focused = fButtons.indexOf(qobject_cast<TvnCheckBox_Basic*>(focusWidget()));
    if (focused < 0 || !fButtons.at(focused)->hasFocus()) {
        return false;
    }
    const auto count = fButtons.size();
    for (auto index = (focused + xcStep + count) % count; index != focused; index = (index + xcStep + count) % count) {
        if (F_Can_Focus(fButtons.at(index))) {
            fButtons.at(index)->setFocus(xcStep > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void TvnCheckGroup_Basic::resizeEvent(QResizeEvent* xcEvent)
{
    TvnCustomGroupBox::resizeEvent(xcEvent);
    P_Arrange_Buttons();
}

void TvnCheckGroup_Basic::focusInEvent(QFocusEvent* xcEvent)
{
    TvnCustomGroupBox::focusInEvent(xcEvent);
    // Shift+Tab from one of the buttons lands on the group: handing the focus back would trap it there.
    if (xcEvent->reason() != Qt::BacktabFocusReason) {
        PP_Focus_Button();
    }
}

void TvnCheckGroup_Basic::keyPressEvent(QKeyEvent* xcEvent)
{
    int step = 0;
    switch (xcEvent->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: break;
    }
    if (step == 0 || !F_Move_Focus(step)) {
        TvnCustomGroupBox::keyPressEvent(xcEvent);
    }
}

bool TvnCheckGroup_Basic::event(QEvent* xcEvent)
{
    if (xcEvent->type() == QEvent::CursorChange) {
        fCursor = cursor();
        for (TvnCheckBox_Basic* button : fButtons) {
            button->setCursor(fCursor);
        }
    }
    return TvnCustomGroupBox::event(xcEvent);
}
