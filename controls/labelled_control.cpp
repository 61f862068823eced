/*
 * Keeps a caption label attached to a control by watching the control's events: the constructor
 * creates the label, then installs this object as event filter, and eventFilter repeats moves,
 * parent changes, showing, enabling and direction changes on the label. The label is held by a
 * QPointer, since its parent widget may delete it first. P_Follow_Parent and P_Follow_Visibility
 * use it unchecked, so their callers make sure that it exists.
 */
#include "controls/labelled_control.h"

#include <QEvent>
#include <QWidget>

TvnLabelled_Control::TvnLabelled_Control(QWidget* xcControl)
    : fControl(xcControl)
{
    P_Create_Label();
    fControl->installEventFilter(this);
}

TvnLabelled_Control::~TvnLabelled_Control()
{
    delete fvnLabel.data();
}

void TvnLabelled_Control::P_Create_Label()
{
    if (fvnLabel) {
        return;
    }
    fvnLabel = new TvnLabel(fControl);
    fvnLabel->installEventFilter(this);
    P_Follow_Parent();
}

QString TvnLabelled_Control::aLabel() const
{
    return fvnLabel ? fvnLabel->text() : QString();
}

void TvnLabelled_Control::P_Set_Label(const QString& xcValue)
{
    if (fvnLabel) {
        fvnLabel->P_Set_Caption(xcValue.trimmed());
    }
}

void TvnLabelled_Control::P_Set_Title(const QString& xcValue)
{
    fTitle = xcValue;
    if (fvnLabel) {
        fvnLabel->P_Set_Caption(xcValue);
    }
}

void TvnLabelled_Control::P_Place_Label()
{
    if (fvnLabel) {
        // With the control at y 50 and a label 15 px high, the label goes to y 32 and ends 3 px
        // above the control.
        fvnLabel->move(fControl->x() + 2, fControl->y() - fvnLabel->height() - 3);
    }
}

void TvnLabelled_Control::P_Follow_Parent()
{
    if (fvnLabel->parentWidget() != fControl->parentWidget()) {
        fvnLabel->setParent(fControl->parentWidget());
    }
    // setParent hides a widget, so the visibility is set after it, not before.
    P_Follow_Visibility();
    // WA_ForceDisabled marks the control's own setEnabled(false); isEnabled() would also be false
    // under a disabled parent.
    fvnLabel->setEnabled(!fControl->testAttribute(Qt::WA_ForceDisabled));
    fvnLabel->setLayoutDirection(fControl->layoutDirection());
    P_Place_Label();
}

void TvnLabelled_Control::P_Follow_Visibility()
{
    // A label without parent would be a window of its own: it stays hidden until the control has a parent.
    fvnLabel->setVisible(fControl->parentWidget() && !fControl->isHidden());
}

bool TvnLabelled_Control::eventFilter(QObject* xcWatched, QEvent* xcEvent)
{
    // The filter watches the control and its label. The label's own events are not read as a label's: its
    // destructor still sends events, when it is a label no more.
    if (xcWatched != fControl) {
        // The label's height enters its y, so a new height means placing it again.
        if (xcEvent->type() == QEvent::Resize) {
            P_Place_Label();
        }
        return false;
    }
    if (fvnLabel.isNull()) {
        return false;
    }
    switch (xcEvent->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        P_Place_Label();
        break;
    case QEvent::ParentChange:
        P_Follow_Parent();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        P_Follow_Visibility();
        break;
    case QEvent::EnabledChange:
        fvnLabel->setEnabled(!fControl->testAttribute(Qt::WA_ForceDisabled));
        break;
    case QEvent::LayoutDirectionChange:
        fvnLabel->setLayoutDirection(fControl->layoutDirection());
        break;
    default:
        break;
    }
    return false;
}

void P_Click_Enter_Target(QWidget* xcTarget, QObject* xcSender)
{
    // A null target, or one that is no IEnter_Target, gives null here and nothing is clicked.
    if (auto* target = dynamic_cast<IEnter_Target*>(xcTarget)) {
        target->P_Click_From(xcSender);
    }
}
