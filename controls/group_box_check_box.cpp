/*
 * Couples a switch to the enabled state of a group's contents. The check box and the line are
 * siblings of the group box, so Qt does not carry them along: event() moves them to a new parent
 * and places them again. A click and P_Set_Is_Checked both end in P_on_Click_on_vnCheckBox, which
 * updates the body and then calls the stored handler. The check box, line and list view are held
 * in QPointers, which turn null when the object is deleted elsewhere, hence the null tests
 * throughout.
 */
#include "controls/group_box_check_box.h"

#include "controls/check_box.h"
#include "controls/component_identity.h"
#include "controls/control_align.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/vcl_colors.h"
#include "controls/views/list_view.h"
#include "core/words.h"

#include <QEvent>

namespace {

// The same value as cLine_Top, so that a layout's content starts no higher than the line.
constexpr int cTop_Margin = 40;
constexpr int cCheck_Box_Width = 100;
constexpr int cCheck_Box_Top = 18;
constexpr int cLine_Top = 40;
// Without a caption the check box and the line sit this much higher.
constexpr int cNo_Caption_Shift = 5;
constexpr int cList_View_Height_Less = 50;
constexpr TColor cCheck_Box_Line_Color = 15198183;
// Left out of the automatic tab order.
constexpr int cFrame_Control_Tag = 99;

// Whether the control is the caption label of an edit.
bool F_Is_Label_Of_Edit(const QWidget* xcControl)
{
    const auto* label = qobject_cast<const TvnLabel*>(xcControl);
    // A label without a buddy gives a null cast and counts as no edit's label.
    return label != nullptr && qobject_cast<const TvnEdit*>(label->buddy()) != nullptr;
}

}  // namespace

TvnGroupBoxCheckBox::TvnGroupBoxCheckBox(QWidget* xcParent)
    : TvnGroupBox(xcParent)
{
    QMargins margins = contentsMargins();
    margins.setTop(cTop_Margin);
    setContentsMargins(margins);

    fvnCheckBox = new TvnCheckBox();
    fvnCheckBox->setObjectName(QStringLiteral("vnCheckBox"));
    fvnCheckBox->setTransparent(true);
    fvnCheckBox->setCaption(F_Word(QStringLiteral("WD0062")));
    fvnCheckBox->resize(cCheck_Box_Width, fvnCheckBox->height());
    P_Set_Tag(fvnCheckBox, cFrame_Control_Tag);
    fvnCheckBox->setChecked(true);
    // Connected after the initial check, so that checking the box during construction cannot run
    // the handler.
    fvnCheckBox->setOnClick([this](QObject* xcSender) { P_on_Click_on_vnCheckBox(xcSender); });

    P_Set_Is_Separate_Line(true);
    P_Set_Border_Type(TEnum_Border_Type::bt_RunTime_Show_Top_Border);
    P_Follow_Parent();
    P_Place_Frame_Controls();
}

// When the parent is being destroyed it may have deleted these siblings already; the pointers are
// then null and the deletes do nothing. The list view is a child of the group box and goes with
// it.
TvnGroupBoxCheckBox::~TvnGroupBoxCheckBox()
{
    delete fvnCheckBox;
    delete fSeparate_Line;
}

// Qt passes a disabled state down to children only, so the two siblings are told separately.
// Enabling the group box again leaves body controls that were disabled one by one as they are.
void TvnGroupBoxCheckBox::P_Set_Is_Enabled(bool xcValue)
{
    setEnabled(xcValue);
    if (fvnCheckBox != nullptr) {
        fvnCheckBox->P_Set_Enabled(xcValue);
    }
    if (fSeparate_Line != nullptr) {
        fSeparate_Line->setEnabled(xcValue);
    }
}

