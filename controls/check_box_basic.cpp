#include "controls/check_box_basic.h"

#include "controls/check_box_accessible.h"
#include "core/configuration_records.h"
#include "core/error_boundary.h"
#include "core/skin_tables.h"
#include "core/text_functions.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace {

constexpr int cGlyph_Parts = 4;
constexpr int cGlyph_Left = 1;
constexpr int cCaption_Gap = 4;
constexpr int cText_Flags = Qt::TextSingleLine | Qt::TextShowMnemonic;

int F_Glyph_Part(bool xcIs_Checked, bool xcIs_Enabled)
{
    if (xcIs_Enabled) {
        return xcIs_Checked ? 1 : 2;
    }
    return xcIs_Checked ? 3 : 4;
}

}  // namespace

TvnCheckBox_Basic::TvnCheckBox_Basic(QWidget* xcParent)
    : QWidget(xcParent)
    , fProgram_Skin(gCommon_Configuration._Program_Skin)
{
    resize(93, 17);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    P_Install_Check_Box_Accessible();
}

void TvnCheckBox_Basic::setChecked(bool xcValue)
{
    if (xcValue == fIs_Checked) {
        return;
    }
    fIs_Checked = xcValue;
    update();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    P_Changed();
}

void TvnCheckBox_Basic::setState(Qt::CheckState xcState)
{
    setChecked(xcState == Qt::Checked);
}

void TvnCheckBox_Basic::setCaption(const QString& xcCaption)
{
    fCaption = xcCaption;
    P_Grab_Accelerator();
    P_Adjust_Size();
    update();
}

void TvnCheckBox_Basic::setAutoSize(bool xcValue)
{
    fIs_AutoSize = xcValue;
    P_Adjust_Size();
    update();
}

void TvnCheckBox_Basic::setTransparent(bool xcValue)
{
    fIs_Transparent = xcValue;
    update();
}

void TvnCheckBox_Basic::setProgram_Skin(TEnum_Program_Skin xcSkin)
{
    fProgram_Skin = xcSkin;
    P_Adjust_Size();
    update();
}

void TvnCheckBox_Basic::Click()
{
    P_Toggle();
}

void TvnCheckBox_Basic::P_Click_By_User()
{
    P_Guard([this] { Click(); }, objectName());
}

int TvnCheckBox_Basic::F_Glyph_Kind() const
{
    return cSkin_Item_CheckBox;
}

void TvnCheckBox_Basic::P_Changed()
{
    if (fOnClick) {
        fOnClick(this);
    }
}

void TvnCheckBox_Basic::P_Toggle()
{
    P_Before_Toggle();
    setChecked(!fIs_Checked);
}

QImage TvnCheckBox_Basic::F_Glyph() const
{
    QImage glyph;
    P_Get_Skin_Bitmap(fProgram_Skin, F_Glyph_Kind(), &glyph, F_Glyph_Part(fIs_Checked, isEnabled()), cGlyph_Parts);
    return glyph;
}

QSize TvnCheckBox_Basic::F_Glyph_Size() const
{
    return F_Glyph().size();
}

int TvnCheckBox_Basic::F_Caption_Width() const
{
    return fontMetrics().horizontalAdvance(F_Shown_Caption(fCaption));
}

void TvnCheckBox_Basic::P_Adjust_Size()
{
    if (!fIs_AutoSize) {
        return;
    }
    const QSize glyph = F_Glyph_Size();
    const int caption_Height = fontMetrics().height() + 2;
    resize(glyph.width() + F_Caption_Width() + 8, qMax(glyph.height(), caption_Height) + 4);
}

void TvnCheckBox_Basic::P_Grab_Accelerator()
{
    if (fAccelerator_Id != 0) {
        releaseShortcut(fAccelerator_Id);
        fAccelerator_Id = 0;
    }
    const QKeySequence accelerator = QKeySequence::mnemonic(fCaption);
    if (!accelerator.isEmpty()) {
        fAccelerator_Id = grabShortcut(accelerator);
    }
}

bool TvnCheckBox_Basic::F_Can_Take_Focus() const
{
    return (focusPolicy() & Qt::ClickFocus) != 0 && isEnabled() && isVisible();
}

void TvnCheckBox_Basic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    const QImage glyph = F_Glyph();
    const bool is_Right_To_Left = layoutDirection() == Qt::RightToLeft;
    const int glyph_Left = is_Right_To_Left ? width() - glyph.width() - cGlyph_Left : cGlyph_Left;
    painter.drawImage(glyph_Left, (height() - glyph.height()) / 2, glyph);

    QRect caption_Area;
    if (is_Right_To_Left) {
        caption_Area = QRect(0, 0, glyph_Left - cCaption_Gap, height());
    } else {
        const int caption_Left = cGlyph_Left + glyph.width() + cCaption_Gap;
        caption_Area = QRect(caption_Left, 0, width() - caption_Left, height());
    }
    const int alignment = (is_Right_To_Left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    painter.setPen(palette().color(QPalette::WindowText));
    QRect caption_Drawn;
    painter.drawText(caption_Area, alignment | cText_Flags, fCaption, &caption_Drawn);
    if (hasFocus() && !fCaption.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(caption_Drawn.adjusted(-1, 0, 0, -1));
    }
}

void TvnCheckBox_Basic::mousePressEvent(QMouseEvent* xcEvent)
{
    if (xcEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(xcEvent);
        return;
    }
    if (F_Can_Take_Focus()) {
        setFocus(Qt::MouseFocusReason);
    }
    fIs_Mouse_Down = true;
}

void TvnCheckBox_Basic::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    if (xcEvent->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(xcEvent);
        return;
    }
    const bool is_Click = fIs_Mouse_Down && rect().contains(xcEvent->position().toPoint());
    fIs_Mouse_Down = false;
    if (is_Click) {
        P_Click_By_User();
    }
}

void TvnCheckBox_Basic::keyReleaseEvent(QKeyEvent* xcEvent)
{
    const int key = xcEvent->key();
    const bool is_Click_Key = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!is_Click_Key || xcEvent->isAutoRepeat() || !F_Is_Key_Click() || !hasFocus() || !isEnabled()) {
        QWidget::keyReleaseEvent(xcEvent);
        return;
    }
    update();
    P_Click_By_User();
}

void TvnCheckBox_Basic::focusInEvent(QFocusEvent* xcEvent)
{
    update();
    QWidget::focusInEvent(xcEvent);
}

void TvnCheckBox_Basic::focusOutEvent(QFocusEvent* xcEvent)
{
    update();
    QWidget::focusOutEvent(xcEvent);
}

void TvnCheckBox_Basic::changeEvent(QEvent* xcEvent)
{
    if (xcEvent->type() == QEvent::FontChange) {
        P_Adjust_Size();
    }
    update();
    QWidget::changeEvent(xcEvent);
}

bool TvnCheckBox_Basic::event(QEvent* xcEvent)
{
    if (xcEvent->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent*>(xcEvent)->shortcutId() == fAccelerator_Id) {
        if (isEnabled() && isVisible()) {
            if (F_Can_Take_Focus()) {
                setFocus(Qt::ShortcutFocusReason);
            }
            P_Click_By_User();
        }
        return true;
    }
    return QWidget::event(xcEvent);
}
