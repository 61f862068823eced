#include "windows/transient_owner.h"

#include "core/globals.h"

#include <QWidget>
#include <QWindow>

void P_Set_Transient_For(QWidget* xcForm, QWidget* xcOwner)
{
    QWidget* owner = xcOwner ? xcOwner->window() : nullptr;
    if (!xcForm || !owner || owner == xcForm) {
        return;
    }
    // The desktop keeps only dialogs with their owner: a plain window becomes one (before it is on the screen).
    if (xcForm->windowType() == Qt::Window && !xcForm->isVisible()) {
        xcForm->setWindowFlags((xcForm->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
    // Both need their native windows for the desktop to know the relation.
    xcForm->winId();
    owner->winId();
    if (QWindow* window = xcForm->windowHandle()) {
        window->setTransientParent(owner->windowHandle());
    }
}

QWidget* F_Transient_Owner(QWidget* xcForm, QWidget* xcMother_Form)
{
    QWidget* owner = xcMother_Form ? xcMother_Form : static_cast<QWidget*>(gForm_Mother_Main);
    return owner && owner->window() != xcForm ? owner->window() : nullptr;
}
