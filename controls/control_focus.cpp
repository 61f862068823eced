/*
 * Gives the focus to a control after bringing the tab pages around it to the front, and finds a
 * control by objectName for the same purpose. The name search hands its first match to the
 * page-switching function.
 */
#include "controls/control_focus.h"

#include "controls/tab_sheets.h"
#include "core/message_functions.h"

#include <QList>
#include <QMetaObject>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <exception>

namespace {

// Frames are the program's TFrame_ classes: parts of a form designed on their own.
bool F_Is_Frame(const QObject* xcObject)
{
    // Walks up the base classes, so a class derived from a TFrame_ class counts as a frame too.
    for (const QMetaObject* meta = xcObject->metaObject(); meta; meta = meta->superClass()) {
        if (qstrncmp(meta->className(), "TFrame_", 7) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool F_Focus_Control_On_Page(QWidget* xcControl)
{
    // isHidden() is false for a control that is merely on a page not current, so such a control
    // still goes on to the page switching.
    if (!xcControl || xcControl->isHidden()) {
        return false;
    }
    QWidget* control = xcControl;
    if (auto* insert_Control = xcControl->property("aControl_for_Insert").value<QWidget*>()) {
        control = insert_Control;
    }
    QList<QWidget*> sheets;
    for (QWidget* ancestor = control->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (F_Tab_Widget_Of_Sheet(ancestor)) {
            sheets.prepend(ancestor);
        }
    }
    for (QWidget* sheet : sheets) {
        F_Tab_Widget_Of_Sheet(sheet)->setCurrentWidget(sheet);
    }
    control->setFocus(Qt::OtherFocusReason);
    return !sheets.isEmpty();
}

void P_Focus_Control_By_Name(QWidget* xcForm, const QString& xcName)
{
    if (!xcForm) {
        return;
    }
    for (QWidget* component : xcForm->findChildren<QWidget*>()) {
        if (component->objectName() != xcName || F_Is_Frame(component)) {
            continue;
        }
        try {
            F_Focus_Control_On_Page(component);
        } catch (const std::exception&) {
            F_Show_Message(QStringLiteral("아마 폼이 보여지지 않을 때 초점 이동한 것 같음."));
        }
        // The search ends at the first match even when that one was hidden and took no focus;
        // later widgets of the same name are not tried.
        return;
    }
}