// A plain setVisible on the group box would not reach the check box and the line, because event()
// does not follow show and hide events.
void TvnGroupBoxCheckBox::P_Set_Is_Visible(bool xcValue)
{
    setVisible(xcValue);
    for (QWidget* frame_Control : {static_cast<QWidget*>(fvnCheckBox), static_cast<QWidget*>(fSeparate_Line)}) {
        if (frame_Control != nullptr) {
            frame_Control->setVisible(xcValue);
        }
    }
}

bool TvnGroupBoxCheckBox::aIs_Checked() const
{
    return fvnCheckBox != nullptr && fvnCheckBox->Checked();
}

void TvnGroupBoxCheckBox::P_Set_Is_Checked(bool xcValue)
{
    if (fvnCheckBox == nullptr) {
        return;
    }
    // The box's own announcement of a change is held back, so that the handler runs once either way.
    TNotifyEvent handler = fvnCheckBox->OnClick();
    fvnCheckBox->setOnClick(nullptr);
    fvnCheckBox->setChecked(xcValue);
    fvnCheckBox->setOnClick(std::move(handler));
    // Setting the present state again is thus a way to bring controls added to the body since then
    // in line with the switch.
    P_on_Click_on_vnCheckBox(fvnCheckBox);
}

void TvnGroupBoxCheckBox::P_Set_Is_vnListView(bool xcValue)
{
    fIs_vnListView = xcValue;
    if (!xcValue) {
        // Deleting the view also clears the QPointer, so a later call with true creates a new one.
        delete fvnListView;
        return;
    }
    if (fvnListView != nullptr) {
        return;
    }
    fvnListView = new TvnListView(this);
    // Built from the group box's name at this moment, so the group box needs its name before the
    // list view is switched on.
    fvnListView->P_Set_Name(aName() + QStringLiteral("onGroupBoxCheckBox"));
    fvnListView->P_Set_Control_For_Show_Total(this);
    P_Set_Tag(fvnListView, cFrame_Control_Tag);
    fvnListView->resize(fvnListView->width(), qMax(0, height() - cList_View_Height_Less));
    P_Set_Align(fvnListView, TAlign::alBottom);
}

void TvnGroupBoxCheckBox::P_Set_Is_Separate_Line(bool xcValue)
{
    fIs_Separate_Line = xcValue;
    if (!xcValue) {
        delete fSeparate_Line;
        return;
    }
    if (fSeparate_Line == nullptr) {
        P_Create_Separate_Line();
    }
}

void TvnGroupBoxCheckBox::P_Create_Separate_Line()
{
    fSeparate_Line = new TvnPanel();
    fSeparate_Line->setFrameShape(QFrame::NoFrame);
    // There is no frame: the line is the filled background of a panel one pixel high.
    fSeparate_Line->setAutoFillBackground(true);
    QPalette colors = fSeparate_Line->palette();
    colors.setColor(QPalette::Window, F_Color_From_BGR(cCheck_Box_Line_Color));
    fSeparate_Line->setPalette(colors);
    fSeparate_Line->resize(fSeparate_Line->width(), 1);
    P_Set_Tag(fSeparate_Line, cFrame_Control_Tag);
    P_Follow_Parent();
    P_Place_Frame_Controls();
}

void TvnGroupBoxCheckBox::P_Set_Enabled_Control_on_Body()
{
    // Direct children are enough, since Qt disables what lies inside them as well. The switch and
    // the line are not among them, but the docked list view is.
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (!aIs_Checked()) {
        for (QWidget* control : controls) {
            P_Set_Enabled_For_Disable(control);
        }
        return;
    }
    for (QWidget* control : controls) {
        P_Set_Enabled_For_Enable(control);
    }
    // A second pass, because the first enables controls in child order and could enable a target
    // after its check box was handled. With an unchecked box for an edit, the first pass enables
    // both and this one disables the edit again.
    for (QWidget* control : controls) {
        auto* check_Box = qobject_cast<TvnCheckBox*>(control);
        if (check_Box == nullptr || check_Box->aWinControl_For() == nullptr) {
            continue;
        }
        QWidget* target = check_Box->aWinControl_For();
        if (auto* edit = qobject_cast<TvnEdit*>(target)) {
            if (!edit->aIs_Not_Affect_Enable()) {
                edit->P_Set_Enabled(check_Box->Checked());
            }
        } else {
            target->setEnabled(check_Box->Checked());
        }
    }
}

