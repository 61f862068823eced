/*
 * Keeps a slider and its two end labels together, although the labels are the slider's siblings in
 * its parent, not its children. event() watches the slider's geometry, parent and state and has
 * the labels follow; a filter on the caption label catches its resizes. A change of position goes
 * to the form's handler if one is set, else to P_on_Change. The fIs_on_Change flag holds back no
 * handler here; it is there for callers to read.
 */
#include "controls/track_bar.h"

#include "controls/form_access.h"
#include "controls/text_input.h"
#include "controls/vcl_colors.h"

#include <QEvent>
#include <QFocusEvent>

namespace {

constexpr TColor cThumb_Color = 0xFDDFD9;
constexpr TColor cThumb_Highlight = 0xFFCECE;
constexpr TColor cGroove_Color = 0xD7D5D5;
// How far the minimum and maximum labels stand in from the ends of the bar.
constexpr int cEnd_Label_Inset = 9;

QLabel* F_New_End_Label(QWidget* xcParent, Qt::Alignment xcAlignment)
{
    auto* label = new QLabel(xcParent);
    label->setAlignment(xcAlignment | Qt::AlignVCenter);
    if (!xcParent) {
        label->hide();
    }
    return label;
}

}  // namespace

TvnTrackBar::TvnTrackBar(QWidget* xcParent)
    : TvnLabelled(Qt::Horizontal, xcParent)
{
    resize(200, 21);
    setTickPosition(QSlider::NoTicks);
    // The -6px margins let the handle stand out of the 4px groove, 4 + 6 + 6 = 16px in all. The
    // names reverse the byte order: 0xFDDFD9 becomes #d9dffd.
    setStyleSheet(QStringLiteral("QSlider::groove:horizontal { height: 4px; background: %1; }"
                                 " QSlider::handle:horizontal { background: %2; width: 10px; margin: -6px 0; }"
                                 " QSlider::handle:horizontal:hover { background: %3; }")
                      .arg(F_Color_From_BGR(cGroove_Color).name(), F_Color_From_BGR(cThumb_Color).name(),
                           F_Color_From_BGR(cThumb_Highlight).name()));
    fLabel_Min = F_New_End_Label(parentWidget(), Qt::AlignLeft);
    fLabel_Max = F_New_End_Label(parentWidget(), Qt::AlignRight);
    setRange(0, 100);
    P_Set_End_Label(fLabel_Min, minimum());
    P_Set_End_Label(fLabel_Max, maximum());
    P_Follow_Parent();
    if (TvnLabel* label = avnLabel()) {
        label->installEventFilter(this);
    }
    // With a form's handler set, the hint stays as it was unless that handler calls P_on_Change
    // itself.
    connect(this, &QSlider::valueChanged, this, [this] {
        if (fOnChange) {
            fOnChange(this);
        } else {
            P_on_Change();
        }
    });
}

TvnTrackBar::~TvnTrackBar()
{
    // The labels belong to the parent and would outlive the bar. If the parent deleted them first,
    // the pointers are null and nothing happens.
    delete fLabel_Min.data();
    delete fLabel_Max.data();
}

QWidget* TvnTrackBar::aForm() const
{
    return fForm ? fForm.data() : F_Form_Of(this);
}

