/*
 * Finds a control's form and passes switches and modal results to it without knowing its class; a
 * null form reads as false and ignores writes.
 */
#include "controls/form_access.h"

#include <QVariant>
#include <QWidget>

namespace {
const char* const cKey_Preview_Property = "KeyPreview";
const char* const cShow_Hint_Property = "ShowHint";
}  // namespace

QWidget* F_Form_Of(const QWidget* xcControl)
{
    // window() returns the widget itself when it has no parent, so the parent is checked first.
    return xcControl && xcControl->parentWidget() ? xcControl->window() : nullptr;
}

bool F_Form_Key_Preview(const QWidget* xcForm)
{
    // A property that was never set yields an invalid QVariant, which converts to false.
    return xcForm && xcForm->property(cKey_Preview_Property).toBool();
}

void P_Set_Form_Key_Preview(QWidget* xcForm, bool xcValue)
{
    if (xcForm) {
        xcForm->setProperty(cKey_Preview_Property, xcValue);
    }
}

bool F_Form_Show_Hint(const QWidget* xcForm)
{
    return xcForm && xcForm->property(cShow_Hint_Property).toBool();
}

void P_Set_Form_Show_Hint(QWidget* xcForm, bool xcValue)
{
    if (xcForm) {
        xcForm->setProperty(cShow_Hint_Property, xcValue);
    }
}

void P_Set_Form_Modal_Result(QWidget* xcForm, int xcModal_Result)
{
    if (auto* form = dynamic_cast<IModal_Form*>(xcForm)) {
        form->P_Set_ModalResult(xcModal_Result);
    }
}