// The mark aIs_Not_Affect_Enable is consulted only when enabling; marked edits are disabled here
// too.
void TvnGroupBoxCheckBox::P_Set_Enabled_For_Disable(QWidget* xcControl)
{
    if (auto* edit = qobject_cast<TvnEdit*>(xcControl)) {
        edit->P_Set_Enabled(false);
    } else {
        xcControl->setEnabled(false);
    }
}

void TvnGroupBoxCheckBox::P_Set_Enabled_For_Enable(QWidget* xcControl)
{
    if (auto* check_Box = qobject_cast<TvnCheckBox*>(xcControl)) {
        check_Box->P_Set_Enabled(true);
    } else if (auto* edit = qobject_cast<TvnEdit*>(xcControl)) {
        if (!edit->aIs_Not_Affect_Enable()) {
            edit->P_Set_Enabled(true);
        }
    } else if (F_Is_Label_Of_Edit(xcControl)) {
        // The edit's own setter decides its label, so that an edit left alone keeps a label to match.
    } else {
        xcControl->setEnabled(true);
    }
}

bool TvnGroupBoxCheckBox::event(QEvent* xcEvent)
{
    const bool result = TvnGroupBox::event(xcEvent);
    switch (xcEvent->type()) {
    // Falls through because the position is relative to the parent: under a new one the siblings
    // need placing and raising again.
    case QEvent::ParentChange: P_Follow_Parent(); [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize: P_Place_Frame_Controls(); break;
    default: break;
    }
    return result;
}

void TvnGroupBoxCheckBox::P_on_Click_on_vnCheckBox(QObject* xcSender)
{
    // The body comes first, so that the handler can still change single controls without being
    // overwritten.
    P_Set_Enabled_Control_on_Body();
    if (fOn_Click_on_vnCheckBox) {
        fOn_Click_on_vnCheckBox(xcSender);
    }
}

void TvnGroupBoxCheckBox::P_Follow_Parent()
{
    for (QWidget* frame_Control : {static_cast<QWidget*>(fvnCheckBox), static_cast<QWidget*>(fSeparate_Line)}) {
        if (frame_Control == nullptr || frame_Control->parentWidget() == parentWidget()) {
            continue;
        }
        // setParent hides a widget, so its visibility has to be set again afterwards. Without a
        // parent it stays hidden, as showing it would open a window of its own.
        frame_Control->setParent(parentWidget());
        if (parentWidget() != nullptr) {
            // isHidden is asked instead of isVisible, which is also false while the form itself is
            // not yet shown.
            frame_Control->setVisible(!isHidden());
        }
    }
}

void TvnGroupBoxCheckBox::P_Place_Frame_Controls()
{
    // For a group box at y = 100 the check box goes to 118 and the line to 140; without a caption,
    // to 113 and 135.
    const int shift = title().isEmpty() ? cNo_Caption_Shift : 0;
    if (fvnCheckBox != nullptr) {
        fvnCheckBox->setGeometry(x(), y() + cCheck_Box_Top - shift, width(), fvnCheckBox->height());
        // Raised above its sibling, the group box, whose filled background would otherwise cover
        // it.
        fvnCheckBox->raise();
    }
    if (fSeparate_Line != nullptr) {
        fSeparate_Line->setGeometry(x(), y() + cLine_Top - shift, width(), 1);
        fSeparate_Line->raise();
    }
    if (fvnListView != nullptr) {
        // A group box 185 high gives a list view of 135; below 50 the height stays at 0.
        fvnListView->resize(fvnListView->width(), qMax(0, height() - cList_View_Height_Less));
    }
}