void TvnTrackBar::P_Set_Is_Align_Center_Label(bool xcValue)
{
    fIs_Align_Center_Label = xcValue;
    TvnLabel* label = avnLabel();
    if (!label) {
        return;
    }
    label->setAlignment(xcValue ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (!xcValue) {
        label->adjustSize();
    }
    P_Place_Labels();
    label->update();
}

void TvnTrackBar::P_Set_Maximum(int xcValue)
{
    // Qt clamps the position to the range: lowering the maximum from 100 to 50 at position 80
    // moves it to 50, and the change handler runs before the label shows the new maximum.
    setMaximum(xcValue);
    P_Set_End_Label(fLabel_Max, xcValue);
}

void TvnTrackBar::P_Set_Minimum(int xcValue)
{
    setMinimum(xcValue);
    P_Set_End_Label(fLabel_Min, xcValue);
}

void TvnTrackBar::P_Set_End_Label(QLabel* xcLabel, int xcValue)
{
    if (xcLabel) {
        xcLabel->setText(QString::number(xcValue));
        xcLabel->adjustSize();
        P_Place_Labels();
    }
}

void TvnTrackBar::P_on_Change()
{
    setToolTip(QString::number(value()));
    if (fOn_Change) {
        fOn_Change();
    }
}

void TvnTrackBar::P_on_MouseUp()
{
    fIs_on_Change = false;
}

void TvnTrackBar::P_on_Exit()
{
    if (fOn_Exit) {
        fOn_Exit();
    }
    // Cleared after the handler, which can still read the flag.
    fIs_on_Change = false;
}

void TvnTrackBar::P_Place_Labels()
{
    TvnLabel* label = avnLabel();
    const int label_Height = label ? label->height() : 0;
    // The resize comes back here through eventFilter; the width test ends that loop, as the second
    // pass finds the widths equal.
    if (label && fIs_Align_Center_Label && label->width() != width()) {
        label->resize(width(), label->height());
    }
    // For a bar at x 10, y 40, 200 wide, with a caption 13 high, top is 40 - 13 - 3 = 24; the
    // minimum label starts at 19, and a maximum label 18 wide at 10 + 200 - 18 - 9 = 183.
    const int top = y() - label_Height - 3;
    if (fLabel_Min) {
        fLabel_Min->move(x() + cEnd_Label_Inset, top);
    }
    if (fLabel_Max) {
        fLabel_Max->move(x() + width() - fLabel_Max->width() - cEnd_Label_Inset, top);
    }
}

void TvnTrackBar::P_Follow_Parent()
{
    for (QLabel* label : {fLabel_Min.data(), fLabel_Max.data()}) {
        if (label && label->parentWidget() != parentWidget()) {
            // setParent hides the label, so P_Follow_State has to come afterwards to show it
            // again.
            label->setParent(parentWidget());
        }
    }
    P_Follow_State();
    P_Place_Labels();
}

void TvnTrackBar::P_Follow_State()
{
    // isHidden() is the bar's own state, so in a window not yet open the labels count as shown and
    // appear with it. WA_ForceDisabled likewise passes on only the bar's own disabling; the
    // parent's reaches the labels by itself.
    for (QLabel* label : {fLabel_Min.data(), fLabel_Max.data()}) {
        if (label) {
            // A label without parent would be a window of its own: it stays hidden until the bar has a parent.
            label->setVisible(parentWidget() && !isHidden());
            label->setEnabled(!testAttribute(Qt::WA_ForceDisabled));
            label->setLayoutDirection(layoutDirection());
        }
    }
}

bool TvnTrackBar::event(QEvent* xcEvent)
{
    const bool result = QSlider::event(xcEvent);
    switch (xcEvent->type()) {
    case QEvent::Move:
    case QEvent::Resize: P_Place_Labels(); break;
    case QEvent::ParentChange: P_Follow_Parent(); break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange: P_Follow_State(); break;
    default: break;
    }
    return result;
}

bool TvnTrackBar::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    // The caption label takes the size of its text whenever its caption changes: centred, it spans the bar again.
    // (The event type comes first: the label's destructor sends events when it is a label no more.)
    if (xcEvent->type() == QEvent::Resize && xcWatched == avnLabel()) {
        P_Place_Labels();
    }
    return QSlider::eventFilter(xcWatched, xcEvent);
}

void TvnTrackBar::mouseReleaseEvent(QMouseEvent* xcEvent)
{
    // QSlider goes first, so that a position change made by the release still finds the flag set.
    QSlider::mouseReleaseEvent(xcEvent);
    P_on_MouseUp();
}

void TvnTrackBar::focusOutEvent(QFocusEvent* xcEvent)
{
    QSlider::focusOutEvent(xcEvent);
    if (F_Is_Focus_Change_Of_The_Form(xcEvent)) {
        P_on_Exit();
    }
}
